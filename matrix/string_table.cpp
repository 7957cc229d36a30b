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
    { AFX_IDS_APP_TITLE, "Tessarin Version 1.0 " },
    { AFX_IDS_IDLEMESSAGE, "For Help, press F1" },
    { AFX_IDS_HELPMODEMESSAGE, "Select an object on which to get Help" },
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
    { IDS_CHANGED_ON_DISK, "%s has been changed by another program since it was opened or last saved.\n\nSave anyway, replacing those changes, or reload it, discarding the changes made here?" },
    { IDS_SAVE_ANYWAY, "Save Anyway" },
    { IDS_IMPORT_FOREIGN, "%s is a Matrix Market file, not a workbook.\n\nImport it into matrix %c?" },
    { IDS_IMPORT_TITLE, "Import Matrix" },
    { IDS_EXPORT_TITLE, "Export Matrix" },
    { IDS_IMPORT_FILTER, "Matrix Files (*.csv *.tsv *.txt *.mtx *.mm);;All Files (*)" },
    { IDS_EXPORT_FILTER, "CSV Files (*.csv);;TSV Files (*.tsv);;LaTeX Files (*.tex);;LaTeX Documents (*.tex);;Matrix Market Files (*.mtx)" },
    { IDS_FAILED_TO_EXPORT, "Failed to export the matrix." },
    { IDS_ENTRY_WARNING, "Row %d, column %d: %s\n\nThe grid reads it as %s." },
    { IDS_ENTRY_ONE_MORE, "\n\nOne more entry is marked in the grid." },
    { IDS_ENTRY_MORE, "\n\n%d more entries are marked in the grid." },
    { IDS_ENTRY_QUESTION, "\n\nGo on with the values the grid reads, or go back and correct the entry?" },
    { IDS_ENTRY_GO_ON, "&Go On" },
    { IDS_ENTRY_GO_BACK, "Go &Back" },
    { IDS_RELOAD_QUESTION, "Reload %s from disk, discarding the changes made here since it was opened or last saved?" },
    { IDS_RELOAD, "&Reload" },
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
