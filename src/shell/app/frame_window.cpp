#include "shell/app/frame_window.h"

#include <shellapi.h>

#include <utility>

#include "analyzers/plot3d.h"
#include "analyzers/rule_analyzer.h"
#include "analyzers/time_plot.h"
#include "analyzers/transfer_plot.h"
#include "base/file.h"
#include "base/scope.h"
#include "debug/analyzer_calls.h"
#include "debug/controller.h"
#include "debug/dde_links.h"
#include "debug/dde_server.h"
#include "debug/editor_calls.h"
#include "debug/file_mode.h"
#include "debug/online_channel.h"
#include "debug/partner.h"
#include "debug/remote_control.h"
#include "debug/trace_dialog.h"
#include "docgen/documentation.h"
#include "editors/rules/spreadsheet.h"
#include "editors/variables/variable_editor.h"
#include "platform/kestil/frame.h"
#include "platform/kestil/profile.h"
#include "platform/win/module.h"
#include "platform/win/window.h"
#include "resources/ids/commands.h"
#include "resources/ids/debug.h"
#include "resources/ids/frame.h"
#include "shell/app/controller_messages.h"
#include "shell/app/file_commands.h"
#include "shell/app/frame_commands.h"
#include "shell/app/help_commands.h"
#include "shell/app/libraries.h"
#include "shell/app/remote_messages.h"
#include "shell/objects/undo_command.h"
#include "shell/project/info_sheet.h"
#include "shell/project/project_file.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/services/addon.h"
#include "shell/services/app_state.h"
#include "shell/services/class_names.h"
#include "shell/services/engine.h"
#include "shell/services/frame.h"
#include "shell/services/menus.h"
#include "shell/tree/project_tree.h"

