// The view's command map: which commands the editor handles, by which member,
// and under which enable rule. The frame asks here first for every command.
#include "ui/main_view.h"

#include <iterator>

#include "matrix/string_table.h"

namespace {

// One row of the dispatch table: a command id, the member that carries it out, and an optional
// member that reports whether the command is enabled now.
struct CCommandEntry
{
    unsigned nId;
    void (CMainView::*pfnHandler)();
    bool (CMainView::*pfnEnable)() const; // nullptr: always enabled
};

// Lookup is a linear scan that returns the first match, so each id should appear once. Add,
// Subtract and Multiply have no enable rule, so they are never grayed here.
const CCommandEntry g_viewCommands[] = {
    {IDC_UPDATE, &CMainView::OnMatrixUpdate, nullptr},
    {IDC_RESTORE, &CMainView::OnMatrixRestore, nullptr},

    {ID_EDIT_UNDO, &CMainView::OnEditUndo, &CMainView::OnUpdateEditUndo},
    {ID_EDIT_CUT, &CMainView::OnEditCut, &CMainView::OnUpdateEditField},
    {ID_EDIT_COPY, &CMainView::OnEditCopy, &CMainView::OnUpdateEditField},
    {ID_EDIT_PASTE, &CMainView::OnEditPaste, &CMainView::OnUpdateEditField},

    {ID_MATRIX_SETUNDEFINED, &CMainView::OnMatrixSetUndefined, &CMainView::OnUpdateSetUndefined},
    {ID_MATRIX_CLONE, &CMainView::OnMatrixClone, &CMainView::OnUpdateDefined},
    {ID_MATRIX_TOFLOAT, &CMainView::OnMatrixToFloat, &CMainView::OnUpdateDefined},
    {ID_MATRIX_TOFRACTION, &CMainView::OnMatrixToFraction, &CMainView::OnUpdateDefined},

    {ID_OPERATIONS_FILLIDENTITY, &CMainView::OnOperationsFillIdentity, &CMainView::OnUpdateSquare},
    {ID_OPERATIONS_FILLZERO, &CMainView::OnOperationsFillZero, &CMainView::OnUpdateDefined},
    {ID_OPERATIONS_NEGATE, &CMainView::OnOperationsNegate, &CMainView::OnUpdateDefined},
    {ID_OPERATIONS_TRANSPOSE, &CMainView::OnOperationsTranspose, &CMainView::OnUpdateDefined},
    {ID_OPERATIONS_ROWREDUCE, &CMainView::OnOperationsRowReduce, &CMainView::OnUpdateDefined},
    {ID_OPERATIONS_ECHELON, &CMainView::OnOperationsEchelon, &CMainView::OnUpdateDefined},
    {ID_OPERATIONS_CANONICAL, &CMainView::OnOperationsCanonical, &CMainView::OnUpdateDefined},
    {ID_OPERATIONS_INVERSE, &CMainView::OnOperationsInverse, &CMainView::OnUpdateSquare},
    {ID_OPERATIONS_DETERMINANT, &CMainView::OnOperationsDeterminant, &CMainView::OnUpdateSquare},
    {ID_OPERATIONS_CONJUGATE, &CMainView::OnOperationsConjugate, &CMainView::OnUpdateDefined},

    {ID_MATH_ADD, &CMainView::OnMathAdd, nullptr},
    {ID_MATH_SUBTRACT, &CMainView::OnMathSubtract, nullptr},
    {ID_MATH_MULTIPLY, &CMainView::OnMathMultiply, nullptr},
    {ID_MATH_SCALARMULTIPLY, &CMainView::OnMathScalarMultiply, &CMainView::OnUpdateDefined},
};

// Returns nullptr for any id not in the table; both callers then report the command as not handled
// by the view.
const CCommandEntry* FindViewCommand(unsigned nId)
{
    for (const CCommandEntry& entry : g_viewCommands) {
        if (entry.nId == nId)
            return &entry;
    }
    return nullptr;
}

} // namespace

// Returns false only for unknown ids, which lets the frame route them elsewhere. A known but
// disabled command is consumed by returning true without running it.
bool CMainView::OnCmdMsg(unsigned nId)
{
    const CCommandEntry* pEntry = FindViewCommand(nId);
    if (!pEntry)
        return false;
    // A key can arrive before the idle update has grayed its command (a size
    // selector just changed the working copy): a grayed command does nothing.
    if (pEntry->pfnEnable && !(this->*pEntry->pfnEnable)())
        return true;
    (this->*pEntry->pfnHandler)();
    return true;
}

bool CMainView::OnUpdateCmdUI(unsigned nId, bool& bEnable) const
{
    const CCommandEntry* pEntry = FindViewCommand(nId);
    if (!pEntry)
        return false;
    // bEnable is written only for ids in the table; for other ids it keeps whatever the caller
    // passed in.
    bEnable = pEntry->pfnEnable ? (this->*pEntry->pfnEnable)() : true;
    return true;
}
