/*
 * Converts a matrix to and from CSV, TSV, LaTeX and Matrix Market text. WriteExchange sends Matrix
 * Market to WriteMatrixMarket and the other formats to WriteRows; both build each entry from
 * ElementText or from the element's numeric parts. ReadExchange refuses workbook bytes and control
 * characters and strips a byte-order mark. It then hands text whose first line is a %%MatrixMarket
 * banner to ReadMatrixMarket, and any other text to ReadDelimited. Both readers split the text
 * with SplitLines, keep the file's line numbers for messages, pass each value through the element
 * parser and throw CBadInput at the first fault, including a size past kMaxSize.
 */
#include "cli/exchange_formats.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>
#include <system_error>
#include <vector>

#include "cli/bad_input.h"

namespace {

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// Only space and tab count as blank; a CR never reaches the callers, because SplitLines strips it
// from line ends.
bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

// ASCII-only and free of locale: bytes outside A-Z, including UTF-8 bytes, pass through unchanged.
std::string Lower(std::string_view sv)
{
    std::string str(sv);
    for (char& ch : str)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return str;
}

// Caps the quoted text at 40 bytes so that one long bad line cannot flood a message: a 50-byte
// field shows its first 40 bytes, then "...", between single quotes.
std::string Quote(std::string_view sv)
{
    constexpr std::size_t kShown = 40;
    std::string str = "'";
    str.append(sv.substr(0, kShown));
    if (sv.size() > kShown)
        str += "...";
    return str + "'";
}

// Shortest text that reads back as the same double. A float keeps a point or an
// exponent, so the element parser takes it back as a float and not as a fraction.
std::string DoubleText(double v, bool bFloat)
{
    // Non-finite values are handled before to_chars, whose "inf" or "nan" would otherwise get ".0"
    // appended below.
    if (std::isnan(v))
        return "nan";
    if (std::isinf(v))
        return v < 0 ? "-inf" : "inf";
    char sz[64];
    // Without a precision argument, to_chars writes the shortest text that round-trips, which fits
    // easily in 64 bytes: 0.1 gives "0.1", and 2.0 gives "2".
    auto res = std::to_chars(sz, sz + sizeof sz, v);
    std::string str(sz, res.ptr);
    // Only float entries are marked: 2.0 becomes "2.0", while "1e+21" already holds an 'e' and
    // stays as it is. A fraction's decimal is left unmarked.
    if (bFloat && str.find_first_of(".e") == std::string::npos)
        str += ".0";
    return str;
}

// One part of a Matrix Market entry. Fractions are decimals there: the format has
// no other way to say 1/3. Integers stay integers.
std::string RealText(const CElement& e)
{
    // 4/1 is written as the integer "4"; 1/3 becomes the decimal of FractionValue, so the exact
    // value does not survive this format.
    if (e.m_kind == kindFraction)
        return e.m_den == 1 ? std::to_string(e.m_num) : DoubleText(e.FractionValue(), false);
    if (e.m_kind == kindFloat)
        return DoubleText(e.m_re, true);
    return "0"; // a blank, which only a damaged workbook can bring in, reads as 0 in the grid
}

std::string ImaginaryText(const CElement& e)
{
    // Only a float element carries an imaginary part; every other kind writes "0.0" in the
    // imaginary column.
    return e.m_kind == kindFloat ? DoubleText(e.m_im, true) : "0.0";
}

bool HasImaginaryPart(const CMatrix& m)
{
    // The test !(m_im == 0.0) counts a NaN imaginary part as nonzero, because NaN compares unequal
    // to everything; -0.0 compares equal to 0.0 and does not count.
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j)
            if (m.m_elem[i][j].m_kind == kindFloat && !(m.m_elem[i][j].m_im == 0.0))
                return true;
    return false;
}

