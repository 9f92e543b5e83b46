/*
 * Cuts frames out of a stream of bytes and checks what a Channel makes of a serial line with
 * faults. Line plays the far end: Send feeds the bytes to a FrameStream of its own, lets the
 * target program answer each complete request and queues the answers, which Receive hands out in
 * small pieces. SerialChannel puts a StreamTransport and a Channel on top, and its tests bend the
 * line through fault and broken, then look at the values read and at the faults reported.
 */
#include "engine/online/logic/frame_stream.h"

#include <gtest/gtest.h>

#include <deque>

#include "engine/simulator/target_program.h"

namespace qv {
namespace {

Bytes Frame(uint16_t sequence, WireCommand command, bool reply, Bytes payload = {}) {
    return EncodeFrame({.reply = reply, .sequence = sequence, .command = command, .payload = std::move(payload)});
}

Bytes Joined(std::initializer_list<Bytes> parts) {
    Bytes bytes;
    for (const Bytes& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

TEST(FrameStream, FindsFramesInPiecesAndBetweenNoise) {
    const Bytes first = Frame(1, WireCommand::Read, false, Bytes(5, 0x51));  // payload bytes that look like "Q"
    const Bytes second = Frame(2, WireCommand::Scan, true);
    // A header that claims more than a frame holds, and a "Q" that begins nothing.
    Bytes tooLong = Frame(3, WireCommand::Scan, false);
    tooLong[kWireHeaderSize - 1] = 0xFF;
    const Bytes line = Joined({{'x', 'Q', 'y'}, first, {'Q', 'V'}, tooLong, second});

    FrameStream stream;
    std::vector<Bytes> frames;
    // Single bytes are the hardest way to cut the line. Next is asked until it has nothing, since
    // giving up a false start may free more than one frame.
    for (const uint8_t byte : line) {
        stream.Take(std::span(&byte, 1));
        while (std::optional<Bytes> frame = stream.Next())
            frames.push_back(*frame);
    }
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], first);
    EXPECT_EQ(frames[1], second);
    EXPECT_FALSE(stream.Next());
}

// The other end of the line: the target program behind a frame reader of its own, with the faults of a real line.
class Line final : public BytePort {
public:
    explicit Line(TargetProgram& program) : program_(program) {}

    // Requests are answered within the call, so the replies are queued before Send returns and no
    // thread is needed. A request without a reply leaves the line silent.
    bool Send(std::span<const uint8_t> bytes) override {
        target_.Take(bytes);
        while (std::optional<Bytes> request = target_.Next()) {
            std::optional<Bytes> reply = program_.Handle(*request);
            if (!reply)
                continue;
            if (fault)
                reply = fault(*reply);
            if (reply)
                incoming_.insert(incoming_.end(), reply->begin(), reply->end());
        }
        return true;
    }

    // A few bytes at a time, as a slow line gives them.
    std::optional<Bytes> Receive() override {
        // No value means that the port failed. An empty result means only that nothing has come
        // yet.
        if (broken)
            return std::nullopt;
        // A reply of 20 bytes arrives as 7, 7 and 6, and an empty queue gives 0 bytes.
        const size_t n = std::min<size_t>(incoming_.size(), 7);
        Bytes bytes(incoming_.begin(), incoming_.begin() + static_cast<ptrdiff_t>(n));
        incoming_.erase(incoming_.begin(), incoming_.begin() + static_cast<ptrdiff_t>(n));
        return bytes;
    }

    std::string Name() const override { return "COM7"; }

    // Gets each reply and returns the bytes to put on the line instead, or no value to lose the
    // reply. While it is not set, replies pass unchanged.
    std::function<std::optional<Bytes>(Bytes)> fault;
    bool broken = false;

private:
    TargetProgram& program_;
    FrameStream target_;
    std::deque<uint8_t> incoming_;
};

class SerialChannel : public testing::Test {
protected:
    SerialChannel() {
        program.AddTarget();
        auto owned = std::make_unique<Line>(program);
        // The pointer is taken before the transport takes over the ownership. It can be used only
        // as long as the channel keeps that transport.
        line = owned.get();
        channel.SetTimeout(30);
        channel.SetFaultReport([this](ChannelFault fault) { faults.push_back(fault); });
        EXPECT_TRUE(channel.Open(std::make_unique<StreamTransport>(std::move(owned), [] {})));
        EXPECT_TRUE(channel.Select(0));
    }

    std::optional<std::array<uint16_t, QVS_SIZE>> State() {
        std::array<uint16_t, QVS_SIZE> state{};
        if (!channel.Read(ACCESS_WORDS, TT_STATE, 0, 2 * QVS_SIZE, state.data()))
            return std::nullopt;
        return state;
    }

    // Declared before channel and so destroyed after it, because the Line inside the channel
    // refers to this program.
    TargetProgram program{TargetSettings{.kbmSize = 4321}};
    Line* line = nullptr;
    Channel channel;
    std::vector<ChannelFault> faults;
};

TEST_F(SerialChannel, CarriesTheFramesOfEveryChannel) {
    EXPECT_EQ(channel.PortText(), "COM7");
    EXPECT_EQ(channel.Scan().value().first, 1);
    EXPECT_EQ(State().value()[QVS_KBMSIZE], 4321);
    EXPECT_TRUE(faults.empty());
}

TEST_F(SerialChannel, PassesOverNoiseAndLateAnswersButNotAnAnswerCutShort) {
    std::optional<Bytes> late;
    line->fault = [&](Bytes reply) -> std::optional<Bytes> {
        // The answer to the last request comes late, in front of this one, with noise around both.
        Bytes bytes = Joined({{0, 'Q', 0x7F}, late.value_or(Bytes{}), {'V', 'Q'}, reply, {'\r'}});
        late = reply;
        return bytes;
    };
    // The first round has no earlier answer to put in front. The second and third carry the answer
    // of the round before, which must be passed over.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(State().value()[QVS_KBMSIZE], 4321);
    EXPECT_TRUE(faults.empty());

    line->fault = [](Bytes reply) -> std::optional<Bytes> {
        // A frame without its last byte never becomes complete, so the reader waits for the rest
        // until the time is up.
        reply.pop_back();
        return reply;
    };
    EXPECT_FALSE(State());
    EXPECT_EQ(faults, std::vector<ChannelFault>{ChannelFault::TimedOut});
    EXPECT_TRUE(channel.LinkChanged());
}

TEST_F(SerialChannel, TakesAGarbledAnswerForALostLink) {
    line->fault = [](Bytes reply) -> std::optional<Bytes> {
        // The frame arrives whole and only its content is wrong, which is why the fault is Garbled
        // and not TimedOut.
        reply[kWireHeaderSize - 5] = 0x09;  // a status that no frame has
        return reply;
    };
    EXPECT_FALSE(State());
    EXPECT_EQ(faults, std::vector<ChannelFault>{ChannelFault::Garbled});
}

TEST_F(SerialChannel, FailsAtOnceWhenThePortFails) {
    // A port that fails is reported with the same fault as a target that stays silent.
    line->broken = true;
    EXPECT_FALSE(State());
    EXPECT_EQ(faults, std::vector<ChannelFault>{ChannelFault::TimedOut});
}

}  // namespace
}  // namespace qv
