#include "platform/win/temp_file.h"

#include <windows.h>

namespace qv {

std::optional<std::string> TempFileName(const char* prefix, unsigned number) {
    char folder[MAX_PATH + 1];
    char path[MAX_PATH];
    const DWORD length = GetTempPathA(sizeof folder, folder);
    if (length == 0 || length >= sizeof folder || GetTempFileNameA(folder, prefix, number, path) == 0)
        return std::nullopt;
    return path;
}

}  // namespace qv
