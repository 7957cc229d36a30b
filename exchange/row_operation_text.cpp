/*
 * Parses a typed elementary row operation (a swap, a scaling or adding a multiple of one row to
 * another) into a CRowOperation, and writes one back as text. Normalised first maps arrows, the
 * minus sign, multiplication signs and subscript digits to ASCII and drops spaces and tabs.
 * CReader then walks the result left to right with a single position, and its methods throw a
 * CText reason that RowOperationRefusal catches and returns. RowOperationRefusal clears the global
 * overflow flag for its duration, puts back the caller's value on exit, and refuses a factor whose
 * fraction arithmetic overflowed.
 */
#include "exchange/row_operation_text.h"

#include <cctype>

#include "exchange/entry_refusal.h"
#include "exchange/exchange_formats.h"
#include "exchange/text_excerpt.h"
#include "matrix/matrix.h"
#include "numbers/element.h"

namespace {

// Appended to most refusals so that the user sees the forms that are accepted.
constexpr CTextTemplate kForms =
    TS_TEXT("RowOperationText", "write R1 <-> R2, R2 <- (1/2) R2, R2 <- R2 / 2 or R3 <- R3 - 3 R1");

std::string RowName(int n)
{
    return "R" + std::to_string(n);
}

// The text without blanks, the textbook's signs in ASCII.
std::string Normalised(std::string_view text)
{
    // Matched as UTF-8 byte sequences before any single byte is copied. Arrows become <- and <->,
    // the minus sign becomes -, the middle dot and times sign become *, and subscript digits
    // become plain ones, so R₂ reads as R2.
    static const struct
    {
        const char* pszFrom;
        const char* pszTo;
    } kSigns[] = {
        { "\u2190", "<-" }, { "\u2194", "<->" }, { "\u2212", "-" }, { "\u00b7", "*" }, { "\u00d7", "*" },
        { "\u2080", "0" },  { "\u2081", "1" },   { "\u2082", "2" }, { "\u2083", "3" }, { "\u2084", "4" },
        { "\u2085", "5" },  { "\u2086", "6" },   { "\u2087", "7" }, { "\u2088", "8" }, { "\u2089", "9" },
    };
    std::string str;
    for (std::size_t i = 0; i < text.size();) {
        bool bSign = false;
        for (const auto& sign : kSigns) {
            const std::string_view from(sign.pszFrom);
            if (text.substr(i, from.size()) == from) {
                str += sign.pszTo;
                i += from.size();
                bSign = true;
                break;
            }
        }
        if (bSign)
            continue;
        const char ch = text[i++];
        // Only spaces and tabs are dropped; every other byte is copied and must then fit the
        // grammar.
        if (ch != ' ' && ch != '\t')
            str += ch;
    }
    return str;
}

// Reads the normalised text through one forward-only position, m_n. Each method either consumes
// what it recognises or throws a CText reason.
class CReader
{
public:
    CReader(const std::string& str, int nRows) : m_str(str), m_nRows(nRows) {}

