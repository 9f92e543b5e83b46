// The debug modes, the debug window and the DDE server.
#pragma once

#define IDS_DEBUG_NO_TIMER          19
#define IDS_DEBUG_REMOTE_CONTROLLED 33
#define IDS_DEBUG_TITLE             102
#define IDS_DEBUG_TITLE_SUFFIX      103
#define IDS_DEBUG_NOT_ALLOWED       603
#define IDS_DEBUG_SERIAL_FAILED     605
#define IDS_DEBUG_TRACE_RUNNING     606
#define IDS_DEBUG_ASK_END           607
#define IDS_DEBUG_CLOSING_ANALYZERS 867
#define IDS_DEBUG_DESIGN_MODE       868

#define IDS_DDE_SERVER_CAPTION 680
#define IDS_DDE_SERVER_FAILED  681

// The status-line texts and the tips of the debug window's buttons, each in the buttons' order.
#define IDS_WATCH_PREFS_STATUS     835
#define IDS_WATCH_COLOURED_STATUS  836
#define IDS_WATCH_INTERS_STATUS    837
#define IDS_WATCH_RECONNECT_STATUS 838
#define IDS_WATCH_HELP_STATUS      839
#define IDS_WATCH_PREFS_TIP        935
#define IDS_WATCH_COLOURED_TIP     936
#define IDS_WATCH_INTERS_TIP       937
#define IDS_WATCH_RECONNECT_TIP    938
#define IDS_WATCH_HELP_TIP         939

// Dialog DEBUG
#define IDC_WATCH_INPUTS_LABEL  101
#define IDC_WATCH_INPUTS        102
#define IDC_WATCH_OUTPUTS_LABEL 103
#define IDC_WATCH_OUTPUTS       104
#define IDC_WATCH_INTERS_LABEL  105
#define IDC_WATCH_INTERS        106
#define IDC_WATCH_SLIDER        107
#define IDC_WATCH_VALUE         108
#define IDC_WATCH_PREFS         109
#define IDC_WATCH_COLOURED      110
#define IDC_WATCH_SHOWINTERS    111
#define IDC_WATCH_RECONNECT     112
#define IDC_WATCH_HELP          113

#define HELP_DEBUG_WINDOW 160
