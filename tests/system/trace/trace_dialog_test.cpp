/*
 * Drives the trace dialog while the program debugs interactively on the PC, with no target
 * involved. A typed input value brings a pass, a pass that the step width selects becomes a step
 * of the trace, and the steps are then counted in the status line or read back from the saved
 * file. OpenTrace brings the program to the open dialog, and TypeInputs feeds it five passes. The
 * order matters: the debug run comes before the dialog, and the trace is started before the values
 * are typed.
 */
#include <windows.h>
#include <commctrl.h>
#include <dlgs.h>

#include "system/debug/debug_test.h"
#include "system/trace/trace_steps.h"

namespace qv::test {
namespace {

// Y follows X over 0..100: one value each per step, so the PC's buffer of 65535 bytes holds (65535 / 2 - 6) / 2.
LinearProject FollowingProject() {
    return LinearProject().Input("X", 100).Output("Y", 100).Follow("Y", {"X"});
}

class TraceDialogTest : public DebugTest {
protected:
    // Starts the program itself, so a test calls it once and first. The plot test, which needs
    // another project, goes through the same steps on its own.
    Ui OpenTrace(Language language = Language::English) {
        Start({.project = WriteWorkFile("DEMO.QVL", FollowingProject().Text()), .language = language});
        Command(IDM_DEBUGINTERACTIVE);
        // The trace command opens nothing without a debug run, so the run must stand before the
        // command is sent.
        WaitUntil("the debug window", [this] { return IsDebugging(); });
        Command(IDM_TRACE);
        return WaitForDialog(IDC_TRACE_START);
    }

