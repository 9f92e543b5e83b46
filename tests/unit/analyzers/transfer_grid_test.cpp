/*
 * Checks the arithmetic behind a transfer plot: how a value range divides into cells, which cell a
 * value falls into, how trace points join into lines, and when a recomputation is due. The grid
 * functions are stateless, and the cell count that one gives is an argument of the other. The
 * trace ring and the recomputation keep state, so the order of calls within their tests matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "analyzers/logic/transfer_grid.h"

namespace qv {
namespace {

TEST(TransferGrid, CellsFromMinCoverTheWholeRange) {
    struct Case {
        double min, max, step;
        int cells;
    };
    // The step is a percentage of the range, and a remainder gets a cell of its own: 100 / 3 is
    // 33.3, hence 34 cells. An empty or non-finite range and a step of 0 give no cells.
    const Case cases[] = {{0, 10, 20, 5}, {0, 10, 3, 34},      {0, 10, 2, 50}, {0, 10, 1, 100}, {-1, 1, 5, 20},
                          {5, 5, 2, 0},   {0, INFINITY, 2, 0}, {0, NAN, 2, 0}, {0, 10, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(TrplotCellCount(c.min, c.max, c.step), c.cells) << c.min << ".." << c.max << " by " << c.step;
    EXPECT_EQ(TrplotSnapStep(3), 3);
    EXPECT_EQ(TrplotSnapStep(3.5), kTrplotDefaultStep);
}

TEST(TransferGrid, AValueFallsIntoACellOfTheGrid) {
    EXPECT_EQ(TrplotCellOf(0, 0, 10, 20, 5), 0);
    // A step of 20 percent makes cells 2 wide, so 3.9 lies in the second.
    EXPECT_EQ(TrplotCellOf(3.9, 0, 10, 20, 5), 1);
    EXPECT_EQ(TrplotCellOf(10, 0, 10, 20, 5), 4) << "MAX lies in the last cell";
    EXPECT_EQ(TrplotCellOf(-3, 0, 10, 20, 5), 0);
    EXPECT_EQ(TrplotCellOf(99, 0, 10, 20, 5), 4);
    EXPECT_EQ(TrplotCellOf(5, 5, 5, 20, 0), 0) << "no range, no cells";
}

TEST(TransferTrace, JoinsThePointsAndKeepsTheLastFiveHundred) {
    TrplotTraceRing ring;
    EXPECT_FALSE(ring.Add({1, 1})) << "the first point has no line";
    const auto line = ring.Add({2, 3});
    ASSERT_TRUE(line);
    EXPECT_EQ((*line)[0], (TracePoint{1, 1}));
    EXPECT_EQ((*line)[1], (TracePoint{2, 3}));
    EXPECT_EQ(ring.Path(), (std::vector<TracePoint>{{1, 1}, {2, 3}}));

    for (int i = 3; i <= 501; ++i)
        ring.Add({double(i), 0});
    const std::vector<TracePoint> path = ring.Path();
    EXPECT_EQ(path.back(), (TracePoint{501, 0}));
    EXPECT_EQ(path.size(), 499u) << "the oldest point is no longer joined";
    // 501 points went in and the path starts at the third: 501 - 3 + 1 = 499.
    EXPECT_EQ(path.front(), (TracePoint{3, 0}));

    ring.Restart();
    EXPECT_TRUE(ring.Path().empty());
    EXPECT_FALSE(ring.Add({1, 1}));
}

TEST(TransferRecomputation, WaitsForTheKernelsNextValues) {
    using Variable = TrplotRecomputation::Variable;
    TrplotRecomputation map;
    EXPECT_FALSE(map.ValueArrived(Variable::OtherInput, true)) << "the kernel has not computed with it yet";
    EXPECT_FALSE(map.ValueArrived(Variable::X, true));
    EXPECT_TRUE(map.ValueArrived(Variable::Output, true));
    EXPECT_FALSE(map.ValueArrived(Variable::Output, true)) << "once";

    map.Changed();
    EXPECT_FALSE(map.ValueArrived(Variable::Output, false)) << "not while automatic recomputation is off";
    // The refusal above did not use up the change, so the next value to arrive with recomputation
    // on still answers it.
    EXPECT_TRUE(map.ValueArrived(Variable::Y, true));
    EXPECT_FALSE(map.ValueArrived(Variable::OtherInput, false));
    EXPECT_FALSE(map.ValueArrived(Variable::Output, true));
}

}  // namespace
}  // namespace qv
