// The program's one string table, and the numbers that key it.
//
// Every text the program shows is looked up here by number: the command prompts
// (keyed by their command numbers), the application title, the status texts and
// the messages. It is part of the core so that the window program and the
// command-line tool show the same words.
#pragma once

// Commands of the program, with the numbers their prompts are filed under.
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

    // Texts.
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
};

// The text filed under nId, or an empty text for a number with none.
const char* LoadString(unsigned nId);