    bool AtEnd() const { return m_n == m_str.size(); }
    // Consumes the literal only on an exact match at the current position and otherwise leaves the
    // position unchanged, so callers can try alternatives in turn.
    bool Take(const char* psz)
    {
        const std::string_view s(psz);
        if (m_str.compare(m_n, s.size(), s) != 0)
            return false;
        m_n += s.size();
        return true;
    }
    // What is left to read, quoted and cut short as messages quote a user's text.
    std::string Rest() const { return QuotedExcerpt(std::string_view(m_str).substr(m_n)); }
    // Either case of R starts a row.
    bool PeekRow() const { return m_n < m_str.size() && (m_str[m_n] == 'R' || m_str[m_n] == 'r'); }
    // "R3": its number; throws the reason for a row that does not exist.
    int Row()
    {
        if (!PeekRow())
            throw CText(TS_TEXT("RowOperationText", "expected a row such as R2 at %1; %2"), { Rest(), CText(kForms) });
        ++m_n;
        std::size_t nStart = m_n;
        while (m_n < m_str.size() && std::isdigit(static_cast<unsigned char>(m_str[m_n])))
            ++m_n;
        // At most three digits are read, so stoi cannot overflow. "R" alone and "R1234" are
        // refused as malformed, while "R12" in a 3-row matrix is refused as a row that does not
        // exist.
        if (nStart == m_n || m_n - nStart > 3)
            throw CText(TS_TEXT("RowOperationText", "a row is R and its number, such as R2; %1"), { CText(kForms) });
        const int nRow = std::stoi(m_str.substr(nStart, m_n - nStart));
        if (nRow < 1 || nRow > m_nRows)
            throw CText(m_nRows == 1 ? TS_TEXT("RowOperationText", "there is no row %1: the matrix has %2 row")
                                     : TS_TEXT("RowOperationText", "there is no row %1: the matrix has %2 rows"),
                        { std::to_string(nRow), std::to_string(m_nRows) });
        return nRow;
    }
    // A number: "(any entry)", or a run of the characters a plain number has.
    CElement Number()
    {
        std::string strText;
        // A parenthesised number runs to the first ')', so it can hold a sign. A plain number
        // holds no sign, which Coefficient applies instead, and its 'e' is taken only after the
        // first character.
        if (Take("(")) {
            const std::size_t nEnd = m_str.find(')', m_n);
            if (nEnd == std::string::npos)
                throw CText(TS_TEXT("RowOperationText", "a '(' without its ')'"));
            strText = m_str.substr(m_n, nEnd - m_n);
            m_n = nEnd + 1;
        } else {
            const std::size_t nStart = m_n;
            while (m_n < m_str.size() && (std::isdigit(static_cast<unsigned char>(m_str[m_n])) || m_str[m_n] == '.' ||
                                          m_str[m_n] == '/' || ((m_str[m_n] == 'e' || m_str[m_n] == 'E') && m_n > nStart)))
                ++m_n;
            strText = m_str.substr(nStart, m_n - nStart);
        }
        if (strText.empty())
            throw CText(TS_TEXT("RowOperationText", "expected a number at %1; %2"), { Rest(), CText(kForms) });
        // The text is checked by EntryRefusalText before parsing, and its reason is returned with
        // the number quoted.
        const CText why = EntryRefusalText(strText);
        if (!why.IsEmpty())
            throw CText(TS_TEXT("RowOperationText", "the number %1 %2"), { QuotedExcerpt(strText), why });
        CElement e;
        e.Parse(strText.c_str());
        return e;
    }
    // "[sign][number][*]R" before a row: the coefficient, 1 when there is none.
    CElement Coefficient(bool bNegative)
    {
        // With a row right after the sign, as in "R3 <- R3", the factor is 1; an optional '*' may
        // sit between a number and its row.
        CElement e = CElement::MakeFraction(1);
        if (!PeekRow()) {
            e = Number();
            Take("*");
        }
        return bNegative ? -e : e;
    }
    // "/ d" or "* k" after a row, folded into the coefficient.
    void Divisor(CElement& e)
    {
        // Only one divisor or multiplier is read, so "R2 <- R2 / 2 / 3" leaves "/3" for the caller
        // to refuse.
        if (Take("/")) {
            const CElement d = Number();
            if (IsZero(d))
                throw CText(TS_TEXT("RowOperationText", "dividing by 0 is not a row operation"));
            e = e * d.Reciprocal();
        } else if (Take("*")) {
            e = e * Number();
        }
    }

private:
    // A reference, so the string passed in must outlive the reader, as the local str in
    // RowOperationRefusal does.
    const std::string& m_str;
    std::size_t m_n = 0;
    int m_nRows;
};

} // namespace

