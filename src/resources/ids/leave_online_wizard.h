// The wizard OLE_WIZARD, which brings PC and target together again when online debugging ends. It shares its frame
// and its link-failure page with the online wizard; its own pages are ranges of ids.
#pragma once

#define IDC_OLEW_FAILED 398  // the marker that takes the place of a failed step's icon
#define IDC_OLEW_LINE   399

#define IDC_OLEW_LINK_LOST 106  // a private command: show the link-failure page

// Page 1: the choice
#define IDC_OLEW_CHOICE_FIRST 401
#define IDC_OLEW_QUESTION     402
#define IDC_OLEW_SAVE         403
#define IDC_OLEW_RESTORE      404
#define IDC_OLEW_KEEP         405
#define IDC_OLEW_CHOICE_LAST  405
// Page 4: keep things as they are
#define IDC_OLEW_KEEP_FIRST   406
#define IDC_OLEW_KEEP_UNSAVED 407
#define IDC_OLEW_KEEP_FINISH  408
#define IDC_OLEW_KEEP_LAST    410
// Page 3: back to the project from before online debugging
#define IDC_OLEW_RESTORE_FIRST   411
#define IDC_OLEW_OPEN_LABEL      412
#define IDC_OLEW_RESTORE_PENDING 413  // to 415
#define IDC_OLEW_RESTORE_DONE    416  // to 418
#define IDC_OLEW_RESAVE_LABEL    419
#define IDC_OLEW_RESTORE_PATH    421
#define IDC_OLEW_RESTORE_BROWSE  422
#define IDC_OLEW_DOWNLOAD_LABEL  423
#define IDC_OLEW_RESTORE_NOTE    424
#define IDC_OLEW_RESTORE_LAST    424
// Page 2: save the project and bring the target up to it
#define IDC_OLEW_SAVE_FIRST   425
#define IDC_OLEW_SAVE_LABEL   426
#define IDC_OLEW_SAVE_PENDING 427  // to 429
#define IDC_OLEW_SAVE_DONE    430  // to 432
#define IDC_OLEW_SAVE_PATH    434
#define IDC_OLEW_SAVE_BROWSE  435
#define IDC_OLEW_TEXT_LABEL   437
#define IDC_OLEW_SIGNAL_LABEL 438
#define IDC_OLEW_SAVE_LAST    440

#define IDS_OLEW_PAGE_CHOICE  92
#define IDS_OLEW_PAGE_SAVE    93
#define IDS_OLEW_PAGE_RESTORE 94
#define IDS_OLEW_PAGE_KEEP    95
#define IDS_OLEW_SIGNAL       96  // the target offers the signal step
#define IDS_OLEW_NO_SIGNAL    97
#define IDS_OLEW_RESTORE_NOTE 99
