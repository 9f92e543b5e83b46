// Reading and writing projects, the error list, and the information and options sheets.
#pragma once

// Opening and saving.
#define IDS_FOREIGN_SHELL            10
#define IDS_LEGACY_CONVERSION        11
#define IDS_FILE_NOT_FOUND           21  // the path
#define IDS_SAVE_FAILED              24
#define IDS_DEFAULT_PROJECT_NAME     26
#define IDS_CANNOT_CREATE_FILE       28  // the path
#define IDS_PROJECT_LOCKED           29  // the path, the user
#define IDS_PROJECT_NOT_WRITABLE     30  // the path
#define IDS_NO_OPEN_WHILE_CONTROLLED 34
#define IDS_ASK_SAVE_CHANGES         41   // the project's name
#define IDS_LEGACY_FILE_MISSING      300  // the path

// Lines of the error list.
#define IDS_QVL_BAD_HEADER            200
#define IDS_QVL_BAD_OPTIONS           201
#define IDS_QVL_NAME_CUT              202
#define IDS_QVL_BAD_CTYPE             205
#define IDS_QVL_BAD_SWITCH            206
#define IDS_QVL_BAD_OPERATOR          207
#define IDS_QVL_BAD_BTYPE             208
#define IDS_QVL_BAD_VARIABLE          209
#define IDS_QVL_BAD_MODEL             211
#define IDS_QVL_BAD_VARIABLE_SECTION  212
#define IDS_QVL_BAD_REMARK            213
#define IDS_QVL_BAD_TERM              214
#define IDS_LEGACY_BAD_RECORD         215
#define IDS_QVL_BAD_OBJECT_SECTION    216
#define IDS_QVL_BAD_OBJECT            217
#define IDS_QVL_BAD_RULE_BLOCK        218
#define IDS_QVL_BAD_RULE              219
#define IDS_QVL_BAD_INTERFACE         220
#define IDS_QVL_UNEXPECTED_CHARACTER  221
#define IDS_QVL_NO_INTERFACE_VARIABLE 223
#define IDS_QVL_UNKNOWN_TERM          224
#define IDS_QVL_NOT_AN_INPUT          225
#define IDS_QVL_NOT_AN_OUTPUT         226
#define IDS_QVL_BAD_INPUT_METHOD      227
#define IDS_QVL_BAD_OUTPUT_METHOD     228
#define IDS_QVL_POSITION_CLAMPED      229
#define IDS_QVL_TOO_MANY_POINTS       230  // term, variable, points read, points kept
#define IDS_QVL_BAD_DOS               231
#define IDS_LEGACY_IMPORT_ENDED       232
#define IDS_QVL_NO_HYPERCOM           233
#define IDS_QVL_NO_INVERSE_TERM       235
#define IDS_QVL_NO_DISPLAY            236
#define IDS_QVL_NO_FORCE              237
#define IDS_QVL_BAD_DATE              239
#define IDS_LEGACY_INTERFACE_LEFT_OUT 240
// What the reader had to change, by name. The messages' arguments follow them.
#define IDS_QVL_CODES_FITTED        241  // variable, MINDEF and MAXDEF read, MINDEF and MAXDEF now
#define IDS_QVL_GRID_FITTED         242  // variable, XGRID and YGRID read, XGRID and YGRID now
#define IDS_QVL_TERM_FITTED         243  // term, variable
#define IDS_QVL_TERM_DEFAULT_POINTS 244  // term, variable

// Boxes of the reader.
#define IDS_QVL_HYPERCOM_REFUSED 234
#define IDS_QVL_BAD_S_PARAMETER  238  // the term, the variable
#define IDS_QVL_SYNTAX_ERROR     255  // the line number, as a text

// The status line counts the objects as they are made.
#define IDS_PROGRESS_RULE_BLOCK 250
#define IDS_PROGRESS_INTERFACE  251
#define IDS_PROGRESS_VARIABLE   252

// The error list.
#define IDS_ERROR_LIST_TITLE   117
#define IDS_ERROR_LIST_LINE    260
#define IDS_ERROR_LIST_ERROR   261
#define IDS_ERROR_LIST_WARNING 262

// The information sheet.
#define IDS_INFO_SHEET_TITLE 131
#define HELP_INFO_GENERAL    182
#define HELP_INFO_COMMENT    183

#define IDC_INFO_TITLE         101
#define IDC_INFO_AUTHOR        102
#define IDC_INFO_LAST_CHANGE   103
#define IDC_INFO_CREATED       104
#define IDC_INFO_COMMENT       105
#define IDC_INFO_INPUTS        106
#define IDC_INFO_OUTPUTS       107
#define IDC_INFO_INTERMEDIATES 108
#define IDC_INFO_TERMS         109
#define IDC_INFO_RULE_BLOCKS   110
#define IDC_INFO_RULES         111
#define IDC_INFO_REMARKS       112

// The options sheet.
#define IDS_OPTIONS_SHEET_TITLE 505
#define IDS_TRACE_SIZE_RANGE    506  // the lowest and the highest value
#define IDS_TIMEOUT_RANGE       507  // likewise
#define IDS_REFRESH_RANGE       508  // likewise
#define IDS_TRACE_BYTES         521
#define IDS_TRACE_SAMPLES       522
#define HELP_OPTIONS_GLOBAL     190
#define HELP_OPTIONS_CODE       191
#define HELP_OPTIONS_TIMING     193

#define IDC_OPT_BTYPE_GROUP 101
#define IDC_OPT_8_BIT       102
#define IDC_OPT_16_BIT      103
#define IDC_OPT_DOUBLE      105
#define IDC_OPT_FAST_GROUP  106
#define IDC_OPT_FAST_CMBF   107
#define IDC_OPT_FAST_COA    108

#define IDC_OPT_CODE_GROUP   113
#define IDC_OPT_PUBLIC_IO    114
#define IDC_OPT_ONLINE_CODE  115
#define IDC_OPT_FILE_CODE    116
#define IDC_OPT_COMMENTS     117
#define IDC_OPT_CTYPE_GROUP  118
#define IDC_OPT_ANSI         119
#define IDC_OPT_KR           120
#define IDC_OPT_ONLINE_GROUP 130
#define IDC_OPT_QVL_BUFFER   131
#define IDC_OPT_PASSWORD     132
#define IDC_OPT_TRACE_BUFFER 133
#define IDC_OPT_TRACE_LABEL  134
#define IDC_OPT_TRACE_SIZE   135
#define IDC_OPT_TRACE_RESULT 136

#define IDC_OPT_REFRESH 101
#define IDC_OPT_TIMEOUT 102
