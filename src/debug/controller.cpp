#include "debug/controller.h"

#include <utility>

#include "debug/analyzer_calls.h"
#include "debug/batch_mode.h"
#include "debug/dde_links.h"
#include "debug/dde_server.h"
#include "debug/debug_state.h"
#include "debug/debug_window.h"
#include "debug/file_mode.h"
#include "debug/link_failure_page.h"
#include "debug/mode_commands.h"
#include "debug/online_channel.h"
#include "debug/online_session.h"
#include "debug/online_wizards.h"
#include "debug/partner.h"
#include "debug/trace_dialog.h"
#include "debug/value_traffic.h"
#include "model/records/project.h"
#include "platform/kestil/frame.h"
#include "platform/win/module.h"
#include "platform/win/window.h"
#include "resources/ids/commands.h"
#include "resources/ids/common.h"
#include "resources/ids/debug.h"
#include "shell/project/project_file.h"
#include "shell/services/analyzer_tree.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/frame.h"
#include "shell/services/kernel_updates.h"
#include "shell/services/layout.h"
#include "shell/services/menus.h"
#include "shell/services/online_tree.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

// ---- What a mode needs besides the debug window

bool DbgOpenSerialLink() {
    if (Engine().TSSerialLink(SERIAL_OPEN, Dbg().window))
        return true;
    UtMessageBoxId(Dbg().window, MB_ICONERROR, MBCAP_FAILURE, IDS_DEBUG_SERIAL_FAILED);
    return false;
}

// File mode and the serial link bring their own source of input values.
bool HasValueSource(DbgMode mode) {
    return mode == DBGMODE_FILE || mode == DBGMODE_SERIAL;
}

bool OpenValueSource(DbgMode mode) {
    if (!HasValueSource(mode))
        return true;
    return mode == DBGMODE_FILE ? FileModeStart() : DbgOpenSerialLink();
}

void CloseValueSource(DbgMode mode) {
    if (mode == DBGMODE_FILE)
        FileModeClose();
    else if (mode == DBGMODE_SERIAL)
        Engine().TSSerialLink(SERIAL_CLOSE, Dbg().window);
}

void DbgBuildAdviseTables() {
    DdeConnectLinks(/*inputs=*/Dbg().mode == DBGMODE_INTERACTIVE, /*outputs=*/true);
    DdeSetValueTopic(PrjGetPathPart(PathPart::Name));
    DdeResetPokes();
}

void DbgFreeAdviseTables() {
    DdeDisconnectLinks(/*inputs=*/Dbg().mode == DBGMODE_INTERACTIVE, /*outputs=*/true);
    DdeClearValueTopic();
}

void TellPartnerIfOnline() {
    if (!DbgIsOnline(Dbg().mode))
        return;
    PartnerNotifyState(PARTNER_ONLINESTART);
    Dbg().partnerNotified = true;
}

void TellPartnerOnlineEnded() {
    if (std::exchange(Dbg().partnerNotified, false))
        PartnerNotifyState(PARTNER_ONLINEEND);
}

// ---- Becoming the current mode

// Shows the current mode wherever the program tells of it.
void ShowMode() {
    MenuEnableAddon(Dbg().mode == DBGMODE_INTERACTIVE);
    SetWindowTextA(Dbg().window, DbgFormatModeCaption(Dbg().mode, true).c_str());
    TreeUpdateAnalyzers(TREEANA_SETCAPTION);
    DbgUpdateEditCommands();
    DbgUpdateValueEntry();
}

void AnnounceMode() {
    Engine().DBGControlSendMessage(DBGM_MODECHANGED, nullptr, Dbg().mode, 0);
}

// Makes the mode current and tells the windows. Its value source or target must be ready.
void EnterMode(DbgMode mode) {
    const DbgMode previous = std::exchange(Dbg().mode, mode);
    DbgMarkMode(previous, false);
    DbgMarkMode(mode, true);
    if (previous == DBGMODE_INTERACTIVE && mode != previous)
        DdeDisconnectLinks(/*inputs=*/true, /*outputs=*/false);
    if (DbgIsOnline(previous) && !DbgIsOnline(mode)) {
        FrameRestartBackupTimer();
        TellPartnerOnlineEnded();
    }
    ShowMode();
    AnnounceMode();
}

