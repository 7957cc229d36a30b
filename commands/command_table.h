// The one table of the window program's commands.
//
// Every menu item, key and toolbar button of the main window comes from here: a
// command's number (which is also the number of its status-bar prompt in the
// string table), its menu text with mnemonic and key label, its toolbar picture
// and its help topic. The menu bar, the accelerator table, the toolbar and the
// status-bar panes are laid out as lists of those numbers. CMainFrame builds one
// QAction per command from these tables; the help window finds its topics here.
#pragma once

#include <vector>

// Numbers the shell uses besides the commands of the string table.
enum : unsigned {
    ID_SEPARATOR = 0,              // a separator in a menu, a gap on the toolbar

    // Help contexts: a command asks for HID_BASE_COMMAND + its number, a window
    // or dialog for HID_BASE_RESOURCE + its template number.
    HID_BASE_COMMAND = 0x10000,
    HID_BASE_RESOURCE = 0x20000,
    IDR_MAINFRAME = 2,             // the main window and its form
    IDD_ABOUTBOX = 200,
    IDD_MATH = 202,
    IDD_COPY = 203,
    IDD_SCALAR = 205,
};

struct CCommandInfo
{
    unsigned nId;
    // Menu item text: "&Save\tCtrl+S"; the part after the tab is shown as the key.
    // Key-only commands have a plain name here for tooltips and help.
    const char* pszMenuText;
    const char* pszPicture;   // toolbar picture (resource name), or nullptr
    const char* pszHelpTopic; // help page, e.g. "inverse.html"
};

struct CMenuInfo
{
    const char* pszTitle;
    std::vector<unsigned> items; // ID_SEPARATOR for a separator
};

// One entry of the accelerator table. Keys are in QKeySequence's portable text.
struct CAcceleratorInfo
{
    const char* pszKey;
    unsigned nId;
};

extern const std::vector<CCommandInfo> g_commands;
extern const std::vector<CMenuInfo> g_menus;
// In table order: where a key stands twice, the first entry wins.
extern const std::vector<CAcceleratorInfo> g_accelerators;
// The 24 toolbar slots; ID_SEPARATOR is a gap.
extern const std::vector<unsigned> g_toolbarButtons;
// The status-bar panes, left to right: ID_SEPARATOR is the message pane, the
// others are the string numbers of the lock indicators' texts.
extern const std::vector<unsigned> g_statusIndicators;

// The command with number nId, or nullptr.
const CCommandInfo* FindCommand(unsigned nId);
// The keys that reach nId, in table order, without keys an earlier entry took.
std::vector<const char*> KeysForCommand(unsigned nId);
// The help page for a context number; the contents page for an unknown one.
const char* HelpTopicForContext(unsigned nContext);
