/*
 * Turns the dialog's commands into changes of the revision file. Adding, deleting and changing the
 * password end in Replace, which writes the edited content and then brings the password and index
 * length in Pendrel() up to date. RevReadIndex fills the same two values when a file is opened,
 * and RevExtractProject relies on that index length, so a file has to be read or created before a
 * revision is taken from it. The caller's rows change only after the file has been replaced.
 * Projects pass through temporary files on their way to and from lzari.
 */
#include "docwriter/revision_operations.h"

#include <utility>

#include "base/file.h"
#include "base/path.h"
#include "base/scope.h"
#include "docwriter/library_state.h"
#include "platform/kestil/dates.h"
#include "platform/kestil/dialogs.h"
#include "platform/kestil/file_dialog.h"
#include "platform/kestil/files.h"
#include "platform/kestil/profile.h"
#include "platform/win/file_system.h"
#include "platform/win/module.h"
#include "platform/win/process.h"
#include "platform/win/temp_file.h"
#include "resources/ids/messages.h"
#include "resources/ids/pendrel.h"

namespace qv {
namespace {

// Applies to choosing a password, not to typing one to open a file.
constexpr size_t kMinPasswordLength = 4;
constexpr size_t kMaxReportText = 259;

// Shows the wait cursor for as long as the object lives, so each early return restores the
// previous one.
class WaitCursor {
public:
    WaitCursor() : previous_(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor() { SetCursor(previous_); }

private:
    HCURSOR previous_;
};

// A temporary file that is gone when the operation ends.
class TemporaryFile {
public:
    // The path is empty when no name could be had, so callers test the object before using it.
    explicit TemporaryFile(const char* prefix) : path_(TempFileName(prefix).value_or("")) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!path_.empty())
            DeleteFileA(path_.c_str());
    }

    const std::string& path() const { return path_; }
    explicit operator bool() const { return !path_.empty(); }
    // Hands the file on: it is no longer deleted here.
    std::string Release() { return std::exchange(path_, {}); }

private:
    std::string path_;
};

// A reference into the shared state, not a copy: it shows any later change of the path.
const std::string& RevisionPath() {
    return Pendrel().revisionFilePath;
}

std::string Today() {
    return DefaultsConvertDate(DefaultsGetCurrentDate(), DefaultsGetWinIniDateFormat());
}

std::string Now() {
    return DefaultsConvertTime(DefaultsGetCurrentTime());
}

bool CheckPassword(HWND owner, const std::string& field) {
    // There is one try. Cancelling gives false without a box, a wrong password gives false after
    // one.
    const std::optional<std::string> typed =
        GetPassword(owner, UtLoadString(IDS_REV_ENTER_PASSWORD), kMaxPasswordLength);
    if (!typed)
        return false;
    // A field that cannot be unscrambled gives no value and so equals nothing that was typed.
    if (UnscramblePassword(field) != *typed) {
        PendrelWarning(owner, IDS_REV_WRONG_PASSWORD);
        return false;
    }
    return true;
}

// Each false after its box.
bool Replace(HWND owner, const RevisionFileEdit& edit, UINT failureId) {
    WindowsFileSystem files;
    if (!ReplaceRevisionFile(files, RevisionPath(), edit.content)) {
        PendrelWarning(owner, failureId, {RevisionPath()});
        return false;
    }
    // Only after the file is in place. If writing fails, the state still describes the file on
    // disk.
    PendrelState& state = Pendrel();
    state.knownPassword = edit.passwordField;
    state.indexLength = edit.indexLength;
    return true;
}

}  // namespace

std::optional<OpenedRevisions> RevReadIndex(HWND owner, bool forcePassword, bool quiet) {
    PendrelState& state = Pendrel();
    const std::optional<std::string> content = ReadWholeFile(state.revisionFilePath);
    // Quiet covers only a file that is absent, unreadable or empty. Damage is reported and the
    // password asked for even then.
    if (!content || (quiet && content->empty())) {
        if (!quiet)
            PendrelWarning(owner, IDS_REV_CANNOT_OPEN, {state.revisionFilePath});
        return std::nullopt;
    }
    const std::optional<RevisionHeader> header = ReadRevisionHeader(*content);
    if (!header) {
        PendrelWarning(owner, IDS_REV_DAMAGED, {state.revisionFilePath});
        return std::nullopt;
    }
    if (header->passwordField.empty()) {
        state.knownPassword.clear();
    } else if (forcePassword || header->passwordField != state.knownPassword) {
        // The scrambled fields are compared, so a match with the known one needs no question
        // unless one is forced.
        if (!CheckPassword(owner, header->passwordField))
            return std::nullopt;
        state.knownPassword = header->passwordField;
    }
    RevisionIndex index = ReadRevisionIndex(*content, *header);
    // Kept for RevExtractProject, which hands it to ExtractRevision along with the file.
    state.indexLength = header->indexLength;
    // Both cases still return the rows that could be read, but with complete false, which makes
    // the dialog read-only.
    if (index.state == IndexState::Incomplete)
        PendrelWarning(owner, IDS_REV_INCOMPLETE);
    else if (index.state == IndexState::Damaged)
        PendrelWarning(owner, IDS_REV_PARTLY_DAMAGED, {state.revisionFilePath});
    return OpenedRevisions{std::move(index.rows), index.state == IndexState::Complete};
}

