// What the windows of every kind of analyzer share: their captions, numbers and stored places.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/win/window.h"
#include "shell/services/layout.h"

namespace qv {

// The caption of plot n (from 0): the kind's title and the number that the user sees, "Time Plot - 1".
std::string PlotTitle(UINT titleId, int n);

// Creates an analyzer's MDI child, at its stored place while a layout is being applied, else at `place`, and
// activates it. Null when the window refused its WM_CREATE.
HWND OpenAnalyzerWindow(const char* className, const std::string& title, LayoutKind kind, const WindowPlace& place = {},
                        const void* params = nullptr);

// A right click, or a left one with Shift, asks for the context menu: the point of such a click, else nothing.
std::optional<POINT> MenuClickPoint(UINT message, WPARAM wParam, LPARAM lParam);
// For a dialog that fills an analyzer's window: the clicks that ask for the context menu go on to that window, in
// its coordinates. The dialog's answer when the click went on.
std::optional<LRESULT> AnalyzerDialogMouse(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// After a plot closed: the windows from number `from` on show their new numbers.
template <typename List>
void RetitlePlots(List& plots, UINT titleId, int from) {
    for (int n = from; n < plots.count(); ++n)
        SetWindowTextA(plots.WindowAt(n), PlotTitle(titleId, n).c_str());
}

}  // namespace qv
