/*
 * Checks the arithmetic that a 3D surface plot rests on, with plain numbers and no window. A step
 * gives the number of grid cells, a view of quadrant, tilt and azimuth is forced onto its steps,
 * and a projection turns unit coordinates into pixels. The strip order used for drawing and the
 * scan order used for computing are both checked through the same plane points, so that the two
 * agree on where the back of the picture is. The label densities and the trace ring stand on their
 * own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "analyzers/logic/plot3d_geometry.h"

namespace qv {
namespace {

TEST(Plot3dGrid, CellsCoverTheWholeRangeWithANarrowerLastOne) {
    // The step is a percentage of the range and the division rounds up: 28 cells of 3.5 cover 98,
    // so a 29th takes the remaining 2.
    const std::pair<double, int> cases[] = {{1, 100}, {2, 50}, {3.5, 29}, {5, 20}, {10, 10}, {20, 5}};
    for (const auto& [step, cells] : cases)
        EXPECT_EQ(Plot3dCellsPerAxis(step), cells) << step;
    EXPECT_EQ(Plot3dSnapStep(3.5), 3.5);
    // A step that is not offered falls back to the default rather than to its nearest neighbour; 0
    // would otherwise end up as a divisor.
    EXPECT_EQ(Plot3dSnapStep(7), kPlot3dDefaultStep);
    EXPECT_EQ(Plot3dSnapStep(0), kPlot3dDefaultStep);
}

TEST(Plot3dView, ValuesOffTheirStepsAreMovedOntoThem) {
    struct Case {
        int quadrant;
        double tilt, azimuth;
        int wantQuadrant;
        double wantTilt, wantAzimuth;
    };
    // Tilt is held within 0 to 90 and azimuth within 5 to 85, so 95 and 135 become 90 and 85. A
    // quadrant outside 1 to 4 becomes 1. NAN and INFINITY take the defaults 60 and 25, not a
    // limit.
    const Case cases[] = {
        {1, 60, 25, 1, 60, 25}, {4, 0, 85, 4, 0, 85},   {2, 33, 17, 2, 30, 15},        {3, 95, 135, 3, 90, 85},
        {0, -5, 0, 1, 0, 5},    {5, 90, 90, 1, 90, 85}, {1, NAN, INFINITY, 1, 60, 25},
    };
    for (const Case& c : cases) {
        const Plot3dView view = Plot3dSnapView({true, true, c.quadrant, c.tilt, c.azimuth, false});
        EXPECT_EQ(std::tuple(view.quadrant, view.tilt, view.azimuth),
                  std::tuple(c.wantQuadrant, c.wantTilt, c.wantAzimuth))
            << c.quadrant << " " << c.tilt << " " << c.azimuth;
    }
}

TEST(Plot3dView, ThirtySixTurnsLeftComeBackThroughAllQuadrants) {
    Plot3dView view;
    std::set<int> quadrants;
    // A quadrant holds nine azimuths ten degrees apart, 5, 15 and so on to 85, and four quadrants
    // make the 36 turns of a full circle.
    for (int turn = 0; turn < 36; ++turn) {
        Plot3dRotate(view, true);
        quadrants.insert(view.quadrant);
        ASSERT_GE(view.azimuth, 5);
        ASSERT_LE(view.azimuth, 85);
    }
    EXPECT_EQ(std::pair(view.quadrant, view.azimuth), std::pair(1, 25.0));
    EXPECT_EQ(quadrants.size(), 4u);

    // The seam of the circle: a left turn past 85 enters the next quadrant at 5, with quadrant 4
    // followed by 1, and a right turn must undo exactly that.
    view.azimuth = 85;
    view.quadrant = 4;
    Plot3dRotate(view, true);
    EXPECT_EQ(std::pair(view.quadrant, view.azimuth), std::pair(1, 5.0));
    Plot3dRotate(view, false);
    EXPECT_EQ(std::pair(view.quadrant, view.azimuth), std::pair(4, 85.0));
}

TEST(Plot3dProjection, SeenFromTheSideAndFromAbove) {
    // At 45 degrees the base plane is a square standing on its corner; 101 pixels keep the halves clear of truncation.
    const Plot3dProjection side(0, 0, 101, 101, 0, 45);
    // Screen y grows downwards, so the corner (0, 0) is at the top, which is the back. The first
    // coordinate leads to the left, the second to the right.
    EXPECT_EQ(side.Project(0, 0, 0), (ScreenPoint{50, 0}));
    EXPECT_EQ(side.Project(1, 0, 0), (ScreenPoint{0, 50}));
    EXPECT_EQ(side.Project(0, 1, 0), (ScreenPoint{100, 50}));
    EXPECT_EQ(side.Project(1, 1, 0), (ScreenPoint{50, 101}));
    EXPECT_EQ(side.Project(1, 1, 1), (ScreenPoint{50, 101})) << "no height at tilt 0";

    // A rectangle away from zero shows that its left and top are added: the middle is 10 + 50 =
    // 60. At tilt 90 the height takes up the full span, from 121 at the bottom to 20 at the top.
    const Plot3dProjection above(10, 20, 111, 121, 90, 45);
    EXPECT_EQ(above.origin(), (ScreenPoint{60, 121}));
    EXPECT_EQ(above.Project(0, 0, 1), (ScreenPoint{60, 20}));
    EXPECT_EQ(above.Project(1, 1, 0).y, 121) << "the base plane is a line";
}

// Decodes a value index into the plane point that it is drawn at.
PlanePoint PointOf(int quadrant, int n, int index) {
    // The first variable runs fastest. With n = 3 a row has four values, so index 6 is column 2 of
    // row 1, the point (2/3, 1/3) before the quadrant turns it.
    return Plot3dPlanePoint(quadrant, double(index % (n + 1)) / n, double(index / (n + 1)) / n);
}

TEST(Plot3dStrips, EveryCornerLiesWhereItIsDrawnAndEveryCellIsDrawnOnce) {
    constexpr int n = 3;
    // The corners go round the cell, so that they can be joined as a polygon; the first of each
    // pair is the step across strips, the second the step along the strip.
    constexpr double offsets[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int quadrant = 1; quadrant <= 4; ++quadrant) {
        std::set<int> cells;
        for (int strip = 0; strip < n; ++strip) {
            for (int j = 0; j < n; ++j) {
                const StripCell cell = Plot3dStripCell(quadrant, n, strip, j);
                cells.insert(cell.cell);
                const int row = cell.cell / n, column = cell.cell % n;
                // Cells are numbered n to a row but values n + 1 to a row, so the two indices
                // drift apart: cell 4 of a 3 by 3 grid has the values 5, 6, 9 and 10.
                const std::set<int> own = {row * (n + 1) + column, row * (n + 1) + column + 1,
                                           (row + 1) * (n + 1) + column, (row + 1) * (n + 1) + column + 1};
                // Compared as a set because the quadrant decides which corner comes first; the
                // loop below checks the order.
                EXPECT_EQ(std::set(cell.corners.begin(), cell.corners.end()), own);
                for (int corner = 0; corner < 4; ++corner) {
                    const PlanePoint point = PointOf(quadrant, n, cell.corners[corner]);
                    EXPECT_DOUBLE_EQ(point.a, (strip + offsets[corner][0]) / n) << quadrant;
                    EXPECT_DOUBLE_EQ(point.b, (j + offsets[corner][1]) / n) << quadrant;
                }
            }
        }
        // Nine calls and nine different cells mean that none is missed or repeated.
        EXPECT_EQ(cells.size(), size_t{n * n});
    }
}

// The engine fills line i from the MIN of the line variable up, with the other one i steps from its MIN (or its MAX
// when reversed); the plot must find that line at the strip a = i / n, the back first.
TEST(Plot3dStrips, TheScanComputesTheBackLineFirstInEveryQuadrant) {
    constexpr int n = 4;
    for (int quadrant = 1; quadrant <= 4; ++quadrant) {
        const Plot3dScan scan = Plot3dScanOrder(quadrant, n);
        // A stride of 1 follows the first variable and is the same for cells and values. Otherwise
        // the stride is a whole row, 4 for cells and 5 for values when n is 4.
        const int pointStride = scan.stride == 1 ? 1 : scan.stride + 1;
        for (int line = 0; line <= n; ++line) {
            const int advanced = scan.reverse ? n - line : line;
            for (int k = 0; k <= n; ++k) {
                const int index = scan.firstValue + line * scan.valueAdvance + k * pointStride;
                ASSERT_GE(index, 0);
                ASSERT_LT(index, (n + 1) * (n + 1));
                const int x = index % (n + 1), y = index / (n + 1);
                EXPECT_EQ(std::pair(x, y), scan.lineIsX ? std::pair(k, advanced) : std::pair(advanced, k)) << quadrant;
                EXPECT_DOUBLE_EQ(PointOf(quadrant, n, index).a, double(line) / n) << quadrant;
            }
            // There are n + 1 lines of values but only n lines of cells between them.
            if (line == n)
                continue;
            // When reversed, the first line of values is n but the first line of cells is n - 1,
            // hence 4 and 3 here.
            const int cellAdvanced = scan.reverse ? n - 1 - line : line;
            for (int k = 0; k < n; ++k) {
                const int cell = scan.firstCell + line * scan.cellAdvance + k * scan.stride;
                const int x = cell % n, y = cell / n;
                EXPECT_EQ(std::pair(x, y), scan.lineIsX ? std::pair(k, cellAdvanced) : std::pair(cellAdvanced, k));
            }
        }
    }
}

TEST(Plot3dLabels, ShowTwoDecimalsWhereTheShortFormHasAPointOrAnExponent) {
    // 2e6 is written out because its short form has an exponent, while 100 has neither exponent
    // nor point. 1e-9 counts as zero and gets no decimals.
    const std::pair<double, const char*> cases[] = {{0.5, "0.50\n"}, {3, "3\n"},        {100, "100\n"},
                                                    {1e-9, "0\n"},   {-1.5, "-1.50\n"}, {2e6, "2000000.00\n"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Plot3dFormatLabel(value), text) << value;
}

TEST(Plot3dLabels, DensityFallsWithTheRoomAndStopsAtNone) {
    // The room is divided by the label height: 130 / 13 fits ten labels, so each is shown; 65 / 13
    // fits five, so every second one is. At 12 not even one fits and 0 means no labels.
    EXPECT_EQ(Plot3dOutputLabelDensity(130, 13), 1);
    EXPECT_EQ(Plot3dOutputLabelDensity(65, 13), 2);
    EXPECT_EQ(Plot3dOutputLabelDensity(26, 13), 5);
    EXPECT_EQ(Plot3dOutputLabelDensity(13, 13), 10);
    EXPECT_EQ(Plot3dOutputLabelDensity(12, 13), 0);
    // The callback returns true while labels at that spacing still collide; the first spacing that
    // it clears is taken.
    EXPECT_EQ(Plot3dScaleLabelDensity([](int m) { return m < 5; }), 5);
    EXPECT_EQ(Plot3dScaleLabelDensity([](int) { return true; }), 0);

    const std::vector<int> lengths(17, 4);  // "0.5\n"
    // A label needs 28 here. Showing every second of 17 leaves 9 labels, and every eighth leaves
    // 3, at 0, 8 and 16.
    EXPECT_EQ(Plot3dLegendDensity(lengths, 17 * 28), 1);
    EXPECT_EQ(Plot3dLegendDensity(lengths, 9 * 28), 2);
    EXPECT_EQ(Plot3dLegendDensity(lengths, 3 * 28), 8);
    EXPECT_EQ(Plot3dLegendDensity(lengths, 0), 16) << "the ends, when nothing fits";
}

TEST(Plot3dTrace, KeepsTheLastFiveHundredPoints) {
    Plot3dTraceRing ring;
    ring.Add(0.25, 0.75);
    EXPECT_EQ(ring.size(), 1);
    // Together with the point above this adds one more than the capacity, so exactly one point
    // must be overwritten.
    for (int i = 1; i <= Plot3dTraceRing::kCapacity; ++i)
        ring.Add(1, 1);
    EXPECT_EQ(ring.size(), Plot3dTraceRing::kCapacity);
    int first = 0;
    ring.ForEach([&](double x, double y) { first += x == 0.25 && y == 0.75; });
    EXPECT_EQ(first, 0) << "the 501st point overwrote the first";
    ring.Clear();
    EXPECT_EQ(ring.size(), 0);
}

}  // namespace
}  // namespace qv
