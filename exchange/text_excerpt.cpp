/*
 * Quotes a user's text for a message, keeping at most 40 bytes and never cutting a UTF-8 character
 * in half. Control bytes and DEL are escaped, and a length mark is added when the text is cut.
 */
#include "exchange/text_excerpt.h"

std::string QuotedExcerpt(std::string_view sv)
{
    constexpr std::size_t kShown = 40;
    std::size_t nShown = sv.size();
    // sv[nShown] is the first byte left out; while it is a continuation byte the cut moves back,
    // so a character that crosses byte 40 is dropped whole.
    if (nShown > kShown) {
        nShown = kShown;
        // Never half a UTF-8 character.
        while (nShown > 0 && (static_cast<unsigned char>(sv[nShown]) & 0xC0) == 0x80)
            --nShown;
    }
    std::string str = "'";
    for (char ch : sv.substr(0, nShown)) {
        const unsigned char uch = static_cast<unsigned char>(ch);
        if (uch >= 0x20 && uch != 0x7F) {
            str += ch;
            continue;
        }
        switch (ch) {
        case '\0': str += "\\0"; break;
        case '\n': str += "\\n"; break;
        case '\r': str += "\\r"; break;
        case '\t': str += "\\t"; break;
        default: {
            static const char s_szHex[] = "0123456789abcdef";
            // Any other control byte becomes two lowercase hex digits: 0x1B gives "\x1b".
            str += "\\x";
            str += s_szHex[uch >> 4];
            str += s_szHex[uch & 15];
        }
        }
    }
    if (nShown == sv.size())
        return str + "'";
    return str + "...' (" + std::to_string(sv.size()) + " bytes)";
}
