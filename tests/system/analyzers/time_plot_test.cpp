/*
 * Runs the time plot through an interactive run: which curves it takes, how they scroll and how
 * they follow edits of the project. Most tests fill the plot by its buttons or its configuration
 * sheet, type inputs that alternate between two levels, and then read the drawn columns. Each
 * input adds a step at the right edge and moves the older ones left by 3 pixels, so a column's
 * distance from the edge tells which step it shows. The plot has to be brought forward before its
 * pixels are read, as other windows would cover it.
 */
#include "system/analyzers/time_plot_test.h"

#include <algorithm>

#include "platform/win/gdi.h"

#include "resources/ids/commands.h"
#include "resources/ids/project_file.h"
#include "resources/ids/spreadsheet.h"
#include "resources/ids/variable_editor.h"
#include "system/harness/project_tree.h"

namespace qv::test {
namespace {

// The spreadsheet's rows are half as high again as a line of its font.
int SheetRowHeight(const Ui& cells) {
    const LOGFONTA description{11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"};
    // Locals are destroyed in reverse order, chosen first and the font last, as GDI requires that
    // a font is not deleted while it is selected into a device context.
    UniqueFont font(CreateFontIndirectA(&description));
    ClientDc dc(cells);
    Selected chosen(dc, font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    // Multiplied before the integer division, so only the result is rounded down: a height of 13
    // gives 39 / 2 = 19.
    return 3 * metrics.tmHeight / 2;
}

TEST_F(TimePlotTest, EachTypedInputScrollsTheCurvesOneStep) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_TIMEPLOT);
    const Ui plot = Plot();
    plot[IDC_TPLOT_INPUTS].Press();
    plot[IDC_TPLOT_OUTPUTS].Press();
    // The list does not keep the order of adding: the outputs stand before Level, although they
    // were added after it. Gamma is absent, having no crisp value to plot.
    EXPECT_EQ(plot[IDC_TPLOT_ITEMS].Items(), (Texts{"Alpha", "Beta", "Level"}));
    EXPECT_EQ(plot[IDC_TPLOT_ITEMS].Selection(), 0);

    // Alpha is ten times Level and drawn on top; the newest sample lies on the right edge, one pixel out of sight.
    const char* const levels[] = {"1", "9", "1", "9", "1", "9", "1"};
    for (const char* level : levels)
        TypeInput(0, level);
    const RECT client = BringForward(plot);
    Screenshot("time_plot", Frame());
    const Ui area = plot[IDC_TPLOT_AREA];
    // Turns a value of 0 to 100 into a height measured from the bottom: in an area 200 pixels
    // high, 90 lies at y = 20 and 10 at y = 180.
    const auto yOf = [&](double alpha) { return client.bottom - static_cast<int>(alpha / 100 * client.bottom); };
    const COLORREF background = PixelAt(area, {client.right / 2, client.bottom / 2 + 1});
    // Seven samples were typed and the newest is out of sight, so step 1 is the sixth, level 9
    // with Alpha at 90, and step 2 the fifth with Alpha at 10. Odd steps are therefore high and
    // even ones low.
    for (int step = 1; step < 6; ++step) {
        const double alpha = step % 2 ? 90 : 10;
        EXPECT_NE(PixelAt(area, {client.right - 3 * step, yOf(alpha)}), background) << step;
        // The mirrored height must be empty, or a filled column would pass the check above as
        // well.
        EXPECT_EQ(PixelAt(area, {client.right - 3 * step, yOf(100 - alpha)}), background) << step;
    }
    Quit();
}

TEST_F(TimePlotTest, AnAnalyzerAskingForTheSameDegreesDoesNotStallThePlot) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_TIMEPLOT);
    const Ui plot = Plot();
    plot[IDC_TPLOT_CONFIGURE].Press();
    const Ui sheet = WaitForDialog(IDC_CFGTP_PLOTTED);
    sheet.ShowPage(1);
    // The pages share control ids, so the wait makes sure that the new page is there before its
    // lists are used.
    WaitForDialog(IDC_CFGTP_PLOTTED);
    // Alpha's degrees come once from the debug window, which shows the plotted term, and once for the analyzer.
    SelectMany(sheet[IDC_CFGTP_OTHERS], {1});
    sheet[IDC_CFGTP_ADD].Press();
    sheet[IDOK].Press();
    sheet.WaitUntilGone();
    EXPECT_EQ(plot[IDC_TPLOT_ITEMS].Items(), (Texts{"Alpha.mid"}));
    Command(IDM_RULEANALYZER);
    Frame().Child("Quorvel_RuleAnalyzer");

