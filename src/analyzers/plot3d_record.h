// What one 3D plot keeps: its variables and view, the computed grid, and the picture drawn from it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "analyzers/grid_plot_list.h"
#include "analyzers/logic/plot3d_geometry.h"
#include "analyzers/logic/plot_axes.h"
#include "platform/win/handles.h"

namespace qv {

// The automatic rotation that the dialog's timer runs.
enum class Rotation { None, Left, Right, Up, Down };

// The cursor's markers: the one beside the output scale, and those that set the inputs.
enum class Marker { Output, Left, Right };

// Where the cursor stands, as fractions of the scales: what the drawing area last showed.
struct CursorFractions {
    double left = 0;
    double right = 0;
    double output = 0;
};

struct Plot3d {
    PlotAxes axes;
    double step = kPlot3dDefaultStep;
    Plot3dView view;
    int scheme = 0;
    bool autoRecompute = true;
    bool backgroundDraw = false;
    bool traceOn = false;
    std::optional<Plot3dTraceRing> trace;
    Rotation rotation = Rotation::None;

    // The grid, row-major by Y index then X index: a colour for each cell (kPlot3dColours where not computed), and for
    // each grid point the output's code and whether any rule fired there.
    int cellsPerAxis = Plot3dCellsPerAxis(kPlot3dDefaultStep);
    std::vector<uint8_t> colours;
    std::vector<uint8_t> valid;
    std::vector<uint16_t> values;
    bool recompute = true;
    int stopLine = -1;  // the line at which Esc stopped the last computation, or -1

    Plot3dProjection projection;
    // The drawing without the cursor and the trace; none when it must be drawn again.
    UniqueBitmap picture;
    std::optional<CursorFractions> cursor;
    std::optional<Marker> hiddenMarker;  // while it is being dragged

    HWND window = nullptr;  // the MDI child
    HWND dialog = nullptr;
    HWND area = nullptr;

    Plot3d() { SetStep(kPlot3dDefaultStep); }

    void SetStep(double newStep) {
        step = Plot3dSnapStep(newStep);
        cellsPerAxis = Plot3dCellsPerAxis(step);
        const auto points = static_cast<size_t>((cellsPerAxis + 1) * (cellsPerAxis + 1));
        colours.assign(static_cast<size_t>(cellsPerAxis * cellsPerAxis), kPlot3dColours);
        valid.assign(points, 0);
        values.assign(points, 0);
        stopLine = -1;
        recompute = true;
    }
};

using Plot3dParams = GridPlotParams<Plot3d>;

// From the MDI child's WM_DESTROY, once the dialog is gone: the later plots move down one number.
void Plot3dRemove(HWND window);

// The drawing area, as child IDC_3D_AREA of the dialog.
HWND Plot3dCreateArea(HWND dialog, Plot3d& plot);
// After a change of the area's size, of the view or of a variable.
void Plot3dSetProjection(Plot3d& plot);
// The next paint draws the picture again from the grid, which needs no engine.
void Plot3dDropPicture(Plot3d& plot);
// The inputs' current values, into the trace when there is one.
void Plot3dAddTracePoint(Plot3d& plot);
void Plot3dMoveCursor(Plot3d& plot);
// Esc has stopped the drawing, and with it the automatic rotation.
void Plot3dStopRotation(Plot3d& plot);

// The first plot's dialog makes what all plots draw with, and the last one's removal frees it.
struct Plot3dShared {
    std::vector<UniqueBrush> schemeBrushes;  // 16 per scheme, of the shared palette's entries
    UniquePen gridPen;
    UniquePen cursorPen;
    UniqueBitmap markerLeft;  // pointing left, up and right
    UniqueBitmap markerUp;
    UniqueBitmap markerRight;
    int lineHeight = 0;  // of the shared font, plus one
};
Plot3dShared& Plot3dResources();

}  // namespace qv
