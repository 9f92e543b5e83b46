#include "shell/services/frame.h"

#include "platform/kestil/file_dialog.h"
#include "platform/kestil/frame.h"
#include "platform/kestil/profile.h"
#include "platform/win/module.h"
#include "platform/win/process.h"
#include "resources/ids/commands.h"
#include "resources/ids/frame.h"
#include "resources/ids/messages.h"
#include "shell/services/app_state.h"
#include "shell/services/engine.h"
#include "shell/services/preferences.h"

namespace qv {

LRESULT FrameCommand(int command, LPARAM lParam) {
    return SendMessageA(AppFrame(), WM_COMMAND, command, lParam);
}

bool FrameIsArranging() {
    return App().arranging;
}

std::optional<std::string> FrameSelectFile(HWND owner, int filterId, int titleId, bool save) {
    FileRequest request;
    request.owner = owner;
    request.resources = UtGetResInstance();
    request.save = save;
    request.filterId = filterId;
    request.title = UtLoadString(titleId);
    if (save)
        request.name = App().hooks.proposeFileName();
    return SelectFile(request);
}

void FrameShowInTextEditor(HWND owner, const std::string& path) {
    const std::string commandLine = QuotedCommandLine(PrefGetTextEditor(), path);
    if (!StartProgram(commandLine))
        ShowError(owner, IDS_EDITOR_NOT_STARTED, {commandLine});
}

void FrameRestartBackupTimer() {
    SendMessageA(AppFrame(), WMU_BACKUPTIMER, TRUE, 0);
}

void FrameStopBackupTimer() {
    SendMessageA(AppFrame(), WMU_BACKUPTIMER, FALSE, 0);
}

void FramePostPartnerConnect() {
    PostMessageA(AppFrame(), WMU_PARTNERCONNECT, 0, 0);
}

int FramePartnerCommand(int type, std::string_view text) {
    enum { kWriteKnowledgeBase = 1, kSetFolder = 2 };
    if (text.empty())
        return 0;
    const std::string path(text);
    if (type == kWriteKnowledgeBase) {
        const int result = Engine().TSEvaluateCommand(CMD_GEN_KBM, path.c_str());
        SLSetDefText();
        return result;
    }
    if (type == kSetFolder)
        DefaultSetDir(path, DirSlot::Partner);
    return type == kSetFolder;
}

}  // namespace qv
