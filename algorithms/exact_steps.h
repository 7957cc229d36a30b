// The steps of a reduction, inverse or determinant in exact arithmetic, for
// people to read: Show Steps and tessarin-cli --steps.
//
// The steps are recorded by the very algorithms of the workbook's commands, run
// on unbounded fractions, so no shown value has overflowed; where the 32-bit
// command does not overflow they are its steps exactly. Where it does, the
// record says which step first holds a value the 32-bit arithmetic got wrong:
// the first step where the 32-bit record of the same algorithm departs from the
// exact one. Neither run alerts the user or leaves g_bOverflow changed.
#pragma once

#include "algorithms/step_record.h"
#include "algorithms/unbounded.h"
#include "matrix/matrix.h"

// DeterminantByRows and DeterminantAlongLine have no 32-bit command: they only
// show the determinant another way, never overflow.
enum class EStepsOp { RowReduce, RowEchelon, RowCanonical, Inverse, Determinant, DeterminantByRows, DeterminantAlongLine };

struct CExactSteps
{
    CBigStepRecord m_record;
    CBigMatrix m_result;         // the operation's result; a determinant as a 1 x 1 matrix
    bool m_bSingular = false;    // the inverse found the matrix singular
    bool m_bOverflow = false;    // the workbook's 32-bit command overflows
    int m_nFirstOverflow = -1;   // with m_bOverflow: index in m_record of the first step it gets wrong, or -1
};

// The steps of op on m as the command reads it (the inverse and the determinant
// need a square m, as their commands check).
CExactSteps RecordExactSteps(EStepsOp op, const CMatrix& m);
