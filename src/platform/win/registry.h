// Single registry values. An empty name is the key's default value; writing creates the key.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace qv {

std::optional<std::string> ReadRegistryText(HKEY root, const std::string& key, const std::string& name);
std::optional<DWORD> ReadRegistryNumber(HKEY root, const std::string& key, const std::string& name);
bool WriteRegistryText(HKEY root, const std::string& key, const std::string& name, const std::string& text);
bool WriteRegistryNumber(HKEY root, const std::string& key, const std::string& name, DWORD number);
void DeleteRegistryValue(HKEY root, const std::string& key, const std::string& name);

}  // namespace qv
