/*
 * Checks the editing of a variable's points and terms on project data alone. Clicks make up a
 * PointSelection, which together with a pixel path goes through the drag limits and the move; the
 * result is read back as outline text. Edits of whole terms are judged by term names, rules and
 * the saved project text. Refusals appear as message numbers from user.TakeBoxes(), and tests
 * compare them after the calls that caused them. Undo is used to show that one edit is one step
 * and that a refused edit is none.
 */
#include <algorithm>

#include "editors/variables/logic/point_edits.h"
#include "editors/variables/logic/term_edits.h"
#include "support/project_text.h"
#include "unit/variables/fixture.h"

namespace qv {
namespace {

// Builds a selection of the given points out of count. Each point is toggled, so naming one twice
// would deselect it again.
PointSelection Selection(size_t count, std::initializer_list<size_t> points) {
    PointSelection selection;
    selection.Reset(count);
    for (const size_t point : points)
        selection.Click(point, PointClick::Toggle);
    return selection;
}

TEST(PointSelection, FollowsTheClicks) {
    // The steps build on one another. Extending does nothing before a first plain click, and again
    // after the toggle and the keyboard step. A keyboard step onto a selected point keeps the
    // selection, while one onto an unselected point selects that point alone.
    const struct {
        size_t point;
        PointClick click;
        std::string selected;
    } steps[] = {
        {3, PointClick::Extend, "....."},   {1, PointClick::Plain, ".x..."},    {3, PointClick::Extend, ".xxx."},
        {2, PointClick::Toggle, ".x.x."},   {3, PointClick::Keyboard, ".x.x."}, {0, PointClick::Extend, ".x.x."},
        {4, PointClick::Keyboard, "....x"},
    };
    PointSelection selection = Selection(5, {});
    for (const auto& step : steps) {
        selection.Click(step.point, step.click);
        std::string selected;
        for (size_t i = 0; i < 5; ++i)
            selected += selection.IsSelected(i) ? 'x' : '.';
        EXPECT_EQ(selected, step.selected);
    }
}

TEST(PointSelection, ADragStopsAtThePointsThatStay) {
    // Point 2 at (90, 30) can go 50 left to its neighbour at 40, 60 right to the one at 150, 26 up
    // to the plot's edge at 4 and 73 down to 103. With point 3 selected too, the tightest limit
    // counts: 203 - 150 = 53 to the right and 103 - 80 = 23 down. An end point in the selection
    // rules out any sideways move.
    const PixelPath points{{4, 103}, {40, 103}, {90, 30}, {150, 80}, {203, 103}};
    const PixelBox plot{4, 4, 203, 103};
    EXPECT_EQ(MbfDragLimits(points, Selection(5, {2}), plot), (PixelBox{-50, -26, 60, 73}));
    EXPECT_EQ(MbfDragLimits(points, Selection(5, {2, 3}), plot), (PixelBox{-50, -26, 53, 23}));
    EXPECT_EQ(MbfDragLimits(points, Selection(5, {0, 1}), plot), (PixelBox{0, -99, 0, 0}));
    EXPECT_EQ(MbfDragLimits(points, Selection(5, {4}), plot), (PixelBox{0, -99, 0, 0}));
}

class PointEditTest : public VariablesTest {
protected:
    static constexpr char kOriginal[] = "0:0 33.3:0 50:1 77:0.5 100:0";