    // Level 5 makes Alpha.mid 1, and 0 else.
    for (const char* level : {"0", "5", "0", "5", "0", "5"})
        TypeInput(0, level);
    BringForward(plot);
    Screenshot("time_plot_with_analyzer", plot);
    // The levels alternate, so a step sampled twice or left out would break the pattern.
    ExpectTopAtEverySecondStep(plot);
    Quit();
}

TEST_F(TimePlotTest, TheSheetReplacesTheCurvesOnlyOnOk) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_TIMEPLOT);
    const Ui plot = Plot();
    plot[IDC_TPLOT_CONFIGURE].Press();
    // Not const, because closing the sheet destroys its window and the second opening has to be
    // looked up anew.
    Ui sheet = WaitForDialog(IDC_CFGTP_PLOTTED);
    // Mood has no crisp value; the outputs but Gamma have one.
    EXPECT_EQ(sheet[IDC_CFGTP_INPUTS].Items(), (Texts{"Level"}));
    EXPECT_EQ(sheet[IDC_CFGTP_OTHERS].Items(), (Texts{"Alpha", "Beta"}));
    SelectMany(sheet[IDC_CFGTP_OTHERS], {0, 1});
    sheet[IDC_CFGTP_ADD].Press();
    EXPECT_EQ(sheet[IDC_CFGTP_PLOTTED].Items(), (Texts{"Alpha", "Beta"}));
    Screenshot("time_plot_sheet", sheet);
    sheet[IDCANCEL].Press();
    sheet.WaitUntilGone();
    // Cancel discards Alpha and Beta, which had already been listed as plotted in the sheet. They
    // must not turn up again in the second sheet either, as the final list shows.
    EXPECT_EQ(plot[IDC_TPLOT_ITEMS].Items(), Texts{});

    plot[IDC_TPLOT_CONFIGURE].Press();
    sheet = WaitForDialog(IDC_CFGTP_PLOTTED);
    SelectMany(sheet[IDC_CFGTP_INPUTS], {0});
    sheet[IDC_CFGTP_ADD].Press();
    sheet.ShowPage(1);
    WaitForDialog(IDC_CFGTP_PLOTTED);
    // Terms of Mood are offered here although Mood itself was not on the first page: a degree can
    // be plotted without a crisp value.
    EXPECT_EQ(sheet[IDC_CFGTP_INPUTS].Items(),
              (Texts{"Level.low", "Level.mid", "Level.high", "Mood.low", "Mood.mid", "Mood.high"}));
    SelectMany(sheet[IDC_CFGTP_INPUTS], {1});
    sheet[IDC_CFGTP_ADD].Press();
    // One OK takes over what was added on both pages.
    sheet[IDOK].Press();
    sheet.WaitUntilGone();
    EXPECT_EQ(plot[IDC_TPLOT_ITEMS].Items(), (Texts{"Level", "Level.mid"}));
    Quit();
}

