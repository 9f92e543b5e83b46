// Strings, dialogs and controls of the online link in the engine's resource library.
#pragma once

#define IDS_CAPTION_PROTOCOL 176
#define IDS_CAPTION_TARGET   177

#define IDS_ONL_LOADING_TEXT   178
#define IDS_ONL_STORING_TEXT   179
#define IDS_ONL_TEXT_TOO_LARGE 321
#define IDS_ONL_TARGET_OLDER   325
#define IDS_ONL_TARGET_NEWER   326
#define IDS_ONL_NOT_ACCEPTED   327
#define IDS_ONL_REQUEST_OPEN   328
#define IDS_ONL_TEXT_DAMAGED   329

// Marks of the failed compatibility tests
#define IDS_COMPAT_MEMORY    900
#define IDS_COMPAT_INPUTS    901
#define IDS_COMPAT_OUTPUTS   902
#define IDS_COMPAT_DATA_TYPE 903
#define IDS_COMPAT_DOUBLES   904
#define IDS_COMPAT_STATE     905
#define IDS_COMPAT_TRACE     906

// Columns and rows of the properties and download dialogs
#define IDS_OC_PROPERTY      960
#define IDS_OC_PC            961
#define IDS_OC_TARGET        962
#define IDS_OC_RESULT        963
#define IDS_OC_NAME          964
#define IDS_OC_INPUTS        965
#define IDS_OC_OUTPUTS       966
#define IDS_OC_STATE         967
#define IDS_OC_TRACE         968
#define IDS_OC_DATA_TYPE     969
#define IDS_OC_PROJECT_TEXT  970
#define IDS_OC_BYTE_ORDER    971
#define IDS_OC_MEMORY_USED   973
#define IDS_OC_MEMORY_FREE   974
#define IDS_OC_MEMORY        975
#define IDS_OC_NUMBER_FORMAT 976
#define IDS_OC_VALUE         977
#define IDS_OC_NO_TEXT_ROOM  978
#define IDS_OC_TEXT_NONE     979
#define IDS_OC_DESIGN_MODE   980
#define IDS_OC_TARGETS       981
#define IDS_OC_TEXT_ROOM     982
#define IDS_OC_TEXT_STORED   983

#define IDC_OC_HELP    1001
#define IDC_OC_CHANNEL 1003
#define IDC_OC_TARGET  1004

#define HELP_TARGET_PROPERTIES 1002
