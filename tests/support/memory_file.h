// Files that live in memory, for the native tests and the fuzz targets.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "base/file.h"

namespace qv {

inline UniqueFile FileHolding(std::string_view content) {
    UniqueFile file(fmemopen(nullptr, content.size() + 1, "w+b"));
    if (!content.empty())
        std::fwrite(content.data(), 1, content.size(), file.get());
    std::rewind(file.get());
    return file;
}

// What is written goes to the end of `content`, by the time the file is closed at the latest.
inline UniqueFile FileWritingTo(std::string& content) {
    const auto append = [](void* target, const char* bytes, size_t size) {
        static_cast<std::string*>(target)->append(bytes, size);
        return static_cast<ssize_t>(size);
    };
    return UniqueFile(fopencookie(&content, "wb", {.write = append}));
}

}  // namespace qv
