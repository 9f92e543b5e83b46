// Dialogs, menus and strings of Pendrel's resource library.
#pragma once

// The revision control dialog. Its buttons and the popup menu's commands do the same.
#define IDC_REV_LISTLABEL 100
#define IDC_REV_LIST      101
#define IDC_REV_NEWFILE   102
#define IDC_REV_OPENFILE  103
#define IDC_REV_VIEW      104
#define IDC_REV_RESTORE   105
#define IDC_REV_SAVE      106
#define IDC_REV_DELETE    107
#define IDC_REV_HELP      108
#define IDC_REV_CLOSE     109
#define IDC_REV_REPORT    110
#define IDC_REV_PASSWORD  111

#define IDM_REV_RESTORE  1000
#define IDM_REV_DELETE   1001
#define IDM_REV_VIEW     1002
#define IDM_REV_NEWFILE  2000
#define IDM_REV_OPENFILE 2001
#define IDM_REV_PASSWORD 2002
#define IDM_REV_SAVE     2003
#define IDM_REV_REPORT   2004

// REV_SAVE_QVL
#define IDC_REVSAVE_LABEL   101
#define IDC_REVSAVE_COMMENT 102
#define IDC_REVSAVE_SAVE    103

// REV_VIEWDOC
#define IDC_REVVIEW_TEXT  101
#define IDC_REVVIEW_CLOSE 102

#define HELP_REVISIONS 300

#define IDS_REV_OPEN_TITLE       10
#define IDS_REV_NEW_TITLE        11
#define IDS_REV_REPORT_TITLE     16
#define IDS_REV_ASK_DELETE       20
#define IDS_REV_FILE_EXISTS      22
#define IDS_REV_INCOMPLETE       23
#define IDS_REV_CANNOT_OPEN      24
#define IDS_REV_DAMAGED          25
#define IDS_REV_CANNOT_WRITE     26
#define IDS_REV_REPORT_FAILED    27
#define IDS_REV_REPORT_EXISTS    28
#define IDS_REV_ASK_SHOW_REPORT  29
#define IDS_REV_NO_EDITOR        30
#define IDS_REV_NEW_PASSWORD     31
#define IDS_REV_CHANGE_PASSWORD  32
#define IDS_REV_ENTER_PASSWORD   33
#define IDS_REV_PASSWORD_FAILED  34
#define IDS_REV_DELETE_FAILED    35
#define IDS_REV_ADD_FAILED       36
#define IDS_REV_PARTLY_DAMAGED   37
#define IDS_REV_REVISION_DAMAGED 38
#define IDS_REV_COLUMN_NAME      41
#define IDS_REV_COLUMN_DATE      42
#define IDS_REV_COLUMN_LABEL     43
#define IDS_REV_COLUMN_COMMENT   44
#define IDS_REV_WRONG_PASSWORD   70
#define IDS_REV_REPORT_FILE      80
#define IDS_REV_REPORT_DATE      81
#define IDS_REV_REPORT_COUNT     82
#define IDS_REV_REPORT_REVISION  83
#define IDS_REV_REPORT_NAME      84
#define IDS_REV_REPORT_SAVED     85
#define IDS_REV_REPORT_LABEL     86
#define IDS_REV_REPORT_COMMENT   87
#define IDS_REV_FILES            101  // and the patterns at 103
#define IDS_REV_FILES_PATTERNS   103
#define IDS_REV_REPORTS          110  // and the patterns at 112
#define IDS_REV_REPORTS_PATTERNS 112
#define IDS_RTF_CANNOT_OPEN      120
#define IDS_RTF_INCOMPLETE       121
#define IDS_RTF_HEIGHTS_DIFFER   122
#define IDS_RTF_WIDTHS_DIFFER    123
#define IDS_PENDREL_NO_TEXTS     125
#define IDS_PENDREL_WARNING      130
#define IDS_PENDREL_QUESTION     131
#define IDS_PENDREL_ERROR        132
#define IDS_REV_CAPTION          135
