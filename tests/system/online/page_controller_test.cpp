// The program against a controller written from the online frames page alone: what that page says must be enough
// for a download, for monitoring the controller's own values and for an upload.
#include <windows.h>

#include <string>
#include <utility>

#include "base/file.h"
#include "base/text.h"
#include "resources/ids/debug.h"
#include "resources/ids/project_tree.h"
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

TEST_F(OnlineTest, DownloadsMonitorsAndUploadsWithAControllerOfTheFramesPage) {
    const PageController controller(250);
    StartOnline(Language::English,
                ReplaceAll(kFixProject, "QVL_BUFFER          = (OFF, PAR(1));", "QVL_BUFFER          = (ON, PAR(1));"));
    Connect();
    ASSERT_EQ(Tree().Children(Channel()), Texts{kEmptyTarget}) << PageController::Log();

    OnTarget(kEmptyTarget, IDM_TARGETDOWNLOAD);
    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    const std::string node = Tree().Children(Channel()).at(0);
    EXPECT_TRUE(node.starts_with("FIX - ")) << node;
    EXPECT_NE(PageController::Log().find("tables taken"), std::string::npos) << PageController::Log();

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

}  // namespace
}  // namespace qv::test
