// Every command that the resources name, greyed or not, in the situations that decide what becomes of it.
#include <optional>

#include "base/text.h"
#include "resources/ids/pendrel.h"
#include "resources/ids/trace_dialog.h"
#include "system/shake/shake_test.h"

namespace qv::test {
namespace {

// What a debug mode runs against: the PC alone, the target program behind the shared folder, or a device on the
// serial link.
enum class Link { None, SharedFolder, Serial };

struct Situation {
    const char* name;
    bool project;
    int mode;               // the command that starts it
    const char* treeItem;   // which has the focus,
    const char* className;  // or else a window of this class
    Link link = Link::None;
    int dialog = 0;  // the command that opens a dialog which stays open throughout
};

constexpr char kInterface[] = "Quorvel_interface";
constexpr char kEditor[] = "Quorvel_editlv";
constexpr char kDebugWindow[] = "Quorvel_debug";
constexpr char kMatrix[] = "Quorvel_editrulehwnd";
constexpr char kSpreadsheetCells[] = "Quorvel_spsheetstatic";
constexpr char kTimePlot[] = "Quorvel_timeplot";
constexpr char kRuleAnalyzer[] = "Quorvel_RuleAnalyzer";

// What opens a window that a situation needs, with the rule block chosen in the tree.
int CommandOpening(const std::string& className) {
    if (className == kEditor)
        return IDM_ARRANGEINPUTS;
    if (className == kMatrix)
        return IDM_MATRIXEDITOR;
    if (className == kSpreadsheetCells)
        return IDM_SPREADSHEET;
    if (className == kTimePlot)
        return IDM_TIMEPLOT;
    return className == kRuleAnalyzer ? IDM_RULEANALYZER : 0;
}

const Situation kSituations[] = {
    {"NoProjectTree", false, 0, ""},
    {"TreeTerm", true, 0, "Inputs/Sway/behind"},
    {"Interface", true, 0, nullptr, kInterface},
    {"InteractiveEditor", true, IDM_DEBUGINTERACTIVE, nullptr, kEditor},
    {"FileModeDebugWindow", true, IDM_DEBUGFILE, nullptr, kDebugWindow},
    {"Matrix", true, 0, nullptr, kMatrix},
    {"InteractiveTimePlot", true, IDM_DEBUGINTERACTIVE, nullptr, kTimePlot},
    {"FileModeRuleAnalyzer", true, IDM_DEBUGFILE, nullptr, kRuleAnalyzer},
    {"OnlineViewDebugWindow", true, IDM_DEBUGONLINEVIEW, nullptr, kDebugWindow, Link::SharedFolder},
    {"OnlineEditSpreadsheet", true, IDM_DEBUGONLINEEDIT, nullptr, kSpreadsheetCells, Link::SharedFolder},
    {"SerialDebugWindow", true, IDM_DEBUGSERIAL, nullptr, kDebugWindow, Link::Serial},
    {"TraceDialog", true, IDM_DEBUGINTERACTIVE, nullptr, nullptr, Link::None, IDM_TRACE},
    {"RevisionDialog", true, 0, nullptr, nullptr, Link::None, IDM_REVISIONS},
};

// One target, which runs its passes every 10 ms.
constexpr char kTargets[] = "--targets - --period 10";

// The port that the device's pseudo-terminal stands behind.
constexpr int kPeerPort = 7;

// A device on the serial link that never sends: the link waits for its first telegram throughout.
class SilentDevice {
public:
    SilentDevice() {
        WriteRegistryNumber(HKEY_CURRENT_USER, JoinPath(kProfileKey, "Serial Port"), "Port", kPeerPort);
        CreateDirectoryA(Folder().c_str(), nullptr);
        StartHostScript("tests\\system\\serial\\serial_peer.py",
                        std::to_string(kPeerPort) + " \"" + UnixPath(Folder()) + "\"");
        WaitUntil("the serial peer's port", [] { return FileExists(JoinPath(Folder(), "READY")); });
    }
    SilentDevice(const SilentDevice&) = delete;
    SilentDevice& operator=(const SilentDevice&) = delete;
    ~SilentDevice() { (void)WriteWholeFile(JoinPath(Folder(), "STOP"), ""); }

private:
    static std::string Folder() { return SystemTest::WorkPath("PEER"); }
};

class EveryCommand : public ShakeTest, public ::testing::WithParamInterface<Situation> {
protected:
    // Gives whether the command asked anything.
    bool Try(int command, Answer answer) {
        SCOPED_TRACE(Format("command %d, %s", command, answer == Answer::Accept ? "accepted" : "refused"));
        bool asked = false;
        EXPECT_NO_THROW({
            Command(command);
            asked = AnswerAll(answer, FilesFor(command));
            Restore();
            // An online mode that is shown still has its channel, and the target still runs.
            if (IsOnline()) {
                EXPECT_FALSE(ProjectTree(Frame()).Children(OnlineNode()).empty()) << "online without a channel";
                EXPECT_TRUE(target_ && target_->IsRunning());
            }
        });
        return asked;
    }

    void Begin() {
        const Situation& situation = GetParam();
        if (situation.link == Link::Serial)
            device_.emplace();
        if (situation.link == Link::SharedFolder) {
            target_.emplace(kTargets);
            StartWithFix();
        } else {
            StartWithCrane();
        }
        Restore();
    }

