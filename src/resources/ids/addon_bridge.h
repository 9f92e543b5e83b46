// What the program shows for the learning add-on: the sample import and the dialogs of learning ranges.
#pragma once

#define IDS_ADDON_SAMPLES_TITLE    129
#define IDS_ADDON_BAD_RANGE        660
#define IDS_ADDON_NO_OUTPUTS       661  // the path
#define IDS_ADDON_TOO_MANY_SAMPLES 662  // the limit, as a text
#define IDS_ADDON_SAMPLES_READ     869  // followed by the count
#define IDS_ADDON_READING_SAMPLES  870

// Dialogs NEURO_ALL_DOS, NEURO_DOS, NEURO_ALL_TERM and NEURO_TERM
#define IDC_LEARN_LOW        101
#define IDC_LEARN_HIGH       102
#define IDC_LEARN_OPEN       103
#define IDC_LEARN_HELP       104
#define IDC_LEARN_LOW_LABEL  105
#define IDC_LEARN_HIGH_LABEL 106

// In the add-on's help file.
#define HELP_ADDON_ALL_RULES 154
#define HELP_ADDON_RULE      155
#define HELP_ADDON_ALL_TERMS 156
#define HELP_ADDON_TERM      157
