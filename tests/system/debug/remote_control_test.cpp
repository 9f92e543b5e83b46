/*
 * Drives the running program over DDE and checks its replies, its windows and whether it lives on
 * once a client has gone. The usual exchange is a poke that hands over a record, then a request on
 * the same item that fetches the outcome, and several outcomes can be fetched just once.
 * RawPartner plays the other side, a DDE server which the program itself calls and pokes. Its
 * window lives on the test's own thread and answers only while that thread pumps messages, so a
 * call that waits for the partner has to come from another thread.
 */
#include <windows.h>
#include <dde.h>

#include <algorithm>
#include <thread>
#include <tuple>

#include "platform/kestil/profile.h"
#include "platform/win/geometry.h"
#include "platform/win/registry.h"
#include "resources/ids/frame.h"
#include "resources/ids/messages.h"
#include "resources/ids/project_file.h"
#include "resources/ids/remote_control.h"
#include "system/debug/debug_test.h"
#include "system/debug/remote_peers.h"
#include "system/frame/addon/recording_addon.h"

namespace qv::test {
namespace {

// Alpha is ten times Level.
LinearProject SmallProject() {
    LinearProject project;
    // Level runs to 10 and Alpha to 100, so a Level of 4 gives an Alpha of 40. The kernel numbers
    // the interfaces in this order: Level is 0 and Alpha is 1, which the tests below rely on when
    // they address them by index.
    project.Input("Level", 10).Output("Alpha", 100).Follow("Alpha", {"Level"});
    return project;
}

// A word and 18 zero bytes make a head of 20 bytes, and the path follows with its closing NUL. An
// empty path adds nothing, not even the NUL, so the record then ends with its head.
Bytes FileState(int operation, const std::string& path) {
    RecordBuilder record;
    record.U16(static_cast<std::uint16_t>(operation)).Zeros(18);
    if (!path.empty())
        record.Text(path);
    return record;
}

// Just the 20 bytes of the head. The window records that the tests build by hand keep to this
// length too: the move is 2 + 2 + 4 + 2 + 2 + 8 bytes.
Bytes StateRecord(int operation) {
    return RecordBuilder().U16(static_cast<std::uint16_t>(operation)).Zeros(18);
}

// Adds to the debug fixture what a remote-control test needs: a small project on disk, the
// handshake with the partner, telegrams sent from a second thread, and the state field of the
// program's reply.
class RemoteControlTest : public DebugTest {
protected:
    // The project is only written, not opened. A test that wants it loaded passes the returned
    // path on, by a file state record or by Execute.
    std::string StartWithSmallProject() {
        Start();
        return WriteWorkFile("SMALL.QVL", SmallProject().Text());
    }

    // Connects the partner system's DDE server through the remote-control item, and takes its greeting.
    static void ConnectPartner(RcuClient& rcu, RawPartner& partner) {
        // The partner must exist before this request, because the request is what makes the
        // program look for its server. Taking the poke and the event here leaves both lists empty
        // for the test's own checks. A failed ASSERT returns from this helper alone, so the
        // calling test still runs on.
        ASSERT_EQ(Hex(rcu.Request("K72CLIENTSERV").value()), "00 00");
        ASSERT_EQ(partner.TakePokes(1).at(0).item, "K72_NOTIFYSTATEINFO");
        ASSERT_EQ(partner.TakeEvents(), Texts{"initiate"});
    }

    // Sends a telegram as the engine's side does, from a thread of its own, since the answer needs this one.
    struct Telegram {
        // The thread captures this object by address, so a Telegram has to stay where it was
        // built. The text is in the buffer before the thread starts and must fit its 256 bytes.
        Telegram(const Ui& frame, const std::string& text) {
            buffer.Write(text.data(), text.size());
            sender = std::jthread([this, frame, size = text.size()] {
                answer = frame.Send(CTLM_SENDTELEGRAM, size, reinterpret_cast<LPARAM>(buffer.address()));
            });
        }
        // Joining first makes the answer readable without a race. It can be called once only,
        // since a second join on the same thread throws.
        LRESULT Answer() {
            sender.join();
            return answer;
        }
        // Reads the buffer back as it is now, which shows whether an answer was written over the
        // text that was sent.
        std::string Text(std::size_t size) const {
            std::string text(size, '\0');
            buffer.Read(text.data(), size);
            return text;
        }

        // The order of these members matters. They are destroyed from the last to the first, so
        // the thread is joined while the answer and the buffer it uses still exist.
        RemoteMemory buffer{256};
        // Stays -1 until the send returns, so it cannot be mistaken for the 0 or 1 that the
        // program answers.
        LRESULT answer = -1;
        std::jthread sender;
    };

    // The tests that need the add-on call this before they start the program.
    static void UseRecordingAddon() {
        WriteRegistryText(HKEY_LOCAL_MACHINE, kProfileKey, "Add-on Library", TestProgramFolder() + kAddonFile);
    }
    static std::string AddonLog() { return ReadWholeFile(kAddonLog).value_or(""); }

