// Strings, dialogs and controls of the engine's resource library, apart from those of the code generators.
#pragma once

#define IDS_CAPTION_GENERATOR 166
#define IDS_CAPTION_COMPILER  182
#define IDS_CAPTION_KERNEL    350

// The knowledge base
#define IDS_KB_NO_INPUTS        300
#define IDS_KB_NO_OUTPUTS       301
#define IDS_KB_NO_RULES         302
#define IDS_KB_TOO_MANY_TERMS   309
#define IDS_KB_BAD_RULE_BLOCK   351
#define IDS_KB_BAD_LV_ID        352
#define IDS_KB_BAD_TERM         353
#define IDS_KB_BAD_TERM_COUNT   354
#define IDS_KB_BAD_CONDITIONS   358
#define IDS_KB_BLOCK_ORDER      359
#define IDS_KB_BLOCK_TOO_LARGE  360
#define IDS_KB_DUPLICATE_LV_ID  361
#define IDS_KB_TOO_MANY_OUTPUTS 364
#define IDS_KB_BAD_LV_KIND      365
#define IDS_KB_NO_INTERFACE     366
#define IDS_KB_TARGET_RULES     369
#define IDS_KB_BAD_INDEX        370
#define IDS_KB_NO_OUTPUT        371
#define IDS_KB_S_SHAPE_LIMITED  375
#define IDS_KB_TOO_MANY_VALUES  376
#define IDS_KB_TOO_MANY_POINTS  377

// The runtime image
#define IDS_IMG_TEXT_TOO_LARGE 110
#define IDS_IMG_TOO_LARGE      313
#define IDS_IMG_BAD_TABLE      373
#define IDS_IMG_BAD_TERM_KIND  374
#define IDS_IMG_NO_TEXT        378

// The status line
#define IDS_STATUS_LOADING_KB 171
#define IDS_STATUS_VARIABLE   604
#define IDS_STATUS_TERM       605
#define IDS_STATUS_RULE_BLOCK 606

// The library
#define IDS_KERNEL_FILE_MISSING 450
#define IDS_SYSTEM_NAME         491
#define IDS_SYSTEM_VERSION      492
#define IDS_NO_TEXT_EDITOR      451

// The target's password; also the modes of its dialogs
#define IDS_PASSWORD_CHANGE 950
#define IDS_PASSWORD_WRONG  951
#define IDS_PASSWORD_ENTER  952
#define IDS_PASSWORD_NEW    953

// Errors of the online channel
#define IDS_CAPTION_CHANNEL    3000
#define IDS_LINE_BREAK         3001
#define IDS_LINE_FRAME         3002
#define IDS_LINE_IO            3003
#define IDS_LINE_MODE          3004
#define IDS_LINE_OVERRUN       3005
#define IDS_LINE_RECEIVE_FULL  3006
#define IDS_LINE_PARITY        3007
#define IDS_LINE_SEND_FULL     3008
#define IDS_CHANNEL_LINE_ERROR 3009
#define IDS_CHANNEL_PORT_ERROR 3010
#define IDS_PORT_MISSING       3011
#define IDS_PORT_IN_USE        3012
#define IDS_PORT_SETTINGS      3013
#define IDS_PORT_TIMEOUT       3014
#define IDS_PORT_PROTOCOL      3015

// ABOUT
#define IDC_ABOUT_PICTURE  100
#define IDC_ABOUT_TITLE    101
#define IDC_ABOUT_INFO     102
#define IDC_ABOUT_STARTING 103

// EXTOPT: the check box of an option is this plus the option's number
#define IDC_EXTOPT_FIRST 100

#define HELP_EXTENDED_OPTIONS 990
