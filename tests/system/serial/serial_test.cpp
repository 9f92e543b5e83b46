/*
 * Runs the program's serial link against a device played by a separate process and checks what
 * both sides end up with. The port number goes into the registry before the program starts, and
 * the telegrams go to the peer as script arguments. From then on test and peer talk through files
 * in one shared folder, which say when the peer is ready, may go on and must stop, and hold what
 * it received. The link tests cover good and bad telegrams, a wrong number of values, an open
 * online channel and a port that cannot be opened. The last fixture checks the preferences page
 * that stores the port settings.
 */
#include <windows.h>
#include <prsht.h>

#include <charconv>

#include "base/path.h"
#include "platform/kestil/profile.h"
#include "platform/win/registry.h"
#include "resources/ids/online_wizard.h"
#include "resources/ids/preferences.h"
#include "resources/ids/project_tree.h"
#include "resources/ids/serial.h"
#include "system/debug/debug_test.h"
#include "system/harness/layout_check.h"
#include "system/harness/project_tree.h"
#include "system/online/online_fixture.h"

namespace qv::test {
namespace {

// This number goes both into the registry, through UsePort, and to the peer script, so the two
// ends meet only while they share it.
constexpr int kPeerPort = 7;
constexpr int kMissingPort = 9;
constexpr int kTerminalPage = 5;

// Two inputs and two outputs that follow them: Y1 = 1.4 X1 and Y2 = 2 X2, each on a whole code.
LinearProject TwoWayProject() {
    // The input ranges give the factors: 140 / 100 is 1.4 and 20 / 10 is 2. Telegrams list the
    // values in the order declared here, so "25;5" means X1 = 25 and X2 = 5.
    return LinearProject()
        .Input("X1", 100)
        .Input("X2", 10)
        .Output("Y1", 140)
        .Output("Y2", 20)
        .Follow("Y1", {"X1"})
        .Follow("Y2", {"X2"});
}

// Each link test calls this before it starts the program, so that the port is already set when the
// link is first switched on.
void UsePort(int port) {
    WriteRegistryNumber(HKEY_CURRENT_USER, JoinPath(kProfileKey, "Serial Port"), "Port", static_cast<DWORD>(port));
}

// The values of one telegram, after its checksum has been added up again here.
std::vector<double> TelegramValues(const std::string& line) {
    const size_t mark = line.find('*');
    // Exactly two characters, the checksum digits, must follow the mark. The test for an empty
    // line comes first because front() must not be called on one. The failure is recorded without
    // leaving the function.
    if (line.empty() || line.front() != '$' || mark == std::string::npos || mark + 3 != line.size())
        ADD_FAILURE() << "not a telegram: " << line;
    // Without a mark the substr calls below would have no valid position, so the function returns
    // no values and the caller's size check fails as well.
    if (mark == std::string::npos)
        return {};
    unsigned sum = 0;
    // The sum covers what stands between '$' and '*', without either. For "$25;5*D7" it is 50 + 53
    // + 59 + 53 = 215, which is D7. The cast keeps characters above 127 from counting as negative.
    for (size_t n = 1; n < mark; ++n)
        sum += static_cast<unsigned char>(line[n]);
    EXPECT_EQ(Format("%02X", sum % 256), line.substr(mark + 1)) << line;
    std::vector<double> values;
    for (const std::string& text : Split(line.substr(1, mark - 1), ";")) {
        double value = 0;
        // from_chars reads a point as the decimal sign whatever the locale is. Text that it cannot
        // read leaves the value at 0, so the number of values still equals the number of pieces.
        std::from_chars(text.data(), text.data() + text.size(), value);
        values.push_back(value);
    }
    return values;
}

// The device: a program of its own on a pseudo-terminal that COM7 leads to.
class Peer {
public:
    explicit Peer(const std::vector<std::string>& lines) {
        CreateDirectoryA(Folder().c_str(), nullptr);
        // The script runs on the host, so it gets the folder as a Unix path. Each telegram is
        // quoted to stay one argument, which means that a telegram must not contain a double
        // quote.
        std::string arguments = std::to_string(kPeerPort) + " \"" + UnixPath(Folder()) + "\"";
        for (const std::string& line : lines)
            arguments += " \"" + line + "\"";
        StartHostScript("tests\\system\\serial\\serial_peer.py", arguments);
        // The constructor returns only after the peer has reported its port ready, so a test may
        // switch the link on right after it.
        WaitUntil("the serial peer's port", [] { return FileExists(JoinPath(Folder(), "READY")); });
    }
    // This also runs when an ASSERT leaves the test early, so the peer is told to stop in that
    // case too. The result is dropped because a destructor has nobody to report it to.
    ~Peer() { (void)WriteWholeFile(JoinPath(Folder(), "STOP"), ""); }

