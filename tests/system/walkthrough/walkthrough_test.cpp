// The whole program as a new user meets it, in English and in German: a project from the wizard, its rules written
// in the spreadsheet and the matrix, debugged with analyzers open and in batch, its documentation and its C; the crane
// linked to a spreadsheet and kept as a revision; a project downloaded to a target, debugged and traced there. Each
// step leaves a screenshot in build/screenshots, walk_<step>_<language>.png.
#include <windows.h>

#include <commctrl.h>

#include <cmath>
#include <string>

#include "base/path.h"
#include "base/scope.h"
#include "editors/rules/logic/sheet_geometry.h"
#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "base/text.h"
#include "resources/ids/codegen.h"
#include "resources/ids/data_files.h"
#include "resources/ids/debug.h"
#include "resources/ids/dde_links.h"
#include "resources/ids/documentation.h"
#include "resources/ids/kestil.h"
#include "resources/ids/leave_online_wizard.h"
#include "resources/ids/online.h"
#include "resources/ids/pendrel.h"
#include "resources/ids/plots.h"
#include "resources/ids/project_tree.h"
#include "resources/ids/project_wizards.h"
#include "resources/ids/trace_dialog.h"
#include "resources/ids/variable_editor.h"
#include "resources/ids/project_file.h"
#include "resources/ids/rule_blocks.h"
#include "resources/ids/spreadsheet.h"
#include "support/texts.h"
#include "system/debug/link_server.h"
#include "system/harness/layout_check.h"
#include "system/harness/project_tree.h"
#include "system/online/online_fixture.h"
#include "system/trace/trace_steps.h"
#include "system/harness/system_test.h"

namespace qv::test {
namespace {

std::string Suffix(Language language) {
    return language == Language::German ? "_de" : "_en";
}

// The frame or a dialog, once the program has settled; a dialog must show all its texts.
void Photograph(const SystemTest& test, Language language, const std::string& step, HWND dialog) {
    Program::Current().Settle();
    if (dialog) {
        EXPECT_EQ(LayoutFaults(dialog), std::vector<std::string>{}) << step;
    }
    SystemTest::Screenshot("walk_" + step + Suffix(language), dialog ? dialog : HWND(test.Frame()));
}

class Walkthrough : public SystemTest, public ::testing::WithParamInterface<Language> {
protected:
    std::string Suffix() const { return qv::test::Suffix(GetParam()); }
    void Photograph(const std::string& step, HWND window = nullptr) const {
        qv::test::Photograph(*this, GetParam(), step, window);
    }
    std::string Text(UINT id) const { return ResourceText(id, "RQVWIN.DLL", GetParam()); }

    Ui Watch() const { return Frame().Child("Quorvel_debug"); }
    void Type(int row, const std::string& value) const {
        Frame().Child("MDIClient").Send(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(HWND(Watch())));
        Watch()[IDC_WATCH_INPUTS].Select(row);
        Watch()[IDC_WATCH_VALUE].Enter(value);
    }

