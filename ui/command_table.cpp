/*
 * Holds the program's command rows, its menu, toolbar and status-bar layouts, and the functions
 * that look up, dispatch and gray commands by number. Each row's handler and enable rule are built
 * by the Call and Rule templates, which find the member's class at compile time and send the call
 * to the matching pointer in CCommandTargets. RunCommand is the one path a command takes: find the
 * row, ask its rule, let the view confirm warned grid entries for commands listed in ReadsGrid,
 * then call the handler with whether it may run. Row order matters: FindCommand returns the first
 * row with a number, and KeysForCommand gives a key shared by two rows to the earlier one.
 */
#include "ui/command_table.h"

#include <string>
#include <type_traits>

#include <QAction>
#include <QtGlobal>

#include "framework/help_engine.h"
#include "matrix/string_table.h"
#include "ui/main_frame.h"
#include "ui/main_view.h"
#include "ui/tessarin_app.h"

namespace {

// Only declared, so a pfn that is not a pointer to member has no Class and fails to compile; the
// partial specialization below takes the class C out of a type such as void (CMainView::*)().
template <class> struct CMemberOf;
template <class C, class F> struct CMemberOf<F C::*> { using Class = C; };

// Overloads told apart only by the type of a null second argument, so the class found by CMemberOf
// picks the matching target pointer; a member of any other class has no overload and fails to
// compile.
CTessarinApp* Target(const CCommandTargets& t, const CTessarinApp*) { return t.pApp; }
CMainFrame* Target(const CCommandTargets& t, const CMainFrame*) { return t.pFrame; }
CMainView* Target(const CCommandTargets& t, const CMainView*) { return t.pView; }

// A handler: a member of the view, the frame or the application, called with
// the command's number when it takes one (the recent files).
template <auto pfn>
bool Call(const CCommandTargets& t, unsigned nId, bool bRun)
{
    using C = typename CMemberOf<decltype(pfn)>::Class;
    // The result can be nullptr when that part is absent, e.g. a view tested on its own leaves
    // pFrame and pApp null.
    C* p = Target(t, static_cast<const C*>(nullptr));
    // An absent part reports false whether or not bRun is set, so RunCommand's caller learns that
    // nothing took the command; a present part with bRun false reports true without calling
    // anything.
    if (!p || !bRun)
        return p != nullptr;
    // Chosen at compile time: a member taking an unsigned gets nId, which lets the four
    // recent-file rows share OnOpenRecentFile and still tell which one was picked; any other
    // member is called with no arguments.
    if constexpr (std::is_invocable_v<decltype(pfn), C*, unsigned>)
        (p->*pfn)(nId);
    else
        (p->*pfn)();
    // True means only that the part was present and the member was called, not that the command
    // succeeded.
    return true;
}

// An enable rule: a const member, or one that also sets the action's check
// mark or text. Gray when its part of the program is absent.
template <auto pfn>
bool Rule(const CCommandTargets& t, QAction* pAction)
{
    using C = typename CMemberOf<decltype(pfn)>::Class;
    // The same typed-null lookup as in Call; an absent part grays the command.
    C* p = Target(t, static_cast<const C*>(nullptr));
    if (!p)
        return false;
    // RunCommand passes nullptr for pAction, so a rule taking a QAction* also receives nullptr
    // when it is asked from there.
    if constexpr (std::is_invocable_v<decltype(pfn), C*, QAction*>)
        return (p->*pfn)(pAction);
    else
        return (p->*pfn)();
}

// The commands that read the grid's texts into a matrix (Fill Zero and Fill
// Identity take only the counts; Import keeps only the description).
bool ReadsGrid(unsigned nId)
{
    // Commands absent from this list, such as Paste Matrix, Set Undefined, Restore and the file,
    // view and help commands, skip the grid confirmation in RunCommand.
    switch (nId) {
    case IDC_UPDATE:
    case ID_MATRIX_CLONE:
    case ID_MATRIX_TOFLOAT:
    case ID_MATRIX_TOFRACTION:
    case ID_OPERATIONS_NEGATE:
    case ID_OPERATIONS_TRANSPOSE:
    case ID_OPERATIONS_ROWREDUCE:
    case ID_OPERATIONS_ECHELON:
    case ID_OPERATIONS_CANONICAL:
    case ID_OPERATIONS_INVERSE:
    case ID_OPERATIONS_DETERMINANT:
    case ID_OPERATIONS_CONJUGATE:
    case ID_OPERATIONS_SHOWSTEPS:
    case ID_OPERATIONS_ROWOPERATION:
    case ID_MATH_ADD: // Math stores the grid first
    case ID_MATH_SUBTRACT:
    case ID_MATH_MULTIPLY:
    case ID_MATH_SCALARMULTIPLY:
    case ID_EDIT_COPYMATRIX:
    case ID_FILE_EXPORT:
    // Every Analysis command reads the grid; a new command that reads the grid's texts must be
    // added to this list, or RunCommand runs it without first letting the view speak of a warned
    // entry.
    case ID_ANALYSIS_RANK:
    case ID_ANALYSIS_TRACE:
    case ID_ANALYSIS_POWER:
    case ID_ANALYSIS_NULLSPACE:
    case ID_ANALYSIS_COLUMNSPACE:
    case ID_ANALYSIS_ROWSPACE:
    case ID_ANALYSIS_SOLVE:
    case ID_ANALYSIS_LU:
    case ID_ANALYSIS_EIGEN:
    case ID_ANALYSIS_CHARPOLY:
    case ID_ANALYSIS_DIAGONALIZE:
        return true;
    // Any number not listed, including unknown ones, reads nothing from the grid.
    default:
        return false;
    }
}

} // namespace