// The first refresh may find the link broken and fall back to interactive debugging. A remote-control client, whose
// mode lost nothing in the switch, then gets its run back.
void StartMonitoring(DbgMode previous) {
    DbgBeginOnline();
    if (Dbg().mode == DBGMODE_INTERACTIVE && previous == DBGMODE_RCU)
        EnterMode(previous);
    if (Dbg().mode == DBGMODE_ONLINEEDIT)
        LvEdSendCrispInputs(Dbg().window, {}, AppProject().outputs());
    TreeUpdateOnline(TREEONL_REFRESH);
    TellPartnerIfOnline();
}

// ---- Starting and switching

// Opens the debug window, whose creation loads the project into the kernel. When that fails the engine says why.
bool LoadProject(DbgMode mode) {
    if (!Engine().DBGControlSendMessage(DBGM_RESETQUEUE, nullptr, mode, 0))
        return false;
    if (DbgCreateWindow(mode))
        return true;
    DbgEndMode(nullptr, true);
    return false;
}

void RunBatchAlone() {
    if (!LoadProject(DBGMODE_BATCH))
        return;
    for (const LingVar* output : AppProject().outputs()) {
        if (output->method == ITFC_OUT_FORCE)
            Engine().SetCrispValue(output->id, output->value);
    }
    BatchRun();
    DbgEndMode(nullptr, true);
}

void RunBatchInsideMode() {
    DbgSetTimerState(DbgTimerState::Stopped);
    BatchRun();
    DbgSetTimerState(DbgTimerState::Started);
    TellPartnerIfOnline();
}

void StopRun() {
    if (!DbgStopMode(nullptr, true))
        TellPartnerIfOnline();
}

void StartRun(DbgMode mode) {
    if (!LoadProject(mode))
        return;
    if (!OpenValueSource(mode)) {
        DbgEndMode(nullptr, true);
        return;
    }
    if (mode == DBGMODE_FILE)
        AnnounceMode();
    DbgBuildAdviseTables();
    DbgUpdateValueEntry();

    // The add-on's command has waited for the kernel.
    if (Dbg().addonRun)
        PostMessageA(AppFrame(), WM_COMMAND, IDM_ADDON, 0);
}

void SwitchRun(DbgMode mode) {
    if (!OpenValueSource(mode))
        return;
    const DbgMode previous = Dbg().mode;  // only now: a link can fail while the user chooses a file
    CloseValueSource(previous);

    const bool leavesOnline = DbgIsOnline(previous) && !DbgIsOnline(mode);
    if (leavesOnline && DbgLeaveOnline(Dbg().window, mode) != OnlineExit::Left) {
        CloseValueSource(mode);
        return;
    }
    if (DbgIsOnline(previous))
        TreeUpdateOnline(TREEONL_REFRESH);

    if (DbgIsOnline(mode) && !DbgConnectTarget(mode)) {
        // The previous mode cannot go on without the source that was closed for the switch.
        if (HasValueSource(previous))
            EnterMode(DBGMODE_INTERACTIVE);
        return;
    }

    EnterMode(mode);
    if (DbgIsOnline(mode))
        StartMonitoring(previous);
    else if (leavesOnline)
        DbgSendCurrentInputs();
    DbgAnalyzers().resetTimePlots();
}

// Connecting needs a loaded kernel, so the run begins as an interactive one.
void StartOnlineRun(DbgMode mode) {
    StartRun(DBGMODE_INTERACTIVE);
    if (Dbg().mode == DBGMODE_INTERACTIVE)
        SwitchRun(mode);
}

void CloseAnalyzers() {
    SLSetResText(UtGetResInstance(), kStatusMain, IDS_DEBUG_CLOSING_ANALYZERS);
    DbgAnalyzers().closeAll();
    SLSetDefText();
    if (Dbg().traceOpen)
        DbgToggleTrace({});
    if (Dbg().ruleStatistics)
        DbgToggleRuleStatistics();
}

}  // namespace

bool DbgRunModeCommand(int command) {
    const bool starting = Dbg().mode == DBGMODE_NONE;
    DbgSwitchMode(command);
    if (starting && Dbg().mode != DBGMODE_NONE && PrefGet(PREF_SAVEWINCONFIG))
        LayoutApplyDebug();
    return Dbg().mode == DbgModeOf(command);
}