    // The middle of the cell, where a click puts the cursor rather than showing the values; the columns measured with
    // the program's font.
    static void ClickFirstDos(const Ui& sheet) {
        const Ui cells = sheet.Child("Quorvel_spsheetstatic");
        const LOGFONTA description{11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"};
        UniqueFont font(CreateFontIndirectA(&description));
        ClientDc dc(cells);
        Selected chosen(dc, font);
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        SheetGeometry geometry = SheetGeometry::Measure(metrics.tmAveCharWidth, metrics.tmHeight, 2, 1, false);
        geometry.Fit(Width(ClientRect(sheet)));
        const SheetSpan dos = geometry.Dos(0);
        cells.Click({(dos.left + dos.right) / 2, geometry.rowHeight / 2});
    }
};

TEST_P(Walkthrough, FromTheWizardToGeneratedC) {
    Start({.language = GetParam()});
    Photograph("start");

    // The wizard with its usual answers: two inputs and an output of three and five terms, and every rule at DoS 0.
    // File, then Project Wizard, by their mnemonics.
    const bool german = GetParam() == Language::German;
    PressKey(german ? 'D' : 'F', {VK_MENU});
    PressKey(german ? 'A' : 'W');
    const Ui wizard = WaitForDialog(IDC_WIZ_NEXT);
    Photograph("wizard_first", GetAncestor(wizard, GA_ROOT));
    for (int step = 0; step < 6; ++step) {
        wizard[IDC_WIZ_NEXT].Press();
        if (step == 2)
            Photograph("wizard_variable", GetAncestor(wizard, GA_ROOT));
    }
    Photograph("wizard_rules", GetAncestor(wizard, GA_ROOT));
    wizard[IDC_WIZ_FINISH].Press();
    wizard.WaitUntilGone();
    Photograph("wizard_done");

    // A double click on the output opens its editor, where the mouse drags the peak of its middle term to the right.
    Frame().All("Quorvel_interface").at(0).DoubleClick({8, 8});
    const Ui editor = Frame().Child("Quorvel_editlv");
    editor[IDC_LVED_TERMLIST].Select(2);
    const Ui plot = editor[IDC_LVED_PLOT];
    const RECT area = ClientRect(plot);
    const auto at = [&](double value) { return POINT{std::lround(4 + value * (area.right - 9)), 4}; };
    plot.Drag(at(0.5), at(0.6));
    Photograph("variable_editor");
    editor.Post(WM_CLOSE);
    editor.WaitUntilGone();

    // In the spreadsheet three rules get their say: in1 = in2 gives out1 low, medium or high. A click on the first
    // rule's DoS puts the cursor there.
    const ProjectTree tree(Frame());
    tree.Select(Text(IDS_TREE_RULEBLOCKS) + "/RB1");
    Command(IDM_SPREADSHEET);
    const Ui sheet = Frame().Child("Quorvel_spsheet");
    ClickFirstDos(sheet);
    for (const int down : {0, 22, 22}) {
        for (int row = 0; row < down; ++row)
            sheet.Post(WM_KEYDOWN, VK_DOWN);
        sheet.Post(WM_KEYDOWN, VK_F3);
        const Ui dos = WaitForDialog(IDC_DOS_VALUE);
        if (down == 0)
            Photograph("spreadsheet_dos", GetAncestor(dos, GA_ROOT));
        dos[IDC_DOS_VALUE].SetText("1");
        dos[IDOK].Press();
        dos.WaitUntilGone();
    }
    Photograph("spreadsheet");

    // The same rules as a matrix, from the block's entry in the tree.
    tree.Select(Text(IDS_TREE_RULEBLOCKS) + "/RB1");
    Command(IDM_MATRIXEDITOR);
    Frame().Child("Quorvel_editrulehwnd");
    Photograph("matrix");

    // Debugging with a time plot and a 3D plot open, then a transfer plot and a rule analyzer.
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_TIMEPLOT);
    Command(IDM_PLOT3D);
    for (int step = 0; step <= 10; ++step) {
        Type(0, Format("%.1f", step / 10.0));
        Type(1, Format("%.1f", step / 10.0));
    }
    Photograph("debug");
    Command(IDM_TRPLOT);
    Command(IDM_RULEANALYZER);
    Photograph("debug_more");
    const Texts outputs = Watch()[IDC_WATCH_OUTPUTS].Items();
    std::printf("Debugger: %s -> %s\n", Join(Watch()[IDC_WATCH_INPUTS].Items(), ", ").c_str(),
                Join(outputs, ", ").c_str());

    Command(IDM_SAVEAS);
    ChooseFile(WorkPath("WALK.QVL"));
    Photograph("project_info", GetAncestor(WaitForDialog(), GA_ROOT));
    WaitForDialog()[IDOK].Press();
    EXPECT_TRUE(FileExists(WorkPath("WALK.QVL")));

    // A pattern file in batch, while the interactive mode goes on.
    std::string patterns = "# in1 in2\r\n";
    for (int step = 0; step <= 10; ++step)
        patterns += Format("%.1f %.1f\r\n", step / 10.0, 1.0 - step / 10.0);
    WriteWorkFile("WALK.PTN", patterns);
    Command(IDM_DEBUGBATCH);
    ChooseFile(WorkPath("WALK.PTN"));
    ChooseFile(WorkPath("WALK.OUT"));
    const Ui offer = WaitForDialog(IDC_LOADFILE_PATH);
    Photograph("batch_offer", GetAncestor(offer, GA_ROOT));
    EXPECT_EQ(offer[IDC_LOADFILE_RECORDS].Text(), "11");
    offer[IDCANCEL].Press();
    Command(IDM_DEBUGINTERACTIVE);