    // X begins at 10, so each of these changes it and brings a pass.
    void TypeInputs() const {
        // Five passes fill a trace of length 5 at step width 1. At width 2 they give two steps,
        // from the second and the fourth value.
        for (const char* value : {"20", "30", "40", "50", "60"})
            Type(0, value);
    }
};

TEST_F(TraceDialogTest, OnThePcItOffersTheWholeBuffer) {
    const Ui trace = OpenTrace();
    EXPECT_TRUE(IsCommandChecked(IDM_TRACE));
    EXPECT_TRUE(trace[IDC_TRACE_ON_PC].IsChecked());
    EXPECT_FALSE(trace[IDC_TRACE_ON_TARGET].IsEnabled());
    EXPECT_FALSE(trace[IDC_TRACE_START_OPTION].IsEnabled());
    EXPECT_EQ(trace[IDC_TRACE_BUFFER].Text(), "65535");
    // Both divisions drop their remainder: 65535 / 2 is 32767, less 6 is 32761, and half of that
    // is 16380. The length starts out at this capacity.
    EXPECT_EQ(trace[IDC_TRACE_CAPACITY].Text(), "16380");
    EXPECT_EQ(trace[IDC_TRACE_LENGTH].Text(), "16380");
    EXPECT_EQ(trace[IDC_TRACE_STEP_WIDTH].Text(), "1");
    EXPECT_EQ(trace[IDC_TRACE_MAX_WIDTH].Text(), "65535");
    EXPECT_EQ(trace[IDC_TRACE_BUFFER_LABEL].Text(), ResourceText(IDS_TRACE_PC_BUFFER));
    EXPECT_EQ(Status(trace), ResourceText(IDS_TRACE_EMPTY));
    EXPECT_TRUE(trace[IDC_TRACE_START].IsEnabled());
    EXPECT_FALSE(trace[IDC_TRACE_STOP].IsEnabled());
    EXPECT_FALSE(trace[IDC_TRACE_SAVE].IsEnabled());
    Screenshot("Trace.English", trace);

    // The menu command closes it again, and so does the end of the run.
    Command(IDM_TRACE);
    trace.WaitUntilGone();
    EXPECT_FALSE(IsCommandChecked(IDM_TRACE));
    Command(IDM_TRACE);
    const Ui again = WaitForDialog(IDC_TRACE_START);
    // The command that started the run also ends it.
    Command(IDM_DEBUGINTERACTIVE);
    again.WaitUntilGone();
    EXPECT_FALSE(IsCommandChecked(IDM_TRACE));
    // Without a run there is nothing to record, and the command, greyed in the menu, opens nothing.
    Command(IDM_TRACE);
    // No dialog is expected, so there is none to wait for: the program gets time to handle the
    // command before its windows are searched.
    Program::Current().Settle();
    for (const HWND window : Program::Current().VisibleTopWindows())
        EXPECT_FALSE(GetDlgItem(window, IDC_TRACE_START)) << "a trace dialog without a debug run";
    EXPECT_FALSE(IsCommandChecked(IDM_TRACE));
    Quit();
}

TEST_F(TraceDialogTest, ANumberOutsideItsRangeGivesWayToTheOneBefore) {
    const Ui trace = OpenTrace();
    // The rows share one dialog and build on each other: a refused number shows what the last
    // accepted row left. 16381 is one more than the capacity and 65536 one more than the widest
    // step, so both give way. 1.5 is not refused but read as 1, which is in range and replaces the
    // 3.
    const struct {
        int edit;
        std::string typed;
        std::string shown;
    } cases[] = {
        {IDC_TRACE_LENGTH, "5", "5"},     {IDC_TRACE_LENGTH, "0", "5"},         {IDC_TRACE_LENGTH, "16381", "5"},
        {IDC_TRACE_LENGTH, "-3", "5"},    {IDC_TRACE_LENGTH, "16380", "16380"}, {IDC_TRACE_STEP_WIDTH, "3", "3"},
        {IDC_TRACE_STEP_WIDTH, "0", "3"}, {IDC_TRACE_STEP_WIDTH, "65536", "3"}, {IDC_TRACE_STEP_WIDTH, "1.5", "1"},
    };
    for (const auto& entry : cases) {
        Enter(trace, entry.edit, entry.typed);
        EXPECT_EQ(trace[entry.edit].Text(), entry.shown) << entry.typed;
    }
    Quit();
}

TEST_F(TraceDialogTest, FiveStepsAreRecordedSavedAndReplayed) {
    const Ui trace = OpenTrace();
    Enter(trace, IDC_TRACE_LENGTH, "5");
    trace[IDC_TRACE_START].Press();
    // No step is counted yet: the 10 that X begins with is not recorded, and the first step will
    // be 20.
    WaitForStatus(trace, IDS_TRACE_RECORDING, {0});
    EXPECT_FALSE(trace[IDC_TRACE_START].IsEnabled());
    EXPECT_FALSE(trace[IDC_TRACE_LENGTH].IsEnabled());
    EXPECT_FALSE(trace[IDC_TRACE_ON_PC].IsEnabled());

    TypeInputs();
    // The fifth pass reaches the length, and the trace ends without Stop.
    WaitForStatus(trace, IDS_TRACE_COMPLETE);
    // The bar shows the share of the length that is done, not the number of steps: five of five
    // read 100.
    EXPECT_EQ(trace[IDC_TRACE_PROGRESS].Send(PBM_GETPOS), 100);
    EXPECT_TRUE(trace[IDC_TRACE_SAVE].IsEnabled());

    const Ui offer = SaveTrace(*this, trace, "STEPS.OUT");
    EXPECT_EQ(offer[IDC_LOADFILE_RECORDS].Text(), "5");
    offer[IDC_LOADFILE_REPLAY].Press();
    // Replay leaves interactive debugging for the file mode, so it asks first, and Yes takes the
    // trace dialog away too.
    AnswerBox(MBCAP_INFORMATION, IDS_DATA_SWITCH_TO_FILEMODE, IDYES);
    trace.WaitUntilGone();
    EXPECT_FALSE(IsCommandChecked(IDM_TRACE));

    // Each record is labelled with the time of its pass and holds X and Y as they were.
    const Texts lines = LinesOf("STEPS.OUT");
    ASSERT_EQ(lines.size(), 8u) << ReadWorkFile("STEPS.OUT");
    EXPECT_TRUE(lines[0].starts_with(ResourceText(IDS_DATA_TITLE_TRACE))) << lines[0];
    EXPECT_EQ(Words(lines[1]), (Texts{"X", "Y"}));
    for (size_t record = 0; record < 5; ++record) {
        const Texts words = Words(lines[3 + record]);
        ASSERT_EQ(words.size(), 3u) << lines[3 + record];
        // The time differs from run to run, so only its length and its first slash are compared
        // with a sample.
        EXPECT_EQ(words[0].size(), std::string("2026/12/29-01:05:09.042").size()) << words[0];
        EXPECT_EQ(words[0][4], '/');
        // Record 0 holds 20 and record 4 holds 10 * (4 + 2) = 60.
        EXPECT_EQ(std::stod(words[1]), 10.0 * (record + 2));
        EXPECT_EQ(std::stod(words[1]), std::stod(words[2]));
    }
    const Ui player = WaitForDialog(IDC_FILEMODE_STATUS);
    EXPECT_TRUE(player[IDC_FILEMODE_STATUS].Text().starts_with("Record 1/5: ")) << player[IDC_FILEMODE_STATUS].Text();
    Quit();
}

TEST_F(TraceDialogTest, StoppingKeepsWhatWasRecorded) {
    const Ui trace = OpenTrace();
    trace[IDC_TRACE_START].Press();
    WaitForStatus(trace, IDS_TRACE_RECORDING, {0});
    trace[IDC_TRACE_STOP].Press();
    // Stopped before the first pass, the trace counts as empty rather than stopped, and there is
    // nothing to save.
    WaitForStatus(trace, IDS_TRACE_EMPTY);
    EXPECT_FALSE(trace[IDC_TRACE_SAVE].IsEnabled());
    EXPECT_TRUE(trace[IDC_TRACE_START].IsEnabled());

    Enter(trace, IDC_TRACE_STEP_WIDTH, "2");
    // The length is still 16380, so five passes cannot complete this trace and it has to be
    // stopped.
    trace[IDC_TRACE_START].Press();
    TypeInputs();
    WaitForStatus(trace, IDS_TRACE_RECORDING, {2});
    trace[IDC_TRACE_STOP].Press();
    WaitForStatus(trace, IDS_TRACE_STOPPED, {2});
    EXPECT_TRUE(trace[IDC_TRACE_SAVE].IsEnabled());

    const Ui offer = SaveTrace(*this, trace, "EVEN.OUT");
    EXPECT_EQ(offer[IDC_LOADFILE_RECORDS].Text(), "2");
    offer[IDCANCEL].Press();
    // Every second pass: 30 and 50.
    const Texts lines = LinesOf("EVEN.OUT");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(Words(lines[3]).at(1), "30");
    EXPECT_EQ(Words(lines[4]).at(1), "50");
    // Unlike a replay, a cancelled offer leaves the trace dialog open.
    EXPECT_TRUE(trace.Exists());
    Quit();
}

// A modal dialog over the modeless one keeps the whole frame out of reach, so that no menu command can change or
// close what the dialog works on.
TEST_F(TraceDialogTest, TheOffersOfAFileWrittenInFrontOfItKeepTheFrameDisabled) {
    const Ui trace = OpenTrace();
    Command(IDM_PATTERN);
    const Ui patterns = WaitForDialog(IDC_PATTERN_GENERATE);
    patterns[IDC_PATTERN_GENERATE].Press();
    ChooseFile(WorkPath("X.PTN"));
    const Ui offer = WaitForDialog(IDC_LOADFILE_PATH);
    EXPECT_FALSE(Frame().IsEnabled());
    EXPECT_FALSE(patterns.IsEnabled());
    offer[IDCANCEL].Press();
    offer.WaitUntilGone();
    // The pattern dialog still stands under the offer that closed, so the frame must not be freed
    // until that one closes too.
    EXPECT_FALSE(Frame().IsEnabled());
    patterns[IDC_PATTERN_CLOSE].Press();
    patterns.WaitUntilGone();
    EXPECT_TRUE(Frame().IsEnabled());

    Enter(trace, IDC_TRACE_LENGTH, "5");
    trace[IDC_TRACE_START].Press();
    TypeInputs();
    WaitForStatus(trace, IDS_TRACE_COMPLETE);
    trace[IDC_TRACE_SAVE].Press();
    // Waited for separately, so that the frame can be checked while the file dialog is open;
    // ChooseFile then answers it.
    WaitForDialog(cmb1);
    EXPECT_FALSE(Frame().IsEnabled());
    ChooseFile(WorkPath("STEPS.OUT"));
    const Ui saved = WaitForDialog(IDC_LOADFILE_PATH);
    EXPECT_FALSE(Frame().IsEnabled());
    EXPECT_FALSE(trace.IsEnabled());
    saved[IDCANCEL].Press();
    saved.WaitUntilGone();
    EXPECT_TRUE(Frame().IsEnabled());
    Quit();
}

// A 3D and a transfer plot compute their surfaces by hundreds of passes of their own, which the trace does not see.
TEST_F(TraceDialogTest, PlotsComputedDuringATraceAddNoSteps) {
    Start({.project = WriteWorkFile(
               "DEMO.QVL",
               LinearProject().Input("A", 100).Input("B", 100).Output("Z", 100).Follow("Z", {"A", "B"}).Text())});
    Command(IDM_DEBUGINTERACTIVE);
    WaitUntil("the debug window", [this] { return IsDebugging(); });
    Command(IDM_TRACE);
    const Ui trace = WaitForDialog(IDC_TRACE_START);
    // Long enough that the trace still records after the typed passes, so that a pass counted from
    // a plot would show in the status line.
    Enter(trace, IDC_TRACE_LENGTH, "1000");
    trace[IDC_TRACE_START].Press();
    WaitForStatus(trace, IDS_TRACE_RECORDING, {0});

    Type(0, "20");
    WaitForStatus(trace, IDS_TRACE_RECORDING, {1});
    for (const int plot : {IDM_PLOT3D, IDM_TRPLOT}) {
        Command(plot);
        Program::Current().Settle();
    }
    // Without both plots open, an unchanged count would prove nothing.
    ASSERT_EQ(Frame().All("Quorvel_3dplot").size(), 1u);
    ASSERT_EQ(Frame().All("Quorvel_transplot").size(), 1u);
    // The plots are windows of their own in the frame, so the debug window is made the active one
    // again before a value is typed into it.
    Frame().Child("MDIClient").Send(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(HWND(Watch())));
    Type(1, "30");
    // One step from before the plots and one for B, with none in between.
    WaitForStatus(trace, IDS_TRACE_RECORDING, {2});
    trace[IDC_TRACE_STOP].Press();
    WaitForStatus(trace, IDS_TRACE_STOPPED, {2});

    // The two steps hold the inputs as they were typed, not as a grid left them.
    const Ui offer = SaveTrace(*this, trace, "PLOTS.OUT");
    EXPECT_EQ(offer[IDC_LOADFILE_RECORDS].Text(), "2");
    offer[IDCANCEL].Press();
    const Texts lines = LinesOf("PLOTS.OUT");
    ASSERT_EQ(lines.size(), 5u) << ReadWorkFile("PLOTS.OUT");
    EXPECT_EQ(Words(lines[3]).at(1), "20");
    EXPECT_EQ(Words(lines[4]).at(1), "20");
    // Word 0 is the label, so A is word 1 and B is word 2: A keeps its 20 while B has become 30.
    EXPECT_EQ(Words(lines[4]).at(2), "30");
    Quit();
}

// The status line while it records, and with its longest text, once the trace is complete.
TEST_F(TraceDialogTest, GermanLooksRight) {
    const Ui trace = OpenTrace(Language::German);
    Enter(trace, IDC_TRACE_LENGTH, "5");
    trace[IDC_TRACE_START].Press();
    // Waiting for the count of 0 before the values are typed gives the picture the same text each
    // time.
    WaitForStatus(trace, IDS_TRACE_RECORDING, {0}, Language::German);
    Screenshot("Trace.German", trace);
    TypeInputs();
    WaitForStatus(trace, IDS_TRACE_COMPLETE, {}, Language::German);
    Screenshot("Trace.German.Complete", trace);
    Quit();
}

}  // namespace
}  // namespace qv::test
