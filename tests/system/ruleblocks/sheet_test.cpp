/*
 * Drives the property sheet of a rule block in the running program and checks the effect in its
 * controls, its message boxes and the saved file. Changes made in the sheet take effect with OK,
 * while Cancel must leave the project as it was. One test changes a block's variables through the
 * tree instead, and another works while debugging and watches the bus. The program must be started
 * before a sheet is opened, and the sheet must be gone before the file is saved and read back.
 */
#include "system/ruleblocks/fixture.h"

#include "engine/api/bus_messages.h"
#include "system/harness/bus_spy.h"

namespace qv::test {
namespace {

class SheetTest : public RuleBlocksTest {
protected:
    // Enter would also confirm the sheet: the field takes its text when it loses the focus.
    static void Type(Ui page, const std::string& par) {
        page[IDC_RBOP_PAR].SetText(par);
        page[IDC_RBOP_RESULTMAX].Focus();
    }
};

TEST_F(SheetTest, RefusesNamesAndVariablesThatCannotBe) {
    StartWith();
    const Ui sheet = OpenSheet();
    EXPECT_EQ(sheet[IDC_RBIO_INPUTS].Items(), (Texts{"A", "B"}));
    EXPECT_EQ(sheet[IDC_RBIO_OUTPUTS].Items(), Texts{"Z"});
    EXPECT_EQ(sheet[IDC_RBIO_PROJECT].Items(), (Texts{"C", "Y"}));

    sheet[IDC_RBIO_NAME].SetText("");
    sheet[IDOK].Press();
    AnswerBox(MBCAP_ERROR, IDS_RB_NAME_EMPTY);
    sheet[IDC_RBIO_NAME].SetText("two words");
    sheet[IDOK].Press();
    AnswerBox(MBCAP_WARNING, IDS_NOT_AN_IDENTIFIER);
    // The project has a block RB2, so this shows that names are compared without regard to case.
    sheet[IDC_RBIO_NAME].SetText("rb2");
    sheet[IDOK].Press();
    EXPECT_TRUE(Contains(AnswerBox(MBCAP_ERROR, IDS_RB_NAME_TAKEN), "rb2"));

    // An input of the project is refused once however many are chosen; the others move.
    Choose(sheet[IDC_RBIO_PROJECT], {"C", "Y"});
    sheet[IDC_RBIO_TOOUTPUTS].Press();
    AnswerBox(MBCAP_INFORMATION, IDS_RB_INPUT_AS_OUTPUT);
    EXPECT_EQ(sheet[IDC_RBIO_OUTPUTS].Items(), (Texts{"Z", "Y"}));
    EXPECT_EQ(sheet[IDC_RBIO_PROJECT].Items(), Texts{"C"});
    Screenshot("rb1_inout_en", sheet);

    sheet[IDCANCEL].Press();
    sheet.WaitUntilGone();
    // Y was already moved to the outputs in the sheet; Cancel must drop that without leaving a
    // step to undo.
    EXPECT_FALSE(IsCommandEnabled(IDM_UNDO));
}

TEST_F(SheetTest, ABlockTakesNoMoreInputsThanItHasRoomFor) {
    SmallProject plant;
    const Texts inputs{"a", "b", "c", "d", "e", "f"};
    for (const char* input : {"a", "b", "c", "d", "e", "f", "g", "h", "i"})
        plant.Variable(input, "INPUT");
    Start({.project = WriteWorkFile("PLANT.QVL", plant.Variable("y", "OUTPUT").Block("R1", inputs, "y").Text())});
    // StartWith is not used here, so the folder's name, from which OpenSheet builds the tree path,
    // has to be set by hand.
    blocksFolder_ = "Rule Blocks";
    const Ui sheet = OpenSheet("R1");
    // Six inputs and three more would make nine, one above the limit of 8, and then none of the
    // three is moved. Two more give exactly 8 and go through.
    Choose(sheet[IDC_RBIO_PROJECT], {"g", "h", "i"});
    sheet[IDC_RBIO_TOINPUTS].Press();
    EXPECT_TRUE(Contains(AnswerBox(MBCAP_WARNING, IDS_RB_INPUT_LIMIT), "8"));
    EXPECT_EQ(sheet[IDC_RBIO_INPUTS].Items(), inputs);
    Choose(sheet[IDC_RBIO_PROJECT], {"g", "h"});
    sheet[IDC_RBIO_TOINPUTS].Press();
    EXPECT_EQ(sheet[IDC_RBIO_INPUTS].Items().size(), 8u);
    sheet[IDCANCEL].Press();
}

TEST_F(SheetTest, RulesKeepTheirMeaningWhenTheListsChange) {
    StartWith();
    Ui sheet = OpenSheet();
    // A and then C go back and come again, which puts them after B.
    Choose(sheet[IDC_RBIO_INPUTS], {"A"});
    sheet[IDC_RBIO_BACK].Press();
    Choose(sheet[IDC_RBIO_PROJECT], {"A", "C"});
    sheet[IDC_RBIO_TOINPUTS].Press();
    EXPECT_EQ(sheet[IDC_RBIO_INPUTS].Items(), (Texts{"B", "A", "C"}));
    sheet[IDOK].Press();
    sheet.WaitUntilGone();
    // The rules keep their order and meaning; only their conditions follow the new list. The rule
    // for mid was A = low AND B = high and now reads B = high AND A = low, and C appears in none.
    EXPECT_EQ(SavedRules(), (Texts{"IF B = low AND A = low THEN Z = small WITH 1.000;",
                                   "IF B = high AND A = low THEN Z = mid WITH 1.000;",
                                   "IF B = low AND A = high THEN Z = big WITH 0.500;"}));

    // Removing an input asks whether its rules stay without it; C has none.
    sheet = OpenSheet();
    Choose(sheet[IDC_RBIO_INPUTS], {"B", "C"});
    sheet[IDC_RBIO_BACK].Press();
    sheet[IDOK].Press();
    EXPECT_TRUE(Contains(AnswerBox(MBCAP_QUESTION, IDS_KEEP_RULES_OF_INPUT, IDYES), "\"B\""));
    sheet.WaitUntilGone();
    // Without B the first two rules both ask for A = low but give small and mid; both are kept, so
    // the count stays at three.
    EXPECT_EQ(SavedRules(), (Texts{"IF A = low THEN Z = small WITH 1.000;", "IF A = low THEN Z = mid WITH 1.000;",
                                   "IF A = high THEN Z = big WITH 0.500;"}));

    // The sheet is one undo step.
    Command(IDM_UNDO);
    EXPECT_EQ(SavedRules().size(), 3u);
}

TEST_F(SheetTest, KeepsALongNameFromAFile) {
    const std::string name = "A_name_of_23_characters";
    ASSERT_EQ(name.size(), 23u);
    StartWith({{"NAME = RB1;", "NAME = " + name + ";"}});
    const Ui sheet = OpenSheet(name);
    sheet[IDOK].Press();
    sheet.WaitUntilGone();
    // The index counts the NAME entries of the whole file, so it shifts when the fixture gets
    // another named object ahead of the block.
    EXPECT_EQ(ValuesOf(Saved(), "NAME")[6], name);
}

TEST_F(SheetTest, TheOperatorsKeepToTheEnginesSteps) {
    StartWith();
    const Ui sheet = OpenSheet();
    sheet.ShowPage(1);
    // Scroll sends its message to the window it is given and looks the bar up in it, so it needs
    // the page that holds the bar, not the sheet around it.
    const Ui page = GetParent(sheet[IDC_RBOP_PAR]);
    EXPECT_EQ(page[IDC_RBOP_MINMAXNAME].Text(), "Min");

    Type(page, "5");
    EXPECT_EQ(page[IDC_RBOP_PAR].Text(), "1");
    EXPECT_EQ(page[IDC_RBOP_MINMAXNAME].Text(), "Max");
    Scroll(page, IDC_RBOP_PARBAR, SB_LEFT);
    // From 0 a line step leads to 13/128 = 0.1015625 and a page step to 14/128 = 0.109375. The bar
    // goes back to the left end before each, so that both start from 0.
    Scroll(page, IDC_RBOP_PARBAR, SB_LINERIGHT);
    EXPECT_EQ(page[IDC_RBOP_PAR].Text(), "0.101562");
    Scroll(page, IDC_RBOP_PARBAR, SB_LEFT);
    Scroll(page, IDC_RBOP_PARBAR, SB_PAGERIGHT);
    EXPECT_EQ(page[IDC_RBOP_PAR].Text(), "0.109375");

    // While the thumb moves, only the field and the picture follow it.
    Scroll(page, IDC_RBOP_PARBAR, SB_LEFT);
    Scroll(page, IDC_RBOP_PARBAR, SB_THUMBTRACK, 100);
    EXPECT_EQ(page[IDC_RBOP_PAR].Text(), "1");
    EXPECT_EQ(page[IDC_RBOP_MINMAXNAME].Text(), "Min");
    Scroll(page, IDC_RBOP_PARBAR, SB_THUMBPOSITION, 100);
    EXPECT_EQ(page[IDC_RBOP_MINMAXNAME].Text(), "Max");

    page[IDC_RBOP_GAMMA].Press();
    Type(page, "0");
    EXPECT_EQ(page[IDC_RBOP_GAMMANAME].Text(), "Prod");
    Type(page, "0.3");
    // 0.3 * 128 = 38.4, and the field settles on 38/128 = 0.296875. The saved file must show the
    // same number.
    EXPECT_EQ(page[IDC_RBOP_PAR].Text(), "0.296875");
    page[IDC_RBOP_RESULTBSUM].Press();

    // The red mesh of the surface is drawn.
    const Ui plot = page.Child("Quorvel_operator");
    Screenshot("rb2_operators_en", sheet);
    // The pixels are read from the screen itself, so the plot must not be covered. Every second
    // row and column is looked at, and only pure red counts.
    const HDC screen = GetDC(nullptr);
    const RECT bounds = WindowRect(plot);
    int red = 0;
    for (LONG y = bounds.top; y < bounds.bottom; y += 2)
        for (LONG x = bounds.left; x < bounds.right; x += 2)
            red += GetPixel(screen, x, y) == RGB(255, 0, 0);
    ReleaseDC(nullptr, screen);
    EXPECT_GT(red, 50);

    sheet[IDOK].Press();
    sheet.WaitUntilGone();
    const std::string saved = Saved();
    EXPECT_EQ(ValuesOf(saved, "AGGREGATION")[0], "(GAMMA,PAR(0.296875))");
    EXPECT_EQ(ValuesOf(saved, "RESULT_AGGR")[0], "BSUM");
}

TEST_F(SheetTest, TheTreeChangesTheVariablesOfABlock) {
    StartWith();
    // A variable that the block has is refused.
    Tree().Select("Rule Blocks/RB1/Inputs");
    Command(IDM_ADDRBINPUT);
    TypeText("A");
    PressKey(VK_RETURN);
    EXPECT_TRUE(Contains(AnswerBox(MBCAP_WARNING, IDS_RB_VARIABLE_IN_BLOCK), "A"));
    EXPECT_EQ(Tree().Children("Rule Blocks/RB1/Inputs"), (Texts{"A", "B"}));

    Tree().Select("Rule Blocks/RB1/Inputs");
    Command(IDM_ADDRBINPUT);
    TypeText("C");
    PressKey(VK_RETURN);
    EXPECT_EQ(Tree().Children("Rule Blocks/RB1/Inputs"), (Texts{"A", "B", "C"}));

    // Replacing keeps the rules, which now ask about the new variable.
    Tree().Rename("Rule Blocks/RB1/Inputs/B", "C");
    // C was added above, so B cannot turn into it; C has to leave the block before the second
    // attempt.
    EXPECT_TRUE(Contains(AnswerBox(MBCAP_WARNING, IDS_RB_VARIABLE_IN_BLOCK), "C"));
    // No rule asks about C, so its rules need no question.
    Tree().Select("Rule Blocks/RB1/Inputs/C");
    Command(IDM_DELETE);
    AnswerBox(MBCAP_QUESTION, IDS_TREE_ASK_REMOVE_FROM_RB, IDYES);
    Tree().Rename("Rule Blocks/RB1/Inputs/B", "C");
    EXPECT_EQ(SavedRules(), (Texts{"IF A = low AND C = low THEN Z = small WITH 1.000;",
                                   "IF A = low AND C = high THEN Z = mid WITH 1.000;",
                                   "IF A = high AND C = low THEN Z = big WITH 0.500;"}));

    Tree().Select("Rule Blocks/RB1/Inputs/C");
    Command(IDM_DELETE);
    AnswerBox(MBCAP_QUESTION, IDS_TREE_ASK_REMOVE_FROM_RB, IDYES);
    // No throws the rules away with the input, here all three, since each asks about C. One undo
    // must bring them back.
    AnswerBox(MBCAP_QUESTION, IDS_KEEP_RULES_OF_INPUT, IDNO);
    EXPECT_EQ(SavedRules(), Texts{});
    Command(IDM_UNDO);
    EXPECT_EQ(SavedRules().size(), 3u);
}

TEST_F(SheetTest, WhileDebuggingOnlyTheOperatorsChangeAndTheKernelHearsOfThem) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    // The spy needs the debug window, so it comes after the command, and before the sheet whose
    // messages it must catch.
    BusSpy bus(Frame().Child("Quorvel_debug"));
    const Ui sheet = OpenSheet();
    for (const int id : {IDC_RBIO_PROJECT, IDC_RBIO_INPUTS, IDC_RBIO_OUTPUTS, IDC_RBIO_BACK})
        EXPECT_FALSE(sheet[id].IsEnabled()) << id;
    sheet.ShowPage(1);
    sheet[IDC_RBOP_GAMMA].Press();
    sheet[IDOK].Press();
    sheet.WaitUntilGone();
    EXPECT_EQ(bus.Take({DBGM_SETINFERENCE, DBGM_ENDCHANGE}),
              (std::vector<unsigned>{DBGM_SETINFERENCE, DBGM_ENDCHANGE}));

    // The comment's field passes Esc on to the sheet, which changes nothing then.
    const Ui again = OpenSheet();
    again.ShowPage(2);
    again[IDC_RBTEXT_COMMENT].SetText("dropped");
    PressKey(VK_ESCAPE);
    again.WaitUntilGone();
    Command(IDM_DEBUGINTERACTIVE);
    // Only the kind of operator was switched, so the parameter is still the 0 it had before.
    EXPECT_EQ(ValuesOf(Saved(), "AGGREGATION")[0], "(GAMMA,PAR(0.000000))");
    EXPECT_FALSE(Contains(Saved(), "dropped"));
}

}  // namespace
}  // namespace qv::test
