// The online wizard OL_WIZARD, the shared-folder dialog ONLINE_DIRECTORY, and what both online wizards share: the
// frame of their pages and the page that reports a failed link.
#pragma once

// The frame of both wizards
#define IDC_OLW_TITLE   100
#define IDC_OLW_BACK    102
#define IDC_OLW_FORWARD 103

#define IDS_OLW_NEXT   73  // the forward button
#define IDS_OLW_FINISH 74

// The link-failure page of both wizards. Its texts come from the strings below, so a template needs only the empty
// controls: 500 and 506 are icons (SS_ICON), 505 a line, the others texts. 506 and 507 are shown only while the target
// holds another project than the PC.
#define IDC_LINKFAIL_FIRST      500
#define IDC_LINKFAIL_ICON       500
#define IDC_LINKFAIL_HEADING    501
#define IDC_LINKFAIL_CAUSE      502
#define IDC_LINKFAIL_RESULT     503
#define IDC_LINKFAIL_REMEDY     504
#define IDC_LINKFAIL_LINE       505
#define IDC_LINKFAIL_STAMP_ICON 506
#define IDC_LINKFAIL_STAMP      507
#define IDC_LINKFAIL_CLOSE      508
#define IDC_LINKFAIL_LAST       508

#define IDS_LINKFAIL_TITLE   91
#define IDS_LINKFAIL_HEADING 82
#define IDS_LINKFAIL_CAUSE   83
#define IDS_LINKFAIL_RESULT  84
#define IDS_LINKFAIL_REMEDY  85
#define IDS_LINKFAIL_STAMP   86
#define IDS_LINKFAIL_CLOSE   87

// The same page when the serial link's device sent what the project cannot take
#define IDS_SERIALFAIL_TITLE         663
#define IDS_SERIALFAIL_COUNT_HEADING 664
#define IDS_SERIALFAIL_COUNT_CAUSE   665  // the values of the telegram, the inputs of the project
#define IDS_SERIALFAIL_VALUE_HEADING 666
#define IDS_SERIALFAIL_VALUE_CAUSE   667
#define IDS_SERIALFAIL_REMEDY        668

// The page's controls for a wizard template 310 units wide whose pages begin at y = 50.
// clang-format off
#define LINKFAIL_PAGE_CONTROLS \
    CONTROL "", IDC_LINKFAIL_ICON, "Static", SS_ICON, 10, 50, 20, 20 \
    LTEXT   "", IDC_LINKFAIL_HEADING, 40, 50, 260, 8, SS_NOPREFIX \
    LTEXT   "", IDC_LINKFAIL_CAUSE, 40, 62, 260, 16, SS_NOPREFIX \
    LTEXT   "", IDC_LINKFAIL_RESULT, 40, 82, 260, 8, SS_NOPREFIX \
    LTEXT   "", IDC_LINKFAIL_REMEDY, 40, 94, 260, 16, SS_NOPREFIX \
    CONTROL "", IDC_LINKFAIL_LINE, "Static", SS_ETCHEDHORZ, 40, 114, 260, 1 \
    CONTROL "", IDC_LINKFAIL_STAMP_ICON, "Static", SS_ICON, 10, 118, 20, 20 \
    LTEXT   "", IDC_LINKFAIL_STAMP, 40, 118, 260, 24, SS_NOPREFIX \
    LTEXT   "", IDC_LINKFAIL_CLOSE, 40, 144, 260, 8, SS_NOPREFIX
// clang-format on

// OL_WIZARD's pages
#define IDS_OLW_PAGE_WELCOME  75
#define IDS_OLW_PAGE_CHANNEL  76
#define IDS_OLW_PAGE_CONNECT  77
#define IDS_OLW_PAGE_PROJECT  78
#define IDS_OLW_PAGE_GET      79
#define IDS_OLW_PAGE_DOWNLOAD 80
#define IDS_OLW_PAGE_START    81
#define IDS_OLW_CARRIED       88  // some target runs the PC's project
#define IDS_OLW_NOT_CARRIED   89

#define IDS_OLW_SERIAL_LINE  515
#define IDS_OLW_SHARED_DIR   516
#define IDS_OLW_BROWSE_TITLE 512

#define HELP_ONLINE_WIZARD 220

// Page 1: welcome
#define IDC_OLW_WELCOME_FIRST 300
#define IDC_OLW_WELCOME_LAST  307
// Page 2: the channel
#define IDC_OLW_CHANNEL_FIRST 308
#define IDC_OLW_CHANNEL_TEXT  310
#define IDC_OLW_CHANNELS      311
#define IDC_OLW_SETUP         312
#define IDC_OLW_HELP          313
#define IDC_OLW_CHANNEL_LAST  314
// Page 3: the outcome of connecting, in one of three forms
#define IDC_OLW_CLOSED_FIRST    315
#define IDC_OLW_CLOSED_LAST     316
#define IDC_OLW_LINK            317  // names the channel on every page after connecting
#define IDC_OLW_NOTARGET_LAST   321
#define IDC_OLW_FOUND_FIRST     322
#define IDC_OLW_FOUND_TEXT      327
#define IDC_OLW_FOUND_LAST      327
#define IDC_OLW_FOUND_KEEP      329
#define IDC_OLW_FOUND_OTHER     330
#define IDC_OLW_FOUND_KEEP_LAST 330
// Page 4: targets run the PC's project
#define IDC_OLW_MATCHED_FIRST 331
#define IDC_OLW_MATCHED_TEXT  331
#define IDC_OLW_KEEP          333
#define IDC_OLW_OTHER         334
#define IDC_OLW_MATCHED_LAST  334
// Page 5: none does
#define IDC_OLW_UNMATCHED_FIRST 335
#define IDC_OLW_CHOOSE          337
#define IDC_OLW_DOWNLOAD        338
#define IDC_OLW_DOWNLOAD_NOTE   340
#define IDC_OLW_UNMATCHED_LAST  340
#define IDC_OLW_NO_DEBUG        341
// Page 6: get a project
#define IDC_OLW_GET_FIRST  342
#define IDC_OLW_OPEN_FILE  344
#define IDC_OLW_UPLOAD     345
#define IDC_OLW_UPLOADABLE 346
#define IDC_OLW_GET_LAST   346
// Page 7: still no target runs it
#define IDC_OLW_NONE_FIRST 347
#define IDC_OLW_NONE_LAST  347
// Page 8: download
#define IDC_OLW_LOAD_FIRST 348
#define IDC_OLW_LOADABLE   351
#define IDC_OLW_LOAD_NOTE  352
#define IDC_OLW_LOAD_LAST  352
// Page 9: start debugging on the one target, or on one of several
#define IDC_OLW_START_FIRST  353
#define IDC_OLW_VIEW         355
#define IDC_OLW_EDIT         356
#define IDC_OLW_START_LAST   358
#define IDC_OLW_CHOICE_FIRST 359
#define IDC_OLW_MATCHING     361
#define IDC_OLW_CHOICE_VIEW  362
#define IDC_OLW_CHOICE_EDIT  363
#define IDC_OLW_CHOICE_LAST  365

// Private commands of OL_WIZARD
#define IDC_OLW_GO_ON     105  // forward without committing the page
#define IDC_OLW_LINK_LOST 106  // show the link-failure page

// ONLINE_DIRECTORY
#define IDC_OLDIR_BROWSE 111
#define IDC_OLDIR_FOLDER 112
