// Each kind of window, opened and closed many times over, must leave the program holding what it held before.
#include <algorithm>
#include <optional>

#include "base/text.h"
#include "resources/ids/leave_online_wizard.h"
#include "system/harness/probe/idle_probe.h"
#include "system/shake/shake_test.h"

namespace qv::test {
namespace {

constexpr int kOpenings = 200;
// The first openings fill what the program and Wine keep from then on, such as the cache of device contexts: about
// twenty handles, in the first ten openings.
constexpr int kWarmUps = 20;

// How a window is opened and closed.
enum class Kind {
    Child,              // of the workspace, by its command
    Dialog,             // by its command
    OnlineWizard,       // with the shared folder's own dialog opened from the wizard's channel page
    LeaveOnlineWizard,  // by the command of the online mode, which it leaves
};

struct NewWindow {
    const char* name;
    int mode;     // the debug mode that it needs, or 0
    int command;  // opens it, with the first rule block chosen
    Kind kind;
};

const NewWindow kNewWindows[] = {
    {"Spreadsheet", 0, IDM_SPREADSHEET, Kind::Child},
    {"Matrix", 0, IDM_MATRIXEDITOR, Kind::Child},
    {"VariableEditors", 0, IDM_ARRANGEINPUTS, Kind::Child},
    {"TransferPlot", IDM_DEBUGINTERACTIVE, IDM_TRPLOT, Kind::Child},
    {"TimePlot", IDM_DEBUGINTERACTIVE, IDM_TIMEPLOT, Kind::Child},
    {"Plot3d", IDM_DEBUGINTERACTIVE, IDM_PLOT3D, Kind::Child},
    {"RuleAnalyzer", IDM_DEBUGINTERACTIVE, IDM_RULEANALYZER, Kind::Child},
    {"Trace", IDM_DEBUGINTERACTIVE, IDM_TRACE, Kind::Dialog},
    {"ProjectWizard", 0, IDM_WIZARD, Kind::Dialog},
    {"Revisions", 0, IDM_REVISIONS, Kind::Dialog},
    {"ProjectInformation", 0, IDM_PROJECTINFO, Kind::Dialog},
    {"VariableSheet", 0, IDM_PROPERTIES, Kind::Dialog},
    {"OnlineWizard", 0, IDM_ONLINEWIZARD, Kind::OnlineWizard},
    {"LeaveOnlineWizard", IDM_DEBUGONLINEEDIT, IDM_DEBUGONLINEEDIT, Kind::LeaveOnlineWizard},
};

std::string Describe(const HandleCount& count) {
    return Format("%u windows, %u menus, %u icons, %u GDI objects", count.windows, count.menus, count.icons,
                  count.gdiObjects);
}

class Leak : public ShakeTest, public ::testing::WithParamInterface<NewWindow> {
protected:
    HandleCount Count() const {
        HandleCount count{};
        const RemoteMemory memory(sizeof count);
        Program::Current().Settle();
        Frame().Post(RegisterWindowMessageA(kCountQuestion), 0, reinterpret_cast<LPARAM>(memory.address()));
        Program::Current().Settle();
        memory.Read(&count, sizeof count);
        return count;
    }

    void OpenAndClose() const {
        const NewWindow& kind = GetParam();
        if (kind.kind == Kind::OnlineWizard)
            return OpenAndCloseOnlineWizard();
        if (kind.kind == Kind::LeaveOnlineWizard)
            return OpenAndCloseLeaveOnlineWizard();
        ProjectTree(Frame()).Select(kind.command == IDM_PROPERTIES ? "Inputs/Sway" : "Rule Blocks/Positioning");
        if (kind.kind == Kind::Dialog) {
            Command(kind.command);
            // The project wizard first asks about the changes to the project that it would replace.
            WaitUntil(
                "the dialog", [] { return Program::Current().OpenBox() || HasDialog(); }, Boxes::Allow);
            if (Program::Current().OpenBox())
                AnswerAnyBox(IDNO);
            const Ui dialog = WaitForDialog();
            dialog.Post(WM_CLOSE);
            // A box may ask whether to give up what the dialog holds.
            WaitUntil(
                "the dialog to close",
                [&] {
                    if (Program::Current().OpenBox())
                        AnswerAnyBox(IDYES);
                    return !dialog.Exists();
                },
                Boxes::Allow);
            return;
        }
        const std::vector<HWND> before = Workspace();
        Command(kind.command);
        std::vector<HWND> opened;
        WaitUntil("the new window", [&] {
            for (const HWND window : Workspace()) {
                if (std::ranges::count(before, window) == 0)
                    opened.push_back(window);
            }
            return !opened.empty();
        });
        for (const Ui window : opened)
            window.Post(WM_SYSCOMMAND, SC_CLOSE);
        for (const Ui window : opened)
            window.WaitUntilGone();
    }

