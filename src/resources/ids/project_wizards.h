// The dialogs that generate a project: GENERATE_PROJECT and the project wizard WIZARD.
#pragma once

#define IDS_WIZ_SAMPLES_TITLE     127
#define IDS_WIZ_EMPTY_RANGE       528
#define IDS_WIZ_SAMPLE_VARIABLES  529
#define IDS_WIZ_SAMPLE_SPLIT      530
#define IDS_WIZ_INPUT_COUNT       531
#define IDS_WIZ_OUTPUT_COUNT      532
#define IDS_WIZ_INTER_COUNT       533
#define IDS_WIZ_TERM_COUNT        534
#define IDS_WIZ_TOO_MANY_TERMS    535
#define IDS_WIZ_TOO_MANY_LVS      536
#define IDS_WIZ_NAME_TAKEN        537
#define IDS_WIZ_ASK_FINISH        538
#define IDS_WIZ_NAME_MISSING      539
#define IDS_WIZ_INPUT             540
#define IDS_WIZ_OUTPUT            541
#define IDS_WIZ_INTERMEDIATE      542
// The five page texts 543 to 547 run in the same order as the pages' control ranges below: start,
// counts, variable, output, rules. Keep both orders alike when a page is added.
#define IDS_WIZ_PAGE_START        543
#define IDS_WIZ_PAGE_COUNTS       544
#define IDS_WIZ_PAGE_VARIABLE     545
#define IDS_WIZ_PAGE_OUTPUT       546
#define IDS_WIZ_PAGE_RULES        547
#define IDS_WIZ_DOS_RANGE         548
#define IDS_WIZ_SAMPLE_RANGE      549
#define IDS_STATUS_MAKE_VARIABLES 871
#define IDS_STATUS_MAKE_BLOCKS    872

// These numbers recur in the wizard, where 102 is IDC_WIZ_BACK; that does no harm, as a control id
// has to be unique only within its own dialog.
#define IDC_GEN_INPUTS       101
#define IDC_GEN_INPUT_TERMS  102
#define IDC_GEN_OUTPUTS      103
#define IDC_GEN_OUTPUT_TERMS 104
#define IDC_GEN_RULEBLOCKS   105
#define IDC_GEN_IMPORT       106
#define IDC_GEN_SAMPLE_FILE  107
#define IDC_GEN_HELP         108

// The controls of the wizard's frame lie below 300, outside each page's range, so a pass over the
// range of one page does not touch them.
#define IDC_WIZ_HELP        100
#define IDC_WIZ_BACK        102
#define IDC_WIZ_NEXT        103
#define IDC_WIZ_FINISH      104
#define IDC_WIZ_DESCRIPTION 105

// Each page of the wizard is a range of ids. Labels and frames take the ids between those named here.
#define IDC_WIZ_START_FIRST 300
#define IDC_WIZ_ADD         305
#define IDC_WIZ_NEW         306
#define IDC_WIZ_SAMPLES     309
// The last id is part of the range, here the samples control itself. The next page begins at 310,
// so a control added to this page must take a free id from 300 to 309.
#define IDC_WIZ_START_LAST  309

#define IDC_WIZ_COUNTS_FIRST  310
#define IDC_WIZ_INPUTS        318
#define IDC_WIZ_OUTPUTS       320
#define IDC_WIZ_INTERMEDIATES 322
#define IDC_WIZ_INPUT_TERMS   324
#define IDC_WIZ_OUTPUT_TERMS  326
#define IDC_WIZ_INTER_TERMS   328
#define IDC_WIZ_COUNTS_LAST   328

#define IDC_WIZ_VARIABLE_FIRST 329
#define IDC_WIZ_VARIABLE_TITLE 329
#define IDC_WIZ_NAME           331
#define IDC_WIZ_MINIMUM        333
#define IDC_WIZ_MAXIMUM        335
#define IDC_WIZ_TERMS          337
#define IDC_WIZ_SCHEME         339
#define IDC_WIZ_VARIABLE_LAST  339

#define IDC_WIZ_OUTPUT_FIRST 340
#define IDC_WIZ_OUTPUT_NAME  341
#define IDC_WIZ_COM          343
#define IDC_WIZ_MOM          344
// Reaches past the last named control, 344, so that 345 and 346 still count as part of this page.
#define IDC_WIZ_OUTPUT_LAST  346

#define IDC_WIZ_RULES_FIRST 347
#define IDC_WIZ_RULEBLOCKS  353
#define IDC_WIZ_MAKE_RULES  354
#define IDC_WIZ_RANDOM_DOS  355
#define IDC_WIZ_FIXED_DOS   356
#define IDC_WIZ_DOS         357
#define IDC_WIZ_RULES_LAST  357

#define HELP_GENERATE_PROJECT 110
#define HELP_WIZ_START        111
#define HELP_WIZ_COUNTS       112
#define HELP_WIZ_VARIABLE     113
#define HELP_WIZ_OUTPUT       114
#define HELP_WIZ_RULES        115
