// The shared-folder channel: requests and replies are files in a folder that both sides can reach.
//
// Each side writes a file under a temporary name and then renames it, so the other never reads one half-written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/online/logic/channel.h"

namespace qv {

// The files in the folder.
constexpr const char* kSharedRequestFile = "QVREQ.BIN";
constexpr const char* kSharedReplyFile = "QVREP.BIN";
constexpr const char* kSharedPartSuffix = ".TMP";

// Writes the file under a temporary name beside it and renames it into place.
bool WriteWholeFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// Reads and removes the file; none while it is not there.
std::optional<Bytes> TakeFile(const std::filesystem::path& path);

class SharedFolderTransport final : public ChannelTransport {
public:
    explicit SharedFolderTransport(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<Bytes> Exchange(std::span<const uint8_t> request, unsigned timeoutMs) override;
    std::string PortText() const override;

private:
    std::filesystem::path folder_;
};

}  // namespace qv