void DbgSwitchMode(int command) {
    const DbgMode mode = DbgModeOf(command);
    if (Dbg().busy)
        return;
    if (DbgIsOnline(Dbg().mode) && Dbg().traceOpen && TraceGetTargetOption()) {
        ShowWarning(AppFrame(), IDS_DEBUG_TRACE_RUNNING);
        return;
    }

    const bool running = Dbg().mode != DBGMODE_NONE;
    if (mode == Dbg().mode || mode == DBGMODE_NONE)
        StopRun();
    else if (mode == DBGMODE_BATCH && running)
        RunBatchInsideMode();
    else if (mode == DBGMODE_BATCH)
        RunBatchAlone();
    else if (running)
        SwitchRun(mode);
    else if (DbgIsOnline(mode))
        StartOnlineRun(mode);
    else
        StartRun(mode);
}

bool DbgStopMode(HWND sender, bool destroyWindow) {
    if (Dbg().busy)
        return false;
    if (DbgIsOnline(Dbg().mode))
        return DbgLeaveOnline(sender, DBGMODE_NONE) != OnlineExit::Stays;
    DbgEndMode(sender, destroyWindow);
    return true;
}

void DbgEndMode(HWND sender, bool destroyWindow) {
    if (!Dbg().window)
        return;
    const DbgMode mode = Dbg().mode;

    // A window that never showed a run has no place worth remembering.
    const bool keepLayout = mode != DBGMODE_NONE && PrefGet(PREF_SAVEWINCONFIG);
    if (keepLayout && FileModeGetWindow())
        LayoutCollectFileMode();
    CloseValueSource(mode);
    SetFocus(Dbg().window);
    DbgSetTimerState(DbgTimerState::Stopped);
    DbgMarkMode(mode, false);
    FrameRestartBackupTimer();
    if (keepLayout)
        LayoutCollectDebug();
    CloseAnalyzers();
    DbgFreeAdviseTables();

    Dbg().addonRun = false;
    Dbg().mode = DBGMODE_NONE;
    Engine().DBGControlSendMessage(DBGM_ENDRUN, sender, 0, 0);

    DbgEnableRunCommands(false);
    DbgUpdateEditCommands();
    MenuEnableAddon(true);
    SLSetResText(UtGetResInstance(), kStatusMode, IDS_DEBUG_DESIGN_MODE);
    if (destroyWindow)
        DestroyMdiChild(Dbg().window);
    TellPartnerOnlineEnded();
    TreeUpdateAnalyzers(TREEANA_DELETE);
}

bool DbgDownloadToTarget(int target, int command) {
    if (Dbg().mode == DBGMODE_NONE)
        DbgSwitchMode(IDM_DEBUGINTERACTIVE);
    if (Dbg().mode == DBGMODE_NONE)
        return false;
    Dbg().onlineTarget = target;
    const bool downloaded = Engine().TSOnline(AppFrame(), ONL_DOWNLOAD, target) != 0;
    if (downloaded && LOWORD(command) != 0)
        DbgSwitchMode(LOWORD(command));
    return downloaded;
}

void DbgStartRequestedMode(DbgMode mode) {
    if (mode == DBGMODE_BATCH)
        return;
    Dbg().mode = mode;
    DbgMarkMode(mode, true);
    DbgEnableRunCommands(true);
    TreeUpdateAnalyzers(TREEANA_CREATE);
    ShowMode();

    // File mode is about to send its first record.
    if (mode != DBGMODE_FILE)
        DbgSendCurrentInputs();
}

void DbgFallBackToInteractive(std::size_t misfitValues) {
    DbgSetTimerState(DbgTimerState::Stopped);
    // When the serial link's device failed, the online link did not: a channel that the user opened stays open.
    const bool serial = Dbg().mode == DBGMODE_SERIAL;
    if (serial)
        LinkFailureSetSerialFault(misfitValues);
    OnlineWizShowLinkError();
    LinkFailureSetSerialFault(std::nullopt);
    if (!serial)
        TreeOnlineCommand(Dbg().window, IDM_ONLINEDISCONNECT);
    if (Dbg().mode == DBGMODE_NONE)
        return;

    CloseValueSource(Dbg().mode);
    SetFocus(Dbg().window);
    Dbg().addonRun = false;
    if (!serial)
        Engine().TSOnline(Dbg().window, ONL_DISCONNECT, 0);
    EnterMode(DBGMODE_INTERACTIVE);
}

}  // namespace qv