// The rows' order is part of their meaning: FindCommand stops at the first row with a number, and
// a key named by two rows belongs to the earlier one, so Save's Ctrl+S, which comes first, keeps
// that key and Subtract is reached only by Ctrl+B. ID_HELP_INDEX and ID_DEFAULT_HELP share one
// handler and one help page; the four recent-file rows share one handler and one enable rule. Each
// handler must be a member of CTessarinApp, CMainFrame or CMainView, the only classes Target
// accepts.
const std::vector<CCommandInfo> g_commands = {
    { ID_FILE_NEW, QT_TRANSLATE_NOOP("Command", "&New"), QT_TRANSLATE_NOOP("Command", "Create a new workbook"),
      "Ctrl+N", "file_new", "file_new.html",
      Call<&CTessarinApp::OnFileNew>, nullptr },
    { ID_FILE_OPEN, QT_TRANSLATE_NOOP("Command", "&Open..."),
      QT_TRANSLATE_NOOP("Command", "Open an existing workbook"),
      "Ctrl+O", "file_open", "file_open.html",
      Call<&CTessarinApp::OnFileOpen>, nullptr },
    { ID_FILE_SAVE, QT_TRANSLATE_NOOP("Command", "&Save"), QT_TRANSLATE_NOOP("Command", "Save the workbook"),
      "Ctrl+S", "file_save", "file_save.html",
      Call<&CTessarinApp::OnFileSave>, nullptr },
    { ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("Command", "Save &As..."),
      QT_TRANSLATE_NOOP("Command", "Save the workbook under a new name"),
      nullptr, nullptr, "file_save_as.html",
      Call<&CTessarinApp::OnFileSaveAs>, nullptr },
    { ID_FILE_RELOAD, QT_TRANSLATE_NOOP("Command", "&Reload"),
      QT_TRANSLATE_NOOP("Command", "Read the workbook again from its file, as another program left it"),
      nullptr, nullptr, "file_reload.html",
      Call<&CMainFrame::OnFileReload>, Rule<&CMainFrame::OnUpdateFileReload> },
    { ID_FILE_IMPORT, QT_TRANSLATE_NOOP("Command", "&Import..."),
      QT_TRANSLATE_NOOP("Command", "Read a CSV, TSV or Matrix Market file into the grid"),
      nullptr, nullptr, "file_import.html",
      Call<&CMainView::OnFileImport>, nullptr },
    { ID_FILE_EXPORT, QT_TRANSLATE_NOOP("Command", "&Export..."),
      QT_TRANSLATE_NOOP("Command", "Write the matrix in the grid as CSV, TSV, LaTeX or Matrix Market"),
      nullptr, nullptr, "file_export.html",
      Call<&CMainView::OnFileExport>, Rule<&CMainView::OnUpdateDefined> },
    { ID_FILE_MRU_FILE1, QT_TRANSLATE_NOOP("Command", "Recent File"),
      QT_TRANSLATE_NOOP("Command", "Open this workbook"),
      nullptr, nullptr, "recent_files.html",
      Call<&CTessarinApp::OnOpenRecentFile>, Rule<&CMainFrame::OnUpdateRecentFile> },
    { ID_FILE_MRU_FILE2, QT_TRANSLATE_NOOP("Command", "Recent File"),
      QT_TRANSLATE_NOOP("Command", "Open this workbook"),
      nullptr, nullptr, "recent_files.html",
      Call<&CTessarinApp::OnOpenRecentFile>, Rule<&CMainFrame::OnUpdateRecentFile> },
    { ID_FILE_MRU_FILE3, QT_TRANSLATE_NOOP("Command", "Recent File"),
      QT_TRANSLATE_NOOP("Command", "Open this workbook"),
      nullptr, nullptr, "recent_files.html",
      Call<&CTessarinApp::OnOpenRecentFile>, Rule<&CMainFrame::OnUpdateRecentFile> },
    { ID_FILE_MRU_FILE4, QT_TRANSLATE_NOOP("Command", "Recent File"),
      QT_TRANSLATE_NOOP("Command", "Open this workbook"),
      nullptr, nullptr, "recent_files.html",
      Call<&CTessarinApp::OnOpenRecentFile>, Rule<&CMainFrame::OnUpdateRecentFile> },
    { ID_APP_EXIT, QT_TRANSLATE_NOOP("Command", "E&xit"),
      QT_TRANSLATE_NOOP("Command", "Quit Tessarin; prompts to save the workbook"),
      nullptr, nullptr, "exit.html",
      Call<&CMainFrame::OnAppExit>, nullptr },

    { ID_EDIT_UNDO, QT_TRANSLATE_NOOP("Command", "&Undo"),
      QT_TRANSLATE_NOOP("Command", "Undo the last change in the field"),
      "Ctrl+Z, Alt+Backspace", nullptr, "edit_undo.html",
      Call<&CMainView::OnEditUndo>, Rule<&CMainView::OnUpdateEditUndo> },
    { ID_EDIT_CUT, QT_TRANSLATE_NOOP("Command", "Cu&t"),
      QT_TRANSLATE_NOOP("Command", "Cut the selection to the clipboard"),
      "Ctrl+X, Shift+Del", "edit_cut", "edit_cut.html",
      Call<&CMainView::OnEditCut>, Rule<&CMainView::OnUpdateEditField> },
    { ID_EDIT_COPY, QT_TRANSLATE_NOOP("Command", "&Copy"),
      QT_TRANSLATE_NOOP("Command", "Copy the selection to the clipboard"),
      "Ctrl+C, Ctrl+Ins", "edit_copy", "edit_copy.html",
      Call<&CMainView::OnEditCopy>, Rule<&CMainView::OnUpdateEditField> },
    { ID_EDIT_PASTE, QT_TRANSLATE_NOOP("Command", "&Paste"),
      QT_TRANSLATE_NOOP("Command", "Insert the clipboard's text"),
      "Ctrl+V, Shift+Ins", "edit_paste", "edit_paste.html",
      Call<&CMainView::OnEditPaste>, Rule<&CMainView::OnUpdateEditField> },

    // Beyond the field commands: the whole matrix, for spreadsheets and documents.
    { ID_EDIT_COPYMATRIX, QT_TRANSLATE_NOOP("Command", "Copy &Matrix"),
      QT_TRANSLATE_NOOP("Command", "Copy the whole matrix as text, a table and LaTeX"),
      "Ctrl+Shift+C", nullptr, "copy_matrix.html",
      Call<&CMainView::OnEditCopyMatrix>, Rule<&CMainView::OnUpdateDefined> },
    { ID_EDIT_PASTEMATRIX, QT_TRANSLATE_NOOP("Command", "Paste M&atrix"),
      QT_TRANSLATE_NOOP("Command", "Replace the grid with a table from the clipboard"),
      "Ctrl+Shift+V", nullptr, "paste_matrix.html",
      Call<&CMainView::OnEditPasteMatrix>, nullptr },

    { ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("Command", "&Toolbar"),
      QT_TRANSLATE_NOOP("Command", "Show or hide the toolbar"),
      nullptr, nullptr, "view_toolbar.html",
      Call<&CMainFrame::OnViewToolbar>, Rule<&CMainFrame::OnUpdateViewToolbar> },
    { ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("Command", "&Status Bar"),
      QT_TRANSLATE_NOOP("Command", "Show or hide the status bar"),
      nullptr, nullptr, "view_status_bar.html",
      Call<&CMainFrame::OnViewStatusBar>, Rule<&CMainFrame::OnUpdateViewStatusBar> },

    { ID_MATRIX_SETUNDEFINED, QT_TRANSLATE_NOOP("Command", "&Set Undefined"),
      QT_TRANSLATE_NOOP("Command", "Make the selected matrix undefined"),
      "Ctrl+Shift+U", nullptr, "set_undefined.html",
      Call<&CMainView::OnMatrixSetUndefined>, Rule<&CMainView::OnUpdateSetUndefined> },
    { ID_MATRIX_CLONE, QT_TRANSLATE_NOOP("Command", "&Clone..."),
      QT_TRANSLATE_NOOP("Command", "Copy the selected matrix to another matrix"),
      "Ctrl+L", nullptr, "clone.html",
      Call<&CMainView::OnMatrixClone>, Rule<&CMainView::OnUpdateDefined> },
    { IDC_UPDATE, QT_TRANSLATE_NOOP("Command", "&Update"),
      QT_TRANSLATE_NOOP("Command", "Copy the values in the edit boxes to the selected matrix"),
      "Ctrl+U", nullptr, "update.html",
      Call<&CMainView::OnMatrixUpdate>, nullptr },
    { IDC_RESTORE, QT_TRANSLATE_NOOP("Command", "&Restore"),
      QT_TRANSLATE_NOOP("Command", "Restore the last updated matrix"),
      "Ctrl+R", nullptr, "restore.html",
      Call<&CMainView::OnMatrixRestore>, nullptr },
    { ID_MATRIX_TOFLOAT, QT_TRANSLATE_NOOP("Command", "Convert to Floating &Point"),
      QT_TRANSLATE_NOOP("Command", "Change all of the fraction elements into floating point numbers"),
      "Ctrl+P", nullptr, "to_float.html",
      Call<&CMainView::OnMatrixToFloat>, Rule<&CMainView::OnUpdateDefined> },
    { ID_MATRIX_TOFRACTION, QT_TRANSLATE_NOOP("Command", "Convert to &Fraction"),
      QT_TRANSLATE_NOOP("Command", "Convert all integer complex numbers into fractions"),
      "Ctrl+F", nullptr, "to_fraction.html",
      Call<&CMainView::OnMatrixToFraction>, Rule<&CMainView::OnUpdateDefined> },

    { ID_OPERATIONS_FILLIDENTITY, QT_TRANSLATE_NOOP("Command", "Fill Identit&y"),
      QT_TRANSLATE_NOOP("Command", "Change the selected matrix into the identity matrix"),
      "Ctrl+Y", "fill_identity", "fill_identity.html",
      Call<&CMainView::OnOperationsFillIdentity>, Rule<&CMainView::OnUpdateSquare> },
    { ID_OPERATIONS_FILLZERO, QT_TRANSLATE_NOOP("Command", "Fill &Zero"),
      QT_TRANSLATE_NOOP("Command", "Change the selected matrix into the zero matrix"),
      "Ctrl+E", "fill_zero", "fill_zero.html",
      Call<&CMainView::OnOperationsFillZero>, Rule<&CMainView::OnUpdateDefined> },
    { ID_OPERATIONS_NEGATE, QT_TRANSLATE_NOOP("Command", "&Negate"),
      QT_TRANSLATE_NOOP("Command", "Negate the selected matrix"),
      "Ctrl+G", "negate", "negate.html",
      Call<&CMainView::OnOperationsNegate>, Rule<&CMainView::OnUpdateDefined> },
    { ID_OPERATIONS_TRANSPOSE, QT_TRANSLATE_NOOP("Command", "&Transpose"),
      QT_TRANSLATE_NOOP("Command", "Compute the transpose of the selected matrix"),
      "Ctrl+T", "transpose", "transpose.html",
      Call<&CMainView::OnOperationsTranspose>, Rule<&CMainView::OnUpdateDefined> },
    { ID_OPERATIONS_ROWREDUCE, QT_TRANSLATE_NOOP("Command", "&Row Reduce"),
      QT_TRANSLATE_NOOP("Command", "Row reduce the selected matrix"),
      "F2", nullptr, "row_reduce.html",
      Call<&CMainView::OnOperationsRowReduce>, Rule<&CMainView::OnUpdateDefined> },
    { ID_OPERATIONS_ECHELON, QT_TRANSLATE_NOOP("Command", "Row &Echelon Reduce"),
      QT_TRANSLATE_NOOP("Command", "Reduce the selected matrix to echelon form"),
      "F3", nullptr, "row_echelon.html",
      Call<&CMainView::OnOperationsEchelon>, Rule<&CMainView::OnUpdateDefined> },
    { ID_OPERATIONS_CANONICAL, QT_TRANSLATE_NOOP("Command", "Row &Canonical Reduce"),
      QT_TRANSLATE_NOOP("Command", "Reduce the current matrix to row canonical form"),
      "F4", nullptr, "row_canonical.html",
      Call<&CMainView::OnOperationsCanonical>, Rule<&CMainView::OnUpdateDefined> },
    { ID_OPERATIONS_INVERSE, QT_TRANSLATE_NOOP("Command", "&Inverse"),
      QT_TRANSLATE_NOOP("Command", "Compute the inverse of the current matrix"),
      "Ctrl+I", "inverse", "inverse.html",
      Call<&CMainView::OnOperationsInverse>, Rule<&CMainView::OnUpdateSquare> },
    { ID_OPERATIONS_DETERMINANT, QT_TRANSLATE_NOOP("Command", "&Determinant"),
      QT_TRANSLATE_NOOP("Command", "Compute the determinant of the current matrix"),
      "Ctrl+D", "determinant", "determinant.html",
      Call<&CMainView::OnOperationsDeterminant>, Rule<&CMainView::OnUpdateSquare> },
    { ID_OPERATIONS_CONJUGATE, QT_TRANSLATE_NOOP("Command", "Conj&ugate"),
      QT_TRANSLATE_NOOP("Command", "Compute the complex conjugate of the selected matrix"),
      nullptr, "conjugate", "conjugate.html",
      Call<&CMainView::OnOperationsConjugate>, Rule<&CMainView::OnUpdateDefined> },
    // F5 follows the three reductions' F2, F3 and F4, whose work it shows most often.
    { ID_OPERATIONS_SHOWSTEPS, QT_TRANSLATE_NOOP("Command", "Show &Steps..."),
      QT_TRANSLATE_NOOP("Command", "Show the work of a reduction, the inverse or the determinant, step by step"),
      "F5", nullptr, "show_steps.html",
      Call<&CMainView::OnOperationsShowSteps>, Rule<&CMainView::OnUpdateDefined> },
    // F7, beside Show Steps' F5 (F6 moves between panes): after the overflow warning.
    { ID_OPERATIONS_EXACTRESULT, QT_TRANSLATE_NOOP("Command", "E&xact Result..."),
      QT_TRANSLATE_NOOP("Command", "Show the exact result of the last operation, which overflowed"),
      "F7", nullptr, "exact_result.html",
      Call<&CMainView::OnOperationsExactResult>, Rule<&CMainView::OnUpdateExactResult> },

    // The student's own reduction, one elementary row operation at a time.
    { ID_OPERATIONS_ROWOPERATION, QT_TRANSLATE_NOOP("Command", "Row &Operation..."),
      QT_TRANSLATE_NOOP("Command", "Swap, scale or add a multiple of a row of the current matrix, as typed"),
      nullptr, nullptr, "row_operation.html",
      Call<&CMainView::OnOperationsRowOperation>, Rule<&CMainView::OnUpdateDefined> },
    { ID_OPERATIONS_OWNSTEPS, QT_TRANSLATE_NOOP("Command", "&My Row Operations..."),
      QT_TRANSLATE_NOOP("Command", "Show the row operations applied to the current matrix so far"),
      nullptr, nullptr, "row_operation.html",
      Call<&CMainView::OnOperationsOwnSteps>, nullptr },

    { ID_MATH_ADD, QT_TRANSLATE_NOOP("Command", "&Add..."), QT_TRANSLATE_NOOP("Command", "Add two matrices together"),
      "Ctrl+A", "add", "add.html",
      Call<&CMainView::OnMathAdd>, nullptr },
    // Subtract's old Ctrl+S stays behind Save's and is never reached, so it
    // gets Ctrl+B, the key its menu item shows.
    { ID_MATH_SUBTRACT, QT_TRANSLATE_NOOP("Command", "&Subtract..."),
      QT_TRANSLATE_NOOP("Command", "Subtract two matrices"),
      "Ctrl+S, Ctrl+B", "subtract", "subtract.html",
      Call<&CMainView::OnMathSubtract>, nullptr },
    { ID_MATH_MULTIPLY, QT_TRANSLATE_NOOP("Command", "&Multiply..."),
      QT_TRANSLATE_NOOP("Command", "Multiply two matrices together"),
      "Ctrl+M", "multiply", "multiply.html",
      Call<&CMainView::OnMathMultiply>, nullptr },
    { ID_MATH_SCALARMULTIPLY, QT_TRANSLATE_NOOP("Command", "M&ultiply by a scalar..."),
      QT_TRANSLATE_NOOP("Command", "Multiply the selected matrix by a scalar"),
      "Ctrl+Shift+M", nullptr, "scalar_multiply.html",
      Call<&CMainView::OnMathScalarMultiply>, Rule<&CMainView::OnUpdateDefined> },

    // One handler for the analysis commands; each result opens in a window of its own.
    { ID_ANALYSIS_RANK, QT_TRANSLATE_NOOP("Command", "&Rank and Nullity"),
      QT_TRANSLATE_NOOP("Command", "Compute the rank and the nullity of the current matrix"),
      nullptr, nullptr, "rank.html",
      Call<&CMainView::OnAnalysis>, Rule<&CMainView::OnUpdateDefined> },
    { ID_ANALYSIS_TRACE, QT_TRANSLATE_NOOP("Command", "&Trace"),
      QT_TRANSLATE_NOOP("Command", "Compute the sum of the diagonal of the current matrix"),
      nullptr, nullptr, "trace.html",
      Call<&CMainView::OnAnalysis>, Rule<&CMainView::OnUpdateSquare> },
    { ID_ANALYSIS_POWER, QT_TRANSLATE_NOOP("Command", "&Power..."),
      QT_TRANSLATE_NOOP("Command", "Raise the current matrix to an integer power"),
      nullptr, nullptr, "power.html",
      Call<&CMainView::OnAnalysis>, Rule<&CMainView::OnUpdateSquare> },
    { ID_ANALYSIS_NULLSPACE, QT_TRANSLATE_NOOP("Command", "&Null Space"),
      QT_TRANSLATE_NOOP("Command", "Find a basis of the solutions of A x = 0 for the current matrix A"),
      nullptr, nullptr, "null_space.html",
      Call<&CMainView::OnAnalysis>, Rule<&CMainView::OnUpdateDefined> },
    { ID_ANALYSIS_COLUMNSPACE, QT_TRANSLATE_NOOP("Command", "&Column Space"),
      QT_TRANSLATE_NOOP("Command", "Find a basis of the column space of the current matrix"),
      nullptr, nullptr, "column_space.html",
      Call<&CMainView::OnAnalysis>, Rule<&CMainView::OnUpdateDefined> },
    { ID_ANALYSIS_ROWSPACE, QT_TRANSLATE_NOOP("Command", "Ro&w Space"),
      QT_TRANSLATE_NOOP("Command", "Find a basis of the row space of the current matrix"),
      nullptr, nullptr, "row_space.html",
      Call<&CMainView::OnAnalysis>, Rule<&CMainView::OnUpdateDefined> },
    { ID_ANALYSIS_SOLVE, QT_TRANSLATE_NOOP("Command", "&Solve A X = B..."),
      QT_TRANSLATE_NOOP("Command", "Solve A X = B for the current matrix A and a stored matrix B"),
      nullptr, nullptr, "solve.html",
      Call<&CMainView::OnAnalysis>, Rule<&CMainView::OnUpdateDefined> },
    { ID_ANALYSIS_LU, QT_TRANSLATE_NOOP("Command", "&LU Factorization"),
      QT_TRANSLATE_NOOP("Command", "Factor the current matrix as P A = L U"),
      nullptr, nullptr, "lu.html",
      Call<&CMainView::OnAnalysis>, Rule<&CMainView::OnUpdateDefined> },
    { ID_ANALYSIS_EIGEN, QT_TRANSLATE_NOOP("Command", "&Eigenvalues and Eigenvectors"),
      QT_TRANSLATE_NOOP("Command", "Find the eigenvalues of the current matrix and a basis of each eigenspace"),
      nullptr, nullptr, "eigen.html",
      Call<&CMainView::OnAnalysis>, Rule<&CMainView::OnUpdateSquare> },
    { ID_ANALYSIS_CHARPOLY, QT_TRANSLATE_NOOP("Command", "C&haracteristic Polynomial"),
      QT_TRANSLATE_NOOP("Command", "Find det(xI - A), its factors and the minimal polynomial of the current matrix"),
      nullptr, nullptr, "charpoly.html",
      Call<&CMainView::OnAnalysis>, Rule<&CMainView::OnUpdateSquare> },
    { ID_ANALYSIS_DIAGONALIZE, QT_TRANSLATE_NOOP("Command", "&Diagonalize"),
      QT_TRANSLATE_NOOP("Command", "Write the current matrix as P D P^-1 with D diagonal, or say why it cannot be"),
      nullptr, nullptr, "diagonalize.html",
      Call<&CMainView::OnAnalysis>, Rule<&CMainView::OnUpdateSquare> },

    { ID_HELP_INDEX, QT_TRANSLATE_NOOP("Command", "&Index"), QT_TRANSLATE_NOOP("Command", "List the help topics"),
      nullptr, nullptr, "help_index.html",
      Call<&CTessarinApp::OnHelpIndex>, nullptr },
    { ID_HELP_USING, QT_TRANSLATE_NOOP("Command", "&Using Help"), QT_TRANSLATE_NOOP("Command", "How to use the help"),
      nullptr, nullptr, "using_help.html",
      Call<&CTessarinApp::OnHelpUsing>, nullptr },
    { ID_APP_ABOUT, QT_TRANSLATE_NOOP("Command", "&About Tessarin 1.0"),
      QT_TRANSLATE_NOOP("Command", "Show the program's name and version"),
      nullptr, "app_about", "about.html",
      Call<&CTessarinApp::OnAppAbout>, nullptr },

    // Reached by keys and the toolbar only.
    { ID_HELP, QT_TRANSLATE_NOOP("Command", "Help"), QT_TRANSLATE_NOOP("Command", "Show help for the current task"),
      "F1", nullptr, "help_f1.html",
      Call<&CTessarinApp::OnHelp>, nullptr },
    { ID_CONTEXT_HELP, QT_TRANSLATE_NOOP("Command", "Help on a Command or Window"),
      QT_TRANSLATE_NOOP("Command", "Show help for a command or part of the window you click"),
      "Shift+F1", "context_help", "context_help.html",
      Call<&CTessarinApp::OnContextHelp>, nullptr },
    { ID_DEFAULT_HELP, QT_TRANSLATE_NOOP("Command", "Help Index"),
      QT_TRANSLATE_NOOP("Command", "List the help topics"),
      nullptr, nullptr, "help_index.html",
      Call<&CTessarinApp::OnHelpIndex>, nullptr },
    { ID_NEXT_PANE, QT_TRANSLATE_NOOP("Command", "Next Pane"), QT_TRANSLATE_NOOP("Command", "Move to the next pane"),
      "F6", nullptr, "keys.html",
      Call<&CMainFrame::OnNextPane>, nullptr },
    { ID_PREV_PANE, QT_TRANSLATE_NOOP("Command", "Previous Pane"),
      QT_TRANSLATE_NOOP("Command", "Move to the previous pane"),
      "Shift+F6", nullptr, "keys.html",
      Call<&CMainFrame::OnNextPane>, nullptr },
};

