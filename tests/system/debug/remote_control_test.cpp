#include <algorithm>
#include <thread>

#include "resources/ids/frame.h"
#include "resources/ids/messages.h"
#include "resources/ids/remote_control.h"
#include "system/debug/debug_test.h"
#include "system/debug/remote_peers.h"

namespace qv::test {
namespace {

// Alpha is ten times Level.
LinearProject SmallProject() {
    LinearProject project;
    project.Input("Level", 10).Output("Alpha", 100).Follow("Alpha", {"Level"});
    return project;
}

Bytes FileState(int operation, const std::string& path) {
    RecordBuilder record;
    record.U16(static_cast<std::uint16_t>(operation)).Zeros(18);
    if (!path.empty())
        record.Text(path);
    return record;
}

Bytes StateRecord(int operation) {
    return RecordBuilder().U16(static_cast<std::uint16_t>(operation)).Zeros(18);
}

class RemoteControlTest : public DebugTest {
protected:
    std::string StartWithSmallProject() {
        Start();
        return WriteWorkFile("SMALL.QVL", SmallProject().Text());
    }

    // The state field of the state reply: 5 without a debug mode, 4 in remote-control mode.
    static int StateOf(RcuClient& client) {
        const Bytes reply = client.Request("RCUGETQVWINSTATE").value();
        return reply.at(6) | reply.at(7) << 8;
    }
};

TEST_F(RemoteControlTest, AClientLoadsComputesAndEndsTheProgram) {
    const std::string path = StartWithSmallProject();
    RcuClient rcu("RCUCONNECT");
    ASSERT_TRUE(rcu.IsConnected());
    EXPECT_FALSE(RcuClient("RCUCONNECT").IsConnected());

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
    for (const auto& [item, record] : malformed)
        EXPECT_FALSE(rcu.Poke(item, record)) << item << ' ' << Hex(record);

    ASSERT_TRUE(rcu.Poke("RCUFILESTATE", FileState(1, path)));
    EXPECT_EQ(Hex(rcu.Request("RCUFILESTATE").value()), "01 00");
    EXPECT_EQ(Hex(rcu.Request("RCUFILESTATE").value()), "01 00");
    EXPECT_TRUE(Frame().Text().find("SMALL") != std::string::npos) << Frame().Text();

    EXPECT_EQ(StateOf(rcu), 5);
    ASSERT_TRUE(rcu.Poke("RCUSETQVWINSTATE", StateRecord(4)));
    EXPECT_EQ(Hex(rcu.Request("RCUSETQVWINSTATE").value()), "01 00");
    EXPECT_EQ(Hex(rcu.Request("RCUSETQVWINSTATE").value()), "00 00");
    const Bytes state = rcu.Request("RCUGETQVWINSTATE").value();
    EXPECT_EQ(StateOf(rcu), 4);
    EXPECT_EQ(Hex(Bytes(state.begin(), state.begin() + 6)), "01 00 00 00 00 00");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&state.at(22))), ToUpper(path));
    EXPECT_EQ(state.size(), 22 + path.size() + 1);

    ASSERT_TRUE(rcu.Poke("RCUGETONLINEINDEX", RecordBuilder().Text("Alpha")));
    EXPECT_EQ(Hex(rcu.Request("RCUGETONLINEINDEX").value()), "01 00 01 00");
    EXPECT_EQ(Hex(rcu.Request("RCUGETONLINEINDEX").value()), "00 00 00 00");

    ASSERT_TRUE(rcu.Poke("RCUSETCRISPVAL", RecordBuilder().U16(1).U16(0).F64(4)));
    EXPECT_EQ(Hex(rcu.Request("RCUSETCRISPVAL").value()), "01 00");
    EXPECT_TRUE(rcu.Poke("RCUSETCRISPVAL", RecordBuilder().U16(0)));
    EXPECT_TRUE(rcu.Poke("RCUCOMPUTE", RecordBuilder().U8(0)));
    EXPECT_EQ(rcu.Request("RCUCOMPUTE"), std::nullopt);
    EXPECT_EQ(rcu.Request("RCUGETCRISPVAL"), std::nullopt);
    ASSERT_TRUE(rcu.Poke("RCUGETCRISPVAL", RecordBuilder().U16(2).U16(1).U16(0)));
    EXPECT_EQ(Hex(rcu.Request("RCUGETCRISPVAL").value()), Hex(RecordBuilder().U16(1).F64(40).F64(4).U8(1).U8(1)));
    EXPECT_EQ(rcu.Request("RCUGETCRISPVAL"), std::nullopt);

    // The walk over the interfaces, and its end.
    ASSERT_TRUE(rcu.Poke("RCUGETITFC", RecordBuilder().U16(1)));
    const Bytes first = rcu.Request("RCUGETITFC").value();
    ASSERT_EQ(first.size(), 67u);
    EXPECT_EQ(Hex(Bytes(first.begin(), first.begin() + 10)), "01 00 69 00 00 00 00 00 00 00");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&first[50])), "Level");
    ASSERT_TRUE(rcu.Poke("RCUGETITFC", RecordBuilder().U16(0)));
    const Bytes second = rcu.Request("RCUGETITFC").value();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&second.at(50))), "Alpha");
    EXPECT_EQ(second.at(2), 'o');
    ASSERT_TRUE(rcu.Poke("RCUGETITFC", RecordBuilder().U16(0)));
    EXPECT_EQ(Hex(rcu.Request("RCUGETITFC").value()), "00 00");

    // Level has a crisp value, so it has no degrees to give.
    EXPECT_FALSE(rcu.Poke("RCUGETFUZZYITFC", RecordBuilder().U16(0)));
    EXPECT_EQ(Hex(rcu.Request("RCUGETFUZZYITFC").value()), "00 00");
    EXPECT_TRUE(rcu.Request("TopicItemList", CF_TEXT).value().size() > 100);

    Frame().Post(WM_CLOSE);
    AnswerBox(MBCAP_INFORMATION, IDS_CLOSE_WHILE_REMOTE);
    EXPECT_TRUE(Program::Current().IsRunning());
    rcu.Disconnect();
    EXPECT_EQ(WaitForExit(), 0u);
}

