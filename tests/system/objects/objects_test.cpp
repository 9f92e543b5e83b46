// Remarks, deleting, undo and the limit of rule blocks in the real program.
#include <algorithm>

#include "resources/ids/objects.h"
#include "resources/ids/records.h"
#include "resources/ids/variable_sheet.h"
#include "system/projecteditor/editor_test.h"

namespace qv::test {
namespace {

// Undo is judged by comparing the saved model from before a change with the one from after it,
// while window titles and tree entries show what is open.
class Objects : public EditorTest {
protected:
    // Cuts out the text from "MODEL {" up to the closing marker, so that whatever the file holds
    // outside the model cannot upset a comparison. The marker is searched from the start of the
    // model. Without a marker the rest of the file is returned, and without a model substr throws.
    std::string SavedModel() const {
        const std::string text = Saved();
        const size_t start = text.find("MODEL {");
        return text.substr(start, text.find("/* MODEL */") - start);
    }

    Texts Editors() const {
        Texts titles;
        for (const Ui editor : Frame().All("Quorvel_editlv"))
            titles.push_back(editor.Text());
        // Sorted, so that the result does not depend on the order in which the windows are found.
        // Expected lists must therefore be in byte order, with "Load" before "Load_".
        std::sort(titles.begin(), titles.end());
        return titles;
    }

    std::vector<Ui> Remarks() const { return Frame().All("Quorvel_remark"); }

    // The commands for properties and deletion act on the selected object, so this click has to
    // come before them.
    void Select(Ui object) const { object.Click({5, 5}); }

    Ui OpenProperties(Ui remark) const {
        Select(remark);
        Command(IDM_PROPERTIES);
        return WaitForDialog(IDC_REMARK_TEXT);
    }

