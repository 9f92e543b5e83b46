/*
 * Checks the rules behind the project wizard without its dialogs: term names, plan entries, the
 * order of pages, and the limits on counts, names and ranges. WizardChecks is made from the
 * project, a flag for adding to it, and the number of sample variables, where 0 means that there
 * are no samples. A refused entry returns false and leaves a box, so the tests compare both the
 * result and the boxes.
 */
#include <cmath>

#include "engine/api/profile_codes.h"
#include "model/records/name_schemes.h"
#include "resources/ids/name_schemes.h"
#include "shell/projecteditor/logic/wizard_checks.h"
#include "shell/projecteditor/logic/wizard_steps.h"
#include "unit/projecteditor/generated_project.h"

namespace qv {
namespace {

using Wizard = GeneratedProject;

TEST(NameSchemes, AlwaysGiveAsManyNamesAsThereAreTerms) {
    EXPECT_EQ(NameSchemesFor(4), (std::vector{561, 562, 563}));
    EXPECT_EQ(NameSchemesFor(8), std::vector{IDS_SCHEME_GENERIC});
    // A scheme with too few names is filled up with generic ones numbered by position, and one
    // with too many is cut. The generic scheme ignores the text.
    EXPECT_EQ(NameSchemeTerms(550, "low, high", 3), (Texts{"low", "high", "term3"}));
    EXPECT_EQ(NameSchemeTerms(556, "low, medium, high", 2), (Texts{"low", "medium"}));
    EXPECT_EQ(NameSchemeTerms(IDS_SCHEME_GENERIC, "a, b", 2), (Texts{"term1", "term2"}));
}

TEST(Plan, EachKindKeepsItsEntriesWhenTheCountsChange) {
    GenPlan plan = PlanFor({.inputs = 2, .outputs = 1});
    plan.at(1).name = "Speed";
    plan.at(2).name = "Brake";
    PrjGenSetCounts(plan, {.inputs = 2, .outputs = 2, .intermediates = 1});
    EXPECT_EQ(NamesOf(plan.variables), (Texts{"in1", "Speed", "Brake", "out2", "inter1"}));
    // One input more and one output less keep the total at five, so a comparison of totals would
    // miss the change. Brake moves from index 2 to 3 and stays an output.
    PrjGenSetCounts(plan, {.inputs = 3, .outputs = 1, .intermediates = 1});  // the same total
    EXPECT_EQ(NamesOf(plan.variables), (Texts{"in1", "Speed", "in3", "Brake", "inter1"}));
}

TEST(Steps, VisitEveryVariableThenEveryCrispOutputAndTheSameWayBack) {
    GenPlan plan = PlanFor({.inputs = 1, .outputs = 2});
    // Sample terms make this output fuzzy-valued, so it gets a variable page but no output page.
    // The number in a step is the index in the plan.
    plan.at(1).sampleTerms = {"low", "high"};
    const std::vector<WizStep> expected{{WizPage::Start},       {WizPage::Counts},      {WizPage::Variable, 0},
                                        {WizPage::Variable, 1}, {WizPage::Variable, 2}, {WizPage::Output, 2},
                                        {WizPage::Rules}};
    for (size_t i = 0; i + 1 < expected.size(); ++i) {
        EXPECT_EQ(WizNextStep(plan, expected[i]), expected[i + 1]) << i;
        EXPECT_EQ(WizPreviousStep(plan, expected[i + 1]), expected[i]) << i;
    }
    EXPECT_FALSE(WizNextStep(plan, expected.back()));
    EXPECT_FALSE(WizPreviousStep(plan, expected.front()));
}

TEST_F(Wizard, RefusesCountsWithTheFirstReasonThatApplies) {
    // 40 inputs of 25 terms use up the 1000 exactly, and the five terms of the output then exceed
    // it, while every other limit is still kept.
    limits.overrides[RESTR_TOTALTERMS] = 1000;
    // The first case passes because the number of intermediate terms does not matter without
    // intermediates. In the third, 200 + 30 + 26 = 256 is one variable too many although each
    // count alone is allowed.
    const struct {
        GenCounts counts;
        int sampleVariables;
        Texts boxes;
    } cases[] = {
        {{.inputs = 2, .outputs = 1, .intermediateTerms = 0}, 0, {}},
        {{.inputs = 2, .outputs = 1}, 4, {"140/530 4"}},
        {{.inputs = 200, .outputs = 30, .intermediates = 26}, 0, {"140/536 255"}},
        {{.inputs = 0, .outputs = 1}, 0, {"140/531 255"}},
        {{.inputs = 1, .outputs = 33}, 0, {"140/532 32"}},
        {{.inputs = 1, .outputs = 1, .intermediates = -1}, 0, {"140/533 253"}},
        {{.inputs = 1, .outputs = 1, .inputTerms = 33}, 0, {"140/534 32"}},
        {{.inputs = 1, .outputs = 1, .intermediates = 1, .intermediateTerms = 1}, 0, {"140/534 32"}},
        {{.inputs = 40, .outputs = 1, .inputTerms = 25}, 0, {"140/535 1000"}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(WizardChecks(project, false, test.sampleVariables).CheckCounts(test.counts), test.boxes.empty());
        EXPECT_EQ(user.TakeBoxes(), test.boxes);
    }
}

TEST_F(Wizard, AddingCountsWhatTheProjectHasAlready) {
    Generate(PlanFor({.inputs = 2, .outputs = 30}, 0));
    const WizardChecks checks(project, true, 0);
    EXPECT_TRUE(checks.CheckCounts({.inputs = 0, .outputs = 2}));
    EXPECT_FALSE(checks.CheckCounts({.inputs = -1, .outputs = 2}));
    // The 30 outputs already in the project leave room for two of the 32, so 5 is corrected to 2.
    EXPECT_EQ(checks.CorrectVariableCount({.inputs = 1, .outputs = 5}, ITFC_KIND_OUTPUT).outputs, 2);
    EXPECT_EQ(user.TakeBoxes(), (Texts{"140/531 255", "140/532 32"}));

    const GenPlan plan = PlanFor({.inputs = 3, .outputs = 0});
    // Empty, not an identifier, used by another entry of the plan, and used by the project.
    for (const char* name : {"", "9lives", "in3", "out7"})
        EXPECT_FALSE(checks.CheckName(plan, 0, name));
    EXPECT_FALSE(checks.CheckAllNames(plan));
    EXPECT_EQ(user.TakeBoxes(), (Texts{"140/539", "140/27 9lives 16", "140/537 in3", "140/537 out7", "140/706 in1"}));
    // When nothing is added to the project, its names do not count and the same plan passes.
    EXPECT_TRUE(WizardChecks(project, false, 0).CheckAllNames(plan));
}

TEST_F(Wizard, SampleVariablesAreSplitBetweenInputsAndOutputs) {
    const auto split = [](const GenCounts& counts) { return std::pair(counts.inputs, counts.outputs); };
    const WizardChecks checks(project, false, 40);
    const GenCounts before{.inputs = 39, .outputs = 1};
    // Inputs and outputs must always add up to the 40 sample variables, so changing one count
    // changes the other.
    EXPECT_EQ(split(checks.FitInterfaceCount(before, ITFC_KIND_INPUT, 30)), std::pair(30, 10));
    EXPECT_EQ(split(checks.FitInterfaceCount(before, ITFC_KIND_INPUT, 5)), std::pair(39, 1));  // 35 outputs: too many
    // 99 is brought down to the 32 outputs allowed, which leaves 8 inputs. None of the three calls
    // shows a box.
    EXPECT_EQ(split(checks.FitInterfaceCount(before, ITFC_KIND_OUTPUT, 99)), std::pair(8, 32));
    EXPECT_EQ(split(checks.CorrectVariableCount({.inputs = 39, .outputs = 4}, ITFC_KIND_OUTPUT)), std::pair(36, 4));
    EXPECT_FALSE(checks.CheckSampleVariables(1));
    EXPECT_EQ(user.TakeBoxes(), (Texts{"140/530 40", "140/529 1 287"}));
}

// The range of a variable, whether typed in or read from samples, is what the variable's own sheet would accept.
TEST_F(Wizard, RangesAreThoseThatAVariableCanHave) {
    const WizardChecks checks(project, false, 0);
    // The first range is 4e38 wide, more than either end may be, and still passes, because the
    // ends are checked one by one. NaN compares false with everything, so a check that only looked
    // for ends beyond the limits would let it through.
    const struct {
        double min, max;
        Texts boxes;
    } cases[] = {
        {-1e38, 3e38, {}},
        {2, 2, {"140/528"}},
        {0, 1e-9, {"140/423"}},
        {-1e300, 1e300, {"140/421 -3.40282e+38 3.40282e+38"}},
        {0, std::nan(""), {"140/421 -3.40282e+38 3.40282e+38"}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(checks.CheckRange(test.min, test.max), test.boxes.empty()) << test.min << " " << test.max;
        EXPECT_EQ(user.TakeBoxes(), test.boxes);
    }

    GenPlan plan = PlanFor({.inputs = 1, .outputs = 1});
    plan.at(0).sampleTerms = {"low", "high"};
    plan.at(0).max = 1e300;  // a fuzzy-valued column has no range of its own
    EXPECT_TRUE(checks.CheckSampleRanges(plan));
    plan.at(1).min = -1e39;
    EXPECT_FALSE(checks.CheckSampleRanges(plan));
    EXPECT_EQ(user.TakeBoxes(), Texts{"140/549 out1 -3.40282e+38 3.40282e+38"});
}

}  // namespace
}  // namespace qv
