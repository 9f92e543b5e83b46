// The program against a controller written from the online frames page alone: what that page says must be enough
// for a download, for monitoring the controller's own values and for an upload.
#include <windows.h>

#include <string>
#include <utility>

#include "base/file.h"
#include "base/path.h"
#include "base/scope.h"
#include "base/text.h"
#include "engine/kernel/engine_settings.h"
#include "resources/ids/debug.h"
#include "resources/ids/engine.h"
#include "resources/ids/leave_online_wizard.h"
#include "resources/ids/online.h"
#include "resources/ids/online_wizard.h"
#include "resources/ids/project_tree.h"
#include "resources/ids/rule_blocks.h"
#include "system/harness/system_test.h"
#include "system/online/online_fixture.h"
#include "system/trace/trace_steps.h"

namespace qv::test {
namespace {

// The controller in a process of its own on the channel's folder or a serial port, with these options; it logs each
// request it took into the work folder.
class PageController {
public:
    explicit PageController(const std::string& arguments, const std::string& channel = TargetProcess::Folder()) {
        CreateDirectoryA(TargetProcess::Folder().c_str(), nullptr);
        std::string commandLine = '"' + TestProgramFolder() + "page_controller.exe\" \"" + channel +
                                  "\" --lifetime 600 --log \"" + LogPath() + "\" " + arguments;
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
    const PageController controller("--input 250");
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
// anew and signals the controller, and the upload brings back the edited project.
TEST_F(OnlineTest, AnEditSavedOnLeavingComesBackWithTheUpload) {
    const PageController controller("--input 250 --serve 1");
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
    EXPECT_EQ(wizard[IDC_OLEW_SIGNAL_LABEL].Text(), ResourceText(IDS_OLEW_SIGNAL));
    wizard[IDC_OLW_FORWARD].Press();
    // Should the controller be slow to clear the request bit, the program asks whether to wait on.
    WaitUntil(
        "the text stored and the signal served",
        [&] {
            if (Program::Current().OpenBox())
                AnswerBox(IDS_CAPTION_TARGET, IDS_ONL_REQUEST_OPEN, IDYES);
            return wizard[IDC_OLEW_SAVE_DONE + 1].IsVisible() && wizard[IDC_OLEW_SAVE_DONE + 2].IsVisible();
        },
        Boxes::Allow);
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

// The project of kFixProject with its variables and rule block this many times, as X00, Y00, Follow00 and so on, and
// one more input Z that Follow00 takes too.
std::string ManyFixes(int copies) {
    const std::string fix = kFixProject;
    const auto section = [&](const std::string& begin, const std::string& end) {
        const size_t from = fix.find(begin) + begin.size();
        return fix.substr(from, fix.find(end, from) - from);
    };
    const std::string variables = section("VARIABLE_SECTION {\n", "    }\n    OBJECT_SECTION");
    const std::string objects = section("OBJECT_SECTION {\n", "    }\n  }\n}");
    std::string manyVariables, manyObjects;
    for (int copy = 0; copy < copies; ++copy) {
        const std::string number = (copy < 10 ? "0" : "") + std::to_string(copy);
        const std::string row = std::to_string(100 * copy);
        const Replacements names{{"NAME = X;", "NAME = X" + number + ";"},
                                 {"NAME = Y;", "NAME = Y" + number + ";"},
                                 {"(X, CMBF)", "(X" + number + ", CMBF)"},
                                 {"(Y, COM)", "(Y" + number + ", COM)"},
                                 {"POS = -200, 0;", "POS = -200, " + row + ";"},
                                 {"POS = 200, 0;", "POS = 200, " + row + ";"},
                                 {"POS = 0, 0;", "POS = 0, " + row + ";"},
                                 {"NAME = Follow;", "NAME = Follow" + number + ";"},
                                 {"INPUT = X;", "INPUT = X" + number + ";"},
                                 {"OUTPUT = Y;", "OUTPUT = Y" + number + ";"},
                                 {"IF X =", "IF X" + number + " ="},
                                 {"THEN Y =", "THEN Y" + number + " ="}};
        std::string variablesCopy = variables, objectsCopy = objects;
        for (const auto& [from, to] : names) {
            variablesCopy = ReplaceAll(variablesCopy, from, to);
            objectsCopy = ReplaceAll(objectsCopy, from, to);
        }
        manyVariables += variablesCopy;
        manyObjects += objectsCopy;
    }
    manyVariables += ReplaceAll(variables, "NAME = X;", "NAME = Z;").substr(0, variables.find("LVAR { NAME = Y;"));
    manyObjects = ReplaceAll(manyObjects, "INPUT = X00;", "INPUT = X00, Z;");
    manyObjects = ReplaceAll(manyObjects, "IF X00 = low THEN", "IF X00 = low AND Z = low THEN");
    manyObjects = ReplaceAll(manyObjects, "IF X00 = high THEN", "IF X00 = high AND Z = high THEN");
    manyObjects += "      INTERFACE { INPUT = (Z, CMBF); POS = -200, -100; }\n";
    return ReplaceAll(ReplaceAll(fix, variables, manyVariables), objects, manyObjects);
}

// With the outputs compared, more values than one read carries: they come through a monitor buffer of their own.
TEST_F(OnlineTest, MonitorsTheInputsOfAControllerWithManyValues) {
    constexpr int kCopies = 32;  // the most rule blocks a project has
    const PageController controller("--input 250 --inputs " + std::to_string(kCopies + 1) + " --outputs " +
                                    std::to_string(kCopies));
    StartOnline(Language::English, ManyFixes(kCopies));
    const Ui options = OpenExtendedOptions();
    options[IDC_EXTOPT_FIRST + SUPPOPT_MONITOR_OUTPUTS].SetChecked(true);
    options.Command(IDOK);
    Connect();
    OnTarget(kEmptyTarget, IDM_TARGETDOWNLOAD);
    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    // The first input has the controller's code 250, each further one 10 more.
    WaitUntil("the controller's inputs", [&] {
        const Texts values = Watch()[IDC_WATCH_INPUTS].Items();
        return values.size() == kCopies + 1 && values.front() == "X00\t25.0000" && values.back() == "Z\t57.0000";
    });
    GoOffline(IDM_DEBUGONLINEEDIT);
}

// The controller records ten steps of X and Y into a trace buffer of 52 bytes: six trace words and ten records.
TEST_F(OnlineTest, TheControllerRecordsATraceOfItsInput) {
    const PageController controller("--input 250 --trace 52");
    StartOnline(Language::English,
                ReplaceAll(kFixProject, "ONLINE_TRACE_BUFFER = (OFF, PAR(0))", "ONLINE_TRACE_BUFFER = (ON, PAR(52))"));
    Connect();
    OnTarget(kEmptyTarget, IDM_TARGETDOWNLOAD);
    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    Command(IDM_TRACE);
    const Ui trace = WaitForDialog(IDC_TRACE_START);
    trace[IDC_TRACE_ON_TARGET].Press();
    WaitUntil("the controller's buffer", [&] { return trace[IDC_TRACE_CAPACITY].Text() == "10"; });
    trace[IDC_TRACE_START].Press();
    WaitForStatus(trace, IDS_TRACE_COMPLETE);
    const Ui offer = SaveTrace(*this, trace, "TARGET.OUT");
    EXPECT_EQ(offer[IDC_LOADFILE_RECORDS].Text(), "10");
    offer[IDCANCEL].Press();
    const Texts lines = LinesOf("TARGET.OUT");
    ASSERT_EQ(lines.size(), 13u) << ReadWorkFile("TARGET.OUT");
    for (size_t line = 3; line < lines.size(); ++line)
        EXPECT_EQ(Words(lines[line]).at(1), "25") << lines[line];

    trace[IDC_TRACE_ON_PC].Press();
    Command(IDM_TRACE);
    trace.WaitUntilGone();
    GoOffline(IDM_DEBUGONLINEEDIT);
}

// The controller as a channel library registered for the installation: the online wizard lists it, keeps it as the
// user's channel, and downloads through it.
TEST_F(OnlineTest, TheOnlineWizardReachesTheControllerThroughItsChannelLibrary) {
    const std::string library = TestProgramFolder() + "page_channel.dll";
    WriteRegistryText(HKEY_LOCAL_MACHINE, kProfileKey, "Channel Library 1", library);
    StartOnline();
    Command(IDM_DEBUGONLINEEDIT);
    const Ui wizard = WaitForDialog(IDC_OLW_CHANNELS);
    const auto forwardTo = [&](UINT title, int control) {
        wizard[IDC_OLW_FORWARD].Press();
        WaitUntil("the page",
                  [&] { return wizard[IDC_OLW_TITLE].Text() == ResourceText(title) && wizard[control].IsVisible(); });
        Program::Current().Settle();
    };
    forwardTo(IDS_OLW_PAGE_CHANNEL, IDC_OLW_CHANNELS);
    const Ui list = wizard[IDC_OLW_CHANNELS];
    ASSERT_EQ(list.Items().size(), 3u);
    EXPECT_EQ(list.Items().at(2), "Page controller");
    list.Select(2);
    WaitUntil("the library's description",
              [&] { return wizard[IDC_OLW_CHANNEL_TEXT].Text() == "Page controller in its channel library"; });
    EXPECT_FALSE(wizard[IDC_OLW_SETUP].IsEnabled());
    forwardTo(IDS_OLW_PAGE_CONNECT, IDC_OLW_FOUND_TEXT);
    forwardTo(IDS_OLW_PAGE_PROJECT, IDC_OLW_DOWNLOAD);
    wizard[IDC_OLW_DOWNLOAD].Press();
    forwardTo(IDS_OLW_PAGE_DOWNLOAD, IDC_OLW_LOADABLE);
    EXPECT_EQ(wizard[IDC_OLW_LOADABLE].Items(), Texts{kEmptyTarget});
    wizard[IDC_OLW_FORWARD].Press();
    wizard.WaitUntilGone();

    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    WaitUntil("the controller's input", [&] { return Watch()[IDC_WATCH_INPUTS].Items().at(0) == "X\t25.0000"; });
    EXPECT_EQ(ReadRegistryText(HKEY_CURRENT_USER, kProfileKey, "Channel Library"), library);
    EXPECT_EQ(ReadRegistryNumber(HKEY_CURRENT_USER, JoinPath(kProfileKey, "Preferences"), "Online Channel"), DWORD{5});
    GoOffline(IDM_DEBUGONLINEEDIT);
}

// The same frames over a serial line: COM7 on the PC's side of a cable, COM8 on the controller's.
TEST_F(OnlineTest, DownloadsToTheControllerOverASerialLine) {
    constexpr int kPcPort = 7;
    const std::string cable = WorkPath("CABLE");
    CreateDirectoryA(cable.c_str(), nullptr);
    StartHostScript("tests\\system\\online\\serial_relay.py", Format("%d 8 \"%s\"", kPcPort, UnixPath(cable).c_str()));
    const ScopeExit unplug([&] { (void)WriteWholeFile(JoinPath(cable, "STOP"), ""); });
    WaitUntil("the cable", [&] { return FileExists(JoinPath(cable, "READY")); });
    const PageController controller("--input 250", "COM8");
    UseSerialPort(kPcPort);
    WriteRegistryNumber(HKEY_CURRENT_USER, JoinPath(kProfileKey, "Preferences"), "Online Channel", 1);
    Start({.project = WriteWorkFile("FIX.QVL", kFixProject)});

    Command(IDM_ONLINECONNECT);
    WaitUntil("the channel node", [&] { return Tree().Children(Online()).size() == 2; });
    const std::string channel = Online() + "|RS232: COM7";
    ASSERT_EQ(Tree().Children(channel), Texts{kEmptyTarget}) << PageController::Log();
    Tree().Select(channel + "|" + kEmptyTarget);
    Command(IDM_TARGETDOWNLOAD);
    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    EXPECT_TRUE(Tree().Children(channel).at(0).starts_with("FIX - "));
    WaitUntil("the controller's input", [&] { return Watch()[IDC_WATCH_INPUTS].Items().at(0) == "X\t25.0000"; });
    GoOffline(IDM_DEBUGONLINEEDIT);
}

}  // namespace
}  // namespace qv::test
