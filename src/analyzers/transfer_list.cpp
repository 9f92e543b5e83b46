// The open transfer plots, numbered from 0 in the order of their titles.
#include "analyzers/grid_plot_list.h"
#include "analyzers/transfer_plot.h"
#include "analyzers/transfer_record.h"
#include "resources/ids/plots.h"
#include "resources/ids/project_tree.h"

namespace qv {
namespace {

// Built on the first call and then shared by the functions below, so no caller depends on the
// start-up order of static objects.
GridPlotList<TransferPlot>& Plots() {
    static GridPlotList<TransferPlot> plots({"Quorvel_transplot", IDS_TRPLOT_TITLE, IDS_TRPLOT_TOO_MANY, LAYOUT_TRPLOT,
                                             TREEANA_ADDTRPLOT, TREEANA_DELTRPLOT});
    return plots;
}

}  // namespace

void TrplotOpen(bool pickDefaults) {
    Plots().OpenNext(pickDefaults);
}

void TrplotSetVariables(int plot, const PlotAxes& axes, double step) {
    // Without a record for the number the call has no effect. The step passes through
    // TrplotSnapStep first, so TrplotGetStep may answer with another value than the one given
    // here.
    if (TransferPlot* record = Plots().Slot(plot)) {
        record->axes = axes;
        record->step = TrplotSnapStep(step);
    }
}

void TrplotSetHidePanes(int plot, bool hide) {
    if (TransferPlot* record = Plots().Slot(plot))
        record->hidePanes = hide;
}

void TrplotCloseAll() {
    Plots().CloseAll();
}

int TrplotGetCount() {
    return Plots().count();
}

HWND TrplotGetWindow(int plot) {
    return Plots().WindowAt(plot);
}

PlotAxes TrplotGetVariables(int plot) {
    // A number that yields no record gives empty axes here, and the default step and false in the
    // two getters below, so callers need not check the number first.
    const TransferPlot* record = Plots().Open(plot);
    return record ? record->axes : PlotAxes{};
}

double TrplotGetStep(int plot) {
    const TransferPlot* record = Plots().Open(plot);
    return record ? record->step : kTrplotDefaultStep;
}

bool TrplotGetHidePanes(int plot) {
    const TransferPlot* record = Plots().Open(plot);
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
    Plots().ForwardPalette(message, wParam, lParam);
}

void TrplotRemove(HWND window) {
    // A true result drops the shared brushes, pen and cursor together. TrplotCreatePanes takes the
    // empty brushes as its sign to build them all again.
    if (Plots().RemoveWindow(window))
        TrplotResources() = {};
}

TrplotShared& TrplotResources() {
    static TrplotShared shared;
    return shared;
}

}  // namespace qv