    void Restore(int round = 0) {
        // Each round brings the program one step nearer the situation.
        constexpr int kMostRounds = 4;
        if (round == kMostRounds)
            Fail("the situation does not come back");
        const Situation& situation = GetParam();
        if (Frame().Text() != title_) {
            CloseStandingDialog();
            ReplaceProject();
        }
        if (situation.mode ? !IsCommandChecked(situation.mode) : Shows(kDebugWindow)) {
            CloseStandingDialog();
            if (situation.link == Link::SharedFolder) {
                GoOnline(situation.mode);
            } else {
                Command(situation.mode ? situation.mode : IDM_DEBUGINTERACTIVE);
                AnswerAll(Answer::Accept, FilesFor(situation.mode));
            }
            return Restore(round + 1);
        }
        if (situation.dialog && !IsWindow(dialog_)) {
            Command(situation.dialog);
            dialog_ = WaitForDialog(situation.dialog == IDM_TRACE ? IDC_TRACE_ON_PC : IDC_REV_LIST);
            KeepStanding(dialog_);
            AnswerAll(Answer::Refuse);
        }
        if (!Shows("SysTreeView32"))
            Command(IDM_SHOWTREE);
        if (situation.treeItem)
            ProjectTree(Frame()).Select(situation.treeItem);
        else if (situation.className)
            Focus(situation.className);
    }

    // The frame closes and comes back in German; a command sent before would go to the frame that is closing.
    void SwitchToGerman() {
        CloseStandingDialog();
        if (IsOnline()) {
            Command(GetParam().mode);
            AnswerAll(Answer::Accept);
        }
        const HWND english = Frame();
        Command(IDM_GERMAN);
        WaitUntil(
            "the restart",
            [&] {
                AnswerAll(Answer::Accept);
                return Frame() != english && IsCommandChecked(IDM_GERMAN);
            },
            Boxes::Allow);
    }

private:
    void CloseStandingDialog() {
        if (!IsWindow(dialog_))
            return;
        const Ui dialog = dialog_;
        dialog.Post(WM_CLOSE);
        dialog.WaitUntilGone();
        dialog_ = nullptr;
        KeepStanding(nullptr);
    }

    std::string ProjectName() const { return GetParam().link == Link::SharedFolder ? "FIX.QVL" : kProject; }

    // What the command has made of the project must be fit to save and to open, without a box or an error list.
    void ReplaceProject() {
        // A project opens only offline, and leaving asks about the edits, which are saved below in any case.
        if (IsOnline()) {
            Command(GetParam().mode);
            AnswerAll(Answer::Accept);
        }
        // The target may keep what the leave-online wizard stored on it: the project is downloaded afresh.
        if (GetParam().link == Link::SharedFolder) {
            const ProjectTree tree(Frame());
            if (!tree.Children(OnlineNode()).empty()) {
                Command(IDM_ONLINEDISCONNECT);
                AnswerAll(Answer::Accept);
                WaitUntil("the channel closed", [&] { return tree.Children(OnlineNode()).empty(); });
            }
            target_.emplace(kTargets);
        }
        if (IsModified()) {
            Command(IDM_SAVE);
            AnswerAll(Answer::Accept);
            Reopen();
            EXPECT_FALSE(Shows("Quorvel_errscan"));
        }
        Command(IDM_NEWEMPTY);
        DeleteFileA(WorkPath("CRANE.CFG").c_str());
        CopyIn("examples/CRANE.QVL");
        if (GetParam().link == Link::SharedFolder)
            WriteWorkFile("FIX.QVL", kFixProject);
        if (GetParam().project)
            Reopen();
        title_ = Frame().Text();
    }

    void Reopen() const {
        Command(IDM_OPEN);
        ChooseFile(WorkPath(ProjectName()));
        WaitUntil("the project", [this] { return Frame().IsEnabled(); });
        Program::Current().Settle();
    }

    void Focus(const std::string& className) const {
        if (const int command = CommandOpening(className); command && !Shows(className)) {
            ProjectTree(Frame()).Select(GetParam().link == Link::SharedFolder ? "Rule Blocks/Follow"
                                                                              : "Rule Blocks/Positioning");
            Command(command);
        }
        const Ui window = Frame().Child(className);
        const Ui client = Frame().Child("MDIClient");
        HWND child = window;
        while (GetParent(child) != client)
            child = GetParent(child);
        client.Post(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child));
        Ui(child).Post(WM_SETFOCUS);  // which it passes on, also when it was the active child before
        if (window != child) {
            // The spreadsheet's cells hand the focus to the sheet as the mouse activates them.
            window.Post(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(static_cast<HWND>(Frame())),
                        MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
            window.Post(WM_LBUTTONDOWN);
            window.Post(WM_LBUTTONUP);
        }
        EXPECT_TRUE(IsChild(child, FocusedWindow()) || FocusedWindow() == child);
    }

    std::string title_;
    HWND dialog_ = nullptr;
    std::optional<TargetProcess> target_;
    std::optional<SilentDevice> device_;
};

TEST_P(EveryCommand, LeavesAWorkingProgramAndASoundProject) {
    Begin();
    int sent = 0;
    for (const int command : AllCommands()) {
        ++sent;
        if (Try(command, Answer::Refuse) && !HasFailure()) {
            ++sent;
            Try(command, Answer::Accept);
        }
        if (HasFailure())
            return;
    }
    printf("%d commands sent\n", sent);
    SwitchToGerman();
    Quit();
}

INSTANTIATE_TEST_SUITE_P(Shake, EveryCommand, ::testing::ValuesIn(kSituations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::test
