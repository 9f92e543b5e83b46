#pragma once

#include <optional>
#include <string>

namespace qv {

// A name in the user's temporary folder. With the number 0 it is a free one, and the file is created.
std::optional<std::string> TempFileName(const char* prefix, unsigned number = 0);

}  // namespace qv