std::string WriteMatrixMarket(const CMatrix& m)
{
    // A single nonzero imaginary part makes the whole file complex, and every entry is then
    // written with two values.
    const bool bComplex = HasImaginaryPart(m);
    std::string str = bComplex ? "%%MatrixMarket matrix array complex general\n"
                               : "%%MatrixMarket matrix array real general\n";
    // The size line gives rows, then columns. For a 2 x 3 matrix the entries that follow run a11,
    // a21, a12, a22, a13, a23.
    str += std::to_string(m.m_nRows) + " " + std::to_string(m.m_nCols) + "\n";
    // Column by column, as the array format requires.
    for (int j = 0; j < m.m_nCols; ++j)
        for (int i = 0; i < m.m_nRows; ++i) {
            str += RealText(m.m_elem[i][j]);
            if (bComplex)
                str += " " + ImaginaryText(m.m_elem[i][j]);
            str += "\n";
        }
    return str;
}

std::string CsvField(const std::string& strText)
{
    // Quotes the field only when it holds a comma, a quote, a CR or an LF. Inner quotes are
    // doubled, so a"b is written as "a""b".
    if (strText.find_first_of(",\"\n\r") == std::string::npos)
        return strText;
    std::string str = "\"";
    for (char ch : strText) {
        if (ch == '"')
            str += '"';
        str += ch;
    }
    return str + "\"";
}

// '-1/2' becomes -\frac{1}{2}; every other text stands as the grid shows it.
std::string LatexEntry(const CElement& e)
{
    std::string strText = ElementText(e);
    const std::size_t nSlash = strText.find('/');
    if (e.m_kind != kindFraction || nSlash == std::string::npos)
        return strText;
    // Works only from ElementText's fraction form, num/den with an optional leading minus. For
    // "-1/2", nSlash is 2 and nStart is 1, so the numerator is substr(1, 1) = "1" and the
    // denominator is "2".
    const bool bNegative = strText[0] == '-';
    const std::size_t nStart = bNegative ? 1 : 0;
    return std::string(bNegative ? "-" : "") + "\\frac{" + strText.substr(nStart, nSlash - nStart) + "}{" +
           strText.substr(nSlash + 1) + "}";
}

std::string WriteRows(const CMatrix& m, EExchangeFormat format)
{
    // LaTeX separates cells with " & "; CSV and TSV use the bare separator.
    const char* pszSeparator = format == EExchangeFormat::Csv ? "," : format == EExchangeFormat::Tsv ? "\t" : " & ";
    std::string str;
    if (format == EExchangeFormat::Latex)
        str += "\\begin{bmatrix}\n";
    for (int i = 0; i < m.m_nRows; ++i) {
        for (int j = 0; j < m.m_nCols; ++j) {
            if (j > 0)
                str += pszSeparator;
            const CElement& e = m.m_elem[i][j];
            str += format == EExchangeFormat::Latex ? LatexEntry(e)
                 : format == EExchangeFormat::Csv   ? CsvField(ElementText(e))
                                                    : ElementText(e);
        }
        if (format == EExchangeFormat::Latex && i + 1 < m.m_nRows)
            str += " \\\\";
        str += "\n";
    }
    if (format == EExchangeFormat::Latex)
        str += "\\end{bmatrix}\n";
    return str;
}

struct CLine
{
    int m_nNumber; // 1-based, for messages
    std::string_view m_sv;
};

// The lines of the text without their CR LF or LF ends; blank lines are left out.
std::vector<CLine> SplitLines(std::string_view text)
{
    std::vector<CLine> vecLines;
    int nNumber = 0;
    // nNumber counts every line, blank ones included, so messages name the line as an editor shows
    // it. For "1,2\n\n3,4" the kept lines are numbered 1 and 3. A final line without an LF is
    // still taken, and a trailing LF adds no extra line.
    while (!text.empty()) {
        ++nNumber;
        std::size_t n = text.find('\n');
        std::string_view sv = text.substr(0, n);
        // For the last line n is npos, so the rest of the text is consumed and the loop ends.
        text.remove_prefix(n == std::string_view::npos ? text.size() : n + 1);
        if (!sv.empty() && sv.back() == '\r')
            sv.remove_suffix(1);
        bool bBlank = true;
        for (char ch : sv)
            if (!IsBlank(ch))
                bBlank = false;
        if (!bBlank)
            vecLines.push_back({ nNumber, sv });
    }
    return vecLines;
}

