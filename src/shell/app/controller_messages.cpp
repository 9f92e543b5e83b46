#include "shell/app/controller_messages.h"

#include <cstring>

#include "base/path.h"
#include "base/scope.h"
#include "base/text.h"
#include "debug/controller.h"
#include "debug/file_mode.h"
#include "debug/partner.h"
#include "docwriter/api/pendrel.h"
#include "platform/win/global_memory.h"
#include "platform/win/module.h"
#include "resources/ids/messages.h"
#include "resources/ids/project_file.h"
#include "shell/app/frame_window.h"
#include "shell/project/project_file.h"
#include "shell/services/app.h"
#include "shell/tree/project_tree.h"

namespace qv {
namespace {

// The text in a global-memory block, which is freed.
std::string TakeText(LPARAM handle) {
    const UniqueGlobal block(reinterpret_cast<HGLOBAL>(handle));
    const LockedGlobal locked(block.get());
    const char* text = locked.As<const char>();
    return text ? std::string(text, strnlen(text, GlobalSize(block.get()))) : std::string();
}

// The name comes from a target or a revision file, and must not decide where the project is saved. Where nothing of
// it is left, the project is named as a new one is.
std::string ProjectFileNamed(const std::string& name) {
    const std::string file = GetFileName(name);
    return ToUpper((file.empty() ? UtLoadString(IDS_DEFAULT_PROJECT_NAME) : file) + ".qvl");
}

LRESULT LoadTemporaryProject(const std::string& name, const std::string& file) {
    if (file.empty())
        return 0;
    const ScopeExit removeFile([&] { DeleteFileA(file.c_str()); });
    if (!PrjOpen(file, {.check = true, .keepName = true}))
        return 0;
    PrjSetNameFromTarget(ProjectFileNamed(name));
    AppSetModified(Modified::ByLoading);
    return 1;
}

LRESULT SaveCopy(const char* path) {
    return path && PrjWriteFile(path, PrjGetPathPart(PathPart::FullPath), {.setLastChange = true, .backup = true});
}

LRESULT PauseForBox(bool pause) {
    DbgSetTimerState(pause ? DbgTimerState::Paused : DbgTimerState::Resumed);
    FileModeSetTimer(!pause);
    return 0;
}

LRESULT SendTelegram(std::uint8_t length, std::uint8_t* data) {
    const PartnerTelegramStatus status = data ? PartnerSendTelegram(length, data) : PartnerTelegramStatus::NotSent;
    if (status == PartnerTelegramStatus::EndDebugMode && DbgIsRunning())
        PostMessageA(AppFrame(), WM_COMMAND, DbgCommandOf(DbgGetMode()), 0);
    return status != PartnerTelegramStatus::NotSent;
}

// Every message that leaves the queue passes here, in whatever loop it is taken.
LRESULT CALLBACK DropPostedAddresses(int code, WPARAM removal, LPARAM lParam) {
    auto* message = reinterpret_cast<MSG*>(lParam);
    if (code == HC_ACTION && message->hwnd && message->hwnd == AppFrame() &&
        (message->message == CTLM_SAVEPROJECT || message->message == CTLM_SENDTELEGRAM))
        message->message = WM_NULL;
    return CallNextHookEx(nullptr, code, removal, lParam);
}

}  // namespace

void GuardControllerMessages() {
    static const HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, DropPostedAddresses, nullptr, GetCurrentThreadId());
    (void)hook;
}

std::optional<LRESULT> OnControllerMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case CTLM_LOADPROJECT:
    case CTLM_UPLOADED: return LoadTemporaryProject(TakeText(static_cast<LPARAM>(wParam)), TakeText(lParam));
    case CTLM_SAVEPROJECT: return SaveCopy(reinterpret_cast<const char*>(lParam));
    case CTLM_FATALEXIT: FrameFatalExit(static_cast<int>(wParam));
    case CTLM_QUERYPRJNAME: PendrelSetPrjName(PrjGetPathPart(PathPart::FullPath).c_str()); return 0;
    case CTLM_MODALBOX: return PauseForBox(wParam != 0);
    case CTLM_SENDTELEGRAM: return SendTelegram(LOBYTE(wParam), reinterpret_cast<std::uint8_t*>(lParam));
    case CTLM_ONLINECHANGED: return SendMessageA(TreeGetWindow(), message, wParam, lParam);
    default: return std::nullopt;
    }
}

}  // namespace qv