// Twenty-four terms of inputs and one of an output are added at once: the first twenty fill the plot, one box says so,
// and the rest stay in their lists, unselected.
TEST_F(TimePlotTest, AddingMoreThanFitsSaysSoOnce) {
    LinearProject project({"a", "b", "c", "d", "e", "f"});
    project.Input("P", 10).Input("Q", 10).Input("R", 10).Input("S", 10).Output("Out", 10).Follow("Out", {"P"});
    StartWith(project);
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_TIMEPLOT);
    const Ui plot = Plot();
    plot[IDC_TPLOT_CONFIGURE].Press();
    const Ui sheet = WaitForDialog(IDC_CFGTP_PLOTTED);
    sheet.ShowPage(1);
    WaitForDialog(IDC_CFGTP_PLOTTED);
    // An index of -1 makes LB_SETSEL select all items of a multiple selection list.
    sheet[IDC_CFGTP_INPUTS].Send(LB_SETSEL, TRUE, -1);
    SelectMany(sheet[IDC_CFGTP_OTHERS], {0});
    sheet[IDC_CFGTP_ADD].Press();
    AnswerBox(MBCAP_INFORMATION, IDS_TPLOT_TOO_MANY_ITEMS);
    EXPECT_EQ(sheet[IDC_CFGTP_PLOTTED].Items().size(), 20u);
    // Six terms each of P, Q and R make 18, then S.a and S.b fill places 19 and 20. The inputs
    // come first, so nothing is left for the term of Out, and its list keeps all six.
    EXPECT_EQ(sheet[IDC_CFGTP_INPUTS].Items(), (Texts{"S.c", "S.d", "S.e", "S.f"}));
    EXPECT_EQ(sheet[IDC_CFGTP_OTHERS].Items().size(), 6u);
    for (const int list : {IDC_CFGTP_INPUTS, IDC_CFGTP_OTHERS, IDC_CFGTP_PLOTTED})
        EXPECT_EQ(sheet[list].Send(LB_GETSELCOUNT), 0);
    Screenshot("time_plot_terms", sheet);
    sheet[IDOK].Press();
    sheet.WaitUntilGone();
    EXPECT_EQ(plot[IDC_TPLOT_ITEMS].Items().size(), 20u);
    Quit();
}

TEST_F(TimePlotTest, TheRulesPageAddsARuleByItsCellOnce) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_TIMEPLOT);
    const Ui plot = Plot();
    plot[IDC_TPLOT_CONFIGURE].Press();
    const Ui sheet = WaitForDialog(IDC_CFGTP_PLOTTED);
    sheet.ShowPage(2);
    WaitForDialog(IDC_CFGTP_BLOCKS);
    EXPECT_EQ(sheet[IDC_CFGTP_BLOCKS].Items(), (Texts{"ToAlpha", "ToBeta", "ToGamma"}));
    EXPECT_EQ(sheet[IDC_CFGTP_ROW].Text(), "1");
    sheet[IDC_CFGTP_ADD].Press();
    // The text names the block, the row and the column of the rule's cell, rows counted from 1.
    EXPECT_EQ(sheet[IDC_CFGTP_PLOTTED].Items(), (Texts{"ToAlpha.1.1"}));
    sheet[IDC_CFGTP_ADD].Press();
    AnswerBox(MBCAP_INFORMATION, IDS_TPLOT_RULE_IN_PLOT);
    // The spin counts rows up to the block's rules.
    for (int step = 0; step < 5; ++step)
        Ui(GetParent(sheet[IDC_CFGTP_ROW]))
            .Send(WM_VSCROLL, SB_LINEUP, reinterpret_cast<LPARAM>(HWND(sheet[IDC_CFGTP_ROWSPIN])));
    // Five steps up from 1 would reach 6, but the block has three rules, so the row stops at 3.
    EXPECT_EQ(sheet[IDC_CFGTP_ROW].Text(), "3");
    sheet[IDC_CFGTP_ADD].Press();
    EXPECT_EQ(sheet[IDC_CFGTP_PLOTTED].Items(), (Texts{"ToAlpha.1.1", "ToAlpha.3.1"}));
    sheet[IDOK].Press();
    sheet.WaitUntilGone();
    EXPECT_EQ(plot[IDC_TPLOT_ITEMS].Items(), (Texts{"ToAlpha.1.1", "ToAlpha.3.1"}));
    TypeInput(0, "7.5");
    Activate(plot);
    plot[IDC_TPLOT_ITEMS].Select(1);
    Screenshot("time_plot_rules", plot);
    Quit();
}

