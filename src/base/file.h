// Files as bytes: no line ends are translated.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;

std::optional<std::string> ReadWholeFile(const std::string& path);

// True only when every byte was written and the file closed.
[[nodiscard]] bool WriteWholeFile(const std::string& path, std::string_view content);

bool FileExists(const std::string& path);  // false for a folder
bool FolderExists(const std::string& path);

}  // namespace qv