std::string_view Trim(std::string_view sv)
{
    while (!sv.empty() && IsBlank(sv.front()))
        sv.remove_prefix(1);
    while (!sv.empty() && IsBlank(sv.back()))
        sv.remove_suffix(1);
    return sv;
}

// "inf", "-inf", "nan" and their kin: the texts the grid shows for them and the
// ones other tools write. The element parser has no such form.
bool ReadNonFinite(std::string_view sv, double* pValue)
{
    // The sign and the word's case are both free: "-Infinity", "+INF" and "NaN" are all accepted,
    // and "-nan" gives a negated NaN.
    bool bNegative = false;
    if (!sv.empty() && (sv.front() == '+' || sv.front() == '-')) {
        bNegative = sv.front() == '-';
        sv.remove_prefix(1);
    }
    const std::string str = Lower(sv);
    double v;
    if (str == "inf" || str == "infinity")
        v = std::numeric_limits<double>::infinity();
    else if (str == "nan")
        v = std::numeric_limits<double>::quiet_NaN();
    else
        return false;
    *pValue = bNegative ? -v : v;
    return true;
}

// A whole token in the floating reader's form: sign, digits with an optional point,
// an optional exponent.
bool IsFloatToken(std::string_view sv)
{
    // Digits before and after the point count together, so ".5" and "5." pass but "." alone fails.
    // The exponent marker may be e, E, d or D, and it needs at least one digit after it: "1e" and
    // "1e+" fail.
    std::size_t k = 0;
    if (k < sv.size() && (sv[k] == '+' || sv[k] == '-'))
        ++k;
    int nDigits = 0;
    for (; k < sv.size() && IsDigit(sv[k]); ++k)
        ++nDigits;
    if (k < sv.size() && sv[k] == '.')
        for (++k; k < sv.size() && IsDigit(sv[k]); ++k)
            ++nDigits;
    if (nDigits == 0)
        return false;
    if (k < sv.size() && std::strchr("eEdD", sv[k])) {
        ++k;
        if (k < sv.size() && (sv[k] == '+' || sv[k] == '-'))
            ++k;
        if (k == sv.size() || !IsDigit(sv[k]))
            return false;
        while (k < sv.size() && IsDigit(sv[k]))
            ++k;
    }
    return k == sv.size();
}

// An optional sign followed by at least one digit. Length is not limited, so a count too large to
// hold is left to the element parser.
bool IsIntegerToken(std::string_view sv)
{
    if (!sv.empty() && (sv.front() == '+' || sv.front() == '-'))
        sv.remove_prefix(1);
    if (sv.empty())
        return false;
    for (char ch : sv)
        if (!IsDigit(ch))
            return false;
    return true;
}

// One CSV or TSV field, already unquoted and trimmed. The element parser reads
// anything, so what cannot be a number is refused here rather than read as 0:
// a header row, an empty cell, "1 2" in a file of another separator.
CElement ReadField(std::string_view sv, const std::string& strWhere)
{
    CElement e;
    double v;
    // Non-finite words are checked first, because "inf" holds no digit and the test below would
    // refuse it.
    if (ReadNonFinite(sv, &v)) {
        e.SetComplex(v, 0.0);
        return e;
    }
    if (sv.empty())
        throw CBadInput(strWhere + " is empty");
    bool bDigit = false, bBlank = false;
    for (char ch : sv) {
        bDigit = bDigit || IsDigit(ch);
        bBlank = bBlank || IsBlank(ch);
    }
    // Refuses a field with no digit, such as a header "x". A field with an inner blank is refused
    // unless it also holds a comma: a TSV field "1 2" is refused, while a quoted CSV field "1, 2"
    // reaches Parse.
    if (!bDigit || (bBlank && sv.find(',') == std::string_view::npos))
        throw CBadInput(strWhere + ", " + Quote(sv) + ", is not one number");
    e.Parse(std::string(sv).c_str());
    return e;
}

