/*
 * Drives the rule block wizard through its dialog and judges the result by the saved project and
 * the project tree. Each test starts the program, opens the wizard, hands it variables and walks
 * its pages with Next and Back; two tests finish and drop the new block, the third cancels. The
 * pages run from the variables over the operators and one page for each pair of input and output
 * to the comment. Generated rules are compared as a string of digits, one digit per rule.
 */
#include <map>

#include "system/ruleblocks/fixture.h"

namespace qv::test {
namespace {

class WizardTest : public RuleBlocksTest {
protected:
    Ui StartWizard() const {
        Command(IDM_NEWRULEBLOCK);
        return WaitForDialog(IDC_RBWIZ_GENERATE);
    }

    // Empty outputs skip the second transfer, which leaves the wizard with inputs and no output.
    static void ChooseVariables(Ui wizard, const Texts& inputs, const Texts& outputs) {
        Choose(wizard[IDC_RBIO_PROJECT], inputs);
        wizard[IDC_RBIO_TOINPUTS].Press();
        if (!outputs.empty()) {
            Choose(wizard[IDC_RBIO_PROJECT], outputs);
            wizard[IDC_RBIO_TOOUTPUTS].Press();
        }
    }

    // The new block hangs on the mouse until it is dropped.
    static void Finish(Ui wizard) {
        // Return is pressed after the dialog has gone, so that the key reaches the program and not
        // the wizard.
        wizard[IDC_RBWIZ_FINISH].Press();
        wizard.WaitUntilGone();
        PressKey(VK_RETURN);
    }

    // The output terms of the block's rules by their numbers, in the order of the rules.
    std::string Conclusions(const std::string& block) const {
        const std::map<std::string, char> numbers{{"small", '1'}, {"mid", '2'}, {"big", '3'}};
        std::string conclusions;
        for (const std::string& rule : SavedRules(block)) {
            // "THEN Z = " is nine characters long, so "... THEN Z = small WITH 0.500" yields
            // "small" and the digit 1. A term outside the map makes at() throw, which fails the
            // test.
            const size_t term = rule.find("THEN Z = ") + 9;
            conclusions += numbers.at(rule.substr(term, rule.find(' ', term) - term));
        }
        return conclusions;
    }
};

TEST_F(WizardTest, GeneratesRulesFromTheWeightsOfTheInputs) {
    StartWith();
    // The nine digits run through B's terms within each term of A. With B at -100 the digits fall
    // within a group while the groups rise with A: 211, 321, 332.
    for (const auto& [weightOfB, conclusions] : {std::pair{SB_RIGHT, "112123233"}, std::pair{SB_LEFT, "211321332"}}) {
        const Ui wizard = StartWizard();
        EXPECT_FALSE(wizard[IDC_RBWIZ_BACK].IsEnabled());
        const std::string name = wizard[IDC_RBIO_NAME].Text();
        ChooseVariables(wizard, {"A", "B"}, {"Z"});
        wizard[IDC_RBWIZ_NEXT].Press();
        EXPECT_TRUE(wizard[IDC_RBOP_MINMAX].IsChecked());
        wizard[IDC_RBWIZ_NEXT].Press();

        EXPECT_EQ(wizard[IDC_RBWIZ_PAIR].Text(), "<A> influences <Z>");
        EXPECT_TRUE(Contains(wizard[IDC_RBWIZ_PAIRHEADING].Text(), "<" + name + ">."));
        Scroll(wizard, IDC_RBWIZ_WEIGHT, SB_RIGHT);
        wizard[IDC_RBWIZ_NEXT].Press();
        EXPECT_EQ(wizard[IDC_RBWIZ_PAIR].Text(), "<B> influences <Z>");
        Scroll(wizard, IDC_RBWIZ_WEIGHT, weightOfB);
        EXPECT_EQ(wizard[IDC_RBWIZ_WEIGHT].Send(SBM_GETPOS), weightOfB == SB_RIGHT ? 100 : -100);
        wizard[IDC_RBWIZ_NEXT].Press();
        wizard[IDC_RBTEXT_COMMENT].SetText("Generated.");
        Finish(wizard);

        EXPECT_EQ(Conclusions(name), conclusions) << name;
    }
    EXPECT_EQ(Tree().Children("Rule Blocks"), (Texts{"RB1", "RB2", "RB3", "RB4"}));
}

TEST_F(WizardTest, StepsThroughThePairsAndBack) {
    StartWith();
    const Ui wizard = StartWizard();
    ChooseVariables(wizard, {"A", "B"}, {"Y", "Z"});
    wizard[IDC_RBWIZ_NEXT].Press();
    wizard[IDC_RBWIZ_NEXT].Press();
    Texts pairs;
    // Two inputs and two outputs make four pairs; the fourth Next leads on to the comment page.
    for (int step = 0; step < 4; ++step) {
        pairs.push_back(wizard[IDC_RBWIZ_PAIR].Text());
        wizard[IDC_RBWIZ_NEXT].Press();
    }
    EXPECT_EQ(pairs, (Texts{"<A> influences <Y>", "<B> influences <Y>", "<A> influences <Z>", "<B> influences <Z>"}));
    EXPECT_TRUE(wizard[IDC_RBTEXT_COMMENT].IsVisible());
    wizard[IDC_RBWIZ_BACK].Press();
    EXPECT_EQ(wizard[IDC_RBWIZ_PAIR].Text(), "<B> influences <Z>");
    // From the last pair, three steps back show the other pairs and the fourth reaches the
    // operators.
    for (int step = 0; step < 4; ++step)
        wizard[IDC_RBWIZ_BACK].Press();
    EXPECT_TRUE(wizard[IDC_RBOP_PAR].IsVisible());

    // Without rules, Next skips the influences.
    wizard[IDC_RBWIZ_BACK].Press();
    wizard[IDC_RBWIZ_GENERATE].SetChecked(false);
    wizard[IDC_RBWIZ_NEXT].Press();
    wizard[IDC_RBWIZ_NEXT].Press();
    EXPECT_TRUE(wizard[IDC_RBTEXT_COMMENT].IsVisible());
    wizard[IDC_RBWIZ_BACK].Press();
    EXPECT_TRUE(wizard[IDC_RBOP_PAR].IsVisible());
    wizard[IDC_RBOP_GAMMA].Press();
    // Finishing works from the operator page, without going on to the comment.
    Finish(wizard);
    EXPECT_EQ(SavedRules("RB3"), Texts{});
    EXPECT_EQ(ValuesOf(Saved(), "AGGREGATION").back(), "(GAMMA,PAR(0.000000))");
}

TEST_F(WizardTest, ABlockNeedsAnOutputAndCancelLeavesNone) {
    StartWith();
    const Ui wizard = StartWizard();
    ChooseVariables(wizard, {"A"}, {});
    wizard[IDC_RBWIZ_NEXT].Press();
    AnswerBox(MBCAP_WARNING, IDS_RBWIZ_NEEDS_BOTH);
    EXPECT_TRUE(wizard[IDC_RBIO_PROJECT].IsVisible());
    wizard[IDCANCEL].Press();
    wizard.WaitUntilGone();
    EXPECT_EQ(Tree().Children("Rule Blocks"), (Texts{"RB1", "RB2"}));
    // A cancelled wizard must not leave an undo step either.
    EXPECT_FALSE(IsCommandEnabled(IDM_UNDO));
}

}  // namespace
}  // namespace qv::test