// Returns an empty CText on success, and only then writes *pOp. Every other path returns a reason,
// either directly or thrown by the reader and caught below.
CText RowOperationRefusal(std::string_view text, int nRows, CRowOperation* pOp)
{
    const std::string str = Normalised(text);
    CReader reader(str, nRows);
    CRowOperation op;
    // A factor folded of two numbers (R2 / 3, k R1 / 5) is one 32-bit fraction.
    // The caller's flag is left as it was.
    struct CRestore
    {
        // The destructor puts back the caller's flag on every return, refusals included.
        int nBefore = g_bOverflow;
        ~CRestore() { g_bOverflow = nBefore; }
    } restore;
    // Cleared so that the check after parsing sees only overflow from this call's arithmetic.
    g_bOverflow = 0;
    try {
        op.m_nRow = reader.Row();
        // <-> is tried before <- because <- is its prefix: the other order would leave ">R2"
        // unread.
        if (reader.Take("<->")) {
            op.m_kind = ERowOperation::Swap;
            op.m_nOther = reader.Row();
            if (op.m_nOther == op.m_nRow)
                return CText(TS_TEXT("RowOperationText", "swapping a row with itself changes nothing: name two rows"));
        } else if (reader.Take("<-")) {
            // A single leading sign belongs to the first coefficient; a '+' there is simply
            // skipped.
            const bool bNegative = reader.Take("-");
            if (!bNegative)
                reader.Take("+");
            CElement first = reader.Coefficient(bNegative);
            const int nFirst = reader.Row();
            reader.Divisor(first);
            // "R2<-R2/2" gives factor 1 and row 2, then Divisor folds in 1/2, and the text ends,
            // so the operation is a Scale by 1/2.
            if (reader.AtEnd()) {
                // R2 <- k R2
                if (nFirst != op.m_nRow)
                    return CText(TS_TEXT("RowOperationText", "%1 <- ... %2 replaces a row by another; %3"),
                                 { RowName(op.m_nRow), RowName(nFirst), CText(kForms) });
                op.m_kind = ERowOperation::Scale;
                op.m_factor = first;
                if (IsZero(op.m_factor))
                    return CText(
                        TS_TEXT("RowOperationText", "scaling a row by 0 is not a row operation: it cannot be undone"));
            } else {
                // R3 <- R3 +- k R1
                const bool bMinus = reader.Take("-");
                if (!bMinus && !reader.Take("+"))
                    throw CText(TS_TEXT("RowOperationText", "expected + or - after %1; %2"),
                                { RowName(nFirst), CText(kForms) });
                // The add form needs the target row first with a factor of exactly 1, so "R3 <- 2
                // R3 + R1" is refused.
                if (nFirst != op.m_nRow || !IsOne(first))
                    return CText(TS_TEXT("RowOperationText", "the row that changes comes first, once: %1"),
                                 { RowName(op.m_nRow) + " <- " + RowName(op.m_nRow) + " + k Rj" });
                // The sign after the first row becomes the sign of k: "R3<-R3-3R1" gives k = -3
                // and other row 1.
                CElement k = reader.Coefficient(bMinus);
                op.m_nOther = reader.Row();
                reader.Divisor(k);
                if (!reader.AtEnd())
                    throw CText(TS_TEXT("RowOperationText", "unexpected %1 at the end; %2"), { reader.Rest(), CText(kForms) });
                if (op.m_nOther == op.m_nRow)
                    return CText(TS_TEXT("RowOperationText",
                                         "adding a multiple of a row to itself is not a row operation: it scales the row"));
                op.m_kind = ERowOperation::AddMultiple;
                op.m_factor = k;
            }
        } else {
            throw CText(TS_TEXT("RowOperationText", "expected <- or <-> after %1; %2"), { RowName(op.m_nRow), CText(kForms) });
        }
    } catch (const CText& why) {
        return why;
    }
    // Checked only after a successful parse, so a malformed text reports its own reason first.
    if (g_bOverflow)
        return CText(TS_TEXT("RowOperationText", "the factor does not fit the workbook's 32-bit fractions"));
    *pOp = op;
    return CText();
}

// Gives the same refusal as English text, for callers that want a plain string.
std::string ReadRowOperation(std::string_view text, int nRows, CRowOperation* pOp)
{
    return RowOperationRefusal(text, nRows, pOp).English();
}

// Each factor is written by FullElementText inside parentheses, so a negative or fractional factor
// stays one coefficient; a kind not listed gives an empty string.
std::string RowOperationText(const CRowOperation& op)
{
    const std::string r = RowName(op.m_nRow), o = RowName(op.m_nOther);
    switch (op.m_kind) {
    case ERowOperation::Swap:
        return r + " <-> " + o;
    case ERowOperation::Scale:
        return r + " <- (" + FullElementText(op.m_factor) + ") " + r;
    case ERowOperation::AddMultiple:
        return r + " <- " + r + " + (" + FullElementText(op.m_factor) + ") " + o;
    }
    return std::string();
}
