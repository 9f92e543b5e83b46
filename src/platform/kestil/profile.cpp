#include "platform/kestil/profile.h"

#include <map>
#include <utility>

#include "base/file.h"
#include "base/path.h"
#include "platform/win/handles.h"
#include "platform/win/module.h"
#include "platform/win/registry.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace qv {
namespace {

struct ProfileState {
    std::string languageFolder;
    HMODULE resources = nullptr;  // not an owner: a library must not be freed while another is being unloaded
    std::map<DirSlot, std::string> folders;
} state;

HINSTANCE KestilInstance() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::string ProgramFolder() {
    char path[MAX_PATH + 1] = {};
    GetModuleFileNameA(KestilInstance(), path, MAX_PATH);
    return GetPathName(path);
}

std::string InProgramFolder(const std::string& path) {
    return IsAbsolutePath(path) ? path : ProgramFolder() + path;
}

std::string Numbered(const char* name, int index) {
    return index ? Format("%s %d", name, index) : name;
}

std::string ValueName(UserSlot slot, int index) {
    constexpr const char* kNames[] = {"Language Folder",  "Help Folder", "Text Editor",
                                      "Document Program", "Recent File", "Channel Library"};
    return Numbered(kNames[static_cast<int>(slot) - 1], index);
}

// A stored folder may be gone, as when the program was moved; the program must still start.
std::string FolderOr(const std::optional<std::string>& stored, const char* standard) {
    std::string folder = InProgramFolder(stored && FolderExists(InProgramFolder(*stored)) ? *stored : standard);
    while (folder.ends_with('\\'))
        folder.pop_back();
    return folder;
}

// The folders that are remembered from one start to the next.
const char* StoredName(DirSlot slot) {
    return slot == DirSlot::Projects ? "Project Folder" : slot == DirSlot::SharedChannel ? "Channel Folder" : nullptr;
}

std::string StandardFolder(DirSlot slot) {
    if (slot == DirSlot::EngineFiles)
        return DefaultGetDir(DirSlot::Projects);
    if (const char* name = StoredName(slot)) {
        if (const auto stored = ReadRegistryText(HKEY_CURRENT_USER, kProfileKey, name); stored && FolderExists(*stored))
            return *stored;
    }
    const std::string examples = ProgramFolder() + "Examples";
    return slot == DirSlot::Projects && FolderExists(examples) ? examples : ProgramFolder();
}

}  // namespace

bool InitRegCurrentUser() {
    HKEY key = nullptr;
    RegCreateKeyA(HKEY_CURRENT_USER, kProfileKey, &key);
    return UniqueKey(key) != nullptr;
}

std::optional<std::string> GetRegCurrentUser(UserSlot slot, int index) {
    const std::optional<std::string> stored = ReadRegistryText(HKEY_CURRENT_USER, kProfileKey, ValueName(slot, index));
    switch (slot) {
    case UserSlot::LanguageFolder: return FolderOr(stored, "Language\\English");
    case UserSlot::HelpFolder: return FolderOr(stored, "Help\\English");
    default: return stored;
    }
}

bool SetRegCurrentUser(UserSlot slot, const std::string& text, int index) {
    return WriteRegistryText(HKEY_CURRENT_USER, kProfileKey, ValueName(slot, index), text);
}

void DelRegCurrentUser(UserSlot slot, int index) {
    DeleteRegistryValue(HKEY_CURRENT_USER, kProfileKey, ValueName(slot, index));
}

std::optional<std::string> GetRegLocalMachine(MachineSlot slot, int index) {
    const char* name = slot == MachineSlot::AddonLibrary ? "Add-on Library" : "Channel Library";
    const std::optional<std::string> path = GetRegistryInfo(HKEY_LOCAL_MACHINE, "", Numbered(name, index));
    // An empty value is a slot left free, which a numbered list passes over; only a missing one ends the list.
    if (!path || path->empty())
        return path;
    return InProgramFolder(*path);
}

std::optional<std::string> GetRegEditionName() {
    const std::string path = GetRegistryInfo(HKEY_LOCAL_MACHINE, "", "Engine Library").value_or("executer.dll");
    return path.empty() ? std::nullopt : std::optional(InProgramFolder(path));
}

std::string GetRegKeyBeforeEdition(const std::string& subkey) {
    return subkey.empty() ? kProfileKey : JoinPath(kProfileKey, subkey);
}

bool GetRegBusiness() {
    return ReadRegistryNumber(HKEY_LOCAL_MACHINE, kProfileKey, "Business").value_or(0) != 0;
}

std::optional<std::string> GetRegistryInfo(HKEY root, const std::string& subkey, const std::string& name) {
    return ReadRegistryText(root, GetRegKeyBeforeEdition(subkey), name);
}

bool SetResourcePath(const std::string& languageFolder) {
    const std::string path = JoinPath(languageFolder, "RKESTIL.DLL");
    const HMODULE resources = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!resources) {
        UtReportMissingResources(path);
        return false;
    }
    const UniqueModule previous(std::exchange(state.resources, resources));
    state.languageFolder = languageFolder;
    UtSetInstances(KestilInstance(), resources);
    return true;
}

std::string GetResourcePath() {
    return state.languageFolder;
}

std::string DefaultGetDir(DirSlot slot) {
    const auto set = state.folders.find(slot);
    return JoinPath(set != state.folders.end() ? set->second : StandardFolder(slot), "");
}

void DefaultSetDir(const std::optional<std::string>& folder, DirSlot slot) {
    if (slot == DirSlot::All) {
        state.folders.clear();
    } else if (!folder || folder->empty()) {
        state.folders.erase(slot);
    } else {
        state.folders[slot] = *folder;
        if (const char* name = StoredName(slot))
            WriteRegistryText(HKEY_CURRENT_USER, kProfileKey, name, *folder);
    }
}

bool IsValidPath(const std::string& folder) {
    return FolderExists(folder);
}

}  // namespace qv
