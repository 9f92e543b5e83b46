// Frames over a line that carries bytes, not files: a serial port. The frames are those of every other channel; the
// reader finds where each begins and ends by its header, so bytes in pieces, noise between frames and late answers
// to earlier requests do no harm.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "base/bytes.h"
#include "engine/online/logic/channel.h"
#include "engine/online/logic/wire_format.h"

namespace qv {

// Gathers frames from the bytes as the line delivers them.
class FrameStream {
public:
    void Take(std::span<const uint8_t> bytes);
    void Clear() { pending_.clear(); }

    // The bytes of the next whole frame, none while it has not all come. Bytes that begin no frame are dropped.
    std::optional<Bytes> Next();

    size_t dropped() const { return dropped_; }

private:
    Bytes pending_;
    size_t dropped_ = 0;
};

// The line itself, which never waits.
class BytePort {
public:
    virtual ~BytePort() = default;
    virtual bool Send(std::span<const uint8_t> bytes) = 0;
    // What has come in since the last call; none when the port failed.
    virtual std::optional<Bytes> Receive() = 0;
    virtual std::string Name() const = 0;
};

class StreamTransport final : public ChannelTransport {
public:
    using Clock = std::chrono::steady_clock;
    // Lets a little time pass while the answer is on its way.
    using Pause = std::function<void()>;

    StreamTransport(std::unique_ptr<BytePort> port, Pause pause);

    // Only the answer to this request counts: whatever came before it is dropped, and an answer to an earlier
    // request that comes late is passed over.
    std::optional<Bytes> Exchange(std::span<const uint8_t> request, unsigned timeoutMs) override;
    std::string PortText() const override;

private:
    std::unique_ptr<BytePort> port_;
    Pause pause_;
    FrameStream stream_;
};

}  // namespace qv
