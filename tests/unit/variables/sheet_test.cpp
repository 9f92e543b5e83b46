/*
 * Checks the rules behind the property pages of a variable: which methods are offered, when a name
 * is accepted, and how ranges and grid steps are judged. Values are checked first and applied
 * afterwards, and the message boxes raised on the way are recorded by the fixture's user.
 * TakeBoxes hands over the record and empties it, so each call sees just the boxes raised since
 * the last one.
 */
#include <cmath>

#include "editors/variables/logic/interface_choice.h"
#include "editors/variables/logic/range_values.h"
#include "unit/variables/fixture.h"

namespace qv {
namespace {

class SheetTest : public VariablesTest {
protected:
    // The letters of the methods.
    static std::string Methods(const LingVar& variable, ItfcKind kind, bool creating = false) {
        std::string letters;
        // The method values are themselves characters, so they can be appended as they are, in the
        // order offered.
        for (const MethodLine line : LvPropMethodLines(variable, kind, creating))
            letters += line.method;
        return letters;
    }
};

TEST_F(SheetTest, OffersTheMethodsThatFit) {
    LingVar& output = AddVariable("out", ITFC_KIND_OUTPUT, ITFC_OUT_HYPERCOM);
    EXPECT_EQ(Methods(output, ITFC_KIND_INPUT), "ri");
    EXPECT_EQ(Methods(output, ITFC_KIND_INPUT, true), "riD");
    EXPECT_EQ(Methods(output, ITFC_KIND_OUTPUT, true), "cmfhoF");
    // This setting stays in force for the rest of the test, including the lists taken after it.
    project.options.fastCoa = 0;
    EXPECT_EQ(Methods(output, ITFC_KIND_OUTPUT), "cmho");

    // One term of negative shape is enough to leave a single method.
    AddTriangle(output, "con", 50, {SHAPE_LINEAR_NEGATIVE});
    EXPECT_EQ(Methods(output, ITFC_KIND_OUTPUT), "h");
    EXPECT_EQ(Methods(AddVariable("shown", ITFC_KIND_INPUT, ITFC_IN_DISPLAY), ITFC_KIND_INPUT), "D");

    const LingVar& com = AddVariable("com", ITFC_KIND_OUTPUT, ITFC_OUT_COM);
    limits.debugging = true;
    EXPECT_EQ(Methods(com, ITFC_KIND_OUTPUT), "cm");
}

TEST_F(SheetTest, ACopyCountsAgainstTheLimitOfItsKind) {
    // With the variable after the loop this makes 32 outputs, the full number. That one still
    // passes its own check because it is already listed; the copy would be the 33rd.
    for (int i = 1; i < 32; ++i)
        AddVariable("out" + std::to_string(i), ITFC_KIND_OUTPUT, ITFC_OUT_COM);
    LingVar& last = AddVariable("last", ITFC_KIND_OUTPUT, ITFC_OUT_COM);
    NameValues values = LvGetNameValues(last);
    EXPECT_TRUE(LvPropCheckName(last, values));

    const auto copy = LvCopy(last);
    // The limit is exceeded each time, but a bad name is reported first and alone. Only the unused
    // name "last_" gets as far as the limit.
    for (const char* name : {"", "last", "last_"}) {
        values.name = name;
        EXPECT_FALSE(LvPropCheckName(*copy, values));
    }
    EXPECT_EQ(user.TakeBoxes(), (Texts{"140/539", "140/441 last", "140/382 32"}));
}

TEST_F(SheetTest, AnOutputGivesUpItsInverseTerms) {
    LingVar& variable = AddVariable("v");
    Term& low = AddTriangle(variable, "low", 20);
    low.colour = MakeColour(255, 0, 0);
    LvAddInverseTerm(variable, low);
    NameValues values = LvGetNameValues(variable);
    values.choice = {ITFC_KIND_OUTPUT, ITFC_OUT_COM};

    // The check raises a box about the inverse term and still succeeds; the change itself happens
    // in LvPropApplyNamePage.
    ASSERT_TRUE(LvPropCheckName(variable, values));
    EXPECT_EQ(user.TakeBoxes(), Texts{"142/462"});
    LvPropApplyNamePage(variable, values);
    EXPECT_EQ(project.outputs().size(), 1u);
    EXPECT_EQ(NamesOf(variable.terms), (Texts{"low", "I_low"}));
    // The inverse term becomes an ordinary one with points of its own: each degree is taken from
    // 1, and each colour part from 255.
    EXPECT_EQ(Outline(*variable.terms[1]), "0:1 20:0 100:1");
    EXPECT_EQ(variable.terms[1]->colour, MakeColour(0, 255, 255));
}

TEST_F(SheetTest, NamesTheFirstFaultOfARange) {
    const std::string extremes = "140/421 -3.40282e+38 3.40282e+38";
    // The values are minimum, maximum, default, and lowest and highest code, matching controls 209
    // to 213 in that order. Where several are wrong, as with 2 to 1 and a default of 0, one box
    // names the first fault. Codes 100 to 130 are 31 values, one too few; 100 to 131 pass below.
    const struct {
        RangeValues values;
        std::string box;
        int control;
    } cases[] = {
        {{-4e38, 1, 0, 0, 255}, extremes, 209},    {{NAN, 1, 0, 0, 255}, extremes, 209},
        {{0, 4e38, 0, 0, 255}, extremes, 210},     {{2, 1, 0, 0, 255}, "140/423", 209},
        {{0, 1e-8, 0, 0, 255}, "140/423", 209},    {{0, 2.5, 3, 0, 255}, "140/424 0 2.5", 211},
        {{0, 1, NAN, 0, 255}, "140/424 0 1", 211}, {{0, 1, 0, -1, 255}, "140/425", 212},
        {{0, 1, 0, 0, 70000}, "140/425", 213},     {{0, 1, 0, 200, 200}, "140/422", 213},
        {{0, 1, 0, 100, 130}, "140/420 31", 213},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LvPropFindRangeFault(project, c.values, true), c.control) << c.box;
        EXPECT_EQ(user.TakeBoxes(), Texts{c.box});
    }
    EXPECT_EQ(LvPropFindRangeFault(project, {0, 1, 1, 100, 131}, true), std::nullopt);
    // With false the default is not checked, so 7 is accepted for a range of 0 to 1.
    EXPECT_EQ(LvPropFindRangeFault(project, {0, 1, 7, 100, 131}, false), std::nullopt);
}

TEST_F(SheetTest, JudgesHowARangeGrows) {
    const LingVar& variable = AddVariable("v");
    // Five times the old width of 100 is still modest. A range that loses part of the old one
    // counts as cutting off, even when it is also much wider.
    EXPECT_EQ(LvPropRangeGrowth(variable, {0, 500}), RangeGrowth::Modest);
    EXPECT_EQ(LvPropRangeGrowth(variable, {0, 501}), RangeGrowth::MuchWider);
    EXPECT_EQ(LvPropRangeGrowth(variable, {1, 900}), RangeGrowth::CutsOff);
}

TEST_F(SheetTest, GridStepsAreMultiplesOfTheSmallest) {
    LingVar& variable = AddVariable("v");
    LvSetRange(variable, 0, 100, 0, 65535, 0);
    LvGridWork grid = LvGetGridWork(variable);

    // One code spans about 0.0015, and the smallest step allowed is 0.002. A step of 0.0031 is
    // therefore changed to 0.004 in the grid itself.
    ASSERT_TRUE(LvPropCheckGrid(grid, 0.0031, 0.1));
    EXPECT_DOUBLE_EQ(grid.xGrid, 0.004);
    // A step just below the smallest is accepted, so that rounding errors do not refuse it.
    EXPECT_TRUE(LvPropCheckGrid(grid, std::nextafter(0.002, 0.0), 1));
    for (const double step : {0.0, 0.0019, 100.1, double{NAN}})
        EXPECT_FALSE(LvPropCheckGrid(grid, step, 0.1)) << step;
    EXPECT_FALSE(LvPropCheckGrid(grid, 1, 1.1));
    LvPropExplainGrid(project, grid);
    EXPECT_EQ(user.TakeBoxes(), Texts{"142/487 0.002 100.0 2e-05 1.0"});

    EXPECT_EQ(LvPropGridCount(100, 0), "inf");
    EXPECT_EQ(LvPropGridCount(100, 30), "3");
    // In floating point 0.3/0.1 falls just short of 3, so plain truncation would give 2.
    EXPECT_EQ(LvPropGridCount(0.3, 0.1), "3");
}

}  // namespace
}  // namespace qv
