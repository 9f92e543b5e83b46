#include "shell/app/file_commands.h"

#include "base/path.h"
#include "base/scope.h"
#include "debug/controller.h"
#include "docwriter/api/pendrel.h"
#include "model/records/project.h"
#include "platform/kestil/frame.h"
#include "platform/kestil/profile.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "resources/ids/frame.h"
#include "shell/app/frame_window.h"
#include "shell/project/info_sheet.h"
#include "shell/project/project_file.h"
#include "shell/project/recent_files.h"
#include "shell/projecteditor/project_wizards.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/services/app.h"
#include "shell/services/frame.h"
#include "shell/services/layout.h"
#include "shell/services/menus.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

struct FileCommandState {
    bool inWizard = false;  // it has asked about saving already, and makes the skeleton itself
    int failedSaves = 0;
};

FileCommandState state;

bool HasExtension(const std::string& path, std::string_view extension) {
    return EqualsNoCase(GetExtension(path), extension);
}

bool HasNameOfItsOwn() {
    return !PrjHasDefaultName() || PrjIsFromTarget();
}

bool Open(const std::string& path, bool askFirst) {
    if (PrjOpenAuxFile(AppFrame(), path))
        return true;
    const bool opened = PrjOpen(path, {.legacy = HasExtension(path, "qvp"), .check = askFirst});
    if (opened)
        FrameRestartBackupTimer();
    return opened;
}

bool CountFailure(bool written) {
    if (!written)
        ++state.failedSaves;
    return written;
}

void AskForProjectInfo(const std::string& path) {
    if (AppProject().info.title.empty()) {
        const std::string name = GetFileName(path);
        PrjSetTitle(AppProject(), name.substr(0, name.find('.')));
    }
    PrjShowInfoSheet(AppFrame());
}

bool FrameSaveLayoutAs(const std::string& path) {
    const bool wanted = PrefGet(PREF_SAVEWINCONFIG) || AskYesNo(AppFrame(), IDS_ASK_SAVE_LAYOUT);
    return wanted && LayoutWrite(path, LayoutPath::Given);
}

std::string FirstFileOf(HDROP drop) {
    std::string path(DragQueryFileA(drop, 0, nullptr, 0), '\0');
    DragQueryFileA(drop, 0, path.data(), static_cast<UINT>(path.size()) + 1);
    return path;
}

}  // namespace

bool NewEmptyProject() {
    if (!state.inWizard && PrjQuerySaveChanges() == IDCANCEL)
        return false;
    PrjClose();
    PrjSetDefaultName();
    PrjSetCreatedToday();
    PrjSetLastChangeToday();
    FrameResetWorkspace();
    MenuEnableItem(MENUIDX_FILE, IDM_VIEWPROJECT, false);
    MenuEnableItem(MENUIDX_EDIT, IDM_DDELINKS, false);
    FrameRestartBackupTimer();
    return true;
}

bool NewProject() {
    if (!NewEmptyProject())
        return false;
    if (!state.inWizard && !UtIsRemoteControlled() && PrjGenShow(AppFrame()))
        WsRestoreEditor(true);
    return true;
}

void RunProjectWizard() {
    if (PrjQuerySaveChanges() == IDCANCEL)
        return;
    const ScopedValue inWizard(state.inWizard, true);
    PrjWizShow(AppFrame());
}

bool OpenAnyFile(const std::string& path) {
    return Open(path, true);
}

bool SelectAndOpenFile(HWND owner) {
    if (PrjQuerySaveChanges() == IDCANCEL)
        return false;
    const auto path = FrameSelectFile(owner, IDS_FILTER_OPEN_PROJECT, IDS_TITLE_OPEN, false);
    if (!path)
        return false;
    LayoutFreeTables(true);
    return Open(*path, false);
}

void OpenRecentFile(int number) {
    if (const auto path = GetRegCurrentUser(UserSlot::RecentFile, number))
        OpenAnyFile(*path);
}

LRESULT OpenDroppedFile(HDROP drop) {
    const std::string path = ToLower(FirstFileOf(drop));
    DragFinish(drop);
    if (path.find(".qvl") != std::string::npos) {
        PrjOpen(path, {.check = true});
    } else if (path.find(".rev") != std::string::npos) {
        PendrelSetRevFileName(path.c_str());
        PostMessageA(AppFrame(), WM_COMMAND, IDM_REVISIONS, 0);
    }
    return 0;
}

bool SaveProject() {
    const ScopeExit keepFocus([focus = GetFocus()] { SetFocus(focus); });
    if (PrjHasDefaultName())
        return SaveProjectAs();
    return CountFailure(PrjSave());
}

bool SaveProjectAs() {
    const auto path = FrameSelectFile(AppFrame(), IDS_FILTER_SAVE_PROJECT, IDS_TITLE_SAVE_AS, true);
    if (!path)
        return false;
    if (HasExtension(*path, "cfg")) {
        FrameSaveLayoutAs(*path);
        return CountFailure(false);
    }
    if (!HasNameOfItsOwn() && PrefGet(PREF_PROMPTINFO))
        AskForProjectInfo(*path);
    return CountFailure(PrjSaveAs(*path));
}

int FailedSaveCount() {
    return state.failedSaves;
}

std::string ProposeFileName() {
    return HasNameOfItsOwn() ? PrjGetPathPart(PathPart::Name) : std::string();
}

void LoadLayout() {
    const auto path = FrameSelectFile(AppFrame(), IDS_FILTER_OPEN_LAYOUT, IDS_TITLE_OPEN, false);
    if (!path)
        return;
    LayoutFreeTables(true);
    if (PrjOpenAuxFile(AppFrame(), *path))
        PrjAddRecentFile(*path);
}

void SaveLayout() {
    const auto chosen = FrameSelectFile(AppFrame(), IDS_FILTER_SAVE_LAYOUT, IDS_TITLE_SAVE_AS, true);
    if (!chosen)
        return;
    // Only its extension makes a file a layout when it is opened.
    const std::string path = HasExtension(*chosen, "cfg") ? *chosen : *chosen + ".cfg";
    if (FrameSaveLayoutAs(path))
        PrjAddRecentFile(path);
}

void ViewProjectFile() {
    if (!PrjHasDefaultName())
        FrameShowInTextEditor(AppFrame(), PrjGetPathPart(PathPart::FullPath));
}

void ViewAnyFile() {
    if (const auto path = FrameSelectFile(AppFrame(), IDS_FILTER_TEXT_FILES, IDS_TITLE_VIEW_FILE, false))
        FrameShowInTextEditor(AppFrame(), *path);
}

void FrameEnableFileCommands(bool enable) {
    for (const int command : {IDM_NEW, IDM_WIZARD, IDM_OPEN, IDM_NEWEMPTY, IDM_SAVEAS, IDM_REVISIONS})
        MenuEnableItem(MENUIDX_FILE, command, enable);
    for (int command = IDM_RECENTFIRST; command <= IDM_RECENTLAST; ++command)
        MenuEnableItem(MENUIDX_FILE, command, enable);
    for (const int command : {IDM_DEBUGINTERACTIVE, IDM_WIZARD, IDM_NEW, IDM_OPEN, IDM_REVISIONS})
        SetToolBarInfo(command, enable ? ToolState::Inactive : ToolState::Locked);
    DbgUpdateModeCommands(DbgProjectChange::WholeProject, enable);
}

}  // namespace qv