// Menus are listed left to right with their items top to bottom; the entries are command numbers,
// and ID_SEPARATOR, being 0, matches no row. Of the four recent-file rows only ID_FILE_MRU_FILE1
// is named here.
const std::vector<CMenuInfo> g_menus = {
    { QT_TRANSLATE_NOOP("Command", "&File"),
      { ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_RELOAD, ID_SEPARATOR, ID_FILE_IMPORT, ID_FILE_EXPORT,
        ID_SEPARATOR, ID_FILE_MRU_FILE1,
        ID_SEPARATOR, ID_APP_EXIT } },
    { QT_TRANSLATE_NOOP("Command", "&Edit"),
      { ID_EDIT_UNDO, ID_SEPARATOR, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR, ID_EDIT_COPYMATRIX,
        ID_EDIT_PASTEMATRIX } },
    { QT_TRANSLATE_NOOP("Command", "&View"), { ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR } },
    { QT_TRANSLATE_NOOP("Command", "&Matrix"),
      { ID_MATRIX_SETUNDEFINED, ID_SEPARATOR, ID_MATRIX_CLONE, ID_SEPARATOR, IDC_UPDATE, IDC_RESTORE,
        ID_SEPARATOR, ID_MATRIX_TOFLOAT, ID_MATRIX_TOFRACTION } },
    { QT_TRANSLATE_NOOP("Command", "&Operations"),
      { ID_OPERATIONS_FILLIDENTITY, ID_OPERATIONS_FILLZERO, ID_OPERATIONS_NEGATE, ID_OPERATIONS_TRANSPOSE,
        ID_SEPARATOR, ID_OPERATIONS_ROWREDUCE, ID_OPERATIONS_ECHELON, ID_OPERATIONS_CANONICAL, ID_SEPARATOR,
        ID_OPERATIONS_INVERSE, ID_OPERATIONS_DETERMINANT, ID_SEPARATOR, ID_OPERATIONS_CONJUGATE, ID_SEPARATOR,
        ID_OPERATIONS_ROWOPERATION, ID_OPERATIONS_OWNSTEPS, ID_SEPARATOR,
        ID_OPERATIONS_SHOWSTEPS, ID_OPERATIONS_EXACTRESULT } },
    { QT_TRANSLATE_NOOP("Command", "Ma&th"),
      { ID_MATH_ADD, ID_MATH_SUBTRACT, ID_MATH_MULTIPLY, ID_SEPARATOR, ID_MATH_SCALARMULTIPLY } },
    { QT_TRANSLATE_NOOP("Command", "&Analysis"),
      { ID_ANALYSIS_RANK, ID_ANALYSIS_TRACE, ID_ANALYSIS_POWER, ID_SEPARATOR, ID_ANALYSIS_NULLSPACE,
        ID_ANALYSIS_COLUMNSPACE, ID_ANALYSIS_ROWSPACE, ID_SEPARATOR, ID_ANALYSIS_SOLVE, ID_ANALYSIS_LU, ID_SEPARATOR,
        ID_ANALYSIS_EIGEN, ID_ANALYSIS_CHARPOLY, ID_ANALYSIS_DIAGONALIZE } },
    { QT_TRANSLATE_NOOP("Command", "&Help"), { ID_HELP_INDEX, ID_HELP_USING, ID_SEPARATOR, ID_APP_ABOUT } },
};

