// The dialogs that the spreadsheet editor opens: the degree-of-support dialog, the compressed view and the wizard for
// the block's rules.
#include <windows.h>
#include <commctrl.h>

#include "editors/rules/logic/sheet_geometry.h"
#include "platform/win/gdi.h"
#include "resources/ids/spreadsheet.h"
#include "system/ruleblocks/fixture.h"

namespace qv::test {
namespace {

// OpenSpreadsheet has to run before the other helpers: it fills the window handles and the
// geometry by which OpenDosDialog and SetDos find a cell. The geometry is measured once, for two
// inputs and one output, so those helpers fit only while the block keeps these columns.
class EditorsTest : public RuleBlocksTest {
protected:
    // The rows of the compressed view, with their cells joined by " | ".
    static Texts Rows(Ui list) {
        // The column count is read from the header on every call, because a variable added to the
        // block adds a column while the view is open.
        const Ui header = reinterpret_cast<HWND>(list.Send(LVM_GETHEADER));
        return list.Rows(static_cast<int>(header.Send(HDM_GETITEMCOUNT)), " | ");
    }

    void OpenSpreadsheet(const Replacements& changes = {}, Language language = Language::English) {
        StartWith(changes, language);
        Block("RB1").Click({5, 5});
        Command(IDM_SPREADSHEET);
        sheet_ = Frame().Child("Quorvel_spsheet");
        bar_ = sheet_.Child("Quorvel_spsheetbutton");
        cells_ = sheet_.Child("Quorvel_spsheetstatic");
        // The cell sizes are worked out here from the font's metrics, not asked of the window, so
        // this description must give the same average width and height as the cells' font, or the
        // clicks miss their row.
        const LOGFONTA description{11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"};
        UniqueFont font(CreateFontIndirectA(&description));
        ClientDc dc(cells_);
        Selected chosen(dc, font);
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        geometry_ = SheetGeometry::Measure(metrics.tmAveCharWidth, metrics.tmHeight, 2, 1, false);
        geometry_.Fit(Width(ClientRect(sheet_)));
    }

    // F3 on a row's degree of support.
    Ui OpenDosDialog(int row) const {
        // The compressed view may be the active child, and F3 must reach the sheet, so the sheet
        // is brought forward first.
        Ui(GetParent(sheet_)).Send(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(HWND(sheet_)));
        // Not a real click: two of them at one place would make a double click, which clears the cell.
        const SheetSpan span = geometry_.Cell(CellKind::Dos, 0);
        // Aims at the middle of the cell. Rows count from 0 at the top of the cells' window: with
        // a row height of 16, row 2 gives y = 2 * 16 + 8 = 40.
        const LPARAM at = MAKELPARAM((span.left + span.right) / 2, row * geometry_.rowHeight + geometry_.rowHeight / 2);
        cells_.Send(WM_LBUTTONDOWN, MK_LBUTTON, at);
        cells_.Send(WM_LBUTTONUP, 0, at);
        PressKey(VK_F3);
        return WaitForDialog(IDC_DOS_VALUE);
    }

    void SetDos(int row, const std::string& dos) const {
        const Ui dialog = OpenDosDialog(row);
        dialog[IDC_DOS_VALUE].SetText(dos);
        dialog[IDOK].Press();
        dialog.WaitUntilGone();
    }

    Ui sheet_, bar_, cells_;
    SheetGeometry geometry_;
};

// RB1's rules: (low, low) small 1.0, (low, high) mid 1.0, (high, low) big 0.5.
TEST_F(EditorsTest, TheDosDialogStepsOnTheGridAndTakesEnterOnce) {
    OpenSpreadsheet();
    Ui dialog = OpenDosDialog(2);
    EXPECT_EQ(dialog[IDC_DOS_VALUE].Text(), "0.500");
    EXPECT_EQ(dialog[IDC_DOS_BAR].Send(SBM_GETPOS), 500);
    // The bar counts in thousandths, but a step is coarser: from 0.500 it goes to 0.508, which is
    // 65/128 = 0.5078 rounded to three places.
    Scroll(dialog, IDC_DOS_BAR, SB_LINERIGHT);
    EXPECT_EQ(dialog[IDC_DOS_VALUE].Text(), "0.508");
    EXPECT_EQ(FocusedWindow(), dialog[IDOK]);
    Screenshot("dosdlg_en", dialog);

    // The first Enter only takes the value, the second closes.
    dialog[IDC_DOS_VALUE].Enter("2");
    EXPECT_EQ(dialog[IDC_DOS_VALUE].Text(), "1.000");
    EXPECT_TRUE(dialog.Exists());
    EXPECT_EQ(FocusedWindow(), dialog[IDOK]);
    PressKey(VK_RETURN);
    dialog.WaitUntilGone();
    const Texts changed = SavedRules();
    EXPECT_EQ(changed.at(2), "IF A = high AND B = low THEN Z = big WITH 1.000;");

    // Cancel and the close box change nothing; no number gives 0.000.
    dialog = OpenDosDialog(2);
    dialog[IDC_DOS_VALUE].Enter("-");
    EXPECT_EQ(dialog[IDC_DOS_VALUE].Text(), "0.000");
    EXPECT_TRUE(dialog.Exists());
    dialog[IDCANCEL].Press();
    dialog.WaitUntilGone();
    dialog = OpenDosDialog(2);
    dialog[IDC_DOS_VALUE].SetText("0.25");
    dialog.Post(WM_CLOSE);
    dialog.WaitUntilGone();
    // The stored degree is still 1.000: neither the 0.000 taken by the field before Cancel nor the
    // 0.25 left in it at the close got through.
    EXPECT_EQ(SavedRules(), changed);
}

// It stands centred below the corner of its cell, and wholly on the screen.
TEST_F(EditorsTest, TheDosDialogStandsAtItsCellAndOnTheScreen) {
    OpenSpreadsheet();
    // Worked out anew at each call, since the frame is moved later in the test. Twice the row
    // height is the upper edge of row 2, whose dialog is opened.
    const auto corner = [this] {
        return ToScreen(cells_, {geometry_.Cell(CellKind::Dos, 0).left, 2 * geometry_.rowHeight});
    };
    Ui dialog = OpenDosDialog(2);
    RECT rect = WindowRect(dialog);
    EXPECT_EQ(rect.top, corner().y);
    EXPECT_NEAR((rect.left + rect.right) / 2, corner().x, 1);
    dialog[IDCANCEL].Press();
    dialog.WaitUntilGone();

    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const RECT frame = WindowRect(Frame());
    // Brings the corner to 20 pixels from the right and lower edges. With a screen 1024 wide, the
    // corner at 300 and the frame at 100, the new left is 100 + 1024 - 20 - 300 = 804, and the
    // corner lands at 1004. A dialog centred there would stick out, so it has to end flush with
    // both edges.
    SetWindowPos(Frame(), nullptr, frame.left + screenWidth - 20 - corner().x,
                 frame.top + screenHeight - 20 - corner().y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    dialog = OpenDosDialog(2);
    rect = WindowRect(dialog);
    EXPECT_EQ(rect.right, screenWidth);
    EXPECT_EQ(rect.bottom, screenHeight);
    dialog[IDCANCEL].Press();
}

TEST_F(EditorsTest, TheCompressedViewFollowsTheRulesAndTheVariables) {
    OpenSpreadsheet({{"Z = mid WITH 1.000", "Z = small WITH 1.000"}, {"Z = big WITH 0.500", "Z = small WITH 1.000"}});
    bar_[IDC_SHEET_COMPRESSED].Press();
    const Ui view = Frame().Child("Quorvel_SSCompressed");
    EXPECT_EQ(view.Text(), "Compressed Rules - RB1");
    const Ui list = view.Child("SysListView32");
    // With one result and one degree everywhere, rules that differ in a single input can share a
    // row: (low, low) and (high, low) become low v high. (low, high) then keeps a row of its own.
    EXPECT_EQ(Rows(list), (Texts{"1 | low v high | low | small", "2 | low | high | small"}));
    Screenshot("compressed_en", view);
    // Pressed again, the button neither opens a second view nor brings the open one forward.
    const Ui client(GetParent(sheet_));
    client.Send(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(HWND(sheet_)));
    bar_[IDC_SHEET_COMPRESSED].Press();
    EXPECT_EQ(reinterpret_cast<HWND>(client.Send(WM_MDIGETACTIVE)), HWND(sheet_));
    EXPECT_EQ(Frame().All("Quorvel_SSCompressed").size(), 1u);
    client.Send(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(HWND(view)));

    SetDos(0, "0.5");
    // Rule 0 now has another degree, so it stands alone; the other two differ in both inputs and
    // cannot be joined either.
    EXPECT_EQ(Rows(list), (Texts{"1 | low | low | small", "2 | low | high | small", "3 | high | low | small"}));
    SetDos(0, "1");
    SetDos(2, "0.5");
    // Now rules 0 and 1 agree in degree and differ only in B, so they join there.
    EXPECT_EQ(Rows(list), (Texts{"1 | low | low v high | small", "2 | high | low | small"}));

    // A new input brings its column; without an output the block has nothing to show.
    Tree().Select("Rule Blocks/RB1/Inputs");
    Command(IDM_ADDRBINPUT);
    TypeText("C");
    PressKey(VK_RETURN);
    EXPECT_EQ(Rows(list), (Texts{"1 | low | low v high |  | small", "2 | high | low |  | small"}));
    Tree().Select("Rule Blocks/RB1/Outputs/Z");
    Command(IDM_DELETE);
    AnswerBox(MBCAP_QUESTION, IDS_TREE_ASK_REMOVE_FROM_RB, IDYES);
    view.WaitUntilGone();
    sheet_.WaitUntilGone();
}

TEST_F(EditorsTest, TheWizardBuildsTheRulesOfABlockAnewAsOneStep) {
    OpenSpreadsheet();
    bar_[IDC_SHEET_WIZARD].Press();
    const Ui wizard = WaitForDialog(IDC_RBWIZ_WEIGHT);
    EXPECT_FALSE(wizard[IDC_RBWIZ_BACK].IsEnabled());
    EXPECT_EQ(wizard[IDC_RBWIZ_PAIR].Text(), "<A> influences <Z>");
    Scroll(wizard, IDC_RBWIZ_WEIGHT, SB_RIGHT);
    wizard[IDC_RBWIZ_NEXT].Press();
    EXPECT_TRUE(wizard[IDC_RBWIZ_BACK].IsEnabled());
    Scroll(wizard, IDC_RBWIZ_WEIGHT, SB_RIGHT);
    wizard[IDC_RBWIZ_NEXT].Press();
    wizard[IDC_RBWIZ_FINISH].Press();
    AnswerBox(MBCAP_WARNING, IDS_RB_REPLACE_RULES, IDOK);
    wizard.WaitUntilGone();
    // Three terms of A times three of B give nine rules, in place of the three from the file.
    EXPECT_EQ(SavedRules().size(), 9u);
    EXPECT_EQ(ValuesOf(Saved(), "AGGREGATION")[0], "(MIN_MAX,PAR(0.000000))");

    // A single undo must bring back the three old rules, so the wizard may not record its
    // replacement as several steps.
    Command(IDM_UNDO);
    EXPECT_EQ(SavedRules().size(), 3u);
}

TEST_F(EditorsTest, LooksRightInGerman) {
    // The block is opened through its window and a command, not through a tree path, so the helper
    // works in either language.
    OpenSpreadsheet({}, Language::German);
    const Ui dialog = OpenDosDialog(2);
    Screenshot("dosdlg_de", dialog);
    dialog[IDCANCEL].Press();
    dialog.WaitUntilGone();
    bar_[IDC_SHEET_COMPRESSED].Press();
    const Ui view = Frame().Child("Quorvel_SSCompressed");
    EXPECT_EQ(view.Text(), "Zusammengefasste Regeln - RB1");
    Screenshot("compressed_de", view);
}

}  // namespace
}  // namespace qv::test