TEST_F(RemoteControlTest, AskedToKeepRunningTheProgramOutlivesItsClient) {
    StartWithSmallProject();
    {
        RcuClient rcu("RCUCONNECT");
        ASSERT_TRUE(rcu.Poke("RCUSETQVWINSTATE", StateRecord(8)));
        EXPECT_EQ(Hex(rcu.Request("RCUSETQVWINSTATE").value()), "01 00");
    }
    Program::Current().Settle();
    EXPECT_TRUE(Program::Current().IsRunning());

    // A client on another topic neither controls the program nor ends it.
    {
        RcuClient system("System");
        RcuClient fuzzy("FUZZY");
        ASSERT_TRUE(fuzzy.IsConnected());
        EXPECT_FALSE(RcuClient("RCUCONNECT").IsConnected());
    }
    Program::Current().Settle();
    EXPECT_TRUE(Program::Current().IsRunning());

    RcuClient rcu("RCUCONNECT");
    ASSERT_TRUE(rcu.IsConnected());
    ASSERT_TRUE(rcu.Poke("K72SETQVWINSTATE", StateRecord(9)));
    EXPECT_EQ(rcu.Request("K72SETQVWINSTATE"), std::nullopt);
    rcu.Disconnect();
    EXPECT_EQ(WaitForExit(), 0u);
}

TEST_F(RemoteControlTest, FuzDataLoadsSetsAndReadsAsText) {
    const std::string path = StartWithSmallProject();
    RcuClient fuzzy("FUZZY");
    ASSERT_TRUE(fuzzy.IsConnected());
    EXPECT_FALSE(RcuClient("RCUCONNECT").IsConnected());
    EXPECT_FALSE(fuzzy.Poke("FUZDATA", RecordBuilder().Text("5\r\n"), CF_TEXT));
    EXPECT_EQ(fuzzy.Request("FUZDATA", CF_TEXT), std::nullopt);

    ASSERT_TRUE(fuzzy.Execute(path));
    EXPECT_TRUE(Frame().Text().find("SMALL") != std::string::npos) << Frame().Text();
    EXPECT_FALSE(fuzzy.Poke("FUZDATA", RecordBuilder().Text("5"), CF_TEXT));
    ASSERT_TRUE(fuzzy.Poke("FUZDATA", RecordBuilder().Text("2,5\r\nignored\r\n"), CF_TEXT));
    const Bytes reply = fuzzy.Request("FUZDATA", CF_TEXT).value();
    EXPECT_EQ(reply.size(), 8194u);
    EXPECT_EQ(fuzzy.RequestText("FUZDATA"), "20\r\n");
    EXPECT_EQ(fuzzy.RequestText("TopicItemList"), "FUZDATA\tTopicItemList");

    fuzzy.Disconnect();
    Program::Current().Settle();
    EXPECT_TRUE(Program::Current().IsRunning());
}

