#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "base/path.h"
#include "base/scope.h"
#include "base/text.h"
#include "editors/rules/logic/sheet_geometry.h"
#include "engine/online/logic/shared_folder.h"
#include "platform/kestil/profile.h"
#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "platform/win/registry.h"
#include "platform/win/window.h"
#include "resources/ids/codegen.h"
#include "resources/ids/debug.h"
#include "resources/ids/engine.h"
#include "resources/ids/kestil.h"
#include "engine/kernel/engine_settings.h"
#include "resources/ids/online.h"
#include "resources/ids/online_nodes.h"
#include "resources/ids/project_file.h"
#include "resources/ids/project_tree.h"
#include "resources/ids/rule_blocks.h"
#include "system/harness/project_tree.h"
#include "system/harness/layout_check.h"
#include "system/harness/system_test.h"
#include "system/online/online_fixture.h"

namespace qv::test {
namespace {

TEST_F(OnlineTest, DownloadsToATargetAndShowsItsValuesLive) {
    const TargetProcess target("--targets A,A,- --period 10");
    StartOnline();
    Connect();
    EXPECT_EQ(Tree().Image(Online()), kConnectedImage);
    EXPECT_EQ(Tree().Children(Channel()), Texts{kEmptyTarget});
    EXPECT_EQ(Tree().Children(Channel() + "|" + kEmptyTarget), (Texts{SubNode(1), SubNode(2), SubNode(3)}));

    OnTarget(kEmptyTarget, IDM_TARGETDOWNLOAD);
    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    // The first two run the same tables; the third is a controller of its own.
    const Texts nodes = Tree().Children(Channel());
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0], kEmptyTarget);
    EXPECT_TRUE(nodes[1].starts_with("FIX - ")) << nodes[1];
    EXPECT_EQ(Tree().Children(Channel() + "|" + nodes[1]), (Texts{SubNode(1), SubNode(2)}));
    EXPECT_EQ(Tree().Children(Channel() + "|" + nodes[0]), Texts{});

    target.Order("input 0 250");
    WaitUntil("the target's input", [&] { return Watch()[IDC_WATCH_INPUTS].Items().at(0) == "X\t25.0000"; });
    EXPECT_EQ(Watch()[IDC_WATCH_OUTPUTS].Items().at(0), "Y\t35.0000");

    // The download's time stays in the mode's field; the rate of the online cycle comes after its first second, at
    // most one cycle for each of the project's 55 ms, which the system's timer may cut short by a millisecond.
    const std::string time = StatusField(1);
    EXPECT_TRUE(time.size() == 9 && time[2] == ':' && time[5] == '.' &&
                std::ranges::count_if(time, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) == 7)
        << time;
    std::string rate;
    WaitUntil("the cycle rate", [&] { return (rate = StatusField(2)).ends_with(" Hz"); });
    const double hertz = std::stod(rate);
    EXPECT_EQ(rate, Format("%.2f Hz", hertz));
    EXPECT_GT(hertz, 1.0);
    EXPECT_LE(hertz, 1000.0 / 54);
    Screenshot("online_mode6_en");

    // A target that dies takes the link with it; debugging goes on with the PC's values.
    target.Order("die");
    LoseTheLink();
    EXPECT_EQ(Tree().Children(Online()), Texts{});
    EXPECT_EQ(Tree().Image(Online()), kDisconnectedImage);
}

TEST_F(OnlineTest, MonitorsATargetOfTheProjectAndDisconnectsOffline) {
    const TargetProcess target("--targets A,A --period 10");
    StartOnline();
    Connect();
    OnTarget(kEmptyTarget, IDM_TARGETDOWNLOAD);
    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    const std::string node = Tree().Children(Channel()).at(0);

    // With two targets of the project, the user chooses one by its sub-node.
    OnTarget(node + "|" + SubNode(2), IDM_TARGETVIEW);
    WaitUntil("monitoring", [&] { return IsCommandChecked(IDM_DEBUGONLINEVIEW); });
    target.Order("input 0 750");
    WaitUntil("the target's input", [&] { return Watch()[IDC_WATCH_INPUTS].Items().at(0) == "X\t75.0000"; });
    EXPECT_EQ(Watch()[IDC_WATCH_OUTPUTS].Items().at(0), "Y\t65.0000");

    Command(IDM_DEBUGONLINEVIEW);
    WaitForTheEndOf(IDM_DEBUGONLINEVIEW);
    Command(IDM_ONLINEDISCONNECT);
    EXPECT_EQ(Tree().Children(Online()), Texts{});
    EXPECT_EQ(Tree().Image(Online()), kDisconnectedImage);
}

