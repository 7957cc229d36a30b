/*
 * Defines the command, menu, accelerator, toolbar and status-bar tables declared in the header,
 * plus three lookups over them. The menus, the toolbar and the accelerators refer to commands only
 * by number, so FindCommand is what turns a number back into its text, picture and help page; a
 * number with no entry in g_commands makes it return nullptr. KeysForCommand reads g_accelerators
 * under the rule that the earliest entry owns a key. HelpTopicForContext turns a help context back
 * into a command number before asking FindCommand.
 */
#include "commands/command_table.h"

#include <cstring>

#include "framework/help_engine.h"
#include "matrix/string_table.h"

// FindCommand scans this list from the top, so for a repeated number only the first entry would
// ever be found. The four recent-file entries share one text and one topic and differ only in
// number.
const std::vector<CCommandInfo> g_commands = {
    { ID_FILE_NEW, "&New\tCtrl+N", "file_new", "file_new.html" },
    { ID_FILE_OPEN, "&Open...\tCtrl+O", "file_open", "file_open.html" },
    { ID_FILE_SAVE, "&Save\tCtrl+S", "file_save", "file_save.html" },
    { ID_FILE_SAVE_AS, "Save &As...", nullptr, "file_save_as.html" },
    { ID_FILE_MRU_FILE1, "Recent File", nullptr, "recent_files.html" },
    { ID_FILE_MRU_FILE2, "Recent File", nullptr, "recent_files.html" },
    { ID_FILE_MRU_FILE3, "Recent File", nullptr, "recent_files.html" },
    { ID_FILE_MRU_FILE4, "Recent File", nullptr, "recent_files.html" },
    { ID_APP_EXIT, "E&xit", nullptr, "exit.html" },

    { ID_EDIT_UNDO, "&Undo\tCtrl+Z", nullptr, "edit_undo.html" },
    { ID_EDIT_CUT, "Cu&t\tCtrl+X", "edit_cut", "edit_cut.html" },
    { ID_EDIT_COPY, "&Copy\tCtrl+C", "edit_copy", "edit_copy.html" },
    { ID_EDIT_PASTE, "&Paste\tCtrl+V", "edit_paste", "edit_paste.html" },

    { ID_VIEW_TOOLBAR, "&Toolbar", nullptr, "view_toolbar.html" },
    { ID_VIEW_STATUS_BAR, "&Status Bar", nullptr, "view_status_bar.html" },

    { ID_MATRIX_SETUNDEFINED, "&Set Undefined\tCTRL+SHIFT+U", nullptr, "set_undefined.html" },
    { ID_MATRIX_CLONE, "&Clone...\tCTRL+L", nullptr, "clone.html" },
    { IDC_UPDATE, "&Update\tCTRL+U", nullptr, "update.html" },
    { IDC_RESTORE, "&Restore\tCTRL+R", nullptr, "restore.html" },
    { ID_MATRIX_TOFLOAT, "Convert to Floating &Point\tCTRL+P", nullptr, "to_float.html" },
    { ID_MATRIX_TOFRACTION, "Convert to &Fraction\tCTRL+F", nullptr, "to_fraction.html" },

    { ID_OPERATIONS_FILLIDENTITY, "Fill Identit&y\tCTRL+Y", "fill_identity", "fill_identity.html" },
    { ID_OPERATIONS_FILLZERO, "Fill &Zero\tCTRL+E", "fill_zero", "fill_zero.html" },
    { ID_OPERATIONS_NEGATE, "&Negate\tCTRL+G", "negate", "negate.html" },
    { ID_OPERATIONS_TRANSPOSE, "&Transpose\tCTRL+T", "transpose", "transpose.html" },
    { ID_OPERATIONS_ROWREDUCE, "&Row Reduce\tF2", nullptr, "row_reduce.html" },
    { ID_OPERATIONS_ECHELON, "Row &Echelon Reduce\tF3", nullptr, "row_echelon.html" },
    { ID_OPERATIONS_CANONICAL, "Row &Canonical Reduce\tF4", nullptr, "row_canonical.html" },
    { ID_OPERATIONS_INVERSE, "&Inverse\tCTRL+I", "inverse", "inverse.html" },
    { ID_OPERATIONS_DETERMINANT, "&Determinant\tCTRL+D", "determinant", "determinant.html" },
    { ID_OPERATIONS_CONJUGATE, "Conj&uate", "conjugate", "conjugate.html" },

    { ID_MATH_ADD, "&Add...\tCTRL+A", "add", "add.html" },
    // The menu shows CTRL+B; the key is ours to give (see g_accelerators).
    { ID_MATH_SUBTRACT, "&Subtract...\tCTRL+B", "subtract", "subtract.html" },
    { ID_MATH_MULTIPLY, "&Multiply...\tCTRL+M", "multiply", "multiply.html" },
    { ID_MATH_SCALARMULTIPLY, "M&ultiply by a scalar...\tCTRL+SHIFT+M", nullptr, "scalar_multiply.html" },

    { ID_HELP_INDEX, "&Index", nullptr, "help_index.html" },
    { ID_HELP_USING, "&Using Help", nullptr, "using_help.html" },
    { ID_APP_ABOUT, "&About Tessarin 1.0", "app_about", "about.html" },

    // Reached by keys and the toolbar only.
    { ID_HELP, "Help\tF1", nullptr, "help_f1.html" },
    { ID_CONTEXT_HELP, "Help on a Command or Window\tShift+F1", "context_help", "context_help.html" },
    { ID_DEFAULT_HELP, "Help Index", nullptr, "help_index.html" },
    { ID_NEXT_PANE, "Next Pane\tF6", nullptr, "keys.html" },
    { ID_PREV_PANE, "Previous Pane\tShift+F6", nullptr, "keys.html" },
};