// Of the two servers of this name, the one registered last answers on System: the DDE server, which has no list of
// topics.
TEST_F(RemoteControlTest, SystemIsTheDdeServers) {
    Start();
    RcuClient system("System");
    ASSERT_TRUE(system.IsConnected());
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
    RawPartner partner;
    RcuClient rcu("RCUCONNECT");
    ASSERT_TRUE(rcu.Poke("RCUFILESTATE", FileState(1, path)));

    EXPECT_EQ(Hex(rcu.Request("K72CLIENTSERV").value()), "00 00");
    auto pokes = partner.TakePokes(1);
    EXPECT_EQ(pokes[0].item, "K72_NOTIFYSTATEINFO");
    EXPECT_EQ(Hex(pokes[0].block), "00 20 00 00 01 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(partner.TakeEvents(), Texts{"initiate"});

    Command(IDM_SAVE);
    pokes = partner.TakePokes(1);
    EXPECT_EQ(pokes[0].item, "K72_NOTIFYCMDINFO");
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
    std::jthread engine(
        [&] { answered = Frame().Send(CTLM_SENDTELEGRAM, 10, reinterpret_cast<LPARAM>(buffer.address())); });
    pokes = partner.TakePokes(1);
    EXPECT_EQ(pokes[0].item, "QVK72_TGMDATA");
    EXPECT_EQ(Hex(Bytes(pokes[0].block.begin() + 4, pokes[0].block.begin() + 16)),
              "0A 00 30 31 32 33 34 35 36 37 38 39");
    ASSERT_TRUE(rcu.Poke("K72QVTGMDATA", RecordBuilder().U8(3).U8(0).U8('a').U8('b').U8('c')));
    engine.join();
    EXPECT_EQ(answered, 1);
    char answer[4] = {};
    buffer.Read(answer, 3);
    EXPECT_EQ(std::string(answer), "abc");

    // A stray answer is nobody's.
    Frame().Post(WMU_PARTNERTGMREPLY, 0x0203, 0x12345678);
    partner.SetAnswer(RawPartner::Answer::Negative);
    Command(IDM_SAVE);
    partner.TakePokes(1);
    AnswerBox(MBCAP_ERROR, IDS_PARTNER_POKE_FAILED);
    partner.SetAnswer(RawPartner::Answer::Positive);

    partner.Hello(Frame());
    Program::Current().Settle();
    EXPECT_FALSE(IsCommandEnabled(IDM_EXIT));
    Frame().Post(WM_CLOSE);
    AnswerBox(MBCAP_INFORMATION, IDS_CLOSE_WHILE_REMOTE);

    rcu.Disconnect();
    pokes = partner.TakePokes(2);
    EXPECT_EQ(Hex(pokes[0].block).substr(12, 5), "06 00");
    EXPECT_EQ(Hex(pokes[1].block).substr(12, 5), "02 00");
    EXPECT_EQ(WaitForExit(), 0u);
    EXPECT_EQ(partner.TakeEvents(), (Texts{"2331", "terminate"}));
}

TEST_F(RemoteControlTest, ThePartnerMayEndTheConversation) {
    StartWithSmallProject();
    RawPartner partner;
    RcuClient rcu("RCUCONNECT");
    rcu.Request("K72CLIENTSERV");
    partner.TakePokes(1);
    partner.TakeEvents();
    partner.Terminate();
    EXPECT_EQ(partner.TakeEvents(), Texts{"terminate"});
    // Without a partner nothing is poked, and nothing complains.
    Command(IDM_SAVE);
    EXPECT_EQ(partner.Listen().size(), 0u);
}

}  // namespace
}  // namespace qv::test
