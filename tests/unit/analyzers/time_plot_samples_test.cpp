#include <gtest/gtest.h>

#include "analyzers/logic/time_plot_samples.h"
#include "model/records/ling_var.h"
#include "support/project_maker.h"
#include "support/test_project.h"

namespace qv {
namespace {

class TimePlotSamplesTest : public ::testing::Test {
protected:
    TimePlotSamplesTest()
        : input(AddVariable(test.project, "in", ITFC_KIND_INPUT, ITFC_IN_CMBF)),
          output(AddVariable(test.project, "out", ITFC_KIND_OUTPUT, ITFC_OUT_COM)) {
        AddEvenTerms(output, 2);
        samples.SetScale(0, 100);
    }

    // A plot of the input's value, the output's value and the degree of its first term.
    void PlotInputAndOutput() {
        samples.Insert(0, {.variable = &input});
        samples.Insert(1, {.variable = &output});
        samples.Insert(2, {.variable = &output, .term = output.terms[0].get()});
        samples.Clear([](const TimePlotItem&) { return 0.0; }, 0);
    }

    TestProject test;
    LingVar& input;
    LingVar& output;
    TimePlotSamples samples;
};

TEST_F(TimePlotSamplesTest, ValuesAreOutOfRangeOnTheEdges) {
    samples.Insert(0, {.variable = &output});
    samples.Clear([](const TimePlotItem&) { return 0.0; }, 0);
    for (const auto& [value, y] : {std::pair{0.0, 100}, {100.0, 0}, {50.0, 50}, {-5.0, 100}, {500.0, 0}}) {
        samples.Store(0, value, false);
        EXPECT_EQ(samples.curves()[0].y[kNewestSample], y) << value;
    }
}

TEST_F(TimePlotSamplesTest, AStepEndsWhenEachComputedCurveHasItsValueOnce) {
    PlotInputAndOutput();
    EXPECT_EQ(samples.Count(ItemCategory::Input), 1);
    EXPECT_EQ(samples.Count(ItemCategory::Computed), 2);

    // The input's value comes with the command that sets it and does not count.
    samples.OpenStepUnlessOpen();
    samples.Store(0, 30, false);
    samples.Store(1, 40, true);
    EXPECT_FALSE(samples.ReadyToScroll(false));
    // A second answer for the same curve, as when a rule analyzer asks for the output's degrees too.
    samples.Store(1, 40, true);
    EXPECT_FALSE(samples.ReadyToScroll(false));
    samples.Store(2, 0.5, true);
    EXPECT_TRUE(samples.ReadyToScroll(false));
    // From a target the inputs are answers as well.
    EXPECT_FALSE(samples.ReadyToScroll(true));

    samples.Scroll(0, false);
    EXPECT_EQ(samples.firstSample(), kNewestSample - 1);
    // An answer after the step is stored, but opens and ends nothing.
    samples.Store(1, 40, true);
    EXPECT_EQ(samples.samplesInStep(), 0);
}

TEST_F(TimePlotSamplesTest, ACurveWithoutASampleRepeatsItsValue) {
    PlotInputAndOutput();
    samples.OpenStep();
    samples.Store(1, 70, true);
    samples.Scroll(0, false);
    samples.OpenStep();
    EXPECT_EQ(samples.curves()[1].value[kNewestSample], 70);
    EXPECT_EQ(samples.curves()[1].value[kNewestSample - 1], 70);
    EXPECT_EQ(samples.curves()[1].value[kNewestSample - 2], 0);
}

TEST_F(TimePlotSamplesTest, AfterAResetTheValidSamplesGrowToTheWholeBuffer) {
    PlotInputAndOutput();
    EXPECT_EQ(samples.firstSample(), kNewestSample);
    for (int step = 0; step < kNewestSample + 5; ++step) {
        samples.OpenStep();
        samples.Store(1, step % 100, true);
        samples.Scroll(step, false);
    }
    EXPECT_EQ(samples.firstSample(), 0);
    EXPECT_EQ(samples.recordNumber(kNewestSample), kNewestSample + 4);
    EXPECT_EQ(samples.recordNumber(0), 4);
}

TEST_F(TimePlotSamplesTest, AnEditOutweighsAJumpInTheSameStep) {
    PlotInputAndOutput();
    samples.OpenStep();
    samples.Scroll(0, true);
    EXPECT_EQ(samples.mark(kNewestSample), SampleMark::Jump);
    samples.changedInStep = true;
    samples.OpenStep();
    samples.Scroll(0, true);
    EXPECT_EQ(samples.mark(kNewestSample), SampleMark::Edit);
    EXPECT_EQ(samples.mark(kNewestSample - 1), SampleMark::Jump);
    EXPECT_FALSE(samples.changedInStep);
}

TEST_F(TimePlotSamplesTest, AFrozenPlotNeverScrolls) {
    PlotInputAndOutput();
    samples.frozen = true;
    samples.OpenStep();
    samples.Store(1, 1, true);
    samples.Store(2, 1, true);
    EXPECT_FALSE(samples.ReadyToScroll(false));
}

TEST_F(TimePlotSamplesTest, StoredViewsFallOnTheOfferedSettings) {
    const std::pair<TimePlotView, TimePlotView> cases[] = {
        {{3, false, 50}, {3, false, 50}},  {{7, true, 51}, {8, true, 50}}, {{0, false, -1}, {1, false, 50}},
        {{200, false, 0}, {20, false, 0}}, {{6, false, 3}, {5, false, 3}},
    };
    for (const auto& [stored, used] : cases)
        EXPECT_EQ(TimePlotSamples(stored).view(), used) << stored.xStep << " " << stored.bandHeight;
    EXPECT_EQ(TimePlotSamples({1, false, 50}).tickSpacing(), 20);
    EXPECT_EQ(TimePlotSamples({3, false, 50}).tickSpacing(), 7);
}

TEST_F(TimePlotSamplesTest, TicksAndCurvesStartAtTheInvalidStrip) {
    PlotInputAndOutput();
    // 300 pixels at 3 a sample: the window shows the newest 101 samples, but only one is valid after a reset.
    EXPECT_EQ(samples.FirstVisible(300, 0), kNewestSample);
    for (int step = 0; step < 200; ++step) {
        samples.OpenStep();
        samples.Scroll(0, false);
    }
    EXPECT_EQ(samples.FirstVisible(300, 0), kNewestSample - 101);
    // A scroll by one sample repaints only the last few pixels.
    EXPECT_EQ(samples.FirstVisible(300, 297), kNewestSample - 2);
    EXPECT_EQ(samples.tickPhase(), kNewestSample - 200);
    EXPECT_EQ((samples.FirstTick(300, 0) - samples.tickPhase()) % samples.tickSpacing(), 0);
    // The first tick lies at most one tick distance left of the strip.
    EXPECT_GT(samples.SampleX(samples.FirstTick(300, 0), 300), -samples.tickSpacing() * samples.xStep());
    EXPECT_LE(samples.SampleX(samples.FirstTick(300, 0), 300), 0);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(TimePlotItemsTest, PlottedRulesFollowInsertionsAndDeletions) {
    struct Case {
        RuleShift how;
        int index;
        int before, after;
    };
    using enum RuleShift;
    const Case cases[] = {
        {InsertedAt, 0, 0, 1},    {InsertedAt, 2, 1, 1}, {InsertedAt, 2, 2, 3}, {InsertedAfter, 2, 2, 2},
        {InsertedAfter, 2, 3, 4}, {DeletedAt, 2, 3, 2},  {DeletedAt, 2, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TplotShiftedRule(c.before, c.index, c.how), c.after) << static_cast<int>(c.how) << " " << c.before;
}

}  // namespace
}  // namespace qv
