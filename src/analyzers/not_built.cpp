// The analyzers are not built yet: none ever opens.
#include "analyzers/rule_analyzer.h"
#include "analyzers/time_plot.h"
#include "analyzers/time_plot_record.h"

namespace qv {

LRESULT CALLBACK RuleAnaWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefMDIChildProcA(window, message, wParam, lParam);
}

void RuleAnaOpen(LingVar*, const std::optional<RuleAnalyzerView>&) {}

void RuleAnaCloseAll() {}
int RuleAnaGetCount() {
    return 0;
}

HWND RuleAnaGetWindow(int) {
    return nullptr;
}

std::string RuleAnaGetLvName(int) {
    return {};
}

RuleAnalyzerView RuleAnaGetLayout(int) {
    return {};
}

void TplotRemapRules(const RuleBlock&, std::span<const int>) {}

void TplotShiftRuleIndexes(const RuleBlock&, int, RuleShift) {}

void TplotConfigure(HWND, int) {}

void TplotUpdateRuleCells(const RuleBlock&) {}

}  // namespace qv
