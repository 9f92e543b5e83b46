// A channel transport for the fuzz targets that answers each request with the next reply of the input, and a host
// of the target access that never waits long.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/online/logic/target_access.h"

namespace qv {

// Each reply is a control byte, a 16-bit length and that many bytes. When the control byte's low bit is set the bytes
// become the payload of a reply that fits the request, with the status and flags the control byte gives, so that the
// fuzzer reaches what lies behind the header checks; otherwise they go back as they stand. Once the input is used up,
// nothing more comes.
class ScriptedReplies final : public ChannelTransport {
public:
    explicit ScriptedReplies(std::span<const uint8_t> bytes) : bytes_(bytes) {}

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

class FuzzAccessHost final : public TargetAccessHost {
public:
    bool KeepWaitingForRequest() override { return ++questions < 3; }
    void RefusedTable(int) override {}
    std::string ProjectId() const override { return "FUZZ"; }
    TimeStamp ProjectStamp() const override { return 0; }
    int questions = 0;
};

}  // namespace qv
