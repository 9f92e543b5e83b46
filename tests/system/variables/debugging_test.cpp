/*
 * Drives the variable editors while the debugger runs and compares the output, the colours in the
 * plots and the messages on the bus with results worked out by hand. Most tests start the plant
 * project, start the run, drag the cursor of speed and then read drive. The terms of speed decide
 * the degrees of the rules, and these decide where drive ends up. The command that starts the run
 * also ends it, and editors opened before the run are used on during it.
 */
#include "engine/api/bus_messages.h"
#include "resources/ids/debug.h"
#include "system/harness/bus_spy.h"
#include "system/variables/fixture.h"

namespace qv::test {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kAreaGrey = RGB(128, 128, 128);
constexpr COLORREF kArrowGrey = RGB(192, 192, 192);

class DebuggingTest : public VariablesTest {
protected:
    // Works in the cursor's own coordinates, where the tip is 6 pixels from the left edge. The
    // drag covers the distance between the tip and the wanted value in the plot: with the tip at
    // 100 and the value at 150, it goes from 6 to 56. A value outside the range is allowed; the
    // cursor then stops at the end.
    static void DragCursorTo(Ui editor, double value) {
        const Ui cursor = editor[IDC_LVED_CURSOR];
        const LONG tip = cursor.Bounds().left + 6 - editor[IDC_LVED_PLOT].Bounds().left;
        cursor.Drag({6, 6}, {6 + At(editor, value, 0).x - tip, 6});
    }

