// The online channel over the serial port of the port settings page.
#include <algorithm>

#include "engine/online/channel_host.h"
#include "engine/online/logic/frame_stream.h"
#include "engine/online/serial_port.h"

namespace qv {
namespace {

constexpr DWORD kReadChunk = 1024;
// Between looks at the port while an answer is on its way.
constexpr DWORD kPauseMs = 1;

class ComPort final : public BytePort {
public:
    ComPort(UniqueHandle handle, std::string name) : handle_(std::move(handle)), name_(std::move(name)) {}

    bool Send(std::span<const uint8_t> bytes) override {
        DWORD written = 0;
        return WriteFile(handle_.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
               written == bytes.size();
    }

    // The port is asked how much waits, since a pseudo-terminal under Wine reports no comm events.
    std::optional<Bytes> Receive() override {
        Bytes bytes;
        DWORD errors = 0;
        COMSTAT status{};
        for (;;) {
            if (!ClearCommError(handle_.get(), &errors, &status))
                return std::nullopt;
            if (status.cbInQue == 0)
                return bytes;
            uint8_t chunk[kReadChunk];
            DWORD read = 0;
            if (!ReadFile(handle_.get(), chunk, std::min<DWORD>(status.cbInQue, sizeof chunk), &read, nullptr))
                return std::nullopt;
            if (read == 0)
                return bytes;
            bytes.insert(bytes.end(), chunk, chunk + read);
        }
    }

    std::string Name() const override { return name_; }

private:
    UniqueHandle handle_;
    std::string name_;
};

}  // namespace

std::string SuppSerialPortName() {
    return "COM" + std::to_string(SuppLoadSerialSettings().port);
}

std::unique_ptr<ChannelTransport> SuppOpenSerialTransport() {
    UniqueHandle handle = SuppOpenComPort(SuppLoadSerialSettings());
    if (!handle)
        return nullptr;
    return std::make_unique<StreamTransport>(std::make_unique<ComPort>(std::move(handle), SuppSerialPortName()),
                                             [] { Sleep(kPauseMs); });
}

}  // namespace qv