    // The state field of the state reply: 5 without a debug mode, 4 in remote-control mode.
    static int StateOf(RcuClient& client) {
        // Bytes 6 and 7 hold the state, low byte first: 04 00 reads as 4. A reply that is too
        // short throws from at() instead of giving a wrong state.
        const Bytes reply = client.Request("RCUGETQVWINSTATE").value();
        return reply.at(6) | reply.at(7) << 8;
    }
};

TEST_F(RemoteControlTest, AClientLoadsComputesAndEndsTheProgram) {
    const std::string path = StartWithSmallProject();
    RcuClient rcu("RCUCONNECT");
    ASSERT_TRUE(rcu.IsConnected());
    // One controlling client at a time: while the first holds its conversation, a second is
    // refused on RCUCONNECT and on FUZZY as well. These temporaries never had a conversation, so
    // destroying them says no goodbye that could end the program.
    EXPECT_FALSE(RcuClient("RCUCONNECT").IsConnected());
    EXPECT_FALSE(RcuClient("FUZZY").IsConnected());

    // Records that do not fit what they say of themselves.
    const std::pair<std::string, Bytes> malformed[] = {
        {"RCUFILESTATE", FileState(1, "")},
        {"RCUFILESTATE", RecordBuilder().U16(1).Zeros(18).U8('C')},
        {"RCUSETCRISPVAL", RecordBuilder().U16(2).U16(0).U16(0).F64(1)},
        {"RCUGETCRISPVAL", RecordBuilder().U16(0)},
        {"RCUGETCRISPVAL", RecordBuilder().U16(3).U16(0)},
        {"RCUSETFUZZYVALS", RecordBuilder().U16(0).U16(67).Zeros(132 + 8 * 67)},
        {"RCUSETFUZZYVALS", RecordBuilder().U16(0).U16(1).Zeros(132)},
        {"RCUGETONLINEINDEX", RecordBuilder().U8('L')},
        {"RCUGETONLINEINDEX", RecordBuilder().U8(0)},
        {"RCUSETQVWINSTATE", RecordBuilder().U16(4).Zeros(17)},
        {"K72QVTGMDATA", RecordBuilder().U8(4).U8(0).U8('a')},
        {"K72COMMAND", RecordBuilder().U16(1).U16(0xffff).U8('a')},
        {"K72COMMAND", RecordBuilder().U16(1).U16(5).U8('a')},
        {"K72FILESTATE", RecordBuilder().U16(1).Zeros(18).U8('C').U8('D')},
        {"RCUGETQVWINSTATE", StateRecord(0)},
        {"K72CLIENTSERV", StateRecord(0)},
        {"TopicItemList", StateRecord(0)},
    };
    // Each record breaks one rule of its item. A fuzzy record has room for 66 term indexes in its
    // 132 bytes, so a count of 67 is refused even with 67 values behind it, and so is a count of 1
    // with no value. The telegram answer announces 4 bytes and brings 1. The last three items take
    // no pokes at all.
    for (const auto& [item, record] : malformed)
        EXPECT_FALSE(rcu.Poke(item, record)) << item << ' ' << Hex(record);

    ASSERT_TRUE(rcu.Poke("RCUFILESTATE", FileState(1, path)));
    // The outcome of a load stays and can be asked for again, unlike that of RCUSETQVWINSTATE
    // below, which is used up by the first request.
    EXPECT_EQ(Hex(rcu.Request("RCUFILESTATE").value()), "01 00");
    EXPECT_EQ(Hex(rcu.Request("RCUFILESTATE").value()), "01 00");
    EXPECT_TRUE(Frame().Text().find("SMALL") != std::string::npos) << Frame().Text();

    EXPECT_EQ(StateOf(rcu), 5);
    ASSERT_TRUE(rcu.Poke("RCUSETQVWINSTATE", StateRecord(4)));
    EXPECT_EQ(Hex(rcu.Request("RCUSETQVWINSTATE").value()), "01 00");
    EXPECT_EQ(Hex(rcu.Request("RCUSETQVWINSTATE").value()), "00 00");
    // Fetched while the program is in remote-control mode, and used for the checks on the head,
    // the path and the length. The project's path starts at byte 22, in capitals and closed by a
    // NUL, so the reply is 22 bytes, the path and one more.
    const Bytes state = rcu.Request("RCUGETQVWINSTATE").value();
    EXPECT_EQ(StateOf(rcu), 4);
    EXPECT_EQ(Hex(Bytes(state.begin(), state.begin() + 6)), "01 00 00 00 00 00");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&state.at(22))), ToUpper(path));
    EXPECT_EQ(state.size(), 22 + path.size() + 1);

    ASSERT_TRUE(rcu.Poke("RCUGETONLINEINDEX", RecordBuilder().Text("Alpha")));
    // The first word is the index and the second tells whether the name was found. Both are
    // needed, as Level has index 0. The second request finds the result used up and gets zeros.
    EXPECT_EQ(Hex(rcu.Request("RCUGETONLINEINDEX").value()), "01 00 01 00");
    EXPECT_EQ(Hex(rcu.Request("RCUGETONLINEINDEX").value()), "00 00 00 00");

    ASSERT_TRUE(rcu.Poke("RCUSETCRISPVAL", RecordBuilder().U16(1).U16(0).F64(4)));
    EXPECT_EQ(Hex(rcu.Request("RCUSETCRISPVAL").value()), "01 00");
    // A set record with no values is accepted, whereas a get record that asks for none was refused
    // above.
    EXPECT_TRUE(rcu.Poke("RCUSETCRISPVAL", RecordBuilder().U16(0)));
    EXPECT_TRUE(rcu.Poke("RCUCOMPUTE", RecordBuilder().U8(0)));
    // Computing has no outcome to fetch, and crisp values cannot be requested before a poke has
    // named the interfaces.
    EXPECT_EQ(rcu.Request("RCUCOMPUTE"), std::nullopt);
    EXPECT_EQ(rcu.Request("RCUGETCRISPVAL"), std::nullopt);
    ASSERT_TRUE(rcu.Poke("RCUGETCRISPVAL", RecordBuilder().U16(2).U16(1).U16(0)));
    // The values come in the order asked for, Alpha before Level: 4 times ten is 40, then 4
    // itself. One byte for each interface follows the values. The next request gets nothing, as
    // the reply is handed out once.
    EXPECT_EQ(Hex(rcu.Request("RCUGETCRISPVAL").value()), Hex(RecordBuilder().U16(1).F64(40).F64(4).U8(1).U8(1)));
    EXPECT_EQ(rcu.Request("RCUGETCRISPVAL"), std::nullopt);

    // The walk over the interfaces, and its end.
    ASSERT_TRUE(rcu.Poke("RCUGETITFC", RecordBuilder().U16(1)));
    // A 1 starts the walk at the first interface and a 0 steps to the next one. The reply opens
    // with a word that is 1 while there is an interface, then a letter, 0x69 being "i" for the
    // input and "o" for the output. The name stands at byte 50.
    const Bytes first = rcu.Request("RCUGETITFC").value();
    ASSERT_EQ(first.size(), 67u);
    EXPECT_EQ(Hex(Bytes(first.begin(), first.begin() + 10)), "01 00 69 00 00 00 00 00 00 00");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&first[50])), "Level");
    ASSERT_TRUE(rcu.Poke("RCUGETITFC", RecordBuilder().U16(0)));
    const Bytes second = rcu.Request("RCUGETITFC").value();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&second.at(50))), "Alpha");
    EXPECT_EQ(second.at(2), 'o');
    ASSERT_TRUE(rcu.Poke("RCUGETITFC", RecordBuilder().U16(0)));
    // Past the last interface the reply shrinks to a single zero word, so a client must look at
    // that word before it reads a name.
    EXPECT_EQ(Hex(rcu.Request("RCUGETITFC").value()), "00 00");

    // Level has a crisp value, so it has no degrees to give.
    EXPECT_FALSE(rcu.Poke("RCUGETFUZZYITFC", RecordBuilder().U16(0)));
    EXPECT_EQ(Hex(rcu.Request("RCUGETFUZZYITFC").value()), "00 00");
    EXPECT_TRUE(rcu.Request("TopicItemList", CF_TEXT).value().size() > 100);

    // The partner's commands: 2 names its folder, others are not known.
    ASSERT_TRUE(rcu.Poke("K72COMMAND", RecordBuilder().U16(2).U16(10).Text("C:\\QVTEST")));
    // The second word counts the text with its NUL: nine characters and one more make 10 for the
    // folder, and "x" makes 2. An unknown command is still accepted as a poke, and it is the reply
    // of 00 00 that turns it down.
    EXPECT_EQ(Hex(rcu.Request("K72COMMAND").value()), "01 00");
    ASSERT_TRUE(rcu.Poke("K72COMMAND", RecordBuilder().U16(3).U16(2).Text("x")));
    EXPECT_EQ(Hex(rcu.Request("K72COMMAND").value()), "00 00");

    // While a client is connected, the user's close brings a message and the program stays. The
    // client's own goodbye then ends it.
    Frame().Post(WM_CLOSE);
    AnswerBox(MBCAP_INFORMATION, IDS_CLOSE_WHILE_REMOTE);
    EXPECT_TRUE(Program::Current().IsRunning());
    rcu.Disconnect();
    EXPECT_EQ(WaitForExit(), 0u);
}

