// The one table of the window program's commands.
//
// A row is everything the program knows of a command: its number, menu text
// (with mnemonic), status-bar prompt, keys, toolbar picture, help
// topic, the part of the program that handles it (view, frame or application)
// with its handler, and its enable rule. CMainFrame builds one QAction per row
// and lays out the menus, toolbar and status bar from the lists below; every
// command, however it arrives, runs through RunCommand. Adding a command is one
// row here and its handler.
#pragma once

#include <string>
#include <vector>

#include "framework/help_engine.h" // the help context numbers

class CMainFrame;
class CMainView;
class CTessarinApp;
class QAction;

// Command numbers; each is also the number its help topic is asked for under.
enum : unsigned {
    IDC_UPDATE = 160,
    IDC_RESTORE = 176,
    ID_OPERATIONS_FILLZERO = 32769,
    ID_OPERATIONS_FILLIDENTITY = 32770,
    ID_MATH_ADD = 32771,
    ID_MATH_SUBTRACT = 32772,
    ID_MATH_MULTIPLY = 32773,
    ID_MATRIX_CLONE = 32774,
    ID_MATRIX_SETUNDEFINED = 32776,
    ID_OPERATIONS_ROWREDUCE = 32777,
    ID_OPERATIONS_CANONICAL = 32778,
    ID_OPERATIONS_TRANSPOSE = 32779,
    ID_OPERATIONS_INVERSE = 32780,
    ID_OPERATIONS_DETERMINANT = 32782,
    ID_MATH_SCALARMULTIPLY = 32783,
    ID_OPERATIONS_ECHELON = 32784,
    ID_OPERATIONS_NEGATE = 32787,
    ID_OPERATIONS_CONJUGATE = 32788,
    ID_MATRIX_TOFLOAT = 32789,
    ID_MATRIX_TOFRACTION = 32790,
    ID_OPERATIONS_SHOWSTEPS = 32791,
    ID_OPERATIONS_EXACTRESULT = 32792,
    ID_OPERATIONS_ROWOPERATION = 32793,
    ID_OPERATIONS_OWNSTEPS = 32794,
    ID_FILE_IMPORT = 32800,
    ID_FILE_EXPORT = 32801,
    ID_EDIT_COPYMATRIX = 32802,
    ID_EDIT_PASTEMATRIX = 32803,
    ID_FILE_RELOAD = 32810,
    ID_ANALYSIS_RANK = 32820,
    ID_ANALYSIS_TRACE = 32821,
    ID_ANALYSIS_POWER = 32822,
    ID_ANALYSIS_NULLSPACE = 32823,
    ID_ANALYSIS_COLUMNSPACE = 32824,
    ID_ANALYSIS_ROWSPACE = 32825,
    ID_ANALYSIS_SOLVE = 32826,
    ID_ANALYSIS_LU = 32827,
    ID_ANALYSIS_EIGEN = 32828,
    ID_ANALYSIS_CHARPOLY = 32829,
    ID_ANALYSIS_DIAGONALIZE = 32830,

    // Standard commands keep their customary numbers.
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_MRU_FILE1 = 57616,
    ID_FILE_MRU_FILE2 = 57617,
    ID_FILE_MRU_FILE3 = 57618,
    ID_FILE_MRU_FILE4 = 57619,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_HELP_INDEX = 57666,
    ID_HELP_USING = 57667,
    ID_CONTEXT_HELP = 57668,
    ID_HELP = 57669,
    ID_DEFAULT_HELP = 57670,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
};

enum : unsigned {
    ID_SEPARATOR = 0, // a separator in a menu, a gap on the toolbar
};

// The parts of the program a command can go to; a part that is absent (a view
// tested on its own has no frame) takes no command.
struct CCommandTargets
{
    CTessarinApp* pApp = nullptr;
    CMainFrame* pFrame = nullptr;
    CMainView* pView = nullptr;
};

struct CCommandInfo
{
    unsigned nId;
    // Menu item text with its mnemonic: "&Save"; the menu shows the keys from
    // pszKeys. Key-only commands have a plain name here for tooltips and help.
    // The texts (this, the prompt and the menu titles) are marked with
    // QT_TRANSLATE_NOOP and translated in the context "Command" as the frame
    // builds its actions and menus.
    const char* pszMenuText;
    const char* pszPrompt;    // the status bar's text while the command is highlighted
    // The keys, in QKeySequence's portable text, separated by ", ". Where two
    // rows name one key, the earlier row has it.
    const char* pszKeys;
    const char* pszPicture;   // toolbar picture (resource name), or nullptr
    const char* pszHelpTopic; // help page, e.g. "inverse.html"
    // Runs the command when bRun; returns whether its part of the program is present.
    bool (*pfnHandler)(const CCommandTargets&, unsigned nId, bool bRun);
    // Whether the command is enabled now; nullptr: always. It may also set the
    // action's check mark or text (pAction is nullptr without a frame).
    bool (*pfnEnable)(const CCommandTargets&, QAction* pAction);
};

struct CMenuInfo
{
    const char* pszTitle;
    std::vector<unsigned> items; // ID_SEPARATOR for a separator
};

extern const std::vector<CCommandInfo> g_commands;
extern const std::vector<CMenuInfo> g_menus;
// The 24 toolbar slots; ID_SEPARATOR is a gap.
extern const std::vector<unsigned> g_toolbarButtons;
// The status-bar panes, left to right: ID_SEPARATOR is the message pane, the
// others are the string numbers of the lock indicators' texts.
extern const std::vector<unsigned> g_statusIndicators;

// The command with number nId, or nullptr.
const CCommandInfo* FindCommand(unsigned nId);
// The keys that reach nId, in order, without keys an earlier row took.
std::vector<std::string> KeysForCommand(unsigned nId);
// The help page for a context number; the contents page for an unknown one.
const char* HelpTopicForContext(unsigned nContext);

// Runs nId unless its rule grays it; false when no present part handles it.
// A command that reads the grid first lets the view say a warned entry, and
// does not run when the user goes back to correct it.
// A key can arrive before the idle update has grayed its command (a size
// selector just changed the working copy): a grayed command does nothing.
bool RunCommand(const CCommandTargets& targets, unsigned nId);
// nId's enable rule now (true for a command without one).
bool IsCommandEnabled(const CCommandTargets& targets, unsigned nId, QAction* pAction = nullptr);
