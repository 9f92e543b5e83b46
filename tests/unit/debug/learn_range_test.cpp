/*
 * Checks that the bounds of a learning range are read from and shown in fields of fixed width, and
 * that a range is accepted only if it is ordered and within its limits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "debug/logic/learn_range.h"

namespace qv {
namespace {

TEST(LearnRangeTest, BoundsAreReadFromTheirWidthOnly) {
    // A rule bound has four characters, so "0.125" is read as 0.12 and four leading spaces hide
    // the 1. Text after a number is ignored, but text without one gives no value.
    const std::tuple<std::string, std::size_t, std::optional<double>> cases[] = {
        {"0.125", kRuleBoundWidth, 0.12},         {"0.125", kAllRulesBoundWidth, 0.125},
        {" 1e1x", kTermBoundWidth, 10.0},         {"-3", kTermBoundWidth, -3.0},
        {"", kTermBoundWidth, std::nullopt},      {"abc", kTermBoundWidth, std::nullopt},
        {"    1", kRuleBoundWidth, std::nullopt},
    };
    for (const auto& [text, width, expected] : cases)
        EXPECT_EQ(LearnReadBound(text, width), expected) << text << " " << width;
}

TEST(LearnRangeTest, WhatIsShownFitsTheWidthAndReadsBackClose) {
    EXPECT_EQ(LearnShowBound(0.5, kRuleBoundWidth), "0.5");
    EXPECT_EQ(LearnShowBound(0.625, kRuleBoundWidth), "0.62");
    EXPECT_EQ(LearnShowBound(1.0 / 3, kAllRulesBoundWidth), "0.333333");
    EXPECT_EQ(LearnShowBound(-1234.5678, kTermBoundWidth), "-1234.57");
    // Two decimals fit into four characters, hence the tolerance of 0.01.
    for (const double value : {0.125, 0.999, 1.0 / 3}) {
        const std::string shown = LearnShowBound(value, kRuleBoundWidth);
        EXPECT_LE(shown.size(), kRuleBoundWidth);
        EXPECT_NEAR(LearnReadBound(shown, kRuleBoundWidth).value(), value, 0.01);
    }
}

TEST(LearnRangeTest, ARangeLiesWithinItsLimitsAndIsNotEmpty) {
    EXPECT_TRUE(LearnIsRuleRange(0, 1));
    EXPECT_TRUE(LearnIsRange(-5, 2, -5, 5));
    for (const auto& [low, high] : {std::pair{0.5, 0.5}, {0.7, 0.2}, {-0.1, 0.5}, {0.5, 1.01}})
        EXPECT_FALSE(LearnIsRuleRange(low, high)) << low << " " << high;
    // Comparisons with NaN are false, so the check must demand what is right and not look for what
    // is wrong.
    EXPECT_FALSE(LearnIsRange(std::nan(""), 1, 0, 1));
}

}  // namespace
}  // namespace qv