TEST_F(RemoteControlTest, MovingTheMinimisedFrameRestoresItFirst) {
    Start();
    RcuClient rcu("RCUCONNECT");
    ASSERT_TRUE(rcu.IsConnected());
    const RECT before = WindowRect(Frame());
    Frame().Post(WM_SYSCOMMAND, SC_MINIMIZE);
    // The message was posted, so the test waits for its effect. Without that the move could reach
    // a frame that is not minimised yet, and the restoring would go untested.
    WaitUntil("the frame is minimised", [&] { return IsIconic(Frame()) != FALSE; });
    // Move the frame to (50, 40); the rest of the rectangle is not read for a move.
    ASSERT_TRUE(rcu.Poke("RCUSETQVWINSTATE", RecordBuilder().U16(0).U16(100).Zeros(4).U16(50).U16(40).Zeros(8)));
    EXPECT_EQ(Hex(rcu.Request("RCUSETQVWINSTATE").value()), "01 00");
    EXPECT_FALSE(IsIconic(Frame()));
    const RECT after = WindowRect(Frame());
    EXPECT_EQ(after.left, 50);
    EXPECT_EQ(after.top, 40);
    // The size fields of the record are zero, so an unchanged width and height show that a move
    // leaves the size alone.
    EXPECT_EQ(Width(after), Width(before));
    EXPECT_EQ(Height(after), Height(before));
    rcu.Disconnect();
    EXPECT_EQ(WaitForExit(), 0u);
}

TEST_F(RemoteControlTest, AShownWindowIsAnsweredWithZeroAndNoWindowWithOne) {
    Start();
    RcuClient rcu("RCUCONNECT");
    ASSERT_TRUE(rcu.IsConnected());
    // Pokes state 3 with a window number and a show command and returns the reply as text. 100 is
    // the frame, 101 the worksheet's parent window, and 102 belongs to no window.
    const auto show = [&](int window, int command) {
        EXPECT_TRUE(rcu.Poke("RCUSETQVWINSTATE", RecordBuilder()
                                                     .U16(3)
                                                     .U16(static_cast<std::uint16_t>(window))
                                                     .Zeros(2)
                                                     .U16(static_cast<std::uint16_t>(command))
                                                     .Zeros(12)));
        return Hex(rcu.Request("RCUSETQVWINSTATE").value());
    };
    const Ui editor = GetParent(Frame().Child("Quorvel_worksheet"));
    // The reply reads the other way round from that of the other states: 00 00 means that the
    // window was there and was shown or hidden, 01 00 that there is no such window.
    EXPECT_EQ(show(101, SW_HIDE), "00 00");
    EXPECT_FALSE(editor.IsVisible());
    EXPECT_EQ(show(101, SW_SHOW), "00 00");
    EXPECT_TRUE(editor.IsVisible());
    EXPECT_EQ(show(100, SW_MINIMIZE), "00 00");
    EXPECT_TRUE(IsIconic(Frame()));
    EXPECT_EQ(show(100, SW_RESTORE), "00 00");
    EXPECT_FALSE(IsIconic(Frame()));
    EXPECT_EQ(show(102, SW_HIDE), "01 00");
    // A number without a window must not fall back to the frame.
    EXPECT_TRUE(IsWindowVisible(Frame()));
    rcu.Disconnect();
    EXPECT_EQ(WaitForExit(), 0u);
}

