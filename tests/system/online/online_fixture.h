// A project, a target program on a shared folder in a process of its own, and the steps that tests of online
// debugging share.
#pragma once

#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/path.h"
#include "base/text.h"
#include "editors/rules/logic/sheet_geometry.h"
#include "engine/online/logic/shared_folder.h"
#include "platform/kestil/profile.h"
#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "platform/win/registry.h"
#include "platform/win/window.h"
#include "resources/ids/commands.h"
#include "resources/ids/engine.h"
#include "resources/ids/kestil.h"
#include "resources/ids/online_nodes.h"
#include "resources/ids/online_wizard.h"
#include "resources/ids/project_file.h"
#include "resources/ids/project_tree.h"
#include "system/harness/project_tree.h"
#include "system/harness/system_test.h"

namespace qv::test {

using Texts = std::vector<std::string>;

// X and Y from 0 to 100 in codes 0..1000; Y is 20 where X is low and 80 where it is high. A busy machine must not
// make the target look dead, so it has 5.5 seconds to answer (the file gives the time-out in milliseconds, and a time
// below the engine's least, 20 ticks of 55 ms, leaves that least).
inline constexpr const char* kFixProject = R"(PROJECT {
  NAME = FIX.QVL;
  SHELL = QUORVEL;
  SHELLOPTIONS {
    ONLINE_REFRESHTIME  = 55;
    ONLINE_TIMEOUTCOUNT = 5500;
    ONLINE_CODE         = ON;
    ONLINE_TRACE_BUFFER = (OFF, PAR(0));
    QVL_BUFFER          = (OFF, PAR(1));
    PASSWORD            = OFF;
    BTYPE               = 16_BIT;
  }
  MODEL {
    VARIABLE_SECTION {
      LVAR { NAME = X; BASEVAR = Units;
        LVRANGE = MIN(0.0), MAX(100.0), MINDEF(0), MAXDEF(1000), DEFAULT_OUTPUT(0.0);
        TERM { TERMNAME = low; POINTS = (0.0, 1.0), (100.0, 0.0); SHAPE = LINEAR; }
        TERM { TERMNAME = high; POINTS = (0.0, 0.0), (100.0, 1.0); SHAPE = LINEAR; }
      }
      LVAR { NAME = Y; BASEVAR = Units;
        LVRANGE = MIN(0.0), MAX(100.0), MINDEF(0), MAXDEF(1000), DEFAULT_OUTPUT(50.0);
        TERM { TERMNAME = small; POINTS = (0.0, 0.0), (20.0, 1.0), (40.0, 0.0), (100.0, 0.0); SHAPE = LINEAR; }
        TERM { TERMNAME = large; POINTS = (0.0, 0.0), (60.0, 0.0), (80.0, 1.0), (100.0, 0.0); SHAPE = LINEAR; }
      }
    }
    OBJECT_SECTION {
      INTERFACE { INPUT = (X, CMBF); POS = -200, 0; }
      INTERFACE { OUTPUT = (Y, COM); POS = 200, 0; }
      RULEBLOCK { NAME = Follow; INPUT = X; OUTPUT = Y;
        AGGREGATION = (MIN_MAX, PAR (0.0)); RESULT_AGGR = MAX; POS = 0, 0;
        RULES {
          IF X = low THEN Y = small WITH 1.0;
          IF X = high THEN Y = large WITH 1.0;
        }
      }
    }
  }
}
)";

inline constexpr const char* kEmptyTarget = "(empty) - 00:00:00 01/01/1970";
inline constexpr int kConnectedImage = 9;
inline constexpr int kDisconnectedImage = 7;
inline constexpr int kProjectImage = 30;
inline constexpr int kOtherTargetImage = 8;
// A target of the project while the online modes use it: monitoring, and monitoring and modifying.
inline constexpr int kMonitoredImage = 3;
inline constexpr int kEditedImage = 4;

// The target program on the shared folder, in a process of its own. A test's body ends while the program may be in
// the middle of an exchange with the target, and the program ends only after it: so a target lives on until the next
// one starts or the test program ends, lest the program report a lost link that the test did not cause.
class TargetProcess {
public:
    static constexpr int kLifetimeSeconds = 600;

