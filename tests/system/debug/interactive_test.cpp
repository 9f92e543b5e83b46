/*
 * Works the debug window as a user does, through its lists, value field, slider, menu commands and
 * message boxes, and reads the results back from its rows. A test usually starts the program with
 * a generated or copied project, switches a debug mode on and then enters values. The generated
 * projects are linear, so an expected output follows from its input by simple scaling: Level 7.5
 * of 10 gives Alpha 75 of 100. Other tests cover how a mode ends, fails to start or gives way to
 * another, and how a project too large for one kernel command is handled.
 */
#include <windows.h>
#include <commctrl.h>

#include "base/path.h"
#include "engine/api/bus_messages.h"
#include "platform/kestil/profile.h"
#include "platform/win/geometry.h"
#include "platform/win/registry.h"
#include "resources/ids/online_wizard.h"
#include "system/debug/debug_test.h"
#include "system/harness/dde_client.h"

namespace qv::test {
namespace {

TEST_F(DebugTest, TypedInputsChangeTheOutputs) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    EXPECT_TRUE(IsCommandChecked(IDM_DEBUGINTERACTIVE));
    EXPECT_EQ(Watch()[IDC_WATCH_INPUTS].Items(),
              (Texts{"Level\t1.0000", "Mood.low\t0.0000", "Mood.mid\t0.0000", "Mood.high\t0.0000"}));
    EXPECT_EQ(Shown(IDC_WATCH_OUTPUTS, 0), "10.0000");
    // Beta stands in parentheses while every term of Mood is 0. After the two entries below it
    // reads 70.0000 without them.
    EXPECT_EQ(Shown(IDC_WATCH_OUTPUTS, 1), "(7.0000)");
    EXPECT_FALSE(Watch()[IDC_WATCH_SHOWINTERS].IsEnabled());

    Type(0, "7.5");
    // Row 2 is Mood.mid, as the list runs from low to high.
    Type(2, "1");
    const Texts outputs = {"Alpha\t75.0000", "Beta\t70.0000", "Gamma.low\t0.0000", "Gamma.mid\t1.0000",
                           "Gamma.high\t0.0000"};
    EXPECT_EQ(Watch()[IDC_WATCH_OUTPUTS].Items(), outputs);

    // 10.5 lies above the range of Level and the other two are no numbers. The field goes back to
    // the last good value, whereas a DDE poke above the range is held to the limit.
    for (const char* refused : {"10.5", "-", ""}) {
        Type(0, refused);
        EXPECT_EQ(Watch()[IDC_WATCH_VALUE].Text(), "7.5000");
    }
    EXPECT_EQ(Watch()[IDC_WATCH_OUTPUTS].Items(), outputs);

    const Ui slider = Watch()[IDC_WATCH_SLIDER];
    // Level is still the selected row, so End takes it to 10 and Alpha to 100.
    slider.Post(WM_KEYDOWN, VK_END);
    slider.Post(WM_KEYUP, VK_END);
    EXPECT_EQ(Shown(IDC_WATCH_OUTPUTS, 0), "100.0000");
    // All that the mouse wheel makes a slider report.
    slider.Send(TBM_SETPOS, TRUE, 5000);
    // TBM_SETPOS moves the thumb without telling the parent, so the report has to be posted
    // separately. Position 5000 is the middle of the range: Level 5, Alpha 50.
    Ui(GetParent(slider)).Post(WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 5000));
    EXPECT_EQ(Shown(IDC_WATCH_OUTPUTS, 0), "50.0000");

    // The command is a switch: given a second time, it ends the mode and closes the window.
    Command(IDM_DEBUGINTERACTIVE);
    EXPECT_FALSE(IsDebugging());
    EXPECT_FALSE(IsCommandChecked(IDM_DEBUGINTERACTIVE));
    Quit();
}