    // The documentation, which a word processor then shows.
    Command(IDM_DOCUMENTATION);
    const Ui documentation = WaitForDialog(IDC_DOC_SECTION_LIST);
    Photograph("documentation", GetAncestor(documentation, GA_ROOT));
    documentation[IDC_DOC_GENERATE].Press();
    ChooseFile(WorkPath("WALK.RTF"));
    AnswerBox(MBCAP_QUESTION, IDS_DOC_OPEN_DOCUMENT, IDNO);

    // C with its test program.
    Command(CMD_OPTIONS);
    const Ui options = WaitForDialog();
    options.ShowPage(1);
    options[IDC_OPT_FILE_CODE].SetChecked(true);
    options[IDOK].Press();
    Command(CMD_GEN_C);
    ChooseFile(WorkPath("WALK.C"));
    const Ui files = WaitForDialog(IDC_GENFILES_BEEP);
    Photograph("generated", GetAncestor(files, GA_ROOT));
    files[IDC_GENFILES_CLOSE].Press();
    Command(IDM_SAVE);

    // What was made goes to build/documents, where a word processor and a compiler can take it.
    const std::string folder = ShippedFolder() + "..\\..\\documents\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    for (const char* extension : {"QVL", "PTN", "OUT", "RTF", "C", "H"})
        CopyFileA(WorkPath(std::string("WALK.") + extension).c_str(),
                  (folder + "WALK" + Suffix() + "." + extension).c_str(), FALSE);
    Quit();
}

INSTANTIATE_TEST_SUITE_P(, Walkthrough, ::testing::Values(Language::English, Language::German),
                         [](const auto& info) { return info.param == Language::German ? "German" : "English"; });

// The crane linked to a spreadsheet of our own by DDE, and kept in a revision file.
TEST_P(Walkthrough, TheCraneLinkedToASheetAndKeptAsARevision) {
    LinkServer server("SHEET", "Book1");
    Start({.project = CopyIn("examples/CRANE.QVL"), .language = GetParam()});

    Command(IDM_DDELINKS);
    const Ui page = WaitForDialog(IDC_DDE_LIST);
    page[IDC_DDE_LIST].Select(0);
    page[IDC_DDE_SERVER].SetText("SHEET");
    page[IDC_DDE_TOPIC].SetText("Book1");
    page[IDC_DDE_ITEM].SetText("Dist");
    page[IDC_DDE_ACTIVE].SetChecked(true);
    Photograph("dde_links", GetAncestor(page, GA_ROOT));
    page.Command(IDOK);
    Command(IDM_DEBUGINTERACTIVE);
    // The link takes each new value of the cell.
    server.Set("Dist", "3.5");
    WaitUntil("the linked value", [&] { return Watch()[IDC_WATCH_INPUTS].Items().at(0).ends_with("\t3.5000"); });
    Photograph("dde_debug");
    Command(IDM_DEBUGINTERACTIVE);

    // A revision of the linked crane; a new author; the revision brings the old one back.
    Command(IDM_REVISIONS);
    Ui revisions = WaitForDialog(IDC_REV_LIST);
    revisions[IDC_REV_NEWFILE].Press();
    ChooseFile(WorkPath("CRANE.REV"));
    const Ui password = WaitForDialog(IDC_KESTIL_PASSWORD_AGAIN);
    password[IDOK].Press();
    revisions[IDC_REV_SAVE].Press();
    const Ui save = WaitForDialog(IDC_REVSAVE_COMMENT);
    save[IDC_REVSAVE_LABEL].SetText("1.1");
    save[IDC_REVSAVE_COMMENT].SetText("Linked to the sheet");
    Photograph("revision_save", GetAncestor(save, GA_ROOT));
    save[IDC_REVSAVE_SAVE].Press();
    save.WaitUntilGone();
    Photograph("revisions", GetAncestor(revisions, GA_ROOT));
    revisions[IDC_REV_CLOSE].Press();
    revisions.WaitUntilGone();

    ChangeAuthor("Someone else");
    Command(IDM_REVISIONS);
    revisions = WaitForDialog(IDC_REV_LIST);
    LVITEMA row{.state = LVIS_SELECTED | LVIS_FOCUSED, .stateMask = LVIS_SELECTED | LVIS_FOCUSED};
    const RemoteMemory memory(sizeof row);
    memory.Write(&row, sizeof row);
    revisions[IDC_REV_LIST].Send(LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(memory.address()));
    revisions[IDC_REV_RESTORE].Press();
    AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDNO);
    revisions.WaitUntilGone();
    Command(IDM_SAVE);
    const std::string saved = ReadWorkFile("CRANE.QVL");
    EXPECT_EQ(saved.find("Someone else"), std::string::npos);
    EXPECT_NE(saved.find("=Dist;"), std::string::npos);
    Photograph("restored");
    Quit();
}

// A target program of our own in a process of its own: the project downloaded, debugged online and traced there.
class OnlineWalk : public OnlineTest, public ::testing::WithParamInterface<Language> {
protected:
    void Photograph(const std::string& step, HWND window = nullptr) const {
        qv::test::Photograph(*this, GetParam(), step, window);
    }
};

TEST_P(OnlineWalk, DownloadedDebuggedAndTracedOnTheTarget) {
    const TargetProcess target("--targets - --period 10 --trc 52");
    // Ten steps of X and Y in the target's trace buffer; five seconds for a busy machine's target to answer.
    StartOnline(GetParam(),
                ReplaceAll(ReplaceAll(kFixProject, "ONLINE_TIMEOUTCOUNT = 10;", "ONLINE_TIMEOUTCOUNT = 100;"),
                           "ONLINE_TRACE_BUFFER = (OFF, PAR(0))", "ONLINE_TRACE_BUFFER = (ON, PAR(52))"));
    Connect();
    Photograph("online_connected");
    OnTarget(kEmptyTarget, IDM_TARGETDOWNLOAD);
    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    target.Order("input 0 250");
    WaitUntil("the target's input", [&] { return Watch()[IDC_WATCH_INPUTS].Items().at(0) == "X\t25.0000"; });
    EXPECT_EQ(Watch()[IDC_WATCH_OUTPUTS].Items().at(0), "Y\t35.0000");

    // An edit of the first rule goes to the target at once: X low gives Y its default of 50 from now on.
    const Ui sheet = OpenSheetOnFirstDos();
    sheet.Post(WM_KEYDOWN, VK_F3);
    const Ui dos = WaitForDialog(IDC_DOS_VALUE);
    dos[IDC_DOS_VALUE].SetText("0");
    dos[IDOK].Press();
    dos.WaitUntilGone();
    WaitUntil("the target's new output", [&] { return Watch()[IDC_WATCH_OUTPUTS].Items().at(0) == "Y\t80.0000"; });
    Photograph("online_edit");

    Command(IDM_TRACE);
    const Ui trace = WaitForDialog(IDC_TRACE_START);
    trace[IDC_TRACE_ON_TARGET].Press();
    WaitUntil("the target's buffer", [&] { return trace[IDC_TRACE_CAPACITY].Text() == "10"; });
    trace[IDC_TRACE_START].Press();
    WaitForStatus(trace, IDS_TRACE_COMPLETE, {}, GetParam());
    Photograph("trace", GetAncestor(trace, GA_ROOT));
    const Ui offer = SaveTrace(*this, trace, "TARGET.OUT");
    EXPECT_EQ(offer[IDC_LOADFILE_RECORDS].Text(), "10");
    offer[IDCANCEL].Press();
    EXPECT_EQ(Words(LinesOf("TARGET.OUT").back()), (Texts{"#_10", "25", "80"}));
    trace[IDC_TRACE_ON_PC].Press();
    Command(IDM_TRACE);
    trace.WaitUntilGone();

    // The edit is saved on the PC and the target brought up to it.
    Command(IDM_DEBUGONLINEEDIT);
    const Ui leave = WaitForDialog(IDC_OLEW_SAVE);
    Photograph("leave_online", GetAncestor(leave, GA_ROOT));
    leave[IDC_OLW_FORWARD].Press();
    leave[IDC_OLW_FORWARD].Press();
    WaitUntil(
        "the target brought up to the PC",
        [&] {
            if (Program::Current().OpenBox())
                AnswerBox(IDS_CAPTION_TARGET, IDS_ONL_REQUEST_OPEN, IDYES);
            return IsWindowVisible(GetDlgItem(leave, IDC_OLEW_SAVE_DONE + 1)) != 0;
        },
        Boxes::Allow);
    Photograph("leave_online_done", GetAncestor(leave, GA_ROOT));
    leave[IDC_OLW_FORWARD].Press();
    leave.WaitUntilGone();
    WaitUntil("the end of debugging", [&] { return !IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    EXPECT_NE(ReadWorkFile("FIX.QVL").find("WITH 0.000"), std::string::npos);
    Command(IDM_ONLINEDISCONNECT);
    WaitUntil("the channel closed", [&] { return Tree().Children(Online()).empty(); });
    Photograph("offline");
}

// The online chapter of the help followed with the simulator that ships, on the crane, started as the help says. The
// project's online options are switched on in its dialog, as a user does.
class SimulatorWalk : public OnlineWalk {
protected:
    std::string Text(UINT id) const { return ResourceText(id, "RQVWIN.DLL", GetParam()); }
    void OpenCraneWithItsOnlineOptions() {
        language_ = GetParam();
        CreateDirectoryA(TargetProcess::Folder().c_str(), nullptr);
        Start({.project = CopyIn("examples/CRANE.QVL"), .language = GetParam()});
        Command(CMD_OPTIONS);
        const Ui options = WaitForDialog();
        options.ShowPage(1);
        options[IDC_OPT_ONLINE_CODE].SetChecked(true);
        options[IDC_OPT_QVL_BUFFER].SetChecked(true);
        options[IDC_OPT_TRACE_BUFFER].SetChecked(true);
        options[IDC_OPT_TRACE_SIZE].SetText("2048");
        Photograph("simulator_options", GetAncestor(options, GA_ROOT));
        options[IDOK].Press();
    }
    // Downloads from the project tree to the empty target of the channel.
    void Download(const std::string& channel) const {
        WaitUntil("the simulator", [&] { return Tree().Children(channel) == Texts{kEmptyTarget}; });
        Photograph("simulator_connected");
        Tree().Select(channel + "|" + kEmptyTarget);
        Command(IDM_TARGETDOWNLOAD);
    }
    // Waits until the simulator, given a distance, shows it in the watch window.
    void WatchTheSimulator(const TargetProcess& target, const std::string& channel) const {
        WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
        EXPECT_TRUE(Tree().Children(channel).at(0).starts_with("CRANE - "));
        // The inputs in the order of the tree: Distance, then Sway; 26214 of 65535 codes over -5..20 m is 5 m.
        target.Order("input 0 26214");
        WaitUntil("the simulator's distance",
                  [&] { return Watch()[IDC_WATCH_INPUTS].Items().at(0) == "Distance\t5.0000"; });
        Photograph("simulator_live");
    }
};

TEST_P(SimulatorWalk, FollowsTheOnlineChapterOnTheSharedFolder) {
    const TargetProcess target("--io 0x0201 --trc 2048");
    OpenCraneWithItsOnlineOptions();

    // The wizard: the shared folder, set with Settings; the target found empty; the project downloaded to it.
    Command(IDM_ONLINEWIZARD);
    const Ui wizard = WaitForDialog(IDC_OLW_CHANNELS);
    WaitUntil("the wizard's first page", [&] { return wizard[IDC_OLW_WELCOME_FIRST].IsVisible(); });
    wizard[IDC_OLW_FORWARD].Press();
    WaitUntil("the channels", [&] { return wizard[IDC_OLW_CHANNELS].IsVisible(); });
    wizard[IDC_OLW_CHANNELS].Select(1);
    wizard[IDC_OLW_SETUP].Press();
    const Ui folder = WaitForDialog(IDC_OLDIR_FOLDER);
    folder[IDC_OLDIR_FOLDER].SetText(TargetProcess::Folder());
    Photograph("simulator_folder", GetAncestor(folder, GA_ROOT));
    folder[IDOK].Press();
    folder.WaitUntilGone();
    Photograph("simulator_channel", GetAncestor(wizard, GA_ROOT));
    wizard[IDC_OLW_FORWARD].Press();
    WaitUntil("the target found", [&] { return wizard[IDC_OLW_FOUND_TEXT].IsVisible(); });
    Photograph("simulator_found", GetAncestor(wizard, GA_ROOT));
    wizard[IDC_OLW_FORWARD].Press();
    WaitUntil("the choice of download", [&] { return wizard[IDC_OLW_DOWNLOAD].IsVisible(); });
    wizard[IDC_OLW_DOWNLOAD].Press();
    wizard[IDC_OLW_FORWARD].Press();
    WaitUntil("the targets to download to", [&] {
        return wizard[IDC_OLW_LOADABLE].IsVisible() && wizard[IDC_OLW_LOADABLE].Items() == Texts{kEmptyTarget};
    });
    Photograph("simulator_download", GetAncestor(wizard, GA_ROOT));
    wizard[IDC_OLW_FORWARD].Press();
    wizard.WaitUntilGone();
    WatchTheSimulator(target, Channel());

    Command(IDM_TRACE);
    const Ui trace = WaitForDialog(IDC_TRACE_START);
    trace[IDC_TRACE_ON_TARGET].Press();
    WaitUntil("the simulator's buffer", [&] { return trace[IDC_TRACE_CAPACITY].Text() == "339"; });
    Enter(trace, IDC_TRACE_LENGTH, "20");
    trace[IDC_TRACE_START].Press();
    WaitForStatus(trace, IDS_TRACE_COMPLETE, {}, GetParam());
    Photograph("simulator_trace", GetAncestor(trace, GA_ROOT));
    const Ui offer = SaveTrace(*this, trace, "CRANE.OUT");
    EXPECT_EQ(offer[IDC_LOADFILE_RECORDS].Text(), "20");
    offer[IDCANCEL].Press();
    EXPECT_EQ(Words(LinesOf("CRANE.OUT").back()).at(1), "5");
    trace[IDC_TRACE_ON_PC].Press();
    Command(IDM_TRACE);
    trace.WaitUntilGone();
    Command(IDM_DEBUGONLINEEDIT);
    WaitForTheEndOf(IDM_DEBUGONLINEEDIT);

    // With another project open, the crane comes back from the simulator.
    const std::string node = Tree().Children(Channel()).at(0);
    OpenThroughFrame(*this, CopyIn("examples/WASHER.QVL"));
    WaitUntil("the washer", [&] { return Tree().Children(Text(IDS_TREE_INPUTS)).size() == 4; });
    // The washer has no changes to save, so the frame asks nothing before it makes way for the upload.
    Tree().Select(Channel() + "|" + node);
    Frame().Post(WM_COMMAND, IDM_TARGETUPLOAD);
    const Texts inputs{"Distance", "Sway"};
    WaitUntil(
        "the uploaded crane",
        [&] {
            if (Program::Current().OpenBox())
                AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDNO);
            return Tree().Children(Text(IDS_TREE_INPUTS)) == inputs;
        },
        Boxes::Allow);
    Program::Current().Settle();
    EXPECT_EQ(Tree().Children(Text(IDS_TREE_OUTPUTS)), Texts{"Drive"});
    Photograph("simulator_uploaded");
    Command(IDM_ONLINEDISCONNECT);
    WaitUntil("the channel closed", [&] { return Tree().Children(Online()).empty(); });
}

// The same simulator behind a serial cable between COM7 and COM8, which a relay of the host makes.
TEST_P(SimulatorWalk, DownloadsAndWatchesOverTheSerialLine) {
    constexpr int kPcPort = 7;
    constexpr int kSimulatorPort = 8;
    const std::string cable = WorkPath("CABLE");
    CreateDirectoryA(cable.c_str(), nullptr);
    StartHostScript("tests\\system\\online\\serial_relay.py",
                    Format("%d %d \"%s\"", kPcPort, kSimulatorPort, UnixPath(cable).c_str()));
    const ScopeExit unplug([&] { (void)WriteWholeFile(JoinPath(cable, "STOP"), ""); });
    WaitUntil("the cable", [&] { return FileExists(JoinPath(cable, "READY")); });
    const TargetProcess target(Format("--io 0x0201 --trc 2048 --serial %d", kSimulatorPort));
    UseSerialPort(kPcPort);
    WriteRegistryNumber(HKEY_CURRENT_USER, JoinPath(kProfileKey, "Preferences"), "Online Channel", 1);
    OpenCraneWithItsOnlineOptions();
    Command(IDM_ONLINECONNECT);
    const std::string channel = Online() + "|RS232: COM7";
    Download(channel);
    WatchTheSimulator(target, channel);
    GoOffline(IDM_DEBUGONLINEEDIT);
}

INSTANTIATE_TEST_SUITE_P(, SimulatorWalk, ::testing::Values(Language::English, Language::German),
                         [](const auto& info) { return info.param == Language::German ? "German" : "English"; });

INSTANTIATE_TEST_SUITE_P(, OnlineWalk, ::testing::Values(Language::English, Language::German),
                         [](const auto& info) { return info.param == Language::German ? "German" : "English"; });

}  // namespace
}  // namespace qv::test
