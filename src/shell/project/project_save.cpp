// Saving projects, and their automatic backup copies.
#include "base/path.h"
#include "base/scope.h"
#include "debug/partner.h"
#include "platform/win/file_system.h"
#include "model/qvl/writer.h"
#include "model/records/project.h"
#include "platform/kestil/dates.h"
#include "platform/kestil/profile.h"
#include "platform/win/ansi_text.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "resources/ids/common.h"
#include "resources/ids/project_file.h"
#include "shell/project/file_environment.h"
#include "shell/project/info_sheet.h"
#include "shell/project/project_file.h"
#include "shell/project/project_lock.h"
#include "shell/project/project_name.h"
#include "shell/services/addon.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/frame.h"
#include "shell/services/layout.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

constexpr PrjWriteMode kOrdinarySave{.setLastChange = true, .layout = true};
// Eight characters, a dot and an extension of three: the longest name on a volume without long
// file names.
constexpr DWORD kShortNameLength = 12;

struct {
    int minutes = 0;       // Since the last copy.
    bool writing = false;  // The timer goes on under the warning of a copy that failed.
} backupState;

bool HasUnsavedChanges() {
    return AppIsModified() || Engine().TSEvaluateCommand(CMD_QUERYTIMESTAMP, nullptr);
}

// Builds the whole text in memory before SaveSafely gets it. The header takes its name from
// headerPath and not from path, so a backup copy still carries the file name of its project.
SaveResult WriteText(const std::string& path, const std::string& headerPath, bool backup) {
    const std::string text = QvlWriteProject(AppProject(), {.fileName = GetFileName(headerPath),
                                                            .shellName = EngineShellName(),
                                                            .dateFormat = DefaultsGetWinIniDateFormat(),
                                                            .toOem = OemFromAnsi});
    const auto appendTimeStamp = [backup](const std::string& file) {
        return Engine().TSnose(backup ? NOSE_COPY_SAVED : NOSE_SAVED, file.c_str()) != 0;
    };
    WindowsFileSystem files;
    return SaveSafely(files, path, text, backup ? PreviousVersion::Drop : PreviousVersion::KeepAsBak, appendTimeStamp);
}

// A file cannot be replaced while it is held. If the save fails, the project stays with the file that it had.
SaveResult WriteAndLock(const std::string& path, const std::string& headerPath) {
    // Has to be read while the lock still stands. On a Save As from A to B, A is released; after a
    // success B is held, after a failure A again.
    const std::string heldBefore = PrjGetLockedPath();
    PrjUnlockFile();
    const SaveResult result = WriteText(path, headerPath, false);
    PrjLockFile(result == SaveResult::Saved ? path : heldBefore);
    return result;
}

// GetShortPathNameA returns 0 on failure and the size it needs when the buffer is too small; both
// cases fall back to the long name.
std::string ShortFileName(const std::string& path) {
    char shortPath[MAX_PATH];
    const DWORD length = GetShortPathNameA(path.c_str(), shortPath, sizeof shortPath);
    return GetFileName(length > 0 && length < sizeof shortPath ? shortPath : path);
}

// The last character gives way to an exclamation mark, so PUMP.TXT is copied to PUMP.TX! in the
// backup folder.
std::string BackupPath(const std::string& folder, const std::string& projectPath) {
    // Stays at MAX_PATH if the query fails, and the long name is then used. The query wants the
    // root with its backslash, which is the first three characters of a folder on a drive.
    DWORD longestName = MAX_PATH;
    GetVolumeInformationA(folder.substr(0, 3).c_str(), nullptr, 0, nullptr, &longestName, nullptr, nullptr, 0);
    std::string path =
        JoinPath(folder, longestName <= kShortNameLength ? ShortFileName(projectPath) : GetFileName(projectPath));
    path.back() = '!';
    return path;
}

}  // namespace