    // Lets the peer go on past "?name".
    static void Go(const std::string& name = "GO") {
        if (!WriteWholeFile(JoinPath(Folder(), name), ""))
            Fail("the serial peer cannot be told to go on");
    }

    // Reads the whole file again on each poll until it holds at least the wanted number of lines.
    // A file that does not exist yet counts as no lines. More lines than asked for are returned
    // too, so that the caller can notice an answer too many.
    std::vector<std::string> Received(size_t lines) const {
        std::vector<std::string> received;
        WaitUntil(Format("%zu telegrams from the serial link", lines), [&] {
            const std::optional<std::string> content = ReadWholeFile(JoinPath(Folder(), "RECEIVED.TXT"));
            received = content ? Split(*content, "\n") : std::vector<std::string>{};
            // The newline at the end of the file would otherwise leave an empty piece that counts
            // as a telegram.
            std::erase(received, "");
            return received.size() >= lines;
        });
        return received;
    }

    // All peers use this one folder, so two of them must not live at the same time.
    static std::string Folder() { return SystemTest::WorkPath("PEER"); }
};

class SerialTest : public DebugTest {};

TEST_F(SerialTest, ADeviceDrivesTheProjectAndBadLinesAreIgnored) {
    UsePort(kPeerPort);
    // The bad lines get no answer; the two good ones each get theirs; the last has one value too few.
    const Peer peer({"!$25;5*00", "!$25;5", "!$" + std::string(300, '1') + "*00", "!$2x;5*xx", "$25;5*D7", "$50;10*01",
                     "?MORE", "!$25*67"});
    StartWith(TwoWayProject());
    Command(IDM_DEBUGSERIAL);
    EXPECT_TRUE(IsCommandChecked(IDM_DEBUGSERIAL));
    // Before the first telegram the line says that it waits for one.
    WaitUntil("the link's status", [&] { return StatusText() == ResourceText(IDS_SERIAL_WAITING, "REXECUTE.DLL"); });
    Peer::Go();

    const std::vector<std::string> answers = peer.Received(2);
    // The bad lines are sent before the good ones, so an answer to one of them would show up here
    // as an extra line or as wrong values below. The check also guards the indexing that follows.
    ASSERT_EQ(answers.size(), 2u);
    const std::vector<double> first = TelegramValues(answers[0]);
    const std::vector<double> second = TelegramValues(answers[1]);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    // 25 and 5 give 1.4 * 25 = 35 and 2 * 5 = 10; 50 and 10 give 70 and 20.
    EXPECT_NEAR(first[0], 35, 0.1);
    EXPECT_NEAR(first[1], 10, 0.1);
    EXPECT_NEAR(second[0], 70, 0.1);
    EXPECT_NEAR(second[1], 20, 0.1);
    EXPECT_EQ(Shown(IDC_WATCH_OUTPUTS, 0), "70.0000");
    EXPECT_EQ(StatusText(), ResourceText(IDS_SERIAL_WAITING, "REXECUTE.DLL"));
    Screenshot("serial_link", Frame());
    Peer::Go("MORE");

    // A telegram that does not fit the project ends the link; the leave-online wizard says so, and interactive
    // debugging goes on.
    const Ui failure = WaitForDialog(IDC_LINKFAIL_HEADING);
    PressKey(VK_RETURN);
    failure.WaitUntilGone();
    WaitUntil("the fall back to interactive debugging", [this] { return IsCommandChecked(IDM_DEBUGINTERACTIVE); });
    EXPECT_FALSE(IsCommandChecked(IDM_DEBUGSERIAL));
    // Typing works again once the link is gone: 1.4 * 10 = 14.
    Type(0, "10");
    EXPECT_EQ(Shown(IDC_WATCH_OUTPUTS, 0), "14.0000");
    Quit();
}

// The device answered, so the page blames neither a target nor the channel, but says what the device sent.
class SerialFailureTest : public SerialTest, public ::testing::WithParamInterface<Language> {};

// Both telegrams carry a correct checksum, for example 49 + 59 + 50 + 59 + 51 = 268, which is 0C
// modulo 256. What is wrong with them is the count alone: three values and then one, for a project
// with two inputs.
TEST_P(SerialFailureTest, ThePageSaysWhatTheDeviceSent) {
    const Language language = GetParam();
    const auto text = [language](UINT id) { return ResourceText(id, "RQVWIN.DLL", language); };
    UsePort(kPeerPort);
    const Peer peer({"!$1;2;3*0C", "?MORE", "!$25*67"});
    Start({.project = WriteWorkFile("DEMO.QVL", TwoWayProject().Text()), .language = language});
    Command(IDM_DEBUGINTERACTIVE);
    // Taken in interactive debugging, to which the program has to return after each failure.
    const std::string before = Shown(IDC_WATCH_INPUTS, 0);
    // One peer serves both rounds. The link is switched on again before the peer may send, so that
    // each telegram meets a program that is listening.
    for (const auto& [next, sent] : {std::pair{"GO", 3}, std::pair{"MORE", 1}}) {
        Command(IDM_DEBUGSERIAL);
        ASSERT_TRUE(IsCommandChecked(IDM_DEBUGSERIAL));
        Peer::Go(next);
        const Ui failure = WaitForDialog(IDC_LINKFAIL_HEADING);
        EXPECT_EQ(failure[IDC_OLW_TITLE].Text(), text(IDS_SERIALFAIL_TITLE));
        EXPECT_EQ(failure[IDC_LINKFAIL_HEADING].Text(), text(IDS_SERIALFAIL_COUNT_HEADING));
        EXPECT_EQ(failure[IDC_LINKFAIL_CAUSE].Text(), FormatText(text(IDS_SERIALFAIL_COUNT_CAUSE), {sent, 2}));
        EXPECT_EQ(failure[IDC_LINKFAIL_REMEDY].Text(), text(IDS_SERIALFAIL_REMEDY));
        EXPECT_FALSE(failure[IDC_LINKFAIL_STAMP].IsVisible());
        EXPECT_EQ(LayoutFaults(failure), std::vector<std::string>{});
        Screenshot(Format("serial_failure_%d_%s", sent, language == Language::German ? "de" : "en"), failure);
        failure[IDC_OLW_FORWARD].Press();
        failure.WaitUntilGone();
        // Had the first telegram been applied in part, the first input would now read 1, and after
        // the second telegram 25.
        EXPECT_TRUE(IsCommandChecked(IDM_DEBUGINTERACTIVE));
        // No value of a telegram that does not fit reaches the inputs.
        EXPECT_EQ(Shown(IDC_WATCH_INPUTS, 0), before);
    }
    Quit();
}

INSTANTIATE_TEST_SUITE_P(Languages, SerialFailureTest, ::testing::Values(Language::English, Language::German));

// Only the serial link failed: the online channel that the user connected stays connected.
TEST_F(SerialTest, AFailedDeviceLeavesTheOnlineChannelOpen) {
    const TargetProcess target("--targets -");
    WriteRegistryText(HKEY_CURRENT_USER, kProfileKey, "Channel Folder", TargetProcess::Folder());
    WriteRegistryNumber(HKEY_CURRENT_USER, JoinPath(kProfileKey, "Preferences"), "Online Channel", 3);
    UsePort(kPeerPort);
    // 49 + 59 + 50 is 158, or 9E, so the telegram is well formed. The test needs a project that
    // two values do not fit.
    const Peer peer({"!$1;2*9E"});
    Start({.project = WriteWorkFile("FIX.QVL", kFixProject)});
    const std::string online = "|" + ResourceText(IDS_TREE_ONLINE, "RQVWIN.DLL");
    Command(IDM_ONLINECONNECT);
    // The channel must be fully shown before the link starts, because the same count is compared
    // again at the end.
    WaitUntil("the channel node", [&] { return ProjectTree(Frame()).Children(online).size() == 2; });
    Command(IDM_DEBUGSERIAL);
    Peer::Go();
    const Ui failure = WaitForDialog(IDC_LINKFAIL_HEADING);
    failure[IDC_OLW_FORWARD].Press();
    failure.WaitUntilGone();
    EXPECT_TRUE(IsCommandChecked(IDM_DEBUGINTERACTIVE));
    EXPECT_EQ(ProjectTree(Frame()).Children(online).size(), 2u);
}

TEST_F(SerialTest, AMissingPortSaysSoAndInteractiveDebuggingGoesOn) {
    // No peer is started for this port. The first attempt begins without any debugging and must
    // leave it that way; the second begins in interactive debugging.
    UsePort(kMissingPort);
    StartWith(TwoWayProject());
    Command(IDM_DEBUGSERIAL);
    AnswerBox(MBCAP_FAILURE, IDS_DEBUG_SERIAL_FAILED);
    EXPECT_FALSE(IsCommandChecked(IDM_DEBUGSERIAL));
    EXPECT_FALSE(IsDebugging());

    // Switching from interactive debugging keeps it.
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_DEBUGSERIAL);
    AnswerBox(MBCAP_FAILURE, IDS_DEBUG_SERIAL_FAILED);
    EXPECT_TRUE(IsCommandChecked(IDM_DEBUGINTERACTIVE));
    EXPECT_FALSE(IsCommandChecked(IDM_DEBUGSERIAL));
    Type(0, "50");
    EXPECT_EQ(Shown(IDC_WATCH_OUTPUTS, 0), "70.0000");
    Quit();
}

class TerminalPageTest : public SystemTest, public ::testing::WithParamInterface<Language> {
protected:
    Ui OpenPage() const {
        Command(IDM_PREFERENCES);
        const Ui sheet = WaitForDialog();
        sheet.ShowPage(kTerminalPage);
        // A property sheet creates a page when it is first shown, so the page's window may be
        // missing at first. Looking for the port control also proves that kTerminalPage led to the
        // right page.
        WaitUntil("the serial port page", [&] {
            const HWND page = reinterpret_cast<HWND>(sheet.Send(PSM_GETCURRENTPAGEHWND));
            return page && GetDlgItem(page, IDC_SERIAL_PORT);
        });
        return sheet;
    }
};

TEST_P(TerminalPageTest, KeepsThePortSettings) {
    const Language language = GetParam();
    Start({.language = language});
    Ui sheet = OpenPage();
    EXPECT_EQ(sheet[IDC_SERIAL_PORT].Text(), "COM1");
    EXPECT_EQ(sheet[IDC_SERIAL_BAUD].Text(), "9600");
    Screenshot(language == Language::English ? "terminal_page_en" : "terminal_page_de", sheet);

    // Select counts from 0, so entry 2 is COM3.
    sheet[IDC_SERIAL_PORT].Select(2);
    sheet[IDC_SERIAL_BAUD].Select(4);
    sheet[IDC_SERIAL_PARITY].Select(1);
    sheet[IDC_SERIAL_STOP_BITS].Select(1);
    EXPECT_EQ(sheet[IDC_SERIAL_SUMMARY].Text(),
              FormatText(ResourceText(IDS_SERIAL_DESCRIPTION, "REXECUTE.DLL", language),
                         {3, 19200, 8, ResourceText(IDS_SERIAL_EVEN_PARITY, "REXECUTE.DLL", language), 2}));
    // The sheet has to be gone before the registry is read, since the settings are stored on the
    // way out.
    sheet[IDOK].Press();
    sheet.WaitUntilGone();

    const std::string key = JoinPath(kProfileKey, "Serial Port");
    // The values themselves are stored, not the positions in the lists: 3 and not 2 for the port,
    // 19200 and not 4 for the speed, and a letter for the parity.
    EXPECT_EQ(ReadRegistryNumber(HKEY_CURRENT_USER, key, "Port"), 3u);
    EXPECT_EQ(ReadRegistryNumber(HKEY_CURRENT_USER, key, "Baud"), 19200u);
    EXPECT_EQ(ReadRegistryText(HKEY_CURRENT_USER, key, "Parity"), "E");
    EXPECT_EQ(ReadRegistryNumber(HKEY_CURRENT_USER, key, "Stop Bits"), 2u);

    sheet = OpenPage();
    EXPECT_EQ(sheet[IDC_SERIAL_PORT].Text(), "COM3");
    EXPECT_EQ(sheet[IDC_SERIAL_BAUD].Text(), "19200");
    sheet[IDCANCEL].Press();
    Quit();
}

INSTANTIATE_TEST_SUITE_P(Languages, TerminalPageTest, ::testing::Values(Language::English, Language::German));

}  // namespace
}  // namespace qv::test
