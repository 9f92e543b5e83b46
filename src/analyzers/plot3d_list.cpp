// The open 3D plots, numbered from 0 in the order of their titles.
#include "analyzers/grid_plots.h"
#include "analyzers/logic/plot_list.h"
#include "analyzers/logic/plot_variables.h"
#include "analyzers/plot3d.h"
#include "analyzers/plot3d_record.h"
#include "analyzers/plot_windows.h"
#include "debug/policy.h"
#include "platform/win/module.h"
#include "platform/win/window.h"
#include "resources/ids/plots.h"
#include "resources/ids/project_tree.h"
#include "shell/services/app.h"
#include "shell/tree/project_tree.h"

namespace qv {
namespace {

constexpr char kPlot3dClass[] = "Quorvel_3dplot";

PlotList<Plot3d, HWND>& Plots() {
    static PlotList<Plot3d, HWND> plots;
    return plots;
}

// An open plot, or the one being prepared; null for any other number.
Plot3d* Slot(int plot) {
    if (plot == Plots().count() && !Plots().full())
        return &Plots().Pending();
    return Plots().At(plot);
}

const Plot3d* Existing(int plot) {
    return plot < Plots().count() ? Plots().At(plot) : nullptr;
}

}  // namespace

void Plot3dOpen(bool pickDefaults) {
    // A plot shows what the kernel computes, and closes with the run; without one it would outlive the project.
    if (!DbgIsRunning())
        return;
    PlotList<Plot3d, HWND>& plots = Plots();
    if (plots.full()) {
        ShowInformation(AppFrame(), IDS_PLOT3D_TOO_MANY, {kMaxPlotsOfAKind});
        return;
    }
    if (pickDefaults)
        plots.DropPending();
    if (!plots.HasPending() || !PlotAxesFit(plots.Pending().axes)) {
        const std::optional<PlotAxes> axes = PlotChooseDefaults();
        if (!axes)
            return;
        Plot3dSetVariables(plots.count(), *axes);
    }
    const int number = plots.count();
    const Plot3dParams params{&plots.Pending()};
    const HWND window =
        OpenAnalyzerWindow(kPlot3dClass, PlotTitle(IDS_PLOT3D_TITLE, number), LAYOUT_PLOT3D, {}, &params);
    if (!window)
        return plots.DropPending();
    params.plot->window = window;
    plots.Commit(window);
    TreeUpdateAnalyzers(TREEANA_ADDPLOT3D, number + 1);
}

void Plot3dSetVariables(int plot, const PlotAxes& axes) {
    if (Plot3d* record = Slot(plot); record && record->axes != axes) {
        record->axes = axes;
        record->recompute = true;
    }
}

void Plot3dSetStep(int plot, double step) {
    if (Plot3d* record = Slot(plot))
        record->SetStep(step);
}

void Plot3dSetLayout(int plot, const Plot3dView& view) {
    if (Plot3d* record = Slot(plot))
        record->view = Plot3dSnapView(view);
}

void Plot3dSetPalette(int plot, int scheme) {
    if (Plot3d* record = Slot(plot))
        record->scheme = scheme >= 0 && scheme < kColourSchemes ? scheme : 0;
}

void Plot3dCloseAll() {
    while (Plots().count() > 0) {
        const int before = Plots().count();
        DestroyMdiChild(Plots().WindowAt(0));
        if (Plots().count() == before)  // its window is gone already
            Plots().Remove(0);
    }
    Plots().DropPending();
}

int Plot3dGetCount() {
    return Plots().count();
}

HWND Plot3dGetWindow(int plot) {
    return Plots().WindowAt(plot);
}

PlotAxes Plot3dGetVariables(int plot) {
    const Plot3d* record = Existing(plot);
    return record ? record->axes : PlotAxes{};
}

double Plot3dGetStep(int plot) {
    const Plot3d* record = Existing(plot);
    return record ? record->step : kPlot3dDefaultStep;
}

Plot3dView Plot3dGetLayout(int plot) {
    const Plot3d* record = Existing(plot);
    return record ? record->view : Plot3dView{};
}

int Plot3dGetPalette(int plot) {
    const Plot3d* record = Existing(plot);
    return record ? record->scheme : 0;
}

void Plot3dForwardPalette(UINT message, WPARAM wParam, LPARAM lParam) {
    Plots().ForEach([&](int n, const Plot3d& plot) {
        if (n == 0)
            SendMessageA(plot.dialog, message, wParam, lParam);
        else
            InvalidateRect(plot.window, nullptr, TRUE);
    });
}

void Plot3dRemove(HWND window) {
    const int plot = Plots().Find(window);
    if (!Plots().Remove(plot))
        return;
    RetitlePlots(Plots(), IDS_PLOT3D_TITLE, plot);
    TreeUpdateAnalyzers(TREEANA_DELPLOT3D);
    if (Plots().empty())
        Plot3dResources() = {};
}

Plot3dShared& Plot3dResources() {
    static Plot3dShared shared;
    return shared;
}

}  // namespace qv
