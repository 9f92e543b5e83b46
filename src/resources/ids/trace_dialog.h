// The trace dialog, which records a trace on the PC or on the target, and the dialog that saves one.
#pragma once

#define IDS_TRACE_SAVE_TITLE 126

#define IDS_TRACE_PC_BUFFER     523
#define IDS_TRACE_TARGET_BUFFER 524
#define IDS_TRACE_PC_STEPS      525
#define IDS_TRACE_TARGET_STEPS  526
#define IDS_TRACE_STOPPED       650  // the steps recorded
#define IDS_TRACE_EMPTY         651
#define IDS_TRACE_WAITING       652
#define IDS_TRACE_RECORDING     653  // the steps recorded so far
#define IDS_TRACE_COMPLETE      654
#define IDS_TRACE_CANNOT_OPEN   655
#define IDS_TRACE_LINK_FAILED   656
#define IDS_TRACE_NO_ROOM       657
#define IDS_TRACE_TOO_LONG      658  // the most steps the source holds
#define IDS_TRACE_NOT_TAKEN     659

#define IDC_TRACE_ON_PC          101
#define IDC_TRACE_ON_TARGET      102
#define IDC_TRACE_BUFFER_LABEL   103
#define IDC_TRACE_BUFFER         104
#define IDC_TRACE_LENGTH         105
#define IDC_TRACE_CAPACITY       106
#define IDC_TRACE_STEP_WIDTH     107
#define IDC_TRACE_MAX_WIDTH      108
#define IDC_TRACE_START_OPTION   109
#define IDC_TRACE_CAPACITY_LABEL 110
#define IDC_TRACE_STATUS         111
#define IDC_TRACE_PROGRESS       112
#define IDC_TRACE_START          113
#define IDC_TRACE_STOP           114
#define IDC_TRACE_SAVE           115
#define IDC_TRACE_CLOSE          116
#define IDC_TRACE_HELP           117
#define IDC_TRACE_RELOAD         120  // no control: the command reads the settings again

#define IDC_TRCINFO_PROGRESS 100
#define IDC_TRCINFO_STOP     101

#define HELP_TRACE 176
