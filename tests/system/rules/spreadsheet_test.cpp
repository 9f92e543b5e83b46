// The spreadsheet rule editor in the running program. RB1.QVL has the inputs A and B and the output Z, each with three
// terms, and the block RB1 with two rules: (low, low) -> small with DoS 0.5 and (high, medium) -> big.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "editors/rules/logic/sheet_geometry.h"
#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "debug/logic/modes.h"
#include "platform/kestil/profile.h"
#include "platform/win/registry.h"
#include "resources/ids/addon_bridge.h"
#include "resources/ids/commands.h"
#include "resources/ids/debug.h"
#include "resources/ids/rule_blocks.h"
#include "resources/ids/spreadsheet.h"
#include "support/texts.h"
#include "system/frame/addon/recording_addon.h"
#include "system/harness/program.h"
#include "system/harness/system_test.h"
#include "system/rules/saved_rules.h"

namespace qv::test {
namespace {

constexpr char kProject[] = "tests/fixtures/rules/RB1.QVL";

// Opens the sheet for a test and keeps its windows together with a copy of the editor's column
// layout, so that a test can aim at a cell by row and kind instead of by pixels. Handles and
// layout describe the sheet as it was when they were taken: a test that goes on using bar or cells
// after switching the statistics or the tool bar fetches them again, and after a resize Measure
// has to run before the layout is used.
class SpreadsheetTest : public SystemTest {
protected:
    // The changes, if there are any, patch the project text before the program starts. The click
    // picks the block that the command then opens, and Measure comes last because it needs the
    // cells window and the width of the sheet.
    void Open(Language language = Language::English, const Replacements& changes = {}) {
        Start({.project = changes.empty() ? CopyIn(kProject) : CopyInChanged(kProject, changes), .language = language});
        Frame().Child("Quorvel_showrule").Click({5, 5});
        Command(IDM_SPREADSHEET);
        sheet = Frame().Child("Quorvel_spsheet");
        bar = sheet.Child("Quorvel_spsheetbutton");
        cells = sheet.Child("Quorvel_spsheetstatic");
        Measure();
    }