TEST_F(TimePlotTest, ARuleCurveFollowsTheRulesFiring) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_TIMEPLOT);
    const Ui plot = Plot();
    plot[IDC_TPLOT_CONFIGURE].Press();
    const Ui sheet = WaitForDialog(IDC_CFGTP_PLOTTED);
    sheet.ShowPage(2);
    WaitForDialog(IDC_CFGTP_BLOCKS);
    // The row can be typed as well as reached with the spin.
    sheet[IDC_CFGTP_ROW].SetText("3");
    sheet[IDC_CFGTP_ADD].Press();
    sheet[IDOK].Press();
    sheet.WaitUntilGone();
    EXPECT_EQ(plot[IDC_TPLOT_ITEMS].Items(), (Texts{"ToAlpha.3.1"}));

    // The rule concludes from a high Level, which 10 is fully and 0 not at all.
    for (const char* level : {"0", "10", "0", "10", "0", "10"})
        TypeInput(0, level);
    // The last level typed is 10, so the newest, hidden step is high and the first one in sight is
    // low.
    BringForward(plot);
    ExpectTopAtEverySecondStep(plot);
    Quit();
}

// Rules deleted, inserted and sorted in the spreadsheet while a plot shows one of them: the item keeps its rule, and
// its text names the rule's cell as the spreadsheet shows it now. A plotted rule is not deleted.
TEST_F(TimePlotTest, ARuleItemFollowsItsRuleThroughTheSpreadsheet) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_TIMEPLOT);
    const Ui plot = Plot();
    plot[IDC_TPLOT_CONFIGURE].Press();
    const Ui sheet = WaitForDialog(IDC_CFGTP_PLOTTED);
    sheet.ShowPage(2);
    WaitForDialog(IDC_CFGTP_BLOCKS);
    sheet[IDC_CFGTP_ROW].SetText("3");
    sheet[IDC_CFGTP_ADD].Press();
    sheet[IDOK].Press();
    sheet.WaitUntilGone();

    ProjectTree(Frame()).Select("Rule Blocks/ToAlpha");
    Command(IDM_SPREADSHEET);
    const Ui editor = Frame().Child("Quorvel_spsheet");
    const Ui cells = editor.Child("Quorvel_spsheetstatic");
    const int rowHeight = SheetRowHeight(cells);
    // Rows count from 0 here, while the plot's texts count from 1. The click lands in the narrow
    // strip at the left, halfway down the row: with rows 19 pixels high, row 2 is hit at y = 38 +
    // 9 = 47.
    const auto clickRowNumber = [&](int row) {
        cells.Send(WM_LBUTTONDOWN, 0, MAKELPARAM(2, row * rowHeight + rowHeight / 2));
    };

    // Row 2 is the plotted ToAlpha.3.1, so the deletion must be refused and the item stay as it
    // is.
    clickRowNumber(2);
    // Posted, not sent: the command opens a box, and a sent message would not return until that
    // box is answered, which only the next line does.
    editor.Post(WM_COMMAND, IDM_DELETE);
    AnswerBox(MBCAP_INFORMATION, IDS_TPLOT_RULE_PLOTTED);
    EXPECT_EQ(plot[IDC_TPLOT_ITEMS].Items(), (Texts{"ToAlpha.3.1"}));

    // Deleting the first row moves the plotted rule from the third row to the second.
    clickRowNumber(0);
    editor.Post(WM_COMMAND, IDM_DELETE);
    AnswerBox(MBCAP_QUESTION, IDS_SHEET_DELETE_ROWS, IDYES);
    EXPECT_EQ(plot[IDC_TPLOT_ITEMS].Items(), (Texts{"ToAlpha.2.1"}));

    clickRowNumber(0);
    // The new row goes in above the plotted rule and moves it from the second row back to the
    // third. No box is opened here, so the command need not be posted.
    editor.Command(IDM_SSINSERTROW);
    EXPECT_EQ(plot[IDC_TPLOT_ITEMS].Items(), (Texts{"ToAlpha.3.1"}));

    // Still the rule of a high Level, and sampled in the step of its firing while its editor is open.
    for (const char* level : {"0", "10", "0", "10", "0", "10"})
        TypeInput(0, level);
    BringForward(plot);
    ExpectTopAtEverySecondStep(plot);
}