    Texts History() const {
        Command(IDM_UNDOHISTORY);
        const Ui dialog = WaitForDialog(IDC_UNDO_STEPS);
        // The lines are read before OK is pressed, since the list box goes with its dialog.
        const Texts lines = dialog[IDC_UNDO_STEPS].Items();
        // The horizontal extent is the width that the list can scroll over. A client area at least
        // that wide shows the longest line whole, and every test that reads the history checks
        // this too.
        EXPECT_GE(Width(ClientRect(dialog[IDC_UNDO_STEPS])), dialog[IDC_UNDO_STEPS].Send(LB_GETHORIZONTALEXTENT));
        dialog[IDOK].Press();
        return lines;
    }
};

TEST_F(Objects, ANewRemarkNeedsATextAndIsOneUndoStep) {
    Open("CRANE");
    const std::string before = SavedModel();
    // The project brings remarks of its own, so the test counts from here and not from zero.
    const size_t remarks = Remarks().size();

    Command(IDM_NEWREMARK);
    Ui dialog = WaitForDialog(IDC_REMARK_TEXT);
    EXPECT_FALSE(dialog[IDOK].IsEnabled());
    dialog[IDC_REMARK_TEXT].SetText("dropped");
    dialog[IDCANCEL].Press();
    EXPECT_EQ(Remarks().size(), remarks);
    EXPECT_FALSE(IsCommandEnabled(IDM_UNDO));

    Command(IDM_NEWREMARK);
    dialog = WaitForDialog(IDC_REMARK_TEXT);
    dialog[IDC_REMARK_TEXT].SetText("Hoist");
    dialog[IDOK].Press();
    PressKey(VK_RETURN);  // drops it on the worksheet
    EXPECT_EQ(Remarks().size(), remarks + 1);
    const std::string saved = SavedModel();
    // The font is searched from the new text onwards, so that the font of an earlier remark does
    // not count. If "Hoist" is missing, the inner search gives npos, the outer one then finds
    // nothing, and the check fails.
    EXPECT_NE(saved.find("FONTSPEC = -16, 700, 0, 0, 0, 34, 0;", saved.find("Hoist")), std::string::npos) << saved;
    EXPECT_EQ(History(), Texts{"Remark"});

    Command(IDM_UNDO);
    EXPECT_EQ(SavedModel(), before);
    EXPECT_FALSE(IsCommandEnabled(IDM_UNDO));
}

TEST_F(Objects, CancelPutsARemarkBackAndUndoTakesOkBack) {
    Open("CRANE");
    const std::string before = SavedModel();
    // Cancel has to come first: it leaves the model and the undo history as they were. After OK
    // there would be a step to undo, and the checks for Cancel would fail.
    for (const int button : {IDCANCEL, IDOK}) {
        const Ui dialog = OpenProperties(Remarks().front());
        dialog[IDC_REMARK_TEXT].SetText("Changed");
        dialog[button].Press();
        // The worksheet shows the text as it is typed: a save before the dialog has ended would hold it already.
        dialog.WaitUntilGone();
        EXPECT_EQ(SavedModel().find("Changed") != std::string::npos, button == IDOK);
        EXPECT_EQ(IsCommandEnabled(IDM_UNDO), button == IDOK);
    }
    Command(IDM_UNDO);
    EXPECT_EQ(SavedModel(), before);
}

TEST_F(Objects, ADeletedInputComesBackToAllItsBlocksWithOneUndo) {
    Open("WASHER");
    const std::string before = SavedModel();
    // The undo that ends the first round restores the model, so both answers are tried on the same
    // rules.
    for (const int keepRules : {IDYES, IDNO}) {
        // Opens the editors of the inputs, so that the variable is deleted while its editor is
        // open.
        Command(IDM_ARRANGEINPUTS);
        Tree().Select("Inputs/Load");
        Command(IDM_DELETE);
        AnswerBox(MBCAP_QUESTION, IDS_CONFIRM_DELETE_LV, IDYES);
        // One question comes for each block that uses the input, in this order, and its text must
        // name the block.
        for (const char* block : {"Spinning", "Washing", "Dosing"})
            EXPECT_NE(AnswerBox(MBCAP_QUESTION, IDS_KEEP_RULES_OF_INPUT, keepRules).find(block), std::string::npos);
        EXPECT_EQ(Editors(), (Texts{"Fabric", "Soiling"}));
        EXPECT_EQ(Sheet().All("Quorvel_interface", "Load").size(), 0u);
        // With the editor of the deleted variable closed, the window around the worksheet must be
        // the active one.
        EXPECT_EQ(reinterpret_cast<HWND>(Frame().Child("MDIClient").Send(WM_MDIGETACTIVE)), GetParent(Sheet()));
        // Of five rules, one never asked about the load, one asked about nothing else, and two become the same.
        EXPECT_EQ(CountOf(SavedModel(), "Spin = "), keepRules == IDYES ? 3u : 1u);

        const std::string line(128, '+');
        const std::string block = "Rule with 2 Input-, 1 Outputvariable(s)";
        // Six lines, but one step: the two rows of plus signs enclose the variable's line and one
        // line for each of the three blocks. A single undo has to take back the whole group.
        EXPECT_EQ(History(), (Texts{line, "And now to something completely differnt... SelectLV !",
                                    "Rule with 2 Input-, 2 Outputvariable(s)", block, block, line}));
        Command(IDM_UNDO);
        EXPECT_TRUE(Interface("Load").IsVisible());
        EXPECT_EQ(SavedModel(), before);
        EXPECT_FALSE(IsCommandEnabled(IDM_UNDO));
    }
}

TEST_F(Objects, UndoTakesBackACopyAndALostInterfaceUnderOpenEditors) {
    Open("WASHER");
    const std::string before = SavedModel();
    Tree().Select("Inputs/Soiling");
    Command(IDM_PROPERTIES);
    const Ui sheet = WaitForDialog(IDC_LVNAME_NAME);
    sheet[IDC_LVNAME_NONE].Press();
    sheet[IDOK].Press();

    Tree().Select("Inputs/Load");
    Command(IDM_COPYLV);
    const Ui wizard = WaitForDialog(IDC_LVWIZ_FINISH);
    wizard[IDC_LVWIZ_FINISH].Press();
    PressKey(VK_RETURN);  // drops its interface on the worksheet
    // The editors are opened after both changes, so that the undo steps run underneath them.
    Command(IDM_ARRANGEINPUTS);
    Command(IDM_ARRANGEINTERS);
    EXPECT_EQ(Editors(), (Texts{"Fabric", "Load", "Load_", "Soiling"}));

    // The last change goes first: this undo removes the copy, and the next one gives Soiling its
    // interface back. Arranging the windows adds no step, or two undos would not reach the old
    // model.
    Command(IDM_UNDO);
    Command(IDM_UNDO);
    EXPECT_EQ(Editors(), (Texts{"Fabric", "Load", "Soiling"}));
    EXPECT_EQ(Tree().Children("Inputs"), (Texts{"Fabric", "Load", "Soiling", "WaterTemp"}));
    EXPECT_EQ(Sheet().All("Quorvel_interface").size(), 9u);
    EXPECT_EQ(SavedModel(), before);
}

TEST_F(Objects, ArrangingTheOutputsOpensOnlyTheirEditors) {
    Open("CLIMATE");
    Command(IDM_ARRANGEOUTPUTS);
    EXPECT_EQ(Editors(), (Texts{"Misting", "Vents"}));
}

TEST_F(Objects, SixteenOfSeventeenChangesOfABlockCanBeUndone) {
    Open("CRANE");
    std::string name = "Positioning";
    for (int change = 1; change <= 17; ++change) {
        const std::string next = "n" + std::to_string(change);
        // Each rename has to look for the block under the name that the previous round gave it.
        Tree().Rename("Rule Blocks/" + name, next);
        name = next;
    }
    EXPECT_EQ(History().size(), 16u);
    for (int undo = 0; undo < 16; ++undo) {
        ASSERT_TRUE(IsCommandEnabled(IDM_UNDO)) << undo;
        Command(IDM_UNDO);
    }
    EXPECT_FALSE(IsCommandEnabled(IDM_UNDO));
    // The seventeenth change pushed out the oldest step, from "Positioning" to "n1". Sixteen undos
    // therefore lead from "n17" back to "n1" and no further.
    EXPECT_EQ(Tree().Children("Rule Blocks"), Texts{"n1"});
}

TEST_F(Objects, AFileWithFortyBlocksKeepsThirtyTwoAndWarnsOnce) {
    SmallProject project;
    project.Variable("cause", "INPUT").Variable("effect", "OUTPUT");
    for (int number = 1; number <= 40; ++number)
        project.Block("B" + std::to_string(number), {"cause"}, "effect");
    Start();
    Command(IDM_OPEN);
    ChooseFile(WriteWorkFile(kFile, project.Text()));
    EXPECT_NE(AnswerBox(MBCAP_WARNING, IDS_RULE_BLOCK_LIMIT).find("32"), std::string::npos);

    const std::string saved = SavedModel();
    // The blocks are kept in the order of the file, so B33 to B40 are the ones dropped.
    EXPECT_EQ(ValuesOf(saved, "NAME").back(), "B32");
    EXPECT_EQ(CountOf(saved, "RULEBLOCK {"), 32u);
    // Two rules for each kept block, 32 * 2 = 64. The rules of the dropped blocks must be gone as
    // well, or there would be 80.
    EXPECT_EQ(CountOf(saved, "THEN"), 64u);
}

TEST_F(Objects, DebuggingNeedsARuleBlock) {
    Open("CRANE");
    EXPECT_TRUE(IsCommandEnabled(IDM_DEBUGINTERACTIVE));
    // This project has just one rule block, so deleting it leaves nothing to debug.
    Select(Frame().Child("Quorvel_showrule"));
    Command(IDM_DELETE);
    AnswerAnyBox(IDYES);
    EXPECT_FALSE(IsCommandEnabled(IDM_DEBUGINTERACTIVE));
    Command(IDM_UNDO);
    EXPECT_TRUE(IsCommandEnabled(IDM_DEBUGINTERACTIVE));
}

}  // namespace
}  // namespace qv::test
