// The channel through a library of the user's choice.
#include "base/path.h"
#include "engine/online/channel_host.h"
#include "engine/online/channel_library.h"
#include "engine/online/logic/wire_format.h"
#include "platform/win/handles.h"

namespace qv {
namespace {

constexpr size_t kPortTextSize = 32;

class LibraryTransport final : public ChannelTransport {
public:
    LibraryTransport(UniqueModule library, ChannelExchange exchange, std::string portText)
        : library_(std::move(library)), exchange_(exchange), portText_(std::move(portText)) {}

    std::optional<Bytes> Exchange(std::span<const uint8_t> request, unsigned timeoutMs) override {
        Bytes reply(kWireHeaderSize + kWireMaxPayload);
        const int length = exchange_(request.data(), static_cast<int>(request.size()), reply.data(),
                                     static_cast<int>(reply.size()), timeoutMs);
        // A library that claims more than the buffer holds is not believed.
        if (length < 0 || static_cast<size_t>(length) > reply.size())
            return std::nullopt;
        reply.resize(static_cast<size_t>(length));
        return reply;
    }

    std::string PortText() const override { return portText_; }

private:
    UniqueModule library_;
    ChannelExchange exchange_;
    std::string portText_;
};

}  // namespace

std::unique_ptr<ChannelTransport> SuppOpenLibraryTransport(const std::string& path) {
    if (path.empty())
        return nullptr;
    UniqueModule library(LoadLibraryA(path.c_str()));
    const auto exchange = library ? FindExport<ChannelExchange>(library.get(), kChannelExchangeEntry) : nullptr;
    if (!exchange)
        return nullptr;
    const auto getInfo = FindExport<ChannelGetInfo>(library.get(), kChannelGetInfoEntry);
    const char* info = getInfo ? getInfo(nullptr, 0) : nullptr;
    std::string text = info && *info ? info : GetFileName(path);
    if (text.size() > kPortTextSize)
        text.resize(kPortTextSize);
    return std::make_unique<LibraryTransport>(std::move(library), exchange, std::move(text));
}

}  // namespace qv