TEST_F(DebugTest, UnderGermanSettingsTheCommaIsTheDecimalPoint) {
    Start({.project = WriteWorkFile("DEMO.QVL", DemoProject().Text()), .regionalSettings = Language::German});
    Command(IDM_DEBUGINTERACTIVE);
    Watch()[IDC_WATCH_INPUTS].Select(0);
    const Ui value = Watch()[IDC_WATCH_VALUE];
    // The field is emptied first, as TypeText sends single keys and the old value would otherwise
    // mix with them.
    value.SetText("");
    TypeText("7,5");
    EXPECT_EQ(value.Text(), "7.5");
    value.Post(WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(value.Text(), "7.5000");
    EXPECT_EQ(Shown(IDC_WATCH_OUTPUTS, 0), "75.0000");
    Screenshot("watch_comma_de", Watch());

    // A pasted number may hold the comma too.
    value.Enter("2,5");
    EXPECT_EQ(value.Text(), "2.5000");
    EXPECT_EQ(Shown(IDC_WATCH_OUTPUTS, 0), "25.0000");
}

// The layout of CRANE.QVL opens the time plot after the debug window, so a click has to bring the debug window
// forward before its keys reach it.
TEST_F(DebugTest, AValueTypedAfterAClickIsSetByEnterWhicheverWindowWasActive) {
    CopyIn("examples/CRANE.CFG");
    Start({.project = CopyIn("examples/CRANE.QVL")});
    PressKey(VK_F5);
    const Ui client = Frame().Child("MDIClient");
    const Ui plot = Frame().Child("Quorvel_timeplot");
    const auto active = [&] { return reinterpret_cast<HWND>(client.Send(WM_MDIGETACTIVE)); };
    // The rest of the test relies on the plot being active at first. If the debug window were in
    // front already, the click would prove nothing.
    ASSERT_EQ(active(), plot);

    const Ui inputs = Watch()[IDC_WATCH_INPUTS];
    // LB_FINDSTRING matches the beginning of a row, so the name is found whatever value follows
    // the tab. The -1 starts the search at the top.
    const int row = static_cast<int>(inputs.Send(LB_FINDSTRING, -1, reinterpret_cast<LPARAM>("Distance")));
    RECT rect{};
    inputs.Send(LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rect));
    inputs.Click({rect.left + 20, (rect.top + rect.bottom) / 2});
    EXPECT_EQ(active(), Watch());
    EXPECT_EQ(inputs.Selection(), row);

    const Ui field = Watch()[IDC_WATCH_VALUE];
    field.Click({5, Height(field.Bounds()) / 2});
    EXPECT_EQ(FocusedWindow(), field);
    // End and then Shift+Home select the whole text, so the digits replace the old value instead
    // of joining it.
    PressKey(VK_END);
    PressKey(VK_HOME, {VK_SHIFT});
    PressKey('1');
    PressKey('0');
    PressKey(VK_RETURN);
    // At once, with the focus still in the field.
    EXPECT_EQ(FocusedWindow(), field);
    EXPECT_EQ(inputs.Items().at(row), "Distance\t10.0000");
    EXPECT_EQ(field.Text(), "10.0000");

    // Typed but not entered, the value is taken as the field is left, as every reporting field does, and only then.
    PressKey('2');
    EXPECT_EQ(inputs.Items().at(row), "Distance\t10.0000");
    inputs.Click({rect.left + 20, (rect.top + rect.bottom) / 2});
    // A result of 2.0000 also shows that the single key replaced the 10.0000 in the field, which
    // Enter had therefore left selected.
    EXPECT_EQ(inputs.Items().at(row), "Distance\t2.0000");
    // Leaving it again changes nothing.
    field.Click({5, Height(field.Bounds()) / 2});
    plot.Click({50, -GetSystemMetrics(SM_CYCAPTION) / 2});  // on its caption
    // The field loses the focus again here, but nothing was typed since the last time, so the row
    // must keep its value.
    EXPECT_EQ(active(), plot);
    EXPECT_EQ(inputs.Items().at(row), "Distance\t2.0000");

    // Straight into the field of the window behind.
    field.Click({5, Height(field.Bounds()) / 2});
    // One click both brings the window forward and puts the focus in the field, or the keys below
    // would go elsewhere.
    EXPECT_EQ(active(), Watch());
    PressKey(VK_END);
    PressKey(VK_HOME, {VK_SHIFT});
    PressKey('3');
    PressKey(VK_RETURN);
    EXPECT_EQ(inputs.Items().at(row), "Distance\t3.0000");
}

TEST_F(DebugTest, ClosingTheWindowAsksAndUnlocksTheProject) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    Watch().Post(WM_CLOSE);
    AnswerBox(MBCAP_QUESTION, IDS_DEBUG_ASK_END, IDNO);
    EXPECT_TRUE(IsCommandChecked(IDM_DEBUGINTERACTIVE));
    // While a run goes on, the project is locked against new variables and rule blocks. Answering
    // No must leave that lock in place.
    EXPECT_FALSE(IsCommandEnabled(IDM_NEWRULEBLOCK) || IsCommandEnabled(IDM_NEWLV));

    Watch().Post(WM_CLOSE);
    AnswerBox(MBCAP_QUESTION, IDS_DEBUG_ASK_END, IDYES);
    EXPECT_FALSE(IsDebugging() || IsCommandChecked(IDM_DEBUGINTERACTIVE));
    EXPECT_TRUE(IsCommandEnabled(IDM_NEWRULEBLOCK) && IsCommandEnabled(IDM_NEWLV));

    // In this mode the window cannot be closed by the user: the box only informs, and the window
    // stays with its value field disabled.
    Command(IDM_DEBUGRCU);
    Watch().Post(WM_CLOSE);
    AnswerBox(MBCAP_INFORMATION, IDS_DEBUG_REMOTE_CONTROLLED);
    EXPECT_FALSE(Watch()[IDC_WATCH_VALUE].IsEnabled());
}

