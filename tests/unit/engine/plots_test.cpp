/*
 * Checks plot grids and the outline of a defuzzification drawing against small systems whose
 * results can be worked out by hand. The plot tests configure a grid once and then fetch one row
 * or column per call, so the position in the grid carries over between calls. The polygon tests
 * load the project and compute anew for every outline, then compare pixels.
 */
#include <gtest/gtest.h>

#include "engine/kernel/defuz_polygon.h"
#include "engine/kernel/plots.h"
#include "support/project_maker.h"
#include "support/test_kernel.h"
#include "support/test_project.h"

namespace qv {
namespace {

using Bytes = std::vector<uint8_t>;
using Codes = std::vector<Code>;
using Points = std::vector<PolygonPoint>;

// Y goes from 200 to 800 along X. Both rules also need Z below its end, where nothing fires.
class Plot : public testing::Test {
protected:
    Plot() {
        AddTerm(z, "below", {{0, 1}, {999, 1}, {1000, 0}});
        system.block.inputs.push_back(&z);
        // Column 1 is the Z just appended. Its entries count terms from 1, so both rules now
        // require "below" as well as their condition on X.
        for (Rule& rule : system.block.rules)
            rule.ifPart[1] = 1;
        EXPECT_TRUE(engine.Load());
    }

    // The order of these members matters: they are built from top to bottom, and the references
    // and the kernel need the project and the system above them.
    TestProject test;
    TwoRuleSystem system = MakeTwoRuleSystem(test.project);
    LingVar& x = system.x;
    LingVar& y = system.y;
    LingVar& z = AddVariable(test.project, "Z", ITFC_KIND_INPUT, ITFC_IN_CMBF);
    TestKernel engine{test.project};
    Plots plots{engine.kernel};
};

TEST_F(Plot, RowsHaveAPointMoreThanCellsAndMarkWhereNothingFired) {
    ASSERT_TRUE(plots.TSConfig3DPlot(x.id, z.id, y.id, 2, 10, 1, true));
    // The 99 shows which colours a call leaves alone. The first row lies at the end of Z, so its
    // points are marked 0 and its cells keep 99. In the second, points at 200, 500 and 800 put the
    // cells' middles at 350 and 650, colours 3 and 6 of ten.
    Bytes colours(2, 99), valid(3);
    Codes values(3);
    plots.TSCompute3DPlot(colours.data(), valid.data(), values.data());
    EXPECT_EQ(std::tie(colours, valid, values), std::tuple(Bytes{99, 99}, Bytes{0, 0, 0}, Codes{500, 500, 500}));
    plots.TSCompute3DPlot(colours.data(), valid.data(), values.data());
    EXPECT_EQ(std::tie(colours, valid, values), std::tuple(Bytes{3, 6}, Bytes{1, 1, 1}, Codes{200, 500, 800}));
    colours = {99, 99};
    plots.TSCompute3DPlot(colours.data(), valid.data(), values.data());
    EXPECT_EQ(colours, (Bytes{99, 99})) << "there are no cells behind the last row";
}

TEST_F(Plot, ARowCanBeAColumnOfTheCallersGrid) {
    // With a stride of 2 the cells land at 0 and 2, but the points at 0, 3 and 6: a grid two cells
    // wide has three points across.
    ASSERT_TRUE(plots.TSConfig3DPlot(x.id, z.id, y.id, 2, 10, 2, false));
    Bytes colours(4), valid(9);
    Codes values(9);
    plots.TSCompute3DPlot(colours.data(), valid.data(), values.data());
    EXPECT_EQ(colours, (Bytes{3, 0, 6, 0}));
    EXPECT_EQ(values, (Codes{200, 0, 0, 500, 0, 0, 800, 0, 0}));
}

TEST_F(Plot, StepsFinerThanACodeStayWithinTheBuffers) {
    // About three steps share one code of X, so neighbouring points can coincide. The last point
    // must still reach 800, and the last cell its colour, 8.
    constexpr int kSteps = 3001;
    ASSERT_TRUE(plots.TSConfig3DPlot(x.id, z.id, y.id, kSteps, 10, 1, false));
    Bytes colours(kSteps), valid(kSteps + 1);
    Codes values(kSteps + 1);
    plots.TSCompute3DPlot(colours.data(), valid.data(), values.data());
    EXPECT_EQ(values.back(), 800);
    EXPECT_EQ(colours.back(), 8);
}

TEST_F(Plot, TransferColumnsAreTakenAtTheCentresOfTheirCells) {
    // The centres of three cells lie at 1/6, 1/2 and 5/6 of X, where Y is 300, 500 and 700:
    // colours 30, 50 and 70 of 100.
    ASSERT_TRUE(plots.TSConfigTrPlotComputation(z.id, x.id, y.id, 1000, 3, 100));
    Bytes colours(3);
    plots.TSComputeTrPlot(colours.data());
    EXPECT_EQ(colours, (Bytes{30, 50, 70}));
    // The last of the 1000 columns is centred at 999.5, which counts as the end of Z. Nothing
    // fires there, and the cells get 100, one more than the highest colour.
    for (int column = 1; column < 1000; ++column)
        plots.TSComputeTrPlot(colours.data());
    EXPECT_EQ(colours, (Bytes{100, 100, 100}));
}

TEST_F(Plot, RefusesAnEmptyGridAndOneOfAnEarlierLoad) {
    uint8_t colour;
    EXPECT_FALSE(plots.TSConfig3DPlot(x.id, z.id, y.id, 0, 10, 1, false));
    EXPECT_FALSE(plots.TSConfigTrPlotComputation(x.id, z.id, y.id, 1, 1, 0));
    EXPECT_FALSE(plots.TSConfigTrPlotComputation(x.id, 9, y.id, 1, 1, 10));
    // The refused configurations above leave no grid behind, so there is nothing to compute.
    EXPECT_FALSE(plots.TSComputeTrPlot(&colour));
    ASSERT_TRUE(plots.TSConfigTrPlotComputation(x.id, z.id, y.id, 1, 1, 10));
    // A new load drops the grid, even though the project is unchanged; it has to be configured
    // again.
    ASSERT_TRUE(engine.Load());
    EXPECT_FALSE(plots.TSComputeTrPlot(&colour));
}

TEST_F(Plot, GridPassesAreNoStepsOfTheRunAndTheInputsSetBackBringTheirResultsBack) {
    engine.Compute({0.25, 0});
    const CrispValueRecord before = engine.Result(y);
    const int passes = engine.host.passes;
    ASSERT_TRUE(plots.TSConfigTrPlotComputation(x.id, z.id, y.id, 4, 4, 16));
    Bytes colours(4);
    for (int column = 0; column < 4; ++column)
        plots.TSComputeTrPlot(colours.data());
    ASSERT_NE(engine.Result(y).value, before.value) << "the last grid point is elsewhere";

    engine.kernel.SetCrispValue(x.id, 0.25);
    plots.InputSetBack(x.id);
    // With X back, a pass would already give the old Y, because Z is still below its end. The
    // difference therefore shows that the results wait for the last input.
    EXPECT_NE(engine.Result(y).value, before.value) << "one input is not yet back";
    engine.kernel.SetCrispValue(z.id, 0);
    plots.InputSetBack(z.id);
    EXPECT_EQ(engine.Result(y).value, before.value);
    EXPECT_EQ(engine.Result(y).valid, before.valid);
    EXPECT_EQ(engine.host.passes, passes);
}

// A drawing four pixels wide and 100 high, over the codes 1000..2000.
class HyperPolygon : public testing::Test {
protected:
    HyperPolygon() {
        AddEvenTerms(x, 2);
        y.minDef = 1000;
        y.maxDef = 2000;
        AddTerm(y, "good", {{1000, 0}, {1500, 1}, {2000, 0}});
        AddRule(block, {1}, 1);
    }

