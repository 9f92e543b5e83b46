/*
 * Drives the project tree of the running program by item paths such as "Inputs/Sway" and compares
 * it with the worksheet, the saved file and the undo state. Each test starts from a copied example
 * or a generated project. Message boxes are answered in the order they appear, before the next
 * step. Child lists are compared in order, so a wrongly sorted item fails as a missing one does.
 */
#include "resources/ids/project_tree.h"
#include "resources/ids/records.h"
#include "system/projecteditor/editor_test.h"

namespace qv::test {
namespace {

using TreeTest = EditorTest;

std::string ClipboardText() {
    // OpenClipboard fails while another window holds the clipboard open, hence the retry.
    WaitUntil("the clipboard", [] { return OpenClipboard(nullptr) != FALSE; });
    const HANDLE block = GetClipboardData(CF_TEXT);
    // The handle stays the clipboard's property, so the text is copied out before the block is
    // unlocked and the clipboard closed.
    const std::string text = block ? static_cast<const char*>(GlobalLock(block)) : "";
    GlobalUnlock(block);
    CloseClipboard();
    return text;
}

TEST_F(TreeTest, ListsTheProjectAndEmptiesWithIt) {
    Open("WASHER");
    EXPECT_EQ(Tree().Label(""), "Washing machine");
    EXPECT_EQ(Tree().Children("Inputs"), (Texts{"Fabric", "Load", "Soiling", "WaterTemp"}));
    EXPECT_EQ(Tree().Children("Outputs/DrainPump"), Texts{});
    EXPECT_EQ(Tree().Children("Rule Blocks"), (Texts{"Dosing", "Spinning", "Washing"}));
    EXPECT_EQ(Tree().Children("Rule Blocks/Dosing/Outputs"), (Texts{"Advice", "Detergent"}));
    EXPECT_TRUE(IsCommandEnabled(IDM_DDELINKS));

    Command(IDM_NEWEMPTY);
    for (const std::string& folder : Tree().Children(""))
        EXPECT_EQ(Tree().Children(folder), Texts{}) << folder;
    EXPECT_NE(Tree().Label(""), "Washing machine");
    EXPECT_FALSE(IsCommandEnabled(IDM_DDELINKS));
}

TEST_F(TreeTest, ARenamedVariableMovesEverywhere) {
    Open("CRANE");
    Tree().Rename("Inputs/Distance", "Way");
    // The new name also changes the order: Way sorts behind Sway, where Distance stood before it.
    EXPECT_EQ(Tree().Children("Inputs"), (Texts{"Sway", "Way"}));
    EXPECT_EQ(Tree().SelectedLabel(), "Way");
    EXPECT_EQ(Tree().Children("Rule Blocks/Positioning/Inputs"), (Texts{"Sway", "Way"}));
    EXPECT_EQ(Interface("Way").Text(), "Way");
    EXPECT_EQ(ValuesOf(Saved(), "NAME"), (Texts{kFile, "Sway", "Way", "Drive", "Positioning"}));

    Tree().Rename("Inputs/Way", "Drive");
    AnswerBox(MBCAP_WARNING, IDS_LV_NAME_TAKEN);
    // The refused name must leave no undo step of its own. This undo therefore reaches the earlier
    // rename and brings Distance back.
    Command(IDM_UNDO);
    EXPECT_EQ(Tree().Children("Inputs"), (Texts{"Distance", "Sway"}));
}

TEST_F(TreeTest, OtherLabelsAreEditedInPlace) {
    Open("CRANE");
    Tree().Rename("", "Harbour");
    Tree().Rename("Inputs/Distance/far", "distant");
    Tree().Rename("Rule Blocks/Positioning", "Travel");
    Tree().Rename("Remarks/Gantry crane", "A crane");
    EXPECT_EQ(Tree().Children("Inputs/Distance"), (Texts{"overshot", "at_target", "near", "distant"}));
    // The remark moves from index 1 to index 0, as "A crane" sorts before its neighbour.
    EXPECT_EQ(Tree().Children("Remarks").at(0), "A crane");
    EXPECT_EQ(Block().Text(), "Travel");
    EXPECT_EQ(ValuesOf(Saved(), "TITLE"), Texts{"Harbour"});

    // A folder's label is fixed, so the command must not open an edit field in the tree.
    Tree().Select("Inputs");
    Command(IDM_RENAME);
    EXPECT_TRUE(Tree().control().All("Edit").empty());
}

TEST_F(TreeTest, ARemarkKeepsItsTextWhenTheLabelIsEmptied) {
    Open("CRANE");
    Tree().Select("Remarks/Gantry crane");
    PressKey(VK_F2);
    PressKey(VK_DELETE);
    PressKey(VK_RETURN);
    AnswerBox(MBCAP_WARNING, IDS_TREE_REMARK_EMPTY);
    EXPECT_EQ(Tree().Children("Remarks").at(1), "Gantry crane");
    EXPECT_FALSE(IsCommandEnabled(IDM_UNDO));
    EXPECT_EQ(ValuesOf(Saved(), "TEXT").at(0), "Gantrycrane");  // blanks left out
}

// Deleting at_target leaves overshot, near, far, with near at index 1. Undo during the edit puts
// at_target back at index 1, so a label stored by position would rename at_target to "close". The
// edit has to lapse instead.
TEST_F(TreeTest, ALabelIsNotGivenToTheTermThatMovedIntoItsPlace) {
    Open("CRANE");
    Tree().Select("Inputs/Distance/at_target");
    Command(IDM_DELETE);
    AnswerAnyBox(IDYES);
    Tree().Select("Inputs/Distance/near");
    PressKey(VK_F2);
    TypeText("close");
    Command(IDM_UNDO);
    PressKey(VK_RETURN);
    EXPECT_EQ(Tree().Children("Inputs/Distance"), (Texts{"overshot", "at_target", "near", "far"}));
}

TEST_F(TreeTest, ADebugRunHasAFolderThroughWhichItCanBeStopped) {
    Open("CRANE");
    const Texts folders = Tree().Children("");
    Command(IDM_DEBUGINTERACTIVE);
    const Ui watch = Frame().Child("Quorvel_debug");
    const std::string run = Tree().Children("").back();
    EXPECT_EQ(Tree().Children(run), (Texts{"Transfer Plots", "3D Plots", "Time Plots", "Rule Analyzers"}));

    // During a debug run the variables cannot be renamed, so F2 opens no edit field.
    Tree().Select("Inputs/Sway");
    PressKey(VK_F2);
    EXPECT_TRUE(Tree().control().All("Edit").empty());

    Tree().Select(run);
    // The command goes to the tree's parent window and acts on the selected run folder. The watch
    // window must be gone before the folders are compared.
    Ui(GetParent(Tree().control())).Command(IDM_DEBUGMODE);
    watch.WaitUntilGone();
    EXPECT_EQ(Tree().Children(""), folders);
}

TEST_F(TreeTest, ABlockEntryThatIsNotNamedLeavesNoItem) {
    SmallProject plant;
    // Eight inputs fill the block, so the next one is refused with a message that names the limit
    // once.
    const Texts inputs{"a", "b", "c", "d", "e", "f", "g", "h"};
    for (const std::string& input : inputs)
        plant.Variable(input, "INPUT");
    Start({.project = WriteWorkFile(kFile, plant.Variable("y", "OUTPUT").Block("R1", inputs, "y").Text())});

    Tree().Select("Rule Blocks/R1/Inputs");
    Command(IDM_ADDRBINPUT);
    EXPECT_EQ(CountOf(AnswerBox(MBCAP_WARNING, IDS_RB_INPUT_LIMIT), "8"), 1u);
    EXPECT_EQ(Tree().Children("Rule Blocks/R1/Inputs"), inputs);

    Tree().Select("Rule Blocks/R1/Outputs/y");
    Command(IDM_INSERT);
    // The empty string is the new item waiting for its name; Escape has to take it away again.
    EXPECT_EQ(Tree().Children("Rule Blocks/R1/Outputs"), (Texts{"y", ""}));
    PressKey(VK_ESCAPE);
    Command(IDM_ADDRBOUTPUT);
    TypeText("nobody");
    PressKey(VK_RETURN);
    AnswerBox(MBCAP_WARNING, IDS_TREE_NO_SUCH_VARIABLE);

    Command(IDM_DEBUGINTERACTIVE);
    Frame().Child("Quorvel_debug");
    Tree().Select("Rule Blocks/R1/Outputs");
    Command(IDM_ADDRBOUTPUT);
    // This one comparison covers three attempts: the entry left with Escape, the unknown name, and
    // the command given during debugging.
    EXPECT_EQ(Tree().Children("Rule Blocks/R1/Outputs"), Texts{"y"});
}

TEST_F(TreeTest, CopiesADdeLink) {
    Open("CRANE");
    Tree().Select("Inputs/Sway");
    Command(IDM_COPYDDELINK);
    AnswerBox(MBCAP_INFORMATION, IDS_TREE_LINK_COPIED);
    // A DDE link reads application|topic!item. The topic is the project's file name without its
    // extension, PLANT, because Open copies the example under that name.
    EXPECT_EQ(ClipboardText(), "=QVWIN|PLANT!Sway");
}

TEST_F(TreeTest, DeleteActsOnTheTreeItemAndNotOnTheWorksheetToo) {
    Open("CRANE");
    Tree().Select("Inputs/Sway");
    PressKey(VK_DELETE);
    AnswerBox(MBCAP_QUESTION, IDS_CONFIRM_DELETE_LV, IDYES);
    AnswerBox(MBCAP_QUESTION, IDS_KEEP_RULES_OF_INPUT, IDYES);
    EXPECT_EQ(Tree().Children("Inputs"), Texts{"Distance"});
    EXPECT_EQ(Tree().Children("Rule Blocks/Positioning/Inputs"), Texts{"Distance"});
    // Distance and Drive remain. A Delete key that also reached the worksheet would act on a
    // second object.
    EXPECT_EQ(Sheet().All("Quorvel_interface").size(), 2u);
    EXPECT_EQ(FocusedWindow(), Tree().control());
}

TEST_F(TreeTest, ADoubleClickOpensAVariableAndTheSelectionBringsItsWindowForward) {
    Open("CRANE");
    Tree().control().DoubleClick(Tree().PointOf("Inputs/Sway"));
    const Ui editor = Frame().Child("Quorvel_editlv", "Sway");
    EXPECT_TRUE(Tree().IsExpanded("Inputs/Sway"));

    // The editor's parent is the MDI client, which reports the active child window.
    const auto activeChild = [&] { return reinterpret_cast<HWND>(Ui(GetParent(editor)).Send(WM_MDIGETACTIVE)); };
    Tree().Select("Remarks");
    // An item without a window of its own brings the worksheet's frame forward, while the focus
    // stays in the tree so that Return still acts on the item.
    EXPECT_EQ(activeChild(), GetParent(Sheet()));
    Tree().Select("Inputs/Sway");
    EXPECT_EQ(activeChild(), editor);
    EXPECT_EQ(FocusedWindow(), Tree().control());
    PressKey(VK_RETURN);
    EXPECT_FALSE(Tree().IsExpanded("Inputs/Sway"));
}

}  // namespace
}  // namespace qv::test