// Sorted by the terms of Level, the rule of a high Level moves from the first row to the last: the plotted item goes
// with it, in its list text and in its curve.
TEST_F(TimePlotTest, ARuleItemFollowsItsRuleThroughASort) {
    LinearProject project;
    // The rules are entered in the order high, low, mid, so the rule of a high Level starts in row
    // 1.
    project.Input("Level", 10).Output("Alpha", 100).Follow("Alpha", {"Level"}, {"high", "low", "mid"});
    StartWith(project);
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_TIMEPLOT);
    const Ui plot = Plot();
    plot[IDC_TPLOT_CONFIGURE].Press();
    const Ui sheet = WaitForDialog(IDC_CFGTP_PLOTTED);
    sheet.ShowPage(2);
    WaitForDialog(IDC_CFGTP_BLOCKS);
    sheet[IDC_CFGTP_ADD].Press();
    sheet[IDOK].Press();
    sheet.WaitUntilGone();
    EXPECT_EQ(plot[IDC_TPLOT_ITEMS].Items(), (Texts{"ToAlpha.1.1"}));

    ProjectTree(Frame()).Select("Rule Blocks/ToAlpha");
    Command(IDM_SPREADSHEET);
    const Ui editor = Frame().Child("Quorvel_spsheet");
    editor.Child("Quorvel_spsheetbutton").Command(IDC_SHEET_SORT);
    const Ui sort = WaitForDialog(IDC_SORT_LIST);
    EXPECT_EQ(sort[IDC_SORT_LIST].Items(), (Texts{"Level", "Alpha"}));
    // Sorting starts with the column on top of the list, Level, whose terms run low, mid, high.
    // The high rule goes from row 1 to row 3.
    sort[IDC_SORT_GO].Press();
    sort.WaitUntilGone();
    EXPECT_EQ(plot[IDC_TPLOT_ITEMS].Items(), (Texts{"ToAlpha.3.1"}));

    for (const char* level : {"0", "10", "0", "10", "0", "10"})
        TypeInput(0, level);
    BringForward(plot);
    // The text alone could be right by chance of the row; the curve shows that the item still
    // samples the rule of high.
    ExpectTopAtEverySecondStep(plot);
}

TEST_F(TimePlotTest, AnEditOfTheRunningSystemIsMarkedYellow) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_TIMEPLOT);
    const Ui plot = Plot();
    plot[IDC_TPLOT_OUTPUTS].Press();
    TypeInput(0, "3");
    // New points for a term of Level, given in its editor.
    const Ui level = Frame().Child("Quorvel_interface", "Level");
    level.Post(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    const Ui editor = Frame().Child("Quorvel_editlv", "Level");
    std::vector<Ui> points = editor.All("Quorvel_defpoint");
    // Ordered by control id, so that points[1] does not depend on the order in which the windows
    // are listed.
    std::ranges::sort(points, {}, [](Ui point) { return GetDlgCtrlID(point); });
    ASSERT_GE(points.size(), 2u);
    points[1].Click({3, 3});
    editor[IDC_LVED_POINTX].Enter("4");
    TypeInput(0, "6");
    const RECT client = BringForward(plot);
    // The edit took a step of its own, then the outputs that it changed one more, and the typed value the newest.
    EXPECT_TRUE(ColumnHas(plot[IDC_TPLOT_AREA], client.right - 6, RGB(255, 255, 0)));
    EXPECT_FALSE(ColumnHas(plot[IDC_TPLOT_AREA], client.right - 3, RGB(255, 255, 0)));
    // The steps from the right edge are the typed 6, the changed outputs, the edit and the typed
    // 3. Only the edit, two steps or 6 pixels in, is yellow; its neighbours on both sides are not.
    EXPECT_FALSE(ColumnHas(plot[IDC_TPLOT_AREA], client.right - 9, RGB(255, 255, 0)));
    // Given a second time, the command ends the run. The edit has changed the project, so leaving
    // asks whether to save, and the test answers that question itself.
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_EXIT);
    AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDNO);
    EXPECT_EQ(WaitForExit(), 0u);
}

