#include <windows.h>
#include <commctrl.h>

#include "resources/ids/data_files.h"
#include "resources/ids/debug.h"
#include "resources/ids/engine.h"
#include "system/online/online_fixture.h"
#include "system/trace/trace_steps.h"

namespace qv::test {
namespace {

// A target and the fixture's project with a trace buffer of 52 bytes: six trace words of 16 bits and ten steps of X
// and Y.
class TargetTraceTest : public OnlineTest {
protected:
    // A trace buffer of 0 bytes is none.
    Ui OpenOnTarget(Language language = Language::English, int traceBytes = 52) {
        std::string project = kFixProject;
        if (traceBytes > 0)
            project = ReplaceAll(project, "ONLINE_TRACE_BUFFER = (OFF, PAR(0))",
                                 Format("ONLINE_TRACE_BUFFER = (ON, PAR(%d))", traceBytes));
        StartOnline(language, project);
        Connect();
        OnTarget(kEmptyTarget, IDM_TARGETDOWNLOAD);
        WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
        Command(IDM_TRACE);
        return WaitForDialog(IDC_TRACE_START);
    }
};

TEST_F(TargetTraceTest, TheTargetRecordsTenStepsAndKeepsTheModeMeanwhile) {
    const TargetProcess target("--targets - --period 10 --trc 52");
    const Ui trace = OpenOnTarget();
    ASSERT_TRUE(trace[IDC_TRACE_ON_TARGET].IsEnabled());
    EXPECT_TRUE(trace[IDC_TRACE_ON_PC].IsChecked());
    trace[IDC_TRACE_ON_TARGET].Press();
    WaitUntil("the target's buffer", [&] { return trace[IDC_TRACE_CAPACITY].Text() == "10"; });
    EXPECT_EQ(trace[IDC_TRACE_BUFFER].Text(), "52");
    EXPECT_EQ(trace[IDC_TRACE_LENGTH].Text(), "10");
    EXPECT_EQ(trace[IDC_TRACE_BUFFER_LABEL].Text(), ResourceText(IDS_TRACE_TARGET_BUFFER));
    EXPECT_TRUE(trace[IDC_TRACE_START_OPTION].IsEnabled());

    // The mode stays while the target records.
    Command(IDM_DEBUGINTERACTIVE);
    AnswerBox(MBCAP_WARNING, IDS_DEBUG_TRACE_RUNNING);
    EXPECT_TRUE(IsCommandChecked(IDM_DEBUGONLINEEDIT));

    target.Order("input 0 250");
    trace[IDC_TRACE_START].Press();
    WaitForStatus(trace, IDS_TRACE_COMPLETE);
    const Ui offer = SaveTrace(*this, trace, "TARGET.OUT");
    EXPECT_EQ(offer[IDC_LOADFILE_RECORDS].Text(), "10");
    offer[IDCANCEL].Press();

    // The target labels no step with a time, so the records are numbered; X stays at 25, and Y follows it to 35.
    const Texts lines = LinesOf("TARGET.OUT");
    ASSERT_EQ(lines.size(), 13u) << ReadWorkFile("TARGET.OUT");
    EXPECT_EQ(Words(lines[3]), (Texts{"#__1", "25", "35"}));
    EXPECT_EQ(Words(lines[12]), (Texts{"#_10", "25", "35"}));

    // The PC's source closes the way for other modes again.
    trace[IDC_TRACE_ON_PC].Press();
    Command(IDM_TRACE);
    trace.WaitUntilGone();
    EXPECT_FALSE(IsCommandChecked(IDM_TRACE));
}

TEST_F(TargetTraceTest, WithoutTheProjectsTraceBufferOnlyThePcTraces) {
    const TargetProcess target("--targets - --period 10");
    const Ui trace = OpenOnTarget(Language::English, 0);
    EXPECT_FALSE(trace[IDC_TRACE_ON_TARGET].IsEnabled());
    EXPECT_FALSE(trace[IDC_TRACE_START_OPTION].IsEnabled());
    EXPECT_TRUE(trace[IDC_TRACE_ON_PC].IsChecked());
    // Nor does the trace dialog keep the mode then.
    Command(IDM_DEBUGINTERACTIVE);
    WaitUntil("interactive debugging", [&] { return IsCommandChecked(IDM_DEBUGINTERACTIVE); });
}

// A buffer of no more than the six trace words holds no step: nothing to start, and no progress to show.
TEST_F(TargetTraceTest, ABufferOfNoStepsCannotBeStarted) {
    const TargetProcess target("--targets - --period 10 --trc 12");
    const Ui trace = OpenOnTarget(Language::English, 12);
    trace[IDC_TRACE_ON_TARGET].Press();
    WaitUntil("the target's buffer", [&] { return trace[IDC_TRACE_BUFFER].Text() == "12"; });
    EXPECT_EQ(trace[IDC_TRACE_CAPACITY].Text(), "0");
    EXPECT_EQ(trace[IDC_TRACE_LENGTH].Text(), "0");
    EXPECT_FALSE(trace[IDC_TRACE_START].IsEnabled());
    EXPECT_EQ(trace[IDC_TRACE_PROGRESS].Send(PBM_GETPOS), 0);
    EXPECT_EQ(Status(trace), ResourceText(IDS_TRACE_EMPTY));
}

class InterruptedSave : public TargetTraceTest, public testing::WithParamInterface<Language> {};

// A target that stops answering while its steps are saved ends the save; the file keeps what came before. Its buffer
// of 8192 bytes holds (4096 - 6) / 2 steps, and it computes a pass every millisecond.
TEST_P(InterruptedSave, OffersTheStepsThatWereWritten) {
    const TargetProcess target("--targets - --period 1 --trc 8192");
    const Language language = GetParam();
    const std::string suffix = language == Language::English ? "English" : "German";
    const Ui trace = OpenOnTarget(language);
    trace[IDC_TRACE_ON_TARGET].Press();
    WaitUntil("the target's buffer", [&] { return trace[IDC_TRACE_CAPACITY].Text() == "2045"; });
    Enter(trace, IDC_TRACE_LENGTH, "2000");
    trace[IDC_TRACE_START_OPTION].Press();
    trace[IDC_TRACE_START].Press();
    WaitForStatus(trace, IDS_TRACE_WAITING, {}, language);
    Screenshot("Trace.Target." + suffix, trace);
    // A trace that completes while the dialog is an icon brings it back.
    trace.Post(WM_SYSCOMMAND, SC_MINIMIZE);
    WaitUntil("the dialog as an icon", [&] { return IsIconic(trace) != 0; });
    target.Order("trigger");
    WaitForStatus(trace, IDS_TRACE_COMPLETE, {}, language);
    WaitUntil("the dialog restored", [&] { return !IsIconic(trace); });

    trace[IDC_TRACE_SAVE].Press();
    ChooseFile(WorkPath("CUT.OUT"));
    const Ui saving = WaitForDialog(IDC_TRCINFO_PROGRESS);
    Screenshot("TraceSave." + suffix, saving);
    target.Order("silent");
    AnswerBox(IDS_CAPTION_CHANNEL, IDS_CHANNEL_PORT_ERROR);
    CloseLinkFailurePage(*this);
    saving.WaitUntilGone();
    const Ui offer = WaitForDialog(IDC_LOADFILE_PATH);
    const long written = std::stol(offer[IDC_LOADFILE_RECORDS].Text());
    EXPECT_LT(written, 2000);
    offer[IDCANCEL].Press();
    const Texts lines = LinesOf("CUT.OUT");
    EXPECT_EQ(lines.size(), 3u + written);
    trace.WaitUntilGone();
    EXPECT_FALSE(IsCommandChecked(IDM_TRACE));
    WaitUntil("interactive debugging", [&] { return IsCommandChecked(IDM_DEBUGINTERACTIVE); });
}

INSTANTIATE_TEST_SUITE_P(Languages, InterruptedSave, testing::Values(Language::English, Language::German));

}  // namespace
}  // namespace qv::test
