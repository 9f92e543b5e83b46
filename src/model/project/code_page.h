// Files hold their texts in the OEM code page; the program holds them in the ANSI one.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// Windows knows the two code pages, so the caller supplies the conversion.
using TextConversion = std::string (*)(std::string_view);

// Right for ASCII.
inline std::string KeepText(std::string_view text) {
    return std::string(text);
}

}  // namespace qv
