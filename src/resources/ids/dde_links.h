// The links of inputs and outputs to other programs, and their property sheet.
#pragma once

#define IDS_DDE_LINK_SHEET     492
#define IDS_DDE_NOT_LINKED     672  // at most 9 characters, to fit the list's column
#define IDS_DDE_LINK_WORKS     673
#define IDS_DDE_LINK_ENDED     674  // server, topic
#define IDS_DDE_LINK_CAPTION   675
#define IDS_DDE_CANNOT_CONNECT 676  // server, topic
#define IDS_DDE_ADVISE_REFUSED 677  // server, topic, item

// Dialogs DDE1_REQUEST and DDE2_POKE
#define IDC_DDE_SERVER_LABEL 101
#define IDC_DDE_SERVER       102
#define IDC_DDE_TOPIC_LABEL  103
#define IDC_DDE_TOPIC        104
#define IDC_DDE_ITEM_LABEL   105
#define IDC_DDE_ITEM         106
#define IDC_DDE_ACTIVE       107
#define IDC_DDE_TEST         108
#define IDC_DDE_PASTE        109
#define IDC_DDE_CLEAR        110
#define IDC_DDE_LIST         111
#define IDC_DDE_LIST_LABEL   112
#define IDC_DDE_ALL_ON       113
#define IDC_DDE_ALL_OFF      114
#define IDC_DDE_CLEAR_ALL    115

#define HELP_DDE_LINKS 210
