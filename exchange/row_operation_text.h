// A row operation as a student types it, and as the steps write it.
//
// Read: "R1 <-> R3" (swap), "R2 <- (1/2) R2", "R2 <- 1/2 R2", "R2 <- R2 / 2",
// "R2 <- -R2" (scale), "R3 <- R3 - 3 R1", "R3 <- R3 + (-3/2) R1", "R3 <- R3 + R1/2"
// (add a multiple); spaces anywhere or none, r or R, and the textbook's ←, ↔,
// − and subscript digits (R₃ ← R₃ − 4R₂). A number is one entry as the grid
// reads it (2/4, 2.5, 1,2) and refused as a cell is (exchange/entry_refusal.h).
// Written: "R3 <- R3 + (-3) R1", the ASCII form tessarin-cli --steps prints.
#pragma once

#include <string>
#include <string_view>

#include "algorithms/row_operation.h"
#include "matrix/shown_text.h"

// Empty and *pOp set, or why the text is not an elementary row operation of a
// matrix of nRows rows ("scaling by 0 is not a row operation: ...").
std::string ReadRowOperation(std::string_view text, int nRows, CRowOperation* pOp);
// The same, the reason for the window to translate.
CText RowOperationRefusal(std::string_view text, int nRows, CRowOperation* pOp);

std::string RowOperationText(const CRowOperation& op);
