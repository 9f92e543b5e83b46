#include "engine/online/logic/shared_folder.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

#include "base/bytes.h"

namespace qv {
namespace {

using Clock = std::chrono::steady_clock;

// Long enough not to busy the processor, short enough that a pass of the online cycle stays fast.
constexpr auto kPollInterval = std::chrono::milliseconds(1);

constexpr size_t kPortTextSize = 32;

}  // namespace

bool WriteWholeFileAtomically(FileSystem& files, const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    return SaveSafely(files, path.string(), AsText(bytes), PreviousVersion::Drop) == SaveResult::Saved;
}

std::optional<Bytes> TakeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    // Nothing ours is larger than a frame; a larger file is someone else's and is read no further.
    Bytes bytes(kWireHeaderSize + kWireMaxPayload + 1);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(file.gcount()));
    file.close();
    std::error_code error;
    std::filesystem::remove(path, error);
    return bytes;
}

std::optional<Bytes> SharedFolderTransport::Exchange(std::span<const uint8_t> request, unsigned timeoutMs) {
    const std::filesystem::path reply = folder_ / kSharedReplyFile;
    std::error_code error;
    std::filesystem::remove(reply, error);  // a late answer to an earlier request
    if (!WriteWholeFileAtomically(*files_, folder_ / kSharedRequestFile, request))
        return std::nullopt;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    do {
        if (std::optional<Bytes> bytes = TakeFile(reply))
            return bytes;
        std::this_thread::sleep_for(kPollInterval);
    } while (Clock::now() < deadline);
    // Nobody took it: leave no request for a target that comes later.
    std::filesystem::remove(folder_ / kSharedRequestFile, error);
    return std::nullopt;
}

std::string SharedFolderTransport::PortText() const {
    std::string text = folder_.string();
    if (text.size() > kPortTextSize)
        text = "..." + text.substr(text.size() - (kPortTextSize - 3));
    return text;
}

}  // namespace qv