TEST_F(RemoteControlTest, AskedToKeepRunningTheProgramOutlivesItsClient) {
    StartWithSmallProject();
    {
        // The closing brace of this block is the goodbye, as the client's destructor disconnects.
        // State 8 has to be set before that.
        RcuClient rcu("RCUCONNECT");
        ASSERT_TRUE(rcu.Poke("RCUSETQVWINSTATE", StateRecord(8)));
        EXPECT_EQ(Hex(rcu.Request("RCUSETQVWINSTATE").value()), "01 00");
    }
    // Lets the program work off the goodbye first. Checked at once, it might still be running
    // merely because it had not got that far.
    Program::Current().Settle();
    EXPECT_TRUE(Program::Current().IsRunning());

    // A client on another topic neither controls the program nor ends it.
    {
        RcuClient system("System");
        RcuClient fuzzy("FUZZY");
        ASSERT_TRUE(fuzzy.IsConnected());
        // The FUZZY conversation holds off a controlling client even though it does not control
        // the program itself. The System conversation opened before it did not keep FUZZY out.
        EXPECT_FALSE(RcuClient("RCUCONNECT").IsConnected());
    }
    Program::Current().Settle();
    EXPECT_TRUE(Program::Current().IsRunning());

    RcuClient rcu("RCUCONNECT");
    ASSERT_TRUE(rcu.IsConnected());
    // State 9 makes the goodbye end the program. Under the K72 name the record is posted to the
    // frame, so there is no outcome to request.
    ASSERT_TRUE(rcu.Poke("K72SETQVWINSTATE", StateRecord(9)));
    EXPECT_EQ(rcu.Request("K72SETQVWINSTATE"), std::nullopt);
    rcu.Disconnect();
    EXPECT_EQ(WaitForExit(), 0u);
}

// The client's goodbye ends the program as the user would: a changed project is offered for saving first.
TEST_F(RemoteControlTest, AChangedProjectIsOfferedWhenTheClientLeaves) {
    const std::string path = StartWithSmallProject();
    RcuClient rcu("RCUCONNECT");
    ASSERT_TRUE(rcu.Poke("RCUFILESTATE", FileState(1, path)));
    ChangeAuthor("Somebody else");
    rcu.Disconnect();
    // The program waits for this answer before it can exit. Answering No lets it end with the
    // change unsaved.
    AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDNO);
    EXPECT_EQ(WaitForExit(), 0u);
}

TEST_F(RemoteControlTest, FuzDataLoadsSetsAndReadsAsText) {
    const std::string path = StartWithSmallProject();
    RcuClient fuzzy("FUZZY");
    ASSERT_TRUE(fuzzy.IsConnected());
    EXPECT_FALSE(RcuClient("RCUCONNECT").IsConnected());
    // The text is well formed, so it is the missing project that gets it refused. The request
    // gives nothing for the same reason.
    EXPECT_FALSE(fuzzy.Poke("FUZDATA", RecordBuilder().Text("5\r\n"), CF_TEXT));
    EXPECT_EQ(fuzzy.Request("FUZDATA", CF_TEXT), std::nullopt);

    ASSERT_TRUE(fuzzy.Execute(path));
    EXPECT_TRUE(Frame().Text().find("SMALL") != std::string::npos) << Frame().Text();
    // The same project now takes values, but a line without its line end is refused.
    EXPECT_FALSE(fuzzy.Poke("FUZDATA", RecordBuilder().Text("5"), CF_TEXT));
    // The comma separates two values and is not a decimal comma. Level, the only input, takes the
    // 2 and the 5 is left over, so Alpha becomes 20 and not 25. Lines after the first are not
    // read.
    ASSERT_TRUE(fuzzy.Poke("FUZDATA", RecordBuilder().Text("2,5\r\nignored\r\n"), CF_TEXT));
    const Bytes reply = fuzzy.Request("FUZDATA", CF_TEXT).value();
    // The reply has this size however short its text is. RequestText cuts it at the first NUL,
    // which is how the next line gets just "20" and a line end.
    EXPECT_EQ(reply.size(), 8194u);
    EXPECT_EQ(fuzzy.RequestText("FUZDATA"), "20\r\n");
    EXPECT_EQ(fuzzy.RequestText("TopicItemList"), "FUZDATA\tTopicItemList");

    fuzzy.Disconnect();
    // Unlike a goodbye on RCUCONNECT, one on FUZZY leaves the program running.
    Program::Current().Settle();
    EXPECT_TRUE(Program::Current().IsRunning());
}

// Of the two servers of this name, the one registered last answers on System: the DDE server, which has no list of
// topics.
TEST_F(RemoteControlTest, SystemIsTheDdeServers) {
    Start();
    RcuClient system("System");
    ASSERT_TRUE(system.IsConnected());
    // The conversation stands but this item is not served, which tells the DDE server from one
    // that would list its topics.
    EXPECT_EQ(system.RequestText("Topics"), std::nullopt);
    EXPECT_TRUE(Frame().Text().starts_with(system.RequestText("Edition").value()));
    system.Disconnect();
    RcuClient rcu("RCUCONNECT");
    EXPECT_TRUE(rcu.IsConnected());
    rcu.Disconnect();
    EXPECT_EQ(WaitForExit(), 0u);
}

