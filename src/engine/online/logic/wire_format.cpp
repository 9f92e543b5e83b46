/*
 * Packs frames, descriptions and table ranges into little-endian bytes and unpacks them again.
 * Encoding and decoding mirror each other field by field, so a change to one side needs the same
 * change on the other. A receiver of a byte stream first asks MayBeginFrame about the bytes at
 * hand, then FrameLength once the header is there, and hands exactly that many bytes to
 * DecodeFrame. Content that breaks a rule gives an empty optional, never a partly filled result.
 */
#include "engine/online/logic/wire_format.h"

namespace qv {
namespace {

constexpr uint8_t kMagic0 = 'Q';
constexpr uint8_t kMagic1 = 'V';
constexpr uint8_t kRequestKind = 'R';
constexpr uint8_t kReplyKind = 'A';
constexpr uint8_t kVersion = 1;

// A range check is enough because the commands run without a gap from 1 to 7; 0 and 8 are unknown.
// A new last command has to move the upper bound.
bool KnownCommand(uint8_t command) {
    return command >= static_cast<uint8_t>(WireCommand::Scan) &&
           command <= static_cast<uint8_t>(WireCommand::ServeRequest);
}

}  // namespace

Bytes EncodeFrame(const WireFrame& frame) {
    ByteWriter writer;
    writer.U8(kMagic0);
    writer.U8(kMagic1);
    writer.U8(frame.reply ? kReplyKind : kRequestKind);
    writer.U8(kVersion);
    writer.U16(frame.sequence);
    writer.U8(static_cast<uint8_t>(frame.command));
    writer.U8(static_cast<uint8_t>(frame.status));
    writer.U8(frame.flags);
    writer.U8(0);
    // The length field has 16 bits, and the decoder accepts at most kWireMaxPayload, so a payload
    // has to stay within that.
    writer.U16(static_cast<uint16_t>(frame.payload.size()));
    writer.Append(frame.payload);
    return writer.bytes();
}

std::optional<WireFrame> DecodeFrame(std::span<const uint8_t> bytes) {
    if (bytes.size() < kWireHeaderSize)
        return std::nullopt;
    ByteReader reader(bytes);
    const uint8_t magic0 = reader.U8();
    const uint8_t magic1 = reader.U8();
    const uint8_t kind = reader.U8();
    const uint8_t version = reader.U8();
    WireFrame frame;
    frame.reply = kind == kReplyKind;
    frame.sequence = reader.U16();
    const uint8_t command = reader.U8();
    const uint8_t status = reader.U8();
    frame.flags = reader.U8();
    reader.U8();
    const uint16_t length = reader.U16();
    // The remaining bytes must equal the length: a cut frame fails, and so does one with bytes
    // after it. The enum casts below rely on these checks.
    if (magic0 != kMagic0 || magic1 != kMagic1 || (kind != kRequestKind && kind != kReplyKind) || version != kVersion ||
        !KnownCommand(command) || status > static_cast<uint8_t>(WireStatus::Unknown) || length > kWireMaxPayload ||
        reader.remaining() != length)
        return std::nullopt;
    frame.command = static_cast<WireCommand>(command);
    frame.status = static_cast<WireStatus>(status);
    const std::span<const uint8_t> payload = reader.Take(length);
    frame.payload.assign(payload.begin(), payload.end());
    return frame;
}

// Missing bytes count as a match: an empty head or a lone 'Q' may begin a frame, "QX" may not.
bool MayBeginFrame(std::span<const uint8_t> head) {
    const uint8_t start[] = {kMagic0, kMagic1};
    for (size_t i = 0; i < head.size() && i < 2; ++i) {
        if (head[i] != start[i])
            return false;
    }
    return (head.size() < 3 || head[2] == kRequestKind || head[2] == kReplyKind) &&
           (head.size() < 4 || head[3] == kVersion);
}

std::optional<size_t> FrameLength(std::span<const uint8_t> header) {
    if (header.size() < kWireHeaderSize)
        return std::nullopt;
    // The length is the header's last two bytes, low byte first: 0x2C 0x01 is 300, a frame of 312
    // bytes.
    const size_t payload = header[kWireHeaderSize - 2] | size_t{header[kWireHeaderSize - 1]} << 8;
    if (payload > kWireMaxPayload)
        return std::nullopt;
    return kWireHeaderSize + payload;
}

Bytes EncodeDescription(const WireDescription& description) {
    ByteWriter writer;
    writer.U16(description.version);
    writer.U8(description.bigEndian);
    writer.U8(description.doubles);
    writer.U16(description.property1);
    writer.U16(description.property2);
    return writer.bytes();
}

std::optional<WireDescription> DecodeDescription(std::span<const uint8_t> payload) {
    constexpr size_t kSize = 8;
    if (payload.size() != kSize)
        return std::nullopt;
    ByteReader reader(payload);
    WireDescription description;
    description.version = reader.U16();
    const uint8_t bigEndian = reader.U8();
    const uint8_t doubles = reader.U8();
    description.property1 = reader.U16();
    description.property2 = reader.U16();
    if (bigEndian > 1 || doubles > 1)
        return std::nullopt;
    description.bigEndian = bigEndian;
    description.doubles = doubles;
    return description;
}

void EncodeRange(ByteWriter& writer, const WireRange& range) {
    writer.U8(range.table);
    writer.U16(range.offset);
    writer.U16(range.count);
}

// Consumes five bytes and leaves the reader at whatever follows the range.
WireRange DecodeRange(ByteReader& reader) {
    WireRange range;
    range.table = reader.U8();
    range.offset = reader.U16();
    range.count = reader.U16();
    return range;
}

}  // namespace qv
