/*
 * Checks functions that answer from their arguments alone, without a project or a kernel:
 * restrictions and capabilities, rounding of parameters, peaks of shapes, trace buffer sizes and
 * grid steps. Most tests run a table of inputs and expected answers, and some functions also write
 * a corrected value back through their argument.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/kernel/build_profile.h"

namespace qv {
namespace {

TEST(BuildProfile, FollowsTheOptionsAndEchoesTheHighHalfOfACode) {
    const ShellOptions eightBit = {.fastCmbf = 1, .baseType = BTYPE_8_BIT};
    const uint32_t cases[][3] = {
        // the code, and its answers by default and for 8 bit
        {64, 65535, 255},      {1024, 13107, 51},      {2048, 1, 0},
        {0x10000, 65535, 255}, {0x200000, 65535, 255}, {0x10001, 0x1001F, 0x1001F},
        {8, 0x20FF, 0x20FF},   {128, 0x13, 0x13},      {0x30005, 0x30000, 0x30000},
    };
    for (const auto& [code, byDefault, forEightBit] : cases) {
        EXPECT_EQ(TSGetSysRestriction({}, code), byDefault) << code;
        EXPECT_EQ(TSGetSysRestriction(eightBit, code), forEightBit) << code;
    }
    EXPECT_EQ(TSGetSysCapability(false, CAP_OFFLINERULES), 1u);
    EXPECT_EQ(TSGetSysCapability(true, CAP_OFFLINERULES), 0u);
    EXPECT_EQ(TSGetSysCapability(true, 1024), 3u);
    EXPECT_EQ(TSGetSysCapability(true, 0x10000), 0x10001u);
    EXPECT_EQ(TSGetFuzzification(true), 4099u);
    EXPECT_EQ(TSGetFuzzification(false), 13424u);
}

TEST(BuildProfile, QuantisesDegreesAndParameters) {
    // Values are held to 0..1 and cut to 128ths: 0.3 * 128 = 38.4 becomes 38. The answer is 4 if
    // the value could stay and 2 if it was changed; NAN becomes 0. The 128ths are exact in binary,
    // so they can be compared without a tolerance.
    const std::tuple<double, double, int> cases[] = {{0.3, 38.0 / 128, 2}, {0.5, 0.5, 4}, {1.7, 1, 2}, {NAN, 0, 2}};
    for (const auto& [given, expected, answer] : cases) {
        double dos = given;
        double par = given;
        EXPECT_EQ(TSCheckDoS(dos), answer);
        EXPECT_EQ(TSCheckAggrComp(OPCLASS_AGGREGATION, AGGR_GAMMA, par), answer);
        EXPECT_EQ(dos, expected);
        EXPECT_EQ(par, expected);
    }
    // These operators leave the parameter as it was, not even rounding it.
    double par = 0.3;
    EXPECT_EQ(TSCheckAggrComp(OPCLASS_AGGREGATION, 3, par), 1);
    EXPECT_EQ(TSCheckAggrComp(OPCLASS_RESULT, RESULT_AGGR_BSUM, par), 4);
    EXPECT_EQ(par, 0.3);
}

TEST(BuildProfile, FindsThePeakOfAShape) {
    // The peak is the middle of the highest points. 254.5 counts as level with 255, so the plateau
    // runs from 100 to 200.5 and its middle is cut to 150.
    EXPECT_EQ(TSGetShapePeak(std::vector<TermPoint>{{0, 0}, {100, 254.5}, {200.5, 255}, {300, 0}}), 150);
    // The sum of the two positions, 125535, does not fit in 16 bits.
    EXPECT_EQ(TSGetShapePeak(std::vector<TermPoint>{{60000, 0}, {65535, 0}}), 62767);
    EXPECT_EQ(TSGetShapePeak({}), 0);
}

TEST(BuildProfile, SizesTraceBuffers) {
    struct Case {
        bool reset;
        uint32_t size;
        uint16_t steps;
        BaseType baseType;
        uint32_t expectedSize;
        uint16_t expectedSteps;
    };
    // A buffer takes 6 + 4 * steps values, of one byte for 8 bit and otherwise two. Without a
    // reset the size determines the steps: 65535 bytes hold 12 + 8 * 8190. With one the steps
    // determine the size: 100 need 812 bytes, and 300 are first cut to 255.
    for (Case c : {Case{false, 0, 9, BTYPE_8_BIT, 6, 0},
                   {false, 70000, 0, BTYPE_16_BIT, 65535, 8190},
                   {true, 5000, 100, BTYPE_DOUBLE, 812, 100},
                   {true, 0, 300, BTYPE_8_BIT, 1026, 255}}) {
        EXPECT_EQ(TSCheckTraceBufferSize(c.reset, c.size, &c.steps, c.baseType, 4), c.expectedSize);
        EXPECT_EQ(c.steps, c.expectedSteps);
    }
}

TEST(BuildProfile, RoundsAGridUpButKeepsOneThatIsRound) {
    EXPECT_EQ(TSComputeMinGrid(0, 255, 0, 1000), 0.5);
    EXPECT_EQ(TSComputeMinGrid(0, 1100, 0, 1000), 1.25);
    EXPECT_EQ(TSComputeMinGrid(0, 4, 0, 1000), 0.005);
    for (int exponent = -9; exponent <= 9; ++exponent) {
        for (double factor : {1.0, 1.25, 2.0, 2.5, 5.0}) {
            const double step = factor * std::pow(10.0, exponent);
            // The range is exactly 255 steps for 255 codes, so a rounding error in the division
            // must not push the result up to the next round step.
            EXPECT_DOUBLE_EQ(TSComputeMinGrid(-step, 254 * step, 0, 255).value(), step);
        }
    }
    // An empty range on either side has no grid.
    EXPECT_FALSE(TSComputeMinGrid(1, 1, 0, 255));
    EXPECT_FALSE(TSComputeMinGrid(0, 1, 7, 7));
}

}  // namespace
}  // namespace qv
