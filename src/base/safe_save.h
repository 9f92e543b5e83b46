// Replaces a file so that no failure, and no crash or loss of power, can cost the old one: at every moment either the
// old or the new file stands under its name.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace qv {

// The steps of a save, one call each. The default works through the C++ library and leaves writing the disk to the
// system; the program's own, in platform/win, flushes and replaces through Windows. Tests make single steps fail.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual bool Exists(const std::string& path);
    // Makes a file that was not there.
    virtual bool Write(const std::string& path, std::string_view content);
    // Puts what was written on the disk.
    virtual bool Flush(const std::string& path);
    virtual bool Remove(const std::string& path);
    // Puts `replacement` in the place of `path` in one step. The file that was there becomes `backup`, a name that is
    // free, or goes when `backup` is empty.
    virtual bool Replace(const std::string& path, const std::string& replacement, const std::string& backup);
};

enum class SaveResult { Saved, CannotCreate, WriteFailed };

enum class PreviousVersion { KeepAsBak, Drop };

// A save whose new file is filled over several calls. Begin makes the file under a free name beside `path`; only Commit
// puts it on the disk and then in the old one's place. Until then the old file stands as it was, and a save that ends
// without Commit takes its new file with it.
class PendingSave {
public:
    PendingSave(FileSystem& files, std::string path) : files_(files), path_(std::move(path)) {}
    PendingSave(const PendingSave&) = delete;
    PendingSave& operator=(const PendingSave&) = delete;
    ~PendingSave();

    SaveResult Begin(std::string_view text);
    // Where the rest goes, between Begin and Commit.
    const std::string& newFile() const { return newFile_; }
    SaveResult Commit(PreviousVersion previous);

private:
    FileSystem& files_;
    std::string path_;
    std::string newFile_;
};

// Writes the text to a new file beside `path` and lets `finish` add to that file; then the file goes to the disk, and
// only then does it take the place of the old one. After a failure the old file is as it was, and nothing new is left
// behind.
SaveResult SaveSafely(FileSystem& files, const std::string& path, std::string_view text, PreviousVersion previous,
                      const std::function<bool(const std::string& newFile)>& finish);

// The same for a text that is complete as it is.
SaveResult SaveSafely(FileSystem& files, const std::string& path, std::string_view text, PreviousVersion previous);

}  // namespace qv
