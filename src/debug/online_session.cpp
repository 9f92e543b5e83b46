/*
 * Runs the life of a link to a target: DbgConnectTarget saves a copy of the project and connects,
 * DbgBeginOnline starts the timer, each tick calls DbgRefreshOnline, and DbgLeaveOnline undoes it
 * all. The timer's state is kept here, while the target and the path of the copy lie in the shared
 * debug record. An empty path there means that no copy exists.
 */
#include "debug/online_session.h"

#include "base/scope.h"
#include "debug/debug_state.h"
#include "debug/online_channel.h"
#include "debug/online_wizards.h"
#include "debug/partner.h"
#include "debug/value_traffic.h"
#include "model/records/project.h"
#include "platform/win/module.h"
#include "platform/win/temp_file.h"
#include "resources/ids/common.h"
#include "resources/ids/debug.h"
#include "shell/project/project_file.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/frame.h"
#include "shell/services/online_tree.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

struct Refresh {
    DbgTimerState timer = DbgTimerState::Stopped;
    bool underWay = false;  // a cycle that shows a box sees further timer messages
    DWORD lastBackupTick = 0;

    bool running() const { return timer == DbgTimerState::Started || timer == DbgTimerState::Resumed; }
} refresh;

void StartTimer(DbgTimerState state) {
    // A second start would reset the running interval, and outside an online mode there is nothing
    // to refresh.
    if (refresh.running() || !DbgIsOnline(DbgGetMode()))
        return;
    if (SetTimer(Dbg().window, kRefreshTimer, AppProject().options.refreshTimeMs, nullptr))
        refresh.timer = state;
    else
        UtMessageBoxId(Dbg().window, MB_ICONERROR, MBCAP_FAILURE, IDS_DEBUG_NO_TIMER);
}

void StopTimer(DbgTimerState state) {
    // A pause asked for after a stop is ignored too, so a later resume cannot bring a stopped
    // timer back.
    if (refresh.timer == DbgTimerState::Stopped)
        return;
    KillTimer(Dbg().window, kRefreshTimer);
    refresh.timer = state;
}

// The copy lets the user go back to the project as it was before the online edits.
void DbgWriteTempProject() {
    DbgDeleteTempProject();
    const std::optional<std::string> path = TempFileName("QV");
    if (!path)
        return;
    Dbg().tempProjectPath = *path;
    // A failed write also clears the path, so that no one takes a partial file for the copy.
    if (!PrjWriteFile(*path, *path, {.backup = true}))
        DbgDeleteTempProject();
}

}  // namespace

void DbgSetTimerState(DbgTimerState state) {
    if (!Dbg().window)
        return;
    // Started works from a stop or a pause, Resumed only from a pause.
    if (state == DbgTimerState::Stopped || state == DbgTimerState::Paused)
        StopTimer(state);
    else if (state == DbgTimerState::Started || refresh.timer == DbgTimerState::Paused)
        StartTimer(state);
}

bool DbgConnectTarget(DbgMode mode) {
    // A switch between the online modes keeps the copy from when online debugging began.
    const bool began = Dbg().tempProjectPath.empty();
    if (began)
        DbgWriteTempProject();
    if (Dbg().onlineTarget < 0)
        Dbg().onlineTarget = TreeGetOnlineTarget();
    if (Engine().TSOnline(AppFrame(), mode == DBGMODE_ONLINEEDIT ? ONL_CONNECT2 : ONL_CONNECT, Dbg().onlineTarget))
        return true;
    // Removes only a copy made by this call; one from an earlier online mode is still needed.
    if (began)
        DbgDeleteTempProject();
    PartnerNotifyState(PARTNER_ONLINEFAILED);
    return false;
}

void DbgBeginOnline() {
    Engine().TSProjectMessage(PRJMSG_ONLINEBEGIN, 0);
    DbgSetTimerState(DbgTimerState::Started);
    FrameStopBackupTimer();
    // Set before the first refresh, which would otherwise measure from an old tick and might back
    // up at once.
    refresh.lastBackupTick = GetTickCount();
    DbgRefreshOnline();
}

void DbgRefreshOnline() {
    if (refresh.underWay)
        return;
    const ScopedValue underWay(refresh.underWay, true);
    // When the tick fails, the run falls back to interactive debugging and no values are
    // requested.
    if (!Engine().TSProjectMessage(PRJMSG_ONLINETICK, 0)) {
        DbgFallBackToInteractive();
        return;
    }

    // Any request can find the link broken, which stops the timer.
    const Project& project = AppProject();
    for (const auto variables : {project.inputs(), project.outputs(), project.intermediates()}) {
        if (refresh.running())
            DbgRequestListValues(variables);
    }

    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it
    // gives 32.
    if (PrefGet(PREF_BACKUP) && GetTickCount() - refresh.lastBackupTick >= kBackupTickMs) {
        refresh.lastBackupTick = GetTickCount();
        PrjBackupTick();
    }
}

OnlineExit DbgLeaveOnline(HWND sender, DbgMode requested) {
    DbgSetTimerState(DbgTimerState::Stopped);
    // The timer is already stopped here, so no cycle runs behind the question. After Cancel it
    // starts again, and neither the mode nor the link has been touched.
    if (Engine().TSOnline(sender, ONL_STAMPDIFFERS, 0) && OnlineWizRunLeave() == LeaveOnlineAnswer::Cancelled) {
        DbgSetTimerState(DbgTimerState::Started);
        return OnlineExit::Stays;
    }

    if (requested == DBGMODE_NONE)
        DbgEndMode(sender, true);
    // The sender's window may be gone by now, in which case the frame stands in for it.
    Engine().TSOnline(IsWindow(sender) ? sender : AppFrame(), ONL_DISCONNECT, 0);
    // Needs the target's number, so the target is reset only after this.
    TreeUpdateOnline(TREEONL_REFRESHONE, Dbg().onlineTarget);
    DbgDeleteTempProject();
    Dbg().onlineTarget = kNoOnlineTarget;

    // The wizard ends the run itself when it restores the project.
    return !DbgIsRunning() ? OnlineExit::RunEnded : OnlineExit::Left;
}

void DbgDeleteTempProject() {
    if (!Dbg().tempProjectPath.empty())
        DeleteFileA(Dbg().tempProjectPath.c_str());
    Dbg().tempProjectPath.clear();
}

}  // namespace qv