    // Reads the number in front of the unit, as in "50.0000 Units". Outside a run the field holds
    // the unit alone, and std::stod would throw.
    static double ShownValue(Ui editor) { return std::stod(editor[IDC_LVED_VALUE].Text()); }
};

TEST_F(DebuggingTest, TheCursorSetsAnInputAndEditsTakeEffectAtOnce) {
    StartWith();
    const Ui drive = OpenEditor("drive");
    Command(IDM_DEBUGINTERACTIVE);
    const Ui speed = OpenEditor("speed");
    // An output shows its cursor too, but it can't be dragged. Terms can't be added during the
    // run.
    EXPECT_TRUE(drive[IDC_LVED_CURSOR].IsVisible());
    EXPECT_FALSE(drive[IDC_LVED_CURSOR].IsEnabled());
    EXPECT_FALSE(speed[IDC_LVED_NEWTERM].IsEnabled());

    DragCursorTo(speed, 50);
    EXPECT_EQ(speed[IDC_LVED_VALUE].Text(), "50.0000 Units");
    // At 50 medium has the degree 1 and slow 0, so the result is the peak of strong.
    EXPECT_NEAR(ShownValue(drive), 80, 0.01);
    // 0.8 slow and 0.2 medium
    DragCursorTo(speed, 30);
    // 0.8 * 20 + 0.2 * 80 = 32, with the peaks of weak and strong at 20 and 80.
    EXPECT_NEAR(ShownValue(drive), 32, 0.01);

    // Now slow reaches 1 as well: (20 + 0.2 * 80) / 1.2
    DefPoints(speed)[1].Click({3, 3});
    // Slow now stays at 1 up to 40, so 30 lies on its flat part. Medium still gives 0.2 there.
    speed[IDC_LVED_POINTX].Enter("40");
    EXPECT_NEAR(ShownValue(drive), 30, 0.01);

    // The peak of weak goes from 20 to 8.
    OpenEditor("drive");
    DefPoints(drive)[1].Click({3, 3});
    drive[IDC_LVED_POINTX].Enter("8");
    // (8 + 0.2 * 80) / 1.2 = 20.
    EXPECT_NEAR(ShownValue(drive), 20, 0.01);
    // An arrow is black up to the degree of its term and grey above. Strong has 0.2, so 0.16 is
    // black and 0.55 grey.
    EXPECT_EQ(ColourAt(drive, 81, 0.16), kBlack);
    EXPECT_EQ(ColourAt(drive, 81, 0.55), kArrowGrey);

    Command(IDM_DEBUGINTERACTIVE);
    EXPECT_FALSE(speed[IDC_LVED_CURSOR].IsVisible());
    EXPECT_EQ(speed[IDC_LVED_VALUE].Text(), "Units");
}

TEST_F(DebuggingTest, TheKernelHearsOfADragOnceAtItsEnd) {
    StartWith();
    BusSpy bus(OpenIntermediateEditor("level"));
    Command(IDM_DEBUGINTERACTIVE);
    // Takes what the spy has heard since the last call, so a call whose result is dropped clears
    // the earlier messages away.
    const auto commands = [&bus] {
        return bus.Take({DBGM_SETCRISP, DBGM_SETTERMPOINTS, DBGM_GETXCOM, DBGM_GETFUZZY, DBGM_ENDCHANGE});
    };
    // On hearing of the change, the other windows put their own requests in right behind it.
    const auto expectSent = [&](const std::vector<unsigned>& expected) {
        // Compares the first message and the last ones, and cuts out what other windows sent in
        // between. With two expected messages, the first and the last heard remain. The size check
        // must come first, or the iterators would leave the vector. The count makes sure that the
        // change itself was sent once.
        std::vector<unsigned> heard = commands();
        ASSERT_GE(heard.size(), expected.size());
        EXPECT_EQ(std::ranges::count(heard, expected.front()), 1);
        heard.erase(heard.begin() + 1, heard.end() - (std::ssize(expected) - 1));
        EXPECT_EQ(heard, expected);
    };

    const Ui speed = OpenEditor("speed");
    commands();
    speed[IDC_LVED_CURSOR].MoveMouse({6, 6});
    // While the button is down, the editor shows the new value, but none of the watched messages
    // goes out. They follow when the button is let go.
    SetMouseButton(true);
    for (const double value : {20, 40, 50})
        speed[IDC_LVED_PLOT].MoveMouse(At(speed, value, 0));
    EXPECT_EQ(speed[IDC_LVED_VALUE].Text(), "50.0000 Units");
    EXPECT_TRUE(commands().empty());
    SetMouseButton(false);
    expectSent({DBGM_SETCRISP, DBGM_ENDCHANGE});

    // Moves the end of slow's flat part. A changed input is followed by DBGM_GETFUZZY, a changed
    // output, as below, by DBGM_GETXCOM.
    speed[IDC_LVED_PLOT].Drag(At(speed, 25, 1), At(speed, 40, 1));
    expectSent({DBGM_SETTERMPOINTS, DBGM_ENDCHANGE, DBGM_GETFUZZY, DBGM_ENDCHANGE});

    const Ui drive = OpenEditor("drive");
    commands();
    drive[IDC_LVED_PLOT].Drag(At(drive, 20, 1), At(drive, 30, 1));
    expectSent({DBGM_SETTERMPOINTS, DBGM_ENDCHANGE, DBGM_GETXCOM, DBGM_ENDCHANGE});
}

// With speed at 30, low and weak have the degree 0.8, high and strong 0.2.
TEST_F(DebuggingTest, BarsAndAreasFollowTheInput) {
    // Gives drive another method, for which the plot shows filled areas instead of arrows.
    StartWithVariant({{"(drive, COM)", "(drive, FCOA, STEPS (256))"}});
    const Ui level = OpenIntermediateEditor("level");
    const Ui drive = OpenEditor("drive");
    Command(IDM_DEBUGINTERACTIVE);
    DragCursorTo(OpenEditor("speed"), 30);

    OpenEditor("drive");
    // The area of weak is cut off at 0.8 and that of strong at 0.2, so a point is tested just
    // below and just above each cut.
    EXPECT_EQ(ColourAt(drive, 22, 0.75), kAreaGrey);
    EXPECT_NE(ColourAt(drive, 22, 0.85), kAreaGrey);
    EXPECT_EQ(ColourAt(drive, 82, 0.15), kAreaGrey);
    EXPECT_NE(ColourAt(drive, 82, 0.25), kAreaGrey);

    ProjectTree(Frame()).Select("Intermediates/level");
    PressKey(VK_RETURN);
    // The bars of level end at the same degrees, 0.8 and 0.2, with black above them.
    EXPECT_EQ(ColourAt(level, 25, 0.75), RGB(255, 0, 0));
    EXPECT_EQ(ColourAt(level, 25, 0.85), kBlack);
    EXPECT_EQ(ColourAt(level, 75, 0.15), RGB(0, 128, 0));
    EXPECT_EQ(ColourAt(level, 75, 0.25), kBlack);

    // The arrows of the new method stand under the peaks.
    const Ui sheet = OpenVariableSheet("Outputs/drive");
    sheet[IDC_LVNAME_METHOD].Select(0);
    sheet[IDOK].Press();
    OpenEditor("drive");
    // At 0.55 the arrow of weak is still below its degree 0.8, that of strong already above 0.2.
    EXPECT_EQ(ColourAt(drive, 21, 0.55), kBlack);
    EXPECT_EQ(ColourAt(drive, 81, 0.55), kArrowGrey);
}

TEST_F(DebuggingTest, AGridThatCostsPointsCanBeTakenBack) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    const Ui drive = OpenEditor("drive");
    const Ui speed = OpenEditor("speed");
    speed[IDC_LVED_GRID].Press();
    const Ui sheet = WaitForDialog(IDC_LVGRID_X);
    sheet[IDC_LVGRID_X].SetText("50");
    sheet[IDC_LVGRID_SNAP].SetChecked(true);
    sheet[IDOK].Press();
    // A grid of 50 has no place for the points at 25 and 75. The answer No takes the grid back.
    AnswerBox(MBCAP_INFORMATION, IDS_LVPROP_POINTS_LOST, IDNO);

    DragCursorTo(speed, 30);
    // The running kernel must still have the old terms, which give 32 at 30.
    EXPECT_NEAR(ShownValue(drive), 32, 0.01);
    Command(IDM_DEBUGINTERACTIVE);
    EXPECT_EQ(SavedOutline("speed", 1), "0:0 25:0 50:1 75:0 100:0");
}