    // The editor's columns, measured with the program's font.
    void Measure(bool statistics = false) {
        // This must be the font the editor draws with, or the computed column edges drift away
        // from those on the screen.
        const LOGFONTA description{11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"};
        UniqueFont font(CreateFontIndirectA(&description));
        ClientDc dc(cells);
        Selected chosen(dc, font);
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        // The 2 and the 1 are the inputs A and B and the output Z, so the layout does not hold for
        // a project with other counts.
        geometry = SheetGeometry::Measure(metrics.tmAveCharWidth, metrics.tmHeight, 2, 1, statistics);
        geometry.Fit(Width(ClientRect(sheet)));
        // The degree bars take their width from the room that the text "0.00" leaves, so it is
        // measured in the same font.
        barWidth = geometry.BarWidth(TextSize(dc, "0.00").cx);
    }

    // Undo brings the project editor forward.
    void Activate() const { Ui(GetParent(sheet)).Send(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(HWND(sheet))); }

    // The middle of a cell in the coordinates of the cells window, with rows counted from 0. A
    // wide column is aimed at within its first narrow pixels: with left 100, right 180 and narrow
    // 60 the x is (100 + 160) / 2 = 130. With a row height of 16, row 2 gives y = 40.
    POINT At(int row, CellKind kind, int column = 0) const {
        const SheetSpan span = geometry.Cell(kind, column);
        return {(span.left + std::min(span.right, span.left + geometry.narrow)) / 2,
                row * geometry.rowHeight + geometry.rowHeight / 2};
    }

    // The rules of the saved project, one line each.
    Texts SavedRules() const {
        // Saving first makes the checks see what reaches the file, in the file's order, and not
        // what the sheet displays.
        Command(IDM_SAVE);
        return RulesInProjectText(ReadWorkFile("RB1.QVL"));
    }

    // Walks down an open popup menu and chooses the item.
    void ChooseFromPopup(int item) const {
        // Items count from 0, and the first Down lands on item 0, so item 2 takes three presses.
        // Separators do not count, as the menu skips them. The click that opens the popup has to
        // be posted: a sent one would return only after the menu had closed, and nobody would be
        // left to press the keys.
        WaitUntil("the popup opens", [] { return IsWindowVisible(FindWindowA("#32768", nullptr)); });
        for (int step = 0; step <= item; ++step)
            cells.Post(WM_KEYDOWN, VK_DOWN);
        cells.Post(WM_KEYDOWN, VK_RETURN);
        WaitUntil("the popup closes", [] { return !IsWindowVisible(FindWindowA("#32768", nullptr)); });
    }

    // Whether the bar of the IF part's degree in a row's DoS cell is filled at half its height.
    bool FiresAtHalf(int row) const {
        // Tests one screen pixel in the middle of the bar, which is black once the bar reaches
        // half the cell's height. Since it reads the screen, the sheet must lie in front, so
        // callers activate it first.
        const SheetSpan dos = geometry.Dos(0);
        const POINT point =
            ToScreen(cells, {dos.left + 2 + barWidth / 2, row * geometry.rowHeight + geometry.rowHeight / 2});
        return GetPixel(ClientDc(nullptr), point.x, point.y) == RGB(0, 0, 0);
    }

    // What the screen shows of a row's statistics cell, below its grid lines.
    std::vector<COLORREF> StatisticsOf(int row) const {
        // The copy is compared as a whole, so two rows are equal only if they look exactly alike.
        // The layout must have been measured with statistics, as the column is taken from it.
        const SheetSpan span = geometry.Stats(0);
        // A column that runs past the window is cut at the window's edge, so that no foreign
        // pixels get into the copy.
        const int width = std::min(span.right, Width(ClientRect(cells))) - span.left - 2;
        const int height = geometry.rowHeight - 3;
        const POINT corner = ToScreen(cells, {span.left + 1, row * geometry.rowHeight + 2});
        ClientDc screen(nullptr);
        UniqueBitmap copy(CreateCompatibleBitmap(screen, width, height));
        {
            // The inner block ends the memory DC before GetDIBits, which requires that the bitmap
            // is not selected into a device context.
            MemoryDc memory(copy.get());
            BitBlt(memory, 0, 0, width, height, screen, corner.x, corner.y, SRCCOPY);
        }
        BITMAPINFO info{};
        // The negative height asks for the top line first, and 32 bits a pixel leave no padding
        // between lines, so the vector needs just width times height entries. Red and blue come
        // swapped against a COLORREF, which does not matter for comparing copies with each other.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
        std::vector<COLORREF> pixels(static_cast<size_t>(width) * height);
        GetDIBits(screen, copy.get(), 0, height, pixels.data(), &info, DIB_RGB_COLORS);
        return pixels;
    }

    Ui sheet;
    Ui bar;
    Ui cells;
    // Valid for the sheet's width at the last Measure.
    SheetGeometry geometry;
    int barWidth = 0;
};

TEST_F(SpreadsheetTest, BuildsDeletesAndOffersRuleBases) {
    Open();
    EXPECT_TRUE(bar.Exists());
    EXPECT_TRUE(cells.Exists());
    EXPECT_EQ(SavedRules(), (Texts{"IF A = low AND B = low THEN Z = small WITH 0.500",
                                   "IF A = high AND B = medium THEN Z = big WITH 1.000"}));
    Screenshot("spreadsheet_en", sheet);

    bar[IDC_SHEET_FULL].Press();
    // Three terms each of A, B and Z give 3 * 3 * 3 = 27 rules.
    EXPECT_EQ(SavedRules().size(), 27u);
    bar[IDC_SHEET_DELETE].Press();
    EXPECT_TRUE(SavedRules().empty());
    Command(IDM_UNDO);
    EXPECT_EQ(SavedRules().size(), 27u);
    Activate();

    // A partial rule base offers the nine IF parts; a rule comes with its THEN term.
    bar[IDC_SHEET_PARTIAL].Press();
    // IF parts without a THEN term are no rules yet, so the file has none.
    EXPECT_TRUE(SavedRules().empty());
    Screenshot("spreadsheet_partial", sheet);
    // Row 4 is the fifth IF part: 4 = 1 * 3 + 1, the second term of A with the second of B.
    cells.DoubleClick(At(4, CellKind::Then));
    EXPECT_EQ(SavedRules(), (Texts{"IF A = medium AND B = medium THEN Z = small WITH 1.000"}));
}

TEST_F(SpreadsheetTest, RulesAreEnteredByDoubleClickInReadingOrder) {
    Open();
    // Row 3 (a spare row) takes the IF terms of the row above, then the DoS and THEN term from above.
    cells.DoubleClick(At(2, CellKind::If, 0));
    cells.DoubleClick(At(2, CellKind::If, 1));
    cells.DoubleClick(At(2, CellKind::Then));
    // The row above is (high, medium) -> big, so the copied terms repeat rule 2, and the warning
    // has to name that number.
    EXPECT_EQ(AnswerBox(MBCAP_WARNING, IDS_SHEET_DUPLICATE).find('2') != std::string::npos, true);
    cells.DoubleClick(At(2, CellKind::If, 1));  // clears B
    cells.DoubleClick(At(2, CellKind::Then));
    EXPECT_EQ(SavedRules(),
              (Texts{"IF A = low AND B = low THEN Z = small WITH 0.500",
                     "IF A = high AND B = medium THEN Z = big WITH 1.000", "IF A = high THEN Z = big WITH 1.000"}));

    // A row inserted at the top keeps its rule there.
    cells.Click(At(0, CellKind::RowNumber));
    Command(IDM_SSINSERTROW);
    // There is no row above the first one to copy from, so the double clicks take the first terms,
    // low and small.
    cells.DoubleClick(At(0, CellKind::If, 0));
    cells.DoubleClick(At(0, CellKind::Then));
    EXPECT_EQ(SavedRules().front(), "IF A = low THEN Z = small WITH 1.000");
}

TEST_F(SpreadsheetTest, PopupsSetTheDosOnTheEnginesGridAndTheThenTerm) {
    Open();
    const POINT dos = At(0, CellKind::Dos);
    cells.Post(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(dos.x, dos.y));
    // Item 7 is 1.0 - 7 * 0.1 = 0.3. The degree is kept on a grid without an exact 0.3, hence the
    // 0.297 in the file.
    ChooseFromPopup(7);  // 1.0 0.9 ... 0.3
    Screenshot("spreadsheet_dos", sheet);
    EXPECT_EQ(SavedRules().front(), "IF A = low AND B = low THEN Z = small WITH 0.297");

    // F2 opens the popup of the cursor cell.
    const POINT then = At(0, CellKind::Then);
    // The click puts the cursor on the THEN cell. It may be sent, as it opens nothing, while F2 is
    // posted because the popup holds up whoever waits for it.
    cells.Send(WM_LBUTTONDOWN, 0, MAKELPARAM(then.x, then.y));
    sheet.Post(WM_KEYDOWN, VK_F2);
    ChooseFromPopup(1);
    EXPECT_EQ(SavedRules().front(), "IF A = low AND B = low THEN Z = mid WITH 0.297");
}

TEST_F(SpreadsheetTest, ClearingTheDosOfASpareRowKeepsItsThenTerm) {
    Open();
    const POINT then = At(2, CellKind::Then);
    cells.Post(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(then.x, then.y));
    ChooseFromPopup(2);  // big
    const POINT dos = At(2, CellKind::Dos);
    cells.Post(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(dos.x, dos.y));
    // Items 0 to 10 are the degrees from 1.0 to 0.0, item 11 is the dialog and item 12 is Clear.
    ChooseFromPopup(12);  // 11 degrees, the dialog, Clear

    // The row's rule comes with its IF term and a DoS, and takes the THEN term chosen before.
    cells.DoubleClick(At(2, CellKind::If, 0));
    cells.DoubleClick(At(2, CellKind::Dos));
    EXPECT_EQ(SavedRules(),
              (Texts{"IF A = low AND B = low THEN Z = small WITH 0.500",
                     "IF A = high AND B = medium THEN Z = big WITH 1.000", "IF A = high THEN Z = big WITH 1.000"}));
}

TEST_F(SpreadsheetTest, TheKeyboardMovesTheCursorAndOpensTheDosDialog) {
    Open();
    const POINT start = At(1, CellKind::If, 0);
    cells.Send(WM_LBUTTONDOWN, 0, MAKELPARAM(start.x, start.y));
    // Two tabs lead from the IF cell of A over that of B to the DoS cell. The keys are posted to
    // one window, so they are handled in this order before F3 opens the dialog.
    sheet.Post(WM_KEYDOWN, VK_TAB);
    sheet.Post(WM_KEYDOWN, VK_TAB);
    sheet.Post(WM_KEYDOWN, VK_F3);
    const Ui dialog = WaitForDialog(IDC_DOS_VALUE);
    dialog[IDC_DOS_VALUE].SetText("0.25");
    dialog[IDOK].Press();
    // 0.25 lies on the grid of the degrees and comes back unchanged, unlike 0.3.
    EXPECT_EQ(SavedRules().back(), "IF A = high AND B = medium THEN Z = big WITH 0.250");
}

TEST_F(SpreadsheetTest, DosCommandsActOnTheSelectedRows) {
    Open();
    bar[IDC_SHEET_FULL].Press();
    const POINT first = At(0, CellKind::RowNumber);
    const POINT third = At(2, CellKind::RowNumber);
    cells.Send(WM_LBUTTONDOWN, 0, MAKELPARAM(first.x, first.y));
    // Control adds row 2 without the row between, so rows 0 and 2 are selected and row 1 must keep
    // its 1.0.
    cells.Send(WM_LBUTTONDOWN, MK_CONTROL, MAKELPARAM(third.x, third.y));
    bar.Post(WM_COMMAND, IDC_SHEET_SETDOS);
    const Ui random = WaitForDialog(IDC_RU_VALUE);
    Screenshot("rule_random_en", random);
    random[IDC_RU_VALUE].SetText("0.3");
    random[IDOK].Press();
    const Texts rules = SavedRules();
    ASSERT_EQ(rules.size(), 27u);
    EXPECT_EQ(std::ranges::count_if(rules, [](const std::string& rule) { return rule.ends_with("WITH 0.297"); }), 2);
    EXPECT_TRUE(rules[1].ends_with("WITH 1.000"));

    // Rules of DoS up to 0.5 go, in every row once the selection is gone.
    cells.Send(WM_LBUTTONDOWN, 0, MAKELPARAM(At(5, CellKind::Then).x, At(5, CellKind::Then).y));
    sheet.Post(WM_COMMAND, IDM_SSUTILITIES);
    const Ui utility = WaitForDialog(IDC_RU_DELETE_LOW);
    utility[IDC_RU_DELETE_LOW].Press();
    utility[IDC_RU_VALUE].SetText("0.5");
    Screenshot("rule_utility_en", utility);
    utility[IDOK].Press();
    EXPECT_EQ(SavedRules().size(), 25u);
}

TEST_F(SpreadsheetTest, TheWizardReplacesTheRulesAsOneStep) {
    Open();
    bar.Post(WM_COMMAND, IDC_SHEET_WIZARD);
    const Ui wizard = WaitForDialog(IDC_RBWIZ_FINISH);
    wizard[IDC_RBWIZ_FINISH].Press();
    AnswerBox(MBCAP_WARNING, IDS_RB_REPLACE_RULES, IDOK);
    // The wizard makes one rule for each IF part, 3 * 3 = 9. A single undo has to bring back the
    // two rules it replaced.
    EXPECT_EQ(SavedRules().size(), 9u);
    Command(IDM_UNDO);
    EXPECT_EQ(SavedRules().size(), 2u);
}

TEST_F(SpreadsheetTest, SelectedRowsGoAsOneStep) {
    Open();
    bar[IDC_SHEET_FULL].Press();
    cells.Click(At(0, CellKind::RowNumber));
    // Shift extends the selection from row 0 to row 2 and Control adds row 5: four rows, so 27 - 4
    // = 23 are left, and one undo returns all four.
    cells.Send(WM_LBUTTONDOWN, MK_SHIFT, MAKELPARAM(At(2, CellKind::RowNumber).x, At(2, CellKind::RowNumber).y));
    cells.Send(WM_LBUTTONDOWN, MK_CONTROL, MAKELPARAM(At(5, CellKind::RowNumber).x, At(5, CellKind::RowNumber).y));
    Command(IDM_DELETE);
    AnswerBox(MBCAP_QUESTION, IDS_SHEET_DELETE_ROWS, IDYES);
    EXPECT_EQ(SavedRules().size(), 23u);
    Command(IDM_UNDO);
    EXPECT_EQ(SavedRules().size(), 27u);
    Screenshot("spreadsheet_full", sheet);
}

TEST_F(SpreadsheetTest, TheBarsFollowTheInputs) {
    Open();
    Command(DbgCommandOf(DBGMODE_INTERACTIVE));
    Activate();
    // The inputs start at 0, where A and B are low. The bar shows the degree of the IF part, so
    // the first rule's DoS of 0.5 does not shorten it.
    WaitUntil("the first rule fires", [&] { return FiresAtHalf(0) && !FiresAtHalf(1); });

    // A high and B medium: only the second rule fires.
    const Ui watch = Frame().Child("Quorvel_debug");
    // The value field belongs to the input selected in the list, so the row is chosen before the
    // value is entered. This leaves the watch window in front, which is why the sheet is activated
    // again before its pixels are read.
    const auto type = [&](int row, const std::string& value) {
        Frame().Child("MDIClient").Send(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(HWND(watch)));
        watch[IDC_WATCH_INPUTS].Select(row);
        watch[IDC_WATCH_VALUE].Enter(value);
    };
    type(0, "100");
    type(1, "50");
    Activate();
    WaitUntil("the second rule fires", [&] { return !FiresAtHalf(0) && FiresAtHalf(1); });
}

TEST_F(SpreadsheetTest, ADosEditMovesTheOutputAtOnce) {
    Open();
    bar[IDC_SHEET_FULL].Press();
    Command(DbgCommandOf(DBGMODE_INTERACTIVE));
    // With both inputs at 0, small, mid and big have their say; without the first rule only mid and big.
    const Ui watch = Frame().Child("Quorvel_debug");
    // An item of the list holds the name, a tab and the value; the number is read from behind the
    // tab.
    const auto output = [&] {
        const std::string item = watch[IDC_WATCH_OUTPUTS].Items().at(0);
        return std::stod(item.substr(item.find('\t') + 1));
    };
    // The expected values fit the plain mean of 0, 50 and 100: 150 / 3 = 50 with all three terms,
    // and 150 / 2 = 75 once the first is gone.
    WaitUntil("the output of three rules", [&] { return std::abs(output() - 50) < 0.01; });
    Activate();
    // This aims at the middle of the whole cell instead of using At, because the bars at its sides
    // have a popup of their own while debugging.
    const POINT dos{(geometry.Dos(0).left + geometry.Dos(0).right) / 2, geometry.rowHeight / 2};
    cells.Post(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(dos.x, dos.y));
    // Item 10 is the degree 0.0, which takes the first rule out of the inference.
    ChooseFromPopup(10);
    WaitUntil("the output of two rules", [&] { return std::abs(output() - 75) < 0.01; });
}

TEST_F(SpreadsheetTest, TheValuesOfARuleOnlyInform) {
    Open();
    Command(DbgCommandOf(DBGMODE_INTERACTIVE));
    Activate();
    // The bars lie in the outer thirds of the DoS cell.
    const POINT bars{geometry.Dos(0).left + 2, geometry.rowHeight / 2};
    // Choosing from this popup must not change the rule, so the DoS in the file is still 0.500
    // afterwards. The second debug command ends the run before the file is checked.
    cells.Post(WM_LBUTTONDOWN, 0, MAKELPARAM(bars.x, bars.y));
    ChooseFromPopup(2);
    Command(DbgCommandOf(DBGMODE_INTERACTIVE));
    EXPECT_EQ(SavedRules().front(), "IF A = low AND B = low THEN Z = small WITH 0.500");
}

TEST_F(SpreadsheetTest, TheHeaderNamesItsVariables) {
    Open();
    const Ui tip = FindWindowA("Quorvel_comment", nullptr);
    // The same height serves both moves, so what makes the tip go is the column alone.
    const int line = 28 + geometry.rowHeight + geometry.rowHeight / 2;
    bar.MoveMouse({(geometry.If(1).left + geometry.If(1).right) / 2, line});
    WaitUntil("the name of B", [&] { return tip.IsVisible(); });
    bar.MoveMouse({geometry.Dos(0).left + 3, line});
    WaitUntil("no name over the DoS column", [&] { return !tip.IsVisible(); });
}

TEST_F(SpreadsheetTest, WhileDebuggingShowsTheFiringsAndKeepsTheLastRule) {
    Open();
    Command(DbgCommandOf(DBGMODE_INTERACTIVE));
    Activate();
    // While debugging, the commands that would replace or remove the whole rule base are off;
    // sorting keeps the rules and stays available.
    for (const int button : {IDC_SHEET_WIZARD, IDC_SHEET_DELETE, IDC_SHEET_PARTIAL, IDC_SHEET_FULL})
        EXPECT_FALSE(bar[button].IsEnabled()) << button;
    EXPECT_TRUE(bar[IDC_SHEET_SORT].IsEnabled());

    Command(IDM_RULESTATISTICS);
    // Switching the statistics calls for fresh handles, as the old ones need not belong to the
    // sheet's current children.
    bar = sheet.Child("Quorvel_spsheetbutton");
    cells = sheet.Child("Quorvel_spsheetstatic");
    EXPECT_TRUE(bar[IDC_SHEET_RESET].IsEnabled());
    bar.Command(IDC_SHEET_SORT);
    AnswerBox(MBCAP_INFORMATION, IDS_SHEET_NO_SORT_STATS);
    bar.Command(IDC_SHEET_RELATIVE);
    Screenshot("spreadsheet_debugging", sheet);

    Activate();
    const POINT number = At(0, CellKind::RowNumber);
    cells.Send(WM_LBUTTONDOWN, 0, MAKELPARAM(number.x, number.y));
    Command(IDM_DELETE);
    AnswerBox(MBCAP_QUESTION, IDS_SHEET_DELETE_ROWS, IDYES);
    Screenshot("spreadsheet_one_rule", sheet);
    Activate();
    // One rule is left, again in row 0. This time no question comes, just the message that the
    // last rule stays.
    cells.Send(WM_LBUTTONDOWN, 0, MAKELPARAM(number.x, number.y));
    Command(IDM_DELETE);
    AnswerBox(MBCAP_INFORMATION, IDS_SHEET_LAST_RULE);

    Command(IDM_TBSPSHEET);
    bar = sheet.Child("Quorvel_spsheetbutton");
    EXPECT_FALSE(bar[IDC_SHEET_MATRIX].IsVisible());
}

TEST_F(SpreadsheetTest, TheStatisticsCountTheInferencePasses) {
    Open();
    // The statistics column needs a wider sheet, and Measure(true) below must follow the resize to
    // work with the new width.
    SetWindowPos(sheet, nullptr, 0, 0, 620, 300, SWP_NOMOVE | SWP_NOZORDER);
    Command(DbgCommandOf(DBGMODE_INTERACTIVE));
    Command(IDM_RULESTATISTICS);
    bar = sheet.Child("Quorvel_spsheetbutton");
    cells = sheet.Child("Quorvel_spsheetstatic");
    Measure(true);
    // Row 0 fires while A and B are low, row 1 never: both cells look alike exactly when neither rule counted.
    const Ui watch = Frame().Child("Quorvel_debug");
    // All three values leave A low enough for row 0 to fire, so its count grows while that of row
    // 1 stays at nothing.
    for (const char* value : {"10", "20", "30"}) {
        Frame().Child("MDIClient").Send(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(HWND(watch)));
        watch[IDC_WATCH_INPUTS].Select(0);
        watch[IDC_WATCH_VALUE].Enter(value);
    }
    Activate();
    WaitUntil("row 0 counts its firings", [&] { return StatisticsOf(0) != StatisticsOf(1); });
    const std::vector<COLORREF> counts = StatisticsOf(0);
    bar.Command(IDC_SHEET_RELATIVE);
    // Two conditions are needed: the cell must differ from the absolute counts and must not be as
    // empty as row 1, or a cell just being cleared would pass.
    WaitUntil("row 0 in percent", [&] { return StatisticsOf(0) != counts && StatisticsOf(0) != StatisticsOf(1); });
    Screenshot("spreadsheet_statistics_percent", sheet);
    bar.Command(IDC_SHEET_RESET);
    WaitUntil("nothing counted", [&] { return StatisticsOf(0) == StatisticsOf(1); });
}

TEST_F(SpreadsheetTest, OneInputAndTwoOutputsWithStatisticsStillFit) {
    // B moves from the inputs to the outputs in the interface and in the block, and its conditions
    // leave the rules, so that the project stays consistent. The measured layout still assumes two
    // inputs and one output, so this test aims at no cell.
    Open(Language::English, {{"INPUT = (B, CMBF);", "OUTPUT = (B, COM);"},
                             {"INPUT = A, B;", "INPUT = A;"},
                             {"OUTPUT = Z;", "OUTPUT = B, Z;"},
                             {"            AND B = low\n", ""},
                             {"            AND B = medium\n", ""}});
    Command(DbgCommandOf(DBGMODE_INTERACTIVE));
    Command(IDM_RULESTATISTICS);
    Activate();
    Screenshot("spreadsheet_two_outputs", sheet);
    // Narrower than its columns, the sheet scrolls instead of squeezing them.
    SetWindowPos(sheet, nullptr, 0, 0, 200, 300, SWP_NOMOVE | SWP_NOZORDER);
    // Paints at once, so the narrow layout is drawn before the test goes on and not whenever the
    // next paint message arrives.
    RedrawWindow(sheet, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    EXPECT_TRUE(sheet.Child("Quorvel_spsheetstatic").IsVisible());
}

TEST_F(SpreadsheetTest, ComesBackWhereItWas) {
    Open();
    const RECT place{30, 20, 470, 400};
    PlaceWindow(sheet, place);
    Command(IDM_SAVE);
    Quit();
    // The second start opens the working copy that was just saved. Open would copy the fixture
    // anew and ask for the sheet, while here the sheet has to appear by itself.
    Start({.project = WorkPath("RB1.QVL")});
    const RECT restored = Frame().Child("Quorvel_spsheet").Bounds();
    EXPECT_TRUE(EqualRect(&place, &restored));
}

TEST_F(SpreadsheetTest, LooksRightInGerman) {
    Open(Language::German);
    Screenshot("spreadsheet_de", sheet);
    bar.Command(IDC_SHEET_SORT);
    const Ui sort = WaitForDialog(IDC_SORT_LIST);
    EXPECT_EQ(Ui(sort[IDC_SORT_LIST]).Items(), (Texts{"A", "B", "Z"}));
    sort[IDC_SORT_BY_DOS].Press();
    // Sorting by DoS leaves the output as the only choice, since a degree belongs to a THEN part.
    EXPECT_EQ(Ui(sort[IDC_SORT_LIST]).Items(), (Texts{"Z"}));
    Screenshot("sort_de", sort);
    sort[IDCANCEL].Press();
    bar.Post(WM_COMMAND, IDC_SHEET_SETDOS);
    const Ui random = WaitForDialog(IDC_RU_VALUE);
    Screenshot("rule_random_de", random);
    random[IDCANCEL].Press();
    sheet.Post(WM_COMMAND, IDM_SSUTILITIES);
    const Ui utility = WaitForDialog(IDC_RU_DELETE_LOW);
    Screenshot("rule_utility_de", utility);
    utility[IDCANCEL].Press();
    bar.Command(IDC_SHEET_SORT);
    const Ui again = WaitForDialog(IDC_SORT_LIST);
    again[IDC_SORT_BY_DOS].Press();
    again[IDC_SORT_GO].Press();
    // The sort puts 1.000 before 0.500, so the rule that was second now leads the file.
    EXPECT_EQ(SavedRules().front(), "IF A = high AND B = medium THEN Z = big WITH 1.000");
    Command(DbgCommandOf(DBGMODE_INTERACTIVE));
    Command(IDM_RULESTATISTICS);
    Activate();
    sheet.Child("Quorvel_spsheetbutton").Command(IDC_SHEET_RELATIVE);
    Screenshot("spreadsheet_statistics_de", sheet);
}

TEST_F(SpreadsheetTest, TheAddOnsDialogsOpenOneRuleOrTheSelectedOnesForLearning) {
    // The entry has to be there before Open starts the program, so that the add-on's learning
    // commands are offered.
    WriteRegistryText(HKEY_LOCAL_MACHINE, kProfileKey, "Add-on Library", TestProgramFolder() + kAddonFile);
    Open();
    const POINT dos = At(0, CellKind::Dos);
    cells.Post(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(dos.x, dos.y));
    ChooseFromPopup(13);  // 11 degrees, the dialog, Clear, then learning
    Ui rule = WaitForDialog(IDC_LEARN_OPEN);
    EXPECT_FALSE(rule[IDC_LEARN_OPEN].IsChecked());
    rule[IDC_LEARN_OPEN].Press();
    // Equal bounds leave no range to learn in. The error keeps the dialog open, so the same fields
    // are filled in again below.
    rule[IDC_LEARN_LOW].SetText("0.5");
    rule[IDC_LEARN_HIGH].SetText("0.5");
    rule[IDOK].Press();
    AnswerBox(MBCAP_ERROR, IDS_ADDON_BAD_RANGE);
    // Four characters are read, and no more can be typed.
    rule[IDC_LEARN_LOW].SetText("0.125");
    rule[IDC_LEARN_HIGH].SetText("0.9");
    Screenshot("Learning.Rule", rule);
    rule[IDOK].Press();
    EXPECT_EQ(SavedRules().front(), "IF A = low AND B = low THEN Z = small WITH 0.500 : OPEN (0.12, 0.90)");

    // Only the selected row changes.
    cells.Click(At(1, CellKind::RowNumber));
    bar.Command(IDC_SHEET_LEARN);
    Ui all = WaitForDialog(IDC_LEARN_OPEN);
    // Unlike the dialog of a single rule, this one starts checked and proposes the full range from
    // 0 to 1; changing the lower bound alone gives (0.20, 1.00).
    EXPECT_TRUE(all[IDC_LEARN_OPEN].IsChecked());
    EXPECT_EQ(all[IDC_LEARN_LOW].Text() + " " + all[IDC_LEARN_HIGH].Text(), "0 1");
    all[IDC_LEARN_LOW].SetText("0.2");
    Screenshot("Learning.AllRules", all);
    all[IDOK].Press();
    EXPECT_EQ(SavedRules(), (Texts{"IF A = low AND B = low THEN Z = small WITH 0.500 : OPEN (0.12, 0.90)",
                                   "IF A = high AND B = medium THEN Z = big WITH 1.000 : OPEN (0.20, 1.00)"}));

    // Unchecked, it closes them whatever the fields hold.
    cells.Click(At(1, CellKind::RowNumber));
    bar.Command(IDC_SHEET_LEARN);
    all = WaitForDialog(IDC_LEARN_OPEN);
    // The text is no number and would be refused for an open rule. The press below clears the
    // check mark, after which the fields are not looked at.
    all[IDC_LEARN_LOW].SetText("x");
    all[IDC_LEARN_OPEN].Press();
    all[IDOK].Press();
    EXPECT_EQ(SavedRules().back(), "IF A = high AND B = medium THEN Z = big WITH 1.000");
}

TEST_F(SpreadsheetTest, TheLearningDialogsInGerman) {
    WriteRegistryText(HKEY_LOCAL_MACHINE, kProfileKey, "Add-on Library", TestProgramFolder() + kAddonFile);
    Open(Language::German);
    bar.Command(IDC_SHEET_LEARN);
    const Ui all = WaitForDialog(IDC_LEARN_OPEN);
    Screenshot("Learning.AllRulesGerman", all);
    all[IDCANCEL].Press();
    const POINT dos = At(0, CellKind::Dos);
    cells.Post(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(dos.x, dos.y));
    ChooseFromPopup(13);
    const Ui rule = WaitForDialog(IDC_LEARN_OPEN);
    Screenshot("Learning.RuleGerman", rule);
    rule[IDCANCEL].Press();
    // A star at the end of the title marks unsaved changes, so both cancelled dialogs must have
    // left the project untouched.
    EXPECT_FALSE(Frame().Text().ends_with('*'));
}

}  // namespace
}  // namespace qv::test