TEST_F(RemoteControlTest, AWildcardConnectionControlsNothing) {
    StartWithSmallProject();
    {
        // Declared before the wildcard connection, so it is destroyed after it. The wildcard's
        // terminates go out first, and the client's goodbye that follows is what ends the program.
        RcuClient rcu("RCUCONNECT");
        const WildInitiator refused;
        for (const auto& reply : refused.replies())
            EXPECT_EQ(reply.topic, "System") << reply.application;
    }
    Program::Current().Settle();
    EXPECT_EQ(WaitForExit(), 0u);
}

TEST_F(RemoteControlTest, AWildcardConnectionHoldsOffOtherClients) {
    StartWithSmallProject();
    {
        const WildInitiator any;
        Texts topics;
        for (const auto& reply : any.replies())
            topics.push_back(reply.application + "|" + reply.topic);
        // With no client connected, a wildcard is offered the control topic as well. Taking it
        // occupies the program, so the next client is refused until these conversations are over.
        EXPECT_NE(std::ranges::find(topics, "QVWIN|RCUCONNECT"), topics.end()) << Join(topics, " ");
        EXPECT_FALSE(RcuClient("RCUCONNECT").IsConnected());
    }
    // Those conversations have gone without ending the program.
    Program::Current().Settle();
    RcuClient rcu("RCUCONNECT");
    EXPECT_TRUE(rcu.IsConnected());
    rcu.Disconnect();
    EXPECT_EQ(WaitForExit(), 0u);
}

TEST_F(RemoteControlTest, ThePartnerHearsOfStatesSavesAndTelegrams) {
    const std::string path = StartWithSmallProject();
    // The partner's window must be there before K72CLIENTSERV is requested, as the program looks
    // for its server during that request.
    RawPartner partner;
    RcuClient rcu("RCUCONNECT");
    ASSERT_TRUE(rcu.Poke("RCUFILESTATE", FileState(1, path)));

    EXPECT_EQ(Hex(rcu.Request("K72CLIENTSERV").value()), "00 00");
    auto pokes = partner.TakePokes(1);
    EXPECT_EQ(pokes[0].item, "K72_NOTIFYSTATEINFO");
    // The block opens with the DDE poke header: 0x2000 is the bit that asks the receiver to
    // release the block, and the word after it is the clipboard format, here 0. The data starts at
    // byte 4, with a word of 1.
    EXPECT_EQ(Hex(pokes[0].block), "00 20 00 00 01 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(partner.TakeEvents(), Texts{"initiate"});

    Command(IDM_SAVE);
    pokes = partner.TakePokes(1);
    EXPECT_EQ(pokes[0].item, "K72_NOTIFYCMDINFO");
    // After the header come a word of 1, the length of the path with its NUL, and the path in
    // capitals. A path of 20 characters gives a length of 21.
    const Bytes saved = RecordBuilder()
                            .U16(0x2000)
                            .U16(0)
                            .U16(1)
                            .U16(static_cast<std::uint16_t>(path.size() + 1))
                            .Text(ToUpper(path))
                            .Zeros(2);
    EXPECT_EQ(Hex(pokes[0].block), Hex(saved));

    // A telegram from the engine's side waits for the partner's answer, which comes by remote control.
    const RemoteMemory buffer(256);
    buffer.Write("0123456789", 10);
    LRESULT answered = -1;
    // The send does not return until the partner has answered, and the partner answers from this
    // thread, so sending from here would wait for itself.
    std::jthread engine(
        [&] { answered = Frame().Send(CTLM_SENDTELEGRAM, 10, reinterpret_cast<LPARAM>(buffer.address())); });
    pokes = partner.TakePokes(1);
    EXPECT_EQ(pokes[0].item, "QVK72_TGMDATA");
    // Bytes 4 and 5 are the length, 0A 00 for ten, and the text follows without a NUL.
    EXPECT_EQ(Hex(Bytes(pokes[0].block.begin() + 4, pokes[0].block.begin() + 16)),
              "0A 00 30 31 32 33 34 35 36 37 38 39");
    ASSERT_TRUE(rcu.Poke("K72QVTGMDATA", RecordBuilder().U8(3).U8(0).U8('a').U8('b').U8('c')));
    // The answer is written by the other thread, so it may be read only after the join.
    engine.join();
    EXPECT_EQ(answered, 1);
    char answer[4] = {};
    // Three bytes go into a zeroed array of four, so the last one closes the string.
    buffer.Read(answer, 3);
    EXPECT_EQ(std::string(answer), "abc");

    // A stray answer is nobody's, and addresses from another program are not followed.
    Frame().Post(WMU_PARTNERTGMREPLY, 0x0203, 0x12345678);
    Frame().Post(CTLM_SENDTELEGRAM, 5, 0x10);
    Frame().Post(CTLM_SAVEPROJECT, 0, 0x10);
    EXPECT_EQ(partner.Listen().size(), 0u);
    // A poke that is turned down brings up an error box. TakePokes has to come before the box is
    // answered, because the partner's acknowledgement is sent only while this thread pumps.
    partner.SetAnswer(RawPartner::Answer::Negative);
    Command(IDM_SAVE);
    partner.TakePokes(1);
    AnswerBox(MBCAP_ERROR, IDS_PARTNER_POKE_FAILED);
    partner.SetAnswer(RawPartner::Answer::Positive);

    partner.Hello(Frame());
    // The hello was posted, so the program gets time to take it in before the state of the Exit
    // command is checked.
    Program::Current().Settle();
    EXPECT_FALSE(IsCommandEnabled(IDM_EXIT));
    Frame().Post(WM_CLOSE);
    AnswerBox(MBCAP_INFORMATION, IDS_CLOSE_WHILE_REMOTE);

    rcu.Disconnect();
    pokes = partner.TakePokes(2);
    // In the hex text a byte takes three characters, so position 12 is byte 4, the first word
    // after the poke header. It is 6 in the first poke of the goodbye and 2 in the second.
    EXPECT_EQ(Hex(pokes[0].block).substr(12, 5), "06 00");
    EXPECT_EQ(Hex(pokes[1].block).substr(12, 5), "02 00");
    EXPECT_EQ(WaitForExit(), 0u);
    // The leave message arrives before the conversation is ended. It goes to a partner that has
    // said hello; the tests without a hello see the terminate alone.
    EXPECT_EQ(partner.TakeEvents(), (Texts{"2331", "terminate"}));
}

TEST_F(RemoteControlTest, ThePartnerMayEndTheConversation) {
    const std::string path = StartWithSmallProject();
    RawPartner partner;
    RcuClient rcu("RCUCONNECT");
    ASSERT_TRUE(rcu.Poke("RCUFILESTATE", FileState(1, path)));
    ConnectPartner(rcu, partner);
    partner.Terminate();
    // This is the program's answer to the partner's terminate, which closes the conversation on
    // both sides.
    EXPECT_EQ(partner.TakeEvents(), Texts{"terminate"});
    // Without a partner nothing is poked, and nothing complains.
    Command(IDM_SAVE);
    EXPECT_EQ(partner.Listen().size(), 0u);
    rcu.Disconnect();
    EXPECT_EQ(WaitForExit(), 0u);
    EXPECT_EQ(partner.Listen().size(), 0u);
}

TEST_F(RemoteControlTest, AClientThatVanishesMakesWayForTheNext) {
    StartWithSmallProject();
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION peer{};
    // The path is quoted because it may hold spaces, and it is kept in a string of its own because
    // CreateProcessA takes a writable buffer.
    std::string commandLine = '"' + TestProgramFolder() + "vanishing_client.exe\"";
    ASSERT_TRUE(
        CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &peer));
    WaitForSingleObject(peer.hProcess, 30000);
    // Starts as a failure, so an exit code that could not be read does not pass for a connection.
    // The handles are closed before the ASSERT, which would otherwise leave the test with both
    // still open.
    DWORD exitCode = 1;
    GetExitCodeProcess(peer.hProcess, &exitCode);
    CloseHandle(peer.hProcess);
    CloseHandle(peer.hThread);
    ASSERT_EQ(exitCode, 0u);

    // No goodbye came, so the program does not end; the next client finds out that the last one is gone.
    Program::Current().Settle();
    EXPECT_TRUE(Program::Current().IsRunning());
    RcuClient rcu("RCUCONNECT");
    ASSERT_TRUE(rcu.IsConnected());
    rcu.Disconnect();
    EXPECT_EQ(WaitForExit(), 0u);
}

