#pragma once

#include <optional>
#include <string>

#include "platform/kestil/export.h"

namespace qv {

struct FileRequest {
    HWND owner = nullptr;
    HINSTANCE resources = nullptr;
    bool save = false;  // asks before a file is overwritten, unless askToOverwrite is false
    // String filterId names the kind of file and string filterId + 2 gives its patterns, such as "*.qvl;*.qvp"; several
    // kinds are joined by '|' in both. "All files" is added, and the first pattern gives the default extension.
    UINT filterId = 0;
    std::string title;
    std::string folder;          // empty for the project folder
    std::string name;            // the proposed name; empty or "*" for none
    bool askToOverwrite = true;  // false for a caller that asks itself
};

// Both give nullopt when the user cancelled.
KESTIL_API std::optional<std::string> SelectFile(const FileRequest& request);
KESTIL_API std::optional<std::string> SelectFolder(HWND owner, const std::string& title, const std::string& folder);

}  // namespace qv
