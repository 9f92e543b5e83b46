/*
 * Checks how rule blocks are named, limited and filled, and how their rules stay correct when
 * something around them changes. Rules refer to variables by column and to terms by number, so
 * sorting, renaming, inserting or removing either one must renumber them. Most tests write rules
 * as short text, perform one or more edits and compare the text read back; messages are collected
 * by a simulated user and compared as well.
 */
#include <cmath>
#include <set>

#include "unit/records/records_test.h"

namespace qv {
namespace {

using Rules = RecordsTest;

TEST_F(Rules, BlocksGetNamesOfTheirOwn) {
    RuleBlock& first = *RbCreate(project);
    RbSetName(*RbCreate(project), "rb3");
    EXPECT_EQ(first.name, "RB1");
    // The name RB3 counts as taken by "rb3", since case is ignored, and the freed RB2 is not used
    // again.
    EXPECT_EQ(RbCreate(project)->name, "RB4");

    EXPECT_EQ(RbInsert(RbPrepare(project, true, &first)).name, "RB1_");
    EXPECT_EQ(RbInsert(RbPrepare(project, true, &first)).name, "RB1__");
    RbSetName(first, std::string(30, 'x'));
    // The long name gets a digit after 22 letters where the short one got an underscore.
    EXPECT_EQ(RbInsert(RbPrepare(project, true, &first)).name, std::string(22, 'x') + "2");
}

TEST_F(Rules, TheBlockLimitIsReportedOnceToAReaderAndAlwaysToTheUser) {
    for (int i = 0; i < 40; ++i)
        RbCreate(project);
    // Eight of the forty attempts fail, yet they leave a single message.
    EXPECT_EQ(project.ruleBlocks().size(), 32u);
    EXPECT_EQ(user.TakeBoxes(), Texts{"140/325 32"});
    EXPECT_EQ(RbPrepare(project, true), nullptr);
    EXPECT_EQ(user.TakeBoxes(), Texts{"140/325 32"});
}

TEST_F(Rules, AddingAnEqualRuleOnlyChangesItsSupport) {
    RuleBlock& block = Block({&Input("a")}, {&Output("z")}, {"1>a1", "2>a2"});
    // The block has one input, so the two nines lie in unused columns and do not make the rule a
    // different one. It equals rule 1, whose index is returned.
    EXPECT_EQ(RuleTabAddRule(block, {2, 9, 9}, 0, 2, 0.5), 1);
    EXPECT_EQ(block.rules[1].dos, 0.5);
    EXPECT_EQ(RuleTabAddRule(block, {2}, 0, 3, 1), 2);
    RuleTabInsertRuleAfter(block, {3}, 0, 1, 1, 0);
    RuleTabDeleteRule(block, 0);
    // Three rules are left by now, so index 3 names none and nothing may happen.
    RuleTabDeleteRule(block, 3);
    EXPECT_EQ(RulesOf(block), (Texts{"3>a1", "2>a2", "2>a3"}));
}

TEST_F(Rules, SortingIsStable) {
    struct Moves final : ProjectObserver {
        void OnRulesSorted(RuleBlock&, std::span<const int> map) override { seen.assign(map.begin(), map.end()); }
        std::vector<int> seen;
    } moves;
    project.Subscribe(moves);
    RuleBlock& block = Block({&Input("a")}, {&Output("y"), &Output("z")}, {"2>a3", "0>b2", "1>a1", "2>b1"});

    RuleTabSort(block, RULESORT_BY_INPUT, 0);
    // A rule that does not use the input goes behind all that do, hence 0 comes after 2.
    EXPECT_EQ(RulesOf(block), (Texts{"1>a1", "2>a3", "2>b1", "0>b2"}));
    // The map goes from old to new index: the former rule 0 is now at 1, the former rule 2 at 0.
    // An observer that read it the other way round would mix up its rows.
    EXPECT_EQ(moves.seen, (std::vector{1, 3, 0, 2}));
    block.rules[0].dos = block.rules[2].dos = 0.5;
    RuleTabSort(block, RULESORT_BY_DOS, 1);
    // The rules of output 1 come first, with the highest support leading. The others keep their
    // former order, so 1>a1 with 0.5 stays ahead of 2>a3 with 1.0.
    EXPECT_EQ(RulesOf(block), (Texts{"0>b2", "2>b1", "1>a1", "2>a3"}));
    RuleTabSort(block, RULESORT_BY_OUTPUT_TERM, 1);
    EXPECT_EQ(RulesOf(block), (Texts{"2>b1", "0>b2", "1>a1", "2>a3"}));
}

TEST_F(Rules, ACompleteRuleBaseCountsTheOutputTermFastest) {
    RuleBlock& block = Block({&Input("a", 3), &Input("b", 2)}, {&Output("z", 3)});
    ASSERT_TRUE(RuleTabGenerateComplete(block, 0.3));
    const Texts rules = RulesOf(block);
    ASSERT_EQ(rules.size(), 18u);
    // There are 3 * 2 input combinations with 3 output terms each. The last input changes faster
    // than the first.
    EXPECT_EQ(RbCountCompleteRules(block), 18);
    EXPECT_EQ(Texts(rules.begin(), rules.begin() + 4), (Texts{"11>a1", "11>a2", "11>a3", "12>a1"}));
    EXPECT_EQ(rules.back(), "32>a3");
    // Support is kept in steps of 1/128: 0.3 * 128 = 38.4 becomes 38. Such a fraction is exact in
    // binary, so it can be compared without a tolerance.
    EXPECT_EQ(block.rules[0].dos, 38.0 / 128);

    RuleTabGenerateComplete(block, kRandomDos);
    std::set<double> steps;
    for (const Rule& rule : block.rules)
        steps.insert(rule.dos * 128);
    EXPECT_GT(steps.size(), 1u);
    for (double step : steps)
        EXPECT_TRUE(step == std::floor(step) && step >= 0 && step <= 128) << step;
}

TEST_F(Rules, TooLargeARuleBaseIsRefusedOrCut) {
    RuleBlock& block = Block({&Input("a", 15), &Input("b", 10)}, {&Output("z", 10)}, {"11>a1"});
    EXPECT_FALSE(RuleTabGenerateComplete(block, 1));
    EXPECT_EQ(user.TakeBoxes(), Texts{"140/322 1500"});
    // A refusal must leave the existing rule alone.
    EXPECT_EQ(block.rules.size(), 1u);

    limits.overrides[RESTR_RULES] = 25;
    EXPECT_TRUE(RuleTabGenerateComplete(block, 1));
    EXPECT_EQ(user.TakeBoxes(), Texts{"140/321 25"});
    // Under the lower limit the 1500 combinations are not refused but cut after 25, with a
    // different message.
    EXPECT_EQ(block.rules.size(), 25u);
}

TEST_F(Rules, MappedConclusionsFollowTheWeightedPositions) {
    RuleBlock& block = Block({&Input("a", 3), &Input("b", 2)}, {&Output("y"), &Output("z", 2)});
    const std::vector<std::vector<double>> positions{{-1, 0, 1}, {-1, 1}};
    const auto generate = [&](std::vector<RuleInfluence> influences) {
        RuleTabGenerateMapped(block, influences, positions, RuleTabCountForInputs(block, influences).value());
        return RulesOf(block);
    };
    // The first influence ties a to y and the last ties b to z. The weight of -100 reverses the
    // latter: term 1 of b, at -1, leads to the upper term of z. Inputs that are not selected stay
    // 0 in the rule, which gives 3 + 2 rules.
    EXPECT_EQ(generate({{true, 100}, {}, {}, {true, -100}}), (Texts{"10>a1", "20>a2", "30>a3", "01>b2", "02>b1"}));
    // With every input selected, the last input becomes the primary key.
    EXPECT_EQ(generate({{true, 100}, {true, 0}, {true, 0}, {true, 100}}),
              (Texts{"11>a1", "11>b1", "21>a2", "21>b1", "31>a3", "31>b1", "12>a1", "12>b2", "22>a2", "22>b2", "32>a3",
                     "32>b2"}));
}

TEST_F(Rules, AnInputLeavesWithOrWithoutItsRules) {
    LingVar& a = Input("a");
    LingVar& b = Input("b");
    LingVar& z = Output("z");
    const struct {
        Texts rules;
        bool keep;
        Texts expected;
    } cases[] = {
        {{"12>a1", "20>a1"}, true, {"1>a1", "2>a1"}},
        {{"12>a1", "20>a1"}, false, {"2>a1"}},
        {{"12>a1", "10>a1"}, true, {"1>a1"}},
        {{"11>a1", "12>a1", "02>a1", "12>a2"}, true, {"1>a1", "1>a2"}},
    };
    for (const auto& test : cases) {
        RuleBlock& block = Block({&a, &b}, {&z}, test.rules);
        user.answers[323] = test.keep;
        RbRemoveLvAt(block, {RbSide::Inputs, 1});
        EXPECT_EQ(RulesOf(block), test.expected);
        EXPECT_EQ(user.TakeBoxes(), Texts{"141/323 b " + block.name});
    }
}

TEST_F(Rules, FollowTheirVariablesThroughTheLists) {
    LingVar& a = Input("a");
    LingVar& x = Output("x");
    RuleBlock& block = Block({&a, &Input("B"), &Input("c")}, {&x, &Output("y")}, {"123>a1", "321>b2"});

    LvSetName(a, "d");
    LvSetName(x, "z");
    // The lists are sorted by name regardless of case. Column a moves from first to last, so 123
    // becomes 231, and x, now z, changes from output a to b.
    EXPECT_EQ(NamesOf(block.inputs), (Texts{"B", "c", "d"}));
    EXPECT_EQ(RulesOf(block), (Texts{"231>b1", "213>a2"}));

    RbInsertLv(block, RbSide::Inputs, Input("bb"));
    RbInsertLv(block, RbSide::Outputs, Output("w"));
    EXPECT_EQ(RulesOf(block), (Texts{"2031>c1", "2013>b2"}));

    // This removes y, and the rule that concluded on it disappears with it.
    RbRemoveLvAt(block, {RbSide::Outputs, 1});
    EXPECT_TRUE(RbReplaceLv(block, RbSide::Inputs, a, Input("A")));
    EXPECT_EQ(NamesOf(block.inputs), (Texts{"A", "B", "bb", "c"}));
    EXPECT_EQ(RulesOf(block), Texts{"1203>b1"});
}

TEST_F(Rules, FollowTheirTerms) {
    LingVar& a = Input("a");
    LingVar& z = Output("z");
    const RuleBlock& block = Block({&a, &Input("b")}, {&Output("y"), &z}, {"12>a3", "22>b1", "32>b3", "02>b2"});

    LvRemoveTerm(a, *a.terms[1]);
    // The rule using the removed term 2 goes, and term 3 moves down to 2. In "02" the zero is no
    // term number and must not be shifted.
    EXPECT_EQ(RulesOf(block), (Texts{"12>a3", "22>b3", "02>b2"}));
    LvInsertTerm(a, TermCreate(a, "first", 0, {}), 0);
    // Moving term 3 of z to the front turns 3 into 1 and 2 into 3. The rule on y, a3, must not
    // follow.
    LvMoveTerm(z, *z.terms[2], 0);
    EXPECT_EQ(RulesOf(block), (Texts{"22>a3", "32>b1", "02>b3"}));
}

}  // namespace
}  // namespace qv
