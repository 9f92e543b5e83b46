#include "docgen/settings_store.h"

#include <windows.h>

#include "platform/kestil/profile.h"
#include "platform/win/registry.h"

namespace qv {
namespace {

constexpr char kTemplateFolder[] = "SCRIVAN\\";

std::string KeyPath(const char* below) {
    return GetRegKeyBeforeEdition(kDocKey) + below;
}

}  // namespace

DocSettings& DocCurrentSettings() {
    static DocSettings settings;
    return settings;
}

void DocLoadSettings() {
    DocSettings& settings = DocCurrentSettings();
    DocSetDefaults(settings);
    settings.templateName = kDocDefaultTemplate;
    const std::string key = KeyPath("");
    if (const auto language = ReadRegistryNumber(HKEY_CURRENT_USER, key, kDocLanguageValue))
        settings.language = DocCheckedLanguage(static_cast<int32_t>(*language));
    if (const auto name = ReadRegistryText(HKEY_CURRENT_USER, key, kDocTemplateValue))
        settings.templateName = DocTemplateName(*name);
    for (const DocFlagRow& row : DocFlagRows()) {
        if (const auto value = ReadRegistryNumber(HKEY_CURRENT_USER, KeyPath(row.key), row.value))
            settings.Set(row.flag, *value != 0);
    }
}

void DocStoreSettings() {
    const DocSettings& settings = DocCurrentSettings();
    const std::string key = KeyPath("");
    WriteRegistryNumber(HKEY_CURRENT_USER, key, kDocLanguageValue, static_cast<DWORD>(settings.language));
    WriteRegistryText(HKEY_CURRENT_USER, key, kDocTemplateValue, settings.templateName);
    for (const DocFlagRow& row : DocFlagRows())
        WriteRegistryNumber(HKEY_CURRENT_USER, KeyPath(row.key), row.value, settings.On(row.flag));
}

std::string DocTemplateFolder() {
    return DefaultGetDir(DirSlot::Program) + kTemplateFolder;
}

std::vector<std::string> DocListTemplates() {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA((DocTemplateFolder() + "*.RTF").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.emplace_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

}  // namespace qv
