#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "base/text.h"

namespace qv {

// What the program has told the library, and what the revision dialog keeps between its runs.
struct PendrelState {
    HWND mainWindow = nullptr;
    std::string projectFileName;  // with extension, without folder
    std::string revisionFilePath;
    std::string knownPassword;  // the password field of the revision file last opened, created or rewritten
    uint32_t indexLength = 0;
    std::string lastFolder;  // with its final separator
};

PendrelState& Pendrel();

// Whether both paths name one file, whatever their case and form.
bool IsSameFile(const std::string& a, const std::string& b);

// Pendrel's boxes, under its own captions.
void PendrelWarning(HWND owner, UINT textId, const FormatArguments& arguments = {});
bool PendrelAsk(HWND owner, UINT captionId, UINT textId, const FormatArguments& arguments = {});
void PendrelError(HWND owner, UINT textId, const FormatArguments& arguments = {});

}  // namespace qv
