// The matrix rule editor in the running program. RB1.QVL has the inputs A and B and the output Z, each with three
// terms, and the block RB1 with two rules: (low, low) -> small with DoS 0.5 and (high, medium) -> big.
#include "editors/rules/logic/matrix_geometry.h"
#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "platform/win/registry.h"
#include "debug/logic/modes.h"
#include "resources/ids/commands.h"
#include "resources/ids/debug.h"
#include "resources/ids/common.h"
#include "resources/ids/matrix.h"
#include "resources/ids/project_tree.h"
#include "resources/ids/records.h"
#include "resources/ids/rule_blocks.h"
#include "resources/ids/spreadsheet.h"
#include "support/texts.h"
#include "system/harness/program.h"
#include "system/harness/project_tree.h"
#include "system/harness/system_test.h"
#include "system/rules/saved_rules.h"

namespace qv::test {
namespace {

constexpr char kProject[] = "tests/fixtures/rules/RB1.QVL";

class MatrixTest : public SystemTest {
protected:
    void Open(Language language = Language::English, const Replacements& changes = {}) {
        Start({.project = changes.empty() ? CopyIn(kProject) : CopyInChanged(kProject, changes), .language = language});
        Frame().Child("Quorvel_showrule").Click({5, 5});
        Command(IDM_MATRIXEDITOR);
        editor = Frame().Child("Quorvel_editrulehwnd");
        dialog = editor.Child("#32770");
        // Large enough for the largest cells.
        SetWindowPos(editor, nullptr, 0, 0, 640, 460, SWP_NOMOVE | SWP_NOZORDER);
        Measure();
    }

