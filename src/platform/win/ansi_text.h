// What only Windows knows about texts: the letters of the user's code page, and the OEM code page of files.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// For paths, whose letters go beyond the A to Z of base/text.h.
std::string AnsiUpper(std::string text);
std::string AnsiLower(std::string text);

std::string AnsiFromOem(std::string_view text);
std::string OemFromAnsi(std::string_view text);

}  // namespace qv