TEST_F(DebuggingTest, AnInverseTermKeepsItsBaseWhenAllTermsAreSentAgain) {
    // The rule for strong now asks for "not fast". The string is split after \xAA because the "f"
    // and "a" of "fast" would otherwise be read as further hexadecimal digits.
    StartWithVariant({{"GREEN (0), BLUE (255);", "GREEN (0), BLUE (255); INVERSE = ON;"},
                      {"speed = medium",
                       "speed = \xAA"
                       "fast"}});
    const Ui drive = OpenEditor("drive");
    Command(IDM_DEBUGINTERACTIVE);
    const Ui speed = OpenEditor("speed");
    // Sends the terms again. Fast is 0 at 30, so its inverse must still count as 1 afterwards.
    speed[IDC_LVED_DISTRIBUTE].Press();
    AnswerBox(MBCAP_INFORMATION, IDS_LVED_CONFIRM_DISTRIBUTE);
    DragCursorTo(speed, 30);
    // 0.8 slow and 1 not fast: (0.8 * 20 + 80) / 1.8
    EXPECT_NEAR(ShownValue(drive), 53.33, 0.01);
}

TEST_F(DebuggingTest, TheKeyboardMovesTheCursorAndEndingTheRunLetsGo) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    const Ui speed = OpenEditor("speed");
    DragCursorTo(speed, 150);
    EXPECT_EQ(ShownValue(speed), 100);

    speed[IDC_LVED_CURSOR].Focus();
    // The first Left only takes hold of the cursor and Up doesn't change the value, so two of the
    // three Lefts count, each for one pixel. Return ends the drag.
    for (const int key : {VK_LEFT, VK_LEFT, VK_UP, VK_LEFT, VK_RETURN})
        PressKey(key);
    EXPECT_NEAR(ShownValue(speed), 100 - 200.0 / (Width(speed[IDC_LVED_PLOT].Bounds()) - 9), 0.01);

    // Starts a drag that no Return ends. Ending the run must free the mouse, so that it can reach
    // the full height of the screen again.
    PressKey(VK_LEFT);
    Command(IDM_DEBUGINTERACTIVE);
    RECT clip{};
    GetClipCursor(&clip);
    EXPECT_EQ(Height(clip), GetSystemMetrics(SM_CYSCREEN));
}

TEST_F(DebuggingTest, AnOutputChangesItsMethodAndRangeInTheRunningKernel) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    DragCursorTo(OpenEditor("speed"), 30);
    const Ui drive = OpenEditor("drive");

    const Ui sheet = OpenVariableSheet("Outputs/drive");
    EXPECT_FALSE(sheet[IDC_LVNAME_NAME].IsEnabled() || sheet[IDC_LVNAME_INPUT].IsEnabled());
    // The second method takes the peak of the strongest term. That is weak with 0.8 against 0.2,
    // and the doubled range moves its peak from 20 to 40.
    sheet[IDC_LVNAME_METHOD].Select(1);
    sheet.ShowPage(1);
    EXPECT_FALSE(sheet[IDC_LVRANGE_MAXCODE].IsEnabled());
    sheet[IDC_LVRANGE_MAX].SetText("200");
    sheet[IDOK].Press();

    // The mean of the maximum is the peak of weak, now at 40.
    EXPECT_NEAR(ShownValue(drive), 40, 0.01);
    EXPECT_EQ(ColourAt(drive, 25, 0.45), kAreaGrey);
    EXPECT_NE(ColourAt(drive, 85, 0.45), kAreaGrey);
}

TEST_F(DebuggingTest, TheResultViewOfAHyperOutputCycles) {
    StartWith("examples/WASHER.QVL");
    const Ui spin = OpenEditor("Spin");
    EXPECT_FALSE(spin[IDC_LVED_RESULTVIEW].IsEnabled());
    Command(IDM_DEBUGINTERACTIVE);
    const Ui inputs = Frame().Child("Quorvel_debug");
    // Fabric.delicate fires the rules for Spin.
    inputs[IDC_WATCH_INPUTS].Select(0);
    inputs[IDC_WATCH_VALUE].Enter("1");
    OpenEditor("Spin");

    const auto shows = [&](COLORREF colour) {
        // Looks along a line low in the plot, at every second value, since where the colour
        // appears isn't fixed.
        for (int value = 1; value < 100; value += 2)
            if (ColourAt(spin, value, 0.05) == colour)
                return true;
        return false;
    };
    constexpr COLORREF kPositive = RGB(200, 230, 200);
    // The button goes round three views, and the second one shows the colour. Five looks cover the
    // whole round and the start of the next.
    for (const bool positiveView : {false, true, false, false, true}) {
        EXPECT_EQ(shows(kPositive), positiveView);
        spin[IDC_LVED_RESULTVIEW].Press();
    }
}

}  // namespace
}  // namespace qv::test
