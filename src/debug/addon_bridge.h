// This program's side of the cooperation with the optional learning add-on.
#pragma once

#include <windows.h>

namespace qv {

struct LingVar;
struct RuleBlock;
struct Term;

// Asks for a data file and hands its samples to the add-on. Returns whether the add-on has them.
bool AddonImportSamples();

// Lets the user open one term for learning (dialog NEURO_TERM) or, without a term, all of them (NEURO_ALL_TERM).
void AddonEditLearnRange(HWND owner, LingVar& variable, Term* term);

// Lets the user open one rule of the block for learning (dialog NEURO_DOS). Returns whether the user confirmed.
bool AddonEditRuleOpenRange(HWND owner, RuleBlock& block, int rule);

// Lets the user open every rule of the block, or the selected rows of its spreadsheet editor, for learning (dialog
// NEURO_ALL_DOS). Returns whether the user confirmed.
bool AddonEditAllRuleOpenRanges(HWND owner, RuleBlock& block);

}  // namespace qv
