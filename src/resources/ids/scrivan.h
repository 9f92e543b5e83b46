// The texts of the documentation's resource library RSCRIVAN.DLL, which holds one language.
#pragma once

// Headings.
#define IDS_SCR_GENERAL       9
// The numbers count only within this library: 10 is also IDS_FOREIGN_SHELL in project_file.h. A
// text must therefore be loaded through this library's module handle, or another module's string
// of the same number may come back.
#define IDS_SCR_PROJECT       10
#define IDS_SCR_VARIABLES     11
#define IDS_SCR_INPUT         12
#define IDS_SCR_OUTPUT        13
#define IDS_SCR_INTERMEDIATE  14
#define IDS_SCR_STRUCTURE     15
#define IDS_SCR_RULEBLOCKS    16
#define IDS_SCR_RULEBLOCK     17
#define IDS_SCR_PARAMETERS    18
#define IDS_SCR_SETTINGS      20
#define IDS_SCR_CONTENTS      21
#define IDS_SCR_FIGURES       22
#define IDS_SCR_TABLES        23
#define IDS_SCR_ABBREVIATIONS 24

// Captions.
#define IDS_SCR_TABLE          30
#define IDS_SCR_TAB_STATISTICS 31
#define IDS_SCR_TAB_INTERFACES 32
#define IDS_SCR_TAB_VARIABLES  33
#define IDS_SCR_TAB_BASE       34
#define IDS_SCR_TAB_POINTS     35
#define IDS_SCR_TAB_RULES      36
#define IDS_SCR_FIGURE         50
#define IDS_SCR_FIG_VARIABLE   51
#define IDS_SCR_FIG_STRUCTURE  52

// General information.
#define IDS_SCR_AUTHOR      100
#define IDS_SCR_CREATED     101
#define IDS_SCR_PRINTED     102
#define IDS_SCR_SHELL_TITLE 103
#define IDS_SCR_SHELL       104
#define IDS_SCR_ADDON       105
#define IDS_SCR_ADDON_YES   106
#define IDS_SCR_ADDON_NO    107
// Abbreviations and their explanations: pairs of an abbreviation and its explanation.
#define IDS_SCR_ABBR_FIRST   110  // 110 / 111, 112 / 113, 114 / 115
// Fifteen explanations, while the abbreviations from IDS_SCR_METHOD_CMBF on are sixteen. An offset
// of 15 is valid there, giving 332, but here it gives 131, the first text of the next group.
#define IDS_SCR_METHOD_FIRST 116  // 116 to 130: the methods' explanations
// Five pairs: pair i has its abbreviation at 131 + 2 * i and its explanation one higher, so i = 4
// gives 139 and 140. Abbreviations have odd ids here but even ones from 110 on.
#define IDS_SCR_TERMS_FIRST  131  // 131 / 132 to 139 / 140

// Project statistics.
#define IDS_SCR_STAT_INPUTS        210
#define IDS_SCR_STAT_OUTPUTS       211
#define IDS_SCR_STAT_INTERMEDIATES 212
#define IDS_SCR_STAT_RULEBLOCKS    213
#define IDS_SCR_STAT_RULES         214
#define IDS_SCR_STAT_TERMS         215

// Variable tables.
#define IDS_SCR_COL_VARIABLE   300
#define IDS_SCR_COL_DIRECTION  301
#define IDS_SCR_COL_TERMS      302
#define IDS_SCR_DIR_INPUT      303
#define IDS_SCR_DIR_OUTPUT     304
#define IDS_SCR_COL_PARAMETER  306
#define IDS_SCR_COL_MIN        312
#define IDS_SCR_COL_DEFAULT    313
#define IDS_SCR_COL_MAX        314
#define IDS_SCR_COL_BASE       315
#define IDS_SCR_COL_METHOD     316
// Only the first id of the range has a name; the others are reached by adding 1 to 15. The numbers
// up to 332 are thus taken although no define shows them.
#define IDS_SCR_METHOD_CMBF    317  // 317 to 332: the methods' abbreviations
#define IDS_SCR_COL_TERM       350
#define IDS_SCR_COL_SHAPE      351
#define IDS_SCR_COL_POINTS     352
#define IDS_SCR_SHAPE_LINEAR   353
#define IDS_SCR_SHAPE_S        354
#define IDS_SCR_SHAPE_NEGATIVE 355
#define IDS_SCR_NO_PICTURE     380

// Rule blocks.
#define IDS_SCR_RB_OPERATOR  400
#define IDS_SCR_RB_PARAMETER 401
#define IDS_SCR_RB_RESULT    402
#define IDS_SCR_RB_INPUTS    403
#define IDS_SCR_RB_OUTPUTS   404
#define IDS_SCR_RB_RULES     405
#define IDS_SCR_RB_IF        406
#define IDS_SCR_RB_THEN      407

// Settings.
#define IDS_SCR_SET_TARGET   500
#define IDS_SCR_SET_CODE     501
#define IDS_SCR_SET_ONLINE   502
#define IDS_SCR_SET_WIDTH    510
#define IDS_SCR_SET_8BIT     511
#define IDS_SCR_SET_16BIT    512
#define IDS_SCR_SET_32BIT    513
#define IDS_SCR_SET_DOUBLE   514
#define IDS_SCR_SET_SWITCHES 515
#define IDS_SCR_SET_FAST     520
#define IDS_SCR_SET_CTYPE    523
#define IDS_SCR_SET_CHANNEL  540
#define IDS_SCR_SET_REFRESH  544
#define IDS_SCR_SET_TIMEOUT  545

// Used by the options summary of the shell options.
#define IDS_SCR_SUM_PUBLIC_IO 516
// These ids fill gaps in the settings list above: 516 to 519 lie between IDS_SCR_SET_SWITCHES and
// IDS_SCR_SET_FAST. Both lists share one string table, so check each of them before giving out a
// number.
#define IDS_SCR_SUM_ONLINE    517
#define IDS_SCR_SUM_FILE      518
#define IDS_SCR_SUM_COMMENTS  519
#define IDS_SCR_SUM_ANSI_C    524
#define IDS_SCR_SUM_KR_C      525
#define IDS_SCR_SUM_TRACE     526
#define IDS_SCR_SUM_BYTES     527
#define IDS_SCR_SUM_SAMPLES   528
#define IDS_SCR_SUM_QVL       529
#define IDS_SCR_SUM_PASSWORD  530
// 541 to 543 directly follow IDS_SCR_SET_CHANNEL and end just before IDS_SCR_SET_REFRESH, which
// leaves no free number between them.
#define IDS_SCR_SUM_SERIAL    541
#define IDS_SCR_SUM_SHARED    542
#define IDS_SCR_SUM_LIBRARY   543
