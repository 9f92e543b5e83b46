/*
 * Runs the two ways of generating a project, the New dialog and the step-by-step wizard, with
 * typed values and with variables read from a sample file. Pages are reached by pressing Next, so
 * the number of presses in a test must match the counts entered before. Results are read from the
 * tree and from the text of the saved file. Refused input has to leave the dialog open, as the
 * tests go on in the same one.
 */
#include "model/records/name_schemes.h"
#include "resources/ids/name_schemes.h"
#include "resources/ids/project_wizards.h"
#include "system/projecteditor/editor_test.h"

namespace qv::test {
namespace {

struct Wizards : EditorTest {
    Ui OpenWizard() const {
        Command(IDM_WIZARD);
        return WaitForDialog(IDC_WIZ_NEXT);
    }

    // Three variables in four columns: speed.low and speed.high are two terms of one fuzzy
    // variable. x runs from -2 to 7 and y from 10 to 50; the tests below expect values derived
    // from these.
    static std::string WriteSamples() {
        return WriteWorkFile("RUN.PTN", "# x speed.low speed.high y\r\n3 1 0 10\r\n-2 0.4 0.6 50\r\n7 0 1 20\r\n");
    }
};

TEST_F(Wizards, EveryNameSchemeListsAsManyIdentifiersAsItPromises) {
    for (const Language language : {Language::English, Language::German}) {
        for (int terms = 2; terms <= 7; ++terms) {
            // Each scheme is a string resource holding a comma-separated list, checked in both
            // languages because a translation can lose or add a name.
            for (const int scheme : NameSchemesFor(terms)) {
                const Texts names = Split(ResourceText(scheme, "RQVWIN.DLL", language), ", ");
                EXPECT_EQ(std::ssize(names), terms) << scheme;
                for (const std::string& name : names)
                    EXPECT_TRUE(UtIsIdentifier(name, 16)) << name;
            }
        }
    }
}

TEST_F(Wizards, NewGeneratesAProjectThatRuns) {
    Start();
    Command(IDM_ZOOM50);
    Command(IDM_NEW);
    const Ui dialog = WaitForDialog(IDC_GEN_IMPORT);
    dialog[IDC_GEN_RULEBLOCKS].SetText("-4");
    // The field is checked when it loses the focus, which turns -4 into 1.
    dialog[IDC_GEN_INPUTS].Focus();
    EXPECT_EQ(dialog[IDC_GEN_RULEBLOCKS].Text(), "1");
    dialog[IDOK].Press();

    EXPECT_TRUE(IsCommandChecked(IDM_ZOOM50));
    EXPECT_LT(Interface("in1").Bounds().right, Block().Bounds().left);
    const std::string saved = SavedAs();
    EXPECT_EQ(ValuesOf(saved, "NAME"), (Texts{kFile, "in1", "in2", "in3", "out1", "RB1"}));
    // 135 fits three inputs of three terms, 27 combinations, each with five output terms.
    EXPECT_EQ(CountOf(saved, "WITH 0.500"), 135u);
    Command(IDM_DEBUGINTERACTIVE);
    Frame().Child("Quorvel_debug");
}

TEST_F(Wizards, NewTakesItsVariablesFromSamples) {
    Start();
    Command(IDM_NEW);
    const Ui dialog = WaitForDialog(IDC_GEN_IMPORT);
    dialog[IDC_GEN_IMPORT].Press();
    // A single column cannot supply both an input and an output.
    ChooseFile(WriteWorkFile("ONE.PTN", "# x\r\n1\r\n"));
    AnswerBox(MBCAP_WARNING, IDS_WIZ_SAMPLE_VARIABLES);
    dialog[IDC_GEN_IMPORT].Press();
    // 1e39 is beyond the range of a 32-bit float, which ends near 3.4e38.
    ChooseFile(WriteWorkFile("HUGE.PTN", "# x y\r\n1 0\r\n2 1e39\r\n"));
    AnswerBox(MBCAP_WARNING, IDS_WIZ_SAMPLE_RANGE);
    dialog[IDC_GEN_IMPORT].Press();
    ChooseFile(WriteSamples());
    EXPECT_EQ(dialog[IDC_GEN_INPUTS].Text(), "2");
    dialog[IDOK].Press();

    EXPECT_EQ(Tree().Children("Inputs/speed"), (Texts{"low", "high"}));
    const std::string saved = SavedAs();
    EXPECT_EQ(ValuesOf(saved, "INPUT"), (Texts{"(x,CMBF)", "(speed,FUZZY)", "speed,x"}));
    // The last range is y's, wider than its samples from 10 to 50. The trailing comma stays
    // because the item goes on in the next line, and ValuesOf then takes the rest of this one.
    EXPECT_EQ(ValuesOf(saved, "LVRANGE").back(), "MIN(0.000000),MAX(60.000000),");
}

TEST_F(Wizards, TheUsualAnswersReplaceTheProjectWithOneOf45Rules) {
    Open("CRANE");
    const Ui wizard = OpenWizard();
    EXPECT_FALSE(wizard[IDC_WIZ_FINISH].IsEnabled());
    for (int step = 0; step < 7; ++step)  // start, counts, three variables, one output, rules
        wizard[IDC_WIZ_NEXT].Press();
    AnswerBox(MBCAP_QUESTION, IDS_WIZ_ASK_FINISH, IDYES);
    wizard.WaitUntilGone();

    EXPECT_EQ(Tree().Children("Inputs"), (Texts{"in1", "in2"}));
    EXPECT_EQ(Tree().Children("Inputs/in2"), (Texts{"low", "medium", "high"}));
    ASSERT_TRUE(DeleteFileA(WorkPath(kFile).c_str()));  // it has been let go
    // 45 fits two inputs of three terms, 9 combinations, with five output terms. Here the rules
    // start with no support, unlike the 0.500 of the New dialog.
    EXPECT_EQ(CountOf(SavedAs(), "WITH 0.000"), 45u);
}

TEST_F(Wizards, PagesKeepWhatWasEnteredAndRefuseWhatIsWrong) {
    Open("CRANE");
    const Ui wizard = OpenWizard();
    const Ui next = wizard[IDC_WIZ_NEXT];
    wizard[IDC_WIZ_ADD].Press();
    next.Press();
    wizard[IDC_WIZ_INPUTS].SetText("1");
    wizard[IDC_WIZ_INPUT_TERMS].SetText("33");
    // Moving the focus away makes the wizard check the 33; it refuses it and restores 3.
    wizard[IDC_WIZ_INPUTS].Focus();
    AnswerBox(MBCAP_WARNING, IDS_WIZ_TERM_COUNT);
    EXPECT_EQ(wizard[IDC_WIZ_INPUT_TERMS].Text(), "3");
    next.Press();

    // The wizard adds to the open project, so the names of CRANE are taken.
    wizard[IDC_WIZ_NAME].SetText("Sway");
    next.Press();
    AnswerBox(MBCAP_WARNING, IDS_WIZ_NAME_TAKEN);
    wizard[IDC_WIZ_NAME].SetText("Wind");
    wizard[IDC_WIZ_MAXIMUM].SetText("0");
    next.Press();
    AnswerBox(MBCAP_WARNING, IDS_WIZ_EMPTY_RANGE);
    wizard[IDC_WIZ_MAXIMUM].SetText("30");
    wizard[IDC_WIZ_TERMS].SetText("2");
    wizard[IDC_WIZ_SCHEME].Focus();
    // The list entries follow the order of the resource ids, so the difference of two ids is the
    // index.
    wizard[IDC_WIZ_SCHEME].Select(IDS_SCHEME2_SLOW_FAST - IDS_SCHEME2_LOW_HIGH);
    wizard[IDC_WIZ_BACK].Press();
    wizard[IDC_WIZ_OUTPUTS].SetText("2");
    // From the counts page this passes Wind, out1 and out2 and ends on the page that sets the
    // method of out1.
    for (int step = 0; step < 4; ++step)
        next.Press();
    wizard[IDC_WIZ_MOM].Press();
    next.Press();
    next.Press();
    wizard[IDC_WIZ_DOS].SetText("1.5");
    wizard[IDC_WIZ_FINISH].Press();
    AnswerBox(MBCAP_WARNING, IDS_WIZ_DOS_RANGE);
    wizard[IDC_WIZ_MAKE_RULES].SetChecked(false);
    wizard[IDC_WIZ_FINISH].Press();

    EXPECT_EQ(Tree().Children("Inputs/Wind"), (Texts{"slow", "fast"}));
    const std::string saved = Saved();
    EXPECT_EQ(ValuesOf(saved, "OUTPUT"), (Texts{"(Drive,COM)", "Drive", "(out1,MOM)", "(out2,COM)", "out1,out2"}));
    // These are the 20 rules CRANE already had: with the box cleared, the new block gets none.
    EXPECT_EQ(CountOf(saved, " WITH "), 20u);
}

TEST_F(Wizards, AFuzzySampleVariableKeepsItsColumns) {
    Start();
    const Ui wizard = OpenWizard();
    wizard[IDC_WIZ_SAMPLES].SetChecked(true);
    wizard[IDC_WIZ_NEXT].Press();
    ChooseFile(WriteSamples());
    EXPECT_FALSE(wizard[IDC_WIZ_INTERMEDIATES].IsEnabled());
    wizard[IDC_WIZ_NEXT].Press();
    EXPECT_EQ(wizard[IDC_WIZ_MINIMUM].Text(), "-2");
    wizard[IDC_WIZ_NEXT].Press();
    // The terms come from the sample columns, so their number is fixed; a new name for the
    // variable must not cut that tie.
    EXPECT_FALSE(wizard[IDC_WIZ_TERMS].IsEnabled());
    wizard[IDC_WIZ_NAME].SetText("pace");
    wizard[IDC_WIZ_FINISH].Press();
    EXPECT_EQ(Tree().Children("Inputs/pace"), (Texts{"low", "high"}));
}

}  // namespace
}  // namespace qv::test
