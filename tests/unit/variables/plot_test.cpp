/*
 * Pins down the arithmetic behind the plot of a variable: curves between points, ticks, conversion
 * between pixels and values, label placement, and the shapes drawn for results. Pixel rows count
 * downwards, so a rising curve runs from a large y to a small one. Tests of plain functions pass
 * numbers directly, while those that need a variable build it through the fixture and hand it to a
 * PlotScale.
 */
#include <algorithm>
#include <cmath>

#include "editors/variables/logic/label_layout.h"
#include "editors/variables/logic/result_shapes.h"
#include "editors/variables/logic/term_curve.h"
#include "unit/variables/fixture.h"

namespace qv {
namespace {

using PlotTest = VariablesTest;

PixelPath SCurve(double s, Pixel from, Pixel to) {
    return CurveCreate({SHAPE_S, s}, PixelPath{from, to});
}

TEST(TermCurve, AnEvenSPassesItsKnownPoints) {
    const PixelPath curve = SCurve(0.5, {10, 100}, {90, 0});
    // The heights fit t²/(t² + (1-t)²): x 30 is a quarter of the way, which gives 0.0625/0.625 =
    // 0.1 and so y 90. A count of one also rules out repeated points.
    for (const Pixel point :
         PixelPath{{10, 100}, {20, 98}, {30, 90}, {40, 74}, {50, 50}, {60, 26}, {70, 10}, {80, 2}, {90, 0}})
        EXPECT_EQ(std::ranges::count(curve, point), 1) << point.x;
}

TEST(TermCurve, AFallingSMirrorsTheRisingOneAndRunsLeftToRight) {
    const PixelPath falling = SCurve(0.5, {10, 0}, {90, 100});
    EXPECT_TRUE(std::ranges::is_sorted(falling, {}, &Pixel::x));
    // Each height is 100 minus that of the rising curve at the same x: 98 at x 20 becomes 2.
    for (const Pixel point : PixelPath{{20, 2}, {40, 26}, {50, 50}, {70, 90}})
        EXPECT_EQ(CurveGetY(falling, point.x), point.y);
}

TEST(TermCurve, TheParameterSetsTheHeightAtTheMiddle) {
    // A larger parameter keeps the curve low for longer: 0.99 leaves y at 99 in the middle, a
    // degree of 0.01.
    EXPECT_EQ(CurveGetY(SCurve(0.99, {0, 100}, {80, 0}), 40), 99);
    EXPECT_EQ(CurveGetY(SCurve(0.01, {0, 100}, {80, 0}), 40), 1);
    // At the limits the curve becomes a right-angled step, at the left end for 0 and at the right
    // end for 1.
    EXPECT_EQ(SCurve(0, {0, 100}, {80, 0}), (PixelPath{{0, 100}, {0, 0}, {80, 0}}));
    EXPECT_EQ(SCurve(1, {0, 100}, {80, 0}), (PixelPath{{0, 100}, {80, 100}, {80, 0}}));
}

TEST(TermCurve, StaysMonotonicAtAnySize) {
    for (const int width : {0, 1, 2, 5, 37, 3800}) {
        for (const double s : {0.01, 0.5, 0.99}) {
            const PixelPath curve = SCurve(s, {0, 2000}, {width, 0});
            EXPECT_TRUE(std::ranges::is_sorted(curve, {}, &Pixel::x)) << width << " " << s;
            // Heights may overshoot the top by one pixel, hence -1.
            for (const Pixel point : curve)
                EXPECT_TRUE(point.y >= -1 && point.y <= 2000) << width << " " << s;
        }
    }
}

TEST(TermCurve, LinesLevelsAndEdgesStayStraight) {
    const PixelPath triangle{{10, 100}, {50, 20}, {90, 100}};
    EXPECT_EQ(CurveCreate({SHAPE_LINEAR}, triangle), triangle);
    // A level stretch and a vertical edge leave nothing to bend, so even the S shape returns the
    // same points.
    const PixelPath step{{10, 100}, {50, 100}, {50, 0}};
    EXPECT_EQ(CurveCreate({SHAPE_S, 0.5}, step), step);
    // Left of the path the height is that of its first point, but past its right end it is 0.
    // Between points it is interpolated: x 30 is halfway from 100 to 20, so 60.
    EXPECT_EQ(CurveGetY(triangle, 5), 100);
    EXPECT_EQ(CurveGetY(triangle, 30), 60);
    EXPECT_EQ(CurveGetY(triangle, 91), 0);
}

Texts Labels(const Ticks& ticks, std::string (*label)(double)) {
    Texts texts;
    // Ticks without a label are passed over, so the result shows which ones had room for text.
    for (const Tick& tick : ticks)
        if (tick.labelled)
            texts.push_back(label(tick.value));
    return texts;
}

TEST(PlotTicks, BaseStepsAreRoundAndFitTheWidth) {
    const struct {
        double min, max;
        int width;
        double firstInner, step;
        size_t count;
    } cases[] =
        {
            {0, 100, 200, 10, 10, 11}, {0, 100, 500, 5, 5, 21},          {0, 100, 150, 20, 20, 6},
            {-5, 20, 250, 0, 5, 6},    {0, 0.05, 210, 0.005, 0.005, 11}, {0, 100, 1900, 2, 2, 51},
            {0, 100, 3000, 2, 2, 51},  // steps of 1 would be 101 ticks
        };
    for (const auto& c : cases) {
        const Ticks ticks = MbfBaseTicks(c.min, c.max, c.width, 4);
        // The ends of the range are ticks too, whether or not they are round: -5 to 20 gives -5,
        // 0, 5, 10, 15 and 20. The size is asserted first because the next checks index into the
        // list.
        ASSERT_EQ(ticks.size(), c.count) << c.max << " over " << c.width;
        EXPECT_DOUBLE_EQ(ticks[1].value, c.firstInner);
        EXPECT_DOUBLE_EQ(ticks[2].value - ticks[1].value, c.step);
        EXPECT_EQ(ticks.front().pixel, 4);
        EXPECT_EQ(ticks.back().pixel, 4 + c.width);
    }
}

TEST(PlotTicks, AnUnusableRangeHasOnlyItsEnds) {
    // Covers an empty, a reversed, a NaN and an infinite range; the line after the loop covers a
    // plot without width.
    for (const double max : {5.0, -5.0, double{NAN}, double{INFINITY}})
        EXPECT_EQ(MbfBaseTicks(5, max, 200, 4).size(), 2u);
    EXPECT_EQ(MbfBaseTicks(0, 100, 0, 4).size(), 2u);
}

TEST(PlotTicks, LabelsThinOutWithTheRoom) {
    // There is a tick at every 10 here, but only some carry text; the ends are among them.
    EXPECT_EQ(Labels(MbfBaseTicks(0, 100, 200, 4), BaseTickLabel), (Texts{"0.0", "30.0", "50.0", "70.0", "100.0"}));
    EXPECT_EQ(Labels(MbfBaseTicks(-0.3, 0.3, 130, 4), BaseTickLabel), (Texts{"-0.3", "0.0", "0.3"}));
    EXPECT_EQ(BaseTickLabel(2e7), "2E+07");
    EXPECT_EQ(Labels(MbfDegreeTicks(200, 4, 13), DegreeTickLabel).size(), 11u);
    EXPECT_EQ(Labels(MbfDegreeTicks(100, 4, 13), DegreeTickLabel), (Texts{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}));
    EXPECT_EQ(Labels(MbfDegreeTicks(60, 4, 13), DegreeTickLabel), (Texts{"0.0", "0.5", "1.0"}));
}

TEST_F(PlotTest, TheRangesSpanTheInsetPlot) {
    const LingVar& variable = AddVariable("v");
    const PlotScale scale(variable, 208, 108, 13);
    // The plot is inset by 4 pixels on each side, so 208 by 108 leaves columns 4 to 203 and rows 4
    // to 103. Values outside the range are held at the nearest end.
    EXPECT_EQ(scale.MbfValueToPixel(LvPointToCode(variable, {0, 1})), (Pixel{4, 4}));
    EXPECT_EQ(scale.MbfValueToPixel(LvPointToCode(variable, {100, 0})), (Pixel{203, 103}));
    EXPECT_EQ(scale.BaseToPixel(-1), 4);
    EXPECT_EQ(scale.BaseToPixel(250), 203);
}

TEST_F(PlotTest, PixelsGiveTickValuesAndSnapToTheGrid) {
    LingVar& variable = AddVariable("v");
    const PlotScale scale(variable, 208, 108, 13);
    // The tick of 20 is on pixel 44, which by proportion would be 20.1.
    EXPECT_DOUBLE_EQ(scale.MbfPixelToValue({44, 54}).x, 20);
    EXPECT_NEAR(scale.MbfPixelToValue({44, 54}).y, 0.5, 1e-9);

    // The scale already exists when the grid changes, so it has to read the resolution from the
    // variable at the time of the call.
    LvSetResolution(variable, 30, 0.5, true, true);
    EXPECT_EQ(scale.MbfPixelToValue({75, 20}), (TermPoint{30, 1}));
    // The last multiple of 30 is 90, yet the end of the range stays reachable. The fine value
    // ignores the grid: pixel 75 is 71/199 of the range, 35.68, rounded to 35.7.
    EXPECT_EQ(scale.MbfPixelToValue({203, 90}), (TermPoint{100, 0}));
    EXPECT_DOUBLE_EQ(scale.PixelToFineValue(75), 35.7);
}

TEST(LabelLayout, LabelsKeepInsideAndApart) {
    // A wish is a centre and a width, and -1 means no selection. The selected label keeps its
    // place and the others give way: in the last case it holds 30 to 70, the first is cut to 0 to
    // 30, and the third moves from 50 to 70.
    const struct {
        const char* what;
        std::vector<LabelWish> wishes;
        int selected;
        std::vector<LabelSpan> spans;
    } cases[] = {
        {"at the edges", {{5, 40}, {295, 40}}, -1, {{0, 40}, {260, 300}}},
        {"one peak", {{100, 40}, {100, 40}}, 0, {{80, 120}, {120, 160}}},
        {"one peak, the other selected", {{100, 40}, {100, 40}}, 1, {{40, 80}, {80, 120}}},
        {"out of order", {{200, 20}, {100, 20}}, 0, {{190, 210}, {90, 110}}},
        {"no room to grow", {{10, 40}, {50, 40}, {70, 40}}, 1, {{0, 30}, {30, 70}, {70, 110}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LvEdLayoutLabels(c.wishes, {0, 300}, c.selected), c.spans) << c.what;
}

TEST(LabelLayout, TheSelectedLabelWinsASharedEdge) {
    const std::vector<LabelSpan> spans{{0, 30}, {30, 70}};
    // Both spans include pixel 30; without a selection the first one found is taken.
    EXPECT_EQ(LvEdLabelAtPoint(spans, 30, -1), 0);
    EXPECT_EQ(LvEdLabelAtPoint(spans, 30, 1), 1);
    EXPECT_EQ(LvEdLabelAtPoint(spans, 71, 2), -1);
}

TEST_F(PlotTest, AreasCombineByMaximumOrBoundedSum) {
    LingVar& variable = AddVariable("v", ITFC_KIND_OUTPUT, ITFC_OUT_COA);
    TermSetFuzzyValue(AddTriangle(variable, "a", 50), 0.8);
    TermSetFuzzyValue(AddTriangle(variable, "b", 50, {SHAPE_S, 0.5}), 0.6);
    const PlotScale scale(variable, 211, 108, 13);
    const auto degreeAt = [&](size_t sample) { return LvCodeToDegree(variable, TermAggregateArea(scale).at(sample)); };

    ASSERT_EQ(TermAggregateArea(scale).size(), 200u);
    EXPECT_NEAR(degreeAt(100), 0.8, 1e-6);
    // Sample 25 lies at base value 12.5, where the straight triangle has 0.25 and the S shape 0.1.
    // The maximum is 0.25, as the fuzzy value 0.8 cuts the term off and does not scale it.
    EXPECT_NEAR(degreeAt(25), 0.25, 1e-6);
    variable.method = ITFC_OUT_COABSUM;
    // At the peak 0.8 + 0.6 is held at 1.
    EXPECT_EQ(degreeAt(100), 1);
    EXPECT_NEAR(degreeAt(25), 0.25 + 0.1, 0.015);

    // A wide plot gets 256 samples, fewer than its pixels, and one too small to draw in gets no
    // polygon.
    EXPECT_EQ(TermAggregateArea(PlotScale(variable, 900, 108, 13)).size(), 256u);
    const PlotScale tiny(variable, 9, 3, 13);
    EXPECT_TRUE(MbfAreaPolygon(tiny, TermAggregateArea(tiny)).empty());
}

TEST_F(PlotTest, AWeakTermFillsOnlyTheTipOfItsArrow) {
    LingVar& variable = AddVariable("v", ITFC_KIND_OUTPUT, ITFC_OUT_COM);
    Term& term = AddTriangle(variable, "a", 50);
    term.barPos = 500;
    const PlotScale scale(variable, 209, 109, 13);

    TermSetFuzzyValue(term, 0.5);
    // Bar position 500 is a code, base value 50, and lands on column 104. Degree 0.5 is row 54, so
    // the fill covers part of the shaft and the whole head; 0.06 is row 98, inside the head, which
    // leaves a triangle.
    EXPECT_EQ(MbfComMarker(scale, term).filled,
              (PixelPath{{100, 54}, {100, 94}, {96, 94}, {104, 103}, {113, 94}, {108, 94}, {108, 54}}));
    TermSetFuzzyValue(term, 0.06);
    EXPECT_EQ(MbfComMarker(scale, term).filled, (PixelPath{{99, 98}, {104, 103}, {109, 98}}));
}

TEST_F(PlotTest, BarsOfAFuzzyVariableAreEvenlySpread) {
    LingVar& variable = AddVariable("v", ITFC_KIND_INPUT, ITFC_IN_FUZZY);
    LvSetRange(variable, 0, 100, 100, 300, 0);
    for (const char* name : {"a", "b", "c", "d"})
        AddTriangle(variable, name, 50);
    // Four terms split the codes 100 to 300 into parts of 50, and each bar sits in the middle of
    // its part, the first at 125. The shared peak at 50 plays no role.
    LvEdSpreadTermCentres(variable);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(variable.terms[i]->barPos, 125 + 50 * i);
}

}  // namespace
}  // namespace qv
