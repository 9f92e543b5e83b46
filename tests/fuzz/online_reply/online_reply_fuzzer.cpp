#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/online/logic/target_access.h"
#include "engine/online/logic/target_list.h"
#include "support/target/target_program.h"

namespace qv {
namespace {

// Answers each request with the next reply of the input: a control byte, a 16-bit length and that many bytes. When
// the control byte's low bit is set the bytes become the payload of a reply that fits the request, with the status
// and flags the control byte gives, so that the fuzzer reaches what lies behind the header checks; otherwise they
// go back as they stand. Once the input is used up, nothing more comes.
class Replay final : public ChannelTransport {
public:
    explicit Replay(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    std::optional<Bytes> Exchange(std::span<const uint8_t> request, unsigned) override {
        if (bytes_.size() < 3)
            return std::nullopt;
        const uint8_t control = bytes_[0];
        const size_t length = std::min<size_t>(bytes_[1] | bytes_[2] << 8, bytes_.size() - 3);
        const std::span<const uint8_t> chosen = bytes_.subspan(3, length);
        bytes_ = bytes_.subspan(3 + length);
        if (!(control & 1))
            return Bytes(chosen.begin(), chosen.end());
        const std::optional<WireFrame> asked = DecodeFrame(request);
        if (!asked)
            std::abort();  // the channel sent a frame of its own that it cannot read back
        return EncodeFrame({.reply = true,
                            .sequence = asked->sequence,
                            .command = asked->command,
                            .status = static_cast<WireStatus>((control >> 1 & 3) % 3),
                            .flags = static_cast<uint8_t>(control >> 3 & kWireLinkLost),
                            .payload = Bytes(chosen.begin(), chosen.end())});
    }
    std::string PortText() const override { return "fuzz"; }

private:
    std::span<const uint8_t> bytes_;
};

class Host final : public TargetAccessHost {
public:
    bool KeepWaitingForRequest() override { return ++questions < 3; }
    void RefusedTable(int) override {}
    std::string ProjectId() const override { return "FUZZ"; }
    TimeStamp ProjectStamp() const override { return 0; }
    int questions = 0;
};

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// The list must hold whole rings of targets whose names fit the tree.
void CheckList(const TargetList& list) {
    for (int i = 0; i < list.count(); ++i) {
        Require(list.records[i].name.size() <= 43 && list.records[i].projectId.size() <= kProjectIdLength);
        for (const int member : list.Ring(i))
            Require(list.records[member].name == list.records[i].name);
    }
}

}  // namespace
}  // namespace qv

// A reply that the channel takes must fill what was asked exactly; nothing else may be touched.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qv;
    const std::span<const uint8_t> bytes(data, size);
    Channel channel;
    Host host;
    TargetAccess access(channel, host);
    if (channel.Open(std::make_unique<Replay>(bytes))) {
        TargetList list;
        bool ok = false;
        list.RefreshTargets(channel, access, true, "FUZZ - ?", ok);
        Require(!ok || list.records.size() <= UINT8_MAX);
        CheckList(list);
        list.RefreshTargets(channel, access, false, "FUZZ - ?", ok);
        CheckList(list);
        uint16_t words[QVS_SIZE + 1] = {};
        words[QVS_SIZE] = 0xA5A5;
        if (channel.Read(ACCESS_WORDS, TT_STATE, 0, 2 * QVS_SIZE, words))
            Require(words[QVS_SIZE] == 0xA5A5);
        uint16_t monitor[200] = {};
        monitor[199] = 0x5A5A;
        if (access.TgtReadMonitor(false, 199, 1, monitor))
            Require(monitor[199] == 0x5A5A);
        access.TgtSignal();
        if (const std::optional<Bytes> text = access.TgtLoadProjectText())
            Require(text->size() <= UINT16_MAX);
        double values[kChannelBlock / 8 + 1] = {};
        values[kChannelBlock / 8] = 42;
        if (channel.Read(ACCESS_DOUBLES, TT_MONITOR, 0, kChannelBlock, values))
            Require(values[kChannelBlock / 8] == 42);
        channel.ServeRequest();
    }

    // And the target takes whatever comes without harm.
    TargetProgram program;
    program.AddTarget();
    program.Handle(bytes);
    program.Pass();
    return 0;
}