TEST_F(TimePlotTest, AnalyzersOpenOnlyDuringARun) {
    StartWith();
    Command(IDM_TIMEPLOT);
    Command(IDM_RULEANALYZER);
    EXPECT_TRUE(Frame().All("Quorvel_timeplot").empty());
    EXPECT_TRUE(Frame().All("Quorvel_RuleAnalyzer").empty());
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_TIMEPLOT);
    Command(IDM_RULEANALYZER);
    Frame().Child("Quorvel_RuleAnalyzer");
    // The same command that began the run ends it, and the analyzers have to close with it.
    Command(IDM_DEBUGINTERACTIVE);
    EXPECT_TRUE(Frame().All("Quorvel_timeplot").empty());
    EXPECT_TRUE(Frame().All("Quorvel_RuleAnalyzer").empty());
    Quit();
}

TEST_F(TimePlotTest, AnEleventhPlotIsRefusedAndClosingOneRenumbersTheOthers) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    for (int plot = 0; plot < 10; ++plot)
        Command(IDM_TIMEPLOT);
    Command(IDM_TIMEPLOT);
    // The text of the box names the limit, so the number 10 is checked along with the refusal.
    EXPECT_EQ(AnswerBox(MBCAP_INFORMATION, IDS_TPLOT_TOO_MANY_PLOTS),
              FormatText(ResourceText(IDS_TPLOT_TOO_MANY_PLOTS), {10}));
    EXPECT_EQ(Frame().All("Quorvel_timeplot").size(), 10u);

    Plot(1).Post(WM_CLOSE);
    // WM_CLOSE was only posted, so the program needs time to handle it before the titles are read.
    Program::Current().Settle();
    Plot(9);
    // Nine plots are left and numbered 1 to 9 without a gap, so the title ending in 10 must be
    // gone. The next plot opened takes that number again.
    EXPECT_EQ(Frame().All("Quorvel_timeplot", Format("%s - 10", ResourceText(IDS_TIMEPLOT_TITLE).c_str())).size(), 0u);
    Command(IDM_TIMEPLOT);
    Plot(10);
    Quit();
}

TEST_F(TimePlotTest, FreezingStopsTheCurvesAndLooksPressed) {
    language = Language::German;
    Start({.project = WriteWorkFile("DEMO.QVL", DemoProject().Text()), .language = language});
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_TIMEPLOT);
    const Ui plot = Plot();
    plot[IDC_TPLOT_INPUTS].Press();
    plot[IDC_TPLOT_OUTPUTS].Press();
    for (const char* level : {"2", "8", "2", "8"})
        TypeInput(0, level);
    const RECT client = BringForward(plot);
    plot[IDC_TPLOT_FREEZE].Press();
    Program::Current().Settle();
    const Ui area = plot[IDC_TPLOT_AREA];
    // The typed levels end in 2, 8: the 8 is hidden at the edge and the column at right - 3 shows
    // Alpha at 20, so the height of 80 is looked at while the curve is elsewhere.
    const COLORREF before = PixelAt(area, {client.right - 3, client.bottom - static_cast<int>(0.8 * client.bottom)});
    TypeInput(0, "5");
    Activate(plot);
    Program::Current().Settle();
    // Had the plot gone on, the 5 would have pushed the sample of 8 into this column and drawn
    // Alpha at this very height.
    EXPECT_EQ(PixelAt(area, {client.right - 3, client.bottom - static_cast<int>(0.8 * client.bottom)}), before);
    Screenshot("time_plot_german", Frame());

    plot[IDC_TPLOT_CONFIGURE].Press();
    const Ui sheet = WaitForDialog(IDC_CFGTP_PLOTTED);
    Screenshot("time_plot_sheet_german", sheet);
    sheet.ShowPage(1);
    WaitForDialog(IDC_CFGTP_PLOTTED);
    Screenshot("time_plot_terms_german", sheet);
    sheet.ShowPage(2);
    WaitForDialog(IDC_CFGTP_BLOCKS);
    Screenshot("time_plot_rules_german", sheet);
    sheet[IDCANCEL].Press();
    sheet.WaitUntilGone();
    Quit();
}

