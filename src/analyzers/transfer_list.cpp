// The open transfer plots, numbered from 0 in the order of their titles.
#include "analyzers/grid_plots.h"
#include "analyzers/logic/plot_list.h"
#include "analyzers/logic/plot_variables.h"
#include "analyzers/plot_windows.h"
#include "debug/policy.h"
#include "analyzers/transfer_plot.h"
#include "analyzers/transfer_record.h"
#include "platform/win/module.h"
#include "platform/win/window.h"
#include "resources/ids/plots.h"
#include "resources/ids/project_tree.h"
#include "shell/services/app.h"
#include "shell/tree/project_tree.h"

namespace qv {
namespace {

constexpr char kTransferPlotClass[] = "Quorvel_transplot";

PlotList<TransferPlot, HWND>& Plots() {
    static PlotList<TransferPlot, HWND> plots;
    return plots;
}

TransferPlot* Slot(int plot) {
    if (plot == Plots().count() && !Plots().full())
        return &Plots().Pending();
    return Plots().At(plot);
}

const TransferPlot* Existing(int plot) {
    return plot < Plots().count() ? Plots().At(plot) : nullptr;
}

}  // namespace

void TrplotOpen(bool pickDefaults) {
    // A plot shows what the kernel computes, and closes with the run; without one it would outlive the project.
    if (!DbgIsRunning())
        return;
    PlotList<TransferPlot, HWND>& plots = Plots();
    if (plots.full()) {
        ShowInformation(AppFrame(), IDS_TRPLOT_TOO_MANY, {kMaxPlotsOfAKind});
        return;
    }
    if (pickDefaults)
        plots.DropPending();
    if (!plots.HasPending() || !PlotAxesFit(plots.Pending().axes)) {
        const std::optional<PlotAxes> axes = PlotChooseDefaults();
        if (!axes)
            return;
        TrplotSetVariables(plots.count(), *axes, kTrplotDefaultStep);
    }
    const int number = plots.count();
    const TransferPlotParams params{&plots.Pending()};
    const HWND window =
        OpenAnalyzerWindow(kTransferPlotClass, PlotTitle(IDS_TRPLOT_TITLE, number), LAYOUT_TRPLOT, {}, &params);
    if (!window)
        return plots.DropPending();
    params.plot->window = window;
    plots.Commit(window);
    TreeUpdateAnalyzers(TREEANA_ADDTRPLOT, number + 1);
}

void TrplotSetVariables(int plot, const PlotAxes& axes, double step) {
    if (TransferPlot* record = Slot(plot)) {
        record->axes = axes;
        record->step = TrplotSnapStep(step);
    }
}

void TrplotSetHidePanes(int plot, bool hide) {
    if (TransferPlot* record = Slot(plot))
        record->hidePanes = hide;
}

void TrplotCloseAll() {
    while (Plots().count() > 0) {
        const int before = Plots().count();
        DestroyMdiChild(Plots().WindowAt(0));
        if (Plots().count() == before)  // its window is gone already
            Plots().Remove(0);
    }
    Plots().DropPending();
}

int TrplotGetCount() {
    return Plots().count();
}

HWND TrplotGetWindow(int plot) {
    return Plots().WindowAt(plot);
}

PlotAxes TrplotGetVariables(int plot) {
    const TransferPlot* record = Existing(plot);
    return record ? record->axes : PlotAxes{};
}

double TrplotGetStep(int plot) {
    const TransferPlot* record = Existing(plot);
    return record ? record->step : kTrplotDefaultStep;
}

bool TrplotGetHidePanes(int plot) {
    const TransferPlot* record = Existing(plot);
    return record && record->hidePanes;
}

void TrplotRestartTraces() {
    Plots().ForEach([](int, TransferPlot& plot) {
        if (plot.tracing()) {
            TrplotRestartTrace(plot);
            InvalidateRect(plot.map, nullptr, FALSE);
        }
    });
}

void TrplotForwardPalette(UINT message, WPARAM wParam, LPARAM lParam) {
    Plots().ForEach([&](int n, const TransferPlot& plot) {
        if (n == 0)
            SendMessageA(plot.dialog, message, wParam, lParam);
        else
            InvalidateRect(plot.window, nullptr, TRUE);
    });
}

void TrplotRemove(HWND window) {
    const int plot = Plots().Find(window);
    if (!Plots().Remove(plot))
        return;
    RetitlePlots(Plots(), IDS_TRPLOT_TITLE, plot);
    TreeUpdateAnalyzers(TREEANA_DELTRPLOT);
    if (Plots().empty())
        TrplotResources() = {};
}

TrplotShared& TrplotResources() {
    static TrplotShared shared;
    return shared;
}

}  // namespace qv
