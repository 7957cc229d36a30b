// Reads arbitrary bytes as a CSV, TSV or Matrix Market file. Whatever is read must
// write as CSV and read back to the same matrix bit for bit (but for the sign of a
// zero imaginary part: such a number is written as a real one), and every writer
// must take it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t cbData)
{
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
