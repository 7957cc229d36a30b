// Matrix Market: array or coordinate; real, integer or complex; general,
// symmetric, skew-symmetric or hermitian storage, expanded to the whole matrix.
#include <charconv>
#include <cmath>
#include <system_error>

#include "exchange/exchange_internal.h"

namespace exchange {

namespace {

// The banner's field word: real and double both select Real, and the integer field keeps its
// values exact as fractions when they fit.
enum class EMmField { Real, Integer, Complex };
// The banner's symmetry word; every kind but General stores one triangle, and the reader fills the
// other half by mirroring each off-diagonal entry.
enum class EMmSymmetry { General, Symmetric, SkewSymmetric, Hermitian };

// Accepts the whole token only as a non-negative decimal count and leaves *pn untouched on
// failure: from_chars takes no leading '+', so "+3" fails, "-1" parses but is refused, and "3x"
// fails because the end pointer stops short.
bool ReadCount(std::string_view sv, long* pn)
{
    long n = 0;
    const auto res = std::from_chars(sv.data(), sv.data() + sv.size(), n);
    if (res.ec != std::errc() || res.ptr != sv.data() + sv.size() || n < 0)
        return false;
    *pn = n;
    return true;
}

// One value: integers become fractions, as the element parser makes them; the
// complex field is always a float pair.
CElement ReadMmValue(const std::vector<std::string_view>& vecTokens, std::size_t k, EMmField field,
                     const CText& where, int nLine, bool bWideAsFloat)
{
    // The read lambda throws on any token ReadReal refuses, and under the integer field also on
    // one with a point or an exponent. The error's column is the token's 1-based position k + 1,
    // so in a coordinate line "2 3 4.5" the value is column 3.
    CReal re, im;
    auto read = [&](std::string_view sv, CReal* p) {
        if (!ReadReal(sv, '.', p) || (field == EMmField::Integer && !p->m_bInteger))
            throw CExchangeError(CText(field == EMmField::Integer ? TS_TEXT("ExchangeError", "%1: %2 is not an integer")
                                                                  : TS_TEXT("ExchangeError", "%1: %2 is not a number"),
                                       { where, Quote(sv) }),
                                 nLine, static_cast<int>(k) + 1, std::string(sv));
    };
    read(vecTokens[k], &re);
    CElement e;
    if (field == EMmField::Complex) {
        // The imaginary part is the next token; the caller has already checked that the line holds
        // both parts.
        read(vecTokens[k + 1], &im);
        e.SetComplex(re.m_v, im.m_v);
    } else if (re.m_bInteger) {
        // SciPy writes int64 entries, which may not fit a fraction.
        e.Parse(re.m_strText.c_str());
        // A kindFloat result here means the integer did not fit a 32-bit fraction. Unless wide
        // values are allowed, the error is marked m_bTooWide so that it can be told apart from a
        // malformed number.
        if (e.m_kind == kindFloat && !bWideAsFloat) {
            CExchangeError error(CText(TS_TEXT("ExchangeError", "%1: %2 %3"), { where, Quote(vecTokens[k]), CText(kTooWide) }),
                                 nLine, static_cast<int>(k) + 1, std::string(vecTokens[k]));
            error.m_bTooWide = true;
            throw error;
        }
        // When wide values are allowed, the parser's float is replaced by the value ReadReal
        // computed from all the digits.
        if (e.m_kind == kindFloat)
            e.SetComplex(re.m_v, 0.0);
    } else {
        // Decimals and exponent forms are stored as floats with a zero imaginary part.
        e.SetComplex(re.m_v, 0.0);
    }
    return e;
}

bool IsZeroEntry(const CElement& e)
{
    if (e.m_kind == kindFraction)
        return e.m_num == 0;
    return e.m_re == 0.0 && e.m_im == 0.0;
}

} // namespace

// Reads the banner, skips '%' comment lines, reads the size line, then exactly the announced
// number of entries, and refuses anything but comments after them. Each error carries the file
// line number of the offending line where one is known.
CMatrix ReadMatrixMarket(std::string_view text, const std::string& strWhat, bool bWideAsFloat)
{
    const std::vector<CLine> vecLines = SplitLines(text);
    // Only banner tokens 1 to 4 are compared, after lowering, so those words match in any case;
    // token 0 is not checked here.
    const std::vector<std::string_view> vecBanner = SplitTokens(vecLines.front().m_sv);
    if (vecBanner.size() != 5)
        throw CExchangeError(CText(TS_TEXT("ExchangeError", "%1: the %%MatrixMarket line needs four words: matrix, "
                                                            "array or coordinate, the field and the symmetry"),
                                   { strWhat }),
                             1);
    const std::string strObject = Lower(vecBanner[1]), strFormat = Lower(vecBanner[2]),
                      strField = Lower(vecBanner[3]), strSymmetry = Lower(vecBanner[4]);
    if (strObject != "matrix")
        throw CExchangeError(CText(TS_TEXT("ExchangeError", "%1 holds a Matrix Market %2, not a matrix"),
                                   { strWhat, Quote(vecBanner[1]) }),
                             1);
    if (strFormat != "array" && strFormat != "coordinate")
        throw CExchangeError(CText(TS_TEXT("ExchangeError", "%1: unknown Matrix Market format %2 (array or coordinate)"),
                                   { strWhat, Quote(vecBanner[2]) }),
                             1);
    EMmField field;
    if (strField == "real" || strField == "double")
        field = EMmField::Real;
    else if (strField == "integer")
        field = EMmField::Integer;
    else if (strField == "complex")
        field = EMmField::Complex;
    else // pattern has no values to store
        throw CExchangeError(
            CText(TS_TEXT("ExchangeError", "%1: Matrix Market field %2 is not supported (real, integer or complex)"),
                  { strWhat, Quote(vecBanner[3]) }),
            1);
    EMmSymmetry symmetry;
    if (strSymmetry == "general")
        symmetry = EMmSymmetry::General;
    else if (strSymmetry == "symmetric")
        symmetry = EMmSymmetry::Symmetric;
    else if (strSymmetry == "skew-symmetric")
        symmetry = EMmSymmetry::SkewSymmetric;
    else if (strSymmetry == "hermitian")
        symmetry = EMmSymmetry::Hermitian;
    else
        throw CExchangeError(
            CText(TS_TEXT("ExchangeError", "%1: unknown Matrix Market symmetry %2"), { strWhat, Quote(vecBanner[4]) }), 1);
    const bool bCoordinate = strFormat == "coordinate";

    // k indexes vecLines and only moves forward. skipComments jumps over lines whose trimmed text
    // begins with '%', and it runs before the size line, before each entry and before the final
    // check.
    std::size_t k = 1;
    auto skipComments = [&] {
        while (k < vecLines.size() && Trim(vecLines[k].m_sv).front() == '%')
            ++k;
    };
    skipComments();
    if (k == vecLines.size())
        throw CExchangeError(CText(TS_TEXT("ExchangeError", "%1 ends before the Matrix Market size line"), { strWhat }));
    // m_nNumber is the line's number in the file, not its index in vecLines, so messages stay
    // correct after skipped comment lines.
    const int nSizeLine = vecLines[k].m_nNumber;
    const std::vector<std::string_view> vecSize = SplitTokens(vecLines[k].m_sv);
    long nRows = 0, nCols = 0, nEntries = 0;
    // The size line must hold exactly two counts for array storage and three for coordinate
    // storage; an extra token or a negative count fails.
    if (vecSize.size() != (bCoordinate ? 3u : 2u) || !ReadCount(vecSize[0], &nRows) ||
        !ReadCount(vecSize[1], &nCols) || (bCoordinate && !ReadCount(vecSize[2], &nEntries)))
        throw CExchangeError(CText(bCoordinate ? TS_TEXT("ExchangeError", "%1: the size line must be 'ROWS COLUMNS ENTRIES'")
                                               : TS_TEXT("ExchangeError", "%1: the size line must be 'ROWS COLUMNS'"),
                                   { Where(strWhat, nSizeLine) }),
                             nSizeLine);
    // A 0 x n or n x 0 size is refused before CheckSize runs and before the counts are cast to
    // int.
    if (nRows == 0 || nCols == 0)
        throw CExchangeError(CText(TS_TEXT("ExchangeError", "%1 holds an empty matrix"), { strWhat }), nSizeLine);
    CheckSize(static_cast<std::size_t>(nRows), static_cast<std::size_t>(nCols), strWhat);
    // Every non-general symmetry needs a square matrix, since mirroring (i, j) to (j, i) must stay
    // inside it.
    if (symmetry != EMmSymmetry::General && nRows != nCols)
        throw CExchangeError(CText(TS_TEXT("ExchangeError", "%1: a %2 matrix must be square"),
                                   { Where(strWhat, nSizeLine), strSymmetry }),
                             nSizeLine);
    // Array storage of a symmetric kind holds the lower triangle, column by column;
    // skew-symmetric leaves out the diagonal, which is zero.
    std::vector<std::pair<long, long>> vecArrayOrder;
    // Positions are 1-based and column-major. For a 3 x 3 matrix, symmetric storage gives (1,1)
    // (2,1) (3,1) (2,2) (3,2) (3,3), six entries, and skew-symmetric gives (2,1) (3,1) (3,2),
    // three. The list is built for coordinate files too, but only array files read it.
    for (long j = 0; j < nCols; ++j)
        for (long i = 0; i < nRows; ++i)
            if (symmetry == EMmSymmetry::General || i > j || (i == j && symmetry != EMmSymmetry::SkewSymmetric))
                vecArrayOrder.emplace_back(i + 1, j + 1);
    // Array files take their count from the order list. A coordinate count above rows times
    // columns is refused at once, while repeats within a smaller count are caught entry by entry.
    if (!bCoordinate)
        nEntries = static_cast<long>(vecArrayOrder.size());
    else if (nEntries > nRows * nCols)
        throw CExchangeError(CText(TS_TEXT("ExchangeError", "%1: more entries than a %2 x %3 matrix has"),
                                   { Where(strWhat, nSizeLine), std::to_string(nRows), std::to_string(nCols) }),
                             nSizeLine);
    // Entries start on the line after the size line.
    ++k;

    CMatrix m(static_cast<int>(nRows), static_cast<int>(nCols));
    // Marks each position that has been given, directly or as a mirror, so that a second value for
    // it can be refused.
    bool bSet[CMatrix::kMaxSize][CMatrix::kMaxSize] = {};
    // Positions that no entry reaches are set to the fraction 0/1 first: any unlisted coordinate
    // position, and the skew-symmetric diagonal, which array storage leaves out. The other array
    // kinds reach every position directly or by mirroring, so they skip this step.
    if (bCoordinate || symmetry == EMmSymmetry::SkewSymmetric) {
        CElement zero;
        zero.SetFraction(0, 1);
        for (int i = 0; i < nRows; ++i)
            for (int j = 0; j < nCols; ++j)
                m.m_elem[i][j] = zero;
    }
    const std::size_t nValues = field == EMmField::Complex ? 2 : 1;
    for (long n = 0; n < nEntries; ++n) {
        skipComments();
        // Running out of lines before nEntries entries have been read is refused; the message
        // gives how many entries were read.
        if (k == vecLines.size())
            throw CExchangeError(CText(TS_TEXT("ExchangeError", "%1 ends after %2 of its %3 entries"),
                                       { strWhat, std::to_string(n), std::to_string(nEntries) }));
        const int nLine = vecLines[k].m_nNumber;
        const CText where = Where(strWhat, nLine);
        const std::vector<std::string_view> vecTokens = SplitTokens(vecLines[k].m_sv);
        ++k;
        long i = 0, j = 0;
        if (!bCoordinate) {
            i = vecArrayOrder[static_cast<std::size_t>(n)].first;
            j = vecArrayOrder[static_cast<std::size_t>(n)].second;
        }
        const std::size_t nIndexes = bCoordinate ? 2 : 0;
        // The token count must match exactly: a coordinate real line is "i j v", three tokens, and
        // an array complex line is "re im", two.
        if (vecTokens.size() != nIndexes + nValues)
            throw CExchangeError(CText(TS_TEXT("ExchangeError", "%1: expected %2 numbers, found %3"),
                                       { where, std::to_string(nIndexes + nValues), std::to_string(vecTokens.size()) }),
                                 nLine);
        // k has already been advanced, so vecLines[k - 1] is this line, and the error quotes it
        // whole with column 0. A token that ReadCount refuses and a position outside 1..rows or
        // 1..cols give the same message.
        if (bCoordinate && (!ReadCount(vecTokens[0], &i) || !ReadCount(vecTokens[1], &j) || i < 1 ||
                            i > nRows || j < 1 || j > nCols))
            throw CExchangeError(CText(TS_TEXT("ExchangeError", "%1: the position %2 lies outside the %3 x %4 matrix"),
                                       { where, Quote(vecLines[k - 1].m_sv), std::to_string(nRows), std::to_string(nCols) }),
                                 nLine, 0, std::string(vecLines[k - 1].m_sv));
        // Value tokens start after the indexes: at 2 for coordinate storage and at 0 for array
        // storage.
        const CElement e = ReadMmValue(vecTokens, nIndexes, field, where, nLine, bWideAsFloat);
        // Only coordinate files can reach a skew-symmetric diagonal, since the array order leaves
        // it out; a listed diagonal value must be zero.
        if (i == j && symmetry == EMmSymmetry::SkewSymmetric && !IsZeroEntry(e))
            throw CExchangeError(
                CText(TS_TEXT("ExchangeError", "%1: a skew-symmetric matrix has zeros on its diagonal"), { where }), nLine);
        // A fraction is real, so only a float's imaginary part is tested; -0.0 passes.
        if (i == j && symmetry == EMmSymmetry::Hermitian && e.m_kind == kindFloat && !(e.m_im == 0.0))
            throw CExchangeError(CText(TS_TEXT("ExchangeError", "%1: a hermitian matrix has a real diagonal"), { where }),
                                 nLine);
        // The mirror entry of symmetric storage counts as given too.
        const bool bMirror = symmetry != EMmSymmetry::General && i != j;
        // With symmetric storage, an entry at (1,2) that follows one at (2,1) is refused as a
        // second entry, because the first already filled (1,2) by mirroring.
        if (bSet[i - 1][j - 1] || (bMirror && bSet[j - 1][i - 1]))
            throw CExchangeError(CText(TS_TEXT("ExchangeError", "%1: a second entry for row %2, column %3"),
                                       { where, std::to_string(i), std::to_string(j) }),
                                 nLine);
        bSet[i - 1][j - 1] = true;
        m.m_elem[i - 1][j - 1] = e;
        if (bMirror) {
            bSet[j - 1][i - 1] = true;
            // The mirror is e for symmetric, -e for skew-symmetric and the conjugate for
            // hermitian: an entry 1+2i at (2,1) puts 1-2i at (1,2).
            m.m_elem[j - 1][i - 1] = symmetry == EMmSymmetry::Symmetric       ? e
                                     : symmetry == EMmSymmetry::SkewSymmetric ? -e
                                                                              : e.Conjugate();
        }
    }
    // After the last entry only comment lines may remain; otherwise the error names the first
    // extra line.
    skipComments();
    if (k != vecLines.size())
        throw CExchangeError(CText(TS_TEXT("ExchangeError", "%1: more entries than the size line announces"),
                                   { Where(strWhat, vecLines[k].m_nNumber) }),
                             vecLines[k].m_nNumber);
    return m;
}

// Writes the array general form, one entry per line, whatever symmetry the matrix has. pnInexact
// is passed on to DecimalText, which counts the fractions that had to be rounded.
std::string WriteMatrixMarket(const CMatrix& m, int* pnInexact)
{
    // The field is chosen over all entries. It is complex if any float has a nonzero imaginary
    // part, otherwise integer if no entry is a float or a fraction with a denominator other than 1
    // or -1, otherwise real.
    bool bComplex = false, bInteger = true;
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j) {
            const CElement& e = m.m_elem[i][j];
            if (e.m_kind == kindFloat)
                bInteger = false;
            if (e.m_kind == kindFraction && e.m_den != 1 && e.m_den != -1)
                bInteger = false;
            // -0.0 is zero: complex arithmetic on real entries leaves it there.
            if (e.m_kind == kindFloat && !(e.m_im == 0.0))
                bComplex = true;
        }
    std::string str = std::string("%%MatrixMarket matrix array ") +
                      (bComplex ? "complex" : bInteger ? "integer" : "real") + " general\n";
    str += std::to_string(m.m_nRows) + " " + std::to_string(m.m_nCols) + "\n";
    // Column by column, as the array format requires. Fractions become decimals:
    // the format has no other way to say 1/3. Integers stay integers.
    for (int j = 0; j < m.m_nCols; ++j)
        for (int i = 0; i < m.m_nRows; ++i) {
            const CElement& e = m.m_elem[i][j];
            // A denominator of -1 is folded into the sign, so 3/-1 is written -3; the product is
            // taken in long long.
            if (e.m_kind == kindFraction)
                str += e.m_den == 1 || e.m_den == -1 ? std::to_string(static_cast<long long>(e.m_num) * e.m_den)
                                                     : DecimalText(e, pnInexact);
            else if (e.m_kind == kindFloat)
                str += ShortestText(e.m_re);
            else
                str += "0";
            // In the complex field every line also gets an imaginary part, which is 0.0 for a
            // fraction.
            if (bComplex)
                str += " " + (e.m_kind == kindFloat ? ShortestText(e.m_im) : std::string("0.0"));
            str += "\n";
        }
    return str;
}

} // namespace exchange