// Each list gives one menu's items from top to bottom, and ID_SEPARATOR entries become separators.
// Commands left out of every menu, such as the pane and F1 commands, can only be reached through
// g_accelerators or g_toolbarButtons.
const std::vector<CMenuInfo> g_menus = {
    { "&File",
      { ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_SEPARATOR, ID_FILE_MRU_FILE1,
        ID_SEPARATOR, ID_APP_EXIT } },
    { "&Edit", { ID_EDIT_UNDO, ID_SEPARATOR, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE } },
    { "&View", { ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR } },
    { "&Matrix",
      { ID_MATRIX_SETUNDEFINED, ID_SEPARATOR, ID_MATRIX_CLONE, ID_SEPARATOR, IDC_UPDATE, IDC_RESTORE,
        ID_SEPARATOR, ID_MATRIX_TOFLOAT, ID_MATRIX_TOFRACTION } },
    { "&Operations",
      { ID_OPERATIONS_FILLIDENTITY, ID_OPERATIONS_FILLZERO, ID_OPERATIONS_NEGATE, ID_OPERATIONS_TRANSPOSE,
        ID_SEPARATOR, ID_OPERATIONS_ROWREDUCE, ID_OPERATIONS_ECHELON, ID_OPERATIONS_CANONICAL, ID_SEPARATOR,
        ID_OPERATIONS_INVERSE, ID_OPERATIONS_DETERMINANT, ID_SEPARATOR, ID_OPERATIONS_CONJUGATE } },
    { "Ma&th",
      { ID_MATH_ADD, ID_MATH_SUBTRACT, ID_MATH_MULTIPLY, ID_SEPARATOR, ID_MATH_SCALARMULTIPLY } },
    { "&Help", { ID_HELP_INDEX, ID_HELP_USING, ID_SEPARATOR, ID_APP_ABOUT } },
};

// Order matters here: when a later entry repeats an earlier key text, the later one is dead and
// KeysForCommand drops it. Some commands have two keys, for example Copy with Ctrl+C and Ctrl+Ins,
// or Undo with Ctrl+Z and Alt+Backspace, but the menu text shows only one.
const std::vector<CAcceleratorInfo> g_accelerators = {
    { "Ctrl+A", ID_MATH_ADD },
    { "Ctrl+C", ID_EDIT_COPY },
    { "Ctrl+D", ID_OPERATIONS_DETERMINANT },
    { "Ctrl+E", ID_OPERATIONS_FILLZERO },
    { "Ctrl+F", ID_MATRIX_TOFRACTION },
    { "Ctrl+G", ID_OPERATIONS_NEGATE },
    { "Ctrl+I", ID_OPERATIONS_INVERSE },
    { "Ctrl+L", ID_MATRIX_CLONE },
    { "Ctrl+M", ID_MATH_MULTIPLY },
    { "Ctrl+Shift+M", ID_MATH_SCALARMULTIPLY },
    { "Ctrl+N", ID_FILE_NEW },
    { "Ctrl+O", ID_FILE_OPEN },
    { "Ctrl+P", ID_MATRIX_TOFLOAT },
    { "Ctrl+R", IDC_RESTORE },
    { "Ctrl+S", ID_FILE_SAVE },
    // Subtract's old entry sits behind Save's Ctrl+S and is never reached;
    // it keeps its place, and Subtract gets the Ctrl+B its menu item shows.
    { "Ctrl+S", ID_MATH_SUBTRACT },
    { "Ctrl+B", ID_MATH_SUBTRACT },
    { "Ctrl+T", ID_OPERATIONS_TRANSPOSE },
    { "Ctrl+U", IDC_UPDATE },
    { "Ctrl+Shift+U", ID_MATRIX_SETUNDEFINED },
    { "Ctrl+V", ID_EDIT_PASTE },
    { "Alt+Backspace", ID_EDIT_UNDO },
    { "Shift+Del", ID_EDIT_CUT },
    { "F1", ID_HELP },
    { "Shift+F1", ID_CONTEXT_HELP },
    { "F2", ID_OPERATIONS_ROWREDUCE },
    { "F3", ID_OPERATIONS_ECHELON },
    { "F4", ID_OPERATIONS_CANONICAL },
    { "F6", ID_NEXT_PANE },
    { "Shift+F6", ID_PREV_PANE },
    { "Ctrl+Ins", ID_EDIT_COPY },
    { "Shift+Ins", ID_EDIT_PASTE },
    { "Ctrl+X", ID_EDIT_CUT },
    { "Ctrl+Y", ID_OPERATIONS_FILLIDENTITY },
    { "Ctrl+Z", ID_EDIT_UNDO },
};

