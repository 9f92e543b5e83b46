/*
 * Checks how the rules behind one output become the text rows of a table. The fixture builds two
 * inputs, an output and four rules, and a callback plays the kernel by writing each rule's results
 * into its block. The rows are then grouped by output term, with rules that do not fire left out,
 * and sorted within a term on request.
 */
#include <gtest/gtest.h>

#include <map>

#include "analyzers/logic/rule_analyzer_rows.h"
#include "model/records/ling_var.h"
#include "model/records/rule_block.h"
#include "model/records/term.h"
#include "support/project_maker.h"
#include "support/test_project.h"

namespace qv {
namespace {

class RuleAnalyzerRowsTest : public ::testing::Test {
protected:
    RuleAnalyzerRowsTest()
        : a(AddVariable(test.project, "a", ITFC_KIND_INPUT, ITFC_IN_CMBF)),
          b(AddVariable(test.project, "b", ITFC_KIND_INPUT, ITFC_IN_CMBF)),
          y(AddVariable(test.project, "y", ITFC_KIND_OUTPUT, ITFC_OUT_COM)),
          block(AddBlock(test.project, {&a, &b}, {&y})) {
        for (LingVar* variable : {&a, &b, &y})
            AddEvenTerms(*variable, 2);
        // The braces give one term number per input, counted from 1, with 0 or a missing entry for
        // no condition. Then come the output's term and the weight.
        AddRule(block, {1, 2}, 1, 0.5);  // a = t1 and b = t2: y = t1
        AddRule(block, {2}, 1, 1.0);     // a = t2: y = t1
        AddRule(block, {0, 1}, 2, 1.0);  // b = t1: y = t2, which does not fire
        AddRule(block, {}, 2, 0.25);     // always: y = t2
        blocks.push_back(&block);
    }

    // The kernel's answers: aggregation and composition of each rule.
    std::vector<RuleAnalyzerRow> Rows(RuleOrder order) {
        // The second number is the first times the rule's weight: 0.2 * 0.5 = 0.1 for rule 0, and
        // 1.0 * 0.25 = 0.25 for rule 3.
        const std::map<int, std::pair<double, double>> values = {
            {0, {0.2, 0.1}}, {1, {0.6, 0.6}}, {2, {0, 0}}, {3, {1.0, 0.25}}};
        return RuleAnaRows(y, blocks, order, [&](RuleBlock& rules, int index) {
            ++fetched;
            rules.rules[static_cast<size_t>(index)].aggrValue = values.at(index).first;
            rules.rules[static_cast<size_t>(index)].compValue = values.at(index).second;
        });
    }

    // Must be declared before the references, because members are initialized in this order and
    // they refer to variables inside the project.
    TestProject test;
    LingVar& a;
    LingVar& b;
    LingVar& y;
    RuleBlock& block;
    std::vector<RuleBlock*> blocks;
    int fetched = 0;
};

TEST_F(RuleAnalyzerRowsTest, EachConditionHasARowAndTheNumbersStandOnTheLast) {
    const std::string name = block.name;
    // The term heads only its first row, and the block name only the first row of a rule. Rule 3
    // has no conditions but still needs a row for its numbers.
    const std::vector<RuleAnalyzerRow> expected = {
        {"t1 = 0.0000", name, "a = t1   &", "", "", ""},
        {" ", "", "b = t2", "0.200", "0.500", "0.100"},
        {" ", name, "a = t2", "0.600", "1.000", "0.600"},
        {"t2 = 0.0000", name, "", "1.000", "0.250", "0.250"},
    };
    EXPECT_EQ(Rows(RuleOrder::AsWritten), expected);
    // The silent rule is fetched as well, since only its result shows that it can be left out.
    EXPECT_EQ(fetched, 4);
}

TEST_F(RuleAnalyzerRowsTest, SortedRulesComeStrongestFirst) {
    const std::vector<RuleAnalyzerRow> rows = Rows(RuleOrder::ByAggregation);
    ASSERT_EQ(rows.size(), 4u);
    // Rule 1 with 0.6 goes ahead of rule 0 with 0.2, but the 1.0 of rule 3 does not come first
    // because it belongs to t2.
    EXPECT_EQ(rows[0][2], "a = t2");
    EXPECT_EQ(rows[1][2], "a = t1   &");
    EXPECT_EQ(rows[2][3], "0.200");
}

TEST_F(RuleAnalyzerRowsTest, TheValueLineShowsDegreesWhereThereIsNoCrispValue) {
    y.value = 12.5;
    EXPECT_EQ(RuleAnaValueLine(y), "y = 12.5 Units");
    // With this method there is no single value, so the line lists one degree per term and drops
    // the unit.
    y.method = ITFC_OUT_NO;
    EXPECT_EQ(RuleAnaValueLine(y), "y = (0.0000, 0.0000) ");
}

TEST_F(RuleAnalyzerRowsTest, ASortChosenAgainGoesBackToRuleOrder) {
    using enum RuleOrder;
    EXPECT_EQ(RuleAnaToggle(ByAggregation, ByAggregation), AsWritten);
    EXPECT_EQ(RuleAnaToggle(AsWritten, ByAggregation), ByAggregation);
    EXPECT_EQ(RuleAnaToggle(ByAggregation, ByComposition), ByComposition);
}

}  // namespace
}  // namespace qv
