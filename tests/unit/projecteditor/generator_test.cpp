/*
 * Generates whole projects from a GenPlan and checks the variables, terms, positions, wiring and
 * rules that result. The plan comes either from counts through PlanFor or from sample records
 * through Survey, and a test may change its entries before Generate. Entries stand in the order
 * inputs, outputs, intermediates, which is what the indices given to at() rely on. Refusals are
 * seen as message boxes, which TakeBoxes returns as text.
 */
#include <set>

#include "model/records/grid.h"
#include "resources/ids/name_schemes.h"
#include "shell/projecteditor/logic/sample_survey.h"
#include "unit/projecteditor/generated_project.h"

namespace qv {
namespace {

using Generator = GeneratedProject;

// Lets a test compare both coordinates of a placement at once.
SheetPoint At(const Placement& placement) {
    return {placement.x, placement.y};
}

TEST_F(Generator, WiresASingleBlockAndGivesItEveryRule) {
    GenPlan plan = PlanFor({.inputs = 3, .outputs = 1});
    plan.fixedDos = 0.5;
    Generate(plan);

    EXPECT_EQ(NamesOf(project.variables()), (Texts{"in1", "in2", "in3", "out1"}));
    EXPECT_EQ(Variable("in2").method, ITFC_IN_CMBF);
    EXPECT_EQ(Variable("out1").method, ITFC_OUT_COM);
    EXPECT_EQ(NamesOf(Variable("in1").terms), (Texts{"term1", "term2", "term3"}));
    EXPECT_EQ(Variable("out1").defaultOutput, 0.5);
    EXPECT_EQ(Block().name, "RB1");
    EXPECT_EQ(NamesOf(Block().inputs), (Texts{"in1", "in2", "in3"}));
    // One rule for every combination of the three inputs' terms with each of the five output
    // terms: 27 * 5 = 135.
    EXPECT_EQ(Block().rules.size(), 3u * 3 * 3 * 5);
    // Compared with a tolerance because degrees of support are quantised, so 0.5 need not be kept
    // exactly.
    EXPECT_NEAR(Block().rules.back().dos, 0.5, 0.01);
    EXPECT_TRUE(project.modified());
    EXPECT_FALSE(UndoIsAvailable(project));
    EXPECT_EQ(user.TakeBoxes(), Texts{});
}

TEST_F(Generator, SpreadsTheTermsFromLeftToRightInTheOrderOfTheirNames) {
    GenPlan plan = PlanFor({.inputs = 1, .outputs = 1, .intermediates = 1});
    plan.at(0) = {.name = "Temp", .min = -20, .max = 60, .nameScheme = IDS_SCHEME3_LOW_HIGH};
    plan.at(1).meanOfMaximum = true;
    Generate(plan);

    const LingVar& temp = Variable("Temp");
    EXPECT_EQ(NamesOf(temp.terms), (Texts{"cold", "mild", "hot"}));
    EXPECT_LT(TermGetCentre(*temp.terms[0]), TermGetCentre(*temp.terms[1]));
    // Three terms have their middle one two quarters along the code range. The division comes
    // first, as the expected value is built from whole quarter steps.
    EXPECT_NEAR(TermGetCentre(*temp.terms[1]), 2 * (temp.maxDef / 4), 1);
    EXPECT_LT(TermGetCentre(*temp.terms[1]), TermGetCentre(*temp.terms[2]));
    // The middle of the range from -20 to 60. The grid below is a tenth of its width, 80 / 10.
    EXPECT_EQ(temp.defaultOutput, 20);
    EXPECT_DOUBLE_EQ(temp.xGrid, 8);
    EXPECT_EQ(Variable("out1").method, ITFC_OUT_MOM);
    EXPECT_EQ(Variable("inter1").kind, ITFC_KIND_NONE);
}

TEST_F(Generator, StacksTheObjectsInThirdsAndLeavesSeveralBlocksUnwired) {
    // Inputs, blocks and outputs each get a column 200 wide, and an object 100 wide is centred in
    // it: x is 50, 250 or 450. Each column is divided evenly among its objects, so three inputs
    // have 100 each and y = (100 - 20) / 2 = 40 for the first, while two blocks have 150 each and
    // start at 65.
    Generate(PlanFor({.inputs = 3, .outputs = 1}, 2));

    EXPECT_EQ(At(Variable("in1").placement), (SheetPoint{50, 40}));
    EXPECT_EQ(At(Variable("in3").placement), (SheetPoint{50, 240}));
    EXPECT_EQ(At(Variable("out1").placement), (SheetPoint{450, 140}));
    EXPECT_EQ(At(Block(0).placement), (SheetPoint{250, 65}));
    EXPECT_EQ(At(Block(1).placement), (SheetPoint{250, 215}));
    for (const RuleBlock* block : project.ruleBlocks())
        EXPECT_TRUE(block->inputs.empty() && block->outputs.empty() && block->rules.empty());
}

TEST_F(Generator, ABlockTakesTheFirstEightInputsByNameAndTooManyRulesAreRefused) {
    GenPlan plan = PlanFor({.inputs = 10, .outputs = 1});
    plan.at(0).name = "zeta";
    Generate(plan);

    // zeta is the first entry of the plan, so it is among the eight taken, while in9 and in10 are
    // left out. The block then lists the eight by name.
    EXPECT_EQ(NamesOf(Block().inputs), (Texts{"in2", "in3", "in4", "in5", "in6", "in7", "in8", "zeta"}));
    EXPECT_TRUE(Block().rules.empty());
    // Eight inputs of three terms and five output terms would need 3^8 * 5 = 32805 rules. The
    // inputs stay wired although no rule is made.
    EXPECT_EQ(user.TakeBoxes(), Texts{"140/322 32805"});
}

TEST_F(Generator, RulesAreRandomOpenOrAbsentAsAsked) {
    GenPlan plan = PlanFor({.inputs = 2, .outputs = 1});
    plan.rules = GenRules::RandomDos;
    plan.openRules = true;
    Generate(plan);
    std::set<double> degrees;
    for (const Rule& rule : Block().rules) {
        // Quantising a degree that is already quantised must change nothing, which is why an exact
        // comparison works here.
        EXPECT_TRUE(rule.dos >= 0 && rule.dos <= 1 && rule.dos == limits.QuantiseDos(rule.dos));
        EXPECT_EQ(rule.openHigh, 1);
        degrees.insert(rule.dos);
    }
    EXPECT_GT(degrees.size(), 5u);

    project.Clear();
    plan.rules = GenRules::None;
    Generate(plan);
    EXPECT_EQ(Block().inputs.size(), 2u);
    EXPECT_TRUE(Block().rules.empty());
}

TEST_F(Generator, SkipsAVariableWhoseNameIsTaken) {
    Generate(PlanFor({.inputs = 1, .outputs = 0}, 0));
    Generate(PlanFor({.inputs = 2, .outputs = 1}));
    EXPECT_EQ(user.TakeBoxes(), Texts{"140/706 in1"});
    EXPECT_EQ(NamesOf(project.variables()), (Texts{"in1", "in2", "out1"}));
    // The in1 that existed before is not wired to the new block, which takes only the input
    // created in this run.
    EXPECT_EQ(NamesOf(Block().inputs), Texts{"in2"});
}

// Each record holds one value for each column, in the same order.
GenPlan Survey(const Texts& columns, const std::vector<std::vector<double>>& records) {
    SampleSurvey survey(columns);
    for (const std::vector<double>& record : records)
        survey.AddRecord(record);
    return survey.MakePlan(255);
}

TEST_F(Generator, SamplesGiveNamesRangesAndFuzzyInterfaces) {
    GenPlan plan = Survey({"x", "speed.low", "speed.high", "y"}, {{3, 1, 0, 10}, {-2, 0.4, 0.6, 50}, {7, 0, 1, 20}});
    // Widening must happen only once. The samples of y span 10 to 50, and a quarter of that width
    // on each side gives 0 to 60; a second widening would give -15 to 75.
    PrjGenWidenOutputs(plan);
    PrjGenWidenOutputs(plan);
    Generate(plan);

    // The two columns with the prefix speed become one fuzzy input with the terms low and high,
    // and the last column becomes the output.
    EXPECT_EQ(NamesOf(project.inputs()), (Texts{"speed", "x"}));
    EXPECT_EQ(Variable("speed").method, ITFC_IN_FUZZY);
    EXPECT_EQ(NamesOf(Variable("speed").terms), (Texts{"low", "high"}));
    EXPECT_EQ(std::pair(Variable("x").min, Variable("x").max), std::pair(-2.0, 7.0));
    EXPECT_EQ(NamesOf(project.outputs()), Texts{"y"});
    EXPECT_EQ(std::pair(Variable("y").min, Variable("y").max), std::pair(0.0, 60.0));
    EXPECT_EQ(Block().rules.size(), 2u * 3 * 5);
}

// The crisp columns hold nothing but 0 and 1. The degrees in b belong to a fuzzy variable and do
// not count against that.
TEST(Samples, ATruthTableGetsTwoTerms) {
    const GenCounts counts = Survey({"a", "b.no", "b.yes", "c"}, {{0, 0.3, 0.7, 1}, {1, 0.5, 0.5, 0}}).counts;
    EXPECT_EQ(std::pair(counts.inputTerms, counts.outputTerms), std::pair(2, 2));
}

TEST(Samples, EveryRangeEndsUpWithAWidth) {
    // A constant 4 becomes 4 to 5, but adding 1 to 1e20 changes nothing in a double, whose
    // neighbours there lie 16384 apart, so that range needs a larger step.
    GenPlan plan = Survey({"constant", "huge", "y"}, {{4, 1e20, 1}, {4, 1e20, 3}});
    // With a single output term there is no distance between terms to widen by, and y keeps 1 to
    // 3.
    plan.counts.outputTerms = 1;
    PrjGenWidenOutputs(plan);
    EXPECT_EQ(std::pair(plan.at(0).min, plan.at(0).max), std::pair(4.0, 5.0));
    EXPECT_GT(plan.at(1).max, plan.at(1).min);
    EXPECT_EQ(std::pair(plan.at(2).min, plan.at(2).max), std::pair(1.0, 3.0));
}

// Widened beyond what a target holds, the output would reach a range that the variable's own sheet refuses.
TEST(Samples, WideningStaysWithinTheRangeOfAVariable) {
    // Near the upper limit, edge can only gain width downwards. A quarter of 6e38 on each side
    // would take wide to 4.5e38, so both its ends stop at the limit.
    GenPlan plan = Survey({"edge", "close", "wide"}, {{3.4e38, 1, -3e38}, {3.4e38, 1 + 1e-9, 3e38}});
    PrjGenWidenOutputs(plan);
    EXPECT_EQ(plan.at(0).max, 3.4e38);
    EXPECT_LT(plan.at(0).min, plan.at(0).max);
    EXPECT_EQ(std::pair(plan.at(1).min, plan.at(1).max), std::pair(1.0, 2.0));
    EXPECT_EQ(std::pair(plan.at(2).min, plan.at(2).max), std::pair(-kLargestRangeValue, kLargestRangeValue));
}

}  // namespace
}  // namespace qv
