#include "engine/online/logic/channel.h"

#include <algorithm>
#include <cstring>

#include "base/scope.h"

namespace qv {
namespace {

uint64_t LoadLittle(const uint8_t* bytes, int size) {
    uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

void StoreLittle(uint64_t value, uint8_t* bytes, int size) {
    for (int i = 0; i < size; ++i, value >>= 8)
        bytes[i] = static_cast<uint8_t>(value);
}

}  // namespace

std::optional<AccessSizes> DecodeAccess(uint16_t access) {
    switch (access) {
    case ACCESS_BYTES: return AccessSizes{1, 1};
    case ACCESS_WORDS: return AccessSizes{2, 2};
    case ACCESS_WORDS_AS_BYTES: return AccessSizes{2, 1};
    case ACCESS_DOUBLES: return AccessSizes{8, 8};
    default: return std::nullopt;
    }
}

// The PC keeps little-endian elements; a target element narrower than the PC's keeps the low bytes.
Bytes PackForTarget(AccessSizes sizes, bool bigEndian, const void* buffer, size_t targetBytes) {
    const auto* pc = static_cast<const uint8_t*>(buffer);
    Bytes bytes(targetBytes);
    for (size_t element = 0; element < targetBytes / sizes.target; ++element) {
        const uint64_t value = LoadLittle(pc + element * sizes.pc, sizes.pc);
        uint8_t* out = bytes.data() + element * sizes.target;
        StoreLittle(value, out, sizes.target);
        if (bigEndian)
            std::reverse(out, out + sizes.target);
    }
    return bytes;
}

void UnpackFromTarget(AccessSizes sizes, bool bigEndian, std::span<const uint8_t> bytes, void* buffer) {
    auto* pc = static_cast<uint8_t*>(buffer);
    uint8_t element[8];
    for (size_t i = 0; i < bytes.size() / sizes.target; ++i) {
        std::memcpy(element, bytes.data() + i * sizes.target, sizes.target);
        if (bigEndian)
            std::reverse(element, element + sizes.target);
        StoreLittle(LoadLittle(element, sizes.target), pc + i * sizes.pc, sizes.pc);
    }
}

bool Channel::Open(std::unique_ptr<ChannelTransport> transport) {
    Close();
    if (!transport)
        return false;
    transport_ = std::move(transport);
    lost_ = reported_ = false;
    const std::optional<WireDescription> description = Describe();
    if (!description) {
        Close();
        return false;
    }
    bigEndian_ = description->bigEndian;
    return true;
}

void Channel::Close() {
    transport_.reset();
    lost_ = reported_ = false;
    bigEndian_ = false;
}

bool Channel::LinkChanged() {
    if (!transport_ || !lost_ || reported_)
        return false;
    reported_ = true;
    return true;
}

void Channel::Fail(ChannelFault fault) {
    lost_ = true;
    if (faultReport_)
        faultReport_(fault);
}

std::optional<WireFrame> Channel::Transact(WireCommand command, Bytes payload) {
    // A lost link stays lost until the channel is opened again, so that a dead target costs one time-out.
    if (!transport_ || busy_ || lost_)
        return std::nullopt;
    const ScopedValue busy(busy_, true);
    WireFrame request{.sequence = ++sequence_, .command = command, .payload = std::move(payload)};
    const std::optional<Bytes> answer = transport_->Exchange(EncodeFrame(request), timeoutMs_);
    if (!answer) {
        Fail(ChannelFault::TimedOut);
        return std::nullopt;
    }
    std::optional<WireFrame> reply = DecodeFrame(*answer);
    if (!reply || !reply->reply || reply->sequence != request.sequence || reply->command != command) {
        Fail(ChannelFault::Garbled);
        return std::nullopt;
    }
    if (reply->flags & kWireLinkLost) {
        lost_ = true;
        return std::nullopt;
    }
    if (reply->status != WireStatus::Ok)
        return std::nullopt;
    return reply;
}

std::optional<WireDescription> Channel::Describe() {
    const std::optional<WireFrame> reply = Transact(WireCommand::Describe, {});
    if (!reply)
        return std::nullopt;
    std::optional<WireDescription> description = DecodeDescription(reply->payload);
    if (!description)
        Fail(ChannelFault::Garbled);
    return description;
}

std::optional<std::pair<int, bool>> Channel::Scan() {
    const std::optional<WireFrame> reply = Transact(WireCommand::Scan, {});
    if (!reply)
        return std::nullopt;
    if (reply->payload.size() != 2 || reply->payload[1] > 1) {
        Fail(ChannelFault::Garbled);
        return std::nullopt;
    }
    return std::pair<int, bool>{reply->payload[0], reply->payload[1] != 0};
}

bool Channel::Select(int target) {
    if (target < 0 || target > UINT8_MAX)
        return false;
    return Transact(WireCommand::Select, {static_cast<uint8_t>(target)}).has_value();
}

bool Channel::Accept() {
    const std::optional<WireFrame> reply = Transact(WireCommand::Accept, {});
    return reply && reply->payload.size() == 1 && reply->payload[0] != 0;
}

bool Channel::ServeRequest() {
    const std::optional<WireFrame> reply = Transact(WireCommand::ServeRequest, {});
    return reply && reply->payload.size() == 1 && reply->payload[0] != 0;
}

namespace {

bool ValidTransfer(std::optional<AccessSizes> sizes, int table, int offset, int count) {
    return sizes && table >= 0 && table <= UINT8_MAX && offset >= 0 && offset <= UINT16_MAX && count >= 0 &&
           count <= kChannelBlock && count % sizes->target == 0 && offset + count <= UINT16_MAX + 1;
}

}  // namespace

bool Channel::Read(uint16_t access, int table, int offset, int count, void* buffer) {
    const std::optional<AccessSizes> sizes = DecodeAccess(access);
    if (!ValidTransfer(sizes, table, offset, count) || (count > 0 && !buffer))
        return false;
    if (count == 0)
        return true;
    ByteWriter writer;
    EncodeRange(writer, {static_cast<uint8_t>(table), static_cast<uint16_t>(offset), static_cast<uint16_t>(count)});
    const std::optional<WireFrame> reply = Transact(WireCommand::Read, writer.bytes());
    if (!reply)
        return false;
    // A short or long answer would shift every value after it.
    if (reply->payload.size() != static_cast<size_t>(count)) {
        Fail(ChannelFault::Garbled);
        return false;
    }
    UnpackFromTarget(*sizes, bigEndian_, reply->payload, buffer);
    return true;
}

bool Channel::Write(bool more, uint16_t access, int table, int offset, int count, const void* buffer) {
    const std::optional<AccessSizes> sizes = DecodeAccess(access);
    if (!ValidTransfer(sizes, table, offset, count) || (count > 0 && !buffer))
        return false;
    if (count == 0)
        return true;
    ByteWriter writer;
    writer.U8(more);
    EncodeRange(writer, {static_cast<uint8_t>(table), static_cast<uint16_t>(offset), static_cast<uint16_t>(count)});
    writer.Append(PackForTarget(*sizes, bigEndian_, buffer, count));
    return Transact(WireCommand::Write, writer.bytes()).has_value();
}

}  // namespace qv
