/*
 * Turns a view and a grid step into the numbers needed to sweep, project and label the surface.
 * Plot3dPlanePoint, Plot3dScaleSides, Plot3dScanOrder and Plot3dStripCell encode the same four
 * orientations, so a change to one has to be carried into the others. In all four, a quadrant
 * other than 2, 3 or 4 is treated as 1. The projection divides by sums that stay positive for the
 * angles that Plot3dSnapView and Plot3dRotate produce.
 */
#include "analyzers/logic/plot3d_geometry.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"

namespace qv {
namespace {

constexpr int kQuadrants = 4;
constexpr double kAzimuthStep = 10;
constexpr double kFirstAzimuth = 5;
constexpr double kLastAzimuth = 85;
// Below this a label reads 0: what is left of a sum of tenths of the range.
constexpr double kZeroLabel = 1.1920929e-7;

int Trunc(double value) {
    return static_cast<int>(value);
}

}  // namespace

double Plot3dSnapStep(double step) {
    return std::ranges::find(kPlot3dSteps, step) == kPlot3dSteps.end() ? kPlot3dDefaultStep : step;
}

int Plot3dCellsPerAxis(double step) {
    const int whole = Trunc(100 / step);
    // A step that does not divide 100 gets one more, narrower cell: 3.5 gives 28 whole cells up to
    // 98 and a 29th for the last 2 percent.
    return whole * step < 100 ? whole + 1 : whole;
}

Plot3dView Plot3dSnapView(const Plot3dView& view) {
    const Plot3dView defaults;
    Plot3dView snapped = view;
    if (view.quadrant < 1 || view.quadrant > kQuadrants)
        snapped.quadrant = defaults.quadrant;
    // Infinity and NaN have no nearest step, so they are sorted out before the rounding.
    if (std::isfinite(view.tilt))
        snapped.tilt = std::clamp(std::round(view.tilt / kTiltStep) * kTiltStep, 0.0, double{kMaxTilt});
    else
        snapped.tilt = defaults.tilt;
    if (std::isfinite(view.azimuth)) {
        // The steps count from the first azimuth, not from 0: 42 gives 3.7, rounded to 4 steps,
        // hence 45.
        const double steps = std::round((view.azimuth - kFirstAzimuth) / kAzimuthStep);
        snapped.azimuth = std::clamp(kFirstAzimuth + steps * kAzimuthStep, kFirstAzimuth, kLastAzimuth);
    } else {
        snapped.azimuth = defaults.azimuth;
    }
    return snapped;
}

void Plot3dRotate(Plot3dView& view, bool left) {
    if (left) {
        view.azimuth += kAzimuthStep;
        if (view.azimuth > kLastAzimuth) {
            view.azimuth = kFirstAzimuth;
            // From quadrant 4 the remainder is 0, which leads round to 1.
            view.quadrant = view.quadrant % kQuadrants + 1;
        }
    } else {
        view.azimuth -= kAzimuthStep;
        if (view.azimuth < kFirstAzimuth) {
            view.azimuth = kLastAzimuth;
            view.quadrant = view.quadrant == 1 ? kQuadrants : view.quadrant - 1;
        }
    }
}

Plot3dProjection::Plot3dProjection(int left, int top, int right, int bottom, double tilt, double azimuth) {
    const double pi = 4 * std::atan(1.0);
    const double width = right - left;
    const double height = bottom - top;
    const double t = tilt * pi / 180;
    const double a = azimuth * pi / 180;
    const double s = std::sin(a) + std::cos(a);
    const double u = s * std::cos(t) + std::sin(t);
    // The first two factors add up to the width and the last three to the height, so the cube just
    // fills the rectangle: (1, 0, c) falls on the left edge, (0, 1, c) on the right, (0, 0, 1) at
    // the top and (1, 1, 0) at the bottom, give or take the truncation.
    k_ = {width * std::cos(a) / s, width * std::sin(a) / s, height * std::sin(a) * std::cos(t) / u,
          height * std::cos(a) * std::cos(t) / u, height * std::sin(t) / u};
    originX_ = left + Trunc(width * std::sin(a) / s);
    originY_ = top + Trunc(k_[4]);
}

ScreenPoint Plot3dProjection::Project(double a, double b, double c) const {
    return {originX_ - Trunc(a * k_[1] - b * k_[0]), originY_ + Trunc(a * k_[3] + b * k_[2] - c * k_[4])};
}

// Each quadrant takes the (a, b) of the one before to (b, 1 - a), a quarter turn; the same step
// leads from 4 back to 1.
PlanePoint Plot3dPlanePoint(int quadrant, double xFraction, double yFraction) {
    switch (quadrant) {
    case 2: return {xFraction, 1 - yFraction};
    case 3: return {1 - yFraction, 1 - xFraction};
    case 4: return {1 - xFraction, yFraction};
    default: return {yFraction, xFraction};
    }
}

// The left scale runs with b and the right one with a, so a side descends exactly where
// Plot3dPlanePoint has "1 -" for that coordinate.
ScaleSides Plot3dScaleSides(int quadrant) {
    switch (quadrant) {
    case 2: return {false, true, false};
    case 3: return {true, true, true};
    case 4: return {false, false, true};
    default: return {true, false, false};
    }
}

Plot3dScan Plot3dScanOrder(int quadrant, int n) {
    switch (quadrant) {
    case 2: return {false, false, n, 0, 0, 1, 1};
    // The back line is the last Y row here. With n = 20 it starts at value 420 and cell 380, and
    // each further line lies 21 values and 20 cells lower.
    case 3: return {true, true, 1, (n + 1) * n, (n - 1) * n, -(n + 1), -n};
    case 4: return {false, true, n, n, n - 1, -1, -1};
    default: return {true, false, 1, 0, 0, n + 1, n};
    }
}

// A row holds n + 1 points but only n cells, hence the two index functions. In quadrant 3 with n =
// 20, strip 0 and j 0 give c2 = j2 = 19: corners 440, 439, 418, 419 and cell 399.
StripCell Plot3dStripCell(int quadrant, int n, int c, int j) {
    const auto p = [n](int r, int k) { return r * (n + 1) + k; };
    const auto cell = [n](int r, int k) { return r * n + k; };
    const int c2 = n - 1 - c;
    const int j2 = n - 1 - j;
    switch (quadrant) {
    case 2: return {{p(j2 + 1, c), p(j2, c), p(j2, c + 1), p(j2 + 1, c + 1)}, cell(j2, c)};
    case 3: return {{p(c2 + 1, j2 + 1), p(c2 + 1, j2), p(c2, j2), p(c2, j2 + 1)}, cell(c2, j2)};
    case 4: return {{p(j, c2 + 1), p(j + 1, c2 + 1), p(j + 1, c2), p(j, c2)}, cell(j, c2)};
    default: return {{p(c, j), p(c, j + 1), p(c + 1, j + 1), p(c + 1, j)}, cell(c, j)};
    }
}

std::string Plot3dFormatLabel(double value) {
    if (std::fabs(value) < kZeroLabel)
        return "0\n";
    const std::string text = Format("%g\n", value);
    // Fractions and exponents are both rewritten with two decimals, so 1e+06 becomes 1000000.00.
    return text.find_first_of("e.") == std::string::npos ? text : Format("%.2f\n", value);
}

int Plot3dOutputLabelDensity(int height, int lineHeight) {
    if (height >= 10 * lineHeight)
        return 1;
    if (height >= 5 * lineHeight)
        return 2;
    if (height >= 2 * lineHeight)
        return 5;
    return height < lineHeight ? 0 : 10;
}

int Plot3dLegendDensity(std::span<const int> labelLengths, int width) {
    constexpr int kPixelsPerCharacter = 7;
    const int last = static_cast<int>(labelLengths.size()) - 1;
    int spacing = 1;
    // The spacing doubles until the labels fit. Of 17 labels with 4 characters each, all need 476
    // pixels and every second one 252, so a width of 300 gives 2.
    for (; spacing < last; spacing *= 2) {
        int length = 0;
        for (int k = 0; k <= last; k += spacing)
            length += labelLengths[k];
        if (kPixelsPerCharacter * length <= width)
            break;
    }
    // Without labels last is -1, and the outer maximum still returns a usable spacing of 1.
    return std::max(1, std::min(spacing, last));
}

void Plot3dTraceRing::Add(double xFraction, double yFraction) {
    x_[next_] = xFraction;
    y_[next_] = yFraction;
    // Once full, the ring overwrites its oldest point. ForEach then visits by slot, not by age.
    if (++next_ == kCapacity) {
        next_ = 0;
        full_ = true;
    }
}

void Plot3dTraceRing::Clear() {
    next_ = 0;
    full_ = false;
}

}  // namespace qv