// Every entry that is not ID_SEPARATOR names a row with a pszPicture: the 18 commands here from
// New through Help on a Command or Window all have one. Help on a Command or Window is on no menu,
// so the toolbar and Shift+F1 are its only ways in.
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

// The IDS_ numbers come from the string table, not from g_commands, so FindCommand finds none of
// them.
const std::vector<unsigned> g_statusIndicators = {
    ID_SEPARATOR, IDS_INDICATOR_CAPS, IDS_INDICATOR_NUM, IDS_INDICATOR_SCRL,
};

// A linear scan in table order; a number repeated in a later row is never returned, and an unknown
// number, ID_SEPARATOR included, gives nullptr.
const CCommandInfo* FindCommand(unsigned nId)
{
    for (const CCommandInfo& info : g_commands)
        if (info.nId == nId)
            return &info;
    return nullptr;
}

// Walks all rows, not just nId's, because whether a key is free depends on every row above nId's
// row.
std::vector<std::string> KeysForCommand(unsigned nId)
{
    // Splits on the exact two-character ", " and nothing else. For "Ctrl+Z, Alt+Backspace" (21
    // characters) the first find gives 6, so "Ctrl+Z" is kept and nStart becomes 8; the second
    // find gives npos, so nEnd is 21 and "Alt+Backspace" is kept.
    auto split = [](const char* pszKeys) {
        std::vector<std::string> keys;
        // A row with no keys has nullptr here; it becomes an empty string, the loop never runs,
        // and the row contributes no keys.
        std::string str = pszKeys ? pszKeys : "";
        for (std::size_t nStart = 0; nStart < str.size();) {
            std::size_t nEnd = str.find(", ", nStart);
            if (nEnd == std::string::npos)
                nEnd = str.size();
            keys.push_back(str.substr(nStart, nEnd - nStart));
            // Steps past the separator; after the last key nStart can go beyond size(), which
            // simply ends the loop.
            nStart = nEnd + 2;
        }
        return keys;
    };
    std::vector<std::string> keys;
    // Every key seen so far in table order, from any row, nId's own row included.
    std::vector<std::string> taken;
    for (const CCommandInfo& info : g_commands) {
        for (const std::string& strKey : split(info.pszKeys)) {
            bool bTaken = false;
            // A plain linear search over the keys before this one; the table has few keys, so the
            // quadratic cost stays small.
            for (const std::string& strEarlier : taken)
                bTaken = bTaken || strEarlier == strKey;
            // A key is returned only for the asked row, and only if no earlier row and no earlier
            // key of the same row named it. For Subtract, "Ctrl+S, Ctrl+B": Save's row already
            // added Ctrl+S to taken, so only "Ctrl+B" is returned.
            if (info.nId == nId && !bTaken)
                keys.push_back(strKey);
            // Recorded even for rows other than nId's, and even when already taken, so that every
            // later row is checked against every key above it.
            taken.push_back(strKey);
        }
    }
    return keys;
}

