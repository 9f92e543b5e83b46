#include <gtest/gtest.h>

#include "analyzers/logic/value_axis.h"

namespace qv {
namespace {

TEST(ValueAxisTest, CrowdedTicksMakeWayForRoundOnes) {
    // 200 pixels with a 13-pixel font want a tick every 16 pixels: steps of 5 are too close, so every second one stays.
    const AxisTicks ticks = TplotAxisTicks(13, 0, 200, 0.0, 100.0);
    EXPECT_EQ(ticks.values, (std::vector<double>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_EQ(ticks.step, 10.0);
}

TEST(ValueAxisTest, ARangeAcrossZeroHasATickAtZero) {
    const AxisTicks ticks = TplotAxisTicks(13, 0, 200, -1.0, 1.0);
    EXPECT_EQ(ticks.values.front(), -1.0);
    EXPECT_EQ(ticks.values.back(), 1.0);
    EXPECT_NE(std::find(ticks.values.begin(), ticks.values.end(), 0.0), ticks.values.end());
    EXPECT_TRUE(std::is_sorted(ticks.values.begin(), ticks.values.end()));
}

TEST(ValueAxisTest, RangesWithoutRoomForTicksGiveTheirEnds) {
    struct Case {
        double minimum, maximum;
        int top, bottom;
    };
    // An empty range, a reversed one, a step lost in the values' precision, and a plot too low for one tick.
    for (const Case c : {Case{5, 5, 0, 200}, Case{5, 4, 0, 200}, Case{1e15, 1e15 + 1, 0, 200}, Case{0, 1, 0, 3}}) {
        const AxisTicks ticks = TplotAxisTicks(13, c.top, c.bottom, c.minimum, c.maximum);
        ASSERT_GE(ticks.values.size(), 2u) << c.minimum;
        EXPECT_LE(ticks.values.size(), 4u) << c.minimum;
        EXPECT_EQ(ticks.values.front(), c.minimum);
        EXPECT_EQ(ticks.values.back(), c.maximum);
    }
}

TEST(ValueAxisTest, LabelsShowAPointOrAnExponent) {
    const std::pair<double, const char*> cases[] = {{1e-9, "0.0"}, {-1e-9, "0.0"},   {0.5, "0.5"},  {1e-5, "1E-05"},
                                                    {10, "10.0"},  {-2.25, "-2.25"}, {1e7, "1E+07"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(TplotFormatTick(value), text) << value;
}

}  // namespace
}  // namespace qv
