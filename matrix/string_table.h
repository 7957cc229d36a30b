// The program's one string table, and the numbers that key it.
//
// Every text the program shows, beyond the commands' own prompts (those are in
// the window's command table), is looked up here by number: the application
// title, the status texts and the messages. It is part of the core so that the
// window program and the command-line tool show the same words.
#pragma once

enum : unsigned {
    AFX_IDS_APP_TITLE = 57344,
    AFX_IDS_IDLEMESSAGE = 57345,
    AFX_IDS_HELPMODEMESSAGE = 57346,
    IDS_WINDOW_TITLE = 61440,    // "Tessarin 1.0", the frame caption's first part
    IDS_UNTITLED = 61441,        // the name of a new workbook
    IDS_FILTER = 61442,          // "MATRIX Files (*.mtx)"
    IDS_BADFILE = 61443,
    IDS_OVERFLOW = 61444,
    IDS_SINGULAR = 61445,
    IDS_UNEXPECTED_FORMAT = 61446,
    IDS_FAILED_TO_OPEN = 61447,
    IDS_FAILED_TO_SAVE = 61448,
    IDS_SAVE_CHANGES = 61449,    // "Save changes to %s?"
    IDS_RECENT_GONE = 61450,     // a recent file that no longer exists
    IDS_DETERMINANT = 61451,     // "Determinant = %s"
    IDS_ABOUT_TITLE = 61452,     // "Tessarin Version 1.0"
    IDS_INDICATOR_CAPS = 61453,
    IDS_INDICATOR_NUM = 61454,
    IDS_INDICATOR_SCRL = 61455,
    IDS_HELP_TITLE = 61456,
    IDS_CHANGED_ON_DISK = 61457,   // "%s has been changed ...", the stale-file question
    IDS_SAVE_ANYWAY = 61458,       // its button
    IDS_IMPORT_FOREIGN = 61459,    // a Matrix Market file given to Open: import it?
    IDS_IMPORT_TITLE = 61460,
    IDS_EXPORT_TITLE = 61461,
    IDS_IMPORT_FILTER = 61462,
    IDS_EXPORT_FILTER = 61463,     // one filter per format, in EExchangeFormat order
    IDS_FAILED_TO_EXPORT = 61464,
    IDS_ENTRY_WARNING = 61470,       // a warned grid entry, before a command reads it
    IDS_ENTRY_ONE_MORE = 61471,
    IDS_ENTRY_MORE = 61472,
    IDS_ENTRY_QUESTION = 61473,
    IDS_ENTRY_GO_ON = 61474,         // its buttons
    IDS_ENTRY_GO_BACK = 61475,
    IDS_RELOAD_QUESTION = 61476,     // File > Reload of a modified workbook
    IDS_RELOAD = 61477,              // the button of that question and of the stale-file one
};

// The text filed under nId, or an empty text for a number with none. Always the
// English text: the window program translates it (framework/string_text.h),
// the command-line tool shows it as it is.
const char* LoadString(unsigned nId);

// Marks a table text for the window program's translation tools, which read it
// as QT_TRANSLATE_NOOP(context, text); to the compiler it is the text alone.
#define TABLE_TEXT(context, text) text
// The context those texts are translated in.
#define STRING_TABLE_CONTEXT "StringTable"
