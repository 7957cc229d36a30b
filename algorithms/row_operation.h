// A student's own row operations: swap two rows, scale a row by a nonzero
// number, add a multiple of one row to another. Applied to the workbook's
// matrix with its checked arithmetic (a command clears g_bOverflow, applies,
// checks), with the determinant's running factor kept exactly: a swap
// multiplies it by -1, scaling by k by k, an addition leaves it; so the
// determinant of the start is the determinant of the result divided by it.
// Read from text by exchange/row_operation_text.h.
#pragma once

#include "matrix/matrix.h"
#include "numbers/big_element.h"

enum class ERowOperation { Swap, Scale, AddMultiple };

struct CRowOperation
{
    ERowOperation m_kind = ERowOperation::Swap;
    int m_nRow = 0;   // 1-based: the row changed
    int m_nOther = 0; // 1-based: Swap's other row, AddMultiple's source
    CElement m_factor; // Scale and AddMultiple
};

// Row operation op on m's used region (its rows exist; a Scale factor is not zero).
void ApplyRowOperation(CMatrix& m, const CRowOperation& op);

// What op multiplies the determinant by: -1, the factor, or 1; exact.
CBigElement DeterminantFactor(const CRowOperation& op);

// 1 as a fraction or as a real float, told without arithmetic (so no overflow flag).
bool IsOne(const CElement& e);

// Row echelon form: every zero row below the others, each leading entry right of
// the one above. Reduced: also every leading entry 1, alone in its column.
bool IsRowEchelon(const CMatrix& m);
bool IsReducedRowEchelon(const CMatrix& m);
