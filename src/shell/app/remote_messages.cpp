/*
 * Answers the window messages by which another program drives the frame, and passes the partner
 * system's DDE messages on to the partner functions. OnRemoteMessage deals with the conversation
 * itself and hands the rest to OnTaggedMessage, which checks the tag in wParam, borrows the record
 * behind lParam and lets the record's type pick the Serve overload. What must last from one
 * message to the next sits in one RemoteState. A client therefore sends RCUM_COMPUTE before it
 * reads fresh values, and repeats RCUM_GETITFC until the answer is 0.
 */
#include "shell/app/remote_messages.h"

#include <dde.h>

#include <algorithm>

#include "debug/controller.h"
#include "debug/debug_window.h"
#include "debug/partner.h"
#include "debug/remote_control.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "platform/win/geometry.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "shell/app/file_commands.h"
#include "shell/project/error_list.h"
#include "shell/project/project_file.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/frame.h"
#include "shell/services/menus.h"
#include "shell/services/remote_records.h"

namespace qv {
namespace {

// Answers of RCUM_FILESTATE to a request for a new project.
constexpr LRESULT kNewProjectMade = 3;
constexpr LRESULT kNewProjectCancelled = 0x8001;

// States that RCUM_GETSTATE reports.
constexpr int kStateRemoteMode = 4;
constexpr int kStateEditing = 5;
constexpr int kStateDebugging = 7;

// Lies above the low word that carries the index, so index 0 is answered as 0x10000 and index 5 as
// 0x10005, while a plain 0 means that the name was not found.
constexpr LRESULT kIndexFound = 0x10000;

struct RemoteState {
    HWND partner = nullptr;
    bool valuesFresh = false;    // computed, but not read yet
    std::size_t nextObject = 0;  // where the walk over the interfaces goes on
};

RemoteState state;

// ---- The partner window

void SetPartner(HWND partner) {
    // The remote flag, the engine's modal state and the Exit item all follow from whether there is
    // a partner, so they change together here, and a null partner undoes all three.
    state.partner = partner;
    UtSetRemoteControlled(partner != nullptr);
    Engine().TSProjectMessage(PRJMSG_SYSMODAL, partner != nullptr);
    MenuEnableItem(MENUIDX_FILE, IDM_EXIT, partner == nullptr);
}

// The file commands come back and the answer is 1 even when no mode was running, so a repeated
// stop request gets the same answer.
LRESULT StopModeAndUnlock() {
    if (DbgIsRunning())
        DbgStopMode(AppFrame(), true);
    FrameEnableFileCommands(true);
    return 1;
}

// The frame's own greeting comes back to it, since it is a broadcast.
LRESULT OnPartnerHello(HWND sender) {
    if (sender != AppFrame() && IsWindow(sender))
        SetPartner(sender);
    return 0;
}

// The remote-control client has left, so a partner that greeted the frame is told too.
LRESULT OnPartnerLeave() {
    // DismissPartner returns early when no partner is set, so the state is also cleared here.
    DismissPartner();
    SetPartner(nullptr);
    StopModeAndUnlock();
    return 0;
}

// ---- Projects, windows and modes

bool IsOpen(const std::string& path) {
    // Compares text, so another spelling of the same file, such as a relative path, counts as a
    // different project.
    return EqualsNoCase(path, PrjGetPathPart(PathPart::FullPath));
}

LRESULT Serve(const RcuFileState& request) {
    if (request.operation == kRcuNewProject)
        return FrameCommand(IDM_NEW) ? kNewProjectMade : kNewProjectCancelled;
    if (request.operation != kRcuOpenProject)
        return 0;
    const std::string path = request.path;
    if (!IsOpen(path))
        PrjOpen(path, {.check = true, .byPartner = true});
    // Success is judged by what is open now, not by a result of PrjOpen. A project that is open
    // while the error list is showing is answered 0.
    return IsOpen(path) && ErrListIsClosed();
}

LRESULT ChangeWindow(const RcuSetState& request) {
    const HWND window = request.window == kRcuFrame           ? AppFrame()
                        : request.window == kRcuProjectEditor ? WsGetEditor()
                                                              : nullptr;
    // Null covers three cases: no window was asked for, which is answered 1, and an unknown window
    // or a missing project editor, which are answered 0.
    if (!window)
        return request.window == kRcuNoWindow;
    // A show is answered 0 even when it is done, unlike a move: partners read the answer so.
    if (request.operation == kRcuShow) {
        ShowWindow(window, request.showCommand);
        if (window == AppFrame())
            UpdateWindow(window);
        return 0;
    }
    // Restored first, so that the new position goes to the window itself and not to its icon.
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    // A plain move uses the corner alone and ignores the right and bottom of the rectangle.
    if (request.operation == kRcuMove)
        UtMoveWindow(window, {request.rect.left, request.rect.top});
    else
        PlaceWindow(window, request.rect);
    return 1;
}

// The mode that runs after the command decides the answer. A start that failed leaves the file
// commands as they were.
LRESULT StartMode(DbgMode mode, bool lockCommands = true) {
    FrameCommand(DbgCommandOf(mode));
    if (DbgGetMode() != mode)
        return 0;
    if (lockCommands)
        FrameEnableFileCommands(false);
    return 1;
}

LRESULT Serve(const RcuSetState& request) {
    switch (request.operation) {
    case kRcuMove:
    case kRcuMoveAndSize:
    case kRcuShow: return ChangeWindow(request);
    case kRcuStartRemoteMode: return DbgGetAddonRun() ? 0 : StartMode(DBGMODE_RCU);
    case kRcuStartInteractive: return StartMode(DBGMODE_INTERACTIVE);
    case kRcuStartOnlineEdit: return StartMode(DBGMODE_ONLINEEDIT);
    // Online view leaves the file commands enabled if there is a window of the DDE partner.
    case kRcuStartOnlineView: return StartMode(DBGMODE_ONLINEVIEW, !PartnerGetWindow());
    case kRcuStopMode: return StopModeAndUnlock();
    default: return 0;
    }
}

// Every mode other than none and the remote one is reported as debugging, so online edit gives 7.
// Show state and rectangle are filled in for the frame only; otherwise the record keeps what it
// held.
LRESULT Serve(RcuGetState& reply) {
    reply.path = PrjGetPathPart(PathPart::FullPath);
    const DbgMode mode = DbgGetMode();
    reply.state = mode == DBGMODE_NONE ? kStateEditing : mode == DBGMODE_RCU ? kStateRemoteMode : kStateDebugging;
    if (reply.window == kRcuFrame) {
        // Minimised is tested first, because IsWindowVisible is also true for a minimised window.
        reply.showState = IsIconic(AppFrame()) ? SW_MINIMIZE : IsWindowVisible(AppFrame()) ? SW_SHOW : SW_HIDE;
        reply.rect = WindowRect(AppFrame());
    }
    return 1;
}

// ---- Variables and their values

std::optional<int> EngineIndexOf(const std::string& name) {
    int index = 0;
    std::int16_t kind = 0;
    return Engine().ExtLinkGetLvIndex(name.c_str(), EXTLINK_BY_INDEX, &index, &kind) ? std::optional(index)
                                                                                     : std::nullopt;
}

// Hands out one interface per message and goes on from where the last call stopped. With three
// objects, of which the first has no variable, the calls leave nextObject at 2 and then 3; the
// next one answers 0 and rewinds, so a further request starts from the beginning.
LRESULT Serve(RcuInterface& reply) {
    for (const auto objects = AppProject().objects(); state.nextObject < objects.size();) {
        if (const LingVar* variable = objects[state.nextObject++].variable) {
            reply = {static_cast<char>(variable->kind), static_cast<char>(ItfcGetMethod(*variable)),
                     EngineIndexOf(variable->name).value_or(0), variable->name};
            return 1;
        }
    }
    state.nextObject = 0;
    return 0;
}

LRESULT Serve(const RcuVariableName& request) {
    const auto index = EngineIndexOf(request.name);
    return index ? kIndexFound | LOWORD(*index) : 0;
}

LRESULT Serve(const RcuCrispValue& request) {
    return RcuIsInterfaceIndex(request.engineIndex) &&
           Engine().ExtLinkSetCrispValue(EXTLINK_BY_INDEX, request.engineIndex, request.value);
}

// Stops at the first value that fails, so those before it are already set when the answer is 0.
// The test for an empty list is needed because all_of would call it a success.
LRESULT Serve(const RcuSetCrispValues& request) {
    return !request.values.empty() &&
           std::ranges::all_of(request.values, [](const RcuCrispValue& value) { return Serve(value) != 0; });
}

// Tries every entry and marks each one, so a client can see which failed when the answer is 0. The
// fresh flag is cleared after the loop, not inside it, so that all entries are read with the same
// setting.
LRESULT Serve(RcuGetCrispValues& reply) {
    for (auto& [index, value, wasRead] : reply.entries)
        wasRead = RcuIsInterfaceIndex(index) &&
                  Engine().ExtLinkGetCrispValue(EXTLINK_BY_INDEX, index, &value, state.valuesFresh);
    state.valuesFresh = false;
    return std::ranges::all_of(reply.entries, &RcuGetCrispValues::Entry::wasRead);
}

LRESULT Compute() {
    Engine().FuzzyTask(1);
    DbgRequestOutputValues();
    state.valuesFresh = true;
    return 1;
}

// Without the tag lParam is not looked at, and without a record no Serve runs; both are answered
// 0.
template <class Record>
LRESULT ServeLent(bool tagged, LPARAM lParam) {
    Record* record = tagged ? Lent<Record>::From(lParam) : nullptr;
    return record ? Serve(*record) : 0;
}

// A known message with a wrong tag still gets an answer. Only an unknown message gives nullopt.
std::optional<LRESULT> OnTaggedMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const bool tagged = wParam == RCUM_TAG;
    switch (message) {
    case RCUM_PARTNERHELLO: return tagged ? OnPartnerHello(reinterpret_cast<HWND>(lParam)) : 0;
    case RCUM_PARTNERLEAVE: return tagged ? OnPartnerLeave() : 0;
    case RCUM_FILESTATE: return ServeLent<RcuFileState>(tagged, lParam);
    case RCUM_SETSTATE: return ServeLent<RcuSetState>(tagged, lParam);
    case RCUM_GETSTATE: return ServeLent<RcuGetState>(tagged, lParam);
    case RCUM_GETONLINEINDEX: return ServeLent<RcuVariableName>(tagged, lParam);
    case RCUM_SETCRISPVAL: return ServeLent<RcuCrispValue>(tagged, lParam);
    case RCUM_SETCRISPVALS: return ServeLent<RcuSetCrispValues>(tagged, lParam);
    // Clients have always been answered 1 by these two when the tag is missing.
    case RCUM_COMPUTE: return tagged ? Compute() : 1;
    case RCUM_GETCRISPVALS: return tagged ? ServeLent<RcuGetCrispValues>(tagged, lParam) : 1;
    case RCUM_GETITFC:
        // The high word of wParam asks for a restart of the walk, so the tag is compared with the
        // low word alone.
        if (LOWORD(wParam) == RCUM_TAG && HIWORD(wParam))
            state.nextObject = 0;
        return ServeLent<RcuInterface>(LOWORD(wParam) == RCUM_TAG, lParam);
    default: return std::nullopt;
    }
}

// ---- The DDE conversation

// Only the acknowledgement that makes the conversation announces it; others are answers to pokes, or strays.
void OnPartnerAck(WPARAM wParam, LPARAM lParam) {
    const bool connected = PartnerOnAck(AppFrame(), wParam, lParam);
    PartnerSetConvState(AppFrame(), PartnerConvState::Idle);
    // Posted, not sent, so the frame finishes this acknowledgement before it handles the
    // announcement.
    if (connected)
        PostMessageA(AppFrame(), WMU_PARTNERCONNECTED, 0, 0);
}

}  // namespace

std::optional<LRESULT> OnRemoteMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WMU_PARTNERCONNECT: PartnerInitiate(AppFrame(), "K72_DDESERVER", "K72_NOTIFYSERV"); return 0;
    case WM_DDE_ACK: OnPartnerAck(wParam, lParam); return 0;
    case WMU_PARTNERCONNECTED: PartnerNotifyState(PARTNER_CONNECTED); return 0;
    case WM_DDE_TERMINATE: PartnerOnTerminate(AppFrame(), reinterpret_cast<HWND>(wParam)); return 0;
    case WMU_PARTNERTGMREPLY: PartnerOnTelegramReply(lParam); return 0;
    default: return OnTaggedMessage(message, wParam, lParam);
    }
}

void EndPartnerConversation() {
    if (const HWND server = PartnerGetWindow())
        PartnerTerminate(AppFrame(), server);
}

void DismissPartner() {
    if (!state.partner)
        return;
    // SendNotifyMessage does not wait for a window of another thread, so a partner that hangs
    // cannot hold up the exit. It must come before SetPartner, which clears the handle.
    SendNotifyMessageA(state.partner, RCUM_PARTNERLEAVE, RCUM_TAG, 0);
    SetPartner(nullptr);
}

}  // namespace qv
