// Start-up, the message loop, and the restart in place that follows a change of language.
#include <windows.h>
#include <commctrl.h>

#include "base/scope.h"
#include "base/text.h"
#include "debug/dde_links.h"
#include "debug/remote_control.h"
#include "docwriter/api/pendrel.h"
#include "editors/rules/spreadsheet.h"
#include "platform/kestil/frame.h"
#include "platform/kestil/profile.h"
#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "platform/win/message_loop.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "resources/ids/frame.h"
#include "shell/app/file_commands.h"
#include "shell/app/frame_window.h"
#include "shell/app/libraries.h"
#include "shell/app/logic/command_line.h"
#include "shell/app/open_project.h"
#include "shell/app/preference_sheet.h"
#include "shell/app/quick_help.h"
#include "shell/app/shared_resources.h"
#include "shell/app/view_commands.h"
#include "shell/app/window_classes.h"
#include "shell/app/window_layout.h"
#include "shell/project/recent_files.h"
#include "shell/project/shell_options.h"
#include "shell/tree/project_tree.h"
#include "shell/services/addon.h"
#include "shell/services/app_state.h"
#include "shell/services/engine.h"
#include "shell/services/menus.h"

namespace qv {
namespace {

// A right click on a control of a dialog inside an MDI child asks for the child's context menu.
void PassContextClickToDialog(MSG& message) {
    const bool contextClick =
        message.message == WM_RBUTTONUP || (message.message == WM_LBUTTONUP && (message.wParam & MK_SHIFT));
    const HWND parent = contextClick ? GetParent(message.hwnd) : nullptr;
    if (!parent || !UtIsChildDialog(parent))
        return;
    const POINT point = ToClient(parent, message.pt);
    message.hwnd = parent;
    message.lParam = ToLParam(point);
}

int RunMessageLoop() {
    const HACCEL accelerators = LoadAcceleratorsA(UtGetResInstance(), "ACCELERATOR");
    MSG message{};
    for (;;) {
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got == 0)
            break;
        // A message that the system could not deliver, such as a DDE message of some megabytes under Wine. It is
        // lost, but the program and its project are not.
        if (got == -1) {
            OutputDebugStringA(Format("Quorvel: a message was lost (error %lu)\n", GetLastError()).c_str());
            continue;
        }
        PassContextClickToDialog(message);
        if (TranslateMDISysAccel(AppMdiClient(), &message) ||
            UtTranslateAccelerator(AppFrame(), accelerators, message) ||
            UtIsDialogMessage(AppFrame(), AppMdiClient(), message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

void PrepareSharedResources() {
    App().limits = AppReadLimits();
    App().font = AppCreateFont();
    App().palette = AppCreatePalette();
    UtSetDecimalSeparator(AppReadDecimalSeparator());
    PrefLoad();
    MenuLoadAll();
}

void ReleaseSharedResources() {
    SpsheetResetMenuState();
    MenuDestroyAll();
    PrefFreeResources();
    App().palette.reset();
    App().font.reset();
}

void LetLibrariesJoinFrame(HWND frame) {
    Engine().TSModifyMainMenu(frame, kMenuCount, MenuIndexTable());
    if (const AddonApi* addon = Addon()) {
        addon->AddonModifyMenu(frame, kMenuCount, MenuIndexTable());
        MenuEnableItem(MENUIDX_OPTIONS, IDM_ADDONSETUP, true);
        MenuEnableItem(MENUIDX_HELP, IDM_ADDONHELP, true);
        MenuEnableItem(MENUIDX_HELP, IDM_ADDONABOUT, true);
    }
    PendrelSetMainWindow(frame);
    SetToolBarCompile();
}

void OpenFrame(int showCommand) {
    const HWND frame = FrameCreate();
    LetLibrariesJoinFrame(frame);
    PrjFillRecentMenu();
    Engine().TSProjectMessage(PRJMSG_STARTUP, 0);
    ShowWindow(frame, showCommand);
    SetFocus(TreeGetWindow());  // only now: it would activate the hidden frame, and leave the editor's caption grey
    UpdateWindow(frame);
    ShellOptInit();
    AppClearModified();
    PrefUpdateMenu();
}

void AppOpenCommandLine(const char* commandLine) {
    if (const auto path = CommandLineFile(commandLine, DefaultGetDir(DirSlot::Projects)))
        OpenAnyFile(*path);
}

class Program {
public:
    Program(HINSTANCE instance, const char* commandLine, int showCommand)
        : instance_(instance), commandLine_(commandLine), showCommand_(showCommand) {}

    int Run() {
        int exitCode = 0;
        do {
            const ScopeExit freeLibraries(AppFreeLibraries);
            if (!LoadLibraries())
                return 0;
            exitCode = RunSession();
        } while (AppIsRestarting());
        return exitCode;
    }

private:
    bool LoadLibraries() {
        const WaitCursor wait;
        return AppLoadLanguage(instance_) && (AppIsRestarting() || BecomeOnlyInstance()) && AppLoadEngine() &&
               AppLoadAddon() && AppStartDebugBus() && AppLoadLexerTables();
    }

    bool BecomeOnlyInstance() {
        mutex_.reset(CreateMutexA(nullptr, TRUE, "QUORVEL_MUTEXNAME"));
        if (GetLastError() == ERROR_ALREADY_EXISTS) {
            AppShowStartError(IDS_ALREADY_RUNNING);
            return false;
        }
        FrameRegisterClasses();
        return true;
    }

    // The life of one frame window.
    int RunSession() {
        PrepareSharedResources();
        const int exitCode = RunFrame();
        RcuUninitServer();
        DdeUninitClient();
        Engine().DBGControlEndSession();
        ReleaseSharedResources();
        return exitCode;
    }

    int RunFrame() {
        const OpenProject project;
        OpenFrame(showCommand_);
        if (std::exchange(App().restarting, false)) {
            if (const auto path = FrameTakeProjectToReopen())
                OpenAnyFile(*path);
        } else {
            QuickHelpStart();
            if (AppFrame())
                AppOpenCommandLine(commandLine_);
        }
        return RunMessageLoop();
    }

    HINSTANCE instance_;
    const char* commandLine_;
    int showCommand_;
    UniqueHandle mutex_;
};

}  // namespace
}  // namespace qv

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand) {
    using namespace qv;
    if (!InitRegCurrentUser())
        return 0;
    InitCommonControls();
    UtSetFatalExitHook(FrameFatalExit);
    App().hooks = {RunPreferenceSheet, ProposeFileName,
                   static_cast<bool (*)(std::string&, int, bool, const std::string&)>(ShellOptDescribeChannel),
                   ShellOptSetChannel};
    App().layout = &WindowLayoutKeeper();
    return Program(instance, commandLine, showCommand).Run();
}
