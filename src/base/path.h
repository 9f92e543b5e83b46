// Paths as texts. Both '\' and '/' separate, and a dot counts only within the file name.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// For C:\Work\CRANE.QVL:
std::string GetPathName(std::string_view path);   // "C:\Work\", with its separator; empty for a bare name
std::string GetFileName(std::string_view path);   // "CRANE.QVL"
std::string GetNameWE(std::string_view path);     // "CRANE", the name without extension
std::string GetExtension(std::string_view path);  // "QVL"; empty when there is none

// The path with its extension replaced or added; the extension is given without the dot.
std::string WithExtension(std::string_view path, std::string_view extension);
std::string JoinPath(std::string_view folder, std::string_view name);
bool IsAbsolutePath(std::string_view path);

}  // namespace qv