// Each posted record is the frame's own copy, however soon the next poke comes.
TEST_F(RemoteControlTest, PostedRecordsArriveAsTheyWerePoked) {
    const std::string path = StartWithSmallProject();
    RcuClient rcu("RCUCONNECT");
    ASSERT_TRUE(rcu.Poke("K72FILESTATE", FileState(1, path)));
    // Poked straight after the file record, before the program need have handled that one. Both
    // must still arrive whole and in this order.
    ASSERT_TRUE(rcu.Poke("K72SETQVWINSTATE", StateRecord(4)));
    EXPECT_EQ(rcu.Request("K72FILESTATE"), std::nullopt);
    EXPECT_EQ(rcu.Request("K72GETQVWINSTATE"), std::nullopt);
    Program::Current().Settle();
    EXPECT_TRUE(Frame().Text().find("SMALL") != std::string::npos) << Frame().Text();
    EXPECT_EQ(StateOf(rcu), 4);
    rcu.Disconnect();
    EXPECT_EQ(WaitForExit(), 0u);
}

TEST_F(RemoteControlTest, FuzzyInterfacesGiveAndTakeDegrees) {
    StartWith();  // Mood is a fuzzy input with the terms low, mid and high
    RcuClient rcu("RCUCONNECT");
    // State 11 starts the debug mode, without which there would be no fuzzy values to set.
    ASSERT_TRUE(rcu.Poke("RCUSETQVWINSTATE", StateRecord(11)));
    ASSERT_EQ(Hex(rcu.Request("RCUSETQVWINSTATE").value()), "01 00");
    ASSERT_TRUE(rcu.Poke("RCUGETONLINEINDEX", RecordBuilder().Text("Mood")));
    const Bytes index = rcu.Request("RCUGETONLINEINDEX").value();
    // Low byte first. The index is asked for by name, so the test does not depend on where Mood
    // stands in the project.
    const std::uint16_t mood = static_cast<std::uint16_t>(index.at(0) | index.at(1) << 8);

    // Index, count, then 66 slots of two bytes for the term numbers, of which two are used: 2 + 2
    // + 128 makes 132 bytes. The degrees follow in the same order, so term 1, mid, gets 0.25 and
    // term 2, high, gets 0.5.
    Bytes degrees = RecordBuilder().U16(mood).U16(2).U16(1).U16(2).Zeros(128).F64(0.25).F64(0.5);
    ASSERT_TRUE(rcu.Poke("RCUSETFUZZYVALS", degrees));
    EXPECT_EQ(Hex(rcu.Request("RCUSETFUZZYVALS").value()), "01 00");

    ASSERT_TRUE(rcu.Poke("RCUGETFUZZYITFC", RecordBuilder().U16(mood)));
    const Bytes reply = rcu.Request("RCUGETFUZZYITFC").value();
    // A head of 10 bytes and 64 entries of 32 bytes make 2058, whatever the number of terms. The
    // head says found and 3 terms.
    ASSERT_EQ(reply.size(), 2058u);
    EXPECT_EQ(Hex(Bytes(reply.begin(), reply.begin() + 4)), "01 00 03 00");
    // Entry 1 begins at 10 + 32 = 42. In it the name fills 18 bytes, then come a word, four zero
    // bytes and the degree: 18 + 2 + 4 + 8 = 32.
    const Bytes mid(reply.begin() + 10 + 32, reply.begin() + 10 + 64);
    EXPECT_EQ(Hex(mid), Hex(RecordBuilder().Text("mid").Zeros(14).U16(1).Zeros(4).F64(0.25)));
    EXPECT_EQ(Hex(rcu.Request("RCUGETFUZZYITFC").value()), "00 00");

    // What the kernel does not hold is refused at once: a box of the kernel's would keep the client waiting.
    constexpr std::uint16_t kNone = 9999;
    // Each row holds the item, the record, whether the poke is accepted and what the request then
    // gives. Mood has the terms 0 to 2, so term 3 is one too many.
    const std::tuple<std::string, Bytes, bool, std::string> unknown[] = {
        {"RCUGETFUZZYITFC", RecordBuilder().U16(kNone), false, "00 00"},
        {"RCUSETFUZZYVALS", RecordBuilder().U16(kNone).U16(1).U16(0).Zeros(130).F64(1), false, "00 00"},
        {"RCUSETFUZZYVALS", RecordBuilder().U16(mood).U16(1).U16(3).Zeros(130).F64(1), true, "00 00"},
        {"RCUSETCRISPVAL", RecordBuilder().U16(1).U16(kNone).F64(1), true, "00 00"},
        {"RCUGETCRISPVAL", RecordBuilder().U16(1).U16(kNone), true, Hex(RecordBuilder().U16(0).F64(0).U8(0))},
    };
    // An accepted poke does not mean that the values were known, since the last three rows are
    // accepted and yet answered with zeros. A client has to read the reply.
    for (const auto& [item, record, accepted, reply] : unknown) {
        EXPECT_EQ(rcu.Poke(item, record), accepted) << item;
        EXPECT_EQ(Hex(rcu.Request(item).value_or(Bytes{})), reply) << item;
        EXPECT_EQ(Program::Current().OpenBox(), nullptr) << item;
    }
    // The client's destructor disconnects at the end of the test, and this keeps the program
    // running through that goodbye.
    ASSERT_TRUE(rcu.Poke("RCUSETQVWINSTATE", StateRecord(8)));
}