    // The variable is declared before the term and the scale because both are built from it and
    // members are initialised in order. The points of the term must match kOriginal.
    LingVar& variable = AddVariable("v");
    Term& term = AddTerm(variable, "t", {{0, 0}, {33.3, 0}, {50, 1}, {77, 0.5}, {100, 0}});
    // Two pixels per unit, and 100 for the degrees.
    PlotScale scale{variable, 209, 109, 13};
};

TEST_F(PointEditTest, ADragIsOneUndoStepAndKeepsWhatDidNotMove) {
    PixelPath pixels = scale.PixelsOf(term);
    // Pixel rows count downwards, so 20 less raises the degree by 0.2, and 20 columns more move x
    // by 10 units. The first dragged point keeps its 33.3, which lies between two pixels and would
    // be lost if it were read back from one.
    pixels[1].y -= 20;
    pixels[2].x += 20;
    ASSERT_TRUE(MbfMovePoints(term, Selection(5, {1, 2}), pixels, scale));
    EXPECT_EQ(Outline(term), "0:0 33.3:0.2 60:1 77:0.5 100:0");
    EXPECT_TRUE(project.modified());
    UndoPerform(project);
    EXPECT_EQ(Outline(term), kOriginal);
    EXPECT_FALSE(UndoIsAvailable(project));
}

TEST_F(PointEditTest, SnappingDoesNotCarryAPointPastItsNeighbour) {
    LvSetResolution(variable, 10, 0.1, true, true);
    PixelPath pixels = scale.PixelsOf(term);
    // On a grid of 10 the target 77 would snap to 80, beyond the next point, so the point stops at
    // that neighbour's 77.
    pixels[2].x = pixels[3].x;
    ASSERT_TRUE(MbfMovePoints(term, Selection(5, {2}), pixels, scale));
    EXPECT_EQ(Outline(term), "0:0 33.3:0 77:1 77:0.5 100:0");
}

TEST_F(PointEditTest, EveryDraggedPointIsChecked) {
    // The current point is not the one at fault: point 1 is put onto point 0. The whole move must
    // still be refused, with a message and no undo step.
    term.currentPoint = 2;
    PixelPath pixels = scale.PixelsOf(term);
    pixels[1] = pixels[0];
    EXPECT_FALSE(MbfMovePoints(term, Selection(5, {1, 2}), pixels, scale));
    EXPECT_EQ(user.TakeBoxes(), Texts{"144/483"});
    EXPECT_EQ(Outline(term), kOriginal);
    EXPECT_FALSE(UndoIsAvailable(project));
}

TEST_F(PointEditTest, TypedCoordinatesAreHeldInPlace) {
    term.currentPoint = 2;
    // Typing the value that is already there is no change and must not cost an undo step.
    EXPECT_FALSE(LvEdApplyPointValue(term, kAxisX, 50));
    EXPECT_FALSE(UndoIsAvailable(project));
    // Values out of range are moved to the nearest allowed one instead of being refused: x stops
    // at the next point's 77 and the degree at 0.
    EXPECT_TRUE(LvEdApplyPointValue(term, kAxisX, 1e300));
    EXPECT_TRUE(LvEdApplyPointValue(term, kAxisY, -3));
    EXPECT_EQ(Outline(term), "0:0 33.3:0 77:0 77:0.5 100:0");
}

TEST_F(PointEditTest, PointsAreInsertedUpToTheLimit) {
    // The new point shares its x with an existing one, which makes a jump. A third point at that x
    // is refused below.
    ASSERT_TRUE(MbfInsertPoint(term, LvPointToCode(variable, {50, 0.25})));
    EXPECT_EQ(Outline(term), "0:0 33.3:0 50:0.25 50:1 77:0.5 100:0");
    EXPECT_EQ(term.currentPoint, 2);
    EXPECT_FALSE(MbfInsertPoint(term, LvPointToCode(variable, {50, 0.1})));
    // Six points exist by now, so ten more fit and the eleventh is refused at the limit of 16.
    for (int x = 1; x <= 11; ++x)
        MbfInsertPoint(term, {x * 10.0, 5});
    EXPECT_EQ(term.points.size(), 16u);
    EXPECT_EQ(user.TakeBoxes(), (Texts{"144/484", "140/482 16"}));
}

class TermEditTest : public VariablesTest {
protected:
    static TermProperties Properties(const std::string& name, TermShape shape = {}, int position = 0) {
        return {name, MakeColour(1, 2, 3), shape, position, std::nullopt};
    }