namespace qv {
namespace {

constexpr int kMdiClientId = 1;
constexpr UINT_PTR kBackupTimer = 3;
// Asks again for a close that a confirmed language switch posted while a dialog was open.
constexpr UINT_PTR kRestartTimer = 4;
constexpr UINT kRestartRetryMs = 200;

struct FrameState {
    bool complete = false;  // from the end of WM_CREATE until the frame begins to shut down
    bool askingToClose = false;
    std::optional<std::string> projectToReopen;
};

FrameState state;

// ---- Creation

SIZE InitialSize() {
    const bool roomy = GetSystemMetrics(SM_CXSCREEN) > 800 || GetSystemMetrics(SM_CYSCREEN) > 600;
    return roomy ? SIZE{840, 600} : SIZE{640, 500};
}

std::string ReadTitle() {
    char title[51] = {};
    Engine().TSGetShellName(title, sizeof title, nullptr, 0);
    return title;
}

void StartDdeServices() {
    GuardControllerMessages();
    RcuInitServer();
    DdeInitClient(0);
    DdeInitServer();
    DdeSetEditionItem(AppTitle());
}

void FrameMenuHook(HMENU menu, int item) {
    if (!menu && item == -1)
        SLSetDefText();
}

void CreateFurniture(HWND frame) {
    const int width = Width(ClientRect(frame));
    const CLIENTCREATESTRUCT client{MenuGetSubmenu(MENUIDX_WINDOW), IDM_FIRSTCHILD};
    App().mdiClient = UtCreateWindow("MDICLIENT", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL,
                                     ClientRect(frame), frame, kMdiClientId, &client);
    InitStatusLine(frame, AppMdiClient(), width * 4 / 10, width * 3 / 10);
    CreateToolBar(frame, Addon() ? Addon()->module : nullptr);
    SLShow(PrefGet(PREF_STATUSBAR));
    ShowToolBar(PrefGet(PREF_TBMAIN));
    SLSetDefText();
    SLSetResText(UtGetResInstance(), kStatusMode, IDS_DEBUG_DESIGN_MODE);
    SLSetMenuHook(FrameMenuHook);
    App().commentPopup = UtCreateWindow(kCommentClass, "", WS_POPUP, {0, 0, 10, 10}, frame);
}

void CloseAllAnalyzers() {
    Plot3dCloseAll();
    TplotCloseAll();
    TrplotCloseAll();
    RuleAnaCloseAll();
}

// The debug modes stand below the analyzers, so they reach them through these calls.
void ConnectAnalyzers() {
    DbgConnectAnalyzers({.closeAll = CloseAllAnalyzers,
                         .resetTimePlots = TplotResetAll,
                         .restartTraces = TrplotRestartTraces,
                         .plotsTermOf = TplotHasLvTerm,
                         .timePlotCount = TplotGetCount});
}

// The same for the editors of variables and rule blocks.
void ConnectEditors() {
    DbgConnectEditors({.variableEditor = LvGetEditorWindow,
                       .openVariableEditor = [](LingVar& variable, HWND owner) { LvListOpen(variable, owner); },
                       .showValue = LvEdShowValue,
                       .enableValueCursor = LvEdEnableValueCursor,
                       .spreadsheet = RbGetSpreadsheetWindow,
                       .openForLearning = SpsheetSetOpenRange});
}

void CreateProjectWindows(HWND frame) {
    App().projectTree = TreeCreate(frame, Width(ClientRect(frame)) / 4);
    ShowScrollBar(AppMdiClient(), SB_BOTH, FALSE);  // they come back when a child needs them
    // The editor must be born at its real size, because it centres the worksheet then.
    const WindowPlace place{0, 0, Width(ClientRect(AppMdiClient())), Height(ClientRect(frame)) * 3 / 4};
    const HWND editor = CreateMdiChild(AppMdiClient(), kProjectEditorClass, UtLoadString(IDS_PROJECT_EDITOR), place,
                                       WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN);
    App().projectEditor = editor;
    SendMessageA(editor, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetSystemMenu(editor, FALSE)), MAKELPARAM(0, TRUE));
}

LRESULT OnCreate(HWND frame) {
    App().frame = frame;
    App().title = ReadTitle();
    StartDdeServices();
    DefaultSetDir(std::nullopt, DirSlot::All);
    CreateFurniture(frame);
    ConnectAnalyzers();
    ConnectEditors();
    CreateProjectWindows(frame);
    PrjSetDefaultName();
    PrjSetCreatedToday();
    PrjSetLastChangeToday();
    Engine().TSInit(AppMdiClient());
    UndoUpdateUi();
    DbgUpdateModeCommands(DbgProjectChange::WholeProject, true);
    DocLoadSettings();
    FrameRestartBackupTimer();
    DragAcceptFiles(frame, TRUE);
    MenuEnableItem(MENUIDX_HELP, IDM_LOCALINDEX, FindCdDrive().has_value());
    PostMessageA(HWND_BROADCAST, RCUM_PARTNERHELLO, RCUM_TAG, reinterpret_cast<LPARAM>(frame));
    state.complete = true;
    return 0;
}

// ---- Closing

// The restart is past calling off once the language is stored, but it must not cost a project that could not be saved.
bool SettleUnsavedChanges() {
    const int failuresBefore = FailedSaveCount();
    return PrjQuerySaveChanges() != IDCANCEL || (AppIsRestarting() && FailedSaveCount() == failuresBefore);
}

bool AskWhetherToClose(HWND frame) {
    // The question's box lets further requests in, which must not take the frame away from under it.
    if (state.askingToClose)
        return false;
    const ScopedValue asking(state.askingToClose, true);
    if (UtIsRemoteControlled()) {
        ShowInformation(frame, IDS_CLOSE_WHILE_REMOTE);
    } else if (SettleUnsavedChanges() && (!DbgIsRunning() || DbgStopMode(nullptr, true))) {
        return true;
    } else {
        PartnerNotifyState(PARTNER_CLOSEREFUSED);
    }
    App().restarting = false;
    return false;
}

void ShutDown(HWND frame) {
    state.complete = false;
    PartnerNotifyState(PARTNER_CLOSING);
    TreeOnlineCommand(frame, IDM_ONLINEDISCONNECT);
    PartnerNotifyState(PARTNER_CLOSED);
    EndPartnerConversation();
    RcuDisconnectClient();
    DismissPartner();
    if (const std::string path = PrjGetPathPart(PathPart::FullPath);
        AppIsRestarting() && !PrjHasDefaultName() && FileExists(path))
        state.projectToReopen = path;
    PrjClose();
    AppFreeAddon();
}

void Close(HWND frame) {
    if (state.complete && AskWhetherToClose(frame)) {
        ShutDown(frame);
        DestroyWindow(frame);
    }
}

// Another program can ask at any time, but a dialog's caller would return to windows and records that are gone.
LRESULT OnClose(HWND frame) {
    if (!AppIsInDialog())
        Close(frame);
    else if (App().restarting)
        SetTimer(frame, kRestartTimer, kRestartRetryMs, nullptr);  // the user said yes: not lost, only delayed
    else
        MessageBeep(MB_OK);
    return 0;
}

// Until WM_ENDSESSION says so, another program can still call the shutdown of Windows off.
LRESULT OnEndSession(HWND frame, bool ending) {
    if (ending && state.complete) {
        App().restarting = false;
        ShutDown(frame);
        DestroyWindow(frame);
    }
    return 0;
}

LRESULT OnDestroy(HWND frame) {
    DdeUninitServer();
    UtWinHelp(frame, AppHelpFile(), HELP_QUIT, 0);
    TreeDestroy(TreeGetWindow());
    App().projectTree = nullptr;
    // Before the MDI client, whose data Wine frees first and then reads on behalf of the children that are left.
    DestroyMdiChild(WsGetEditor());
    App().projectEditor = nullptr;
    DestroyToolBar();
    DoneStatusLine();
    KillTimer(frame, kBackupTimer);
    KillTimer(frame, kRestartTimer);
    DragAcceptFiles(frame, FALSE);
    PostQuitMessage(0);
    return 0;
}

void ForgetWindows() {
    App().frame = App().mdiClient = App().commentPopup = nullptr;
}

// ---- The rest

LRESULT SetBackupTimer(HWND frame, bool running) {
    KillTimer(frame, kBackupTimer);
    if (running && PrefGet(PREF_BACKUP)) {
        SetTimer(frame, kBackupTimer, kBackupTickMs, nullptr);
        PrjResetBackupTicks();
    }
    return 0;
}

void RunTimers(bool running) {
    DbgSetTimerState(running ? DbgTimerState::Resumed : DbgTimerState::Paused);
    FileModeSetTimer(running);
    TraceSetTimer(running);
}

// Messages that the frame only takes note of before their default processing.
void Observe(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ENTERMENULOOP: FrameHideComment(); break;
    case WM_ACTIVATE:
        // A dialog that opens under a resting mouse would have the popup lying on it.
        FrameHideComment();
        if (LOWORD(wParam) != WA_INACTIVE || !lParam)
            RunTimers(true);
        break;
    case WM_CANCELMODE: RunTimers(false); break;
    // A box over a modeless dialog disables the frame as well, and gives the activation back to the dialog.
    case WM_ENABLE:
        if (wParam)
            RunTimers(true);
        break;
    case WM_SYSCOLORCHANGE:
    case WM_WININICHANGE: UtSendToChildren(frame, message, wParam, lParam); break;
    case WM_QUERYNEWPALETTE:
    case WM_PALETTECHANGED:
        TrplotForwardPalette(message, wParam, lParam);
        Plot3dForwardPalette(message, wParam, lParam);
        break;
    case WM_TIMER:
        if (wParam == kBackupTimer)
            PrjBackupTick();
        if (wParam == kRestartTimer) {
            KillTimer(frame, kRestartTimer);
            PostMessageA(frame, WM_CLOSE, 0, 0);
        }
        break;
    case WM_NCDESTROY: ForgetWindows(); break;
    }
}

