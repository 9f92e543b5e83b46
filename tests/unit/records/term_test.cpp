/*
 * Checks the shapes of terms, from single points to the layout of all terms of a variable. Points
 * hold codes, while ranges and grids are given in base units, so many tests set both ranges before
 * they edit. The edits include validating, deleting, rescaling, snapping and sorting, and where
 * term numbers change, the rules have to follow. Results that pass through base units are rounded
 * before comparison, others must match exactly.
 */
#include "engine/api/bus_messages.h"
#include "shell/objects/logic/learning.h"
#include "unit/records/records_test.h"

namespace qv {
namespace {

using Terms = RecordsTest;

TEST_F(Terms, StartAsATriangleOverTheCodeRange) {
    LingVar& variable = Input("v", 0);
    LvSetRange(variable, 0, 1, 100, 300, 0);
    Term& term = *LvAddTerm(variable);
    EXPECT_EQ(term.points, (Points{{100, 0}, {200, kFull}, {300, 0}}));

    TermSetShape(term, {SHAPE_S, 0});
    // The parameter is held within 0.01 and 0.99 rather than refused.
    EXPECT_EQ(term.shape.parameter, 0.01);
    TermSetShape(term, {SHAPE_S, 1.5});
    EXPECT_EQ(term.shape.parameter, 0.99);

    TermSetName(term, "abcdefghijklmnopqrs");
    // Of the 19 letters, only 15 follow the marker.
    EXPECT_EQ(TermCreateInverse(variable, term)->name, InverseName("abcdefghijklmno"));
}

TEST_F(Terms, ValidationClampsTheCurrentPointOrRestoresTheBackup) {
    const Points before{{0, 0}, {20, 0}, {20, 500}, {60, kFull}, {100, 0}};
    const struct {
        int current;
        TermPoint moved;
        TermPoint expected;
        Texts boxes;
    } cases[] = {
        {0, {7, -5}, {0, 0}, {}},
        {4, {90, 70000}, {100, kFull}, {}},
        {3, {120, 9}, {100, 9}, {}},
        {3, {100, 0}, before[3], {"144/483"}},
        {3, {10, 9}, before[3], {"144/484"}},
    };
    Term& term = *Input("v").terms[0];
    for (const auto& test : cases) {
        term.points = before;
        term.currentPoint = test.current;
        TermBackupPoints(term);
        term.points[test.current] = test.moved;
        EXPECT_EQ(TermValidatePoints(term, true), test.boxes.empty());
        EXPECT_EQ(term.points[test.current], test.expected);
        EXPECT_EQ(user.TakeBoxes(), test.boxes);
    }
}

TEST_F(Terms, AFailedValidationNeverBringsInOtherPoints) {
    LingVar& variable = Input("v");
    Term& term = *variable.terms[0];
    TermBackupPoints(term);
    ASSERT_TRUE(TermValidatePoints(term));
    // The latest backup now belongs to another term. Restoring it on failure would give this term
    // a foreign shape, so the invalid points have to stay.
    TermBackupPoints(*variable.terms[1]);

    term.points = {{5, 5}};
    term.currentPoint = 7;
    EXPECT_FALSE(TermValidatePoints(term));
    EXPECT_EQ(term.points, (Points{{5, 5}}));
}

TEST_F(Terms, OnlyAnInnerPointCanBeDeleted) {
    Term& term = *Input("v").terms[0];
    const Points before = term.points = {{0, 0}, {20, 0}, {30, 9}, {40, 0}, {100, 0}};
    // The values stand for no current point, the first and the last.
    for (int outer : {-1, 0, 4}) {
        term.currentPoint = outer;
        EXPECT_FALSE(TermDeletePoint(term));
    }
    // A refused deletion must not leave an undo step that would change nothing.
    EXPECT_FALSE(UndoIsAvailable(project));

    term.currentPoint = 2;
    EXPECT_TRUE(TermDeletePoint(term));
    EXPECT_EQ(term.points, (Points{{0, 0}, {20, 0}, {40, 0}, {100, 0}}));
    UndoPerform(project);
    EXPECT_EQ(term.points, before);

    // Without its tip, the two feet of this spike would coincide.
    term.points = {{0, 0}, {20, 0}, {20, 9}, {20, 0}, {100, 0}};
    EXPECT_FALSE(TermDeletePoint(term));
    EXPECT_EQ(term.points.size(), 5u);
    // The earlier step was used up by UndoPerform, so a step found here could only come from the
    // refused deletion.
    EXPECT_FALSE(UndoIsAvailable(project));
}

TEST_F(Terms, KeepTheirBaseValuesInANewRange) {
    const struct {
        double newMin, newMax;
        int pointLimit;
        Points expected;
    } cases[] = {
        {0, 200, 16, {{0, 0}, {20, 0}, {25, 9}, {50, 0}, {100, 0}}},
        {-100, 100, 16, {{0, 0}, {50, 0}, {70, 0}, {75, 9}, {100, 0}}},
        {0, 200, 4, {{0, 0}, {20, 0}, {25, 9}, {100, 0}}},
        {50, 100, 16, {{0, 9}, {100, 0}}},
        {0, 40, 16, {{0, 0}, {100, 0}}},
    };
    Term& term = *Input("v").terms[0];
    for (const auto& test : cases) {
        limits.overrides[RESTR_TERMPOINTS] = test.pointLimit;
        term.points = {{0, 0}, {40, 0}, {50, 9}, {100, 0}};
        TermMapRange(term, 0, 100, test.newMin, test.newMax);
        EXPECT_EQ(Rounded(term.points), test.expected) << test.newMin << ".." << test.newMax;
    }
}

TEST_F(Terms, CentreIsThePlateauOrTheInnerEndOfAShoulder) {
    const std::pair<Points, double> cases[] = {
        {{{0, 9}, {10, 9}, {20, 0}, {100, 0}}, 10},          {{{0, 9}, {10, 9}, {20, 0}}, 5},
        {{{0, 0}, {60, 0}, {80, 9}, {100, 9}}, 80},          {{{0, 0}, {80, 9}, {100, 9}}, 90},
        {{{0, 0}, {30, 9}, {50, 9}, {70, 0}, {100, 0}}, 40}, {{{0, 0}, {100, 0}}, 50},
    };
    Term& term = *Input("v").terms[0];
    for (const auto& [points, centre] : cases) {
        term.points = points;
        EXPECT_EQ(TermGetCentre(term), centre);
    }
}

using Grid = RecordsTest;

TEST_F(Grid, SnapsToTheNearerLineWithinTheRange) {
    LingVar& variable = Input("v");
    LvSetRange(variable, 3, 98, 0, 65535, 500);
    LvSetResolution(variable, 10, 0.25, true, true);
    // The default of 500 lies outside the range and was cut to its upper end.
    EXPECT_EQ(variable.defaultOutput, 98);
    // Grid lines are multiples of 10 counted from zero, not from the lower end at 3. So 4 snaps to
    // 0 and is then raised to 3, 97 goes to 100 and back to 98, and a tie such as 15 goes up.
    const std::pair<double, double> cases[] = {{14, 10}, {15, 20}, {97, 98}, {4, 3}, {-50, 3}, {500, 98}};
    for (const auto& [x, snapped] : cases)
        EXPECT_NEAR(LvSnapToGrid(variable, {x, 0}, kAxisX).x, snapped, 1e-9) << x;
    EXPECT_NEAR(LvSnapToGrid(variable, {14, 0.6}, kAxisY).y, 0.5, 1e-9);
    // Only the requested axis snaps: x stays 14, though it is off the grid.
    EXPECT_EQ(LvSnapToGrid(variable, {14, 1.7}, kAxisY), (TermPoint{14, 1}));
}

TEST_F(Grid, StepsAreMultiplesOfTheSmallestStep) {
    LingVar& variable = Input("v");
    LvSetRange(variable, 0, 100, 0, 65535, 0);
    LvSetResolution(variable, 0.0031, 7, false, true);
    // One code is 100 / 65535, about 0.0015, and the smallest step is 0.002. The requested 0.0031
    // is 1.55 such steps and becomes two.
    EXPECT_DOUBLE_EQ(variable.xGrid, 0.004);
    EXPECT_DOUBLE_EQ(variable.yGrid, 1.0);

    project.options.fastCmbf = 1;
    LvSetResolution(variable, 10, 0.5, false, true);
    // With this option the x grid stays at the smallest step, whatever is requested.
    EXPECT_DOUBLE_EQ(variable.xGrid, 0.002);
}

using Layout = RecordsTest;

TEST_F(Layout, CleaningLeavesAtMostAVerticalEdge) {
    // The repeated start is dropped, and of the three points at 10 only the lowest and the highest
    // remain.
    Points points{{0, 0}, {0, 0}, {10, 5}, {10, 7}, {10, 9}, {20, 0}};
    LvCleanPoints(points);
    EXPECT_EQ(points, (Points{{0, 0}, {10, 5}, {10, 9}, {20, 0}}));
}

TEST_F(Layout, PointsFromAFileAreCutConvertedOrReplaced) {
    LingVar& variable = Input("v");
    LvSetRange(variable, -5, 5, 0, 1000, 0);
    limits.overrides[RESTR_TERMPOINTS] = 3;
    // The file gives base units and degrees from 0 to 1. The limit of three costs the point at 1,
    // and the end at 9, beyond the range, becomes the highest code.
    variable.terms[0]->points = {{-5, 1}, {0, 0.5}, {1, 0.2}, {9, 0}};
    variable.terms[1]->points = {{1, 1}, {1, 1}};
    // These points run backwards from 3 to 2, which cannot be repaired, so the default triangle
    // replaces them.
    variable.terms[2]->points = {{-5, 0}, {3, 1}, {2, 0}};
    LvTermPointsToCode(variable);

    const Points triangle{{0, 0}, {500, kFull}, {1000, 0}};
    EXPECT_EQ(Rounded(variable.terms[0]->points), (Points{{0, kFull}, {500, kFull / 2}, {1000, 0}}));
    EXPECT_EQ(variable.terms[1]->points, triangle);
    EXPECT_EQ(variable.terms[2]->points, triangle);
}

TEST_F(Layout, EqualTermsAreSpreadEvenly) {
    const LingVar& input = Input("in");
    // Three peaks divide the range into four parts: 25, 50 and 75. The outer terms of an input are
    // shoulders, while those of an output fall to zero on both sides, as the last check shows.
    EXPECT_EQ(Rounded(input.terms[0]->points), (Points{{0, kFull}, {25, kFull}, {50, 0}, {100, 0}}));
    EXPECT_EQ(Rounded(input.terms[1]->points), (Points{{0, 0}, {25, 0}, {50, kFull}, {75, 0}, {100, 0}}));
    EXPECT_EQ(Rounded(input.terms[2]->points), (Points{{0, 0}, {50, 0}, {75, kFull}, {100, kFull}}));
    EXPECT_EQ(Rounded(Output("out", 2).terms[0]->points), (Points{{0, 0}, {33, kFull}, {66, 0}, {100, 0}}));
}

TEST_F(Layout, DistinctTermsKeepTheirCentres) {
    LingVar& variable = Input("v", 2);
    variable.terms[0]->points = {{0, 0}, {90, 7}, {100, 0}};
    variable.terms[1]->points = {{0, 0}, {10, 7}, {100, 0}};
    // The result lists the old indexes in their new order. Term 0 peaks at 90, so it comes second,
    // and as the upper term it becomes a shoulder rising from the other's centre at 10.
    EXPECT_EQ(LvDistributeTerms(variable, false), (std::vector{1, 0}));
    EXPECT_EQ(Rounded(variable.terms[0]->points), (Points{{0, 0}, {10, 0}, {90, kFull}, {100, kFull}}));
}

TEST_F(Layout, TermsWithOneCentreTakeTheOrderOfTheShellSort) {
    LingVar& variable = Input("v", 4);
    for (const auto& term : variable.terms)
        TermSetDefaultPoints(*term);
    variable.terms[3]->points[1].x = 10;
    // Gap 2 exchanges the second and the last term, gap 1 brings that one to the front.
    EXPECT_EQ(LvDistributeTerms(variable, false), (std::vector{3, 0, 2, 1}));
}

TEST_F(Layout, SnappingReportsLostPoints) {
    LingVar& variable = Input("v", 1);
    variable.terms[0]->points = {{0, 0}, {48, kFull}, {52, kFull}, {100, 0}};
    EXPECT_TRUE(LvSnapTermsToGrid(variable));
    LvSetResolution(variable, 10, 0.1, true, true);
    // On the grid of 10, both 48 and 52 move to 50 and merge into one point, which the return
    // value reports.
    EXPECT_FALSE(LvSnapTermsToGrid(variable));
    EXPECT_EQ(Rounded(variable.terms[0]->points), (Points{{0, 0}, {50, kFull}, {100, 0}}));
}

TEST_F(Layout, SortingGoesByPeakThenNameAndTakesTheRulesAlong) {
    LingVar& input = Input("in");
    const std::pair<const char*, double> terms[] = {{"b", 30}, {"z", 10}, {"a", 10}};
    for (int i = 0; i < 3; ++i) {
        TermSetName(*input.terms[i], terms[i].first);
        input.terms[i]->points = {{0, 0}, {terms[i].second, kFull}, {100, 0}};
    }
    // The inverse terms get the numbers 4, for b, and 5, for a.
    LvAddInverseTerm(input, *input.terms[0]);
    LvAddInverseTerm(input, *input.terms[2]);
    const RuleBlock& block = Block({&input}, {&Output("out")}, {"1>a1", "3>a2", "4>a3"});

    EXPECT_TRUE(LvSortTerms(input));
    // The inverse terms stay behind the ordinary ones and take the order of the terms they belong
    // to. That is why the inverse of b goes from 4 to 5 in the rules.
    EXPECT_EQ(NamesOf(input.terms), (Texts{"a", "z", "b", InverseName("a"), InverseName("b")}));
    EXPECT_EQ(RulesOf(block), (Texts{"3>a1", "1>a2", "5>a3"}));
}

TEST_F(Layout, NegativeTermsOfHyperComComeLast) {
    LingVar& output = Output("out", 4);
    output.terms[0]->shape.kind = output.terms[2]->shape.kind = SHAPE_LINEAR_NEGATIVE;
    // The peaks already ascend, and without the HyperCom method the negative shapes have no
    // influence.
    EXPECT_FALSE(LvSortTerms(output));
    ItfcSetMethod(output, ITFC_OUT_HYPERCOM);
    EXPECT_TRUE(LvSortTerms(output));
    EXPECT_EQ(NamesOf(output.terms), (Texts{"t2", "t4", "t1", "t3"}));
}

TEST_F(Layout, AnEightBitTargetNarrowsTheCodesAndKeepsTheShapes) {
    LingVar& wide = Input("wide");
    LvSetRange(wide, 0, 100, 0, 65535, 0);
    // Changing the range left the points at codes 0 to 100; this spreads them over the new range.
    LvRescaleTerms(wide, false, 0, 100);
    LingVar& narrow = Input("narrow");
    LvSetRange(narrow, 0, 100, 250, 1000, 0);

    project.options.baseType = BTYPE_8_BIT;
    project.options.fastCmbf = 1;
    LvListAdaptToTarget(project);
    EXPECT_EQ(Rounded(wide.terms[1]->points), (Points{{0, 0}, {63.75, 0}, {127.5, 255}, {191.25, 0}, {255, 0}}));
    // The maximum of 1000 is cut to 255. That would leave six codes from 250, so the minimum gives
    // way to 224, which leaves 32.
    EXPECT_EQ(std::pair(+narrow.minDef, +narrow.maxDef), std::pair(224, 255));
    EXPECT_EQ(wide.method, ITFC_IN_FCMBF);
}

TEST_F(Layout, AnUpdateReshapesOnlyTheTermsItNames) {
    LingVar& variable = Input("v");
    const Points untouched = variable.terms[2]->points;
    LvApplyTermUpdate(project, {.lvId = 1,
                                .termIndexes = {0, 1, 99},
                                .corners = {0, 10, 40, 80, 90},
                                .types = {TERMUPDATE_LEFT_SHOULDER, 3, 3}});
    EXPECT_EQ(variable.terms[0]->points, (Points{{0, kFull}, {10, kFull}, {40, 0}, {100, 0}}));
    EXPECT_EQ(variable.terms[1]->points, (Points{{0, 0}, {10, 0}, {40, kFull}, {80, 0}, {100, 0}}));
    EXPECT_EQ(variable.terms[2]->points, untouched);
}

TEST_F(Layout, InverseTermsBecomeMirroredTermsWithNamesOfTheirOwn) {
    LingVar& variable = Input("v", 2);
    variable.terms[0]->colour = MakeColour(255, 0, 10);
    TermSetName(*variable.terms[1], "I_t1");
    const Term& inverse = *LvAddInverseTerm(variable, *variable.terms[0]);
    EXPECT_TRUE(LvCanConvertInverseTerms(variable));
    EXPECT_EQ(user.TakeBoxes(), Texts{"142/462"});

    LvConvertInverseTerms(variable);
    // The name I_t1 is already taken by an ordinary term, so a digit is added.
    EXPECT_EQ(NamesOf(variable.terms), (Texts{"t1", "I_t1", "I_t12"}));
    // The inverse turns into an ordinary term in place, so the reference stays valid. Heights
    // become the full code minus the old height, and each colour part becomes 255 minus its old
    // value.
    EXPECT_EQ(Rounded(inverse.points), (Points{{0, 0}, {33, 0}, {66, kFull}, {100, kFull}}));
    EXPECT_EQ(inverse.colour, MakeColour(0, 255, 245));
    EXPECT_EQ(LvGetInverseTermCount(variable), 0);
}

using Learning = RecordsTest;

TEST_F(Learning, TakesOpenTermsWithTwoNeighboursOnEitherSide) {
    LingVar& variable = Input("v", 7);
    EXPECT_FALSE(LvTakesPartInLearning(variable));
    variable.snapToGrid = true;
    // Opening the single term at index 4 is enough for the variable to take part.
    variable.terms[4]->learnRange = {true, 0, 100};
    EXPECT_TRUE(LvTakesPartInLearning(variable));

    const LearningTerms chosen = LvLayOutForLearning(variable);
    EXPECT_TRUE(chosen.complete);
    ASSERT_EQ(chosen.terms.size(), 5u);
    // The selection covers the indexes 2 to 6. Its first term is a triangle because other terms
    // lie below it, while its last is the top term and keeps its shoulder.
    EXPECT_EQ(chosen.terms.front().index, 2);
    EXPECT_EQ(chosen.terms.front().shape, StandardShape::Triangle);
    EXPECT_EQ(chosen.terms.back().shape, StandardShape::RightShoulder);
    EXPECT_FALSE(variable.snapToGrid);

    // The upper bound now exceeds the variable's range of 0 to 100, so the layout is reported as
    // incomplete.
    variable.terms[4]->learnRange.high = 100.5;
    EXPECT_FALSE(LvLayOutForLearning(variable).complete);
    ItfcRemove(variable);
    EXPECT_FALSE(LvTakesPartInLearning(variable));
    EXPECT_EQ(user.TakeBoxes(), (Texts{"140/475 0 100.5 t5", "142/476 v"}));
}

}  // namespace
}  // namespace qv
