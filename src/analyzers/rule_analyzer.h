// Rule analyzers: the rules that fire for one variable. Analyzers are numbered from 0.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "analyzers/logic/views.h"

namespace qv {

struct LingVar;

LRESULT CALLBACK RuleAnaWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Without a variable it takes the first output.
void RuleAnaOpen(LingVar* variable = nullptr, const std::optional<RuleAnalyzerView>& view = std::nullopt);

void RuleAnaCloseAll();

int RuleAnaGetCount();
HWND RuleAnaGetWindow(int analyzer);
std::string RuleAnaGetLvName(int analyzer);
RuleAnalyzerView RuleAnaGetLayout(int analyzer);

// The number of the analyzer with that MDI window, or kNoRuleAnalyzer; and the variable that it shows.
constexpr int kNoRuleAnalyzer = 255;
int RuleAnaFindIndex(HWND window);
LingVar* RuleAnaGetLv(HWND window);
// Shows another variable in the analyzer with that MDI window.
void RuleAnaSwitch(HWND window, LingVar& variable);

}  // namespace qv