// There are 24 slots, and every one that is not a gap names a command whose g_commands entry has a
// non-null picture.
const std::vector<unsigned> g_toolbarButtons = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR,
    ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR,
    ID_OPERATIONS_FILLIDENTITY, ID_OPERATIONS_FILLZERO, ID_OPERATIONS_NEGATE, ID_OPERATIONS_TRANSPOSE,
    ID_SEPARATOR,
    ID_OPERATIONS_INVERSE, ID_OPERATIONS_DETERMINANT, ID_SEPARATOR,
    ID_OPERATIONS_CONJUGATE, ID_SEPARATOR,
    ID_MATH_ADD, ID_MATH_SUBTRACT, ID_MATH_MULTIPLY, ID_SEPARATOR,
    ID_APP_ABOUT, ID_CONTEXT_HELP,
};

const std::vector<unsigned> g_statusIndicators = {
    ID_SEPARATOR, IDS_INDICATOR_CAPS, IDS_INDICATOR_NUM, IDS_INDICATOR_SCRL,
};

// This is a linear scan that returns the first match. ID_SEPARATOR and any number missing from
// g_commands give nullptr, so callers must check the result.
const CCommandInfo* FindCommand(unsigned nId)
{
    for (const CCommandInfo& info : g_commands)
        if (info.nId == nId)
            return &info;
    return nullptr;
}

std::vector<const char*> KeysForCommand(unsigned nId)
{
    std::vector<const char*> keys;
    // Entries for every command are walked in table order, so the returned keys keep the
    // accelerator table's order.
    for (auto it = g_accelerators.begin(); it != g_accelerators.end(); ++it) {
        if (it->nId != nId)
            continue;
        bool bTaken = false;
        // Only entries before it are compared, and the loop stops at the first clash. For
        // ID_MATH_SUBTRACT, its "Ctrl+S" entry clashes with Save's earlier "Ctrl+S" and is
        // dropped, which leaves just "Ctrl+B". The comparison is exact text through strcmp.
        for (auto earlier = g_accelerators.begin(); earlier != it && !bTaken; ++earlier)
            bTaken = std::strcmp(earlier->pszKey, it->pszKey) == 0;
        if (!bTaken)
            keys.push_back(it->pszKey);
    }
    return keys;
}

const char* HelpTopicForContext(unsigned nContext)
{
    switch (nContext) {
    case HELP_CONTEXT_USING:
        return "using_help.html";
    // The window and dialog contexts are matched exactly before the command range is tried,
    // because they lie at or above HID_BASE_RESOURCE, where the range test below fails.
    case HID_BASE_RESOURCE + IDR_MAINFRAME:
        return "main_window.html";
    case HID_BASE_RESOURCE + IDD_ABOUTBOX:
        return "about.html";
    case HID_BASE_RESOURCE + IDD_MATH:
        return "math_dialog.html";
    case HID_BASE_RESOURCE + IDD_COPY:
        return "copy_dialog.html";
    case HID_BASE_RESOURCE + IDD_SCALAR:
        return "scalar_dialog.html";
    default:
        break;
    }
    // Both bounds are exclusive. HID_BASE_COMMAND itself would mean command 0, which is
    // ID_SEPARATOR. For example, HID_BASE_COMMAND + ID_OPERATIONS_INVERSE gives back
    // ID_OPERATIONS_INVERSE and so "inverse.html". A number inside the range that has no command
    // falls through to the contents page.
    if (nContext > HID_BASE_COMMAND && nContext < HID_BASE_RESOURCE)
        if (const CCommandInfo* pInfo = FindCommand(nContext - HID_BASE_COMMAND))
            return pInfo->pszHelpTopic;
    return "index.html";
}
