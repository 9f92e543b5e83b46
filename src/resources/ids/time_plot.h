// Time plots and their configuration sheet.
#pragma once

#define IDS_TPLOT_NO_BLOCK       629
#define IDS_TPLOT_SHEET_CAPTION  630
#define IDS_TPLOT_CELL_MOVED     631
#define IDS_TPLOT_TOO_MANY_PLOTS 632
#define IDS_TPLOT_TOO_MANY_ITEMS 633
#define IDS_TPLOT_RULE_PLOTTED   634
#define IDS_TPLOT_RULE_IN_PLOT   635

// The status-line texts and tips of the zoom box and the buttons 101 to 109, in that order.
#define IDS_TPLOT_ZOOM_STATUS  799
#define IDS_TPLOT_FIRST_STATUS 800
#define IDS_TPLOT_ZOOM_TIP     899
#define IDS_TPLOT_FIRST_TIP    900

#define HELP_TPLOT_VARIABLES 170
#define HELP_TPLOT_TERMS     171
#define HELP_TPLOT_RULES     172
#define HELP_TPLOT           173

// Dialog TIMEPLOT
#define IDC_TPLOT_CONFIGURE 101
#define IDC_TPLOT_ZOOMIN    102
#define IDC_TPLOT_ZOOMOUT   103
#define IDC_TPLOT_RESET     104
#define IDC_TPLOT_FREEZE    105
#define IDC_TPLOT_SHOWLIST  106
#define IDC_TPLOT_INPUTS    107
#define IDC_TPLOT_OUTPUTS   108
#define IDC_TPLOT_HELP      109
#define IDC_TPLOT_AREA      120
#define IDC_TPLOT_CAPTION   121
#define IDC_TPLOT_ITEMS     122
#define IDC_TPLOT_ZOOM      124
#define IDC_TPLOT_BAND      130

// The pages CFGTP_LVS, CFGTP_TERMS and CFGTP_RULES
#define IDC_CFGTP_PLOTTED 101
#define IDC_CFGTP_ADD     102
#define IDC_CFGTP_REMOVE  103
#define IDC_CFGTP_INPUTS  110
#define IDC_CFGTP_OTHERS  111
#define IDC_CFGTP_BLOCKS  112
#define IDC_CFGTP_ROW     113
#define IDC_CFGTP_ROWSPIN 114
#define IDC_CFGTP_OUTPUTS 115