// The PC's node names the project that is open now, and the targets that carry the one before lose their mark.
TEST_F(OnlineTest, FollowsAProjectOpenedWhileConnected) {
    const TargetProcess target("--targets - --period 10");
    StartOnline();
    Connect();
    OnTarget(kEmptyTarget, IDM_TARGETDOWNLOAD);
    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    Command(IDM_DEBUGONLINEEDIT);
    WaitForTheEndOf(IDM_DEBUGONLINEEDIT);
    // The online branch is built anew as debugging ends: the PC's node comes to show the target of its project.
    std::string node;
    std::string pc;
    WaitUntil("the PC's node with the project's target", [&] {
        try {
            node = Tree().Children(Channel()).at(0);
            pc = Online() + "|" + Tree().Children(Online()).at(0);
            return Tree().Children(pc) == Texts{node};
        } catch (const std::exception&) {
            return false;
        }
    });
    EXPECT_EQ(Tree().Image(Channel() + "|" + node), kProjectImage);

    // The target of the project can be monitored from its node, and is marked while it is.
    OnTarget(node, IDM_TARGETVIEW);
    WaitUntil("monitoring", [&] { return IsCommandChecked(IDM_DEBUGONLINEVIEW); });
    EXPECT_EQ(Tree().Image(Channel() + "|" + node), kMonitoredImage);
    Command(IDM_DEBUGONLINEVIEW);
    WaitForTheEndOf(IDM_DEBUGONLINEVIEW);
    EXPECT_EQ(Tree().Image(Channel() + "|" + node), kProjectImage);

    const std::string other = WriteWorkFile("OTHER.QVL", kFixProject);
    OpenThroughFrame(*this, other);
    WaitUntil("the other project's node", [&] {
        const Texts project = Tree().Children(pc);
        return project.size() == 1 && project[0].starts_with("OTHER - ");
    });
    EXPECT_EQ(Tree().Image(Channel() + "|" + node), kOtherTargetImage);
}

// The timing of the link is the open channel's: a project opened meanwhile takes all of its options but that.
TEST_F(OnlineTest, AProjectOpenedWhileTheChannelIsOpenKeepsTheTimingOfTheLink) {
    const TargetProcess target("--targets - --period 10");
    StartOnline();
    const auto refreshTime = [this] {
        Command(CMD_OPTIONS);
        const Ui sheet = WaitForDialog(IDC_OPT_FAST_COA);
        sheet.ShowPage(2);
        const std::string time = sheet[IDC_OPT_REFRESH].Text();
        sheet[IDCANCEL].Press();
        sheet.WaitUntilGone();
        return time;
    };
    std::string slower = kFixProject;
    slower.replace(slower.find("ONLINE_REFRESHTIME  = 55;"), 25, "ONLINE_REFRESHTIME  = 110;");
    const std::string other = WriteWorkFile("OTHER.QVL", slower);

    const auto open = [this](const std::string& path, const std::string& title) {
        OpenThroughFrame(*this, path);
        WaitUntil(title, [&] { return Frame().Text().ends_with(title); });
    };

    Connect();
    open(other, "OTHER.QVL");
    EXPECT_EQ(refreshTime(), "55");

    Command(IDM_ONLINEDISCONNECT);
    open(WorkPath("FIX.QVL"), "FIX.QVL");
    open(other, "OTHER.QVL");
    EXPECT_EQ(refreshTime(), "110");
}

class RefusedDownload : public OnlineTest, public testing::WithParamInterface<Language> {};

TEST_P(RefusedDownload, SaysWhichTestFailedAndWritesNothing) {
    const TargetProcess target("--targets - --io 0x0201");
    StartOnline(GetParam());
    Connect();
    OnTarget(kEmptyTarget, IDM_TARGETDOWNLOAD);
    const Ui dialog = WaitForDialog(1004);
    const Texts rows = dialog[1004].Rows(4);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_TRUE(rows[1].ends_with("\t1\t2\t" + ResourceText(901, "REXECUTE.DLL", GetParam()))) << rows[1];
    for (const size_t other : {0, 2, 3, 4, 5, 6, 7})
        EXPECT_TRUE(rows[other].ends_with("\tOk")) << rows[other];
    EXPECT_EQ(LayoutFaults(dialog), std::vector<std::string>{});
    Screenshot(GetParam() == Language::English ? "online_download_refused_en" : "online_download_refused_de", dialog);
    dialog.Command(IDOK);
    EXPECT_EQ(Tree().Children(Channel()), Texts{kEmptyTarget}) << "not a byte was written";
}

