/*
 * Checks how variables of a project are tied to items of a DDE server, both while debugging and in
 * the sheet where links are edited. LinkedDemo writes links into the project text, the program
 * loads it, and a server inside the test plays the other side and logs what reaches it. Tests
 * change items on that server, wait for the pokes that follow and compare the log; taking the log
 * empties it, so each comparison covers what happened since the one before.
 */
#include "platform/win/global_memory.h"
#include "resources/ids/dde_links.h"
#include "system/debug/debug_test.h"
#include "system/debug/link_server.h"
#include "system/harness/dde_client.h"

namespace qv::test {
namespace {

// The expected texts below spell these names out, as in "SHEET|Book1!In", and have to change with
// them.
constexpr char kServer[] = "SHEET";
constexpr char kTopic[] = "Book1";

struct Link {
    std::string variable;
    std::string term;  // empty for a crisp one
    std::string item;
    std::string server = kServer;
};

// The demo project with active links, as a saved project holds them.
std::string LinkedDemo(const std::vector<Link>& links) {
    std::string text = DemoProject().Text();
    for (const Link& link : links) {
        // The term is searched from its variable onwards, since Mood and Gamma both have a low:
        // for {"Gamma", "low", "G"} the search passes Mood's. The link goes in behind the
        // semicolon that ends the name. Variable and term must occur in the demo; otherwise find
        // gives npos, npos + 1 wraps to 0, and the text would land at the front.
        std::size_t at = text.find("NAME = " + link.variable + ";");
        if (!link.term.empty())
            at = text.find("TERMNAME = " + link.term + ";", at);
        at = text.find(';', at) + 1;
        text.insert(at, " DDECONNECT = ON; DDESERVER =" + link.server + "; DDETOPIC =" + kTopic +
                            "; DDEITEM =" + link.item + ";");
    }
    return text;
}

void PutOnClipboard(const std::vector<std::pair<UINT, std::string>>& formats) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // One opening for all formats, as emptying the clipboard again would drop those set before.
    // The system takes over the memory, hence release(). The bytes must bring their own
    // terminating nulls.
    for (const auto& [format, bytes] : formats)
        SetClipboardData(format, CopyToGlobal(bytes.data(), bytes.size()).release());
    CloseClipboard();
}

class DdeLinksTest : public DebugTest {
protected:
    void StartLinked(const std::vector<Link>& links) {
        Start({.project = WriteWorkFile("DEMO.QVL", LinkedDemo(links))});
    }

