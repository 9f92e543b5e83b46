/*
 * Pins down which debug operations a mode permits, how a replay cursor plays pages and reports
 * jumps, and how a slider maps a range to whole positions and round ticks. The permission and
 * slider checks run over tables of expected results. The replay tests keep to one order of calls:
 * a move or a Tick, then Sent, then the next move.
 */
#include <gtest/gtest.h>

#include "debug/logic/modes.h"
#include "debug/logic/replay_cursor.h"
#include "debug/logic/slider_scale.h"

namespace qv {
namespace {

using enum ReplayDirection;

// One letter for each of the modes 0, 1, 3, 5, 6, 8, 10 and 12: yes, no, or no with a Message.
std::string Permissions(int operation, const DbgCircumstances& circumstances) {
    std::string letters;
    for (const int mode : {0, 1, 3, 5, 6, 8, 10, 12}) {
        const auto permission = DbgCheckPermission(DbgOperation(operation), DbgMode(mode), circumstances);
        // The numeric value of the permission picks the letter, so 0 must be yes, 1 no and 2 no
        // with a Message; reordering those values breaks the tables below.
        letters += "ynM"[static_cast<int>(permission)];
    }
    return letters;
}

TEST(PolicyTest, EachModeAllowsItsOwnOperations) {
    // Entry n - 1 belongs to operation n, and the characters follow the mode list in Permissions:
    // the fourth entry, yyyMyyyy, refuses operation 4 with a Message in mode 5 only.
    const char* const expected[] = {"yMMMMMMM", "yyyyyyyy", "yynnnnnn", "yyyMyyyy", "yyyMyyyy", "yyyMyyyy", "yyyMyyyy",
                                    "yyyMyyyy", "ynnyynnn", "ynnyynnn", "yyynnynn", "yyynyyyy", "yyynnyyy", "yyyyyyyy"};
    for (int operation = 1; operation <= 14; ++operation)
        EXPECT_EQ(Permissions(operation, {.traceBuffer = true}), expected[operation - 1]) << operation;

    EXPECT_EQ(Permissions(DBGOP_EDITOPERATOR, {.operatorsEditable = false}), "yMMMMMMM");
    EXPECT_EQ(Permissions(DBGOP_EDITRANGE, {.rangesEditable = false}), "yMMMMMMM");
    EXPECT_EQ(Permissions(DBGOP_TRACE, {.traceBuffer = false}), "ynnnnnnn");
}

int PlayOut(ReplayCursor& cursor) {
    while (cursor.Tick())
        cursor.Sent();
    EXPECT_FALSE(cursor.playing());
    return cursor.record();
}

TEST(ReplayCursorTest, APageIsTwentyRecordsUnlessAPlayWasRunning) {
    ReplayCursor cursor(100);
    cursor.JumpTo(10);
    cursor.PlayPage(Forward);
    EXPECT_EQ(PlayOut(cursor), 30);
    cursor.PlayPage(Backward);
    EXPECT_EQ(PlayOut(cursor), 10);
    cursor.PlayPage(Backward);
    // A full page back from record 10 would end before the first record, so play stops at 1.
    EXPECT_EQ(PlayOut(cursor), 1);

    cursor.JumpTo(10);
    cursor.Play(Backward);
    // With a play already running there is no page limit: the cursor turns round, passes record 30
    // and goes on to 100.
    cursor.PlayPage(Forward);
    EXPECT_EQ(PlayOut(cursor), 100);
}

TEST(ReplayCursorTest, OnlyABreakInTheSequenceIsAJump) {
    ReplayCursor cursor(30);
    const auto outcome = [&](bool moved) {
        const std::string text = !moved ? "stays" : std::to_string(cursor.record()) + (cursor.jumped() ? " jump" : "");
        cursor.Sent();
        return text;
    };
    EXPECT_EQ(outcome(cursor.Step(Backward)), "stays");
    EXPECT_EQ(outcome(cursor.Step(Forward)), "2");
    EXPECT_EQ(outcome(cursor.First()), "1 jump");
    // Distance alone does not make a jump: going from 1 to 30 is none here, while 29 to 30 below
    // is one.
    EXPECT_EQ(outcome(cursor.Last()), "30");
    EXPECT_EQ(outcome(cursor.Step(Forward)), "stays");
    EXPECT_EQ(outcome(cursor.Step(Backward)), "29");
    EXPECT_EQ(outcome(cursor.Last()), "30 jump");
    EXPECT_EQ(outcome(cursor.JumpTo(20)), "20");
    cursor.Play(Forward);
    EXPECT_EQ(outcome(cursor.Tick()), "21 jump");
    EXPECT_EQ(outcome(cursor.Tick()), "22");
    EXPECT_EQ(outcome(cursor.Step(Backward)), "21 jump");
    EXPECT_FALSE(cursor.playing());
}

TEST(SliderScaleTest, PositionsAndTicksAreRoundNumbers) {
    // The last position is the range in units of a power of ten, cut to a whole number: 0.7 /
    // 0.0001 gives 7000, 65535 / 10 gives 6553.
    const struct {
        double min, max;
        int lastPosition;
        double tickStep;
    } cases[] = {{0, 0.7, 7000, 0.05}, {0, 10, 10000, 1},    {-1, 1, 20000, 0.25},
                 {0, 1, 10000, 0.1},   {-5, 8, 13000, 1.25}, {0, 65535, 6553, 5000}};
    for (const auto& c : cases) {
        const SliderScale scale(c.min, c.max);
        EXPECT_EQ(scale.lastPosition(), c.lastPosition) << c.max;
        EXPECT_DOUBLE_EQ(scale.tickStep(), c.tickStep) << c.max;
        // Values beyond the ends land exactly on them: position 6553 has to return 65535, not 6553
        // * 10 = 65530.
        EXPECT_EQ(scale.ValueAt(scale.PositionOf(c.max + 1)), c.max);
        EXPECT_EQ(scale.ValueAt(scale.PositionOf(c.min - 1)), c.min);
    }
    EXPECT_EQ(SliderScale(-3, 3.5).Ticks(),
              (std::vector{500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000, 5500, 6000}));
    EXPECT_TRUE(SliderScale(2, 2).Ticks().empty());
}

}  // namespace
}  // namespace qv
