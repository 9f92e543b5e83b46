// The open 3D plots or transfer plots, and what both kinds do alike with them. A Plot has its `axes`, its MDI child
// `window` and its `dialog`.
#pragma once

#include <windows.h>

#include <optional>

#include "analyzers/grid_plots.h"
#include "analyzers/logic/plot_list.h"
#include "analyzers/logic/plot_variables.h"
#include "analyzers/plot_windows.h"
#include "debug/policy.h"
#include "platform/win/module.h"
#include "platform/win/window.h"
#include "shell/services/analyzer_tree.h"
#include "shell/services/app.h"
#include "shell/services/layout.h"

namespace qv {

// The creation parameter of a plot's windows.
template <typename Plot>
struct GridPlotParams {
    Plot* plot;
};

// How a kind of plot is shown: its window class, its title and too-many message, its layout line and tree items.
struct GridPlotKind {
    const char* className;
    UINT titleId;
    UINT tooManyId;
    LayoutKind layout;
    TreeAnalyzerChange addToTree;
    TreeAnalyzerChange removeFromTree;
};

template <typename Plot>
class GridPlotList : public PlotList<Plot, HWND> {
public:
    explicit GridPlotList(const GridPlotKind& kind) : kind_(kind) {}

    // An open plot, or the one that the setters prepare as the next; null for any other number.
    Plot* Slot(int n) {
        if (n == this->count() && !this->full())
            return &this->Pending();
        return this->At(n);
    }
    const Plot* Open(int n) { return n < this->count() ? this->At(n) : nullptr; }

    // Opens the plot that the layout has prepared, or one on the default variables. A plot shows what the kernel
    // computes and closes with the run, so without one there is none: it would outlive the project.
    void OpenNext(bool pickDefaults) {
        if (!DbgIsRunning())
            return;
        if (this->full())
            return ShowInformation(AppFrame(), kind_.tooManyId, {kMaxPlotsOfAKind});
        if (pickDefaults)
            this->DropPending();
        if (!this->HasPending() || !PlotAxesFit(this->Pending().axes)) {
            const std::optional<PlotAxes> axes = PlotChooseDefaults();
            if (!axes)
                return;
            this->Pending().axes = *axes;
        }
        const int number = this->count();
        const GridPlotParams<Plot> params{&this->Pending()};
        const HWND window =
            OpenAnalyzerWindow(kind_.className, PlotTitle(kind_.titleId, number), kind_.layout, {}, &params);
        if (!window)
            return this->DropPending();
        params.plot->window = window;
        this->Commit(window);
        TreeUpdateAnalyzers(kind_.addToTree, number + 1);
    }

    // Each removal moves the others down, so the first is closed until none is left.
    void CloseAll() {
        while (this->count() > 0) {
            const int before = this->count();
            DestroyMdiChild(this->WindowAt(0));
            if (this->count() == before)  // its window is gone already
                this->Remove(0);
        }
        this->DropPending();
    }

    // The first plot realises the palette; the others only draw again.
    void ForwardPalette(UINT message, WPARAM wParam, LPARAM lParam) {
        this->ForEach([&](int n, const Plot& plot) {
            if (n == 0)
                SendMessageA(plot.dialog, message, wParam, lParam);
            else
                InvalidateRect(plot.window, nullptr, TRUE);
        });
    }

    // From the MDI child's WM_DESTROY: the later plots move down one number. Whether that was the last one.
    bool RemoveWindow(HWND window) {
        const int n = this->Find(window);
        if (!this->Remove(n))
            return false;
        RetitlePlots(*this, kind_.titleId, n);
        TreeUpdateAnalyzers(kind_.removeFromTree);
        return this->empty();
    }

private:
    GridPlotKind kind_;
};

// For a plot's MDI child: the popup menu on a right click or a click with Shift, and on the keyboard's command.
bool PlotWindowShowsMenu(HWND window, HMENU popup, UINT message, WPARAM wParam, LPARAM lParam);

// What the MDI children of both grid plots do alike: the popup, creation, commands and the menu states on activation.
// The plot's window gives OnCreate(), OnCommand(command) and ShowMenuStates(); nullopt leaves the message to it.
template <typename PlotWindow>
std::optional<LRESULT> GridPlotWindowMessage(PlotWindow& plot, HWND window, HMENU popup, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    if (PlotWindowShowsMenu(window, popup, message, wParam, lParam))
        return 0;
    switch (message) {
    case WM_CREATE: plot.OnCreate(); return 0;
    case WM_COMMAND:
        if (plot.OnCommand(LOWORD(wParam)))
            return 0;
        break;
    case WM_MDIACTIVATE:
        if (reinterpret_cast<HWND>(lParam) == window)
            plot.ShowMenuStates();
        break;
    }
    return std::nullopt;
}

// For a plot's dialog: a click activates the plot, the clicks that bring the popup menu go to the MDI child, and a
// change of the system's palette realises the shared one again.
std::optional<LRESULT> PlotDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace qv
