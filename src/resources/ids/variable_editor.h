// The variable editor and its term dialogs.
#pragma once

// Dialog EDITLV
#define IDC_LVED_LISTCAPTION 100
#define IDC_LVED_TERMLIST    101
#define IDC_LVED_PLOT        103
#define IDC_LVED_VALUE       107
#define IDC_LVED_POINTX      108
#define IDC_LVED_POINTY      109
#define IDC_LVED_CURSOR      110
#define IDC_LVED_XCAPTION    112
#define IDC_LVED_YCAPTION    113
#define IDC_LVED_NEXTTERM    115
#define IDC_LVED_NEWTERM     116
#define IDC_LVED_NEWINVERSE  117
#define IDC_LVED_SORT        118
#define IDC_LVED_GRID        119
#define IDC_LVED_RANGE       120
#define IDC_LVED_DISTRIBUTE  121
#define IDC_LVED_WIZARD      122
#define IDC_LVED_SHOWLIST    123
#define IDC_LVED_RESULTVIEW  124
#define IDC_LVED_LEARN       125
#define IDC_LVED_HELP        126

// Dialogs TERM_PROP and TERM_FUZZY_PROP
#define IDC_TERM_NAME       23
// Numbering from 23 keeps these clear of the standard command ids such as IDOK (1) and IDCANCEL
// (2), which a dialog box sends for Enter and Esc.
#define IDC_TERM_PARAMLABEL 24
#define IDC_TERM_PARAM      25
#define IDC_TERM_POSITION   26
#define IDC_TERM_COLOUR     27
#define IDC_TERM_HELP       28
#define IDC_TERM_SSHAPE     29
#define IDC_TERM_LINEAR     30
#define IDC_TERM_NEGATIVE   31
#define IDC_TERM_SPARAM     32

#define HELP_VARIABLE_EDITOR 131
#define HELP_TERM_PROPERTIES 132

// These messages are interleaved with the term messages in records.h: 460 to 462 and 481, for
// example, belong there. A new message needs a number that is free in both headers.
#define IDS_LVED_DELETE_ONE_POINT     454
#define IDS_LVED_CONFIRM_DELETE_POINT 455
#define IDS_LVED_END_POINT_STAYS      456
#define IDS_LVED_INVERSE_OF_INVERSE   457
#define IDS_LVED_INVERSE_EXISTS       458
#define IDS_LVED_INVERSE_NAME_LONG    459
#define IDS_LVED_CONFIRM_DISTRIBUTE   463
#define IDS_LVED_WIZARD_NEEDS_TERMS   465
#define IDS_LVED_MENU_LEARN_TERM      471
#define IDS_LVED_MENU_LEARN_ALL       472
#define IDS_LVED_NEGATIVE_ONLINE      479
#define IDS_LVED_NO_TERM_SELECTED     480
#define IDS_LVED_POINT_LIMIT          482
#define IDS_LVED_S_PARAMETER          485

// One status-line text and one tip for each button of the tool bar, in the order of their ids.
#define IDS_LVED_FIRST_STATUS 841
// Each tip is 100 above its button's status text: the third button has 843 and 943. An id inserted
// among the buttons shifts the texts of all that follow it, so both runs of strings must move
// along.
#define IDS_LVED_FIRST_TIP    941