CMatrix ToMatrix(const std::vector<std::vector<CElement>>& vecRows, const std::string& strWhat)
{
    if (vecRows.empty())
        throw CBadInput(strWhat + " holds no matrix");
    // The column count comes from the first row; ReadDelimited has already checked that every row
    // has the same count.
    CMatrix m(static_cast<int>(vecRows.size()), static_cast<int>(vecRows.front().size()));
    for (std::size_t i = 0; i < vecRows.size(); ++i)
        for (std::size_t j = 0; j < vecRows[i].size(); ++j)
            m.m_elem[i][j] = vecRows[i][j];
    return m;
}

void CheckSize(std::size_t nRows, std::size_t nCols, const std::string& strWhat)
{
    // Runs before any matrix is built, so that later products such as nRows * nCols stay small.
    if (nRows > CMatrix::kMaxSize || nCols > CMatrix::kMaxSize)
        throw CBadInput(strWhat + " holds a " + std::to_string(nRows) + " x " + std::to_string(nCols) +
                        " matrix; a slot holds at most 8 x 8");
}

CMatrix ReadDelimited(std::string_view text, char chSeparator, const std::string& strWhat)
{
    std::vector<std::vector<CElement>> vecRows;
    std::size_t nCols = 0;
    for (const CLine& line : SplitLines(text)) {
        const std::string strLine = strWhat + " line " + std::to_string(line.m_nNumber);
        std::vector<CElement> vecRow;
        std::string_view sv = line.m_sv;
        for (bool bMore = true; bMore;) {
            const std::string strWhere = strLine + " field " + std::to_string(vecRow.size() + 1);
            std::size_t k = 0;
            // Leading blanks are skipped, but never the separator itself. In TSV a tab is both
            // blank and separator, and stopping at it keeps an empty field between two tabs from
            // being swallowed.
            while (k < sv.size() && sv[k] != chSeparator && IsBlank(sv[k]))
                ++k;
            std::string strField;
            if (k < sv.size() && sv[k] == '"') {
                // Quoted as spreadsheets quote: "" stands for one quote.
                for (++k;; ++k) {
                    if (k == sv.size())
                        throw CBadInput(strWhere + ": the quote is not closed on its line");
                    if (sv[k] == '"') {
                        if (k + 1 < sv.size() && sv[k + 1] == '"')
                            ++k;
                        else
                            break;
                    }
                    strField += sv[k];
                }
                // After the closing quote, only blanks may come before the next separator or the
                // end of the line.
                for (++k; k < sv.size() && sv[k] != chSeparator; ++k)
                    if (!IsBlank(sv[k]))
                        throw CBadInput(strWhere + ": text follows the closing quote");
            } else {
                const std::size_t nStart = k;
                while (k < sv.size() && sv[k] != chSeparator)
                    ++k;
                strField.assign(sv.substr(nStart, k - nStart));
            }
            // A field that ended at a separator means another field follows. So "1,2," has an
            // empty third field, which ReadField refuses as empty.
            bMore = k < sv.size();
            sv.remove_prefix(bMore ? k + 1 : sv.size());
            // The check runs before the push, so it is the ninth field that throws; the row check
            // below works the same way for the ninth row.
            if (vecRow.size() == CMatrix::kMaxSize)
                throw CBadInput(strLine + " has more than 8 fields; a slot holds at most 8 x 8");
            vecRow.push_back(ReadField(Trim(strField), strWhere));
        }
        if (vecRows.empty())
            nCols = vecRow.size();
        else if (vecRow.size() != nCols)
            throw CBadInput(strLine + " has " + std::to_string(vecRow.size()) + " fields, the first line " +
                            std::to_string(nCols));
        if (vecRows.size() == CMatrix::kMaxSize)
            throw CBadInput(strWhat + " has more than 8 rows; a slot holds at most 8 x 8");
        vecRows.push_back(std::move(vecRow));
    }
    // A text with only blank lines leaves vecRows empty, and ToMatrix then throws "holds no
    // matrix".
    return ToMatrix(vecRows, strWhat);
}