    // The rules as they are saved, by the names of their terms.
    std::string Rules() const {
        const std::string text = ProjectText(project);
        // Takes everything from the rules to the end of the text. If the text had no such section,
        // substr would throw and the test would fail.
        return text.substr(text.find("RULES {"));
    }
};

TEST_F(TermEditTest, PropertiesAreChecked) {
    LingVar& input = AddVariable("in");
    Term& low = AddTriangle(input, "low", 20);
    AddTriangle(input, "high", 80);
    LvAddInverseTerm(input, low);
    LingVar& hyper = AddVariable("out", ITFC_KIND_OUTPUT, ITFC_OUT_HYPERCOM);
    Term& positive = AddTriangle(hyper, "pro", 20);
    Term& negative = AddTriangle(hyper, "con", 80, {SHAPE_LINEAR_NEGATIVE});

    // The shape parameter may go from 0.01 to 0.99, both included. A term's own name is no clash,
    // another term's is, and 16 letters are one too many. The only positive term of the variable
    // may not turn negative, while the negative one may be renamed freely.
    const struct {
        const Term& term;
        TermProperties properties;
        Texts boxes;
    } cases[] = {
        {low, Properties("low", {SHAPE_S, 0.99}), {}},
        {low, Properties("low", {SHAPE_S, 0.01}), {}},
        {low, Properties("low", {SHAPE_S, 0.991}), {"140/485"}},
        {low, Properties("low", {SHAPE_S, 0.009}), {"140/485"}},
        {low, Properties("high"), {"140/486 high"}},
        {low, Properties("sixteen_letters_"), {"142/460 15"}},
        {positive, Properties("pro", {SHAPE_LINEAR_NEGATIVE}), {"142/469"}},
        {negative, Properties("against", {SHAPE_LINEAR_NEGATIVE}), {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TermPropValidate(c.term, c.properties), c.boxes.empty());
        EXPECT_EQ(user.TakeBoxes(), c.boxes);
    }
}

TEST_F(TermEditTest, AnInverseTermFollowsItsBase) {
    LingVar& variable = AddVariable("in");
    Term& low = AddTriangle(variable, "low", 20);
    Term& longest = AddTriangle(variable, "sixteen_letters_", 80);

    variable.selectedTerm = &low;
    LvEdInsertInverseTerm(variable);
    EXPECT_TRUE(project.modified());
    // The list is built before the loop changes the selection, so its first entry is the term
    // selected after the insertion. The three refusals are for an inverse term, a base that
    // already has one, and a name that leaves no room for the marker.
    for (Term* refused : {variable.selectedTerm, &low, &longest}) {
        variable.selectedTerm = refused;
        LvEdInsertInverseTerm(variable);
    }
    EXPECT_EQ(user.TakeBoxes(), (Texts{"142/457", "142/458", "142/459 15"}));

    // Changing the base must carry its new name and colour over to the inverse term.
    TermPropApply(low, Properties("cold"));
    LvEdInsertTerm(LvEdNewTerm(variable), Properties("mid"));
    EXPECT_EQ(NamesOf(variable.terms),
              (Texts{"cold", "mid", "sixteen_letters_", kInverseMarker + std::string("cold")}));
    EXPECT_EQ(variable.terms[3]->colour, MakeColour(1, 2, 3));
}

TEST_F(TermEditTest, ANewTermPeaksOnTheGrid) {
    ASSERT_TRUE(ReadProjectFile(project, "examples/CRANE.QVL"));
    LingVar& distance = *LvListFindByName(project, "Distance");  // -5..20 in steps of 1
    // The middle of the range, 7.5, is not on the grid of whole units, so a peak at 7 or at 8 is
    // accepted; both are 0.5 away.
    const double peak = LvCodeToBase(distance, LvEdNewTerm(distance)->points.at(1).x);
    EXPECT_NEAR(std::abs(peak - 7.5), 0.5, 1e-9);
}

TEST_F(TermEditTest, RulesKeepTheirMeaningWhenTermsChangePlaces) {
    ASSERT_TRUE(ReadProjectFile(project, "examples/WASHER.QVL"));
    const std::string original = ProjectText(project);
    const std::string rules = Rules();

    LingVar& fabric = *LvListFindByName(project, "Fabric");
    TermPropApply(*fabric.terms[0], Properties("delicate", {}, 1));
    LvEdInsertTerm(LvEdNewTerm(fabric), Properties("wool", {}, 1));
    EXPECT_EQ(NamesOf(fabric.terms), (Texts{"sturdy", "wool", "delicate"}));

    LingVar& load = *LvListFindByName(project, "Load");
    // Exchanges the points directly, outside of undo, so that sorting has to reverse the order of
    // the terms. The rules are compared as text with term names and must not notice.
    std::swap(load.terms[0]->points, load.terms[2]->points);
    LvEdSortTerms(load);
    EXPECT_EQ(NamesOf(load.terms), (Texts{"full", "medium", "light", kInverseMarker + std::string("light")}));
    EXPECT_EQ(Rules(), rules);

    // The three steps are the changed properties, the insertion and the sorting. The exchange of
    // points was not recorded, so it is reversed by hand before the texts are compared.
    for (int step = 0; step < 3; ++step)
        UndoPerform(project);
    std::swap(load.terms[0]->points, load.terms[2]->points);
    EXPECT_EQ(ProjectText(project), original);
}

TEST_F(TermEditTest, NewTermsGetFreeNamesUpToTheLimit) {
    LingVar& variable = AddVariable("in");
    AddTriangle(variable, "term1", 20);
    AddTriangle(variable, "term3", 80);
    EXPECT_EQ(LvFreeTermName(variable), "term2");

    // Fields set on a deleted term must not turn up again in the next new one.
    Term& deleted = AddTriangle(variable, "gone", 90);
    deleted.paramStr = "port 7";
    deleted.learnRange.open = true;
    ASSERT_TRUE(LvDeleteTerm(variable, deleted));
    // Drops the messages of the deletion, so that the last check sees only the one about the
    // limit.
    user.TakeBoxes();
    const auto fresh = LvEdNewTerm(variable);
    EXPECT_TRUE(fresh->paramStr.empty() && !fresh->learnRange.open);

    // LvEdNewTerm gives nothing once 32 terms exist, which ends the loop with one message.
    while (const auto term = LvEdNewTerm(variable))
        LvEdInsertTerm(term, Properties(LvFreeTermName(variable)));
    EXPECT_EQ(user.TakeBoxes(), Texts{"140/451 32"});
}

TEST_F(TermEditTest, LearningOpensAllTermsOfAnInterface) {
    LingVar& hyper = AddVariable("out", ITFC_KIND_OUTPUT, ITFC_OUT_HYPERCOM);
    // One term is open already, with a narrow range. The first toggle therefore opens all terms,
    // the negative one included, and widens this range from 6 to 100; the second closes them.
    AddTriangle(hyper, "pro", 20).learnRange = {true, 5, 6};
    const Term& negative = AddTriangle(hyper, "con", 80, {SHAPE_LINEAR_NEGATIVE});
    LvEdToggleLearning(hyper);
    EXPECT_EQ(LvEdTermListItem(negative), "L: -con");
    EXPECT_EQ(hyper.terms[0]->learnRange.high, 100);
    LvEdToggleLearning(hyper);
    EXPECT_EQ(LvEdTermListItem(*hyper.terms[0]), "+pro");

    // A variable that is neither input nor output cannot be opened for learning.
    LingVar& inner = AddVariable("inner", ITFC_KIND_NONE, ITFC_METHOD_NONE);
    AddTriangle(inner, "t", 50);
    LvEdToggleLearning(inner);
    EXPECT_EQ(user.TakeBoxes(), Texts{"142/476 inner"});
    EXPECT_FALSE(LvEdAllTermsOpen(inner));
}

}  // namespace
}  // namespace qv
