// Whatever the line delivers, the reader passes on only what its header bounds, loses no byte that it has not
// dropped, and the transport passes on only the answer to its own request. An answer behind noise comes through
// unless the noise holds the start of a header, whose length the reader must then wait for.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>

#include "engine/online/logic/frame_stream.h"

namespace {

using namespace qv;

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// Delivers the bytes in pieces of the given size, then fails, so that an exchange ends without waiting for its time.
class Line final : public BytePort {
public:
    Line(std::span<const uint8_t> bytes, size_t piece) : bytes_(bytes.begin(), bytes.end()), piece_(piece) {}

    bool Send(std::span<const uint8_t>) override { return true; }
    std::optional<Bytes> Receive() override {
        if (first_) {
            first_ = false;  // what came before the request
            return Bytes();
        }
        if (bytes_.empty())
            return std::nullopt;
        const size_t n = std::min(piece_, bytes_.size());
        Bytes bytes(bytes_.begin(), bytes_.begin() + static_cast<ptrdiff_t>(n));
        bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<ptrdiff_t>(n));
        return bytes;
    }
    std::string Name() const override { return "COM1"; }

private:
    std::deque<uint8_t> bytes_;
    size_t piece_;
    bool first_ = true;
};

// "QV", a kind and the version: the four bytes with which every frame begins.
bool HoldsFrameStart(std::span<const uint8_t> bytes) {
    for (size_t at = 0; at + 4 <= bytes.size(); ++at) {
        if (bytes[at] == 'Q' && bytes[at + 1] == 'V' && (bytes[at + 2] == 'R' || bytes[at + 2] == 'A') &&
            bytes[at + 3] == 1)
            return true;
    }
    return false;
}

void CheckFrame(const Bytes& frame, size_t& passed) {
    Require(frame.size() >= kWireHeaderSize && MayBeginFrame(frame) && FrameLength(frame) == frame.size());
    passed += frame.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const size_t piece = data[0] % 16 + 1;
    const std::span<const uint8_t> noise(data + 1, size - 1);
    const Bytes request = EncodeFrame({.sequence = 7, .command = WireCommand::Read, .payload = {1, 0, 0, 2, 0}});
    const Bytes answer = EncodeFrame({.reply = true, .sequence = 7, .command = WireCommand::Read, .payload = {5, 6}});
    Bytes line(noise.begin(), noise.end());
    line.insert(line.end(), answer.begin(), answer.end());
    const bool clean = !HoldsFrameStart(noise);

    FrameStream stream;
    size_t passed = 0;
    bool found = false;
    for (size_t at = 0; at < line.size(); at += piece) {
        stream.Take(std::span(line).subspan(at, std::min(piece, line.size() - at)));
        while (const std::optional<Bytes> frame = stream.Next()) {
            CheckFrame(*frame, passed);
            found = found || *frame == answer;
        }
    }
    Require(passed + stream.dropped() <= line.size());
    Require(found || !clean);

    StreamTransport transport(std::make_unique<Line>(line, piece), [] {});
    const std::optional<Bytes> reply = transport.Exchange(request, 60000);
    if (reply) {
        // An answer to this request, though it may be garbled behind its header.
        Require((*reply)[2] == 'A' && std::equal(reply->begin() + 4, reply->begin() + 7, request.begin() + 4));
        Require(*reply == answer || !clean);
    }
    Require(reply.has_value() || !clean);
    return 0;
}