    explicit TargetProcess(const std::string& arguments) {
        Current().End();
        CreateDirectoryA(Folder().c_str(), nullptr);
        // The simulator that ships; it ends by itself, so that a test that fails leaves nothing running.
        std::string commandLine = '"' + ShippedFolder() + "Simulator\\QVTARGET.EXE\" \"" + Folder() + "\" --lifetime " +
                                  std::to_string(kLifetimeSeconds) + " " + arguments;
        STARTUPINFOA startup{.cb = sizeof(STARTUPINFOA)};
        PROCESS_INFORMATION started{};
        if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                            &startup, &started))
            Fail("QVTARGET.EXE does not start");
        CloseHandle(started.hThread);
        process_ = Current().process = started.hProcess;
    }

    static std::string Folder() { return SystemTest::WorkPath("CHANNEL"); }

    void Order(const std::string& order) const {
        const std::string text = order + "\n";
        WaitUntil("the target to take its orders", [] { return !FileExists(Folder() + "\\QVCTL.TXT"); });
        FileSystem files;
        WriteWholeFileAtomically(files, Folder() + "\\QVCTL.TXT", AsBytes(text));
    }

    bool IsRunning() const { return WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }
    // Ends it at once, wherever it is in an exchange.
    void Kill() const { Current().End(); }

private:
    struct Running {
        HANDLE process = nullptr;
        ~Running() { End(); }
        void End() {
            if (!process)
                return;
            TerminateProcess(process, 0);
            WaitForSingleObject(process, INFINITE);
            CloseHandle(std::exchange(process, nullptr));
        }
    };
    static Running& Current() {
        static Running running;
        return running;
    }

    HANDLE process_;
};

// Opens a project as File Open does, without saving the changes of the one open before.
inline void OpenThroughFrame(const SystemTest& test, const std::string& path) {
    test.Frame().Post(WM_COMMAND, IDM_OPEN);
    WaitUntil(
        "the question or the file dialog",
        [] { return Program::Current().OpenBox() || FindWindowA("#32770", nullptr); }, Boxes::Allow);
    if (Program::Current().OpenBox())
        test.AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDNO);
    test.ChooseFile(path);
}

// The leave-online wizard that says why the link failed, which Finish closes.
inline void CloseLinkFailurePage(const SystemTest& test) {
    const Ui wizard = test.WaitForDialog(IDC_LINKFAIL_HEADING);
    wizard[IDC_OLW_FORWARD].Press();
    wizard.WaitUntilGone();
}

class OnlineTest : public SystemTest {
protected:
    static void UseSerialPort(int port) {
        WriteRegistryNumber(HKEY_CURRENT_USER, JoinPath(kProfileKey, "Serial Port"), "Port", static_cast<DWORD>(port));
    }

    void StartOnline(Language language = Language::English, std::string_view project = kFixProject) {
        language_ = language;
        WriteRegistryText(HKEY_CURRENT_USER, kProfileKey, "Channel Folder", TargetProcess::Folder());
        WriteRegistryNumber(HKEY_CURRENT_USER, JoinPath(kProfileKey, "Preferences"), "Online Channel", 3);
        Start({.project = WriteWorkFile("FIX.QVL", project), .language = language});
    }

    ProjectTree Tree() const { return ProjectTree(Frame()); }
    std::string Online() const { return "|" + ResourceText(IDS_TREE_ONLINE, "RQVWIN.DLL", language_); }
    std::string Channel() const { return Online() + "|SFS: " + TargetProcess::Folder(); }
    std::string SubNode(int number) const {
        return ResourceText(IDS_TREE_TARGET, "RQVWIN.DLL", language_) + " " + std::to_string(number);
    }

    void Connect() const {
        Command(IDM_ONLINECONNECT);
        WaitUntil("the channel node", [&] { return Tree().Children(Online()).size() == 2; });
    }

    void OnTarget(const std::string& node, int command) const {
        Tree().Select(Channel() + "|" + node);
        Command(command);
    }

    Ui Watch() const { return Frame().Child("Quorvel_debug"); }

