#include "platform/win/registry.h"

namespace qv {

std::optional<std::string> ReadRegistryText(HKEY root, const std::string& key, const std::string& name) {
    DWORD size = 0;
    if (RegGetValueA(root, key.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    std::string text(size, '\0');
    if (RegGetValueA(root, key.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, text.data(), &size) != ERROR_SUCCESS)
        return std::nullopt;
    return text.c_str();
}

std::optional<DWORD> ReadRegistryNumber(HKEY root, const std::string& key, const std::string& name) {
    DWORD number = 0;
    DWORD size = sizeof number;
    if (RegGetValueA(root, key.c_str(), name.c_str(), RRF_RT_DWORD, nullptr, &number, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return number;
}

bool WriteRegistryText(HKEY root, const std::string& key, const std::string& name, const std::string& text) {
    const DWORD size = static_cast<DWORD>(text.size() + 1);
    return RegSetKeyValueA(root, key.c_str(), name.c_str(), REG_SZ, text.c_str(), size) == ERROR_SUCCESS;
}

bool WriteRegistryNumber(HKEY root, const std::string& key, const std::string& name, DWORD number) {
    return RegSetKeyValueA(root, key.c_str(), name.c_str(), REG_DWORD, &number, sizeof number) == ERROR_SUCCESS;
}

void DeleteRegistryValue(HKEY root, const std::string& key, const std::string& name) {
    RegDeleteKeyValueA(root, key.c_str(), name.c_str());
}

}  // namespace qv
