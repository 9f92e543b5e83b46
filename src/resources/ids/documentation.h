// The documentation dialog and the texts of the documentation's generation in QVWIN's resource library.
#pragma once

// DOC_CONFIG. The section boxes stand in section order, and so do the option boxes within a section.
#define IDC_DOC_SECTION_FIRST 100
#define IDC_DOC_LANGUAGE      106
#define IDC_DOC_TEMPLATE      107
#define IDC_DOC_PICTURE_FILES 108
#define IDC_DOC_SECTION_LIST  109
#define IDC_DOC_GENERATE      110
#define IDC_DOC_HELP          111
#define IDC_DOC_DEFAULTS      112
#define IDC_DOC_SAVE          113
#define IDC_DOC_OPTION_FIRST  121
#define IDC_DOC_OPTION_LAST   128

#define IDS_DOC_FOLDER_NOT_MADE 749
#define IDS_DOC_ENGLISH         750
#define IDS_DOC_GERMAN          751
#define IDS_DOC_LOW_SPACE       752
#define IDS_DOC_SECTION_FIRST   754
#define IDS_DOC_OPEN_DOCUMENT   713
#define IDS_DOC_TITLE           130
#define IDS_DOC_NOT_OPENED      23
#define IDS_DOC_FILTER          1100

// The option boxes' labels, by section.
#define IDS_DOC_GENERAL_AUTHOR        760
#define IDS_DOC_GENERAL_CONTENTS      761
#define IDS_DOC_GENERAL_LISTS         762
#define IDS_DOC_GENERAL_ABBREVIATIONS 763
#define IDS_DOC_PROJECT_COMMENT       764
#define IDS_DOC_PROJECT_STATISTICS    765
#define IDS_DOC_STRUCTURE_TEXT        766
#define IDS_DOC_STRUCTURE_FIGURE      767
#define IDS_DOC_VARIABLES_TEXT        771
#define IDS_DOC_VARIABLES_LIST        772
#define IDS_DOC_VARIABLES_INTERFACES  773
#define IDS_DOC_VARIABLES_EACH        774
#define IDS_DOC_VARIABLES_COMMENT     775
#define IDS_DOC_VARIABLES_FIGURE      776
#define IDS_DOC_VARIABLES_POINTS      777
#define IDS_DOC_RULEBLOCKS_TEXT       785
#define IDS_DOC_RULEBLOCKS_EACH       786
#define IDS_DOC_RULEBLOCKS_COMMENT    787
#define IDS_DOC_RULEBLOCKS_PARAMETERS 788
#define IDS_DOC_RULEBLOCKS_RULES      789
#define IDS_DOC_SETTINGS_OPTIONS      792

// The progress of a generation in the status line.
#define IDS_DOC_STATUS_SETTINGS   889
#define IDS_DOC_STATUS_GENERAL    890
#define IDS_DOC_STATUS_PROJECT    891
#define IDS_DOC_STATUS_VARIABLES  892
#define IDS_DOC_STATUS_STRUCTURE  893
#define IDS_DOC_STATUS_RULEBLOCKS 894
#define IDS_DOC_STATUS_VARIABLE   896
#define IDS_DOC_STATUS_CAPTURE    897
#define IDS_DOC_STATUS_CAPTURED   898

#define HELP_DOCUMENTATION 185
