// The online link against the least controller that docs/online_frames.md asks for (peers/minimal_controller.cpp):
// a download, a monitored value and an upload.
#include <windows.h>

#include <string>
#include <utility>

#include "base/text.h"
#include "resources/ids/debug.h"
#include "system/online/online_fixture.h"

namespace qv::test {
namespace {

// The controller in a process of its own on the shared folder, holding its one input at a code of its own.
class ControllerProcess {
public:
    explicit ControllerProcess(unsigned inputCode) {
        CreateDirectoryA(TargetProcess::Folder().c_str(), nullptr);
        std::string commandLine = '"' + TestProgramFolder() + "minimal_controller.exe\" \"" + TargetProcess::Folder() +
                                  "\" " + std::to_string(inputCode) + " " + std::to_string(kLifetimeSeconds);
        STARTUPINFOA startup{.cb = sizeof(STARTUPINFOA)};
        PROCESS_INFORMATION started{};
        if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                            &startup, &started))
            Fail("minimal_controller.exe does not start");
        CloseHandle(started.hThread);
        process_ = started.hProcess;
    }
    ~ControllerProcess() {
        TerminateProcess(process_, 0);
        WaitForSingleObject(process_, INFINITE);
        CloseHandle(process_);
    }
    ControllerProcess(const ControllerProcess&) = delete;
    ControllerProcess& operator=(const ControllerProcess&) = delete;

private:
    static constexpr int kLifetimeSeconds = 300;
    HANDLE process_ = nullptr;
};

TEST_F(OnlineTest, MinimalControllerTakesADownloadIsMonitoredAndGivesTheProjectBack) {
    const ControllerProcess controller(250);  // X at 25 of 0..100 in codes 0..1000
    StartOnline(Language::English,
                ReplaceAll(kFixProject, "QVL_BUFFER          = (OFF, PAR(1))", "QVL_BUFFER          = (ON, PAR(1))"));
    Connect();
    WaitUntil("the empty controller", [&] { return Tree().Children(Channel()) == Texts{kEmptyTarget}; });

    OnTarget(kEmptyTarget, IDM_TARGETDOWNLOAD);
    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    EXPECT_TRUE(Tree().Children(Channel()).at(0).starts_with("FIX - "));
    // The controller's input, which the PC's rules then turn into Y.
    WaitUntil("the controller's input", [&] { return Watch()[IDC_WATCH_INPUTS].Items().at(0) == "X\t25.0000"; });
    EXPECT_EQ(Watch()[IDC_WATCH_OUTPUTS].Items().at(0), "Y\t35.0000");
    Screenshot("minimal_controller_monitored");
    Command(IDM_DEBUGONLINEEDIT);
    WaitForTheEndOf(IDM_DEBUGONLINEEDIT);

    // With another project open, the controller gives its project back.
    const std::string node = Tree().Children(Channel()).at(0);
    OpenThroughFrame(*this, CopyIn("examples/CRANE.QVL"));
    WaitUntil("the crane", [&] { return Tree().Children("Inputs") == Texts{"Distance", "Sway"}; });
    Tree().Select(Channel() + "|" + node);
    Frame().Post(WM_COMMAND, IDM_TARGETUPLOAD);
    TakeUploadedProject();
    Screenshot("minimal_controller_uploaded");
    EXPECT_EQ(Tree().Children("Outputs"), Texts{"Y"});
    Command(IDM_ONLINEDISCONNECT);
    WaitUntil("the channel closed", [&] { return Tree().Children(Online()).empty(); });
}

}  // namespace
}  // namespace qv::test
