// Ids that every feature of QVWIN uses.
#pragma once

// Captions of message boxes.
#define MBCAP_WARNING     140
#define MBCAP_QUESTION    141
#define MBCAP_INFORMATION 142
#define MBCAP_FAILURE     143
#define MBCAP_ERROR       144

// The buttons of property sheets.
#define IDS_BUTTON_CANCEL 30000
#define IDS_BUTTON_HELP   30001
#define IDS_BUTTON_APPLY  30002

// A help page that is not there, or that no browser opens.
#define IDS_HELP_MISSING    30003
#define IDS_HELP_NOT_OPENED 30004

// A control that the code never addresses.
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