std::vector<std::string_view> SplitTokens(std::string_view sv)
{
    std::vector<std::string_view> vec;
    while (true) {
        while (!sv.empty() && IsBlank(sv.front()))
            sv.remove_prefix(1);
        if (sv.empty())
            return vec;
        std::size_t n = 0;
        while (n < sv.size() && !IsBlank(sv[n]))
            ++n;
        vec.push_back(sv.substr(0, n));
        sv.remove_prefix(n);
    }
}

bool ReadCount(std::string_view sv, long* pn)
{
    long n = 0;
    // from_chars rejects a leading '+' and any overflow of long. Together with the full-length and
    // n >= 0 tests, only a plain nonnegative decimal is accepted.
    auto res = std::from_chars(sv.data(), sv.data() + sv.size(), n);
    if (res.ec != std::errc() || res.ptr != sv.data() + sv.size() || n < 0)
        return false;
    *pn = n;
    return true;
}

enum class EMmField { Real, Integer, Complex };

// One value of a Matrix Market entry, read by the element parser.
CElement ReadMmValue(const std::vector<std::string_view>& vecTokens, std::size_t k, EMmField field,
                     const std::string& strWhere)
{
    CElement e;
    auto checked = [&](std::string_view sv) {
        double v;
        // An integer field accepts only integer tokens, so "1.5" and "inf" are refused there. Real
        // and complex fields accept float tokens or non-finite words.
        if (field == EMmField::Integer ? !IsIntegerToken(sv) : !(IsFloatToken(sv) || ReadNonFinite(sv, &v)))
            throw CBadInput(strWhere + ": " + Quote(sv) + " is not " +
                            (field == EMmField::Integer ? "an integer" : "a number"));
        return std::string(sv);
    };
    // A part as a double; the text "x," makes the parser read x as a float.
    auto part = [&](const std::string& str) {
        double v;
        // Non-finite words bypass the parser, which has no form for them.
        if (ReadNonFinite(str, &v))
            return v;
        CElement t;
        t.Parse((str + ",").c_str());
        return t.m_re;
    };
    const std::string strRe = checked(vecTokens[k]);
    double v;
    if (field == EMmField::Complex) {
        const std::string strIm = checked(vecTokens[k + 1]);
        // If either part is non-finite, both parts are built as doubles through part. Otherwise
        // the pair goes to the parser as "re,im": the tokens 1 2 become Parse("1,2").
        if (ReadNonFinite(strRe, &v) || ReadNonFinite(strIm, &v))
            e.SetComplex(part(strRe), part(strIm));
        else
            e.Parse((strRe + "," + strIm).c_str());
    } else if (ReadNonFinite(strRe, &v)) {
        e.SetComplex(v, 0.0);
    } else {
        // The token is parsed as written, so an integer such as "3" reaches the parser without a
        // point or a comma.
        e.Parse(strRe.c_str());
    }
    return e;
}

