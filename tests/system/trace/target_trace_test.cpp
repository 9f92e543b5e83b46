#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "resources/ids/data_files.h"
#include "resources/ids/debug.h"
#include "resources/ids/engine.h"
#include "resources/ids/online_wizard.h"
#include "system/online/online_fixture.h"
#include "system/trace/trace_steps.h"

namespace qv::test {
namespace {

// The text and the icon of a message box, under Wine and under Windows.
constexpr int kBoxText = 0xFFFF;
constexpr int kWineBoxIcon = 0x440;
constexpr int kBoxIcon = 0x14;

// A target and the fixture's project with a trace buffer of 52 bytes: six trace words of 16 bits and ten steps of X
// and Y.
class TargetTraceTest : public OnlineTest {
protected:
    // A trace buffer of 0 bytes is none.
    Ui OpenOnTarget(Language language = Language::English, int traceBytes = 52, bool eightBit = false) {
        std::string project = kFixProject;
        if (eightBit)
            project = ReplaceAll(ReplaceAll(project, "BTYPE               = 16_BIT;", "BTYPE               = 8_BIT;"),
                                 "MAXDEF(1000)", "MAXDEF(255)");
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

class EightBitTrace : public TargetTraceTest, public testing::WithParamInterface<Language> {};

// An 8-bit target counts the steps of its trace in a byte: its buffer of 2000 bytes has room for (2000 - 6) / 2 steps,
// but it records no more than 255 of them.
TEST_P(EightBitTrace, OffersOnlyTheLengthsThatTheTargetRecords) {
    const TargetProcess target("--targets - --period 1 --dtio 8 --trc 2000");
    const Language language = GetParam();
    const Ui trace = OpenOnTarget(language, 2000, true);
    trace[IDC_TRACE_ON_TARGET].Press();
    WaitUntil("the target's buffer", [&] { return trace[IDC_TRACE_BUFFER].Text() == "2000"; });
    EXPECT_EQ(trace[IDC_TRACE_CAPACITY].Text(), "255");
    EXPECT_EQ(trace[IDC_TRACE_LENGTH].Text(), "255");
    EXPECT_EQ(trace[IDC_TRACE_MAX_WIDTH].Text(), "255");
    Enter(trace, IDC_TRACE_LENGTH, "300");
    EXPECT_EQ(trace[IDC_TRACE_LENGTH].Text(), "255");
    Screenshot(std::string("Trace.EightBit.") + (language == Language::English ? "English" : "German"), trace);
    trace[IDC_TRACE_START].Press();
    WaitForStatus(trace, IDS_TRACE_COMPLETE, {}, language);
}

INSTANTIATE_TEST_SUITE_P(Languages, EightBitTrace, testing::Values(Language::English, Language::German));

class LostLinkTrace : public TargetTraceTest, public testing::WithParamInterface<Language> {};

// The target stops answering just as the trace starts: besides the channel's box and the page of the lost link, Start
// says why nothing starts.
TEST_P(LostLinkTrace, AStartSaysWhyItDoesNotStart) {
    const TargetProcess target("--targets - --period 10 --trc 52");
    const Language language = GetParam();
    const Ui trace = OpenOnTarget(language);
    trace[IDC_TRACE_ON_TARGET].Press();
    WaitUntil("the target's buffer", [&] { return trace[IDC_TRACE_CAPACITY].Text() == "10"; });
    target.Order("silent");
    WaitUntil("the target to fall silent", [] { return !FileExists(TargetProcess::Folder() + "\\QVCTL.TXT"); });
    trace[IDC_TRACE_START].Press();
    const std::string said = ResourceText(IDS_TRACE_LINK_FAILED, "RQVWIN.DLL", language);
    // Whichever finds the silent target first, the channel's box, the page of the lost link and Start's box each
    // come inside the one before: one that was answered closes once those inside it have been.
    bool saidWhy = false;
    std::vector<HWND> answered;
    const auto answerTheRest = [&] {
        bool open = false;
        for (const HWND window : Program::Current().VisibleTopWindows()) {
            const bool page = GetDlgItem(window, IDC_LINKFAIL_HEADING) != nullptr;
            const bool box = WindowClassName(window) == "#32770" && GetDlgItem(window, kBoxText) &&
                             GetDlgItem(window, IDOK) &&
                             (GetDlgItem(window, kWineBoxIcon) || GetDlgItem(window, kBoxIcon));
            if (!page && !box)
                continue;
            open = true;
            if (std::ranges::find(answered, window) != answered.end())
                continue;
            answered.push_back(window);
            // Posted straight, as the harness would refuse to post past a box that is not the innermost.
            if (page) {
                PostMessageA(GetDlgItem(window, IDC_OLW_FORWARD), BM_CLICK, 0, 0);
                continue;
            }
            if (Ui(window)[kBoxText].Text() == said) {
                saidWhy = true;
                Screenshot(std::string("Trace.LostLink.") + (language == Language::English ? "English" : "German"),
                           window);
            }
            PostMessageA(window, WM_COMMAND, IDOK, 0);
        }
        return open;
    };
    // A box shows only once the messages that came before it have been handled, among them those it lets in.
    WaitUntil(
        "the end of the online mode",
        [&] {
            if (answerTheRest() || trace.Exists())
                return false;
            Program::Current().Settle();
            return !answerTheRest();
        },
        Boxes::Allow);
    EXPECT_TRUE(saidWhy);
    WaitUntil("interactive debugging", [&] { return IsCommandChecked(IDM_DEBUGINTERACTIVE); });
}

INSTANTIATE_TEST_SUITE_P(Languages, LostLinkTrace, testing::Values(Language::English, Language::German));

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