// The enable rule is asked again here rather than trusting the action's last state, because a key
// can arrive before the idle update has grayed its command.
bool RunCommand(const CCommandTargets& targets, unsigned nId)
{
    const CCommandInfo* pInfo = FindCommand(nId);
    // An unknown number is not handled by anything, so the caller gets false.
    if (!pInfo)
        return false;
    // No rule means enabled. The rule is called with a null action, so it decides enablement
    // without touching a menu item.
    const bool bEnabled = !pInfo->pfnEnable || pInfo->pfnEnable(targets, nullptr);
    // A warned entry is said before anything reads it; going back runs nothing.
    if (bEnabled && targets.pView && ReadsGrid(nId) && !targets.pView->ConfirmGridEntries())
        return true;
    // A grayed command still reaches its handler, but with bRun false, so nothing runs. For
    // example, Trace on a 2×3 matrix: OnUpdateSquare refuses, Call sees bRun false and returns
    // true while the view is present.
    return pInfo->pfnHandler(targets, nId, bEnabled);
}

// False for an unknown number; true for a row without a rule. Through Rule, a command whose part
// is absent is also false.
bool IsCommandEnabled(const CCommandTargets& targets, unsigned nId, QAction* pAction)
{
    const CCommandInfo* pInfo = FindCommand(nId);
    return pInfo && (!pInfo->pfnEnable || pInfo->pfnEnable(targets, pAction));
}