    // Its channel page, and the shared folder's dialog from there; then the wizard is cancelled.
    void OpenAndCloseOnlineWizard() const {
        Command(IDM_ONLINEWIZARD);
        const Ui wizard = WaitForDialog(IDC_OLW_CHANNELS);
        WaitUntil("the welcome page", [&] { return wizard[IDC_OLW_WELCOME_FIRST].IsVisible(); });
        wizard[IDC_OLW_FORWARD].Press();
        WaitUntil("the channel page", [&] { return wizard[IDC_OLW_SETUP].IsVisible(); });
        wizard[IDC_OLW_SETUP].Press();
        const Ui folder = WaitForDialog(IDC_OLDIR_FOLDER);
        folder.Post(WM_COMMAND, IDCANCEL);
        folder.WaitUntilGone();
        wizard.Post(WM_COMMAND, IDCANCEL);
        wizard.WaitUntilGone();
    }

    // Cancelled, the wizard leaves the online mode running.
    void OpenAndCloseLeaveOnlineWizard() const {
        Command(IDM_DEBUGONLINEEDIT);
        const Ui wizard = WaitForDialog(IDC_OLEW_SAVE);
        wizard.Post(WM_COMMAND, IDCANCEL);
        wizard.WaitUntilGone();
        if (!IsCommandChecked(IDM_DEBUGONLINEEDIT))
            Fail("the online mode ended");
    }

    static bool HasDialog() {
        return std::ranges::any_of(Program::Current().VisibleTopWindows(),
                                   [](HWND window) { return WindowClassName(window) == "#32770"; });
    }

    // The rule editors are children of the project editor's own workspace.
    std::vector<HWND> Workspace() const {
        std::vector<HWND> children;
        EnumChildWindows(
            Frame(),
            [](HWND window, LPARAM list) {
                if (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_MDICHILD)
                    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&children));
        return children;
    }
};

TEST_P(Leak, NoWindowLeavesAHandleBehind) {
    std::optional<TargetProcess> target;
    if (GetParam().kind == Kind::LeaveOnlineWizard) {
        // The wizard asks only while the target runs another version of the project than the PC.
        target.emplace("--targets - --period 10");
        StartWithFix();
        GoOnline(IDM_DEBUGONLINEEDIT);
        // The stamp counts whole seconds, and an edit in the second of the download would keep it.
        constexpr DWORD kStampResolutionMs = 1100;
        Sleep(kStampResolutionMs);
        ChangeAuthor("someone else");
    } else {
        if (GetParam().kind == Kind::OnlineWizard)
            UseSharedFolder();
        StartWithCrane();
        // The example opens with its rule editor.
        Command(IDM_CLOSERBEDITORS);
        if (const int mode = GetParam().mode) {
            Command(mode);
            AnswerAll(Answer::Accept);
        }
    }
    for (int opening = 0; opening < kWarmUps; ++opening)
        OpenAndClose();
    const HandleCount before = Count();
    EXPECT_GT(before.windows, 0u);
    EXPECT_GT(before.gdiObjects, 0u) << "the program holds at least its fonts";
    for (int opening = 0; opening < kOpenings && !HasFailure(); ++opening) {
        OpenAndClose();
        if (opening % 20 == 0)
            printf("%d: %s\n", opening, Describe(Count()).c_str());
    }
    const HandleCount after = Count();
    EXPECT_EQ(Describe(after), Describe(before))
        << "after " << kOpenings << " openings; Windows counts " << after.reportedGdi << " GDI and "
        << after.reportedUser << " USER objects";
}

INSTANTIATE_TEST_SUITE_P(Shake, Leak, ::testing::ValuesIn(kNewWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::test