CMatrix ReadMatrixMarket(std::string_view text, const std::string& strWhat)
{
    std::vector<CLine> vecLines = SplitLines(text);
    // The caller sends text here only when its first line starts with the banner, so vecLines is
    // not empty and its front is that banner.
    const std::vector<std::string_view> vecBanner = SplitTokens(vecLines.front().m_sv);
    // Five tokens: the %%MatrixMarket word itself plus the four words that describe the matrix.
    if (vecBanner.size() != 5)
        throw CBadInput(strWhat + ": the %%MatrixMarket line needs four words: matrix, array or coordinate, "
                        "the field and the symmetry");
    const std::string strObject = Lower(vecBanner[1]), strFormat = Lower(vecBanner[2]),
                      strField = Lower(vecBanner[3]), strSymmetry = Lower(vecBanner[4]);
    if (strObject != "matrix")
        throw CBadInput(strWhat + " holds a Matrix Market " + Quote(vecBanner[1]) + ", not a matrix");
    if (strFormat != "array" && strFormat != "coordinate")
        throw CBadInput(strWhat + ": unknown Matrix Market format " + Quote(vecBanner[2]) +
                        " (array or coordinate)");
    EMmField field;
    // "double" is accepted as another name for real. Pattern fields and every symmetry except
    // general are refused below.
    if (strField == "real" || strField == "double")
        field = EMmField::Real;
    else if (strField == "integer")
        field = EMmField::Integer;
    else if (strField == "complex")
        field = EMmField::Complex;
    else
        throw CBadInput(strWhat + ": Matrix Market field " + Quote(vecBanner[3]) +
                        " is not supported (real, integer or complex)");
    if (strSymmetry != "general")
        throw CBadInput(strWhat + ": Matrix Market symmetry " + Quote(vecBanner[4]) +
                        " is not supported; only general matrices are read");
    const bool bCoordinate = strFormat == "coordinate";

    std::size_t k = 1;
    auto skipComments = [&] {
        // Each kept line holds a non-blank character, so the trimmed view is never empty and
        // front() is valid.
        while (k < vecLines.size() && Trim(vecLines[k].m_sv).front() == '%')
            ++k;
    };
    skipComments();
    if (k == vecLines.size())
        throw CBadInput(strWhat + " ends before the Matrix Market size line");
    const std::string strSizeLine = strWhat + " line " + std::to_string(vecLines[k].m_nNumber);
    const std::vector<std::string_view> vecSize = SplitTokens(vecLines[k].m_sv);
    long nRows = 0, nCols = 0, nEntries = 0;
    // An array size line gives two counts; a coordinate size line adds a third, the number of
    // entries.
    if (vecSize.size() != (bCoordinate ? 3u : 2u) || !ReadCount(vecSize[0], &nRows) ||
        !ReadCount(vecSize[1], &nCols) || (bCoordinate && !ReadCount(vecSize[2], &nEntries)))
        throw CBadInput(strSizeLine + ": the size line must be " +
                        (bCoordinate ? "'ROWS COLUMNS ENTRIES'" : "'ROWS COLUMNS'"));
    if (nRows == 0 || nCols == 0)
        throw CBadInput(strWhat + " holds an empty matrix");
    CheckSize(static_cast<std::size_t>(nRows), static_cast<std::size_t>(nCols), strWhat);
    if (!bCoordinate)
        nEntries = nRows * nCols;
    else if (nEntries > nRows * nCols)
        throw CBadInput(strSizeLine + ": more entries than a " + std::to_string(nRows) + " x " +
                        std::to_string(nCols) + " matrix has");
    ++k;

    CMatrix m(static_cast<int>(nRows), static_cast<int>(nCols));
    bool bSet[CMatrix::kMaxSize][CMatrix::kMaxSize] = {};
    // In a coordinate file, cells that no entry names stay the exact zero 0/1. An array fills
    // every cell, so it needs no initial value.
    if (bCoordinate) {
        CElement zero;
        zero.SetFraction(0, 1);
        for (int i = 0; i < nRows; ++i)
            for (int j = 0; j < nCols; ++j)
                m.m_elem[i][j] = zero;
    }
    const std::size_t nValues = field == EMmField::Complex ? 2 : 1;
    for (long n = 0; n < nEntries; ++n) {
        skipComments();
        if (k == vecLines.size())
            throw CBadInput(strWhat + " ends after " + std::to_string(n) + " of its " + std::to_string(nEntries) +
                            " entries");
        const std::string strWhere = strWhat + " line " + std::to_string(vecLines[k].m_nNumber);
        const std::vector<std::string_view> vecTokens = SplitTokens(vecLines[k].m_sv);
        ++k;
        // The array position comes from the entry's index. With 3 rows, n = 4 gives i = 4 % 3 + 1
        // = 2 and j = 4 / 3 + 1 = 2. For coordinate files, ReadCount replaces both values.
        long i = n % nRows + 1, j = n / nRows + 1; // column by column
        const std::size_t nIndexes = bCoordinate ? 2 : 0;
        if (vecTokens.size() != nIndexes + nValues)
            throw CBadInput(strWhere + ": expected " + std::to_string(nIndexes + nValues) + " numbers, found " +
                            std::to_string(vecTokens.size()));
        if (bCoordinate && (!ReadCount(vecTokens[0], &i) || !ReadCount(vecTokens[1], &j) || i < 1 ||
                            i > nRows || j < 1 || j > nCols))
            throw CBadInput(strWhere + ": the position " + Quote(vecLines[k - 1].m_sv) +
                            " lies outside the " + std::to_string(nRows) + " x " + std::to_string(nCols) + " matrix");
        // Catches a coordinate entry that repeats a position. In an array each n maps to its own
        // cell, so this never trips there.
        if (bSet[i - 1][j - 1])
            throw CBadInput(strWhere + ": a second entry for row " + std::to_string(i) + ", column " +
                            std::to_string(j));
        bSet[i - 1][j - 1] = true;
        m.m_elem[i - 1][j - 1] = ReadMmValue(vecTokens, nIndexes, field, strWhere);
    }
    // After the announced entries, only comment lines may remain.
    skipComments();
    if (k != vecLines.size())
        throw CBadInput(strWhat + " line " + std::to_string(vecLines[k].m_nNumber) +
                        ": more entries than the size line announces");
    return m;
}

} // namespace

