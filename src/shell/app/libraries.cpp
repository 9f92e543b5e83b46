/*
 * Loads the language library, the engine, the optional add-on and the lexer tables, and frees them
 * again. The engine has to come before the add-on and the debug bus, which both use it. Handles
 * are kept in one static record, except for those of the add-on and the lexer tables, which live
 * with the add-on binding and the application state.
 */
#include "shell/app/libraries.h"

#include "docgen/documentation.h"
#include "docwriter/api/pendrel.h"
#include "platform/kestil/profile.h"
#include "platform/win/module.h"
#include "resources/ids/common.h"
#include "resources/ids/frame.h"
#include "shell/services/addon.h"
#include "shell/services/app_state.h"
#include "shell/services/engine.h"

namespace qv {
namespace {

// Plain handles: whatever is still loaded when the process ends is left to Windows.
struct Libraries {
    HMODULE resources = nullptr;
    HMODULE executer = nullptr;
};

Libraries libraries;

// Clearing the handle makes a second call do nothing and keeps a freed handle from being taken for
// a loaded library in the next pass.
void Free(HMODULE& module) {
    if (module)
        FreeLibrary(module);
    module = nullptr;
}

}  // namespace

void AppShowStartError(UINT textId, const char* argument) {
    UtMessageBoxId(nullptr, MB_ICONERROR | MB_SYSTEMMODAL, MBCAP_ERROR, textId, {argument});
}

bool AppLoadLanguage(HINSTANCE program) {
    std::string path;
    if (const auto folder = GetRegCurrentUser(UserSlot::LanguageFolder)) {
        if (!SetResourcePath(*folder) || !PendrelSetResPath(folder->c_str()))
            return false;
        path = *folder + "\\RQVWIN.DLL";
        libraries.resources = LoadLibraryA(path.c_str());
    }
    PrefSetThreadLocale();
    // Catches both a library that did not load and a language folder that is not stored. In the
    // second case the path in the report is empty.
    if (!libraries.resources) {
        UtReportMissingResources(path);
        return false;
    }
    UtSetInstances(program, libraries.resources);
    UtSetHelpFile(GetRegCurrentUser(UserSlot::HelpFolder).value_or("") + "\\QVWIN.HLP");
    return true;
}

bool AppLoadEngine() {
    const auto path = GetRegEditionName();
    if (!path) {
        AppShowStartError(IDS_NO_ENGINE_PATH);
        return false;
    }
    libraries.executer = LoadLibraryA(path->c_str());
    if (!libraries.executer || !AppBindExecuter(libraries.executer)) {
        AppShowStartError(IDS_ENGINE_NOT_LOADED, path->c_str());
        return false;
    }
    Engine().TSProjectMessage(PRJMSG_STARTUP, 1);
    Engine().TSProjectMessage(PRJMSG_GUIBUILD, reinterpret_cast<intptr_t>(__DATE__ " " __TIME__));
    return true;
}

// The add-on is optional. No path, or a library that cannot be loaded or bound, still counts as
// success, and in the latter case the engine is told. Only a zero from AddonInit stops the start.
bool AppLoadAddon() {
    const auto path = GetRegLocalMachine(MachineSlot::AddonLibrary);
    if (!path || path->empty())
        return true;
    HMODULE module = LoadLibraryA(path->c_str());
    if (!module || !AppBindAddon(module)) {
        Free(module);
        Engine().TSProjectMessage(PRJMSG_NOADDON, 0);
        return true;
    }
    // The add-on gets the engine's handle before it is initialised, so AppLoadEngine must have
    // succeeded earlier.
    Addon()->AddonSetEngine(libraries.executer);
    return Addon()->AddonInit(0) != 0;
}

bool AppStartDebugBus() {
    if (Engine().DBGControlStartSession(0))
        return true;
    AppShowStartError(IDS_BUS_NOT_STARTED, GetRegEditionName().value_or("").c_str());
    return false;
}

bool AppLoadLexerTables() {
    const std::string path = DefaultGetDir(DirSlot::Program) + "QVTABLE.DLL";
    App().lexerTables = LoadLibraryA(path.c_str());
    if (!App().lexerTables)
        AppShowStartError(IDS_LIBRARY_NOT_LOADED, path.c_str());
    return App().lexerTables != nullptr;
}

void AppFreeAddon() {
    // The handle is read through the binding, so it has to be fetched before the binding is
    // undone.
    HMODULE module = Addon() ? Addon()->module : nullptr;
    AppUnbindAddon();
    Free(module);
}

void AppFreeLibraries() {
    DocFreeResources();
    // The add-on goes before the engine, because it was given the engine's handle.
    AppFreeAddon();
    Free(libraries.executer);
    Free(libraries.resources);
    Free(App().lexerTables);
}

}  // namespace qv