TEST_F(DebugTest, TheToolBarOffersTheModesThatTheMenuOffers) {
    // Compares the tool bar's state with the menu's for each mode. The argument says whether batch
    // mode should be available, which a new empty project does not allow.
    const auto expectAgreement = [&](bool batch) {
        const Ui bar = Frame().Child("Kestil_toolbar").Child("ToolbarWindow32");
        EXPECT_EQ(IsCommandEnabled(IDM_DEBUGBATCH), batch);
        for (const int command : {IDM_DEBUGINTERACTIVE, IDM_DEBUGFILE, IDM_DEBUGBATCH, IDM_DEBUGSERIAL})
            EXPECT_EQ(bar.Send(TB_ISBUTTONENABLED, command) != 0, IsCommandEnabled(command)) << command;
    };
    StartWith();
    expectAgreement(true);
    Command(IDM_NEWEMPTY);
    expectAgreement(false);
}

TEST_F(DebugTest, AForcedOutputIsSetLikeAnInput) {
    StartWith(DemoProject().Output("Valve", 50, "FORCE"));
    Command(IDM_DEBUGINTERACTIVE);
    const Ui outputs = Watch()[IDC_WATCH_OUTPUTS];
    // The demo project fills rows 0 to 4 with Alpha, Beta and the three terms of Gamma, so Valve
    // is row 5. Selecting it clears the selection among the inputs, and the value field then sets
    // Valve.
    outputs.Select(5);
    EXPECT_EQ(Watch()[IDC_WATCH_INPUTS].Selection(), -1);
    Watch()[IDC_WATCH_VALUE].Enter("25");
    EXPECT_EQ(outputs.Items().at(5), "Valve\t25.0000");

    // A computed output cannot be set, so the selection jumps back to the forced one.
    outputs.Select(0);
    EXPECT_EQ(outputs.Selection(), 5);
}

TEST_F(DebugTest, IntermediatesComeAndGoAndRowsOpenTheirEditors) {
    Start({.project = CopyIn("examples/CLIMATE.QVL")});
    Command(IDM_DEBUGINTERACTIVE);
    const Ui intermediates = Watch()[IDC_WATCH_INTERS];
    // Whether the list is visible at first is not taken for granted; one press has to change it
    // either way.
    const bool shownAtFirst = intermediates.IsVisible();
    Watch()[IDC_WATCH_SHOWINTERS].Press();
    EXPECT_NE(intermediates.IsVisible(), shownAtFirst);

    Type(0, "40");
    Type(2, "1000");
    EXPECT_EQ(intermediates.Items(),
              (Texts{"HeatStress.none\t0.0000", "HeatStress.moderate\t0.0000", "HeatStress.severe\t1.0000"}));

    // Type left row 2 selected, so Enter opens the editor of Sunlight.
    Watch()[IDC_WATCH_INPUTS].Post(WM_KEYDOWN, VK_RETURN);
    EXPECT_TRUE(Frame().Child("Quorvel_editlv", "Sunlight").IsVisible());
}

TEST_F(DebugTest, TheWindowComesBackWhereItWas) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    const RECT place = {40, 60, 500, 360};
    MoveWindow(Watch(), place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
    // The first command ends the mode and destroys the window, the second creates a new one, so
    // its place must have been stored in between.
    const auto restart = [this] {
        Command(IDM_DEBUGINTERACTIVE);
        Command(IDM_DEBUGINTERACTIVE);
    };

    restart();
    const RECT found = Watch().Bounds();
    EXPECT_TRUE(EqualRect(&found, &place));

    Watch().Post(WM_SYSCOMMAND, SC_MINIMIZE);
    restart();
    EXPECT_TRUE(IsIconic(Watch()));
    Watch().Post(WM_SYSCOMMAND, SC_RESTORE);
    Type(0, "3");
    EXPECT_EQ(Shown(IDC_WATCH_OUTPUTS, 0), "30.0000");
}

