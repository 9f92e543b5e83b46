/*
 * Checks that changing the input and output lists of a block carries its rules along. RbDlgApplyIo
 * receives the complete new lists, so a variable may be added, moved or removed in one call. Rules
 * store column numbers, which change with the lists, so the tests translate them into variable
 * names before comparing.
 */
#include <algorithm>

#include "editors/rules/logic/io_lists.h"
#include "resources/ids/records.h"
#include "unit/records/records_test.h"

namespace qv {
namespace {

using IoLists = RecordsTest;

// What each rule says, by the names of its variables, whatever their columns: "A1 B3 > Z2".
Texts Meanings(const RuleBlock& block) {
    Texts meanings;
    for (const Rule& rule : block.rules) {
        Texts conditions;
        for (size_t column = 0; column < block.inputs.size(); ++column) {
            // A 0 means that the rule does not ask about this input, so it adds nothing to the
            // meaning.
            if (rule.ifPart[column] != 0)
                conditions.push_back(block.inputs[column]->name + std::to_string(rule.ifPart[column]));
        }
        // Sorting removes the effect of the column order, so A1 B2 and B2 A1 give the same text.
        // The rules are sorted below for the same reason.
        std::sort(conditions.begin(), conditions.end());
        std::string meaning;
        for (const std::string& condition : conditions)
            meaning += condition + " ";
        meanings.push_back(meaning + "> " + block.outputs[rule.output]->name + std::to_string(rule.outputTerm));
    }
    std::sort(meanings.begin(), meanings.end());
    return meanings;
}

TEST_F(IoLists, RulesKeepTheirMeaningWhateverTheOrderOfTheLists) {
    LingVar& a = Input("A");
    LingVar& b = Input("B");
    LingVar& c = Input("C");
    LingVar& y = Output("Y");
    LingVar& z = Output("Z");
    RuleBlock& block = Block({&a, &b}, {&y, &z}, {"12>a3", "30>b1", "21>b2"});
    const Texts before = Meanings(block);

    struct Case {
        std::vector<LingVar*> inputs;
        std::vector<LingVar*> outputs;
    };
    // The cases run one after another on the same block, so each starts from the lists the last
    // one left. With B put first, "12>a3" has to become "21>a3" to keep its meaning.
    for (const Case& test : {Case{{&b, &a}, {&y, &z}}, Case{{&a, &b}, {&z, &y}}, Case{{&c, &b, &a}, {&z, &y}},
                             Case{{&a, &c, &b}, {&y, &z}}}) {
        RbDlgApplyIo(block, test.inputs, test.outputs);
        EXPECT_EQ(block.inputs, test.inputs);
        EXPECT_EQ(block.outputs, test.outputs);
        EXPECT_EQ(Meanings(block), before);
    }
    // No rule asks about C, so it goes without a question.
    RbDlgApplyIo(block, std::vector<LingVar*>{&a, &b}, std::vector<LingVar*>{&y, &z});
    EXPECT_EQ(Meanings(block), before);
    EXPECT_EQ(user.TakeBoxes(), Texts{});
}

TEST_F(IoLists, AVariableThatLeavesTakesItsRules) {
    LingVar& a = Input("A");
    LingVar& b = Input("B");
    LingVar& y = Output("Y");
    LingVar& z = Output("Z");
    RuleBlock& block = Block({&a, &b}, {&y, &z}, {"12>a3", "30>b1", "21>b2"});

    // The input goes, and its rules stay without its condition when the user says so.
    user.answers[IDS_KEEP_RULES_OF_INPUT] = true;
    RbDlgApplyIo(block, std::vector<LingVar*>{&b}, std::vector<LingVar*>{&z, &y});
    EXPECT_EQ(user.TakeBoxes(), Texts{"141/323 A RB1"});
    // The rule A1 B2 > Y3 lives on as B2 > Y3. The rule A3 > Z1 asked about nothing but A and goes
    // with it. The outputs swap places in the same call, which must not mix up the conclusions.
    EXPECT_EQ(Meanings(block), (Texts{"B1 > Z2", "B2 > Y3"}));

    RbDlgApplyIo(block, std::vector<LingVar*>{&b}, std::vector<LingVar*>{&y});
    // A conclusion about Z has no meaning once Z is gone, so its whole rule goes, unlike one that
    // only loses a condition.
    EXPECT_EQ(Meanings(block), Texts{"B2 > Y3"});
}

}  // namespace
}  // namespace qv
