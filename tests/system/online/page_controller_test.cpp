// The program against a controller written from the online frames page alone: what that page says must be enough
// for a download, for monitoring the controller's own values and for an upload.
#include <windows.h>

#include <string>
#include <utility>

#include "base/file.h"
#include "base/text.h"
#include "resources/ids/debug.h"
#include "resources/ids/leave_online_wizard.h"
#include "resources/ids/online_wizard.h"
#include "resources/ids/project_tree.h"
#include "resources/ids/rule_blocks.h"
#include "system/harness/system_test.h"
#include "system/online/online_fixture.h"

namespace qv::test {
namespace {

// The controller in a process of its own on the channel's folder, with its sensor at this code; it logs each
// request it took into the work folder.
class PageController {
public:
    explicit PageController(int sensor) {
        CreateDirectoryA(TargetProcess::Folder().c_str(), nullptr);
        std::string commandLine = '"' + TestProgramFolder() + "page_controller.exe\" \"" + TargetProcess::Folder() +
                                  "\" --lifetime 600 --input " + std::to_string(sensor) + " --log \"" + LogPath() + '"';
        STARTUPINFOA startup{.cb = sizeof(STARTUPINFOA)};
        PROCESS_INFORMATION started{};
        if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                            &startup, &started))
            Fail("page_controller.exe does not start");
        CloseHandle(started.hThread);
        process_ = started.hProcess;
    }
    PageController(const PageController&) = delete;
    PageController& operator=(const PageController&) = delete;
    ~PageController() {
        TerminateProcess(process_, 0);
        WaitForSingleObject(process_, INFINITE);
        CloseHandle(process_);
    }

    static std::string LogPath() { return SystemTest::WorkPath("page_controller.log"); }
    static std::string Log() { return SystemTest::ReadWorkFile("page_controller.log"); }

private:
    HANDLE process_;
};

// The project that keeps its text on the target, for the upload.
std::string TextKeepingProject() {
    return ReplaceAll(kFixProject, "QVL_BUFFER          = (OFF, PAR(1));", "QVL_BUFFER          = (ON, PAR(1));");
}

TEST_F(OnlineTest, DownloadsMonitorsAndUploadsWithAControllerOfTheFramesPage) {
    const PageController controller(250);
    StartOnline(Language::English, TextKeepingProject());
    Connect();
    ASSERT_EQ(Tree().Children(Channel()), Texts{kEmptyTarget}) << PageController::Log();

    OnTarget(kEmptyTarget, IDM_TARGETDOWNLOAD);
    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    const std::string node = Tree().Children(Channel()).at(0);
    EXPECT_TRUE(node.starts_with("FIX - ")) << node;

    // The controller's sensor, code 250 of 0..1000 over 0..100, is what the watch window shows.
    WaitUntil("the controller's input", [&] { return Watch()[IDC_WATCH_INPUTS].Items().at(0) == "X\t25.0000"; });
    Command(IDM_DEBUGONLINEEDIT);
    WaitForTheEndOf(IDM_DEBUGONLINEEDIT);

    // With another project open, the project comes back from the text that the controller kept.
    OpenThroughFrame(*this, CopyIn("examples/CRANE.QVL"));
    WaitUntil("the other project", [&] { return !HoldsFix(); });
    Tree().Select(Channel() + "|" + node);
    Frame().Post(WM_COMMAND, IDM_TARGETUPLOAD);
    TakeUploadedProject();
    EXPECT_EQ(Tree().Children("Outputs"), Texts{"Y"});
    Command(IDM_ONLINEDISCONNECT);
    WaitUntil("the channel closed", [&] { return Tree().Children(Online()).empty(); });
}

// An edit while online goes into the controller's running tables; leaving with the project saved stores its text
// anew, and the upload brings back the edited project.
TEST_F(OnlineTest, AnEditSavedOnLeavingComesBackWithTheUpload) {
    const PageController controller(250);
    StartOnline(Language::English, TextKeepingProject());
    Connect();
    OnTarget(kEmptyTarget, IDM_TARGETDOWNLOAD);
    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    Sleep(1100);  // a new time stamp for the edit
    const auto firstDos = [&] {
        OpenSheetOnFirstDos().Post(WM_KEYDOWN, VK_F3);
        return WaitForDialog(IDC_DOS_VALUE);
    };
    Ui dos = firstDos();
    dos[IDC_DOS_VALUE].SetText("0.25");
    dos[IDOK].Press();
    dos.WaitUntilGone();
    WaitUntil("the node of a changed project", [&] { return Tree().Children(Channel()) == Texts{"FIX*"}; });

    Command(IDM_DEBUGONLINEEDIT);
    const Ui wizard = WaitForDialog(IDC_OLEW_SAVE);
    wizard[IDC_OLW_FORWARD].Press();
    WaitUntil("the save page", [&] { return wizard[IDC_OLW_TITLE].Text() == ResourceText(IDS_OLEW_PAGE_SAVE); });
    wizard[IDC_OLW_FORWARD].Press();
    WaitUntil("the text stored", [&] { return wizard[IDC_OLEW_SAVE_DONE + 1].IsVisible(); });
    wizard[IDC_OLW_FORWARD].Press();
    wizard.WaitUntilGone();
    WaitForTheEndOf(IDM_DEBUGONLINEEDIT);
    const std::string node = Tree().Children(Channel()).at(0);
    EXPECT_EQ(Tree().Image(Channel() + "|" + node), kProjectImage) << node;

    OpenThroughFrame(*this, CopyIn("examples/CRANE.QVL"));
    WaitUntil("the other project", [&] { return !HoldsFix(); });
    Tree().Select(Channel() + "|" + node);
    Frame().Post(WM_COMMAND, IDM_TARGETUPLOAD);
    TakeUploadedProject();
    dos = firstDos();
    EXPECT_EQ(dos[IDC_DOS_VALUE].Text(), "0.250");
    dos.Command(IDCANCEL);
    Command(IDM_ONLINEDISCONNECT);
    WaitUntil("the channel closed", [&] { return Tree().Children(Online()).empty(); });
}

}  // namespace
}  // namespace qv::test
