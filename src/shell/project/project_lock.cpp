/*
 * Holds at most one project file open with a sharing mode that shuts out writers, and writes the
 * user's name to a lock file beside it. PrjCheckWritable reads such a file to name whoever is in
 * the way. A single static record keeps the handle and its path together.
 */
#include "shell/project/project_lock.h"

#include <windows.h>
#include <lmcons.h>

#include "base/file.h"
#include "platform/win/handles.h"
#include "platform/win/module.h"
#include "resources/ids/project_file.h"
#include "shell/project/project_file.h"
#include "shell/services/app.h"

namespace qv {
namespace {

constexpr size_t kMaxUserName = 259;

struct {
    std::string path;
    UniqueHandle file;
} held;

// Empty for a path that would be its own lock file.
std::string LockFileName(const std::string& path) {
    // The last character is exchanged, so "C:\A.QVL" gives "C:\A.QV~".
    return path.empty() || path.ends_with('~') ? std::string() : path.substr(0, path.size() - 1) + '~';
}

UniqueHandle Open(const std::string& path, DWORD access, DWORD sharing, DWORD disposition = OPEN_EXISTING,
                  DWORD attributes = FILE_ATTRIBUTE_NORMAL) {
    return OwnFile(CreateFileA(path.c_str(), access, sharing, nullptr, disposition, attributes, nullptr));
}

void WriteLockFile(const std::string& name) {
    constexpr DWORD kAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE;
    char user[UNLEN + 1] = {};
    DWORD size = sizeof user;  // comes back with the NUL counted
    // Without a user name, a single NUL from the zeroed buffer is written.
    if (!GetUserNameA(user, &size))
        size = 1;
    if (const UniqueHandle file = Open(name, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS, kAttributes))
        WriteFile(file.get(), user, size, &size, nullptr);
    SetFileAttributesA(name.c_str(), kAttributes);
}

}  // namespace

void PrjLockFile(const std::string& path) {
    // Has to come first: done later, it could delete the lock file just written when the same path
    // is locked again.
    PrjUnlockFile();
    held.file = Open(path, GENERIC_READ, FILE_SHARE_READ);
    if (!held.file)
        return;
    held.path = path;
    WriteLockFile(LockFileName(path));
}

void PrjUnlockFile() {
    // Without a handle of our own, the lock file may be another user's and must stay.
    if (held.file)
        DeleteFileA(LockFileName(held.path).c_str());
    held = {};
}

std::string PrjGetLockedPath() {
    return held.path;
}

bool PrjCheckWritable(const std::string& path) {
    // The handle is closed again at once. A file held by PrjLockFile fails this test too, so it
    // has to be released beforehand.
    if (Open(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE))
        return true;
    if (!FileExists(path))
        return false;

    if (const std::optional<std::string> lock = ReadWholeFile(LockFileName(path)))
        ShowWarning(AppFrame(), IDS_PROJECT_LOCKED, {path, lock->substr(0, kMaxUserName).c_str()});
    else
        ShowWarning(AppFrame(), IDS_PROJECT_NOT_WRITABLE, {path});
    return false;
}

}  // namespace qv
