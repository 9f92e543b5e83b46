#include "engine/online/logic/frame_stream.h"

#include <algorithm>

namespace qv {
namespace {

// Where the frame's kind, its sequence number and its command stand in its header.
constexpr size_t kKindAt = 2;
constexpr size_t kSequenceAt = 4;
constexpr size_t kCommandAt = 6;

bool Answers(std::span<const uint8_t> reply, std::span<const uint8_t> request) {
    // A line that echoes what it is sent does not answer.
    return reply.size() > kCommandAt && request.size() > kCommandAt && reply[kKindAt] != request[kKindAt] &&
           std::equal(reply.begin() + kSequenceAt, reply.begin() + kCommandAt + 1, request.begin() + kSequenceAt);
}

}  // namespace

void FrameStream::Take(std::span<const uint8_t> bytes) {
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
}

std::optional<Bytes> FrameStream::Next() {
    for (;;) {
        size_t start = 0;
        while (start < pending_.size() && !MayBeginFrame(std::span(pending_).subspan(start)))
            ++start;
        dropped_ += start;
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<ptrdiff_t>(start));
        if (pending_.size() < kWireHeaderSize)
            return std::nullopt;
        const std::optional<size_t> length = FrameLength(pending_);
        if (!length) {
            // A header that announces more than any frame holds began no frame.
            ++dropped_;
            pending_.erase(pending_.begin());
            continue;
        }
        if (pending_.size() < *length)
            return std::nullopt;
        Bytes frame(pending_.begin(), pending_.begin() + static_cast<ptrdiff_t>(*length));
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<ptrdiff_t>(*length));
        return frame;
    }
}

StreamTransport::StreamTransport(std::unique_ptr<BytePort> port, Pause pause)
    : port_(std::move(port)), pause_(std::move(pause)) {}

std::optional<Bytes> StreamTransport::Exchange(std::span<const uint8_t> request, unsigned timeoutMs) {
    // What came before this request answers nothing that is still asked.
    if (!port_->Receive())
        return std::nullopt;
    stream_.Clear();
    if (!port_->Send(request))
        return std::nullopt;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const std::optional<Bytes> bytes = port_->Receive();
        if (!bytes)
            return std::nullopt;
        stream_.Take(*bytes);
        while (std::optional<Bytes> frame = stream_.Next()) {
            if (Answers(*frame, request))
                return frame;
        }
        if (Clock::now() >= deadline)
            return std::nullopt;
        pause_();
    }
}

std::string StreamTransport::PortText() const {
    return port_->Name();
}

}  // namespace qv
