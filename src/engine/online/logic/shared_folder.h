// The shared-folder channel: requests and replies are files in a folder that both sides can reach.
//
// Each side writes a file under a temporary name, puts it on the disk and then renames it, so the other never reads one
// half-written, not even after a crash.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/safe_save.h"
#include "engine/online/logic/channel.h"

namespace qv {

// The files in the folder.
constexpr const char* kSharedRequestFile = "QVREQ.BIN";
constexpr const char* kSharedReplyFile = "QVREP.BIN";

// Writes the file under a temporary name beside it and renames it into place.
bool WriteWholeFileAtomically(FileSystem& files, const std::filesystem::path& path, std::span<const uint8_t> bytes);

// Reads and removes the file; none while it is not there.
std::optional<Bytes> TakeFile(const std::filesystem::path& path);

class SharedFolderTransport final : public ChannelTransport {
public:
    explicit SharedFolderTransport(std::filesystem::path folder,
                                   std::unique_ptr<FileSystem> files = std::make_unique<FileSystem>())
        : folder_(std::move(folder)), files_(std::move(files)) {}

    std::optional<Bytes> Exchange(std::span<const uint8_t> request, unsigned timeoutMs) override;
    std::string PortText() const override;

private:
    std::filesystem::path folder_;
    std::unique_ptr<FileSystem> files_;
};

}  // namespace qv