std::optional<std::string> RevAskNewPassword(HWND owner, UINT titleId, bool cancelGivesNone) {
    const std::string& known = Pendrel().knownPassword;
    // ChangePassword gets the old password in plain form, or an empty text when there is none.
    const std::string old = known.empty() ? std::string() : UnscramblePassword(known).value_or("");
    const std::optional<std::string> typed =
        ChangePassword(owner, UtLoadString(titleId), old, kMinPasswordLength, kMaxPasswordLength);
    // An empty field stands for no password, so a caller that must tell cancelling apart passes
    // false, as RevChangePassword does.
    if (!typed)
        return cancelGivesNone ? std::optional<std::string>("") : std::nullopt;
    std::optional<std::string> field = ScramblePassword(*typed, DefaultsGetCurrentDate().day);
    if (!field)
        PendrelWarning(owner, IDS_REV_PASSWORD_FAILED, {RevisionPath()});
    return field;
}

bool RevCreateEmptyFile(HWND owner, const std::string& path, const std::string& passwordField) {
    // The header states its own length, so it is formatted once with zeros just to measure it.
    // This counts on the size being the same whatever the numbers are.
    const auto length = static_cast<uint32_t>(FormatRevisionHeader(passwordField, 0, 0).size());
    // A file that stands under the name keeps it until the new one can take its place.
    WindowsFileSystem files;
    if (!ReplaceRevisionFile(files, path, FormatRevisionHeader(passwordField, 0, length))) {
        PendrelWarning(owner, IDS_REV_CANNOT_OPEN, {path});
        return false;
    }
    PendrelState& state = Pendrel();
    state.knownPassword = passwordField;
    state.indexLength = 0;
    return true;
}

bool RevAddRevision(HWND owner, std::vector<RevisionRow>& rows, const std::string& label, const std::string& comment) {
    const WaitCursor wait;
    PendrelState& state = Pendrel();
    // Both files go at the end of the function, on success as well as on each failure.
    const TemporaryFile compressed("REV");
    const TemporaryFile project("FL");
    const auto fail = [&] {
        PendrelWarning(owner, IDS_REV_ADD_FAILED, {state.revisionFilePath});
        return false;
    };
    if (!compressed || !project)
        return fail();
    SendMessageA(state.mainWindow, CTLM_QUERYPRJNAME, 0, 0);
    // The frame writes the project before SendMessage returns, so lzari finds it complete.
    if (!SendMessageA(state.mainWindow, CTLM_SAVEPROJECT, 0, reinterpret_cast<LPARAM>(project.path().c_str())) ||
        !lzari(LzariMode::Encode, project.path(), compressed.path()))
        return fail();
    const std::optional<std::string> data = ReadWholeFile(compressed.path());
    // With no rows the file starts anew, whatever is left of it.
    const std::optional<std::string> file = rows.empty() ? std::nullopt : ReadWholeFile(state.revisionFilePath);
    if (!data || (!rows.empty() && !file))
        return fail();
    const std::optional<RevisionFileEdit> edit =
        AddRevision(file ? std::optional<std::string_view>(*file) : std::nullopt, state.knownPassword, rows,
                    {state.projectFileName, Today(), Now(), label, comment, *data});
    if (!edit)
        return fail();
    // Replace has shown its own box by now; calling fail() here would show a second.
    if (!Replace(owner, *edit, IDS_REV_ADD_FAILED))
        return false;
    rows = edit->rows;
    return true;
}

// The index must lie within the rows. The dialog comes here only when more than one is left and
// deletes the file itself otherwise.
bool RevDeleteRevision(HWND owner, std::vector<RevisionRow>& rows, size_t index) {
    const std::optional<std::string> file = ReadWholeFile(RevisionPath());
    if (!file) {
        PendrelWarning(owner, IDS_REV_CANNOT_OPEN, {RevisionPath()});
        return false;
    }
    const std::optional<RevisionFileEdit> edit = DeleteRevision(*file, Pendrel().knownPassword, rows, index);
    if (!edit) {
        PendrelWarning(owner, IDS_REV_DELETE_FAILED, {RevisionPath()});
        return false;
    }
    if (!Replace(owner, *edit, IDS_REV_DELETE_FAILED))
        return false;
    rows = edit->rows;
    return true;
}

