// The settings in the registry and the default folders. There is no installer: whatever is not set is taken from the
// program's folder.
#pragma once

#include <optional>
#include <string>

#include "platform/kestil/export.h"

namespace qv {

// Under HKEY_CURRENT_USER for the user's settings, under HKEY_LOCAL_MACHINE for the installation's.
inline constexpr char kProfileKey[] = "Software\\Tarrow\\Quorvel";

enum class UserSlot {
    LanguageFolder = 1,  // both folders may be stored relative to the program's, and are given absolute, without a
    HelpFolder = 2,      // final backslash
    TextEditor = 3,
    DocumentProgram = 4,
    RecentFile = 5,  // with an index from 1 to 9
    ChannelLibrary = 6,
};

enum class MachineSlot {
    AddonLibrary = 2,
    ChannelLibrary = 6,  // with an index from 1 until there is none
};

enum class DirSlot {
    Projects = 0,
    EngineFiles = 1,  // follows Projects until it is set
    SharedChannel = 2,
    Program = 7,
    Partner = 10,
    All = 13,  // only for DefaultSetDir without a path
};

KESTIL_API bool InitRegCurrentUser();
KESTIL_API std::optional<std::string> GetRegCurrentUser(UserSlot slot, int index = 0);
KESTIL_API bool SetRegCurrentUser(UserSlot slot, const std::string& text, int index = 0);
KESTIL_API void DelRegCurrentUser(UserSlot slot, int index = 0);
// A path registered for the installation; empty for a slot left free, none for one that is not there.
KESTIL_API std::optional<std::string> GetRegLocalMachine(MachineSlot slot, int index = 0);
// The path of the engine library.
KESTIL_API std::optional<std::string> GetRegEditionName();
// The path of one of the program's keys under HKEY_CURRENT_USER.
KESTIL_API std::string GetRegKeyBeforeEdition(const std::string& subkey);
KESTIL_API bool GetRegBusiness();
// A text value of the program's key, or of a subkey of it.
KESTIL_API std::optional<std::string> GetRegistryInfo(HKEY root, const std::string& subkey, const std::string& name);

// Loads Kestil's own texts from the language folder. When they are missing it says so and gives false.
KESTIL_API bool SetResourcePath(const std::string& languageFolder);
// The folder last given to SetResourcePath.
KESTIL_API std::string GetResourcePath();

// Always a folder, with its final backslash.
KESTIL_API std::string DefaultGetDir(DirSlot slot);
// Takes a folder. Without one, the slot goes back to what the profile says.
KESTIL_API void DefaultSetDir(const std::optional<std::string>& folder, DirSlot slot);
KESTIL_API bool IsValidPath(const std::string& folder);

}  // namespace qv