INSTANTIATE_TEST_SUITE_P(Languages, RefusedDownload, testing::Values(Language::English, Language::German));

// The same frames through a library of the user's choice.
TEST_F(OnlineTest, ReachesTargetsThroughAChannelLibrary) {
    const TargetProcess target("--targets -");
    SetEnvironmentVariableA("QVCHAN_FOLDER", TargetProcess::Folder().c_str());
    WriteRegistryText(HKEY_CURRENT_USER, kProfileKey, "Channel Library", TestProgramFolder() + "qvchan.dll");
    WriteRegistryNumber(HKEY_CURRENT_USER, JoinPath(kProfileKey, "Preferences"), "Online Channel", 5);
    Start({.project = WriteWorkFile("FIX.QVL", kFixProject)});
    Command(IDM_ONLINECONNECT);
    WaitUntil("the channel node", [&] { return Tree().Children(Online()).size() == 2; });
    EXPECT_EQ(Tree().Children(Online() + "|Sample channel"), Texts{kEmptyTarget});
    Tree().Select(Online() + "|Sample channel|" + kEmptyTarget);
    Command(IDM_TARGETPROPERTIES);
    const Ui dialog = WaitForDialog(1004);
    // The row names the target's project; its time stays in the tree.
    EXPECT_EQ(dialog[1004].Rows(2).at(0), std::string("Project\t(empty)"));
    dialog.Command(IDOK);
    Command(IDM_ONLINEDISCONNECT);
    EXPECT_EQ(Tree().Children(Online()), Texts{});
}

// The project that went to the target with its text comes back only for the right password.
TEST_F(OnlineTest, UploadsTheProjectFromAProtectedTargetWithItsPassword) {
    const TargetProcess target("--targets -");
    WriteRegistryText(HKEY_CURRENT_USER, kProfileKey, "Channel Folder", TargetProcess::Folder());
    WriteRegistryNumber(HKEY_CURRENT_USER, JoinPath(kProfileKey, "Preferences"), "Online Channel", 3);
    std::string project = kFixProject;
    project = ReplaceAll(project, "QVL_BUFFER          = (OFF, PAR(1));", "QVL_BUFFER          = (ON, PAR(1));");
    project = ReplaceAll(project, "PASSWORD            = OFF;", "PASSWORD            = ON;");
    Start({.project = WriteWorkFile("FIX.QVL", project)});
    Connect();
    OnTarget(kEmptyTarget, IDM_TARGETDOWNLOAD);
    ChooseNewPassword("secret");
    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    Command(IDM_DEBUGONLINEEDIT);
    WaitForTheEndOf(IDM_DEBUGONLINEEDIT);
    const std::string node = Tree().Children(Channel()).at(0);

    StartUpload(node);
    GivePassword("guess");
    AnswerBox(IDS_PASSWORD_ENTER, IDS_PASSWORD_WRONG);
    WaitForDialog(IDC_KESTIL_PASSWORD).Command(IDCANCEL);
    EXPECT_FALSE(HoldsFix()) << "the frame began a new project";

    StartUpload(node);
    GivePassword("secret");
    TakeUploadedProject();

    // A new password replaces the old one.
    OnTarget(node, IDM_TARGETPASSWORD);
    GivePassword("secret");
    ChooseNewPassword("other");
    StartUpload(node);
    GivePassword("other");
    TakeUploadedProject();
}

