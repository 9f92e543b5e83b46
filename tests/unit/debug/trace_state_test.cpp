/*
 * Checks how a trace's status and the figures reported by its source turn into enabled controls, a
 * length, a percentage and a reason for refusal. TraceTakeInfo brings the reported figures into
 * range, and TraceEnterStatus adjusts the same TraceInfo and answers which controls are on. The
 * other tests cover the typed entry, the progress while saving and the columns, which need a
 * project read from text.
 */
#include <gtest/gtest.h>

#include "debug/logic/trace_state.h"
#include "engine/api/online_codes.h"
#include "model/records/ling_var.h"
#include "support/linear_project.h"
#include "support/project_text.h"

namespace qv {
namespace {

TEST(TraceStateTest, EachStatusShowsItsControls) {
    struct Case {
        int status;
        int recorded;
        bool target;
        bool start, stop, save, settings, startOption, polling;
        TraceText text;
    };
    // Start and settings go together, and so do stop and polling: a trace can either be started or
    // be stopped. The start option is offered only for a target whose trace is not running.
    const Case cases[] = {
        {TRACESTATE_EMPTY, 0, false, true, false, false, true, false, false, TraceText::Empty},
        {TRACESTATE_EMPTY, 0, true, true, false, false, true, true, false, TraceText::Empty},
        {TRACESTATE_WAITING, 0, true, false, true, false, false, false, true, TraceText::Waiting},
        {TRACESTATE_RECORDING, 3, false, false, true, false, false, false, true, TraceText::Recording},
        {TRACESTATE_COMPLETE, 10, false, true, false, true, true, false, false, TraceText::Complete},
        {TRACESTATE_STOPPED, 4, true, true, false, true, true, true, false, TraceText::Stopped},
        // A stop before the first step leaves nothing to save.
        {TRACESTATE_STOPPED, 0, false, true, false, false, true, false, false, TraceText::Stopped},
    };
    for (const Case& c : cases) {
        TraceInfo info{.length = 10, .recorded = c.recorded, .status = c.status, .target = c.target};
        const TraceControls controls = TraceEnterStatus(info, true);
        SCOPED_TRACE(testing::Message() << "status " << c.status << " with " << c.recorded);
        EXPECT_EQ(controls.start, c.start);
        EXPECT_EQ(controls.stop, c.stop);
        EXPECT_EQ(controls.save, c.save);
        EXPECT_EQ(controls.settings, c.settings);
        EXPECT_EQ(controls.startOption, c.startOption);
        // The second argument of TraceEnterStatus is true here, so targetSource follows settings;
        // the next test shows it off when the argument is false.
        EXPECT_EQ(controls.targetSource, c.settings);
        EXPECT_EQ(controls.polling, c.polling);
        EXPECT_EQ(controls.text, c.text);
    }
}

TEST(TraceStateTest, EnteringAStatusSetsWhatItImplies) {
    TraceInfo info{.length = 10, .recorded = 7, .status = TRACESTATE_EMPTY, .percent = 70};
    EXPECT_FALSE(TraceEnterStatus(info, false).targetSource);
    // Entering the empty status drops the 7 steps and the 70 percent left from before.
    EXPECT_EQ(info.recorded, 0);
    EXPECT_EQ(info.percent, 0);

    info = {.length = 10, .recorded = 10, .status = TRACESTATE_COMPLETE, .percent = 90};
    TraceEnterStatus(info, true);
    EXPECT_EQ(info.percent, 100);

    info = {.length = 10, .status = TRACESTATE_WAITING, .target = true};
    TraceEnterStatus(info, true);
    EXPECT_TRUE(info.startOption);
}

// A target whose buffer holds no step reports a length and a capacity of 0: nothing to divide by, nothing to start.
TEST(TraceStateTest, ABufferOfNoStepsCannotBeStarted) {
    TraceInfo info;
    TraceTakeInfo(info, TRACESTATE_EMPTY, 0, 0, 0, 0, 10);
    EXPECT_EQ(info.length, 0);
    EXPECT_EQ(info.percent, 0);
    EXPECT_EQ(info.stepWidth, 1);
    EXPECT_FALSE(TraceEnterStatus(info, true).start);

    // A reported length of 0 is replaced by the capacity, 100, and 40 recorded steps of that make
    // 40 percent.
    TraceTakeInfo(info, TRACESTATE_RECORDING, 40, 0, 3, 100, 65535);
    EXPECT_EQ(info.length, 100);
    EXPECT_EQ(info.percent, 40);
    EXPECT_EQ(info.stepWidth, 3);
    EXPECT_EQ(TracePercent(5, 0), 0);
    EXPECT_EQ(TracePercent(1, 3), 33);
}

// A length that the source cannot take is never offered; the target may report the length of a trace that another
// PC started there.
TEST(TraceStateTest, ALengthAboveTheCapacityBecomesTheCapacity) {
    TraceInfo info;
    TraceTakeInfo(info, TRACESTATE_EMPTY, 0, 497, 1, 255, 1000);
    EXPECT_EQ(info.length, 255);
    TraceTakeInfo(info, TRACESTATE_EMPTY, 0, 200, 1, 255, 1000);
    EXPECT_EQ(info.length, 200);
}

TEST(TraceStateTest, ARefusedStartSaysWhy) {
    const TraceInfo room{.capacity = 255};
    const TraceInfo none{.capacity = 0};
    // The reasons are tried in order: a failed link counts first, although 100 steps would fit,
    // then a capacity of 0, then a length above the capacity. A start that passes all three is
    // NotTaken.
    EXPECT_EQ(TraceStartRefusal(room, 100, false), TraceRefusal::LinkFailed);
    EXPECT_EQ(TraceStartRefusal(none, 1, true), TraceRefusal::NoRoom);
    EXPECT_EQ(TraceStartRefusal(room, 256, true), TraceRefusal::TooLong);
    EXPECT_EQ(TraceStartRefusal(room, 255, true), TraceRefusal::NotTaken);
}

TEST(TraceStateTest, AnEntryCountsOnlyInsideItsRange) {
    // A whole number is read from the start of the text and the rest is ignored: 1.5 gives 1 and
    // 7e3 gives 7. The 20 digits must not wrap round into the range.
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"5", 5},
        {"100", 100},
        {"101", std::nullopt},
        {"0", std::nullopt},
        {"-2", std::nullopt},
        {"", std::nullopt},
        {"1.5", 1},
        {"7e3", 7},
        {"E", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(TraceParseEntry(entry.text, 100), entry.value) << entry.text;
    // Only the first 29 characters are read.
    EXPECT_EQ(TraceParseEntry(std::string(28, '0') + "12", 100), 1);
}

// The bar moves by whole percents: 200 steps make slices of two, and the last slice ends at the last step.
TEST(TraceStateTest, SavingMovesTheBarOncePerPercent) {
    TraceSaveProgress progress(200);
    std::vector<long> ends;
    while (!progress.done()) {
        // An end is noted only when Written() answers true, so ends holds the step counts at which
        // the bar moves: 2, 4 and so on to 200.
        if (progress.Written())
            ends.push_back(progress.written());
    }
    ASSERT_EQ(ends.size(), 100u);
    EXPECT_EQ(ends[0], 2);
    EXPECT_EQ(ends[1], 4);
    EXPECT_EQ(ends.back(), 200);
    EXPECT_EQ(progress.percent(), 100);

    // Each of three steps is worth more than a percent, so each one moves the bar, the first to
    // 33.
    TraceSaveProgress few(3);
    EXPECT_TRUE(few.Written());
    EXPECT_EQ(few.percent(), 33);
    EXPECT_TRUE(few.Written());
    EXPECT_TRUE(few.Written());
    EXPECT_TRUE(few.done());
}

class TraceColumnsTest : public testing::Test, protected TestProject {};

TEST_F(TraceColumnsTest, ColumnsFollowTheEnginesOrderAndTheInterfaces) {
    ReadProjectText(project, LinearProject().Input("A", 10).Input("B", 10, "FUZZY").Output("Z", 10).Text());
    const auto idOf = [this](const char* name) { return LvListFindByName(project, name)->id; };
    // The ids arrive as doubles, and the columns keep their order. 99 belongs to no variable and
    // gives no column, while B, with its FUZZY interface, gives one per term: four ids make five
    // columns.
    const double ids[] = {static_cast<double>(idOf("Z")), static_cast<double>(idOf("B")), 99,
                          static_cast<double>(idOf("A"))};
    std::vector<std::string> names;
    for (const IoValue& column : TraceColumns(project, ids))
        names.push_back(column.Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Z", "B.low", "B.mid", "B.high", "A"}));
}

}  // namespace
}  // namespace qv
