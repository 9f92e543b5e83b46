#pragma once

#include <windows.h>

#include <string>

namespace qv {

// What the program has told the library.
struct PendrelState {
    HWND mainWindow = nullptr;
    std::string projectFileName;  // with extension, without folder
    std::string revisionFilePath;
};

PendrelState& Pendrel();

}  // namespace qv
