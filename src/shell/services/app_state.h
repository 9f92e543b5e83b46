// What stands behind the services. Only the services themselves and shell/app, which fills it in, include this.
#pragma once

#include <windows.h>

#include <string>

#include "platform/win/handles.h"
#include "shell/services/app.h"
#include "shell/services/layout.h"
#include "shell/services/preferences.h"

namespace qv {

// The work that windows ask for, but that only the application can do.
struct AppHooks {
    void (*showPreferences)(HWND owner, PrefPage startPage) = nullptr;
    // The project's name without extension, or an empty text while it has none of its own.
    std::string (*proposeFileName)() = nullptr;
    bool (*describeChannel)(std::string& text, int channel, bool detailed, const std::string& library) = nullptr;
    void (*setChannel)(int channel, const std::string& library) = nullptr;
};

struct AppState {
    AppHooks hooks;
    Project* project = nullptr;
    LayoutKeeper* layout = nullptr;

    HWND frame = nullptr;
    HWND mdiClient = nullptr;
    HWND projectEditor = nullptr;
    HWND projectTree = nullptr;
    HWND commentPopup = nullptr;
    HMODULE lexerTables = nullptr;
    UniqueFont font;
    UniquePalette palette;

    std::string title;
    AppLimitTable limits;

    bool greeting = false;  // while the quick help of the start is shown
    bool restarting = false;
    bool arranging = false;
    bool keepTimeStamp = false;  // while the project is being marked as Modified::ByLoading
};

AppState& App();

}  // namespace qv