std::optional<LRESULT> Answer(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return OnCreate(frame);
    case WM_COMMAND: return OnFrameCommand(wParam, lParam);
    case WM_HELP: return OnFrameCommand(IDM_HELPWINDOW, 0);
    case WM_SIZE:  // Kestil keeps the MDI client clear of the bars and the tree
    case WM_INITMENUPOPUP: return 0;
    case WM_DROPFILES: return OpenDroppedFile(reinterpret_cast<HDROP>(wParam));
    case WMU_BACKUPTIMER: return SetBackupTimer(frame, wParam != 0);
    case WM_CLOSE: return OnClose(frame);
    case WM_QUERYENDSESSION: return AskWhetherToClose(frame);
    case WM_ENDSESSION: return OnEndSession(frame, wParam != 0);
    case WM_DESTROY: return OnDestroy(frame);
    }
    if (const auto answer = OnControllerMessage(message, wParam, lParam))
        return answer;
    return OnRemoteMessage(message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK FrameWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Observe(window, message, wParam, lParam);
    if (const auto answer = Answer(window, message, wParam, lParam))
        return *answer;
    return DefFrameProcA(window, AppMdiClient(), message, wParam, lParam);
}

HWND FrameCreate() {
    const SIZE size = InitialSize();
    const HWND frame = CreateWindowExA(0, kFrameClass, "", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0,
                                       0, size.cx, size.cy, nullptr, MenuGetMain(), UtGetAppInstance(), nullptr);
    if (!frame)
        UtInternalError("CreateWindow");
    return frame;
}

void FrameFatalExit(int exitCode) {
    // Whatever failed may fail again on the way out.
    static bool exiting = false;
    if (!std::exchange(exiting, true)) {
        Close(AppFrame());
        PrjUnlockFile();
        // A frame that refused to close still has windows that call into the libraries.
        if (!AppFrame())
            AppFreeLibraries();
    }
    ExitProcess(exitCode);
}

std::optional<std::string> FrameTakeProjectToReopen() {
    return std::exchange(state.projectToReopen, std::nullopt);
}

void FrameResetWorkspace() {
    if (IsIconic(AppFrame()))
        return;
    SetTreeViewInfo(TreeGetWindow(), Width(ClientRect(AppFrame())) / 4, GetTreeViewInfo().shown);
    // Not the client rectangle, which scroll bars make smaller for as long as the editor is too large.
    const RECT room = WindowRect(AppMdiClient());
    LayoutPlaceWindow(WsGetEditor(), {0, 0, Width(room), Height(room) * 3 / 4});
}

}  // namespace qv
