#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/online/logic/target_access.h"
#include "support/target/target_program.h"

namespace qv {
namespace {

// Answers every request with the same bytes. The first byte decides whether they get the request's sequence and
// command, so that the fuzzer reaches what lies behind the header checks.
class Replay final : public ChannelTransport {
public:
    explicit Replay(std::span<const uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}

    std::optional<Bytes> Exchange(std::span<const uint8_t> request, unsigned) override {
        Bytes reply = bytes_;
        if (!reply.empty() && (reply[0] & 1) && reply.size() >= kWireHeaderSize) {
            reply[0] = 'Q';
            std::copy(request.begin() + 4, request.begin() + 7, reply.begin() + 4);
        }
        return reply;
    }
    std::string PortText() const override { return "fuzz"; }

private:
    Bytes bytes_;
};

class Host final : public TargetAccessHost {
public:
    bool KeepWaitingForRequest() override { return ++questions < 3; }
    void RefusedTable(int) override {}
    std::string ProjectId() const override { return "FUZZ"; }
    TimeStamp ProjectStamp() const override { return 0; }
    int questions = 0;
};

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
        channel.Scan();
        uint16_t words[QVS_SIZE + 1] = {};
        words[QVS_SIZE] = 0xA5A5;
        if (channel.Read(ACCESS_WORDS, TT_STATE, 0, 2 * QVS_SIZE, words) && words[QVS_SIZE] != 0xA5A5)
            std::abort();
        access.TgtReadPrjId();
        uint16_t monitor[200] = {};
        monitor[199] = 0x5A5A;
        if (access.TgtReadMonitor(false, 199, 1, monitor) && monitor[199] != 0x5A5A)
            std::abort();
        access.TgtSignal();
        access.TgtLoadProjectText();
    }

    // And the target takes whatever comes without harm.
    TargetProgram program;
    program.AddTarget();
    program.Handle(bytes);
    program.Pass();
    return 0;
}
