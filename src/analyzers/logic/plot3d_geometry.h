// The geometry of a 3D plot: its grid, the view onto the unit cube and the order in which the surface is drawn.
//
// Every point of the drawing is a point (a, b, c) of the unit cube. c is the height (the output), a and b span the base
// plane; (0, 0, c) is the back edge and (1, 1, 0) the front corner. a grows towards the lower left of the screen and b
// towards the lower right. Which input runs along a and which along b depends on the view's quadrant.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "analyzers/logic/views.h"

namespace qv {

// The grid steps that the plot offers, in percent of each input's range.
constexpr std::array<double, 6> kPlot3dSteps = {1.0, 2.0, 3.5, 5.0, 10.0, 20.0};
constexpr double kPlot3dDefaultStep = 5.0;
constexpr int kPlot3dColours = 16;  // colours of a scheme; a cell's colour kPlot3dColours is "not computed"

// One of kPlot3dSteps: the default for a step that is none of them.
double Plot3dSnapStep(double step);
// Cells along each axis; the last one may be narrower than the others.
int Plot3dCellsPerAxis(double step);

// Tilts are tens of degrees from 0 to 90, azimuths 5, 15 .. 85 within a quadrant 1..4; values between are moved to the
// nearest of them, and anything else takes the default.
Plot3dView Plot3dSnapView(const Plot3dView& view);

// One step of 10 degrees. Turning left past 85 enters the next quadrant at 5; turning right past 5 the one before
// at 85.
void Plot3dRotate(Plot3dView& view, bool left);

constexpr int kMaxTilt = 90;
constexpr int kTiltStep = 10;

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// The parallel projection of the cube into a rectangle of the screen.
class Plot3dProjection {
public:
    Plot3dProjection() = default;
    Plot3dProjection(int left, int top, int right, int bottom, double tilt, double azimuth);

    ScreenPoint Project(double a, double b, double c) const;
    ScreenPoint origin() const { return {originX_, originY_}; }

private:
    std::array<double, 5> k_{};
    int originX_ = 0;
    int originY_ = 0;
};

// Where the fractions of X and Y (0 at MIN, 1 at MAX) lie on the base plane.
struct PlanePoint {
    double a = 0;
    double b = 0;
};
PlanePoint Plot3dPlanePoint(int quadrant, double xFraction, double yFraction);

// Which inputs run along the plot's two scales: the left one lies along a = 1, the right one along b = 1.
struct ScaleSides {
    bool leftIsX;
    bool leftDescending;
    bool rightDescending;
};
ScaleSides Plot3dScaleSides(int quadrant);

// How the engine is asked for the grid: line by line, the back one first, into buffers that stay row-major by Y index
// then X index whatever the quadrant. Positions are indexes into the values (and valid flags) and into the cells.
struct Plot3dScan {
    bool lineIsX;  // the variable along each line; the other advances from line to line
    bool reverse;  // the advancing variable runs from its MAX down
    int stride;    // between two cells of a line
    int firstValue;
    int firstCell;
    int valueAdvance;  // from one line to the next, signed
    int cellAdvance;
};
Plot3dScan Plot3dScanOrder(int quadrant, int cellsPerAxis);

// The four grid points (indexes into the values) and the cell of cell j of strip `strip`, which lies between lines
// strip and strip + 1. The corners follow (a, b) = (strip, j), (strip, j + 1), (strip + 1, j + 1), (strip + 1, j).
struct StripCell {
    std::array<int, 4> corners;
    int cell;
};
StripCell Plot3dStripCell(int quadrant, int cellsPerAxis, int strip, int j);

// A scale's label, with the line feed that the measuring counts: "0.50\n" for 0.5, "3\n" for 3.
std::string Plot3dFormatLabel(double value);

// Every m-th of the ten tick marks of the output scale is labelled; 0 for none. `height` is the scale's, in pixels.
int Plot3dOutputLabelDensity(int height, int lineHeight);

// The first of 1, 2, 5 and 10 for which labels that many ticks apart do not overlap; 0 when none fits.
template <class Overlaps>
int Plot3dScaleLabelDensity(Overlaps overlaps) {
    for (const int density : {1, 2, 5, 10}) {
        if (!overlaps(density))
            return density;
    }
    return 0;
}

// The legend labels every e-th of the 17 edges of its 16 colours, e the first power of two for which seven pixels a
// character of the labels fit into `width`; only the two ends when nothing closer fits.
int Plot3dLegendDensity(std::span<const int> labelLengths, int width);

// The last 500 operating points, as fractions of the two inputs' ranges.
class Plot3dTraceRing {
public:
    static constexpr int kCapacity = 500;

    void Add(double xFraction, double yFraction);
    void Clear();
    template <class Visit>
    void ForEach(Visit visit) const {
        const int count = full_ ? kCapacity : next_;
        for (int i = 0; i < count; ++i)
            visit(x_[i], y_[i]);
    }
    int size() const { return full_ ? kCapacity : next_; }

private:
    std::array<double, kCapacity> x_{};
    std::array<double, kCapacity> y_{};
    int next_ = 0;
    bool full_ = false;
};

}  // namespace qv
