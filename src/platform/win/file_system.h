// Saving through Windows: what is written goes to the disk before it takes the old file's place, in one call.
#pragma once

#include "base/safe_save.h"

namespace qv {

class WindowsFileSystem : public FileSystem {
public:
    bool Write(const std::string& path, std::string_view content) override;
    bool Flush(const std::string& path) override;
    bool Replace(const std::string& path, const std::string& replacement, const std::string& backup) override;
};

}  // namespace qv
