// The open 3D plots, numbered from 0 in the order of their titles.
#include "analyzers/grid_plot_list.h"
#include "analyzers/plot3d.h"
#include "analyzers/plot3d_record.h"
#include "resources/ids/plots.h"
#include "resources/ids/project_tree.h"

namespace qv {
namespace {

// Keeps the open 3D plots in one list, created at its first use, and lets callers reach a plot by
// number. Setters look the record up with Slot and getters with Open; without a record a setter
// does nothing and a getter answers with a default. Changing the variables or the step only marks
// the grid for computing again, and no function here computes it.
GridPlotList<Plot3d>& Plots() {
    static GridPlotList<Plot3d> plots(
        {"Quorvel_3dplot", IDS_PLOT3D_TITLE, IDS_PLOT3D_TOO_MANY, LAYOUT_PLOT3D, TREEANA_ADDPLOT3D, TREEANA_DELPLOT3D});
    return plots;
}

}  // namespace

void Plot3dOpen(bool pickDefaults) {
    Plots().OpenNext(pickDefaults);
}

void Plot3dSetVariables(int plot, const PlotAxes& axes) {
    // Equal axes are left alone, so setting the same variables again does not cost a new
    // computation.
    if (Plot3d* record = Plots().Slot(plot); record && record->axes != axes) {
        record->axes = axes;
        record->recompute = true;
    }
}

void Plot3dSetStep(int plot, double step) {
    if (Plot3d* record = Plots().Slot(plot))
        record->SetStep(step);
}

void Plot3dSetLayout(int plot, const Plot3dView& view) {
    if (Plot3d* record = Plots().Slot(plot))
        record->view = Plot3dSnapView(view);
}

void Plot3dSetPalette(int plot, int scheme) {
    // The scheme later picks a block of sixteen brushes, so a number out of range, such as -1,
    // becomes 0.
    if (Plot3d* record = Plots().Slot(plot))
        record->scheme = scheme >= 0 && scheme < kColourSchemes ? scheme : 0;
}

void Plot3dCloseAll() {
    Plots().CloseAll();
}

int Plot3dGetCount() {
    return Plots().count();
}

HWND Plot3dGetWindow(int plot) {
    return Plots().WindowAt(plot);
}

PlotAxes Plot3dGetVariables(int plot) {
    const Plot3d* record = Plots().Open(plot);
    return record ? record->axes : PlotAxes{};
}

double Plot3dGetStep(int plot) {
    const Plot3d* record = Plots().Open(plot);
    return record ? record->step : kPlot3dDefaultStep;
}

Plot3dView Plot3dGetLayout(int plot) {
    const Plot3d* record = Plots().Open(plot);
    return record ? record->view : Plot3dView{};
}

int Plot3dGetPalette(int plot) {
    const Plot3d* record = Plots().Open(plot);
    return record ? record->scheme : 0;
}

void Plot3dForwardPalette(UINT message, WPARAM wParam, LPARAM lParam) {
    Plots().ForwardPalette(message, wParam, lParam);
}

void Plot3dRemove(HWND window) {
    // When RemoveWindow answers true, assigning an empty value frees the shared brushes, pens and
    // bitmaps.
    if (Plots().RemoveWindow(window))
        Plot3dResources() = {};
}

Plot3dShared& Plot3dResources() {
    static Plot3dShared shared;
    return shared;
}

}  // namespace qv
