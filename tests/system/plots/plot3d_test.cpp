/*
 * Opens plots in the running program and works them as a user would, with buttons, menu commands,
 * drags and the Esc key. Each test brings the program into debugging before it asks for a plot.
 * Several keep the pixels of the drawing area, act, and expect them to differ or to return to the
 * same picture. Others look for the red of a marker or the green of the trace, or read the watched
 * values that the plot and the typed inputs share.
 */
#include <algorithm>
#include <string>

#include "platform/win/geometry.h"
#include "platform/win/window.h"
#include "resources/ids/variable_sheet.h"
#include "system/plots/plots_test.h"

namespace qv::test {
namespace {

TEST_F(PlotTest, A3dPlotShowsTheSurfaceOfTheFirstOutputOverTheFirstTwoInputs) {
    Debug();
    Command(IDM_PLOT3D);
    const Ui plot = Plot3d();
    EXPECT_EQ(plot.Text(), "3D Plot - 1");
    const Ui dialog = Dialog(plot);
    EXPECT_EQ(dialog[IDC_3D_X].Items(), (Texts{"A", "B"}));
    EXPECT_EQ(dialog[IDC_3D_X].Text(), "A");
    EXPECT_EQ(dialog[IDC_3D_Y].Text(), "B");
    EXPECT_EQ(dialog[IDC_3D_OUTPUT].Text(), "Z");
    EXPECT_EQ(dialog[IDC_3D_STEP].Text(), "5 %");
    Screenshot("plot3d_first");

    const Ui area = dialog[IDC_3D_AREA];
    const std::vector<COLORREF> first = Pixels(area);
    dialog[IDC_3D_LEFT].Press();
    EXPECT_NE(Pixels(area), first);
    // One press came before the loop, so 35 more make 36 turns of 10 degrees, and the picture must
    // match the first to the pixel.
    for (int turn = 1; turn < 36; ++turn)
        dialog[IDC_3D_LEFT].Press();
    EXPECT_EQ(Pixels(area), first) << "a full turn";

    dialog[IDC_3D_SCHEME].Press();
    EXPECT_NE(Pixels(area), first);
    Screenshot("plot3d_scheme");
    // The press above counts too, so six more go through all seven schemes and back to the first.
    for (int scheme = 1; scheme < 7; ++scheme)
        dialog[IDC_3D_SCHEME].Press();
    EXPECT_EQ(Pixels(area), first) << "seven schemes";
}

TEST_F(PlotTest, TheCursorButtonShowsAndHidesTheCursorAtOnce) {
    Debug();
    Command(IDM_PLOT3D);
    const Ui dialog = Dialog(Plot3d());
    const Ui area = dialog[IDC_3D_AREA];
    const std::vector<COLORREF> withCursor = Pixels(area);
    dialog[IDC_3D_CURSOR].Press();
    EXPECT_NE(Pixels(area), withCursor);
    dialog[IDC_3D_CURSOR].Press();
    EXPECT_EQ(Pixels(area), withCursor);
}

TEST_F(PlotTest, ADoubleClickKeepsThePlotTurningAndTiltingStopsAtTheTop) {
    Debug();
    Command(IDM_PLOT3D);
    const Ui dialog = Dialog(Plot3d());
    EXPECT_FALSE(dialog[IDC_3D_STOP].IsEnabled());
    dialog[IDC_3D_LEFT].DoubleClick(dialog[IDC_3D_LEFT].Centre());
    WaitUntil("the plot turns", [&] { return dialog[IDC_3D_STOP].IsEnabled(); });
    EXPECT_EQ(FocusedWindow(), dialog[IDC_3D_STOP]) << "Space stops it";
    EXPECT_FALSE(dialog[IDC_3D_RIGHT].IsEnabled());
    EXPECT_TRUE(dialog[IDC_3D_SCHEME].IsEnabled());
    // The first command hides the selectors and the second shows them again. Neither may enable
    // the buttons that are locked while the plot turns.
    Plot3d().Command(IDM_3DSELECTORS);
    EXPECT_FALSE(dialog[IDC_3D_RIGHT].IsEnabled()) << "hiding the selectors leaves the buttons as they are";
    Plot3d().Command(IDM_3DSELECTORS);
    const Ui area = dialog[IDC_3D_AREA];
    // Nothing is pressed between this picture and the next, so a difference shows that the plot
    // turns by itself.
    const std::vector<COLORREF> turning = Pixels(area);
    WaitUntil("the next picture", [&] { return Pixels(area) != turning; });
    dialog[IDC_3D_STOP].Press();
    WaitUntil("the plot stops", [&] { return dialog[IDC_3D_RIGHT].IsEnabled(); });
    EXPECT_FALSE(dialog[IDC_3D_STOP].IsEnabled());

    dialog.Command(IDC_3D_UP, BN_DOUBLECLICKED);
    EXPECT_TRUE(dialog[IDC_3D_STOP].IsEnabled());
    WaitUntil("the tilt reaches the top", [&] { return !dialog[IDC_3D_STOP].IsEnabled(); });
    // The stop button goes off in the middle of the tick that then gives the focus away.
    Program::Current().Settle();
    EXPECT_FALSE(dialog[IDC_3D_UP].IsEnabled());
    EXPECT_TRUE(dialog[IDC_3D_RIGHT].IsEnabled());
    // The button for tilting up is disabled at the top and cannot hold the focus, so the opposite
    // one gets it.
    EXPECT_EQ(FocusedWindow(), dialog[IDC_3D_DOWN]);
    Screenshot("plot3d_from_above");
}

// A tap comes and goes between two pictures, which take a few milliseconds of the 55 between them.
TEST_F(PlotTest, EscTappedOrHeldStopsTheTurningAtTheNextPicture) {
    Debug();
    Command(IDM_PLOT3D);
    const Ui dialog = Dialog(Plot3d());
    const Ui area = dialog[IDC_3D_AREA];
    for (const bool held : {false, true}) {
        dialog.Command(IDC_3D_RIGHT, BN_DOUBLECLICKED);
        EXPECT_TRUE(dialog[IDC_3D_STOP].IsEnabled());
        // Waiting for a new picture makes sure that the turning is under way before Esc comes;
        // otherwise only its start would be tested.
        const std::vector<COLORREF> turning = Pixels(area);
        WaitUntil("the next picture", [&] { return Pixels(area) != turning; });
        if (held)
            SetKey(VK_ESCAPE, true);
        else
            PressKey(VK_ESCAPE);
        WaitUntil(held ? "held Esc to stop the turning" : "a tap of Esc to stop the turning",
                  [&] { return !dialog[IDC_3D_STOP].IsEnabled(); });
        // The held key is let go only after the plot has stopped, so it is the press that stops it
        // and not the release.
        if (held)
            SetKey(VK_ESCAPE, false);
        EXPECT_TRUE(dialog[IDC_3D_RIGHT].IsEnabled());
    }
}

TEST_F(PlotTest, DraggingTheMarkerOfAScaleSetsItsInput) {
    Debug();
    Command(IDM_PLOT3D);
    const Ui area = Dialog(Plot3d())[IDC_3D_AREA];
    const std::vector<POINT> red = PointsOf(area, RGB(255, 0, 0));
    ASSERT_FALSE(red.empty());
    // The left marker is the leftmost: on the front left edge, at A = 1 of 0..10.
    const POINT marker = ToClient(area, red.front());
    EXPECT_EQ(Shown(IDC_WATCH_INPUTS, 0), "1.0000");
    // Markers are found in screen coordinates and dragged in those of the area, hence ToClient
    // above. The drag takes hold 2 pixels right of and 4 below the point found, to land inside the
    // marker and not on its rim. The checks below give a range and no exact value, since that
    // depends on the size of the drawing.
    area.Drag({marker.x + 2, marker.y + 4}, {marker.x + 80, marker.y + 20});
    const double value = std::stod(Shown(IDC_WATCH_INPUTS, 0));
    EXPECT_GT(value, 2);
    EXPECT_LT(value, 10);
    EXPECT_NE(PointsOf(area, RGB(255, 0, 0)).front().x, red.front().x) << "the marker follows";

    // Dropped far off its scale, it goes back and the input stays.
    const POINT moved = ToClient(area, PointsOf(area, RGB(255, 0, 0)).front());
    // The same x with y = 2 ends near the top of the area, far from the front edge where the scale
    // runs.
    area.Drag({moved.x + 2, moved.y + 4}, {moved.x + 2, 2});
    EXPECT_EQ(std::stod(Shown(IDC_WATCH_INPUTS, 0)), value);
}

TEST_F(PlotTest, TheTraceMarksEachOperatingPointUntilItIsCleared) {
    Debug();
    Command(IDM_PLOT3D);
    const Ui dialog = Dialog(Plot3d());
    const Ui area = dialog[IDC_3D_AREA];
    constexpr COLORREF kGreen = RGB(0, 255, 0);
    EXPECT_FALSE(dialog[IDC_3D_CLEARTRACE].IsEnabled());
    // The menu command reaches the plot even while its button is disabled, so it must cope with
    // having no trace to clear.
    Plot3d().Command(IDM_3DCLEARTRACE);
    EXPECT_TRUE(PointsOf(area, kGreen).empty()) << "no trace while it is off";

    dialog[IDC_3D_TRACE].Press();
    EXPECT_TRUE(dialog[IDC_3D_CLEARTRACE].IsEnabled());
    // The two inputs are typed one after the other, so the operating point moves twice with the
    // trace on. Reading the second value back shows that it has arrived before the pixels are
    // searched.
    Type(0, "3");
    Type(1, "6");
    EXPECT_EQ(Shown(IDC_WATCH_INPUTS, 1), "6.0000");
    Screenshot("plot3d_trace");
    EXPECT_FALSE(PointsOf(area, kGreen).empty());
    dialog[IDC_3D_LEFT].Press();
    EXPECT_FALSE(PointsOf(area, kGreen).empty()) << "the trace turns with the plot";
    dialog[IDC_3D_CLEARTRACE].Press();
    EXPECT_TRUE(PointsOf(area, kGreen).empty());
}

TEST_F(PlotTest, TheSelectorsFollowTheToolBarOrTakeARowOfTheirOwn) {
    Debug();
    Command(IDM_PLOT3D);
    const Ui dialog = Dialog(Plot3d());
    EXPECT_GT(dialog[IDC_3D_X].Bounds().top, dialog[IDC_3D_LEFT].Bounds().bottom) << "a narrow window";
    // The frame is widened first, because a maximized MDI child gets no more room than the frame's
    // client area offers.
    PlaceWindow(Frame(), {0, 0, 1270, 900});
    Plot3d().Post(WM_SYSCOMMAND, SC_MAXIMIZE);
    Program::Current().Settle();
    EXPECT_EQ(dialog[IDC_3D_X].Bounds().top, 3);
    EXPECT_GT(dialog[IDC_3D_X].Bounds().left, dialog[IDC_3D_HELP].Bounds().right);
    Screenshot("plot3d_wide");

    Command(IDM_TBPLOT3D);
    EXPECT_FALSE(dialog[IDC_3D_LEFT].IsVisible());
    EXPECT_EQ(dialog[IDC_3D_X].Bounds().top, 5);
    EXPECT_GT(dialog[IDC_3D_AREA].Bounds().top, dialog[IDC_3D_X].Bounds().bottom);
    dialog.Command(IDC_3D_SELECTORS);
    EXPECT_FALSE(dialog[IDC_3D_X].IsVisible());
    // A hidden control keeps its bounds, so the selector still marks the row that the area now
    // takes over.
    EXPECT_LT(dialog[IDC_3D_AREA].Bounds().top, dialog[IDC_3D_X].Bounds().bottom) << "the area starts at the top";
    Screenshot("plot3d_bare");
}

TEST_F(PlotTest, ANewRangeOfTheOutputRedrawsTheSurfaceAndItsLegend) {
    Debug();
    Command(IDM_PLOT3D);
    const Ui plot = Plot3d();
    const std::vector<COLORREF> before = Pixels(plot);
    const Ui sheet = OpenVariableSheet("Outputs/Z");
    sheet.ShowPage(1);
    sheet[IDC_LVRANGE_MAX].SetText("20");
    sheet[IDOK].Press();
    EXPECT_NE(Pixels(plot), before);
    Screenshot("plot3d_new_range");
}

TEST_F(PlotTest, AnOnlyInputIsPlottedAgainstItself) {
    LinearProject project;
    // With one input both axes fall back to A, in either kind of plot. Z follows A over the same
    // range, so typing 4 gives 4.0000.
    project.Input("A", 10).Output("Z", 10).Follow("Z", {"A"});
    Debug(project);
    for (const int plot : {IDM_PLOT3D, IDM_TRPLOT}) {
        Command(plot);
        const Ui dialog = Dialog(Frame().Child(plot == IDM_PLOT3D ? "Quorvel_3dplot" : "Quorvel_transplot"));
        EXPECT_EQ(dialog[plot == IDM_PLOT3D ? IDC_3D_X : IDC_TR_X].Text(), "A");
        EXPECT_EQ(dialog[plot == IDM_PLOT3D ? IDC_3D_Y : IDC_TR_Y].Text(), "A");
    }
    Type(0, "4");
    EXPECT_EQ(Shown(IDC_WATCH_OUTPUTS, 0), "4.0000");
    Screenshot("plots_one_input");
}

TEST_F(PlotTest, ThePlotSpeaksGerman) {
    Debug(TwoInputs(), Language::German);
    Command(IDM_PLOT3D);
    EXPECT_EQ(Plot3d().Text(), "3D-Diagramm - 1");
    Screenshot("plot3d_german");
}

TEST_F(PlotTest, TenPlotsAreTheMostAndClosingOneRenumbersTheOthers) {
    Debug();
    for (int plot = 0; plot < 10; ++plot)
        Command(IDM_PLOT3D);
    // The eleventh plot must be refused with a box, and the count of ten below shows that the try
    // left no window behind.
    Command(IDM_PLOT3D);
    AnswerBox(MBCAP_INFORMATION, IDS_PLOT3D_TOO_MANY);
    EXPECT_EQ(Frame().All("Quorvel_3dplot").size(), 10u);
    Frame().Child("Quorvel_3dplot", "3D Plot - 1").Post(WM_CLOSE);
    Program::Current().Settle();
    Texts titles;
    for (const Ui plot : Frame().All("Quorvel_3dplot"))
        titles.push_back(plot.Text());
    // The frame need not list its children in the order of their titles. Sorting as text works
    // because the numbers 1 to 9 have one digit each; "10" would come before "2".
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles.size(), 9u);
    EXPECT_EQ(titles.front(), "3D Plot - 1");
    EXPECT_EQ(titles.back(), "3D Plot - 9");
}

TEST_F(PlotTest, A3dPlotNeedsACrispInputAndADefuzzifiedOutput) {
    LinearProject project;
    project.Input("A", 10, "FUZZY").Output("Z", 10).Follow("Z", {"A"});
    Debug(project);
    Command(IDM_PLOT3D);
    AnswerBox(MBCAP_INFORMATION, IDS_PLOT_NO_VARIABLES);
    EXPECT_TRUE(Frame().All("Quorvel_3dplot").empty());
}

// The file's MIN = MAX is refused when it is read, so the input keeps the widest range.
TEST_F(PlotTest, AnInputWhoseRangeTheFileGotWrongDrawsWithoutHanging) {
    LinearProject project;
    project.Input("A", 0).Input("B", 10).Output("Z", 10).Follow("Z", {"A", "B"});
    Debug(project);
    Command(IDM_PLOT3D);
    const Ui dialog = Dialog(Plot3d());
    dialog[IDC_3D_LEFT].Press();
    Screenshot("plot3d_no_range");
    EXPECT_TRUE(Plot3d().IsVisible());
}

// The file allows any range that a double can tell apart, here 1 and the next double above it: both kinds of plot
// draw their scales' ends and their grids without hanging.
TEST_F(PlotTest, AnInputOfTheNarrowestRangeDrawsWithoutHanging) {
    const LinearProject project = TwoInputs();
    // The upper end is 1 + 2^-52, so the range is only about 2.2e-16 wide, and adding a small part
    // of it to 1 gives 1 again. A loop that walked the scale by adding such steps would never
    // reach its end.
    Start({.project = WriteWorkFile(
               "DEMO.QVL", ReplaceAll(project.Text(), "NAME = A; BASEVAR = Units;\nLVRANGE = MIN(0.0), MAX(10.0)",
                                      "NAME = A; BASEVAR = Units;\nLVRANGE = MIN(1.0), MAX(1.0000000000000002)"))});
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_PLOT3D);
    Command(IDM_TRPLOT);
    EXPECT_TRUE(Plot3d().IsVisible());
    EXPECT_TRUE(Transfer().IsVisible());
    EXPECT_EQ(Dialog(Transfer())[IDC_TR_X].Text(), "A");
    Screenshot("plots_narrowest_range");
    // The transfer plot was opened last and is the active one. The 3D plot is brought to the front
    // so that its own picture can be taken; WM_MDIACTIVATE expects the child's handle in wParam.
    Frame().Child("MDIClient").Send(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(HWND(Plot3d())));
    Program::Current().Settle();
    Screenshot("plot3d_narrowest_range", Plot3d());
}

}  // namespace
}  // namespace qv::test
