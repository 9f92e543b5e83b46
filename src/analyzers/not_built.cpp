// The analyzers are not built yet: none ever opens.
#include "analyzers/rule_analyzer.h"
#include "analyzers/time_plot.h"
#include "analyzers/time_plot_record.h"
#include "analyzers/transfer_plot.h"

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

LRESULT CALLBACK TrplotWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefMDIChildProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK TrplotWin1WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK TrplotWin2WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK TrplotWin3WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK TrplotBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

void TrplotOpen(bool) {}

void TrplotSetVariables(int, const PlotAxes&, double) {}

void TrplotSetHidePanes(int, bool) {}

void TrplotCloseAll() {}

int TrplotGetCount() {
    return 0;
}

HWND TrplotGetWindow(int) {
    return nullptr;
}

PlotAxes TrplotGetVariables(int) {
    return {};
}

double TrplotGetStep(int) {
    return 0;
}

bool TrplotGetHidePanes(int) {
    return false;
}

void TrplotRestartTraces() {}

void TrplotForwardPalette(UINT, WPARAM, LPARAM) {}

void TplotUpdateRuleCells(const RuleBlock&) {}

}  // namespace qv
