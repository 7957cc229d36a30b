// Loads arbitrary bytes as a workbook. Whatever loads must save, load again to the
// same slots and save to the same bytes; and every loaded entry must survive the
// element operations that later work puts it through.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "matrix/document.h"
#include "matrix/workbook_file.h"

namespace {

void Check(bool bOk, const char* pszWhat)
{
    if (!bOk) {
        std::fprintf(stderr, "workbook round trip: %s\n", pszWhat);
        std::abort();
    }
}

// Sizes and descriptions are compared for all 16 slots, entries only for defined slots.
bool SameSlots(const CTessarinDoc& a, const CTessarinDoc& b)
{
    for (int k = 0; k < 16; ++k) {
        const CMatrix& x = a.m_matrix[k];
        const CMatrix& y = b.m_matrix[k];
        if (x.m_nRows != y.m_nRows || x.m_nCols != y.m_nCols || x.m_strDescription != y.m_strDescription)
            return false;
        if (!x.IsDefined())
            continue;
        for (int i = 0; i < x.m_nRows; ++i)
            for (int j = 0; j < x.m_nCols; ++j)
                if (!IdenticalElements(x.m_elem[i][j], y.m_elem[i][j]))
                    return false;
    }
    return true;
}

// Formats every entry of each defined slot and runs arithmetic with its diagonal neighbour,
// wrapping at the edges. In a 2 x 3 matrix, entry (1,2) pairs with (0,0). Results are discarded;
// the run need only finish without fault.
void Exercise(const CTessarinDoc& doc)
{
    char sz[CElement::kMaxText];
    for (const CMatrix& m : doc.m_matrix) {
        if (!m.IsDefined())
            continue;
        for (int i = 0; i < m.m_nRows; ++i) {
            for (int j = 0; j < m.m_nCols; ++j) {
                const CElement& e = m.m_elem[i][j];
                const CElement& f = m.m_elem[(i + 1) % m.m_nRows][(j + 1) % m.m_nCols];
                e.Format(sz, sizeof sz);
                CElement r = (e + f) * f - e;
                r = r / f;
                r = -e.Reciprocal();
                r.Conjugate().Format(sz, sizeof sz);
            }
        }
    }
    // The operations may raise the overflow flag; clearing it keeps one input from affecting the
    // next.
    g_bOverflow = 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t cbData)
{
    CTessarinDoc doc;
    // Bytes that do not load are no failure; only loaded workbooks must round-trip.
    if (LoadWorkbookBytes(doc, pData, cbData) != ELoadResult::Ok)
        return 0;
    Exercise(doc);

    const std::vector<unsigned char> bytes = SaveWorkbookBytes(doc);
    CTessarinDoc again;
    Check(LoadWorkbookBytes(again, bytes.data(), bytes.size()) == ELoadResult::Ok, "saved workbook does not load");
    Check(SameSlots(doc, again), "slots differ after save and load");
    // The second save must match the first byte for byte, so saving must depend only on the slots.
    Check(SaveWorkbookBytes(again) == bytes, "second save differs");
    return 0;
}
