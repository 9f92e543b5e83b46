// Messages of the project model.
#pragma once

#define IDS_NOT_AN_IDENTIFIER 27  // the name, the longest length

// Rule blocks and rules.
#define IDS_RULES_CUT_TO_LIMIT  321  // the limit
#define IDS_TOO_MANY_RULES      322  // the count, as a text
#define IDS_KEEP_RULES_OF_INPUT 323  // the variable, the block
#define IDS_RULE_BLOCK_LIMIT    325  // the limit

// Variables.
#define IDS_INTERFACE_LIMIT         380  // the limit
#define IDS_CONFIRM_DELETE_LV       440  // the variable
#define IDS_LV_NAME_TAKEN           441  // the name
#define IDS_LV_LIMIT                442  // the limit
#define IDS_INVERSE_TERMS_MISPLACED 443  // the variable
#define IDS_PARAMETER_CAPTION       478

// Terms.
#define IDS_TERM_LIMIT                451  // the limit
#define IDS_CONFIRM_DELETE_TERM       452  // the term
#define IDS_NO_DELETE_WHILE_DEBUGGING 453
#define IDS_NAME_TOO_LONG_FOR_INVERSE 460  // the longest length
#define IDS_INVERSE_NOT_CONVERTIBLE   461  // the base term
#define IDS_CONVERT_INVERSE_TERMS     462
#define IDS_LAST_TERM_STAYS           468
#define IDS_LAST_POSITIVE_TERM_STAYS  469
#define IDS_LAST_BASE_TERM_STAYS      470
#define IDS_SHAPE_REFUSED             481
#define IDS_POINTS_COINCIDE           483
#define IDS_THREE_POINTS_IN_LINE      484
#define IDS_TERM_NAME_TAKEN           486  // the name

// The structure check: one line per bit of its errors and warnings.
#define IDS_STRUCTURE_CYCLE       1200
#define IDS_STRUCTURE_DEADEND     1201
#define IDS_STRUCTURE_NOLV        1202
#define IDS_STRUCTURE_UNREACHED   1203
#define IDS_STRUCTURE_OPENINPUT   1204
#define IDS_STRUCTURE_OPENOUTPUT  1205
#define IDS_STRUCTURE_EMPTY       1206
#define IDS_STRUCTURE_TOODEEP     1207
#define IDS_STRUCTURE_UNCONNECTED 1210
#define IDS_STRUCTURE_SHARED      1211