bool PrjWriteFile(const std::string& path, const std::string& headerPath, PrjWriteMode mode) {
    const FileActivity activity(StatusText::Writing);
    // Kept for a failed save. Today's date must be in the project before the text is written from
    // it, so a failure has to put the old one back.
    const Date lastChange = AppProject().info.lastChange;
    if (mode.setLastChange)
        PrjSetLastChangeToday();

    const SaveResult result = mode.backup ? WriteText(path, headerPath, true) : WriteAndLock(path, headerPath);
    if (result != SaveResult::Saved) {
        AppProject().info.lastChange = lastChange;
        ShowWarning(AppFrame(), result == SaveResult::CannotCreate ? IDS_CANNOT_CREATE_FILE : IDS_SAVE_FAILED, {path});
        return false;
    }

    // Backup copies come through here too, with the path of the copy; the partner below hears only
    // of saves of the project itself.
    if (const AddonApi* addon = Addon())
        addon->AddonProjectSaved(path.c_str());
    if (mode.layout && PrefGet(PREF_SAVEWINCONFIG))
        LayoutWrite(path, LayoutPath::OfProject);
    if (!mode.backup)
        PartnerNotifyCommand(PARTNERCMD_SAVED, path);
    return true;
}

bool PrjSave() {
    const std::string path = PrjGetPathPart(PathPart::FullPath);
    if (!PrjWriteFile(path, path, kOrdinarySave))
        return false;
    AppClearModified();
    return true;
}

// The project takes its new name only once the file is written, so a failure leaves name and flag
// as they were.
bool PrjSaveAs(const std::string& path) {
    const std::string fullPath = PrjNormalPath(path);
    if (!PrjWriteFile(fullPath, fullPath, kOrdinarySave))
        return false;
    PrjClearFromTarget();
    AppClearModified();
    // Must come before the directory is asked for, or the old folder would be set.
    PrjSetName(fullPath);
    // The file dialogs for what is made from the project start beside it, as after opening it.
    DefaultSetDir(PrjGetPathPart(PathPart::Directory), DirSlot::Projects);
    return true;
}

// IDYES means that the caller may go on, with nothing unsaved or the changes just saved. IDNO
// means that the user gives them up, and IDCANCEL that the caller must stop, which is also the
// answer during loading and after a save that failed.
int PrjQuerySaveChanges() {
    if (PrjIsLoading())
        return IDCANCEL;
    if (!HasUnsavedChanges())
        return IDYES;
    const UINT buttons = AppIsRestarting() ? MB_YESNO : MB_YESNOCANCEL;
    const int answer = UtMessageBoxId(AppFrame(), buttons | MB_ICONQUESTION, MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES,
                                      {PrjGetPathPart(PathPart::Name)});
    if (answer != IDYES)
        return answer;
    return FrameCommand(IDM_SAVE) ? IDYES : IDCANCEL;
}

// With a preference of 10, nine ticks only count and the tenth makes the copy. Ticks that arrive
// during a copy are not counted, because the first test already ends the condition.
void PrjBackupTick() {
    if (backupState.writing || ++backupState.minutes < PrefGet(PREF_BACKUPMINUTES))
        return;
    // Reset before the tests below, so a project without changes waits a full period for the next
    // try.
    backupState.minutes = 0;
    const ScopedValue writing(backupState.writing, true);
    if (PrjIsLoading() || !HasUnsavedChanges())
        return;

    const std::string folder = UtGetAppDir() + "BACKUP";
    if (!IsValidPath(folder))
        CreateDirectoryA(folder.c_str(), nullptr);
    const std::string projectPath = PrjGetPathPart(PathPart::FullPath);
    const std::string backupPath = BackupPath(folder, projectPath);
    // The user may have opened the backup copy itself.
    if (PrjNormalPath(backupPath) != projectPath)
        PrjWriteFile(backupPath, projectPath, {.setLastChange = true, .backup = true});
}

void PrjResetBackupTicks() {
    backupState.minutes = 0;
}

}  // namespace qv
