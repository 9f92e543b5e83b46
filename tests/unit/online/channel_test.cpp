/*
 * Checks the link to a running target, from byte order up to whole transfers, against a target
 * program in the same process. Link joins the program, a transport that can spoil replies, the
 * channel and the access layer on top. Two outcomes are kept apart throughout: a request the
 * target or channel refuses leaves the link usable, while a bad or absent reply is reported once
 * and ends it until it is opened again.
 */
#include <gtest/gtest.h>

#include "engine/online/logic/channel.h"
#include "engine/online/logic/target_access.h"
#include "support/target/in_process.h"

namespace qv {
namespace {

class NoUser final : public TargetAccessHost {
public:
    // Says yes twice and no to the third question, so a wait that never succeeds still ends.
    bool KeepWaitingForRequest() override { return ++questions < 3; }
    void RefusedTable(int table) override { refused.push_back(table); }
    std::string ProjectId() const override { return "FIX"; }
    TimeStamp ProjectStamp() const override { return 1000; }

    int questions = 0;
    std::vector<int> refused;
};

// Members are destroyed in reverse order, so the access layer goes before the channel it refers
// to, and the channel with its transport before the program and the log that the transport uses.
struct Link {
    explicit Link(TargetSettings settings = {}) : program(settings) {
        program.AddTarget();
        auto transport = std::make_unique<InProcessTransport>(program, &log);
        // The plain pointer is taken before the channel becomes the owner, and is good only while
        // the channel keeps the transport.
        wire = transport.get();
        // Set before opening, so that a fault during Open or Select is recorded too.
        channel.SetFaultReport([this](ChannelFault fault) { faults.push_back(fault); });
        EXPECT_TRUE(channel.Open(std::move(transport)));
        EXPECT_TRUE(channel.Select(0));
    }

