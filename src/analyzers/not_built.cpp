// The analyzers are not built yet: none ever opens.
#include "analyzers/rule_analyzer.h"
#include "analyzers/time_plot.h"
#include "analyzers/time_plot_record.h"

namespace qv {

void TplotRemapRules(const RuleBlock&, std::span<const int>) {}

void TplotShiftRuleIndexes(const RuleBlock&, int, RuleShift) {}

void TplotConfigure(HWND, int) {}

void TplotUpdateRuleCells(const RuleBlock&) {}

}  // namespace qv
