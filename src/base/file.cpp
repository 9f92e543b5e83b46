/*
 * Moves whole files as bytes through C stdio, with failure shown as nullopt or false.
 */
#include "base/file.h"

#include <sys/stat.h>

namespace qv {

std::optional<std::string> ReadWholeFile(const std::string& path) {
    const UniqueFile file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::nullopt;
    std::string content;
    char block[16384];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get()))
        content.append(block, count);
    // fread returns 0 at the end and on an error alike, so only ferror tells a complete file from
    // a broken read.
    if (std::ferror(file.get()))
        return std::nullopt;
    return content;
}

bool WriteWholeFile(const std::string& path, std::string_view content) {
    UniqueFile file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return false;
    // fwrite returns 0 for an item of no bytes, so empty content counts as written.
    const bool written = content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1;
    // Closing flushes the last buffered bytes and can fail too; it stands first so that it runs
    // even after a failed write.
    return std::fclose(file.release()) == 0 && written;
}

bool FileExists(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

bool FolderExists(const std::string& path) {
    // Windows' stat refuses a final separator, but takes "folder\.".
    struct stat status;
    return !path.empty() && stat((path + "/.").c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace qv
