/*
 * Records kernel passes into a PcTrace and reads them back. A trace is started with a number of
 * steps, a step width in passes and a number of values per step; Pass then offers each pass, and
 * Rewind and Next walk through what was kept. The last tests cover the text of a step's time and
 * the way from kernel codes to base units.
 */
#include <gtest/gtest.h>

#include "engine/api/online_codes.h"
#include "engine/online/logic/pc_trace.h"
#include "support/project_maker.h"
#include "support/test_kernel.h"
#include "support/test_project.h"

namespace qv {
namespace {

using Codes = std::vector<Code>;

// Pass n has the values n and 100 + n.
void RunPasses(PcTrace& trace, int from, int to) {
    // Both ends are included. The pass number is also the second of the time, so a step read back
    // tells which pass it came from.
    for (Code pass = static_cast<Code>(from); pass <= to; ++pass)
        trace.Pass(Codes{pass, static_cast<Code>(100 + pass)}, {.second = static_cast<uint16_t>(pass)});
}

std::vector<Codes> ReadAll(PcTrace& trace) {
    std::vector<Codes> steps;
    // Reading moves a position in the trace, so it is set back first. It stands at the end
    // afterwards, and a caller that reads again must rewind.
    trace.Rewind();
    while (const std::optional<PcTrace::Step> step = trace.Next())
        steps.emplace_back(step->values.begin(), step->values.end());
    return steps;
}

TEST(PcTrace, AStepWidthOfThreeRecordsEveryThirdPass) {
    PcTrace trace;
    ASSERT_TRUE(trace.Start(10, 3, 2));
    // With a width of 3 the passes 3, 6 and 9 are kept. Pass 10 is not, and 3 of 10 steps leave
    // the trace recording.
    RunPasses(trace, 1, 10);
    EXPECT_EQ(ReadAll(trace), (std::vector<Codes>{{3, 103}, {6, 106}, {9, 109}}));
    EXPECT_EQ(trace.status(), TRACESTATE_RECORDING);
    trace.Rewind();
    EXPECT_EQ(trace.Next()->time.second, 3);
}

TEST(PcTrace, TellsItsStatusAndEndsWhenFull) {
    PcTrace trace;
    EXPECT_EQ(trace.status(), TRACESTATE_EMPTY);
    ASSERT_TRUE(trace.Start(10, 1, 2));
    // A started trace still counts as empty until its first step, and stopping it then does not
    // change that.
    EXPECT_EQ(trace.status(), TRACESTATE_EMPTY);
    trace.Stop();
    EXPECT_EQ(trace.status(), TRACESTATE_EMPTY);

    ASSERT_TRUE(trace.Start(10, 1, 2));
    RunPasses(trace, 1, 5);
    trace.Stop();
    EXPECT_EQ(trace.status(), TRACESTATE_STOPPED);
    // Passes after the stop are ignored, so the count stays at 5.
    RunPasses(trace, 6, 7);
    EXPECT_EQ(trace.recorded(), 5);

    ASSERT_TRUE(trace.Start(4, 1, 2));
    // The fourth pass fills the trace and ends it, so passes 5 to 9 leave no mark and the last
    // step is that of pass 4.
    RunPasses(trace, 1, 9);
    EXPECT_EQ(trace.status(), TRACESTATE_COMPLETE);
    EXPECT_FALSE(trace.active());
    EXPECT_EQ(ReadAll(trace).back(), (Codes{4, 104}));
}

TEST(PcTrace, RefusesAnEmptyTraceAndStepsOfAnotherSize) {
    PcTrace trace;
    for (const auto& [steps, width, values] : {std::tuple{0, 1, 2}, {5, 0, 2}, {5, 1, 0}, {-1, 1, 2}}) {
        EXPECT_FALSE(trace.Start(steps, width, values));
        EXPECT_FALSE(trace.hasBuffer());
        EXPECT_FALSE(trace.active());
    }
    ASSERT_TRUE(trace.Start(5, 1, 2));
    // The trace was started for two values, so steps of three and of one are both dropped without
    // a count.
    trace.Pass(Codes{1, 2, 3}, {});
    trace.Pass(Codes{1}, {});
    EXPECT_EQ(trace.recorded(), 0);
    EXPECT_FALSE(trace.Next());
}

// A longer trace after a short one has a buffer of its own, and reading stops at its last step.
TEST(PcTrace, EachTraceHasItsOwnBuffer) {
    PcTrace trace;
    ASSERT_TRUE(trace.Start(2, 1, 2));
    RunPasses(trace, 1, 2);
    ASSERT_TRUE(trace.Start(5, 1, 2));
    EXPECT_EQ(trace.recorded(), 0);
    RunPasses(trace, 11, 15);
    const std::vector<Codes> steps = ReadAll(trace);
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps.front(), (Codes{11, 111}));
    EXPECT_EQ(steps.back(), (Codes{15, 115}));
    EXPECT_FALSE(trace.Next());
}

TEST(PcTrace, WritesTheTimeOfAStep) {
    // The fields run from the year down to the milliseconds and are filled with zeros: 9 becomes
    // 09 and 42 becomes 042.
    EXPECT_EQ(FormatTraceTime({2026, 12, 29, 1, 5, 9, 42}), "2026/12/29-01:05:09.042");
    EXPECT_EQ(FormatTraceTime({1999, 1, 2, 23, 59, 59, 999}), "1999/01/02-23:59:59.999");
}

// X = 25 gives Y = 0.75 x 20 + 0.25 x 80 = 35; the codes run from 0 to 1000 over 0..100.
TEST(PcTrace, RecordsTheKernelsCodesAndShowsThemInBaseUnits) {
    TestProject test;
    MakeTwoRuleSystem(test.project);
    TestKernel engine(test.project);
    ASSERT_TRUE(engine.Load());
    engine.Compute({25});
    const Codes step = TraceStepValues(engine.tables());
    EXPECT_EQ(step, (Codes{250, 350}));
    EXPECT_EQ(TraceStepToValues(engine.tables(), step, false), (std::vector<double>{25, 35}));
}

}  // namespace
}  // namespace qv