void RevChangePassword(HWND owner, const std::vector<RevisionRow>& rows) {
    const std::optional<std::string> field = RevAskNewPassword(owner, IDS_REV_CHANGE_PASSWORD, false);
    if (!field)
        return;
    const std::optional<std::string> file = ReadWholeFile(RevisionPath());
    // A file that cannot be read and an edit that cannot be built end in the same box.
    const std::optional<RevisionFileEdit> edit = file ? ChangeRevisionPassword(*file, *field, rows) : std::nullopt;
    if (!edit) {
        PendrelWarning(owner, IDS_REV_PASSWORD_FAILED, {RevisionPath()});
        return;
    }
    // The result is not needed: a failure has been reported, and the rows stay the same either
    // way.
    Replace(owner, *edit, IDS_REV_PASSWORD_FAILED);
}

std::optional<std::string> RevExtractProject(HWND owner, const RevisionRow& row) {
    const WaitCursor wait;
    const std::optional<std::string> file = ReadWholeFile(RevisionPath());
    if (!file) {
        PendrelWarning(owner, IDS_REV_CANNOT_OPEN, {RevisionPath()});
        return std::nullopt;
    }
    // Nothing of a revision that does not come back whole reaches the project.
    const auto damaged = [&] {
        PendrelWarning(owner, IDS_REV_REVISION_DAMAGED, {std::to_string(row.number), RevisionPath()});
        return std::nullopt;
    };
    // The data is a view into the file's content, which must therefore stay alive until it has
    // been written out below.
    const std::optional<std::string_view> data = ExtractRevision(*file, Pendrel().indexLength, row);
    if (!data)
        return damaged();
    const TemporaryFile compressed("DEC");
    if (!compressed || !WriteWholeFile(compressed.path(), *data)) {
        PendrelWarning(owner, IDS_REV_CANNOT_WRITE, {compressed.path()});
        return std::nullopt;
    }
    TemporaryFile project("QV");
    // When decoding fails, the destructor removes whatever was written to the project file.
    if (!project || !lzari(LzariMode::Decode, compressed.path(), project.path()))
        return damaged();
    // From here the caller owns the file and has to delete it.
    return project.Release();
}

void RevWriteReport(HWND owner, const std::vector<RevisionRow>& rows) {
    const std::string& revisionFile = RevisionPath();
    // The report goes beside the revision file: "C:\DOCS\A.REV" gives "C:\DOCS\A.TXT".
    std::string report = WithExtension(revisionFile, "TXT");
    // A revision file named .TXT must not give way to its own report.
    if (IsSameFile(report, revisionFile) ||
        (FileExists(report) && !PendrelAsk(owner, IDS_PENDREL_QUESTION, IDS_REV_REPORT_EXISTS, {report}))) {
        FileRequest request{.owner = owner, .resources = UtGetResInstance(), .save = true};
        request.filterId = IDS_REV_REPORTS;
        request.title = UtLoadString(IDS_REV_REPORT_TITLE);
        request.folder = GetPathName(report);
        request.name = GetFileName(report);
        const std::optional<std::string> chosen = SelectFile(request);
        if (!chosen)
            return;
        report = *chosen;
        // The user may have picked the revision file itself, so the name is checked again.
        if (IsSameFile(report, revisionFile)) {
            PendrelAsk(owner, IDS_PENDREL_QUESTION, IDS_REV_REPORT_FAILED, {report});
            return;
        }
    }
    ReportTexts texts;
    // The texts must have consecutive string ids from IDS_REV_REPORT_FILE on, in the order of
    // ReportTexts.
    for (size_t line = 0; line < texts.size(); ++line)
        texts[line] = UtLoadString(static_cast<UINT>(IDS_REV_REPORT_FILE + line)).substr(0, kMaxReportText);
    // A report that cannot be written leaves the one before as it was.
    WindowsFileSystem files;
    const std::string text = FormatRevisionReport(texts, revisionFile, Today(), Now(), rows);
    if (SaveSafely(files, report, text, PreviousVersion::Drop) != SaveResult::Saved) {
        PendrelAsk(owner, IDS_PENDREL_QUESTION, IDS_REV_REPORT_FAILED, {report});
        return;
    }
    if (!PendrelAsk(owner, IDS_PENDREL_QUESTION, IDS_REV_ASK_SHOW_REPORT, {report}))
        return;
    // The user's own editor comes first; Notepad stands in when none is set.
    std::string editor = GetRegCurrentUser(UserSlot::TextEditor).value_or("");
    if (editor.empty())
        editor = "notepad.exe";
    if (!StartProgram(QuotedCommandLine(editor, report)))
        PendrelError(owner, IDS_REV_NO_EDITOR, {report});
}

}  // namespace qv