// Context numbers come in two ranges: a dialog or frame resource plus HID_BASE_RESOURCE, matched
// by the switch, and a command number plus HID_BASE_COMMAND, looked up in the table.
const char* HelpTopicForContext(unsigned nContext)
{
    // Dialogs and the main window are checked first; none of them has a row in g_commands.
    switch (nContext) {
    case HELP_CONTEXT_USING:
        return "using_help.html";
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
    // The Solve and Power dialogs open the same pages as their commands' rows, solve.html and
    // power.html, so help from the dialog and from the menu item agree.
    case HID_BASE_RESOURCE + IDD_SOLVE:
        return "solve.html";
    case HID_BASE_RESOURCE + IDD_POWER:
        return "power.html";
    default:
        break;
    }
    // Strict bounds keep HID_BASE_COMMAND itself, which would be command 0 (ID_SEPARATOR), out of
    // the lookup. For example, HID_BASE_COMMAND + ID_OPERATIONS_INVERSE finds Inverse's row and
    // returns "inverse.html"; a number between the bounds with no row falls through.
    if (nContext > HID_BASE_COMMAND && nContext < HID_BASE_RESOURCE)
        if (const CCommandInfo* pInfo = FindCommand(nContext - HID_BASE_COMMAND))
            return pInfo->pszHelpTopic;
    // Every number that neither range resolves ends here.
    return "index.html";
}