    // The cells' place, measured as the editor measures it: the left panel is as wide as its combo boxes, the row
    // labels as wide as "longName" in the dialog's font.
    void Measure() {
        const LOGFONTA description{11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"};
        UniqueFont font(CreateFontIndirectA(&description));
        ClientDc dc(dialog);
        Selected chosen(dc, font);
        left = Width(Ui(dialog[IDC_MATRIX_FIRST_COMBO]).Bounds()) + TextSize(dc, "longName").cx + 96;
    }

    // The centre of a cell of the first block, and of the block of output b.
    POINT At(int column, int row, int block = 0) const {
        const int pitch = 3 * kCell + kCell / 2 + 2 + 20;
        return {left + block * pitch + column * kCell + kCell / 2, kTop + row * kCell + kCell / 2};
    }
    // A don't-care cell is narrower.
    POINT AtDontCare(int row) const { return {left + 3 * kCell + (kCell / 2 + 2) / 2, kTop + row * kCell + kCell / 2}; }

    COLORREF PixelAt(POINT point) const {
        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        const POINT screen = ToScreen(dialog, point);
        return GetPixel(ClientDc(nullptr), screen.x, screen.y);
    }
    // A point inside the cell, off its label.
    COLORREF FillAt(int column, int row) const {
        const POINT centre = At(column, row);
        return PixelAt({centre.x - kCell / 2 + 6, centre.y - kCell / 2 + 6});
    }

    // Walks down an open popup menu and its submenus, and chooses the item.
    void ChooseFromPopup(std::initializer_list<int> path) const {
        WaitUntil("the popup opens", [] { return IsWindowVisible(FindWindowA("#32768", nullptr)); });
        bool top = true;
        for (const int item : path) {
            if (!top)
                PressKey(VK_RIGHT);  // opens the submenu on its first item
            for (int step = top ? 0 : 1; step <= item; ++step)
                PressKey(VK_DOWN);
            top = false;
        }
        PressKey(VK_RETURN);
        WaitUntil("the popup closes", [] { return !IsWindowVisible(FindWindowA("#32768", nullptr)); });
    }

    void RightClick(POINT point, WPARAM keys = 0) const {
        dialog.Post(WM_RBUTTONDOWN, MK_RBUTTON | keys, MAKELPARAM(point.x, point.y));
    }
    void LeftClick(POINT point, WPARAM keys = 0) const {
        dialog.Send(WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(point.x, point.y));
        dialog.Send(WM_LBUTTONUP, keys, MAKELPARAM(point.x, point.y));
    }
    void DoubleClick(POINT point) const {
        LeftClick(point);
        dialog.Send(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    }
    void MatrixClose() const {
        editor.Send(WM_CLOSE);
        editor.WaitUntilGone();
    }
    void Activate() const { Ui(GetParent(editor)).Send(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(HWND(editor))); }

    // The rules of the saved project, one line each.
    Texts SavedRules() const {
        Command(IDM_SAVE);
        return RulesInProjectText(ReadWorkFile("RB1.QVL"));
    }

    static constexpr int kCell = 50;
    static constexpr int kTop = 50;
    Ui editor;
    Ui dialog;
    int left = 0;
};

TEST_F(MatrixTest, OpensWithTheInputsOnTheAxesAndTheirTermsAndDontCare) {
    Open();
    Screenshot("matrix_en", editor);
    EXPECT_EQ(Ui(dialog[IDC_MATRIX_FIRST_COMBO]).Items(), (Texts{"low", "medium", "high", "   "}));
    EXPECT_FALSE(dialog[IDC_MATRIX_FIRST_COMBO].IsEnabled());
    EXPECT_FALSE(dialog[IDC_MATRIX_FIRST_YAXIS].IsEnabled());
    EXPECT_FALSE(dialog[IDC_MATRIX_FIRST_XAXIS + 1].IsEnabled());
    EXPECT_TRUE(dialog[IDC_MATRIX_FIRST_XAXIS + 8].IsEnabled());
    EXPECT_FALSE(dialog[IDC_MATRIX_FIRST_COMBO + 2].IsVisible());

    // Grey scale: DoS 0.5 and 1.0, no rule; the fourth row and column are don't care.
    EXPECT_EQ(FillAt(0, 0), RGB(0xB0, 0xB0, 0xB0));
    EXPECT_EQ(FillAt(1, 2), RGB(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(FillAt(1, 1), RGB(0x10, 0x10, 0x10));
    EXPECT_EQ(FillAt(1, 3), RGB(0x10, 0x10, 0x10));

    // Prism: the three terms from light to dark green.
    dialog[IDC_MATRIX_PRISM].Press();
    EXPECT_EQ(FillAt(1, 2), RGB(0x00, 0x8A, 0x00));
    DoubleClick(At(2, 2));
    dialog[IDC_MATRIX_FIRST_OUTPUT_COMBO].Select(1);
    DoubleClick(At(2, 1));
    EXPECT_EQ(FillAt(2, 2), RGB(0xCF, 0xFF, 0xCF));
    EXPECT_EQ(FillAt(2, 1), RGB(0x5F, 0xFF, 0x5F));
    Screenshot("matrix_prism", editor);
}

TEST_F(MatrixTest, OneInputOpensWithTheOutputOnXAndAVariableWithoutTermsRefuses) {
    Open(Language::English,
         {{"INPUT = A, B;", "INPUT = A;"}, {"            AND B = low\n", ""}, {"            AND B = medium\n", ""}});
    EXPECT_FALSE(dialog[IDC_MATRIX_FIRST_XAXIS + 8].IsEnabled());
    EXPECT_FALSE(dialog[IDC_MATRIX_FIRST_YAXIS + 8].IsEnabled());
    EXPECT_FALSE(dialog[IDC_MATRIX_FIRST_COMBO + 1].IsVisible());
    Screenshot("matrix_one_input", editor);
    // Cell (small, low) and (big, high).
    EXPECT_EQ(FillAt(0, 0), RGB(0xB0, 0xB0, 0xB0));
    EXPECT_EQ(FillAt(2, 2), RGB(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(FillAt(1, 1), RGB(0x10, 0x10, 0x10));
}

TEST_F(MatrixTest, AVariableWithoutTermsKeepsTheEditorClosed) {
    const std::string variable =
        "      LVAR {\n        NAME = C;\n        BASEVAR = Units;\n"
        "        LVRANGE = MIN(0.0), MAX(100.0), MINDEF(0), MAXDEF(65535), DEFAULT_OUTPUT(0.0);\n"
        "      }\n    }\n    OBJECT_SECTION {\n      INTERFACE {\n        INPUT = (C, CMBF);\n"
        "        POS = -280, -10;\n      }\n";
    Start({.project = CopyInChanged(
               kProject, {{"    }\n    OBJECT_SECTION {\n", variable}, {"INPUT = A, B;", "INPUT = A, B, C;"}})});
    Frame().Child("Quorvel_showrule").Click({5, 5});
    Command(IDM_MATRIXEDITOR);
    EXPECT_NE(AnswerBox(MBCAP_ERROR, IDS_MATRIX_NO_TERMS).find("\"C\""), std::string::npos);
    EXPECT_TRUE(Frame().All("Quorvel_editrulehwnd").empty());
}

TEST_F(MatrixTest, DoubleClicksAddAndRemoveAndAPopupChangesTheMarkedCellsInOneStep) {
    Open();
    dialog[IDC_MATRIX_FIRST_OUTPUT_COMBO].Select(1);
    DoubleClick(At(2, 0));
    EXPECT_EQ(SavedRules().back(), "IF A = low AND B = high THEN Z = mid WITH 1.000");
    Activate();
    DoubleClick(At(2, 0));
    EXPECT_EQ(SavedRules().size(), 2u);
    Activate();

    // A rectangle of four cells, one with a rule of "small": all get "small" at 0.7.
    LeftClick(At(0, 0));
    LeftClick(At(1, 1), MK_SHIFT);
    RightClick(At(1, 1));
    ChooseFromPopup({0, 3});
    Screenshot("matrix_marked", editor);
    const Texts rules = SavedRules();
    ASSERT_EQ(rules.size(), 5u);
    EXPECT_TRUE(rules[0].starts_with("IF A = low AND B = low THEN Z = small WITH 0.703")) << rules[0];
    EXPECT_TRUE(rules[4].starts_with("IF A = medium AND B = medium THEN Z = small WITH 0.703")) << rules[4];
    Command(IDM_UNDO);
    EXPECT_EQ(SavedRules(), (Texts{"IF A = low AND B = low THEN Z = small WITH 0.500",
                                   "IF A = high AND B = medium THEN Z = big WITH 1.000"}));

    // A rule without a condition on B draws a bar along its row.
    Activate();
    dialog[IDC_MATRIX_FIRST_OUTPUT_COMBO].Select(2);
    DoubleClick(AtDontCare(1));
    EXPECT_EQ(SavedRules().back(), "IF A = medium THEN Z = big WITH 1.000");
    EXPECT_EQ(PixelAt({At(1, 1).x, At(1, 1).y}), RGB(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(PixelAt({At(1, 1).x, At(1, 1).y - kCell / 2 + 4}), RGB(0x10, 0x10, 0x10));

    // Resting on a cell with a rule shows its tip.
    Activate();
    SetForegroundWindow(Frame());
    dialog.MoveMouse(At(0, 0));
    dialog.MoveMouse({At(0, 0).x + 1, At(0, 0).y});
    WaitUntil("the tip shows", [&] {
        const auto tips = Ui(GetDesktopWindow()).All("Quorvel_comment");
        return !tips.empty();
    });
    Screenshot("matrix_tip");

    // The spreadsheet editor takes the editor's place with the same rules.
    dialog[IDC_MATRIX_SPREADSHEET].Press();
    WaitUntil("the spreadsheet opens", [&] { return !Frame().All("Quorvel_spsheet").empty(); });
    EXPECT_FALSE(editor.Exists());
}

TEST_F(MatrixTest, TheOutputGoesOnAnAxisTheSliceChangesAndTheAxesSwap) {
    Open();
    dialog[IDC_MATRIX_FIRST_XAXIS + 8].Press();
    // Z on X, A on Y; B is the slice.
    EXPECT_TRUE(dialog[IDC_MATRIX_FIRST_COMBO + 1].IsEnabled());
    EXPECT_FALSE(dialog[IDC_MATRIX_FIRST_YAXIS + 8].IsEnabled());
    EXPECT_EQ(FillAt(0, 0), RGB(0xB0, 0xB0, 0xB0));  // B low: A low -> small
    EXPECT_EQ(FillAt(2, 2), RGB(0x10, 0x10, 0x10));
    dialog[IDC_MATRIX_FIRST_COMBO + 1].Select(1);  // B medium: A high -> big
    EXPECT_EQ(FillAt(2, 2), RGB(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(FillAt(0, 0), RGB(0x10, 0x10, 0x10));
    Screenshot("matrix_output_x", editor);

    dialog[IDC_MATRIX_SWAP].Press();
    EXPECT_FALSE(dialog[IDC_MATRIX_FIRST_XAXIS + 8].IsEnabled());
    EXPECT_TRUE(dialog[IDC_MATRIX_FIRST_XAXIS].IsEnabled() == false);
    EXPECT_EQ(FillAt(2, 2), RGB(0xFF, 0xFF, 0xFF));  // column = A high, row = big
    Screenshot("matrix_swapped", editor);

    // Saved and opened again, the layout file brings back colour, axes and slice.
    dialog[IDC_MATRIX_TERMCOLOUR].Press();
    Command(IDM_SAVE);
    Quit();
    Start({.project = WorkPath("RB1.QVL")});
    const Ui again = Frame().Child("Quorvel_editrulehwnd").Child("#32770");
    EXPECT_EQ(Ui(again[IDC_MATRIX_FIRST_COMBO + 1]).Selection(), 1);
    EXPECT_FALSE(again[IDC_MATRIX_FIRST_YAXIS + 8].IsEnabled());
    EXPECT_FALSE(again[IDC_MATRIX_FIRST_XAXIS].IsEnabled());
    EXPECT_TRUE(again[IDC_MATRIX_FIRST_XAXIS + 1].IsEnabled());
    Screenshot("matrix_restored", Frame().Child("Quorvel_editrulehwnd"));
    EXPECT_NE(ReadWorkFile("RB1.CFG").find("MA"), std::string::npos);
}

TEST_F(MatrixTest, ATermThatGoesAndComesBackByUndoIsRedrawn) {
    Open();
    LeftClick(At(2, 2));  // the cursor on B high
    ProjectTree(Frame()).Select("Inputs/B/high");
    Command(IDM_DELETE);
    AnswerAnyBox(IDYES);
    WaitUntil("B loses a term", [&] { return Ui(dialog[IDC_MATRIX_FIRST_COMBO + 1]).Items().size() == 3; });
    // The cursor stays in its column, which is now the don't-care one.
    EXPECT_EQ(Ui(dialog[IDC_MATRIX_FIRST_COMBO + 1]).Selection(), 2);
    Screenshot("matrix_term_deleted", editor);
    Command(IDM_UNDO);
    WaitUntil("B has its term again", [&] { return Ui(dialog[IDC_MATRIX_FIRST_COMBO + 1]).Items().size() == 4; });
    EXPECT_EQ(SavedRules().size(), 2u);
}

// The tree changes the block's variables only after the editors are closed, and an undo leaves the block with the
// editor that it had when the change was made: a matrix opened on the changed block closes again.
TEST_F(MatrixTest, ChangingTheVariablesClosesTheEditorAndTheirUndoToo) {
    Open();
    ProjectTree tree(Frame());
    tree.Select("Rule Blocks/RB1/Inputs/B");
    Command(IDM_DELETE);
    AnswerBox(MBCAP_QUESTION, IDS_TREE_ASK_REMOVE_FROM_RB, IDYES);
    AnswerBox(MBCAP_QUESTION, IDS_RB_CLOSE_EDITORS, IDYES);
    AnswerBox(MBCAP_QUESTION, IDS_KEEP_RULES_OF_INPUT, IDYES);
    editor.WaitUntilGone();

    tree.Select("Rule Blocks/RB1");
    Command(IDM_MATRIXEDITOR);
    editor = Frame().Child("Quorvel_editrulehwnd");
    dialog = editor.Child("#32770");
    EXPECT_FALSE(dialog[IDC_MATRIX_FIRST_COMBO + 1].IsVisible());
    EXPECT_FALSE(dialog[IDC_MATRIX_FIRST_XAXIS + 8].IsEnabled());  // one input: the output is on X
    Command(IDM_UNDO);
    editor.WaitUntilGone();
    EXPECT_EQ(SavedRules().size(), 2u);

    // Without an output there is nothing to show: the question comes first, and No keeps everything.
    tree.Select("Rule Blocks/RB1");
    Command(IDM_MATRIXEDITOR);
    editor = Frame().Child("Quorvel_editrulehwnd");
    tree.Select("Rule Blocks/RB1/Outputs/Z");
    Command(IDM_DELETE);
    AnswerBox(MBCAP_QUESTION, IDS_TREE_ASK_REMOVE_FROM_RB, IDYES);
    AnswerBox(MBCAP_QUESTION, IDS_RB_CLOSE_EDITORS, IDNO);
    EXPECT_TRUE(editor.IsVisible());
    EXPECT_EQ(SavedRules().size(), 2u);
    tree.Select("Rule Blocks/RB1/Outputs/Z");
    Command(IDM_DELETE);
    AnswerBox(MBCAP_QUESTION, IDS_TREE_ASK_REMOVE_FROM_RB, IDYES);
    AnswerBox(MBCAP_QUESTION, IDS_RB_CLOSE_EDITORS, IDYES);
    editor.WaitUntilGone();
}

TEST_F(MatrixTest, WhileDebuggingTheFiringsFollowTheInputsAndTheRunsEndGivesTheDosBack) {
    Open();
    dialog[IDC_MATRIX_PRISM].Press();
    Command(DbgCommandOf(DBGMODE_INTERACTIVE));
    Activate();
    WaitUntil("the value buttons", [&] { return Ui(dialog[IDC_MATRIX_AGGREGATION]).IsEnabled(); });
    dialog[IDC_MATRIX_AGGREGATION].Press();
    EXPECT_FALSE(dialog[IDC_MATRIX_PRISM].IsEnabled());

    // A high and B medium: the second rule fires fully, the first not at all.
    const Ui watch = Frame().Child("Quorvel_debug");
    const auto type = [&](int row, const std::string& value) {
        Frame().Child("MDIClient").Send(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(HWND(watch)));
        watch[IDC_WATCH_INPUTS].Select(row);
        watch[IDC_WATCH_VALUE].Enter(value);
    };
    type(0, "100");
    type(1, "50");
    Activate();
    WaitUntil("the firings follow",
              [&] { return FillAt(1, 2) == RGB(0xFF, 0xFF, 0xFF) && FillAt(0, 0) == RGB(0x60, 0x60, 0x60); });
    Screenshot("matrix_aggregation", editor);
    dialog[IDC_MATRIX_COMPOSITION].Press();
    EXPECT_EQ(FillAt(1, 2), RGB(0xFF, 0xFF, 0xFF));

    // The DoS dialog starts from the rule's DoS, not from its firing: OK keeps it.
    RightClick(At(0, 0));
    ChooseFromPopup({0, 11});
    const Ui dos = WaitForDialog(IDC_DOS_VALUE);
    EXPECT_EQ(Ui(dos[IDC_DOS_VALUE]).Text(), "0.500");
    dos[IDOK].Press();

    Command(DbgCommandOf(DBGMODE_INTERACTIVE));
    WaitUntil("the DoS comes back in prism colours", [&] { return FillAt(1, 2) == RGB(0x00, 0x8A, 0x00); });
    EXPECT_TRUE(dialog[IDC_MATRIX_PRISM].IsEnabled());
    EXPECT_EQ(SavedRules().front(), "IF A = low AND B = low THEN Z = small WITH 0.500");
}

TEST_F(MatrixTest, ACellWithTwoRulesShowsTheBetterWithAStarAndALowWindowScrolls) {
    Open();
    // A second rule in the cell (low, low): the better one, "small" at 0.5 against "mid" at 0.4, stays shown.
    RightClick(At(0, 0));
    ChooseFromPopup({1, 0});  // Add, mid (the menu skips separators)
    RightClick(At(0, 0));
    ChooseFromPopup({1, 6});  // mid, 0.4
    EXPECT_EQ(SavedRules().back(), "IF A = low AND B = low THEN Z = mid WITH 0.398");
    Activate();
    EXPECT_EQ(FillAt(0, 0), RGB(0xB0, 0xB0, 0xB0));

    Screenshot("matrix_two_rules", editor);

    // The window cannot be narrower than the cells need here, but lower.
    SetWindowPos(editor, nullptr, 0, 0, 280, 240, SWP_NOMOVE | SWP_NOZORDER);
    const Ui bar = dialog[IDC_MATRIX_VSCROLL];
    WaitUntil("the scroll bar shows", [&] { return bar.IsVisible(); });
    EXPECT_FALSE(Ui(dialog[IDC_MATRIX_HSCROLL]).IsVisible());
    dialog.Send(WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(HWND(bar)));
    // One cell of the least size is more than the range, so the step ends at the bottom.
    const LRESULT stepped = bar.Send(SBM_GETPOS);
    EXPECT_GT(stepped, 0);
    EXPECT_LT(stepped, 28);
    dialog.Send(WM_VSCROLL, SB_BOTTOM, reinterpret_cast<LPARAM>(HWND(bar)));
    EXPECT_EQ(bar.Send(SBM_GETPOS), stepped);
    Screenshot("matrix_scrolled", editor);
    dialog.Send(WM_VSCROLL, SB_TOP, reinterpret_cast<LPARAM>(HWND(bar)));
    EXPECT_EQ(bar.Send(SBM_GETPOS), 0);
    // Following the thumb while it is dragged would repaint for every pixel.
    dialog.Send(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 10), reinterpret_cast<LPARAM>(HWND(bar)));
    EXPECT_EQ(bar.Send(SBM_GETPOS), 0);
}

TEST_F(MatrixTest, WithoutTheToolBarTheCellsMoveUp) {
    Open();
    Command(IDM_TBMATRIX);
    WaitUntil("the tool bar goes", [&] { return !Ui(dialog[IDC_MATRIX_SPREADSHEET]).IsVisible(); });
    const POINT big = At(1, 2);
    EXPECT_EQ(PixelAt({big.x - kCell / 2 + 6, big.y - kCell / 2 + 6 - 22}), RGB(0xFF, 0xFF, 0xFF));
    Screenshot("matrix_no_toolbar", editor);
    Command(IDM_TBMATRIX);
    WaitUntil("the tool bar comes back", [&] { return Ui(dialog[IDC_MATRIX_SPREADSHEET]).IsVisible(); });
    EXPECT_EQ(FillAt(1, 2), RGB(0xFF, 0xFF, 0xFF));

    // A button under the mouse tells in the status line what it does.
    dialog[IDC_MATRIX_SWAP].Send(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(StatusText(), "Swaps the axes");
}

// The cells are drawn on the dialog itself, so a click on them puts the focus nowhere of itself.
TEST_F(MatrixTest, AClickOnACellGivesTheEditorTheKeyboard) {
    const std::string browser = WriteWorkFile("BROWSER.BAT", "@echo %~1>" + WorkPath("URL.TXT") + "\r\n");
    WriteRegistryText(HKEY_CLASSES_ROOT, "http\\shell\\open\\command", "", '"' + browser + R"(" "%1")");
    const auto helpOpened = [] {
        WaitUntil("the browser", [] { return ReadWholeFile(WorkPath("URL.TXT")).value_or("").ends_with('\n'); });
        const std::string page = Split(ReadWorkFile("URL.TXT"), "\r").at(0);
        DeleteFileA(WorkPath("URL.TXT").c_str());
        return page.substr(page.rfind('\\') + 1);
    };
    const auto focusInEditor = [&] { return IsChild(editor, FocusedWindow()) || FocusedWindow() == editor; };
    Open();
    Command(IDM_FOCUSTREE);
    ASSERT_FALSE(focusInEditor());

    dialog.Click(At(1, 1));
    EXPECT_TRUE(focusInEditor());
    // The keys that the frame hands on go to the editor, not to the tree's variable.
    PressKey(VK_DELETE);
    PressKey(VK_F10, {VK_SHIFT});
    WaitUntil("the popup opens", [] { return IsWindowVisible(FindWindowA("#32768", nullptr)); });
    RECT popup{};
    GetWindowRect(FindWindowA("#32768", nullptr), &popup);
    const POINT corner = ToScreen(editor, {left - 30, 60});
    EXPECT_EQ(popup.left, corner.x);
    EXPECT_EQ(popup.top, corner.y);
    PressKey(VK_ESCAPE);
    WaitUntil("the popup closes", [] { return !IsWindowVisible(FindWindowA("#32768", nullptr)); });

    // Tab walks the controls and the arrows choose a term: the cells that conclude it are marked.
    const Ui output = dialog[IDC_MATRIX_FIRST_OUTPUT_COMBO];
    for (int step = 0; step < 40 && FocusedWindow() != output; ++step)
        PressKey(VK_TAB);
    ASSERT_EQ(FocusedWindow(), output);
    const int term = output.Selection();
    PressKey(term == 0 ? VK_DOWN : VK_UP);
    EXPECT_NE(output.Selection(), term);
    PressKey(VK_F1);
    EXPECT_EQ(helpOpened(), "150.html");

    // Another window takes the keyboard, and a click on a cell gives it back to the control that had it.
    Command(IDM_DEBUGINTERACTIVE);
    const Ui watch = Frame().Child("Quorvel_debug");
    const Ui client(GetParent(editor));
    ASSERT_EQ(reinterpret_cast<HWND>(client.Send(WM_MDIGETACTIVE)), watch);
    SetWindowPos(watch, nullptr, 0, Height(ClientRect(client)) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    dialog.Click(At(0, 0));
    EXPECT_EQ(reinterpret_cast<HWND>(client.Send(WM_MDIGETACTIVE)), editor);
    EXPECT_EQ(FocusedWindow(), output);
    PressKey(VK_F1);
    EXPECT_EQ(helpOpened(), "150.html");
}

TEST_F(MatrixTest, LooksRightInGerman) {
    Open(Language::German);
    Screenshot("matrix_de", editor);
    RightClick(At(0, 0));
    WaitUntil("the popup opens", [] { return IsWindowVisible(FindWindowA("#32768", nullptr)); });
    PressKey(VK_DOWN);
    PressKey(VK_RIGHT);
    Screenshot("matrix_popup_de");
    PressKey(VK_ESCAPE);
    PressKey(VK_ESCAPE);
    WaitUntil("the popup closes", [] { return !IsWindowVisible(FindWindowA("#32768", nullptr)); });
    EXPECT_EQ(Ui(dialog[IDC_MATRIX_FIRST_LABEL + 8]).Text(), "Z");
}

}  // namespace
}  // namespace qv::test