// A target's id may hold anything that another tool wrote there; the project gets only what a project id may hold.
TEST_F(OnlineTest, NamesAnUploadedProjectOnlyByTheLettersOfAProjectId) {
    const TargetProcess target("--targets -");
    WriteRegistryText(HKEY_CURRENT_USER, kProfileKey, "Channel Folder", TargetProcess::Folder());
    WriteRegistryNumber(HKEY_CURRENT_USER, JoinPath(kProfileKey, "Preferences"), "Online Channel", 3);
    std::string project = kFixProject;
    project = ReplaceAll(project, "QVL_BUFFER          = (OFF, PAR(1));", "QVL_BUFFER          = (ON, PAR(1));");
    // Without a password of its own, the target's code is the one of its id, which changes below.
    project = ReplaceAll(project, "PASSWORD            = OFF;", "PASSWORD            = ON;");
    Start({.project = WriteWorkFile("FIX.QVL", project)});
    Connect();
    OnTarget(kEmptyTarget, IDM_TARGETDOWNLOAD);
    ChooseNewPassword("secret");
    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    Command(IDM_DEBUGONLINEEDIT);
    WaitForTheEndOf(IDM_DEBUGONLINEEDIT);
    const std::string node = Tree().Children(Channel()).at(0);
    // The tree names the target anew by the id that the upload read, at its next look once the new project is open:
    // the next id may be given only then, or that look would already find it.
    const auto namedAfterUpload = [&](const std::string& id) {
        std::string named;
        WaitUntil("the target named " + id, [&] {
            const Texts targets = Tree().Children(Channel());
            return !targets.empty() && (named = targets.front()).starts_with(id + " - ");
        });
        return named;
    };

    target.Order("project-id 0 ..\\A B*");
    target.Order("answer");  // taken once the one before is
    StartUpload(node);
    GivePassword("secret");
    TakeUploadedProject();
    const std::string title = Frame().Text();
    EXPECT_TRUE(title.ends_with(" - A_B.QVL") || title.ends_with(" - A_B.QVL*")) << title;

    // Without a letter of a project id, the project is named as a new one is, not ".QVL".
    const std::string firstNamed = namedAfterUpload("..\\A B*");
    target.Order("project-id 0 <*>");
    target.Order("answer");
    StartUpload(firstNamed);
    GivePassword("secret");
    TakeUploadedProject();
    const std::string untitled = Frame().Text();
    EXPECT_TRUE(untitled.ends_with(" - UNTITLED.QVL") || untitled.ends_with(" - UNTITLED.QVL*")) << untitled;

    // A text that no longer matches its check sum is refused with a word, not passed over in silence.
    const std::string secondNamed = namedAfterUpload("<*>");
    target.Order("damage-text 0");
    target.Order("answer");
    StartUpload(secondNamed);
    GivePassword("secret");
    AnswerBox(IDS_CAPTION_TARGET, IDS_ONL_TEXT_DAMAGED);
    EXPECT_FALSE(HoldsFix());
}

// An edit while online goes to the target at once: with the outputs monitored, the target's output follows the PC's,
// and the target's node says that the project in it has changed.
TEST_F(OnlineTest, TakesAnEditToTheTargetLive) {
    const TargetProcess target("--targets - --period 10");
    StartOnline();
    const Ui options = OpenExtendedOptions();
    options[IDC_EXTOPT_FIRST + SUPPOPT_MONITOR_OUTPUTS].SetChecked(true);
    options.Command(IDOK);
    Connect();
    OnTarget(kEmptyTarget, IDM_TARGETDOWNLOAD);
    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    target.Order("input 0 250");
    WaitUntil("the target's input", [&] { return Watch()[IDC_WATCH_INPUTS].Items().at(0) == "X\t25.0000"; });
    const std::string before = Watch()[IDC_WATCH_OUTPUTS].Items().at(0);
    EXPECT_EQ(Tree().Image(Channel() + "|" + Tree().Children(Channel()).at(0)), kEditedImage);

    const Ui sheet = OpenSheetOnFirstDos();
    sheet.Post(WM_KEYDOWN, VK_F3);
    const Ui dos = WaitForDialog(IDC_DOS_VALUE);
    dos[IDC_DOS_VALUE].SetText("0.25");
    dos[IDOK].Press();
    dos.WaitUntilGone();
    WaitUntil("the new output", [&] { return Watch()[IDC_WATCH_OUTPUTS].Items().at(0) != before; });
    WaitUntil("the node of a changed project", [&] { return Tree().Children(Channel()) == Texts{"FIX*"}; });

    // Every cycle compares the outputs; the cycles in the moment between the edit and the target's next pass aside,
    // none finds a difference.
    const auto reported = [] { return FileExists(WorkPath("FIX.OVE")) ? ReadWorkFile("FIX.OVE").size() : 0; };
    Sleep(500);
    const size_t settled = reported();
    Sleep(1000);
    EXPECT_EQ(reported(), settled);
    Screenshot("online_edited_en");
}