std::string ElementText(const CElement& e)
{
    char sz[CElement::kMaxText];
    // Format writes the text into a fixed buffer of kMaxText bytes, which is copied into the
    // returned string.
    e.Format(sz, sizeof sz);
    return sz;
}

bool LookUpExchangeFormat(const std::string& strName, EExchangeFormat* pFormat)
{
    static const struct { const char* pszName; EExchangeFormat format; } s_formats[] = {
        { "csv", EExchangeFormat::Csv },
        { "tsv", EExchangeFormat::Tsv },
        { "latex", EExchangeFormat::Latex },
        { "mm", EExchangeFormat::MatrixMarket },
    };
    // The match is exact and case-sensitive, so "CSV" is not found.
    for (const auto& f : s_formats)
        if (strName == f.pszName) {
            *pFormat = f.format;
            return true;
        }
    return false;
}

std::string WriteExchange(const CMatrix& m, EExchangeFormat format)
{
    return format == EExchangeFormat::MatrixMarket ? WriteMatrixMarket(m) : WriteRows(m, format);
}

CMatrix ReadExchange(const std::string& strBytes, const std::string& strWhat)
{
    static const unsigned char s_workbook[] = { 0x66, 0x03, 0x05, 0xD0 };
    // A file beginning with these four bytes is refused, with a pointer to -w, before any text
    // reading is attempted.
    if (strBytes.size() >= sizeof s_workbook && std::memcmp(strBytes.data(), s_workbook, sizeof s_workbook) == 0)
        throw CBadInput(strWhat + " is a Tessarin workbook, not a CSV, TSV or Matrix Market file; "
                        "use it with -w");
    std::string_view text = strBytes;
    // The mark is stripped before the control-character scan and the banner test, so the first
    // field or the banner is read without it.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") // the byte-order mark spreadsheets write
        text.remove_prefix(3);
    // Only bytes below 0x20 other than tab, LF and CR refuse the file. Bytes of 0x80 and above
    // pass, so UTF-8 text gets through.
    for (char ch : text)
        if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t' && ch != '\n' && ch != '\r')
            throw CBadInput(strWhat + " is not a text file (CSV, TSV or Matrix Market)");
    std::string_view first = text.substr(0, text.find('\n'));
    // The banner is compared without regard to case, over the first 14 bytes of the first line.
    if (Lower(first.substr(0, 14)) == "%%matrixmarket")
        return ReadMatrixMarket(text, strWhat);
    // Any other first line that starts with '%' is refused rather than read as a CSV field.
    if (!first.empty() && first.front() == '%')
        throw CBadInput(strWhat + " begins with '%' but not with a %%MatrixMarket line");
    // One tab anywhere in the text, even inside a quoted CSV field, makes every line split at
    // tabs; otherwise lines split at commas.
    return ReadDelimited(text, text.find('\t') != std::string_view::npos ? '\t' : ',', strWhat);
}