    void GivePassword(const std::string& password) const {
        const Ui dialog = WaitForDialog(IDC_KESTIL_PASSWORD);
        dialog[IDC_KESTIL_PASSWORD].SetText(password);
        dialog.Command(IDOK);
    }
    void ChooseNewPassword(const std::string& password) const {
        const Ui dialog = WaitForDialog(IDC_KESTIL_PASSWORD_AGAIN);
        dialog[IDC_KESTIL_PASSWORD].SetText(password);
        dialog[IDC_KESTIL_PASSWORD_AGAIN].SetText(password);
        dialog.Command(IDOK);
    }
    static bool PasswordAsked() {
        return std::ranges::any_of(Program::Current().VisibleTopWindows(), [](HWND window) {
            return WindowClassName(window) == "#32770" && GetDlgItem(window, IDC_KESTIL_PASSWORD) &&
                   window != Program::Current().OpenBox();
        });
    }
    // Opens the spreadsheet of the rule block and puts its cursor on the first rule's degree of support.
    Ui OpenSheetOnFirstDos() const {
        Tree().Select(ResourceText(IDS_TREE_RULEBLOCKS, "RQVWIN.DLL", language_) + "/Follow");
        Command(IDM_SPREADSHEET);
        const Ui sheet = Frame().Child("Quorvel_spsheet");
        const Ui cells = sheet.Child("Quorvel_spsheetstatic");
        // The middle of the cell, where a click puts the cursor rather than showing the values.
        const LOGFONTA description{11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"};
        UniqueFont font(CreateFontIndirectA(&description));
        ClientDc dc(cells);
        Selected chosen(dc, font);
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        SheetGeometry geometry = SheetGeometry::Measure(metrics.tmAveCharWidth, metrics.tmHeight, 1, 1, false);
        geometry.Fit(Width(ClientRect(sheet)));
        const SheetSpan dos = geometry.Dos(0);
        cells.Send(WM_LBUTTONDOWN, 0, MAKELPARAM((dos.left + dos.right) / 2, geometry.rowHeight / 2));
        return sheet;
    }
    // The mode's check goes off in the middle of the work that ends it, before the targets are read anew: what the
    // tree shows is asked only once that work is done.
    void WaitForTheEndOf(int modeCommand) const {
        WaitUntil("the end of debugging", [&] { return !IsCommandChecked(modeCommand); });
        Program::Current().Settle();
    }
    // Ends the online mode and closes the channel before the target goes away with the test.
    void GoOffline(int modeCommand) const {
        Command(modeCommand);
        WaitForTheEndOf(modeCommand);
        Command(IDM_ONLINEDISCONNECT);
        WaitUntil("the channel closed", [&] { return Tree().Children(Online()).empty(); });
    }
    // After a target has died: the channel's box, then the wizard's page for the lost link, then debugging goes on
    // with the PC's values.
    void LoseTheLink() const {
        AnswerBox(IDS_CAPTION_CHANNEL, IDS_CHANNEL_PORT_ERROR);
        CloseLinkFailurePage(*this);
        WaitUntil(
            "interactive debugging", [&] { return IsCommandChecked(IDM_DEBUGINTERACTIVE); }, Boxes::Allow);
    }
    bool HoldsFix() const { return Tree().Children("Inputs") == Texts{"X"}; }
    // The frame begins a new project for the upload, and asks about the changes to the one that it closes.
    void StartUpload(const std::string& node) const {
        Tree().Select(Channel() + "|" + node);
        Frame().Post(WM_COMMAND, IDM_TARGETUPLOAD);
        WaitUntil(
            "the question or the password", [&] { return Program::Current().OpenBox() || PasswordAsked(); },
            Boxes::Allow);
        if (Program::Current().OpenBox())
            AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDNO);
    }
    // The frame opens the uploaded project as it opens any, asking first about the changes to the one it replaces.
    void TakeUploadedProject() const {
        WaitUntil(
            "the uploaded project", [&] { return Program::Current().OpenBox() || HoldsFix(); }, Boxes::Allow);
        if (Program::Current().OpenBox())
            AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDNO);
        WaitUntil("the uploaded project", [&] { return HoldsFix(); });
        Program::Current().Settle();
    }

    Language language_ = Language::English;
};

}  // namespace qv::test
