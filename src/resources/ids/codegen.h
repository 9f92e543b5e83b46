// The code generators' share of the engine's resource library.
#pragma once

#define IDS_GENERATION_FAILED 103
#define IDS_STATUS_GENERATING 602

// The two notices at the head of every generated file, each of two halves
#define IDS_NOTICE_1A 150
#define IDS_NOTICE_1B 151
#define IDS_NOTICE_2A 152
#define IDS_NOTICE_2B 153

#define IDS_CAPTION_COBOL       185
#define IDS_COBOL_FILE_NAME     111
#define IDS_COBOL_NAME_START    112
#define IDS_COBOL_NAME_TWICE    113
#define IDS_COBOL_NAME_LENGTH   114
#define IDS_COBOL_NAME_END      115
#define IDS_COBOL_NAME_RESERVED 116
#define IDS_COBOL_NAME_DIGITS   117

// Two i/o values that generated code would give one name
#define IDS_GEN_NAME_TWICE 118

// Kinds of file; the pattern of each is two numbers on
#define IDS_TITLE_GENERATE   1000
#define IDS_FILTER_MATLAB    1030
#define IDS_PATTERN_MATLAB   1032
#define IDS_FILTER_LISTING   1040
#define IDS_PATTERN_LISTING  1042
#define IDS_FILTER_RUNTIME   1050
#define IDS_PATTERN_RUNTIME  1052
#define IDS_FILTER_C_SOURCE  1101
#define IDS_PATTERN_C_SOURCE 1103
#define IDS_FILTER_COBOL     1190
#define IDS_PATTERN_COBOL    1192

// PRECOMP_INFO
#define IDC_GENFILES_LIST        100
#define IDC_GENFILES_FIRST_SIZE  101
#define IDC_GENFILES_SECOND_SIZE 102
#define IDC_GENFILES_VIEW        103
#define IDC_GENFILES_CLOSE       104
#define IDC_GENFILES_BEEP        105