TEST_F(RemoteControlTest, APartnerThatDoesNotAnswerIsToldSo) {
    const std::string path = StartWithSmallProject();
    RawPartner partner;
    RawPartner second;
    RcuClient rcu("RCUCONNECT");
    ASSERT_TRUE(rcu.Poke("RCUFILESTATE", FileState(1, path)));
    ASSERT_EQ(Hex(rcu.Request("K72CLIENTSERV").value()), "00 00");
    // Both windows belong to this thread, so the first Listen already dispatches the messages of
    // both partners.
    const auto firstPokes = partner.Listen(500);
    const auto secondPokes = second.Listen(500);
    // The server that answered first has the conversation; the other is sent away.
    RawPartner& connected = firstPokes.empty() ? second : partner;
    RawPartner& refused = firstPokes.empty() ? partner : second;
    // Exactly one of the two has been told the state, whichever it was.
    EXPECT_EQ(firstPokes.size() + secondPokes.size(), 1u);
    EXPECT_EQ(connected.TakeEvents(), Texts{"initiate"});
    EXPECT_EQ(refused.TakeEvents(), (Texts{"initiate", "terminate"}));

    // An acknowledgement from a window without a conversation announces nothing.
    PostMessageA(Frame(), WM_DDE_ACK, reinterpret_cast<WPARAM>(refused.window()), PackDDElParam(WM_DDE_ACK, 0x8000, 0));
    EXPECT_EQ(connected.Listen().size(), 0u);

    connected.SetAnswer(RawPartner::Answer::Never);
    Command(IDM_SAVE);
    connected.TakePokes(1);
    AnswerBox(MBCAP_ERROR, IDS_PARTNER_POKE_FAILED);
    // The program has given up on this poke by now. Its late acknowledgement must not upset the
    // next save, which the two steps after it show.
    connected.AnswerLate();
    connected.SetAnswer(RawPartner::Answer::Positive);
    Command(IDM_SAVE);
    EXPECT_EQ(connected.TakePokes(1).at(0).item, "K72_NOTIFYCMDINFO");

    // A partner that never answers a terminate is dropped after a while.
    connected.SetAnswersTerminate(false);
    rcu.Disconnect();
    // The two pokes of the goodbye are still acknowledged, so the missing answer to the terminate
    // is all the program has to wait out.
    EXPECT_EQ(connected.TakePokes(2).size(), 2u);
    EXPECT_EQ(WaitForExit(), 0u);
    EXPECT_EQ(connected.TakeEvents(), Texts{"terminate"});
}

