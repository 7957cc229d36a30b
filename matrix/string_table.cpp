#include "matrix/string_table.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

struct StringEntry
{
    unsigned nId;
    const char* pszText;
};

// Sorted by number.
constexpr StringEntry g_strings[] = {
    { IDC_UPDATE, "Copy the values in the edit boxes to the selected matrix" },
    { IDC_RESTORE, "Restore the last updated matrix" },
    { ID_OPERATIONS_FILLZERO, "Change the selected matrix into the zero matrix" },
    { ID_OPERATIONS_FILLIDENTITY, "Change the selected matrix into the identity matrix" },
    { ID_MATH_ADD, "Add two matrices together" },
    { ID_MATH_SUBTRACT, "Subtract two matrices" },
    { ID_MATH_MULTIPLY, "Multiply two matrices together" },
    { ID_MATRIX_CLONE, "Copy the seleted matrix to another matrix" },
    { ID_MATRIX_SETUNDEFINED, "Make the selected matrix undefined" },
    { ID_OPERATIONS_ROWREDUCE, "Row reduce the selected matrix" },
    { ID_OPERATIONS_CANONICAL, "Reduce the current matrix to row canonical form" },
    { ID_OPERATIONS_TRANSPOSE, "Compute the transpose of the selected matrix" },
    { ID_OPERATIONS_INVERSE, "Compute the inverse of the current matrix" },
    { ID_OPERATIONS_DETERMINANT, "Compute the determinant of the current matrix" },
    { ID_MATH_SCALARMULTIPLY, "Multiply the selected matrix by a scalar" },
    { ID_OPERATIONS_ECHELON, "Reduce the selected matrix to echelon form" },
    { ID_OPERATIONS_NEGATE, "Negate the selected matrix" },
    { ID_OPERATIONS_CONJUGATE, "Compute the complex conjugate of the selected matrix" },
    { ID_MATRIX_TOFLOAT, "Change all of the fraction elements into floating point numbers" },
    { ID_MATRIX_TOFRACTION, "Convert all integer complex numbers into fractions" },
    { AFX_IDS_APP_TITLE, "Tessarin Version 1.0 " },
    { AFX_IDS_IDLEMESSAGE, "For Help, press F1" },
    { AFX_IDS_HELPMODEMESSAGE, "Select an object on which to get Help" },
    { ID_FILE_NEW, "Create a new workbook" },
    { ID_FILE_OPEN, "Open an existing workbook" },
    { ID_FILE_SAVE, "Save the workbook" },
    { ID_FILE_SAVE_AS, "Save the workbook under a new name" },
    { ID_FILE_MRU_FILE1, "Open this workbook" },
    { ID_FILE_MRU_FILE2, "Open this workbook" },
    { ID_FILE_MRU_FILE3, "Open this workbook" },
    { ID_FILE_MRU_FILE4, "Open this workbook" },
    { ID_EDIT_COPY, "Copy the selection to the clipboard" },
    { ID_EDIT_CUT, "Cut the selection to the clipboard" },
    { ID_EDIT_PASTE, "Insert the clipboard's text" },
    { ID_EDIT_UNDO, "Undo the last change in the field" },
    { ID_APP_ABOUT, "Show the program's name and version" },
    { ID_APP_EXIT, "Quit Tessarin; prompts to save the workbook" },
    { ID_HELP_INDEX, "List the help topics" },
    { ID_HELP_USING, "How to use the help" },
    { ID_CONTEXT_HELP, "Show help for a command or part of the window you click" },
    { ID_HELP, "Show help for the current task" },
    { ID_DEFAULT_HELP, "List the help topics" },
    { ID_NEXT_PANE, "Move to the next pane" },
    { ID_PREV_PANE, "Move to the previous pane" },
    { ID_VIEW_TOOLBAR, "Show or hide the toolbar" },
    { ID_VIEW_STATUS_BAR, "Show or hide the status bar" },
    { IDS_WINDOW_TITLE, "Tessarin 1.0" },
    { IDS_UNTITLED, "Untitled" },
    { IDS_FILTER, "MATRIX Files (*.mtx)" },
    { IDS_BADFILE, "Error:  The file you have selected to open was not created with Tessarin." },
    { IDS_OVERFLOW, "Warning:  An integer computation has overflowed. The matrix computation should be repeated using floating point values." },
    { IDS_SINGULAR, "This matrix is singular (does not have an inverse)." },
    { IDS_UNEXPECTED_FORMAT, "Unexpected file format." },
    { IDS_FAILED_TO_OPEN, "Failed to open document." },
    { IDS_FAILED_TO_SAVE, "Failed to save document." },
    { IDS_SAVE_CHANGES, "Save changes to %s?" },
    { IDS_RECENT_GONE, "The file %s no longer exists. It has been removed from the recent file list." },
    { IDS_DETERMINANT, "Determinant = %s" },
    { IDS_ABOUT_TITLE, "Tessarin Version 1.0" },
    { IDS_INDICATOR_CAPS, "CAP" },
    { IDS_INDICATOR_NUM, "NUM" },
    { IDS_INDICATOR_SCRL, "SCRL" },
    { IDS_HELP_TITLE, "Tessarin Help" },
};

constexpr bool IsSortedByNumber()
{
    for (std::size_t i = 1; i < std::size(g_strings); ++i)
        if (g_strings[i - 1].nId >= g_strings[i].nId)
            return false;
    return true;
}
static_assert(IsSortedByNumber(), "the lookup below needs the table sorted by number");

} // namespace

const char* LoadString(unsigned nId)
{
    auto it = std::lower_bound(std::begin(g_strings), std::end(g_strings), nId,
                               [](const StringEntry& e, unsigned id) { return e.nId < id; });
    return it != std::end(g_strings) && it->nId == nId ? it->pszText : "";
}
