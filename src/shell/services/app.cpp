/*
 * Gives access to one shared AppState, created at the first call of App(). Most functions only
 * read a field that start-up has filled.
 */
#include "shell/services/app.h"

#include "base/scope.h"
#include "model/records/project.h"
#include "platform/win/module.h"
#include "platform/win/window.h"
#include "shell/services/app_state.h"

namespace qv {

AppState& App() {
    static AppState state;
    return state;
}

// The project must exist by now, as the pointer is dereferenced unchecked.
Project& AppProject() {
    return *App().project;
}

HWND AppFrame() {
    return App().frame;
}

HWND AppMdiClient() {
    return App().mdiClient;
}

HWND AppProjectEditor() {
    return App().projectEditor;
}

HWND AppProjectTree() {
    return App().projectTree;
}

HWND AppActiveChild() {
    return App().mdiClient ? ActiveMdiChild(App().mdiClient) : nullptr;
}

HFONT AppFont() {
    return App().font.get();
}

HPALETTE AppPalette() {
    return App().palette.get();
}

const std::string& AppTitle() {
    return App().title;
}

HMODULE AppLexerTables() {
    return App().lexerTables;
}

const std::string& AppHelpFile() {
    return UtGetHelpFile();
}

void AppHelp(HWND window, int context) {
    UtShowHelp(window, context);
}

bool AppIsModified() {
    return AppProject().modified();
}

void AppSetModified(Modified reason) {
    // The flag holds only while SetModified runs, so that code called from there can see it;
    // leaving the scope restores the old value.
    const ScopedValue keepTimeStamp(App().keepTimeStamp, reason == Modified::ByLoading);
    AppProject().SetModified(reason != Modified::No);
}

void AppClearModified() {
    AppSetModified(Modified::No);
}

const AppLimitTable& AppLimits() {
    return App().limits;
}

bool AppIsInDialog() {
    // A modal dialog disables its owner, so a disabled frame is the sign.
    return !IsWindowEnabled(AppFrame()) && !App().greeting;
}

bool AppIsRestarting() {
    return App().restarting;
}

}  // namespace qv
