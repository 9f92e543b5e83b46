// The rule block's property sheet and wizard, the degree-of-support dialog and the compressed rule view. The sheet's
// pages and the wizard show the same controls under the same ids; the wizard shows and hides them by ranges of ids.
#pragma once

#define IDS_RB_VARIABLE_IN_BLOCK 65  // the variable
#define IDS_COMPRESSED_TITLE     109
#define IDS_RB_CAPTION           310
#define IDS_RB_NAME_EMPTY        312
#define IDS_RB_CLOSE_EDITORS     315
#define IDS_RB_NO_VARIABLES      337
#define IDS_RB_REPLACE_RULES     375
#define IDS_RBWIZ_TITLE          579
#define IDS_RBWIZ_INFLUENCES_OF  580  // followed by the block's name and ">."
#define IDS_RBWIZ_INFLUENCES     581  // between the input's and the output's name
#define IDS_RBWIZ_VARIABLES_PAGE 584
#define IDS_RBWIZ_OPERATORS_PAGE 585
#define IDS_RBWIZ_WEIGHTS_PAGE   586
#define IDS_RBWIZ_COMMENT_PAGE   587
#define IDS_RBWIZ_NEEDS_BOTH     590

#define IDC_RB_DESCRIPTION 100

#define IDC_RBWIZ_BACK   101
#define IDC_RBWIZ_NEXT   102
#define IDC_RBWIZ_FINISH 103
#define IDC_RBWIZ_HELP   104

// Name and variables
#define IDC_RBIO_FIRST        105
#define IDC_RBIO_NAMELABEL    106
#define IDC_RBIO_NAME         110
#define IDC_RBIO_PROJECTLABEL 111
#define IDC_RBIO_PROJECT      112
#define IDC_RBIO_TOINPUTS     113
#define IDC_RBIO_TOOUTPUTS    114
#define IDC_RBIO_BACK         115
#define IDC_RBIO_INPUTSLABEL  116
#define IDC_RBIO_INPUTS       117
#define IDC_RBIO_OUTPUTSLABEL 118
#define IDC_RBIO_OUTPUTS      119
#define IDC_RBWIZ_GENERATE    120

// Operators: 203-223 are disabled together when the debug run forbids changing them.
#define IDC_RBOP_FIRST       201
#define IDC_RBOP_GROUP       203
#define IDC_RBOP_MINMAX      205
#define IDC_RBOP_MINAVG      206
#define IDC_RBOP_GAMMA       207
#define IDC_RBOP_MINMAXNAME  211
#define IDC_RBOP_MINAVGNAME  212
#define IDC_RBOP_GAMMANAME   213
#define IDC_RBOP_PARLABEL    214
#define IDC_RBOP_PAR         215
#define IDC_RBOP_PARBAR      216
#define IDC_RBOP_PLOTFRAME   217
#define IDC_RBOP_PLOT        218
#define IDC_RBOP_RESULTGROUP 219
#define IDC_RBOP_RESULTMAX   220
#define IDC_RBOP_RESULTBSUM  221
#define IDC_RBOP_LAST        223

// Influences (wizard only)
#define IDC_RBWIZ_PAIRGROUP   301
#define IDC_RBWIZ_PAIRHEADING 302
#define IDC_RBWIZ_PAIR        305
#define IDC_RBWIZ_WEIGHTLABEL 306
#define IDC_RBWIZ_WEIGHTLOW   307
#define IDC_RBWIZ_WEIGHTHIGH  308
#define IDC_RBWIZ_WEIGHT      311

// Comment
#define IDC_RBTEXT_FIRST        401
#define IDC_RBTEXT_COMMENTLABEL 405
#define IDC_RBTEXT_COMMENT      406

// DOSDLG
#define IDC_DOS_BAR   100
#define IDC_DOS_VALUE 101
#define IDC_DOS_LABEL 102

#define HELP_RB_VARIABLES  121
#define HELP_RB_OPERATORS  122
#define HELP_RB_INFLUENCES 123
#define HELP_RB_COMMENT    124
