/*
 * Changes the language of the program by storing new folders for the language library and the help
 * file, then closing the frame with the restart flag set. Nothing is loaded here, since the new
 * folders take effect when the libraries are loaded again. Under remote control the command is
 * turned down before anything is asked or stored.
 */
#include "shell/app/language_switch.h"

#include "base/file.h"
#include "base/path.h"
#include "platform/kestil/profile.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "resources/ids/preferences.h"
#include "shell/app/view_commands.h"
#include "shell/services/app_state.h"

namespace qv {
namespace {

bool CheckInstalled(const std::string& language) {
    const std::string folder = GetPathName(GetResourcePath()) + language;
    const std::string library = folder + "\\RQVWIN.DLL";
    if (!IsValidPath(folder))
        ShowError(AppFrame(), IDS_LANGUAGE_NO_FOLDER, {folder});
    else if (!FileExists(library))
        ShowError(AppFrame(), IDS_LANGUAGE_NO_LIBRARY, {library});
    else
        return true;
    return false;
}

void PrefSwitchLanguage(Language language) {
    const std::string name = language == Language::German ? "German" : "English";
    // After a refused restart the stored language is ahead of the one in use.
    const bool inUse = EqualsNoCase(GetFileName(GetResourcePath()), name);
    if (inUse && language == PrefGetLanguage())
        return;
    // The question comes before the check of the files, so a missing library is reported only to a
    // user who said yes. Nothing has been stored at this point.
    if (!inUse && !(AskYesNo(AppFrame(), IDS_ASK_SWITCH_LANGUAGE) && CheckInstalled(name)))
        return;
    SetRegCurrentUser(UserSlot::LanguageFolder, "Language\\" + name);
    SetRegCurrentUser(UserSlot::HelpFolder, "Help\\" + name);
    PrefUpdateMenu();
    if (!inUse) {
        // The flag has to be set before the posted WM_CLOSE is handled, so that the close is known
        // to be a restart.
        App().restarting = true;
        PostMessageA(AppFrame(), WM_CLOSE, 0, 0);
    }
}

}  // namespace

void PrefLanguageCommand(int command) {
    if (UtIsRemoteControlled())
        ShowInformation(AppFrame(), IDS_LANGUAGE_WHILE_REMOTE);
    else
        PrefSwitchLanguage(command == IDM_GERMAN ? Language::German : Language::English);
}

}  // namespace qv
