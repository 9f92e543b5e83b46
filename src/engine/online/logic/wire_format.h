// The frames that the PC and a target exchange over every kind of channel.
//
// A request and its reply have the same header: "QV", the frame kind, the format version, a sequence number that ties
// the reply to its request, the command, a status, flags, and the length of what follows. Multi-byte fields are
// little-endian; the table bytes inside a frame are in the target's own order.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "base/bytes.h"

namespace qv {

enum class WireCommand : uint8_t {
    Scan = 1,          // -> count, changed
    Select = 2,        // target ->
    Describe = 3,      // -> version, big-endian, doubles, property pair
    Read = 4,          // table, offset, count -> bytes
    Write = 5,         // more, table, offset, count, bytes ->
    Accept = 6,        // -> whether a target in state 3 now takes its tables
    ServeRequest = 7,  // -> whether the target answers the request bit
};

enum class WireStatus : uint8_t { Ok = 0, Refused = 1, Unknown = 2 };

// Flags of a reply.
constexpr uint8_t kWireLinkLost = 1;  // the target's side of the link has gone down

constexpr size_t kWireHeaderSize = 12;
// Far more than one block of table bytes, far less than a file that is not ours.
constexpr size_t kWireMaxPayload = 1024;

struct WireFrame {
    bool reply = false;
    uint16_t sequence = 0;
    WireCommand command = WireCommand::Scan;
    WireStatus status = WireStatus::Ok;
    uint8_t flags = 0;
    Bytes payload;
};

Bytes EncodeFrame(const WireFrame& frame);

// None unless the bytes are exactly one whole frame of this version.
std::optional<WireFrame> DecodeFrame(std::span<const uint8_t> bytes);

// For a line that delivers bytes: whether these first bytes, however few, may begin a frame, and the length of the
// whole frame once its header has come (none for a length that no frame has).
bool MayBeginFrame(std::span<const uint8_t> head);
std::optional<size_t> FrameLength(std::span<const uint8_t> header);

// What the target tells of itself.
struct WireDescription {
    uint16_t version = 0;
    bool bigEndian = false;
    bool doubles = false;
    uint16_t property1 = 0;
    uint16_t property2 = 0;  // nonzero: the target offers the request step
};

Bytes EncodeDescription(const WireDescription& description);
std::optional<WireDescription> DecodeDescription(std::span<const uint8_t> payload);

// The address part of a Read or Write.
struct WireRange {
    uint8_t table = 0;
    uint16_t offset = 0;
    uint16_t count = 0;
};

void EncodeRange(ByteWriter& writer, const WireRange& range);
WireRange DecodeRange(ByteReader& reader);

}  // namespace qv