// With the outputs monitored, a target that computes one code off is caught and reported.
TEST_F(OnlineTest, ReportsATargetWhoseOutputDiffersFromThePcs) {
    const TargetProcess target("--targets - --offset 1 --period 10");
    StartOnline();
    const Ui options = OpenExtendedOptions();
    options[IDC_EXTOPT_FIRST + SUPPOPT_MONITOR_OUTPUTS].SetChecked(true);
    options.Command(IDOK);
    Connect();
    OnTarget(kEmptyTarget, IDM_TARGETDOWNLOAD);
    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    target.Order("input 0 250");
    // Every mismatching cycle appends its report.
    const std::string expected =
        "\r\nMismatch between Quorvel and target\r\n"
        "X                000FAH\r\n"
        "Y                0015EH  <-->  0015FH      1\r\n\r\n";
    WaitUntil("the report", [&] {
        return FileExists(WorkPath("FIX.OVE")) && ReadWorkFile("FIX.OVE").find(expected) != std::string::npos;
    });
    Screenshot("online_mismatch_en");
    Command(IDM_DEBUGONLINEEDIT);
    EXPECT_EQ(ReadWorkFile("FIX.OVE").substr(0, 10), std::string(10, '-'));
}

TEST_F(OnlineTest, OpensNoChannelToTargetsOfAnotherProtocolVersion) {
    const TargetProcess target("--targets - --version 2");
    StartOnline();
    Command(IDM_ONLINECONNECT);
    AnswerBox(IDS_CAPTION_PROTOCOL, IDS_ONL_TARGET_NEWER);
    EXPECT_EQ(Tree().Children(Online()), Texts{});
    EXPECT_EQ(Tree().Image(Online()), kDisconnectedImage);
}

TEST_F(OnlineTest, ListsTheDownloadedMemoryWhenTheExtendedOptionsAskForIt) {
    const TargetProcess target("--targets -");
    StartOnline();
    const Ui options = OpenExtendedOptions();
    options[IDC_EXTOPT_FIRST + SUPPOPT_LISTING].SetChecked(true);
    options.Command(IDOK);
    Connect();
    Tree().Select(Channel() + "|" + kEmptyTarget);
    Frame().Post(WM_COMMAND, IDM_TARGETDOWNLOAD);
    ChooseFile(WorkPath("FIX.CDF"));
    const Ui files = WaitForDialog(IDC_GENFILES_BEEP);
    files[IDC_GENFILES_CLOSE].Press();
    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    EXPECT_NE(ReadWorkFile("FIX.CDF").find("Fuzzy Logic System: FIX"), std::string::npos);
    GoOffline(IDM_DEBUGONLINEEDIT);
}

TEST_F(OnlineTest, SaysWhichChannelCannotBeOpened) {
    // No link under the prefix's devices leads to COM9.
    UseSerialPort(9);
    Start({.project = WriteWorkFile("FIX.QVL", kFixProject)});
    Command(IDM_ONLINECONNECT);
    EXPECT_EQ(AnswerBox(IDS_CAPTION_CHANNEL, IDS_CHANNEL_PORT_ERROR).substr(0, 21), "COM9 cannot be used. ");
    EXPECT_EQ(Tree().Children(Online()), Texts{});
}