    // A member, so the server is there before the test body starts the program that connects to
    // it.
    LinkServer sheet{kServer, kTopic};
};

TEST_F(DdeLinksTest, ValuesFlowBothWaysAndOnePairSharesOneConversation) {
    sheet.Set("In", "4");
    StartLinked({{"Level", "", "In"},
                 {"Mood", "low", "L"},
                 {"Mood", "mid", "M"},
                 {"Mood", "high", "H"},
                 {"Alpha", "", "Out"},
                 {"Gamma", "low", "G"}});
    EXPECT_EQ(sheet.TakeLog(), Texts{});

    Command(IDM_DEBUGINTERACTIVE);
    // Links join in the order of the project. Outputs need no advise, so they leave no entry here.
    EXPECT_EQ(sheet.TakeLog(), (Texts{"connect", "advstart In", "advstart L", "advstart M", "advstart H"}));
    // A linked input takes values from its link only, but a poke from elsewhere is still acknowledged.
    EXPECT_TRUE(DdeClient("DEMO").Poke("Level", "7"));
    // Neither the 4 the server already held nor the poked 7 has arrived: Level keeps its 1 until
    // the item changes.
    EXPECT_EQ(Shown(IDC_WATCH_INPUTS, 0), "1.0000");

    // Every output is poked at the first pass, whatever its value.
    sheet.Set("In", "5");
    sheet.WaitFor("poke Out 50");
    EXPECT_EQ(sheet.TakeLog(), (Texts{"poke Out 50", "poke G 0"}));
    EXPECT_EQ(Shown(IDC_WATCH_INPUTS, 0), "5.0000");
    sheet.Set("L", "1");
    sheet.WaitFor("poke G 1");
    Screenshot("DdeLinks.WatchWindow", Watch());

    Command(IDM_DEBUGINTERACTIVE);
    const Texts stopped = sheet.TakeLog();
    // The end of the log is compared, since pokes from the step before may precede it.
    EXPECT_EQ(Texts(stopped.end() - 5, stopped.end()),
              (Texts{"advstop In", "advstop L", "advstop M", "advstop H", "disconnect"}));
}

TEST_F(DdeLinksTest, AMissingServerIsToldOnceAndARefusedItemStopsNoOtherLink) {
    StartLinked({{"Level", "", "In", "NOBODY"},
                 {"Mood", "low", "L", "NOBODY"},
                 {"Mood", "mid", LinkServer::kRefusedItem},
                 {"Mood", "high", "H"},
                 {"Alpha", "", "Out"}});
    Command(IDM_DEBUGINTERACTIVE);
    AnswerBox(IDS_DDE_LINK_CAPTION, IDS_DDE_CANNOT_CONNECT);
    AnswerBox(IDS_DDE_LINK_CAPTION, IDS_DDE_ADVISE_REFUSED);
    // The refusal of M ends the first conversation, and H opens a second one. Alpha then shares
    // that one, without a connect of its own.
    EXPECT_EQ(sheet.TakeLog(), (Texts{"connect", "disconnect", "connect", "advstart H"}));
    sheet.Set("H", "1");
    sheet.WaitFor("poke Out 10");

    // A server that quits leaves its links active, to be joined again.
    sheet.Quit();
    AnswerBox(MBCAP_INFORMATION, IDS_DDE_LINK_ENDED);
    // Their handles are gone with the conversation, so joining them again tries each pair once more.
    Watch()[IDC_WATCH_RECONNECT].Press();
    // Both pairs fail now, NOBODY because it was never there and SHEET because it has quit, and
    // each is told once.
    EXPECT_TRUE(Contains(AnswerBox(IDS_DDE_LINK_CAPTION, IDS_DDE_CANNOT_CONNECT), "NOBODY"));
    EXPECT_TRUE(Contains(AnswerBox(IDS_DDE_LINK_CAPTION, IDS_DDE_CANNOT_CONNECT), kServer));
    Command(IDM_DEBUGINTERACTIVE);
    EXPECT_FALSE(IsDebugging());
}

TEST_F(DdeLinksTest, OutsideInteractiveDebuggingOutputsStillLinkWhereInputsNameTheSamePair) {
    StartLinked({{"Level", "", "In"}, {"Alpha", "", "Out"}});
    Command(IDM_DEBUGFILE);
    ChooseFile(WriteRamp("RAMP.PTN", 3));
    WaitForDialog(IDC_FILEMODE_STATUS)[IDC_FILEMODE_STEP].Press();
    sheet.WaitFor("poke Out 2");
    // No advstart is logged, as inputs take their values from the file here. Record 2 of the ramp
    // has Level 0.2, and Alpha is ten times that.
    EXPECT_EQ(sheet.TakeLog(), (Texts{"connect", "poke Out 2"}));
}

TEST_F(DdeLinksTest, TheSheetPastesLinksButNoneToThisProgram) {
    StartWith();
    Command(IDM_DDELINKS);
    const Ui page = WaitForDialog(IDC_DDE_LIST);
    EXPECT_EQ(page[IDC_DDE_LIST].Items().at(0), "Level\t" + ResourceText(IDS_DDE_NOT_LINKED));
    EXPECT_FALSE(page[IDC_DDE_TEST].IsEnabled());

    page[IDC_DDE_SERVER].SetText("Other");
    // The name is in lower case, so the program has to know itself regardless of case. "Other" was
    // typed before to show that the paste empties the field.
    PutOnClipboard({{CF_TEXT, std::string("=qvwin|DEMO!Level\r\n") + '\0'}});
    page[IDC_DDE_PASTE].Press();
    EXPECT_EQ(page[IDC_DDE_SERVER].Text(), "");

    using namespace std::literals;
    // The s suffix keeps the nulls inside the literals, which separate server, topic and item; a
    // plain literal would end at the first. The text format holds just the cell's value, so the
    // link must come from "Link", and the page drops the folder from its topic.
    PutOnClipboard(
        {{CF_TEXT, "4\r\n\0"s}, {RegisterClipboardFormatA("Link"), "SHEET\0C:\\Data\\[Book1]Sheet1\0R1C1\0\0"s}});
    page[IDC_DDE_PASTE].Press();
    EXPECT_EQ(page[IDC_DDE_TOPIC].Text(), "[Book1]Sheet1");
    EXPECT_TRUE(page[IDC_DDE_ACTIVE].IsChecked());
    EXPECT_EQ(page[IDC_DDE_LIST].Items().at(0), "Level\t<-- SHEET|[Book1]Sheet1!R1C1");

    // Test opens a conversation of its own.
    page[IDC_DDE_TOPIC].SetText(kTopic);
    page[IDC_DDE_TEST].Press();
    AnswerBox(MBCAP_INFORMATION, IDS_DDE_LINK_WORKS);
    EXPECT_EQ(sheet.TakeLog(), (Texts{"connect", "advstart R1C1", "advstop R1C1", "disconnect"}));

    Screenshot("DdeLinks.Sheet", GetAncestor(page, GA_ROOT));
    page.Command(IDOK);
    Command(IDM_SAVE);
    EXPECT_TRUE(Contains(ReadWorkFile("DEMO.QVL"), "DDESERVER  =SHEET;")) << ReadWorkFile("DEMO.QVL");
}

TEST_F(DdeLinksTest, LinksAppliedWhileDebuggingJoinAtOnce) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_DDELINKS);
    const Ui page = WaitForDialog(IDC_DDE_LIST);
    page[IDC_DDE_SERVER].SetText(kServer);
    page[IDC_DDE_TOPIC].SetText(kTopic);
    page[IDC_DDE_ITEM].SetText("In");
    page[IDC_DDE_ACTIVE].SetChecked(true);
    page.Command(IDOK);
    EXPECT_EQ(sheet.TakeLog(), (Texts{"connect", "advstart In"}));
    EXPECT_TRUE(Frame().Text().ends_with('*'));
    sheet.Set("In", "3");
    // The item's change arrives through messages, so the value is waited for and not read at once.
    WaitUntil("the value", [&] { return Shown(IDC_WATCH_INPUTS, 0) == "3.0000"; });
}