    Points Outline(int view) {
        // Loading again lets a term, rule or method changed since the last outline take effect.
        EXPECT_TRUE(engine.Load());
        engine.Compute({0});
        DefuzPolygonQuery query = {y.id, 10, 20, 14, 120};
        EXPECT_TRUE(TSGetDefuzPolygon(engine.kernel, query, view));
        if (query.points.empty())
            return {};
        EXPECT_EQ(query.points.front(), (PolygonPoint{10, 120}));
        // The polygon starts on the baseline at the left and closes along it from right to left.
        // These three points are checked here and cut off, leaving the curve.
        EXPECT_EQ(Points(query.points.end() - 2, query.points.end()), (Points{{14, 120}, {10, 120}}));
        return {query.points.begin() + 1, query.points.end() - 2};
    }

    TestProject test;
    LingVar& x = AddVariable(test.project, "X", ITFC_KIND_INPUT, ITFC_IN_CMBF);
    LingVar& y = AddVariable(test.project, "Y", ITFC_KIND_OUTPUT, ITFC_OUT_HYPERCOM);
    RuleBlock& block = AddBlock(test.project, {&x}, {&y});
    TestKernel engine{test.project};
    // A pixel is 250 codes wide. Pixel 11 is code 1250, half way from the centre to the edge, so
    // the height is 1 - 0.5 * 0.5 = 0.75 and y is 120 - 75 = 45.
    const Points parabola = {{10, 120}, {10, 120}, {11, 45}, {12, 20}, {13, 45}, {14, 120}, {14, 120}};
};

TEST_F(HyperPolygon, WithoutNegativeTermsIsTheWholeParabola) {
    EXPECT_EQ(Outline(DEFUZVIEW_COMBINED), parabola);
    EXPECT_EQ(Outline(DEFUZVIEW_NEGATIVE), Points{});
    // With another method the query still succeeds, but its polygon is empty.
    y.method = ITFC_OUT_COM;
    EXPECT_EQ(Outline(DEFUZVIEW_COMBINED), Points{});
}

TEST_F(HyperPolygon, IsLoweredByTheWarningButNotBelowTheBaseline) {
    AddTerm(y, "bad", {{1000, 0}, {2000, 1}}, {SHAPE_LINEAR_NEGATIVE});
    AddRule(block, {1}, 2);
    EXPECT_EQ(Outline(DEFUZVIEW_POSITIVE), parabola);
    EXPECT_EQ(Outline(DEFUZVIEW_NEGATIVE), (Points{{10, 120}, {14, 20}}));
    // The warning is subtracted pixel by pixel: 0.75 - 0.25 at 11 and 1 - 0.5 at 12 both leave
    // 0.5, which is y 70. At 13 nothing is left, and at 14 the difference of -1 is held at the
    // baseline.
    EXPECT_EQ(Outline(DEFUZVIEW_COMBINED),
              (Points{{10, 120}, {10, 120}, {11, 70}, {12, 70}, {13, 120}, {14, 120}, {14, 120}}));
}

}  // namespace
}  // namespace qv
