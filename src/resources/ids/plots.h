// The 3D plots and the transfer plots.
#pragma once

#define IDS_TRPLOT_TOO_MANY   620
#define IDS_PLOT_NO_VARIABLES 639
#define IDS_PLOT3D_TOO_MANY   640
#define IDS_PLOT3D_COMPUTING  641

// The status-line texts and the tips of the 3D plot's buttons, each in the order of the buttons' ids.
#define IDS_PLOT3D_FIRST_STATUS 810
#define IDS_PLOT3D_FIRST_TIP    910
// Of the selectors of both plots: X, Y, output and step.
#define IDS_SELECTOR_FIRST_STATUS 824
#define IDS_SELECTOR_FIRST_TIP    924
// Of the transfer plot's buttons.
#define IDS_TRPLOT_FIRST_STATUS 829
#define IDS_TRPLOT_FIRST_TIP    929

#define HELP_TRPLOT 174
#define HELP_PLOT3D 175

// Dialog 3D_PLOT
#define IDC_3D_X          101
#define IDC_3D_Y          102
#define IDC_3D_OUTPUT     103
#define IDC_3D_STEP       104
#define IDC_3D_LEFT       105
#define IDC_3D_RIGHT      106
#define IDC_3D_UP         107
#define IDC_3D_DOWN       108
#define IDC_3D_STOP       109
#define IDC_3D_INVERT     110
#define IDC_3D_SELECTORS  111
#define IDC_3D_CURSOR     112
#define IDC_3D_SCHEME     113
#define IDC_3D_RECOMPUTE  114
#define IDC_3D_BACKGROUND 115
#define IDC_3D_TRACE      116
#define IDC_3D_CLEARTRACE 117
#define IDC_3D_HELP       118
#define IDC_3D_AREA       119

// Dialog TRPLOT
#define IDC_TR_PROFILE_X 101
#define IDC_TR_MAP       102
#define IDC_TR_PROFILE_Y 103
#define IDC_TR_X         106
#define IDC_TR_Y         107
#define IDC_TR_OUTPUT    108
#define IDC_TR_STEP      109
#define IDC_TR_PANES     111
#define IDC_TR_SELECTORS 112
#define IDC_TR_RECOMPUTE 113
#define IDC_TR_TRACE     114
#define IDC_TR_RESTART   115
#define IDC_TR_HELP      116
#define IDC_TR_BAR       119
