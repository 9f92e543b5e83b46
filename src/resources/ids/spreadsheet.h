// The spreadsheet rule editor: its messages, header texts, popups, tool bar and dialogs.
#pragma once

#define IDS_SHEET_HEAD_IF       342  // header texts, at most 16 characters
#define IDS_SHEET_HEAD_THEN     343
#define IDS_SHEET_HEAD_DOS      344
#define IDS_SHEET_HEAD_COUNTS   345
#define IDS_SHEET_HEAD_PERCENT  346
#define IDS_SHEET_AGGR_VALUE    347  // the values popup, at most 59 characters
#define IDS_SHEET_COMP_VALUE    348
#define IDS_SHEET_DOS_VALUE     349
#define IDS_SHEET_STAT_MIN      350  // the statistics popup, at most 19 characters
#define IDS_SHEET_STAT_COUNT    351
#define IDS_SHEET_STAT_MAX      352
#define IDS_SHEET_RULE_LIMIT    353  // the limit
#define IDS_SHEET_DELETE_ROWS   354
#define IDS_SHEET_NO_SORT_STATS 355
#define IDS_SHEET_NO_SORT_MODE  356
#define IDS_SHEET_NO_NEW_RULE   357
#define IDS_SHEET_NO_IF_CHANGE  358
#define IDS_SHEET_SPARE_ROW     359
#define IDS_SHEET_LAST_RULE     360
#define IDS_SHEET_NO_DELETE     361
#define IDS_SHEET_DUPLICATE     362  // the other row's number
#define IDS_SHEET_LEARNING      363
#define IDS_SHEET_LEARN_ALL     364
#define IDS_SHEET_ADD           370
#define IDS_SHEET_CLEAR         371
#define IDS_SHEET_DELETING      878

// Commands of the cell popups, sent to the cell area
#define IDM_CELL_CLEAR     197
#define IDM_CELL_DOSDLG    198
#define IDM_CELL_LEARNING  199
#define IDM_CELL_VALUE     200  // + entry: a DoS of the list, or term entry + 1
#define IDM_CELL_ADD       300  // + term index: a new row below
#define IDM_CELL_PLOT      500  // + time plot
#define IDM_CELL_PLOT_LAST 509

// Tool-bar buttons; the texts of each are IDS_SHEET_FIRST_STATUS and IDS_SHEET_FIRST_TIP + (id - 100)
#define IDS_SHEET_FIRST_STATUS 1500
#define IDS_SHEET_FIRST_TIP    1600
#define IDC_SHEET_MATRIX       100
#define IDC_SHEET_WIZARD       101
#define IDC_SHEET_DELETE       102
#define IDC_SHEET_SETDOS       103
#define IDC_SHEET_PARTIAL      104
#define IDC_SHEET_FULL         105
#define IDC_SHEET_OPERATORS    106
#define IDC_SHEET_SORT         107
#define IDC_SHEET_COMPRESSED   108
#define IDC_SHEET_ABSOLUTE     109
#define IDC_SHEET_RELATIVE     110
#define IDC_SHEET_RESET        111
#define IDC_SHEET_LEARN        112
#define IDC_SHEET_HELP         113

#define HELP_SPREADSHEET  151
#define HELP_RULE_UTILITY 152
#define HELP_SORT_RULES   153

// RULE_UTILITY and RULE_RANDOM
#define IDC_RU_DELETE_ALL 100
#define IDC_RU_DELETE_LOW 101
#define IDC_RU_SET_DOS    102
#define IDC_RU_FULL       103
#define IDC_RU_PARTIAL    104
#define IDC_RU_LABEL      105
#define IDC_RU_FIXED      106
#define IDC_RU_RANDOM     107
#define IDC_RU_VALUE      108
#define IDC_RU_HELP       109

// SP_SORT
#define IDC_SORT_BY_TERMS 100
#define IDC_SORT_BY_DOS   101
#define IDC_SORT_LIST     102
#define IDC_SORT_GO       103
#define IDC_SORT_HELP     104
