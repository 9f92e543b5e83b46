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

// MATRIX: the tool bar. The texts of each button are IDS_MATRIX_FIRST_STATUS and IDS_MATRIX_FIRST_TIP + (id - 10).
#define IDS_MATRIX_FIRST_STATUS 854
#define IDS_MATRIX_FIRST_TIP    954
#define IDC_MATRIX_SPREADSHEET  10
#define IDC_MATRIX_OPERATORS    11
#define IDC_MATRIX_PREFERENCES  12
#define IDC_MATRIX_SWAP         13
#define IDC_MATRIX_GREYSCALE    14  // the colour modes take the numbers of their buttons
#define IDC_MATRIX_TERMCOLOUR   15
#define IDC_MATRIX_PRISM        16
#define IDC_MATRIX_AGGREGATION  17
#define IDC_MATRIX_DOS          18
#define IDC_MATRIX_COMPOSITION  19
#define IDC_MATRIX_HELP         20

// MATRIX: one row of controls per slot, the inputs 0-7 and the outputs 8-11
#define IDC_MATRIX_INPUTS             200
#define IDC_MATRIX_FIRST_COMBO        201
#define IDC_MATRIX_FIRST_OUTPUT_COMBO 209
#define IDC_MATRIX_FIRST_LABEL        221
#define IDC_MATRIX_OUTPUTS            300
#define IDC_MATRIX_FIRST_TITLE        301  // over the blocks
#define IDC_MATRIX_HSCROLL            708
#define IDC_MATRIX_VSCROLL            709
#define IDC_MATRIX_FIRST_YAXIS        1000
#define IDC_MATRIX_FIRST_XAXIS        2000

#define HELP_MATRIX 150
