// Plotted rules do not follow their blocks' renumbering yet.
#include "analyzers/time_plot.h"

namespace qv {

void TplotRemapRules(const RuleBlock&, std::span<const int>) {}

void TplotShiftRuleIndexes(const RuleBlock&, int, RuleShift) {}

void TplotUpdateRuleCells(const RuleBlock&) {}

}  // namespace qv
