#include "base/safe_save.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"

namespace qv {
namespace {

// A save that was cut short (the program killed, the power gone) leaves its new file under one of these names. The
// next save of the same file takes them back; one that cannot be removed is held by a save still under way.
std::string UnusedName(FileSystem& files, const std::string& path) {
    std::string unused;
    for (int number = 1;; ++number) {
        std::string name = WithExtension(path, Format("$%02d", number));
        if (EqualsNoCase(name, path))
            continue;
        const bool stale = files.Exists(name);
        if (stale && !files.Remove(name))
            continue;
        if (unused.empty())
            unused = std::move(name);
        if (!stale)
            return unused;
    }
}

}  // namespace

bool FileSystem::Exists(const std::string& path) {
    return FileExists(path) || FolderExists(path);
}

bool FileSystem::Write(const std::string& path, std::string_view content) {
    return !Exists(path) && WriteWholeFile(path, content);
}

bool FileSystem::Flush(const std::string& path) {
    return FileExists(path);
}

bool FileSystem::Remove(const std::string& path) {
    return FileExists(path) && std::remove(path.c_str()) == 0;
}

bool FileSystem::Replace(const std::string& path, const std::string& replacement, const std::string& backup) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!FileExists(replacement))
        return false;
    // A second name for the old file, so that the one rename below is all that changes what the path holds.
    if (!backup.empty() && FileExists(path)) {
        fs::create_hard_link(path, backup, error);
        if (error)
            return false;
    }
    fs::rename(replacement, path, error);
    return !error;
}

PendingSave::~PendingSave() {
    if (!newFile_.empty())
        files_.Remove(newFile_);
}

SaveResult PendingSave::Begin(std::string_view text) {
    newFile_ = UnusedName(files_, path_);
    if (!files_.Write(newFile_, text))
        return files_.Exists(newFile_) ? SaveResult::WriteFailed : SaveResult::CannotCreate;
    return SaveResult::Saved;
}

SaveResult PendingSave::Commit(PreviousVersion previous) {
    if (newFile_.empty() || !files_.Flush(newFile_))
        return SaveResult::WriteFailed;

    // A file that is itself the ".BAK" has no place for its previous version.
    const std::string bak = WithExtension(path_, "BAK");
    const bool keep = previous == PreviousVersion::KeepAsBak && !EqualsNoCase(bak, path_) && files_.Exists(path_);
    if (keep && files_.Exists(bak) && !files_.Remove(bak))
        return SaveResult::WriteFailed;
    if (files_.Replace(path_, newFile_, keep ? bak : ""))
        return SaveResult::Saved;

    // Windows can fail a replace half way, with the old file already under the backup name: it goes back.
    if (keep && !files_.Exists(path_) && files_.Exists(bak))
        files_.Replace(path_, bak, "");
    return SaveResult::CannotCreate;
}

SaveResult SaveSafely(FileSystem& files, const std::string& path, std::string_view text, PreviousVersion previous,
                      const std::function<bool(const std::string&)>& finish) {
    PendingSave save(files, path);
    if (const SaveResult begun = save.Begin(text); begun != SaveResult::Saved)
        return begun;
    if (!finish(save.newFile()))
        return SaveResult::WriteFailed;
    return save.Commit(previous);
}

SaveResult SaveSafely(FileSystem& files, const std::string& path, std::string_view text, PreviousVersion previous) {
    return SaveSafely(files, path, text, previous, [](const std::string&) { return true; });
}

}  // namespace qv
