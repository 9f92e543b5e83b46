// What one transfer plot keeps: its variables, the computed map and the layout of its panes.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "analyzers/grid_plot_list.h"
#include "analyzers/logic/plot_axes.h"
#include "analyzers/logic/transfer_grid.h"
#include "platform/win/handles.h"

namespace qv {

struct TransferPlot {
    PlotAxes axes;
    double step = kTrplotDefaultStep;
    bool showSelectors = true;
    bool autoRecompute = true;
    bool hidePanes = false;
    std::optional<TrplotTraceRing> trace;  // while the trace is on

    // The map, column after column with row 0 at Y's MIN: a colour 0..15, kTrplotUndefined or kTrplotNotComputed.
    int cols = 0;
    int rows = 0;
    std::vector<uint8_t> grid;
    bool notComputed = true;  // the map was never computed
    bool recompute = false;   // at the next paint of the map
    TrplotRecomputation recomputation;
    int crossCol = 0;  // the cell of the cross-hair, which the profiles show
    int crossRow = 0;

    // The three variables' ranges, as they were when the map was computed.
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1, outMin = 0, outMax = 1;

    // The panes, in pixels.
    int paneWidth = 0;
    int paneHeight = 0;
    int profile1Height = 0;  // 0 while the profiles are hidden
    int profile2Width = 0;
    double cellWidth = 0;
    double cellHeight = 0;
    UniqueBitmap picture;  // the map without cross-hair and trace

    bool activatingClick = false;  // the click into the map that brings the plot to the front sets nothing

    HWND window = nullptr;
    HWND dialog = nullptr;
    HWND map = nullptr;
    HWND profileX = nullptr;  // above the map: the output along X
    HWND profileY = nullptr;  // right of it: along Y
    HWND bar = nullptr;

    bool tracing() const { return trace.has_value(); }
    bool panesShown() const { return !hidePanes && !tracing(); }
    uint8_t Cell(int col, int row) const { return grid[static_cast<size_t>(col * rows + row)]; }
};

using TransferPlotParams = GridPlotParams<TransferPlot>;

// From the MDI child's WM_DESTROY, once the dialog is gone: the later plots move down one number.
void TrplotRemove(HWND window);

// What all transfer plots draw with: brushes for the 16 colours, for no rule and for not computed.
struct TrplotShared {
    std::vector<UniqueBrush> brushes;
    UniquePen crossPen;
    HCURSOR whiteCross = nullptr;
};
TrplotShared& TrplotResources();

// The panes, children of the dialog.
void TrplotCreatePanes(TransferPlot& plot);
void TrplotLoadRanges(TransferPlot& plot);
// Computes the whole map through the engine, at once.
void TrplotCompute(TransferPlot& plot);
void TrplotSetCrossCell(TransferPlot& plot);
void TrplotInvalidateProfiles(const TransferPlot& plot);
// The inputs' current values, into the trace; the line to it is drawn at once.
void TrplotAddTracePoint(TransferPlot& plot);
void TrplotRestartTrace(TransferPlot& plot);

}  // namespace qv
