// The project tree: its labels, messages and pictures.
#pragma once

#define IDS_TREE_INPUTS        50
#define IDS_TREE_OUTPUTS       51
#define IDS_TREE_INTERMEDIATES 52
#define IDS_TREE_RULEBLOCKS    53
#define IDS_TREE_BLOCK_INPUTS  54
#define IDS_TREE_BLOCK_OUTPUTS 55
#define IDS_TREE_REMARKS       56
#define IDS_TREE_ANALYZERS     57
#define IDS_TREE_TIMEPLOTS     58
#define IDS_TREE_TRPLOTS       59
#define IDS_TREE_PLOTS3D       60
#define IDS_TREE_RULEANALYZERS 61
#define IDS_TREE_ONLINE        70

#define IDS_TIMEPLOT_TITLE 104
#define IDS_TRPLOT_TITLE   105
#define IDS_PLOT3D_TITLE   106

#define IDS_TREE_REMARK_TOO_LONG    62
#define IDS_TREE_REMARK_EMPTY       69
#define IDS_TREE_NO_SUCH_VARIABLE   63
#define IDS_TREE_TOO_FEW_TERMS      64
#define IDS_TREE_DISPLAY_OR_FORCE   66
#define IDS_TREE_ASK_REMOVE_FROM_RB 67
#define IDS_TREE_CLIPBOARD_BUSY     68
#define IDS_TREE_LINK_COPIED        685

#define IDS_RB_NAME_TAKEN      311
#define IDS_RB_INPUT_LIMIT     313
#define IDS_RB_OUTPUT_LIMIT    314
#define IDS_RB_INPUT_AS_OUTPUT 316

// Picture i of the tree is the bitmap IDB_TREE_FIRST_IMAGE - i.
#define IDB_TREE_FIRST_IMAGE 170

// The commands of a target's node
#define IDM_TARGETUPLOAD     460
#define IDM_TARGETPASSWORD   461
#define IDM_TARGETPROPERTIES 462
#define IDM_TARGETVIEW       463
#define IDM_TARGETEDIT       464
#define IDM_TARGETDOWNLOAD   465

// Asks the tree to take its comment popup away.
#define WMU_HIDECOMMENT 1135

#define HELP_PROJECT_TREE 105
