// The online channel: one link to the targets behind a serial port, a shared folder or a channel library, whatever
// carries the frames. Element sizes and byte order are converted here, so the engine above it sees PC values only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "base/bytes.h"
#include "engine/kernel/kernel_host.h"
#include "engine/online/logic/wire_format.h"

namespace qv {

// Carries one request to the targets and brings back what came in answer.
class ChannelTransport {
public:
    virtual ~ChannelTransport() = default;

    // None when nothing came within the time-out.
    virtual std::optional<Bytes> Exchange(std::span<const uint8_t> request, unsigned timeoutMs) = 0;

    // What the user knows the channel by, in at most 32 characters.
    virtual std::string PortText() const = 0;
};

// Why a transaction failed; the channel error box says it to the user.
enum class ChannelFault {
    TimedOut = 4,  // the port codes of the channel error boxes
    Garbled = 5,
};

// The largest transfer, in bytes: the same for every channel, since it shapes the monitor table of generated code.
constexpr int kChannelBlock = kChannelBlockSize;

// Access words: the size of an element in the PC's buffer in the high byte, on the target in the low one.
constexpr uint16_t ACCESS_BYTES = 0x101;
constexpr uint16_t ACCESS_WORDS = 0x202;
constexpr uint16_t ACCESS_WORDS_AS_BYTES = 0x201;
constexpr uint16_t ACCESS_DOUBLES = 0x808;

class Channel {
public:
    using FaultReport = std::function<void(ChannelFault fault)>;

    void SetFaultReport(FaultReport report) { faultReport_ = std::move(report); }
    void SetTimeout(unsigned timeoutMs) { timeoutMs_ = timeoutMs; }

    // Closing an open channel first.
    bool Open(std::unique_ptr<ChannelTransport> transport);
    void Close();  // also when closed
    bool isOpen() const { return transport_ != nullptr; }
    std::string PortText() const { return transport_ ? transport_->PortText() : std::string(); }

    // True once after the link went down, until the next Open. Never true while closed.
    bool LinkChanged();

    std::optional<WireDescription> Describe();
    std::optional<std::pair<int, bool>> Scan();  // count, whether the set of targets changed
    bool Select(int target);
    bool Accept();
    bool ServeRequest();
    static int BlockSize() { return kChannelBlock; }

    // `count` is in target bytes and at most one block; `buffer` holds count / target size elements of the PC size.
    bool Read(uint16_t access, int table, int offset, int count, void* buffer);
    bool Write(bool more, uint16_t access, int table, int offset, int count, const void* buffer);

    // The byte order of the selected target set, as Describe found it at the open.
    bool bigEndian() const { return bigEndian_; }

private:
    std::optional<WireFrame> Transact(WireCommand command, Bytes payload);
    void Fail(ChannelFault fault);

    std::unique_ptr<ChannelTransport> transport_;
    FaultReport faultReport_;
    unsigned timeoutMs_ = 1000;
    uint16_t sequence_ = 0;
    bool busy_ = false;      // a box of a fault runs a message loop, in which a timer may call in again
    bool lost_ = false;      // the link went down since the open
    bool reported_ = false;  // and LinkChanged said so
    bool bigEndian_ = false;
};

// Element sizes of an access word; none for a word that the channel does not convert.
struct AccessSizes {
    int pc = 0;
    int target = 0;
};
std::optional<AccessSizes> DecodeAccess(uint16_t access);

// The conversions between a PC buffer and the target's bytes. `targetBytes` is a whole number of elements.
Bytes PackForTarget(AccessSizes sizes, bool bigEndian, const void* buffer, size_t targetBytes);
void UnpackFromTarget(AccessSizes sizes, bool bigEndian, std::span<const uint8_t> bytes, void* buffer);

}  // namespace qv