// The frames of every channel over a serial line: COM7 on the PC's side of a cable, COM8 on the target's.
TEST_F(OnlineTest, DownloadsAndMonitorsOverTheSerialPort) {
    constexpr int kPcPort = 7;
    constexpr int kTargetPort = 8;
    const std::string cable = WorkPath("CABLE");
    CreateDirectoryA(cable.c_str(), nullptr);
    StartHostScript("tests\\system\\online\\serial_relay.py",
                    Format("%d %d \"%s\"", kPcPort, kTargetPort, UnixPath(cable).c_str()));
    const ScopeExit unplug([&] { (void)WriteWholeFile(JoinPath(cable, "STOP"), ""); });
    WaitUntil("the cable", [&] { return FileExists(JoinPath(cable, "READY")); });
    const TargetProcess target(Format("--serial %d --period 10", kTargetPort));
    UseSerialPort(kPcPort);
    WriteRegistryNumber(HKEY_CURRENT_USER, JoinPath(kProfileKey, "Preferences"), "Online Channel", 1);
    language_ = Language::German;
    Start({.project = WriteWorkFile("FIX.QVL", kFixProject), .language = language_});

    Command(IDM_ONLINECONNECT);
    WaitUntil("the channel node", [&] { return Tree().Children(Online()).size() == 2; });
    const std::string channel = Online() + "|RS232: COM7";
    EXPECT_EQ(Tree().Children(channel), Texts{kEmptyTarget});
    Tree().Select(channel + "|" + kEmptyTarget);
    Command(IDM_TARGETDOWNLOAD);
    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    EXPECT_TRUE(Tree().Children(channel).at(0).starts_with("FIX - "));
    target.Order("input 0 250");
    WaitUntil("the target's input", [&] { return Watch()[IDC_WATCH_INPUTS].Items().at(0) == "X\t25.0000"; });
    EXPECT_EQ(Watch()[IDC_WATCH_OUTPUTS].Items().at(0), "Y\t35.0000");
    Screenshot("online_serial_de");

    // A target that stops answering takes the link with it.
    target.Order("die");
    LoseTheLink();
    EXPECT_EQ(Tree().Children(Online()), Texts{});
}

TEST_F(OnlineTest, ShowsATargetsPropertiesInGerman) {
    const TargetProcess target("--targets - --kbm 0");
    StartOnline(Language::German);
    Connect();
    Screenshot("online_nodes_de");
    OnTarget(kEmptyTarget, IDM_TARGETPROPERTIES);
    const Ui dialog = WaitForDialog(1004);
    const Texts rows = dialog[1004].Rows(2);
    EXPECT_NE(std::ranges::find(rows, "Tabellenspeicher frei\t0 Bytes (0 %)"), rows.end());
    EXPECT_EQ(LayoutFaults(dialog), std::vector<std::string>{});
    Screenshot("online_properties_de", dialog);
    dialog.Command(IDOK);

    Command(IDM_ONLINEDISCONNECT);
    EXPECT_EQ(Tree().Children(Online()), Texts{});
    EXPECT_EQ(Tree().Image(Online()), kDisconnectedImage);
}

TEST_F(OnlineTest, TheSpreadsheetRefusesKeysThatEditRulesWhileMonitoring) {
    const TargetProcess target("--targets A,A --period 10");
    StartOnline();
    Connect();
    OnTarget(kEmptyTarget, IDM_TARGETDOWNLOAD);
    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    OnTarget(Tree().Children(Channel()).at(0) + "|" + SubNode(2), IDM_TARGETVIEW);
    WaitUntil("monitoring", [&] { return IsCommandChecked(IDM_DEBUGONLINEVIEW); });

    const Ui sheet = OpenSheetOnFirstDos();

    // The Edit menu is off while monitoring; the command as the frame would pass it is refused too.
    sheet.Post(WM_COMMAND, IDM_DELETE);
    AnswerBox(MBCAP_INFORMATION, IDS_DEBUG_NOT_ALLOWED);
    sheet.Post(WM_KEYDOWN, VK_F3);
    AnswerBox(MBCAP_INFORMATION, IDS_DEBUG_NOT_ALLOWED);
    EXPECT_FALSE(FindWindowA("#32770", nullptr) && GetDlgItem(FindWindowA("#32770", nullptr), IDC_DOS_VALUE));
}

TEST_F(OnlineTest, TheOperatorsOfABlockStayAsTheTargetRunsThem) {
    const TargetProcess target("--targets A --period 10");
    StartOnline();
    Connect();
    OnTarget(kEmptyTarget, IDM_TARGETDOWNLOAD);
    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });

    Tree().Select("Rule Blocks/Follow");
    Command(IDM_PROPERTIES);
    const Ui sheet = WaitForDialog(IDC_RBIO_NAME);
    sheet.ShowPage(1);
    const Ui page = GetParent(sheet[IDC_RBOP_PAR]);
    for (const int id : {IDC_RBOP_MINMAX, IDC_RBOP_MINAVG, IDC_RBOP_GAMMA, IDC_RBOP_PAR, IDC_RBOP_PARBAR,
                         IDC_RBOP_RESULTMAX, IDC_RBOP_RESULTBSUM})
        EXPECT_FALSE(page[id].IsEnabled()) << id;
    Screenshot("rb2_operators_target", sheet);
    sheet[IDCANCEL].Press();
    sheet.WaitUntilGone();
}

}  // namespace
}  // namespace qv::test