TEST_F(DdeLinksTest, TheListTakesKeysAndShiftCopiesALink) {
    StartLinked({{"Level", "", "In"}});
    Command(IDM_DDELINKS);
    const Ui page = WaitForDialog(IDC_DDE_LIST);
    const Ui list = page[IDC_DDE_LIST];
    const auto row = [&](int index) { return Split(list.Items().at(index), "\t").at(1); };
    EXPECT_EQ(row(0), "<-- SHEET|Book1!In");

    // Selecting with Shift held carries the link of the row left, 0, over to the row reached, 2.
    SetKey(VK_SHIFT, true);
    list.Select(2);
    SetKey(VK_SHIFT, false);
    EXPECT_EQ(row(2), "<-- SHEET|Book1!In");

    // Switching off keeps the link and takes away the arrow. Switching all on again leaves row 1
    // alone, which has no link to activate.
    page[IDC_DDE_ALL_OFF].Press();
    EXPECT_EQ(row(0), "SHEET|Book1!In");
    EXPECT_FALSE(page[IDC_DDE_ACTIVE].IsChecked());
    page[IDC_DDE_ALL_ON].Press();
    EXPECT_EQ(row(2), "<-- SHEET|Book1!In");
    EXPECT_EQ(row(1), ResourceText(IDS_DDE_NOT_LINKED));

    list.Focus();
    PressKey(VK_DELETE);
    EXPECT_EQ(row(2), ResourceText(IDS_DDE_NOT_LINKED));
    EXPECT_EQ(page[IDC_DDE_ITEM].Text(), "");
    PutOnClipboard({{CF_TEXT, std::string("=S|T!i") + '\0'}});
    list.Focus();
    PressKey(VK_INSERT, {VK_SHIFT});
    // No arrow: the link pasted here is not active.
    EXPECT_EQ(row(2), "S|T!i");

    page[IDC_DDE_CLEAR_ALL].Press();
    EXPECT_EQ(row(0), ResourceText(IDS_DDE_NOT_LINKED));
    page.Command(IDOK);
    Command(IDM_SAVE);
    EXPECT_FALSE(Contains(ReadWorkFile("DEMO.QVL"), "DDE"));
}

TEST_F(DdeLinksTest, APageWithoutVariablesOfItsKindHasNothingToEdit) {
    Start({.project = WriteWorkFile("DEMO.QVL", LinearProject().Input("In", 10).Text())});
    Command(IDM_DDELINKS);
    // WaitForDialog gives the page; switching pages and cancelling belong to the sheet around it,
    // its root window. Page 1 is for outputs, and this project has just an input.
    const Ui sheetWindow = GetAncestor(WaitForDialog(IDC_DDE_LIST), GA_ROOT);
    Ui(sheetWindow).ShowPage(1);
    for (const int id : {IDC_DDE_LIST, IDC_DDE_SERVER, IDC_DDE_PASTE, IDC_DDE_ALL_ON, IDC_DDE_CLEAR_ALL})
        EXPECT_FALSE(Ui(sheetWindow)[id].IsEnabled()) << id;
    Ui(sheetWindow).Command(IDCANCEL);
}

TEST_F(DdeLinksTest, TheSheetSpeaksGerman) {
    Start({.project = WriteWorkFile("DEMO.QVL", LinkedDemo({{"Alpha", "", "Out"}})), .language = Language::German});
    Command(IDM_DDELINKS);
    const Ui sheetWindow = GetAncestor(WaitForDialog(IDC_DDE_LIST), GA_ROOT);
    Ui(sheetWindow).ShowPage(1);
    Screenshot("DdeLinks.SheetGerman", sheetWindow);
    Ui(sheetWindow).Command(IDCANCEL);
}

}  // namespace
}  // namespace qv::test
