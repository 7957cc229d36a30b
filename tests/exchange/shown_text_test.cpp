// The composed texts the window translates keep their English word for word
// (tessarin-cli prints it and scripts read it), and a part is filled in once,
// wherever it stands and whatever it holds.
#include <string>

#include <gtest/gtest.h>

#include "algorithms/exact_steps.h"
#include "exchange/entry_refusal.h"
#include "exchange/exchange_formats.h"
#include "exchange/row_operation_text.h"
#include "exchange/step_text.h"
#include "tests/support/builders.h"

namespace {

CText ImportError(const char* pszText)
{
    try {
        ReadExchange(pszText, "m.csv");
    } catch (const CExchangeError& e) {
        EXPECT_EQ(e.what(), e.m_message.English());
        return e.m_message;
    }
    ADD_FAILURE() << "read: " << pszText;
    return CText();
}

// The title of the last shown step of op on the rows, and the reason of the n-th.
CText LastTitle(EStepsOp op, const TextRows& rows)
{
    return ShownSteps(RecordExactSteps(op, MatrixFromTexts(rows)).m_record).back().m_textbook;
}

CText Reason(EStepsOp op, const TextRows& rows, std::size_t n)
{
    return ShownSteps(RecordExactSteps(op, MatrixFromTexts(rows)).m_record).at(n).m_reason;
}

TEST(ShownText, TheEnglishIsTheTextAsTheShellPrintsIt)
{
    CRowOperation op;
    const struct
    {
        CText text;
        const char* pszEnglish;
    } cases[] = {
        { Reason(EStepsOp::RowEchelon, { { "2", "1" }, { "4", "3" } }, 1), "clear column 1 below the pivot of row 1" },
        { Reason(EStepsOp::RowCanonical, { { "2", "1" }, { "4", "3" } }, 3), "clear column 2 above the pivot of row 2" },
        { Reason(EStepsOp::Determinant, { { "1", "2", "3" }, { "4", "5", "6" }, { "7", "8", "10" } }, 2),
          "strike out row 1 and column 2" },
        { LastTitle(EStepsOp::DeterminantByRows, { { "2", "1" }, { "0", "3" } }),
          "det = (2)(3) = 6: the matrix is triangular, no row swapped" },
        { LastTitle(EStepsOp::DeterminantByRows, { { "0", "1", "0" }, { "0", "0", "1" }, { "1", "0", "0" } }),
          "det = (1)(1)(1) = 1: the matrix is triangular, 2 row swaps changed the sign 2 times" },
        { EntryRefusalText("1+i"), "has no digits before the i; write 1+1i" },
        { RowOperationRefusal("R3 <-> R1", 2, &op), "there is no row 3: the matrix has 2 rows" },
        { RowOperationRefusal("R1 <- (%1) R1", 1, &op),
          "the number '%1' is not a number (the forms are 3, -7, 2/4, 2.5, 1e-3, 1+2i and 1,2)" },
        { ImportError("1,2\n3,x\n"), "m.csv line 2 field 2: 'x' is not a number" },
        { ImportError("%%MatrixMarket matrix array real general\n2 2\n1\n"), "m.csv ends after 1 of its 4 entries" },
        // Parts in any order and more than once; a missing one and a lone % stay as written.
        { CText(TS_TEXT("Test", "%2 before %1, %2 again, %3 unfilled, 100%"), { std::string("a"), std::string("%1") }),
          "%1 before a, %1 again, %3 unfilled, 100%" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text.English(), c.pszEnglish);
}

} // namespace
