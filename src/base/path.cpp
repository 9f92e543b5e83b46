/*
 * Cuts and joins paths as plain text without asking the disk; NameStart finds where the file name
 * begins, and the cuts and JoinPath build on it.
 */
#include "base/path.h"

namespace qv {
namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

size_t NameStart(std::string_view path) {
    // A colon ends the folder part too, so "C:CRANE.QVL" splits into "C:" and "CRANE.QVL".
    const size_t separator = path.find_last_of("\\/:");
    return separator == path.npos ? 0 : separator + 1;
}

}  // namespace

std::string GetPathName(std::string_view path) {
    return std::string(path.substr(0, NameStart(path)));
}

std::string GetFileName(std::string_view path) {
    return std::string(path.substr(NameStart(path)));
}

std::string GetNameWE(std::string_view path) {
    const std::string name = GetFileName(path);
    // Without a dot rfind gives npos and the whole name stays; "A.B.QVL" gives "A.B".
    return name.substr(0, name.rfind('.'));
}

std::string GetExtension(std::string_view path) {
    const std::string name = GetFileName(path);
    const size_t dot = name.rfind('.');
    return dot == name.npos ? std::string() : name.substr(dot + 1);
}

std::string WithExtension(std::string_view path, std::string_view extension) {
    return GetPathName(path) + GetNameWE(path) + '.' + std::string(extension);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    // An empty folder, or one that ends in a separator or colon, has no name part and gets no
    // separator, so an empty folder leaves the name relative.
    if (NameStart(path) != path.size())
        path += kSeparator;
    return path.append(name);
}

bool IsAbsolutePath(std::string_view path) {
    return path.starts_with('\\') || path.starts_with('/') || (path.size() > 1 && path[1] == ':');
}

}  // namespace qv
