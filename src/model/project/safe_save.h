// Replaces a file so that no failure can cost the old one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qv {

// The real file system. Tests override it to make single steps fail.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual bool Exists(const std::string& path);
    virtual bool Write(const std::string& path, std::string_view content);
    virtual bool Rename(const std::string& from, const std::string& to);
    virtual bool Remove(const std::string& path);
};

enum class SaveResult { Saved, CannotCreate, WriteFailed };

enum class PreviousVersion { KeepAsBak, Drop };

// Writes the text to a new file beside `path` and lets `finish` add to that file. Only then does it take the place of
// the old one. After a failure the old file is as it was, and nothing new is left behind.
SaveResult SaveSafely(FileSystem& files, const std::string& path, std::string_view text, PreviousVersion previous,
                      const std::function<bool(const std::string& newFile)>& finish);

}  // namespace qv
