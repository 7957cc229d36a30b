// A composed text the program shows, kept translatable: an English sentence with
// %1 ... %9 for its parts, and the parts (a number, a row, a user's text, or a
// text of this kind in turn). English() is the sentence as tessarin-cli prints
// it; the window translates the sentence before it fills in the parts
// (framework/string_text.h), so a translator may order the parts freely.
// Composed only where a text is shown, never on the arithmetic's path. No Qt.
#pragma once

#include <string>
#include <utility>
#include <vector>

// A sentence to translate and the context it is translated in.
struct CTextTemplate
{
    const char* pszContext;
    const char* pszTemplate;
};

// Marks a sentence for the translation tools, which read it as they read
// QT_TRANSLATE_NOOP(context, text): both must be string literals.
#define TS_TEXT(context, text) (CTextTemplate{ context, text })

struct CText
{
    CText() = default;
    // Shown as it is in every language: numbers, names, notation, a user's text.
    CText(std::string strPlain) : m_strPlain(std::move(strPlain)) {}
    CText(const CTextTemplate& t, std::vector<CText> vecArgs = {})
        : m_pszContext(t.pszContext), m_pszTemplate(t.pszTemplate), m_vecArgs(std::move(vecArgs))
    {
    }

    bool IsEmpty() const { return m_pszTemplate ? !*m_pszTemplate : m_strPlain.empty(); }
    std::string English() const;

    const char* m_pszContext = nullptr;
    const char* m_pszTemplate = nullptr; // null: m_strPlain is the text
    std::string m_strPlain;
    std::vector<CText> m_vecArgs;        // %1 is m_vecArgs[0]
};

// pszSentence with each placeholder %1 ... %9 replaced by its part, in one
// pass, so a part that holds "%1" (a user's text) stays as it is; a
// placeholder without a part stays too. English() and the window's
// translation both fill their sentences with it.
std::string FillParts(const char* pszSentence, const std::vector<std::string>& vecParts);