// The list draws a black item grey, as black would vanish on it; Cancel must leave it black.
TEST_F(TimePlotTest, CancellingTheColourDialogLeavesItemVariableAndTermAsTheyWere) {
    constexpr char kBlack[] = "COLOR = RED (0), GREEN (0), BLUE (0);";
    // The colours are put into the project's text, which is then started from the file. The 15
    // added below is the length of "TERMNAME = mid;", so the colour follows directly after that
    // statement.
    std::string text = DemoProject().Text();
    // Level is the first variable, so its term mid comes first.
    text.insert(text.find("TERMNAME = mid;") + 15, std::string(" ") + kBlack);
    text = ReplaceAll(text, "NAME = Level; BASEVAR = Units;", std::string("NAME = Level; BASEVAR = Units; ") + kBlack);
    Start({.project = WriteWorkFile("DEMO.QVL", text)});
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_TIMEPLOT);
    const Ui plot = Plot();
    plot[IDC_TPLOT_INPUTS].Press();
    plot[IDC_TPLOT_CONFIGURE].Press();
    const Ui sheet = WaitForDialog(IDC_CFGTP_PLOTTED);
    sheet.ShowPage(1);
    WaitForDialog(IDC_CFGTP_PLOTTED);
    SelectMany(sheet[IDC_CFGTP_INPUTS], {1});
    sheet[IDC_CFGTP_ADD].Press();
    sheet[IDOK].Press();
    sheet.WaitUntilGone();
    ASSERT_EQ(plot[IDC_TPLOT_ITEMS].Items(), (Texts{"Level", "Level.mid"}));

    // Row 0 is the variable Level and row 1 its term, two records that each keep a colour of their
    // own.
    for (const int row : {0, 1}) {
        plot[IDC_TPLOT_ITEMS].Select(row);
        plot.Command(IDM_TPLOTCOLOUR);
        const Ui colours = WaitForDialog();
        colours[IDCANCEL].Press();
        colours.WaitUntilGone();
    }
    Command(IDM_SAVE);
    const std::string saved = ReadWorkFile("DEMO.QVL");
    // Grey is what the list shows in place of black. Finding it in the saved project would mean
    // that Cancel had stored the shown colour over the real one.
    EXPECT_EQ(saved.find("RED (128), GREEN (128), BLUE (128)"), std::string::npos) << saved;
    Quit();
}

TEST_F(TimePlotTest, ARangeTooNarrowForTicksShowsItsEndsAndNothingHangs) {
    LinearProject project = DemoProject();
    // Its range of 0 to 1 is the text replaced below.
    project.Input("Flat", 1);
    // The file allows any range that a double can tell apart, here 1 and the next double above it.
    Start({.project = WriteWorkFile(
               "DEMO.QVL", ReplaceAll(project.Text(), "MIN(0.0), MAX(1.0)", "MIN(1.0), MAX(1.0000000000000002)"))});
    // Between two neighbouring doubles no tick can lie: less than half the gap added to 1 gives 1
    // again, so a loop that adds such steps until it passes the end would never finish. Reaching
    // Quit is the proof that none does.
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_TIMEPLOT);
    const Ui plot = Plot();
    plot[IDC_TPLOT_INPUTS].Press();
    EXPECT_EQ(plot[IDC_TPLOT_ITEMS].Items(), (Texts{"Flat", "Level"}));
    plot[IDC_TPLOT_ITEMS].Select(0);
    TypeInput(1, "3");
    Activate(plot);
    Screenshot("time_plot_flat", plot);
    Quit();
}

}  // namespace
}  // namespace qv::test
