// The rule analyzer.
#pragma once

#define IDS_RULEANA_TITLE        113
#define IDS_RULEANA_FIRST_COLUMN 642  // the six column headers follow

// The status-line texts and tips of the variable box and the buttons 101 to 103, in that order.
#define IDS_RULEANA_SELECTOR_STATUS 1520
#define IDS_RULEANA_SELECTOR_TIP    1620

#define HELP_RULEANA 177

// Dialog RULE_ANALYZER
#define IDC_RULEANA_LIST     100
#define IDC_RULEANA_SORTAGGR 101
#define IDC_RULEANA_SORTCOMP 102
#define IDC_RULEANA_HELP     103
#define IDC_RULEANA_VARIABLE 121
#define IDC_RULEANA_VALUE    130

// The commands of the variable submenu: one for each variable that the selector lists.
#define IDM_RULEANA_FIRST_VARIABLE 100
