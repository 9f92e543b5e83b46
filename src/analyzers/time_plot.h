// Time plots: values, term degrees and rule firings over the steps of a debug run. Plots are numbered from 0.
#pragma once

#include <windows.h>

#include <span>
#include <string>

#include "analyzers/logic/time_plot_items.h"
#include "analyzers/logic/views.h"

#include "model/records/changes.h"

namespace qv {

struct LingVar;
struct RuleBlock;
struct Term;

LRESULT CALLBACK TplotWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK TplotAreaWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK TplotCursorWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Opens a plot as the last one; false when there are too many.
bool TplotCreate(const TimePlotView& view = {});
void TplotCloseAll();

int TplotGetCount();
HWND TplotGetWindow(int plot);
TimePlotView TplotGetLayout(int plot);

int TplotGetItemCount(int plot);

// "variable", "variable.term" or "block.row.column".
std::string TplotGetItemText(int plot, int item);
void TplotRestoreItems(int plot, std::span<const TimePlotItem> items);

// Clears the samples of every plot: a debug mode has started or changed, or file mode has jumped.
void TplotResetAll();

// Whether plot n shows the variable (with `valueOnly`, its value rather than one of its terms), or the term.
bool TplotHasLvItem(const LingVar& variable, int plot, bool valueOnly);
bool TplotHasTermItem(const Term& term, int plot);

// Whether some plot shows a term of the variable, whose degrees must then be fetched with every pass.
bool TplotHasLvTerm(const LingVar& variable);

// Keep the plotted rules right when a block's rules change places. `map` gives the new index of each old one.
void TplotRemapRules(const RuleBlock& block, std::span<const int> map);
void TplotShiftRuleIndexes(const RuleBlock& block, int index, RuleShift how);

// What the rule editors ask of the plots. A rule is plotted by its index in the block's rule table; rows and columns
// are the editor's cells, counted from 1. With `ask`, a plotted rule is reported to the user before the answer.
bool TplotIsRulePlotted(const RuleBlock& block, int rule, bool ask);
bool TplotIsAnyRulePlotted(const RuleBlock& block, std::span<const int> rules, bool ask);
bool TplotIsRowPlotted(const RuleBlock& block, int row, bool ask);
void TplotAddRule(int plot, RuleBlock& block, int rule, int row, int column);

// Takes the composition values that an editor has just fetched for its rules.
void TplotSampleRules();

// The block's rules have moved between cells: every rule item takes its cell again from the editor's rows.
void TplotUpdateRuleCells(const RuleBlock& block);

// A row was inserted before `row`: the items of later rows move down by one.
void TplotShiftRows(const RuleBlock& block, int row);

}  // namespace qv
