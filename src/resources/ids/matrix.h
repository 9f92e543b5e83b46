// The matrix rule editor: its dialog, its messages, its popups and its tool bar.
#pragma once

#define IDS_MATRIX_NO_TERMS      330  // the variable
#define IDS_MATRIX_NO_RULE_TABLE 331
#define IDS_MATRIX_RULE_PLOTTED  338
#define IDS_MATRIX_DELETE_TERM   339  // popup items
#define IDS_MATRIX_DELETE_ALL    340
#define IDS_MATRIX_ADD_TERM      341

// Commands of the cell popups: base + entry
#define IDM_MATRIX_POP_AXIS   400
#define IDM_MATRIX_POP_EMPTY  450
#define IDM_MATRIX_POP_MARKED 500
#define IDM_MATRIX_POP_RULE   2500