    TargetProgram program;
    InProcessTransport::Log log;
    InProcessTransport* wire = nullptr;
    Channel channel;
    std::vector<ChannelFault> faults;
    NoUser user;
    TargetAccess access{channel, user};
};

TEST(AccessWords, ConvertElementSizesAndByteOrder) {
    struct Case {
        uint16_t access;
        bool bigEndian;
        Bytes pc;
        Bytes target;
    };
    const Case cases[] = {
        {ACCESS_BYTES, true, {1, 2, 3}, {1, 2, 3}},
        {ACCESS_WORDS, false, {0x34, 0x12}, {0x34, 0x12}},
        {ACCESS_WORDS, true, {0x34, 0x12, 0x78, 0x56}, {0x12, 0x34, 0x56, 0x78}},
        {ACCESS_WORDS_AS_BYTES, true, {0xE8, 0x03, 0x05, 0x00}, {0xE8, 0x05}},
        {ACCESS_DOUBLES, true, {1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        const AccessSizes sizes = DecodeAccess(c.access).value();
        EXPECT_EQ(PackForTarget(sizes, c.bigEndian, c.pc.data(), c.target.size()), c.target) << c.access;
        // Filled with 0xFF, so that a high byte that Unpack forgot to clear would show. For words
        // sent as bytes, 0x03E8 reaches the target as 0xE8 and comes back as 0x00E8.
        Bytes back(c.pc.size(), 0xFF);
        UnpackFromTarget(sizes, c.bigEndian, c.target, back.data());
        if (c.access == ACCESS_WORDS_AS_BYTES)
            EXPECT_EQ(back, (Bytes{0xE8, 0, 0x05, 0})) << "the high byte is lost on the target";
        else
            EXPECT_EQ(back, c.pc) << c.access;
    }
    EXPECT_FALSE(DecodeAccess(0x102));
}

TEST(Channel, ReadsAnEmptyTargetAndRefusesWhatItCannotCarry) {
    Link link({.ioSize = 0x0201, .kbmSize = 4000, .bigEndian = true});
    const StateWords state = link.access.TgtReadState().value();
    EXPECT_EQ(StateIndex(state), QVS_CG);
    EXPECT_EQ(state[QVS_IOSZE], 0x0201);
    EXPECT_EQ(state[QVS_DTIO], '1');
    EXPECT_EQ(state[QVS_KBMSIZE], 4000);
    const TargetIdentity identity = link.access.TgtReadPrjId().value();
    EXPECT_EQ(identity.projectId, kEmptyTargetId);
    EXPECT_TRUE(SuppIsDefaultCode(identity.code, kEmptyTargetId, 0));

    // One byte more than a block, so the first request below would still fit if it were wrongly
    // carried out.
    uint8_t buffer[kChannelBlock + 1] = {};
    EXPECT_FALSE(link.channel.Read(ACCESS_BYTES, TT_KBM, 0, kChannelBlock + 1, buffer)) << "more than a block";
    EXPECT_FALSE(link.channel.Read(ACCESS_BYTES, TT_KBM, -1, 1, buffer));
    EXPECT_FALSE(link.channel.Read(ACCESS_WORDS, TT_KBM, 0, 3, buffer)) << "half a word";
    // The memory ends at 4000, and two bytes from 3999 would reach 4001.
    EXPECT_FALSE(link.channel.Read(ACCESS_BYTES, TT_KBM, 3999, 2, buffer)) << "past the memory";
    // Only target 0 was added.
    EXPECT_FALSE(link.channel.Select(1));
    EXPECT_FALSE(link.channel.Select(-1));
    EXPECT_TRUE(link.faults.empty()) << "a refusal is an answer";
    EXPECT_FALSE(link.channel.LinkChanged());
}

TEST(Channel, CutsTransfersIntoBlocks) {
    Link link;
    const Bytes bytes(kChannelBlock + 1, 7);
    for (const int count : {0, kChannelBlock, kChannelBlock + 1}) {
        link.log = {};
        EXPECT_TRUE(link.access.TgtWriteChunked(ACCESS_BYTES, TT_KBM, 1000, count, bytes.data(), false));
        // Rounded up: no bytes take no write, a full block takes one and a single byte more takes
        // a second.
        EXPECT_EQ(link.log.writes, (count + kChannelBlock - 1) / kChannelBlock) << count;
    }
    Bytes back(kChannelBlock + 1);
    EXPECT_TRUE(link.access.ReadChunked(ACCESS_BYTES, TT_KBM, 1000, kChannelBlock + 1, back.data()));
    EXPECT_EQ(back, bytes);
}

// Whatever comes back, the channel says it failed: it never passes on a value that it did not get whole.
TEST(Channel, TakesABadReplyForALostLinkAndSaysSoOnce) {
    struct Case {
        const char* name;
        InProcessTransport::Fault fault;
        ChannelFault expected;
    };
    const Case cases[] = {
        {"nothing", [](Bytes) { return std::optional<Bytes>(); }, ChannelFault::TimedOut},
        {"truncated",
         [](Bytes b) {
             b.pop_back();
             return std::optional(b);
         },
         ChannelFault::Garbled},
        {"garbage",
         [](Bytes b) {
             std::ranges::fill(b, 0x5A);
             return std::optional(b);
         },
         ChannelFault::Garbled},
        {"another sequence",
         [](Bytes b) {
             b[4] ^= 1;
             return std::optional(b);
         },
         ChannelFault::Garbled},
        {"longer payload",
         [](Bytes b) {
             b.push_back(0);
             // Raised along with the added byte, so the reply announces its longer payload.
             b[10] += 1;
             return std::optional(b);
         },
         ChannelFault::Garbled},
    };
    for (const Case& c : cases) {
        Link link;
        link.wire->SetReplyFault(c.fault);
        // The marker in the first word shows whether a failed read wrote into the caller's buffer.
        uint16_t words[QVS_SIZE] = {0x4242};
        EXPECT_FALSE(link.channel.Read(ACCESS_WORDS, TT_STATE, 0, sizeof words, words)) << c.name;
        EXPECT_EQ(words[0], 0x4242) << c.name;
        EXPECT_EQ(link.faults, std::vector<ChannelFault>{c.expected}) << c.name;
        EXPECT_TRUE(link.channel.LinkChanged()) << c.name;
        EXPECT_FALSE(link.channel.LinkChanged()) << c.name << ": only once";
        // Replies are sound again from here, so the failure that follows comes from the channel
        // remembering the loss.
        link.wire->SetReplyFault(nullptr);
        EXPECT_FALSE(link.access.TgtReadState()) << c.name << ": lost until opened again";
    }
}

TEST(Channel, RefusesATransactionInsideAnotherAndClosesTwice) {
    Link link;
    link.wire->SetReplyFault([](Bytes) { return std::optional<Bytes>(); });
    // Starts as true, so the test also fails if the fault report is never called.
    bool nested = true;
    // The report runs while the outer Select is still under way, which makes this a transaction
    // inside another.
    link.channel.SetFaultReport([&](ChannelFault) { nested = link.channel.Select(0); });
    EXPECT_FALSE(link.channel.Select(0));
    EXPECT_FALSE(nested);
    link.channel.Close();
    link.channel.Close();
    EXPECT_FALSE(link.channel.LinkChanged()) << "never asked while closed";
    EXPECT_FALSE(link.channel.Select(0));
}

TEST(Channel, ReportsTheTargetsOwnLinkLoss) {
    Link link;
    link.program.ReportLinkLoss();
    EXPECT_FALSE(link.access.TgtReadState());
    // The replies themselves arrived whole, so this is no channel fault, yet LinkChanged must tell
    // of it.
    EXPECT_TRUE(link.faults.empty());
    EXPECT_TRUE(link.channel.LinkChanged());
}

TEST(Signal, WaitsUntilTheTargetClearsTheRequestBitOrTheUserStops) {
    Link link({.requestDelayMs = 30});
    link.user.questions = 0;
    // The reply is passed on unchanged; the hook only moves the target's clock by 10 ms for each
    // one, so the 30 ms delay runs out after a few polls.
    link.wire->SetReplyFault([&](Bytes b) {
        link.program.Advance(10);
        return std::optional(b);
    });
    EXPECT_TRUE(link.access.TgtSignal());
    EXPECT_EQ(link.program.State(0)[QVS_STATE] & kStateRequestBit, 0);
    EXPECT_LT(link.user.questions, 3);

    Link stuck({.requestDelayMs = 100000});
    EXPECT_TRUE(stuck.access.TgtSignal());
    // The wait ends with the third answer, and TgtSignal still reports success although the target
    // never cleared the bit.
    EXPECT_EQ(stuck.user.questions, 3) << "until the user says no";

    // A target without the request step cannot be signalled at all, and that is a failure.
    Link without({.requestStep = false});
    EXPECT_FALSE(without.access.TgtSignal());
}

}  // namespace
}  // namespace qv
