#include "engine/online/channel_host.h"

#include <filesystem>

#include "engine/online/logic/shared_folder.h"
#include "engine/online/online_link.h"
#include "engine/support/support.h"
#include "platform/kestil/profile.h"
#include "platform/win/file_system.h"

namespace qv {
namespace {

// The port codes of the channel error boxes.
constexpr unsigned kPortMissing = 1;

struct ChannelHost {
    Channel channel;
    ChannelErrorCallback errorCallback = nullptr;
    std::string library;
    std::string failedPort;  // while the box of a channel that could not be opened is up
    unsigned timeoutMs = kTimeoutTickMs * 20;
} host;

void ReportPortError(unsigned code) {
    if (host.errorCallback)
        host.errorCallback(SuppGetOwnerWindow(), ChannelErrorKind::PortCode, code);
}

std::unique_ptr<ChannelTransport> OpenSharedFolder() {
    const std::string folder = DefaultGetDir(DirSlot::SharedChannel);
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error))
        return nullptr;
    return std::make_unique<SharedFolderTransport>(folder, std::make_unique<WindowsFileSystem>());
}

}  // namespace

Channel& SuppChannel() {
    return host.channel;
}

bool SuppOpenChannel(OnlineChannel kind) {
    std::unique_ptr<ChannelTransport> transport = kind == CHANNEL_SFS   ? OpenSharedFolder()
                                                  : kind == CHANNEL_DLL ? SuppOpenLibraryTransport(host.library)
                                                                        : SuppOpenSerialTransport();
    host.channel.SetTimeout(host.timeoutMs);
    host.channel.SetFaultReport([](ChannelFault fault) { ReportPortError(static_cast<unsigned>(fault)); });
    if (!transport) {
        // The box names what the user chose, since no channel is open to say it.
        host.failedPort = kind == CHANNEL_SFS   ? DefaultGetDir(DirSlot::SharedChannel)
                          : kind == CHANNEL_DLL ? host.library
                                                : SuppSerialPortName();
        ReportPortError(kPortMissing);
        host.failedPort.clear();
        return false;
    }
    return host.channel.Open(std::move(transport));
}

void SuppSetChannelErrorCallback(ChannelErrorCallback callback) {
    host.errorCallback = callback;
}

void SuppSetChannelLibrary(const char* path) {
    host.library = path ? path : "";
}

void TgtSetTiming(OnlineChannel, unsigned timeoutMs) {
    host.timeoutMs = timeoutMs;
    host.channel.SetTimeout(timeoutMs);
}

void SuppCloseChannel() {
    host.channel.Close();
}

std::string SuppGetPortText() {
    return host.failedPort.empty() ? host.channel.PortText() : host.failedPort;
}

}  // namespace qv
