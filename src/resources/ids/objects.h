// The remark dialog, the undo history, the titles of the rule editors and the hand-over to the add-on library.
#pragma once

#define IDS_SPREADSHEET_TITLE 108
#define IDS_MATRIX_TITLE      110

#define IDS_LEARNING_ENDS_SNAPPING   473
#define IDS_LEARNING_REFINES_GRID    474
#define IDS_LEARN_RANGE_OUTSIDE      475  // low bound, high bound, term: all texts
#define IDS_LEARNING_NEEDS_INTERFACE 476  // the variable
#define IDS_SENDING_TERMS            853
#define IDS_SENDING_RULES            877

// REMOPTN
#define IDC_REMARK_TEXT     103
#define IDC_REMARK_FONT     104
#define IDC_REMARK_PREVIEW  106
#define IDC_REMARK_HELP     107
#define HELP_REMARK_OPTIONS 143

// UNDO
#define IDC_UNDO_STEPS  104
#define IDC_UNDO_NEWEST 105
#define IDC_UNDO_OLDEST 106