TEST_F(DebugTest, ABrokenLinkLeavesAWorkingMode) {
    // COM9 leads nowhere in the test prefix; COM1 would open the machine's first serial device.
    constexpr DWORD kMissingPort = 9;
    // Written before the program starts, so the setting is there whenever the program reads it.
    WriteRegistryNumber(HKEY_CURRENT_USER, JoinPath(kProfileKey, "Serial Port"), "Port", kMissingPort);
    LinearProject project;
    StartWith(project.Input("Level", 10).Output("Alpha", 100).Follow("Alpha", {"Level"}));
    Command(IDM_DEBUGSERIAL);
    AnswerBox(MBCAP_FAILURE, IDS_DEBUG_SERIAL_FAILED);
    EXPECT_FALSE(IsDebugging() || IsCommandChecked(IDM_DEBUGSERIAL));

    Command(IDM_DEBUGFILE);
    ChooseFile(WriteWorkFile("ONE.PTN", "#Level\n3\n"));
    const Ui player = WaitForDialog(IDC_FILEMODE_STATUS);
    Command(IDM_DEBUGSERIAL);
    AnswerBox(MBCAP_FAILURE, IDS_DEBUG_SERIAL_FAILED);
    // A failed switch must leave the running mode as it was, with its player still open.
    EXPECT_TRUE(player.Exists() && IsCommandChecked(IDM_DEBUGFILE));

    // The leave-online wizard says why, and Finish lets the fall-back go on.
    Watch().Post(DBGM_CHANGEFAILED);
    const Ui failure = WaitForDialog(IDC_LINKFAIL_HEADING);
    failure[IDC_OLW_FORWARD].Press();
    failure.WaitUntilGone();
    EXPECT_FALSE(player.Exists() || IsCommandChecked(IDM_DEBUGFILE));
    EXPECT_TRUE(IsCommandChecked(IDM_DEBUGINTERACTIVE));
    Type(0, "4");
    EXPECT_EQ(Shown(IDC_WATCH_OUTPUTS, 0), "40.0000");
}

TEST_F(DebugTest, AProjectThatTheKernelRefusesStartsNoRun) {
    StartWith(OversizedProject());
    // Both modes must fail cleanly: the box is answered, no window or check mark remains, and the
    // project can be edited again.
    for (const int command : {IDM_DEBUGINTERACTIVE, IDM_DEBUGBATCH}) {
        Command(command);
        AnswerAnyBox();
        EXPECT_FALSE(IsDebugging() || IsCommandChecked(command));
        EXPECT_TRUE(IsCommandEnabled(IDM_NEWLV));
    }
    Quit();
}

// The kernel takes 100 values to a command.
TEST_F(DebugTest, MoreThanAHundredInputsAllReachTheKernel) {
    // 13 blocks of 8 make 104 inputs, four more than fit in one command.
    constexpr int kBlocks = 13;
    LinearProject project({"low", "high"});
    std::string header = "#";
    std::string record = "\n";
    Texts defaults;
    Texts replayed;
    for (int block = 0; block < kBlocks; ++block) {
        Texts inputs;
        for (int i = 0; i < 8; ++i) {
            project.Input(inputs.emplace_back(Format("In%02d_%d", block, i)), 10);
            header += inputs.back() + ' ';
            // Blocks take 5, 10 and 0 in turn, so values that slip into a neighbouring block show
            // up in its output. Block 12 gets 13 % 3 * 5 = 5, and its output becomes 50.
            record += Format("%d ", (block + 1) % 3 * 5);
        }
        const std::string output = Format("Out%02d", block);
        project.Output(output, 100).Follow(output, inputs);
        defaults.push_back(output + "\t10.0000");
        replayed.push_back(output + Format("\t%d.0000", (block + 1) % 3 * 50));
    }
    StartWith(project);
    Command(IDM_DEBUGINTERACTIVE);
    EXPECT_EQ(Watch()[IDC_WATCH_OUTPUTS].Items(), defaults);

    Command(IDM_DEBUGFILE);
    DdeClient values("DEMO");
    // Linked before the file is chosen, so that every value sent during the replay is caught.
    ASSERT_TRUE(values.StartAdvise("Out12"));
    ChooseFile(WriteWorkFile("WIDE.PTN", header + record));
    EXPECT_EQ(Watch()[IDC_WATCH_OUTPUTS].Items(), replayed);
    // This output's inputs are shared out between two commands. Nobody sees a result of half a record.
    EXPECT_EQ(values.TakeAdvises("Out12"), Texts{"50"});
    // The last of the 104 inputs, at index 103, travels in the second command.
    EXPECT_EQ(Watch()[IDC_WATCH_INPUTS].Items().at(8 * kBlocks - 1), "In12_7\t5.0000");
}

}  // namespace
}  // namespace qv::test