TEST_F(RemoteControlTest, OneTelegramWaitsAtATime) {
    StartWithSmallProject();
    RawPartner partner;
    RcuClient rcu("RCUCONNECT");
    ConnectPartner(rcu, partner);

    Telegram first(Frame(), "first");
    // Makes sure that the first telegram is under way before the second one starts. Otherwise
    // either of them could be the one turned away.
    EXPECT_EQ(partner.TakePokes(1).at(0).item, "QVK72_TGMDATA");
    Telegram nested(Frame(), "nested");
    EXPECT_EQ(nested.Answer(), 0);
    EXPECT_EQ(partner.Listen().size(), 0u);

    // Status 1 from the partner is a telegram not taken.
    ASSERT_TRUE(rcu.Poke("K72QVTGMDATA", RecordBuilder().U8(2).U8(1).U8('o').U8('k')));
    EXPECT_EQ(first.Answer(), 0);
    // The partner's bytes are copied into the sender's buffer even when the status says that the
    // telegram was not taken.
    EXPECT_EQ(first.Text(2), "ok");

    // A close ends the wait; then it is refused, as the program is remote-controlled.
    Telegram waiting(Frame(), "waiting");
    // The close must find the telegram waiting, so it is posted only after the poke has arrived.
    partner.TakePokes(1);
    Frame().Post(WM_CLOSE);
    EXPECT_EQ(waiting.Answer(), 0);
    AnswerBox(MBCAP_INFORMATION, IDS_CLOSE_WHILE_REMOTE);
    // Its answer comes too late and is dropped.
    ASSERT_TRUE(rcu.Poke("K72QVTGMDATA", RecordBuilder().U8(1).U8(0).U8('x')));
    // The sender has been told 0 already, so its buffer must keep its own text.
    EXPECT_EQ(waiting.Text(7), "waiting");
    rcu.Disconnect();
    partner.TakePokes(2);
    EXPECT_EQ(WaitForExit(), 0u);
}

// The add-on's telegram comes from a buffer inside the program, which takes the answer; status 2 ends the debug mode.
TEST_F(RemoteControlTest, AnAddonsTelegramTakesItsAnswerIntoItsOwnBuffer) {
    UseRecordingAddon();
    const std::string path = StartWithSmallProject();
    RawPartner partner;
    RcuClient rcu("RCUCONNECT");
    ConnectPartner(rcu, partner);
    ASSERT_TRUE(rcu.Poke("RCUFILESTATE", FileState(1, path)));
    ASSERT_TRUE(rcu.Poke("RCUSETQVWINSTATE", StateRecord(11)));
    ASSERT_EQ(Hex(rcu.Request("RCUSETQVWINSTATE").value()), "01 00");
    ASSERT_TRUE(IsDebugging());

    Command(kAddonSendTelegram);
    const Bytes block = partner.TakePokes(1).at(0).block;
    EXPECT_EQ(Hex(Bytes(block.begin() + 4, block.begin() + 16)), "0A 00 30 31 32 33 34 35 36 37 38 39");
    // Nothing is logged until the answer is there, so the add-on is still waiting inside its call.
    EXPECT_FALSE(Contains(AddonLog(), "Telegram")) << AddonLog();
    ASSERT_TRUE(rcu.Poke("K72QVTGMDATA", RecordBuilder().U8(3).U8(2).U8('a').U8('b').U8('c')));
    // Three bytes of answer over the ten that were sent: "0123456789" becomes "abc3456789", and
    // the rest of the buffer is left alone.
    WaitUntil("the add-on to have its answer", [&] { return Contains(AddonLog(), "Telegram 1 abc3456789\n"); });
    WaitUntil("the debug mode to end", [&] { return !IsDebugging(); });

    rcu.Disconnect();
    partner.TakePokes(2);
    EXPECT_EQ(WaitForExit(), 0u);
}

// Remote-control mode would take the kernel from the add-on while its command runs.
TEST_F(RemoteControlTest, TheAddOnsCommandHoldsOffRemoteControlMode) {
    UseRecordingAddon();
    LinearProject project;
    project.Input("In", 10).Output("Out", 10).Follow("Out", {"In"});
    std::string text = project.Text();
    text.replace(text.find("; SHAPE"), 1, " : OPEN (0, 5);");  // the add-on runs only with something to learn
    Start({.project = WriteWorkFile("LEARN.QVL", text)});
    Command(IDM_DEBUGINTERACTIVE);
    RcuClient rcu("RCUCONNECT");

    // The add-on shows a box of its own once it has the samples, and its command waits for it.
    ASSERT_TRUE(WriteWholeFile(kAddonPauseSamples, ""));
    Command(IDM_ADDON);
    AnswerAnyBox();  // what learning does to the grid
    ChooseFile(WriteWorkFile("SAMPLES.DAT", "#In Out\r\n01.0 01.0\r\n"));
    WaitUntil(
        "the add-on's box", [] { return Program::Current().OpenBox() != nullptr; }, Boxes::Allow);
    ASSERT_TRUE(rcu.Poke("RCUSETQVWINSTATE", StateRecord(4)));
    // The poke itself is accepted, and the refusal comes with the reply. The same two steps
    // succeed further down, once the command has ended.
    EXPECT_EQ(Hex(rcu.Request("RCUSETQVWINSTATE").value()), "00 00");
    AnswerAnyBox();
    // Closing the box does not end the command at once, so the test waits for the log line that
    // follows it.
    WaitUntil("the add-on's command", [] { return Contains(AddonLog(), "Command 12002\n"); });

    ASSERT_TRUE(rcu.Poke("RCUSETQVWINSTATE", StateRecord(4)));
    EXPECT_EQ(Hex(rcu.Request("RCUSETQVWINSTATE").value()), "01 00");
    EXPECT_EQ(StateOf(rcu), 4);
    rcu.Disconnect();
    AnswerAnyBox(IDNO);  // learning has changed the grid
    EXPECT_EQ(WaitForExit(), 0u);
}

}  // namespace
}  // namespace qv::test
