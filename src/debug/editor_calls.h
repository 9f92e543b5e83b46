// What the debug modes ask of the editors of variables and rule blocks. Those stand above the debug modes and depend
// on them, so they answer through these calls, which the frame connects when it is made; until then each call does
// nothing.
#pragma once

#include <windows.h>

#include <functional>

namespace qv {

struct LingVar;
struct RuleBlock;

struct EditorCalls {
    // The variable's editor, or null while it is closed.
    std::function<HWND(const LingVar& variable)> variableEditor = [](const LingVar&) -> HWND { return nullptr; };
    // Opens the variable's editor, or brings the open one forward.
    std::function<void(LingVar& variable, HWND owner)> openVariableEditor = [](LingVar&, HWND) {};
    // The open editor shows the variable's current value.
    std::function<void(const LingVar& variable)> showValue = [](const LingVar&) {};
    // The open editor decides anew whether its value cursor may be dragged: a DDE link came or went.
    std::function<void(const LingVar& variable)> enableValueCursor = [](const LingVar&) {};
    // The block's spreadsheet editor, or null while it is closed.
    std::function<HWND(const RuleBlock& block)> spreadsheet = [](const RuleBlock&) -> HWND { return nullptr; };
    // Opens the rules of the block for learning within low..high: those of the selected rows of its open
    // spreadsheet, or all.
    std::function<void(RuleBlock& block, double low, double high)> openForLearning = [](RuleBlock&, double, double) {};
};

void DbgConnectEditors(EditorCalls calls);
const EditorCalls& DbgEditors();

}  // namespace qv
