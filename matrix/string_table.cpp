/*
 * Keeps every shown text in one constant table ordered by number and finds a number by binary
 * search. A compile-time check proves that order, so a row added out of place stops the build
 * instead of making lookups miss. A number with no row gives an empty text, never a null pointer.
 */
#include "matrix/string_table.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

// One row: a number from string_table.h and its English text, which TABLE_TEXT leaves as the bare
// literal.
struct StringEntry
{
    // The key; keys rise strictly from row to row.
    unsigned nId;
    // A string literal, so the pointer LoadString hands out stays valid for the whole run.
    const char* pszText;
};

// Sorted by number.
constexpr StringEntry g_strings[] = {
    { AFX_IDS_APP_TITLE, TABLE_TEXT("StringTable", "Tessarin Version 1.0 ") },
    { AFX_IDS_IDLEMESSAGE, TABLE_TEXT("StringTable", "For Help, press F1") },
    { AFX_IDS_HELPMODEMESSAGE, TABLE_TEXT("StringTable", "Select an object on which to get Help") },
    { IDS_WINDOW_TITLE, TABLE_TEXT("StringTable", "Tessarin 1.0") },
    { IDS_UNTITLED, TABLE_TEXT("StringTable", "Untitled") },
    { IDS_FILTER, TABLE_TEXT("StringTable", "MATRIX Files (*.mtx)") },
    { IDS_BADFILE, TABLE_TEXT("StringTable", "Error:  The file you have selected to open was not created with Tessarin.") },
    { IDS_OVERFLOW, TABLE_TEXT("StringTable", "Warning:  An integer computation has overflowed. The matrix computation should be repeated using floating point values.") },
    { IDS_SINGULAR, TABLE_TEXT("StringTable", "This matrix is singular (does not have an inverse).") },
    { IDS_UNEXPECTED_FORMAT, TABLE_TEXT("StringTable", "Unexpected file format.") },
    { IDS_FAILED_TO_OPEN, TABLE_TEXT("StringTable", "Failed to open document.") },
    { IDS_FAILED_TO_SAVE, TABLE_TEXT("StringTable", "Failed to save document.") },
    { IDS_SAVE_CHANGES, TABLE_TEXT("StringTable", "Save changes to %s?") },
    { IDS_RECENT_GONE, TABLE_TEXT("StringTable", "The file %s no longer exists. It has been removed from the recent file list.") },
    { IDS_DETERMINANT, TABLE_TEXT("StringTable", "Determinant = %s") },
    { IDS_ABOUT_TITLE, TABLE_TEXT("StringTable", "Tessarin Version 1.0") },
    { IDS_INDICATOR_CAPS, TABLE_TEXT("StringTable", "CAP") },
    { IDS_INDICATOR_NUM, TABLE_TEXT("StringTable", "NUM") },
    { IDS_INDICATOR_SCRL, TABLE_TEXT("StringTable", "SCRL") },
    { IDS_HELP_TITLE, TABLE_TEXT("StringTable", "Tessarin Help") },
    { IDS_CHANGED_ON_DISK, TABLE_TEXT("StringTable", "%s has been changed by another program since it was opened or last saved.\n\nSave anyway, replacing those changes, or reload it, discarding the changes made here?") },
    { IDS_SAVE_ANYWAY, TABLE_TEXT("StringTable", "Save Anyway") },
    { IDS_IMPORT_FOREIGN, TABLE_TEXT("StringTable", "%s is a Matrix Market file, not a workbook.\n\nImport it into matrix %c?") },
    { IDS_IMPORT_TITLE, TABLE_TEXT("StringTable", "Import Matrix") },
    { IDS_EXPORT_TITLE, TABLE_TEXT("StringTable", "Export Matrix") },
    { IDS_IMPORT_FILTER, TABLE_TEXT("StringTable", "Matrix Files (*.csv *.tsv *.txt *.mtx *.mm);;All Files (*)") },
    { IDS_EXPORT_FILTER, TABLE_TEXT("StringTable", "CSV Files (*.csv);;TSV Files (*.tsv);;LaTeX Files (*.tex);;LaTeX Documents (*.tex);;Matrix Market Files (*.mtx)") },
    { IDS_FAILED_TO_EXPORT, TABLE_TEXT("StringTable", "Failed to export the matrix.") },
    { IDS_ENTRY_WARNING, TABLE_TEXT("StringTable", "Row %d, column %d: %s\n\nThe grid reads it as %s.") },
    { IDS_ENTRY_ONE_MORE, TABLE_TEXT("StringTable", "\n\nOne more entry is marked in the grid.") },
    { IDS_ENTRY_MORE, TABLE_TEXT("StringTable", "\n\n%d more entries are marked in the grid.") },
    { IDS_ENTRY_QUESTION, TABLE_TEXT("StringTable", "\n\nGo on with the values the grid reads, or go back and correct the entry?") },
    { IDS_ENTRY_GO_ON, TABLE_TEXT("StringTable", "&Go On") },
    { IDS_ENTRY_GO_BACK, TABLE_TEXT("StringTable", "Go &Back") },
    { IDS_RELOAD_QUESTION, TABLE_TEXT("StringTable", "Reload %s from disk, discarding the changes made here since it was opened or last saved?") },
    { IDS_RELOAD, TABLE_TEXT("StringTable", "&Reload") },
};

// Compares each row with the one before; >= rejects equal numbers too, since lower_bound would
// only ever reach the first of two.
constexpr bool IsSortedByNumber()
{
    // Starting at 1 lets a table of one row pass with no pair to compare.
    for (std::size_t i = 1; i < std::size(g_strings); ++i)
        if (g_strings[i - 1].nId >= g_strings[i].nId)
            return false;
    return true;
}
// Run by the compiler, so an unsorted table never builds.
static_assert(IsSortedByNumber(), "the lookup below needs the table sorted by number");

} // namespace

const char* LoadString(unsigned nId)
{
    // lower_bound finds the first row whose number is not below nId; the lambda takes row then
    // number, the order lower_bound passes them in.
    auto it = std::lower_bound(std::begin(g_strings), std::end(g_strings), nId,
                               [](const StringEntry& e, unsigned id) { return e.nId < id; });
    // Example: 61465 lies between 61464 and 61470, so the search stops on 61470, the numbers
    // differ and the empty text comes back; a number past 61477 reaches end and gets the same.
    return it != std::end(g_strings) && it->nId == nId ? it->pszText : "";
}
