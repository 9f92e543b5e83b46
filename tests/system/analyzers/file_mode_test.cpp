/*
 * Drives the time plot while a run takes its inputs from a pattern file, stepped through with the
 * buttons of the file mode dialog. The tests write such a file, choose it and open a plot, then
 * read pixels, window bounds or the saved layout. Pixels and drags need the plot in front and
 * uncovered, so the windows are activated, moved apart and settled first.
 */
#include "system/analyzers/time_plot_test.h"

namespace qv::test {
namespace {

class TimePlotFileModeTest : public TimePlotTest {
protected:
    // Looks the dialog up by its status field on each call, so no handle is held between steps.
    Ui Player() const { return WaitForDialog(IDC_FILEMODE_STATUS); }
};

TEST_F(TimePlotFileModeTest, AChangeOfDirectionIsMarkedRed) {
    StartWith();
    Command(IDM_DEBUGFILE);
    ChooseFile(WriteRamp("RAMP.PTN", 20));
    Command(IDM_TIMEPLOT);
    const Ui plot = Frame().Child("Quorvel_timeplot");
    EXPECT_TRUE(plot[IDC_TPLOT_BAND].IsVisible());
    plot[IDC_TPLOT_INPUTS].Press();
    plot[IDC_TPLOT_OUTPUTS].Press();
    for (int step = 0; step < 4; ++step)
        Player()[IDC_FILEMODE_STEP].Press();
    Player()[IDC_FILEMODE_STEPBACK].Press();
    Player()[IDC_FILEMODE_STEPBACK].Press();

    // WM_MDIACTIVATE goes to the MDI client, the plot's parent, with the child to activate in
    // wParam.
    Ui(GetParent(plot)).Send(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(static_cast<HWND>(plot)));
    SetWindowPos(plot, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
    Program::Current().Settle();
    const Ui area = plot[IDC_TPLOT_AREA];
    RECT client;
    GetClientRect(area, &client);
    // The step back is the second newest step; the newest lies on the edge, out of sight.
    EXPECT_TRUE(ColumnHas(area, client.right - 3, RGB(255, 0, 0)));
    // A step is 3 pixels wide. After four steps forward and two back, right - 3 is the first step
    // back and right - 6 the last step forward, so only the turn itself is red.
    EXPECT_FALSE(ColumnHas(area, client.right - 6, RGB(255, 0, 0)));
    Screenshot("time_plot_file_mode", Frame());
    Quit();
}

TEST_F(TimePlotFileModeTest, TheBandShowsTheRecordsLabels) {
    std::string file =
        "Ramp DEMO\r\n      Mood.high Mood.mid Mood.low Level\r\n-----------------------------------------\r\n";
    // The columns follow the header: record 13 reads "Rec13 0 1 1 3", so Mood.mid alternates and
    // Level runs through its last digit.
    for (int record = 1; record <= 30; ++record)
        file += Format("Rec%02d 0 %d 1 %d\r\n", record, record % 2, record % 10);
    StartWith();
    Command(IDM_DEBUGFILE);
    ChooseFile(WriteWorkFile("LABELS.PTN", file));
    EXPECT_EQ(Player()[IDC_FILEMODE_STATUS].Text(), "Record 1/30: Rec01");
    Command(IDM_TIMEPLOT);
    const Ui plot = Frame().Child("Quorvel_timeplot");
    plot[IDC_TPLOT_OUTPUTS].Press();
    for (int step = 0; step < 25; ++step)
        Player()[IDC_FILEMODE_STEP].Press();
    Ui(GetParent(plot)).Send(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(static_cast<HWND>(plot)));
    SetWindowPos(plot, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
    // Moved down out of the way, as the plot has just taken the top left corner.
    SetWindowPos(GetParent(Player()), nullptr, 0, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SetWindowPos(Player(), nullptr, 0, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Program::Current().Settle();
    Screenshot("time_plot_labels", Frame());
    Quit();
}

TEST_F(TimePlotFileModeTest, DraggingTheBandCursorSetsTheBandsHeight) {
    StartWith();
    Command(IDM_DEBUGFILE);
    ChooseFile(WriteRamp("RAMP.PTN", 20));
    Command(IDM_TIMEPLOT);
    const Ui plot = Frame().Child("Quorvel_timeplot");
    plot[IDC_TPLOT_OUTPUTS].Press();
    SetWindowPos(GetParent(Player()), nullptr, 0, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SetWindowPos(Player(), nullptr, 0, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Activate(plot);
    SetWindowPos(plot, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
    Program::Current().Settle();
    const Ui band = plot[IDC_TPLOT_BAND];
    const POINT centre = band.Centre();
    const int top = band.Bounds().top;
    // Up by 20 pixels makes the band higher; far down stops it at nothing.
    band.Drag(centre, {centre.x, centre.y - 20});
    EXPECT_EQ(band.Bounds().top, top - 20);
    Command(IDM_SAVE);
    const std::string layout = ReadWorkFile("DEMO.CFG");
    // The last number is the band's height: 50 for a new plot, plus the 20 pixels dragged.
    EXPECT_NE(layout.find("  3  0  1  70"), std::string::npos) << layout;
    // 400 pixels are more than the 70 left, so the height must stop at 0 and not go negative.
    band.Drag(centre, {centre.x, centre.y + 400});
    Command(IDM_SAVE);
    EXPECT_NE(ReadWorkFile("DEMO.CFG").find("  3  0  1  0"), std::string::npos) << ReadWorkFile("DEMO.CFG");
    Quit();
}

}  // namespace
}  // namespace qv::test
