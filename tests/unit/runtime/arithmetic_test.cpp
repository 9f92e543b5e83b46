// The integer arithmetic against its definitions in floating point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "runtime/qvarith.h"

namespace {

using Codes = std::vector<QvCode>;

// The highest 16-bit code. It serves as the full degree and as the end of a 16-bit range, the role
// that 255 has in the 8-bit cases.
constexpr QvCode kTop = 65535;
// A quotient rounded to the nearest code lies at most half a code from the exact value.
constexpr double kRounding = 0.5;
// Sums beyond 32 bits are cut to 23 before they are divided.
constexpr double kWideRounding = 0.55;

// Draws the random inputs of the trials below. The seed is fixed, so a test meets the same
// sequence in each run and the trial number in a failure message leads back to the same data.
// Adding or moving a draw changes all later trials of that test.
class Dice {
public:
    // The ends of the range are where sums overflow, so they come up often.
    QvCode Code(unsigned top) {
        // A quarter of the draws falls on the top three codes and a quarter on 0 to 2; with a top
        // of 255 these are 253 to 255 and 0 to 2. The top must be at least 2, because the unsigned
        // subtraction would wrap below that.
        const unsigned kind = Below(4);
        return static_cast<QvCode>(kind == 0 ? top - Below(3) : kind == 1 ? Below(3) : Below(top + 1));
    }
    // Gives 0 to limit - 1; a limit of 0 would divide by zero. The plain remainder gives the same
    // numbers with any standard library, which the standard distributions do not promise.
    unsigned Below(unsigned limit) { return random_() % limit; }

private:
    std::mt19937 random_{1};
};

TEST(Fuzzify, FourPointTermsByCornersAndBySlopes) {
    // A trapezoid, a rectangle, a left shoulder and a right shoulder, with 8-bit degrees.
    const Codes corners = {10, 61, 100, 185, 50, 50, 120, 120, 0, 0, 20, 71, 200, 251, 255, 255};
    // The same four terms, each as the start of its rise, a steepness, the start of its fall and a
    // steepness. The steepness is twice the change per code: the rise from 10 to 61 gains 255 in
    // 51 codes, 5 each, and is stored as 10; the fall from 100 to 185 loses 3 each, stored as 6. A
    // 0 goes with an edge that has no slope.
    const Codes slopes = {10, 10, 100, 6, 50, 0, 120, 0, 0, 0, 20, 10, 200, 10, 255, 0};
    // At 49 the trapezoid has (49 - 10) * 5 = 195 and the left shoulder 255 - (49 - 20) * 5 = 110.
    // The pairs 49, 50 and 120, 121 show that both edges of the rectangle belong to it.
    const std::pair<QvCode, Codes> cases[] = {
        {0, {0, 0, 255, 0}},      {10, {0, 0, 255, 0}},    {49, {195, 0, 110, 0}},
        {50, {200, 255, 105, 0}}, {100, {255, 255, 0, 0}}, {120, {195, 255, 0, 0}},
        {121, {192, 0, 0, 0}},    {210, {0, 0, 0, 50}},    {255, {0, 0, 0, 255}},
    };
    for (const auto& [x, expected] : cases) {
        // No expected degree is 1, so an entry that the corner routine left unwritten would show.
        Codes degrees(4, 1);
        qvFuzzifyCorners(x, corners.data(), 4, 255, degrees.data());
        EXPECT_EQ(degrees, expected) << "corners at " << x;
        qvFuzzifySlopes(x, slopes.data(), 4, 255, degrees.data());
        EXPECT_EQ(degrees, expected) << "slopes at " << x;
    }
}

// A 16-bit system takes a way of its own.
TEST(Fuzzify, FourPointTermsOfSixteenBits) {
    const Codes corners = {1000, 2000, 3000, 5000};
    // The rise gains 65.535 per code and the fall loses half as much, so 1001 gives 66 and 4999
    // gives 33. Halves go up: 1500 and 4000 both lie at 32767.5 and give 32768.
    const std::pair<QvCode, QvCode> cases[] = {{999, 0},     {1000, 0},     {1001, 66}, {1500, 32768}, {2000, kTop},
                                               {3000, kTop}, {4000, 32768}, {4999, 33}, {5000, 0}};
    for (const auto& [x, expected] : cases) {
        QvCode degree = 1;
        qvFuzzifyCorners(x, corners.data(), 1, kTop, &degree);
        EXPECT_EQ(degree, expected) << "at " << x;
    }
}

TEST(Fuzzify, PolylineHoldsItsEndsAndReadsNothingBehindThem) {
    // Pairs of x and degree. Between 100 and 200 the degree grows by 20 per code, so 125 gives
    // 1500. The repeated 200 is a jump: 200 itself takes the first degree, 3000, while 201 is
    // already on the way down from 60000 and gives 59400.
    const Codes points = {100, 1000, 200, 3000, 200, 60000, 300, 0, 400, 500};
    const std::pair<QvCode, QvCode> cases[] = {{0, 1000},    {100, 1000}, {125, 1500}, {200, 3000},
                                               {201, 59400}, {300, 0},    {400, 500},  {kTop, 500}};
    // The zero points added behind 400 go back in x. They must not count as points, so even 65535
    // still gets the last real degree, 500.
    Codes padded = points;
    padded.resize(2 * QV_MAX_POINTS);
    for (const auto& [x, degree] : cases) {
        EXPECT_EQ(qvFuzzifyPolyline(x, points.data(), 5), degree) << x;
        EXPECT_EQ(qvFuzzifyPolyline(x, padded.data(), QV_MAX_POINTS), degree) << x;
        // Up to the last point the search has to stop at a point it reaches, whatever the count
        // says. Beyond 400 nothing but the count could stop it, so 65535 is left out.
        if (x <= 400) {
            EXPECT_EQ(qvFuzzifyPolyline(x, points.data(), ~0U), degree) << x;
        }
    }
}

TEST(Fuzzify, SShapeFollowsItsCurveFromTheLowEnd) {
    Dice dice;
    for (int trial = 0; trial < 20000; ++trial) {
        // A width of at least 1 keeps the quotient below defined, and x is drawn from both ends of
        // the curve and all between.
        const QvCode width = std::max<QvCode>(dice.Code(kTop), 1);
        const Codes points = {0, dice.Code(kTop), width, dice.Code(kTop)};
        // The shape runs from 1 to 127, so s stays strictly between 0 and 1 and the denominator of
        // the share cannot become 0.
        const unsigned shape = 1 + dice.Code(126);
        const auto x = static_cast<QvCode>(dice.Below(width + 1));

        // u is the distance from the end with the lower degree, so a falling curve is computed as
        // a mirrored rising one. Halfway, r is 1 and the share is 1 - s: a shape of 32 gives s =
        // 0.25 and a share of 0.75. At u == width r is infinite, hence the separate case in the
        // next line.
        const double s = shape / 128.0, u = points[3] >= points[1] ? x : width - x, r = u / (width - u);
        const double share = u == width ? 1 : (1 - s) * r * r / ((1 - s) * r * r + s);
        const double expected = std::min(points[1], points[3]) + share * std::abs(points[3] - points[1]);
        ASSERT_NEAR(qvFuzzifySShape(x, points.data(), 2, shape), expected, kWideRounding) << "trial " << trial;
    }
}

TEST(Fuzzify, FindsTheCornersOfTrapezoidsAndShoulders) {
    // Flat stretches at degree 0 are not part of the term, so the first case starts at 5 and not
    // at 0. A list that begins at full degree has both left corners at 0, and one that ends there
    // has both right corners at 255. The closing pair 0, 0 of the last two lists goes back in x
    // and adds no corner.
    const std::pair<Codes, Codes> cases[] = {
        {{0, 0, 5, 0, 100, 255, 200, 255, 230, 0, 250, 0}, {5, 100, 200, 230}},
        {{10, 255, 100, 255, 200, 0, 0, 0}, {0, 0, 100, 200}},
        {{10, 0, 100, 255, 200, 255, 0, 0}, {10, 100, 255, 255}},
    };
    for (const auto& [points, expected] : cases) {
        Codes corners(4);
        qvFindCorners(points.data(), points.size() / 2, 255, corners.data());
        EXPECT_EQ(corners, expected);
    }
}

// The nearest logarithm decides, so the step from 1 to 2 comes at 1.41.
TEST(Rules, PowerIsWithinRoundingEverywhere) {
    // All 65536 pairs are tried, including x = 0 with exponent 0, where std::pow gives 1 and the
    // result must be near 255. The tolerance exceeds one half because a result of 2 for an exact
    // 1.42 is already 0.58 off.
    for (unsigned x = 0; x <= 255; ++x) {
        for (unsigned exponent = 0; exponent <= 255; ++exponent)
            ASSERT_NEAR(qvPower(x, exponent), 255 * std::pow(x / 255.0, exponent / 255.0), 0.6) << x << " " << exponent;
    }
}

TEST(Rules, EveryOperatorOverTheSameTwoGroups) {
    // IF 0 AND 1 THEN 3 (at half support); IF 1 AND 2 THEN 3, 4. The parameter is 0.25.
    const std::vector<QvByte> plain = {2, 0, 2, 1, 0, 1, 64, 3, 2, 2, 1, 2, 128, 3, 128, 4};
    // A table starts with its number of groups in two bytes. Each group then gives its numbers of
    // conditions and conclusions, the condition slots and the conclusion slots. In the weighted
    // form each conclusion slot follows its support, with 128 for 1.
    const std::vector<QvByte> unweighted = {2, 0, 2, 1, 0, 1, 3, 2, 2, 1, 2, 3, 4};
    // Here the first condition is left out of each group, since it belongs to the pass: slot 0 for
    // the first, slot 1 for the second. The passes in the cases below give the offset of the first
    // group and then the bytes per pass, here 2, 5 and 7.
    const std::vector<QvByte> partitioned = {2, 0, 1, 1, 1, 64, 3, 1, 2, 2, 128, 3, 128, 4};
    const std::vector<QvByte> partitionedUnweighted = {2, 0, 1, 1, 1, 3, 1, 2, 2, 3, 4};
    // The supports are 1/2 for the first rule and 1 for the second. MINPROD thus gives slot 3 the
    // larger of 200 / 2 and 40. The methods ending in BSUM add both rules instead: 105 + 80 = 185,
    // 102 + 60 = 162 and 101 + 50 = 151.
    const struct {
        QvOperator method;
        const std::vector<QvByte>& rules;
        std::vector<QvWord> passes;
        QvCode third, fourth;
    } cases[] = {
        {QV_OP_MIN, partitionedUnweighted, {2, 4, 5}, 200, 40},
        {QV_OP_MINPROD, partitioned, {2, 5, 7}, 100, 40},
        {QV_OP_MAX, unweighted, {}, 240, 200},
        {QV_OP_MAXPROD, plain, {}, 200, 200},
        {QV_OP_MINMAXPROD, plain, {}, 105, 80},  // (150 + 60) / 2 and 30 + 50
        {QV_OP_MINAVGPROD, plain, {}, 102, 60},  // (150 + 55) / 2 and 30 + 30
        {QV_OP_GAMMAPROD, plain, {}, 101, 50},   // 203 * 252 / 255 / 2 and 53 * 243 / 255
        {QV_OP_MMPBSUM, plain, {}, 185, 80},
        {QV_OP_MAPBSUM, plain, {}, 162, 60},
        {QV_OP_GPBSUM, plain, {}, 151, 50},
    };
    for (const auto& c : cases) {
        Codes values = {240, 200, 40, 0, 0};
        const QvRuleBlock block = {c.rules.data(), c.passes.data(), 2, 0, static_cast<QvByte>(c.method), 32};
        qvInfer(&block, values.data(), 255);
        EXPECT_EQ(values, (Codes{240, 200, 40, c.third, c.fourth})) << "method " << c.method;
    }
}

// What a partitioned table means, read the plain way: every group of every pass whose condition is not 0.
void InferPlainly(const std::vector<QvByte>& rules, const std::vector<QvWord>& passes, const QvCode* firstConditions,
                  Codes& values, bool withSupport) {
    // The first entry is the offset of the first group; each later entry is the length of one pass
    // in bytes.
    size_t at = passes[0];
    for (size_t pass = 1; pass < passes.size(); ++pass) {
        const size_t end = at + passes[pass];
        const QvCode first = firstConditions[pass - 1];
        while (at != end) {
            const unsigned conditions = rules[at], conclusions = rules[at + 1];
            QvCode least = first;
            for (unsigned i = 0; i < conditions; ++i)
                least = std::min(least, values[rules[at + 2 + i]]);
            at += 2 + conditions;
            for (unsigned i = 0; i < conclusions; ++i) {
                // The support and the slot are read even when the rule does not fire, so that the
                // position stays on the next conclusion. A least degree of 200 with support 64
                // gives 200 * 64 >> 7 = 100.
                const QvCode degree = withSupport ? static_cast<QvCode>(least * rules[at++] >> 7) : least;
                QvCode& conclusion = values[rules[at++]];
                if (first != 0 && least != 0)
                    conclusion = std::max(conclusion, degree);
            }
        }
    }
}

// A condition at 0 passes over the groups that follow with the same conditions up to it, and groups of one condition
// and one conclusion take no branch; neither may change a degree. The groups come sorted, and shuffled.
TEST(Rules, PartitionedPassesAgreeWithTheirPlainReading) {
    constexpr unsigned kConditionTerms = 6, kConclusionTerms = 4;
    Dice dice;
    for (int trial = 0; trial < 3000; ++trial) {
        const unsigned top = trial % 2 ? kTop : 255;
        const bool withSupport = trial % 3 == 0, sorted = trial % 4 != 0;
        // The usual number of conditions besides the one of the pass. Only about a sixth of the
        // groups draw their own, so runs of equally shaped groups, which the shortcuts need, are
        // common.
        const unsigned conditions = trial % 5 == 0 ? 1 : dice.Below(4);
        // The two bytes for the number of groups stay 0, because a pass is bounded by its length
        // in bytes.
        std::vector<QvByte> rules = {0, 0};
        std::vector<QvWord> passes = {2};
        for (int pass = 0; pass < 4; ++pass) {
            std::vector<std::vector<QvByte>> groups;
            for (unsigned group = 0, count = dice.Below(30); group < count; ++group) {
                const unsigned shape = dice.Below(6) == 0 ? dice.Below(4) : conditions;
                const unsigned conclusions = dice.Below(6) == 0 ? 2 : 1;
                std::vector<QvByte> slots(shape);
                for (QvByte& slot : slots)
                    slot = static_cast<QvByte>(dice.Below(kConditionTerms));
                std::ranges::sort(slots);
                std::vector<QvByte> bytes = {static_cast<QvByte>(shape), static_cast<QvByte>(conclusions)};
                bytes.insert(bytes.end(), slots.begin(), slots.end());
                for (unsigned i = 0; i < conclusions; ++i) {
                    // Support goes from 0 to 128, that is up to 1, so weighting never raises a
                    // degree.
                    if (withSupport)
                        bytes.push_back(static_cast<QvByte>(dice.Below(129)));
                    // Conclusions use slots behind those of the conditions, so no pass changes a
                    // degree that a later one reads as a condition.
                    bytes.push_back(static_cast<QvByte>(kConditionTerms + dice.Below(kConclusionTerms)));
                }
                groups.push_back(bytes);
            }
            if (sorted)  // by shape, then by conditions, as a complete rule base comes
                std::ranges::sort(groups);
            // A pass may draw no groups at all; its length then stays 0.
            passes.push_back(0);
            for (const std::vector<QvByte>& group : groups) {
                rules.insert(rules.end(), group.begin(), group.end());
                passes.back() = static_cast<QvWord>(passes.back() + group.size());
            }
        }
        Codes values(kConditionTerms + kConclusionTerms);
        for (unsigned slot = 0; slot < kConditionTerms; ++slot)
            values[slot] = dice.Below(3) ? 0 : dice.Code(top);
        // The third pass has a first condition of 0 and must leave no trace.
        const Codes firstConditions = {dice.Code(top), dice.Code(top), 0, dice.Code(top)};

        Codes expected = values;
        InferPlainly(rules, passes, firstConditions.data(), expected, withSupport);
        qvInferPartitioned(rules.data(), passes.data(), 4, firstConditions.data(), values.data(),
                           withSupport ? QV_WITH_SUPPORT : 0);
        ASSERT_EQ(values, expected) << "trial " << trial;
    }
}

// 40000 + 30000 is 70000, which would wrap to 4464 in 16 bits; the sum must stop at 65535.
TEST(Rules, BoundedSumStopsAtTheTop) {
    const QvByte rules[] = {2, 0, 1, 1, 0, 128, 2, 1, 1, 1, 128, 2};
    Codes values = {40000, 30000, 0};
    const QvRuleBlock block = {rules, nullptr, 0, 0, QV_OP_MMPBSUM, 0};
    qvInfer(&block, values.data(), kTop);
    EXPECT_EQ(values[2], kTop);
}

TEST(Defuzzify, ComIsExactWhereItsSumsPass32Bits) {
    Dice dice;
    for (int trial = 0; trial < 20000; ++trial) {
        const unsigned top = trial % 2 ? kTop : 255, count = 1 + dice.Below(QV_MAX_TERMS);
        Codes degrees, centres, weights;
        double moment = 0, mass = 0, weightedMass = 0;
        for (unsigned i = 0; i < count; ++i) {
            // The first degree is at least 1, so the mass is never 0 and both calls must succeed.
            // The weights are at least 3 because they become the top of the next draw, and a
            // centre never exceeds its weight, which keeps the weighted result within the top.
            degrees.push_back(std::max<QvCode>(dice.Code(top), i == 0));
            weights.push_back(std::max<QvCode>(dice.Code(top), 3));
            centres.push_back(dice.Code(weights[i]));
            moment += 1.0 * degrees[i] * centres[i];
            mass += degrees[i];
            weightedMass += 1.0 * degrees[i] * weights[i];
        }
        // Both routines set the degrees they read to 0, so the second needs a copy of its own.
        Codes again = degrees;
        QvCode plain = 0, weighted = 0;
        ASSERT_TRUE(qvDefuzzifyCom(degrees.data(), centres.data(), count, &plain));
        ASSERT_TRUE(qvDefuzzifyWeightedCom(again.data(), centres.data(), weights.data(), count, top, &weighted));
        ASSERT_NEAR(plain, moment / mass, kRounding) << "trial " << trial;
        ASSERT_NEAR(weighted, top * moment / weightedMass, kWideRounding) << "trial " << trial;
        ASSERT_EQ(degrees, Codes(count));
        ASSERT_EQ(again, Codes(count));
    }
}

// Moments below and beyond 32 bits take different ways to the same rounded quotient.
TEST(Defuzzify, ComRoundsItsQuotientExactly) {
    Dice dice;
    for (int trial = 0; trial < 100000; ++trial) {
        const unsigned top = trial % 2 ? kTop : 255, count = 1 + dice.Below(QV_MAX_TERMS);
        Codes degrees(count), centres(count);
        uint64_t moment = 0, mass = 0;
        for (unsigned i = 0; i < count; ++i) {
            // Mostly zeros, to get small moments and sometimes no mass at all; every seventh trial
            // is dense, to get large ones.
            degrees[i] = trial % 7 == 0 ? dice.Code(top) : static_cast<QvCode>(dice.Below(3) ? 0 : dice.Below(top + 1));
            centres[i] = dice.Code(kTop);
            moment += uint64_t{degrees[i]} * centres[i];
            mass += degrees[i];
        }
        QvCode result = 1;
        ASSERT_EQ(qvDefuzzifyCom(degrees.data(), centres.data(), count, &result), mass != 0);
        // Adding half the mass rounds to the nearest code: a moment of 7 over a mass of 2 gives (7
        // + 1) / 2 = 4. Without mass the result keeps its initial 1.
        ASSERT_EQ(result, mass ? (moment + mass / 2) / mass : 1) << "trial " << trial;
        ASSERT_EQ(degrees, Codes(count));
    }
}

TEST(Defuzzify, MomTakesTheFirstStrongestTerm) {
    const Codes centres = {10, 20, 30}, weights = {255, 100, 255};
    // The second and third terms tie at 200 and the earlier one wins. With weights the product
    // decides: 90 * 255 = 22950 beats 200 * 100 = 20000, so the first term wins further down.
    Codes degrees = {90, 200, 200};
    QvCode result = 0;
    EXPECT_TRUE(qvDefuzzifyMom(degrees.data(), centres.data(), nullptr, 3, &result));
    EXPECT_EQ(result, 20);
    EXPECT_EQ(degrees, Codes(3));
    degrees = {90, 200, 0};
    EXPECT_TRUE(qvDefuzzifyMom(degrees.data(), centres.data(), weights.data(), 3, &result));
    EXPECT_EQ(result, 10);
}

TEST(Defuzzify, NothingFiredLeavesTheResultAlone) {
    const Codes centres = {10, 20}, weights = {255, 255}, rows = {0, 255, 255, 0};
    const QvHyperTerms terms = {centres.data(), weights.data(), rows.data(), 2, 255, 1, 1};
    Codes degrees = {0, 0};
    QvCode result = 77;
    EXPECT_FALSE(qvDefuzzifyCom(degrees.data(), centres.data(), 2, &result));
    EXPECT_FALSE(qvDefuzzifyWeightedCom(degrees.data(), centres.data(), weights.data(), 2, 255, &result));
    EXPECT_FALSE(qvDefuzzifyMom(degrees.data(), centres.data(), weights.data(), 2, &result));
    // A warning without any positive term gives no result, yet its degree is still cleared.
    degrees = {0, 200};  // only the negative term
    EXPECT_FALSE(qvDefuzzifyHyperCom(degrees.data(), &terms, 255, nullptr, &result));
    EXPECT_EQ(degrees, Codes(2));
    EXPECT_EQ(result, 77);
}

TEST(Defuzzify, HyperComFindsTheBestMarginOverTheWarning) {
    constexpr QvCode kSpan = 2000;
    Dice dice;
    int moved = 0, vetoed = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const Codes centres = {dice.Code(kSpan), dice.Code(kSpan), 0}, weights = {kTop, kTop, kTop};
        // The knee lies strictly between 0 and the span, so the x values of the warning curve keep
        // rising.
        const auto knee = static_cast<QvCode>(1 + dice.Below(kSpan - 1));
        const Codes rows = {0, dice.Code(kTop), knee, dice.Code(kTop), kSpan, dice.Code(kTop)};
        // The first positive term always fires, which keeps the divisor of the expected centre
        // above 0.
        const Codes fired = {static_cast<QvCode>(1 + dice.Below(kTop)), dice.Code(kTop), dice.Code(kTop)};
        const QvHyperTerms terms = {centres.data(), weights.data(), rows.data(), 3, kSpan, 2, 1};

        Codes degrees = fired;
        QvParabola parabola;
        QvCode result = 0;
        const bool found = qvDefuzzifyHyperCom(degrees.data(), &terms, kTop, &parabola, &result);
        ASSERT_EQ(degrees, Codes(3));
        ASSERT_EQ(parabola.height, std::max(fired[0], fired[1]));
        ASSERT_NEAR(parabola.centre,
                    (1.0 * fired[0] * centres[0] + 1.0 * fired[1] * centres[1]) / (fired[0] + fired[1]), kRounding);

        // The parabola has its height at the centre and reaches 0 half a span away: 500 codes off
        // the centre, 1 - 0.5 * 0.5 = 0.75 of the height is left. The warning curve is subtracted
        // in proportion to the degree of the negative term.
        const auto margin = [&](QvCode x) {
            return parabola.height * (1 - std::pow(2.0 * (x - parabola.centre) / kSpan, 2)) -
                   1.0 * fired[2] * qvFuzzifyPolyline(x, rows.data(), 3) / kTop;
        };
        double best = 0;
        for (QvCode x = 0; x <= kSpan; ++x)
            best = std::max(best, margin(x));
        // Margins are compared, not positions, since distant codes can be equally good. A refusal
        // counts as margin 0, so it passes only when no code has a margin worth mentioning.
        ASSERT_NEAR(found ? margin(result) : 0, best, 4) << "trial " << trial;
        moved += found && result != parabola.centre;
        vetoed += !found;
    }
    // Makes sure that the trials really reached both interesting outcomes, a result away from the
    // centre and a refusal.
    EXPECT_GT(moved, 50);
    EXPECT_GT(vetoed, 5);
}

}  // namespace
