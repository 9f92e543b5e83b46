#include "platform/win/file_system.h"

#include <windows.h>

#include <algorithm>

#include "platform/win/handles.h"

namespace qv {

bool WindowsFileSystem::Write(const std::string& path, std::string_view content) {
    const UniqueHandle file =
        OwnFile(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return false;
    while (!content.empty()) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(std::min<size_t>(content.size(), 1 << 20));
        if (!WriteFile(file.get(), content.data(), chunk, &written, nullptr) || written == 0)
            return false;
        content.remove_prefix(written);
    }
    return true;
}

bool WindowsFileSystem::Flush(const std::string& path) {
    const UniqueHandle file =
        OwnFile(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file && FlushFileBuffers(file.get());
}

bool WindowsFileSystem::Replace(const std::string& path, const std::string& replacement, const std::string& backup) {
    if (!backup.empty() && Exists(path))
        return ReplaceFileA(path.c_str(), replacement.c_str(), backup.c_str(), 0, nullptr, nullptr);
    return MoveFileExA(replacement.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

}  // namespace qv
