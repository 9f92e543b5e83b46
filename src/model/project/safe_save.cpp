/*
 * Saves through temporary names beside the target, so the old file is moved aside only once the
 * new one is complete. SaveSafely writes and finishes the new file; Replace then swaps the two and
 * moves the old one back if a step fails.
 */
#include "model/project/safe_save.h"

#include <cstdio>

#include "base/file.h"
#include "base/path.h"
#include "base/scope.h"
#include "base/text.h"

namespace qv {
namespace {

std::string UnusedName(FileSystem& files, const std::string& path) {
    for (int number = 1;; ++number) {
        std::string name = WithExtension(path, Format("$%02d", number));
        // The target's own name is ruled out even when no such file exists yet.
        if (!EqualsNoCase(name, path) && !files.Exists(name))
            return name;
    }
}

bool KeepAsBak(FileSystem& files, const std::string& oldFile, const std::string& bak) {
    // An existing backup has to go first, because rename on Windows does not replace a file.
    return (!files.Exists(bak) || files.Remove(bak)) && files.Rename(oldFile, bak);
}

SaveResult Replace(FileSystem& files, const std::string& path, const std::string& newFile, PreviousVersion previous) {
    // The new file still has its temporary name, so if that is "$01", the old file gets "$02" or a
    // later number.
    const std::string oldFile = UnusedName(files, path);
    if (!files.Rename(path, oldFile))
        return SaveResult::CannotCreate;

    // A file that is itself the ".BAK" has no place for its previous version.
    const std::string bak = WithExtension(path, "BAK");
    const bool keep = previous == PreviousVersion::KeepAsBak && !EqualsNoCase(bak, path);
    if (files.Rename(newFile, path)) {
        if (!keep)
            files.Remove(oldFile);
        if (!keep || KeepAsBak(files, oldFile, bak))
            return SaveResult::Saved;
        // The old version could not become the backup, so the new file makes room for it again.
        files.Remove(path);
    }
    files.Rename(oldFile, path);
    return SaveResult::WriteFailed;
}

}  // namespace

bool FileSystem::Exists(const std::string& path) {
    return FileExists(path) || FolderExists(path);
}

bool FileSystem::Write(const std::string& path, std::string_view content) {
    return WriteWholeFile(path, content);
}

bool FileSystem::Rename(const std::string& from, const std::string& to) {
    // The check limits renaming to files; std::rename alone would move folders too.
    return FileExists(from) && std::rename(from.c_str(), to.c_str()) == 0;
}

bool FileSystem::Remove(const std::string& path) {
    return FileExists(path) && std::remove(path.c_str()) == 0;
}

SaveResult SaveSafely(FileSystem& files, const std::string& path, std::string_view text, PreviousVersion previous,
                      const std::function<bool(const std::string&)>& finish) {
    const std::string newFile = UnusedName(files, path);
    // Set up before writing, so a partly written file is removed as well. After a successful save
    // the name is gone and Remove does nothing.
    const ScopeExit removeLeftover([&] { files.Remove(newFile); });

    // If the file exists, it could be created and only the writing failed.
    if (!files.Write(newFile, text))
        return files.Exists(newFile) ? SaveResult::WriteFailed : SaveResult::CannotCreate;
    if (!finish(newFile))
        return SaveResult::WriteFailed;
    if (files.Exists(path))
        return Replace(files, path, newFile, previous);
    return files.Rename(newFile, path) ? SaveResult::Saved : SaveResult::CannotCreate;
}

}  // namespace qv
