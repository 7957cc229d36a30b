// Reads arbitrary bytes as a CSV, TSV or Matrix Market file. Whatever is read must
// write as CSV and read back to the same matrix bit for bit (but for the sign of a
// zero imaginary part: such a number is written as a real one), and every writer
// must take it. Every field of the input, as a grid entry, is read alike by the
// fast path for plain integers and fractions and by the refusal rules and the
// element parser.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "exchange/entry_refusal.h"
#include "exchange/exchange_formats.h"

namespace {

void Check(bool bOk, const char* pszWhat)
{
    if (!bOk) {
        std::fprintf(stderr, "exchange round trip: %s\n", pszWhat);
        std::abort();
    }
}

bool SameAfterCsv(const CElement& a, const CElement& b)
{
    if (IdenticalElements(a, b))
        return true;
    // -0.0i is written as a real number, which reads back with +0.0i.
    CElement c = a;
    if (c.m_kind == kindFloat && c.m_im == 0.0)
        c.m_im = 0.0;
    return IdenticalElements(c, b);
}

void CheckPlainEntry(std::string_view sv)
{
    if (sv.size() > 64 || sv.find('\0') != std::string_view::npos)
        return;
    CElement e;
    const char* pszWhy = nullptr;
    if (!ReadPlainEntry(sv, &e, &pszWhy))
        return;
    const std::string strWhy = EntryRefusal(sv);
    Check(strWhy == (pszWhy ? pszWhy : ""), "fast path refuses otherwise");
    if (pszWhy)
        return;
    CElement parsed;
    parsed.Parse(std::string(sv).c_str());
    Check(IdenticalElements(e, parsed), "fast path reads otherwise");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t cbData)
{
    const std::string_view bytes(reinterpret_cast<const char*>(pData), cbData);
    for (std::size_t nAt = 0; nAt <= bytes.size();) {
        const std::size_t nEnd = std::min(bytes.find_first_of(",; \t\r\n", nAt), bytes.size());
        CheckPlainEntry(bytes.substr(nAt, nEnd - nAt));
        nAt = nEnd + 1;
    }
    CExchangeRead read;
    try {
        read = ReadExchange(std::string_view(reinterpret_cast<const char*>(pData), cbData), "input");
    } catch (const CExchangeError&) {
        return 0;
    }
    const CMatrix& m = read.m_matrix;
    Check(m.m_nRows >= 1 && m.m_nRows <= 8 && m.m_nCols >= 1 && m.m_nCols <= 8, "size out of range");
    for (EExchangeFormat format : { EExchangeFormat::Tsv, EExchangeFormat::Latex, EExchangeFormat::LatexDocument,
                                    EExchangeFormat::MatrixMarket })
        for (EPrecision precision : { EPrecision::Grid, EPrecision::Full })
            (void)WriteExchange(m, format, precision);

    const std::string strCsv = WriteExchange(m, EExchangeFormat::Csv);
    CExchangeRead again;
    try {
        again = ReadExchange(strCsv, "csv");
    } catch (const CExchangeError&) {
        Check(false, "written CSV is refused");
    }
    Check(again.m_matrix.HasShapeOf(m), "shape differs after CSV");
    for (int i = 0; i < m.m_nRows; ++i)
        for (int j = 0; j < m.m_nCols; ++j)
            Check(SameAfterCsv(m.m_elem[i][j], again.m_matrix.m_elem[i][j]), "entry differs after CSV");
    return 0;
}
