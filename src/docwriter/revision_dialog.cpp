// The dialog REV_CONTROL, which lists the revisions of a revision file and saves, restores and deletes them, and its
// companions REV_SAVE_QVL and REV_VIEWDOC.
#include "docwriter/revision_dialog.h"

#include <commctrl.h>
#include <windowsx.h>

#include <array>
#include <utility>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "docwriter/library_state.h"
#include "docwriter/revision_operations.h"
#include "platform/kestil/file_dialog.h"
#include "platform/kestil/profile.h"
#include "platform/win/dialog.h"
#include "platform/win/global_memory.h"
#include "platform/win/handles.h"
#include "platform/win/module.h"
#include "resources/ids/messages.h"
#include "resources/ids/pendrel.h"

namespace qv {
namespace {

// The list shows at most the first 100 characters of a comment. The row keeps the whole text,
// which View shows.
constexpr size_t kListedComment = 100;
constexpr size_t kTransferBlock = 262;  // the size of the texts that CTLM_LOADPROJECT carries
// One id serves both key handlers, since a subclass is known by its procedure and id together.
// Removal must name the same pair.
constexpr UINT_PTR kKeySubclass = 1;

// The values index CommandRule::available, so their order must match the columns of kCommands. New
// is a file just created here that has no revisions yet; ReadOnly is one whose index was read but
// is not complete.
enum class FileState { None, New, Open, ReadOnly };

// What each command needs. A file whose index is incomplete may be read but not changed.
struct CommandRule {
    int button;
    int menu;
    std::array<bool, 4> available;  // in the order of FileState
};

// Buttons, menu items and keys all take their availability from this table. Delete, for example,
// has {false, false, true, false} and so works only in Open, while Save also works in New, where
// the first revision is added.
constexpr std::array<CommandRule, 8> kCommands = {{
    {IDC_REV_SAVE, IDM_REV_SAVE, {false, true, true, false}},
    {IDC_REV_VIEW, IDM_REV_VIEW, {false, false, true, true}},
    {IDC_REV_RESTORE, IDM_REV_RESTORE, {false, false, true, true}},
    {IDC_REV_DELETE, IDM_REV_DELETE, {false, false, true, false}},
    {IDC_REV_REPORT, IDM_REV_REPORT, {false, false, true, true}},
    {IDC_REV_PASSWORD, IDM_REV_PASSWORD, {false, true, true, false}},
    {IDC_REV_NEWFILE, IDM_REV_NEWFILE, {true, true, true, true}},
    {IDC_REV_OPENFILE, IDM_REV_OPENFILE, {true, true, true, true}},
}};

// The button that a menu command stands for.
int ButtonOf(int command) {
    // Ids that are not menu commands of the table come back unchanged, so button ids, Close, Help
    // and IDCANCEL pass straight through.
    for (const CommandRule& rule : kCommands) {
        if (rule.menu == command)
            return rule.button;
    }
    return command;
}

// The separator stays on the result: "C:\DOCS\A.REV" gives "C:\DOCS\" and "C:A.REV" gives "C:". A
// bare file name gives an empty string.
std::string FolderOf(const std::string& path) {
    const size_t end = path.find_last_of("\\:");
    return end == path.npos ? std::string() : path.substr(0, end + 1);
}

// The comment's multi-line edit types every key but Tab, which moves on as in any other field.
LRESULT CALLBACK CommentKeys(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    const HWND dialog = GetParent(edit);
    switch (message) {
    // Without this flag the dialog manager would take Enter, Tab and Escape for itself. With it,
    // Tab and Escape no longer do their usual work, so the cases below have to supply it.
    case WM_GETDLGCODE: return DefSubclassProc(edit, message, wParam, lParam) | DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        if (wParam == VK_TAB) {
            // With FALSE as the last argument, a nonzero wParam means the previous control and
            // zero the next. GetKeyState is negative while Shift is held, so Shift+Tab moves back.
            SendMessageA(dialog, WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0, FALSE);
            return 0;
        }
        if (wParam == VK_ESCAPE) {
            // Posted, not sent, so that the dialog closes only after the edit has finished with
            // this key.
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
            return 0;
        }
        break;
    case WM_CHAR:
        // The key press also produces a character message. Passing it on would put a tab into the
        // comment although the focus has already moved.
        if (wParam == '\t' || wParam == VK_ESCAPE)
            return 0;
        break;
    // A subclass has to be removed before its window is gone. The message still goes on to the
    // edit's own procedure below.
    case WM_NCDESTROY: RemoveWindowSubclass(edit, CommentKeys, kKeySubclass); break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

// Adds the revision while it is still on screen, so that the boxes of RevAddRevision have it as
// their owner. It works directly on the caller's rows, which must outlive it; the caller reads
// added() after RunModal to learn whether they changed.
class SaveRevisionDialog : public Dialog {
public:
    explicit SaveRevisionDialog(std::vector<RevisionRow>& rows) : Dialog("REV_SAVE_QVL"), rows_(rows) {}

    bool added() const { return added_; }

private:
    bool OnInit() override {
        LimitText(IDC_REVSAVE_LABEL, kMaxLabelLength);
        SetWindowSubclass(Item(IDC_REVSAVE_COMMENT), CommentKeys, kKeySubclass, 0);
        return true;
    }

    bool OnCommand(int id, int notification) override {
        // The Save button and IDOK do the same.
        if (id != IDC_REVSAVE_SAVE && id != IDOK)
            return Dialog::OnCommand(id, notification);
        // The label is cut here as well as in the field, so no more than kMaxLabelLength
        // characters reach the revision file, however the text got into the field.
        added_ = RevAddRevision(window(), rows_, Text(IDC_REVSAVE_LABEL).substr(0, kMaxLabelLength),
                                Text(IDC_REVSAVE_COMMENT));
        // The dialog closes even when adding failed. The failure has been reported by then, and
        // added_ stays false.
        End(IDOK);
        return true;
    }

    std::vector<RevisionRow>& rows_;
    bool added_ = false;
};

// Shows the full comment of one revision. It holds its own copy, so it does not depend on the row
// it came from.
class ViewRevisionDialog : public Dialog {
public:
    explicit ViewRevisionDialog(std::string comment) : Dialog("REV_VIEWDOC"), comment_(std::move(comment)) {}

private:
    bool OnInit() override {
        SetText(IDC_REVVIEW_TEXT, comment_ + "\r\n\r\n");
        Focus(IDC_REVVIEW_CLOSE);
        // The focus has just been set by hand. By the convention of WM_INITDIALOG, false keeps the
        // system from moving it to the default control.
        return false;
    }

    bool OnCommand(int id, int notification) override {
        if (id != IDC_REVVIEW_CLOSE)
            return Dialog::OnCommand(id, notification);
        End(IDOK);
        return true;
    }

    std::string comment_;
};

// One run of the revision list. The path, folder and password live in Pendrel() and outlast the
// dialog, while the rows and the state belong to this run and are read afresh in OnInit. A restore
// is not finished here: Restore leaves its result in the restored members and ends the dialog, and
// RevShowDialog takes it from there.
class RevisionDialog : public Dialog {
public:
    // `reselect` is the row to show selected again, when the dialog comes back after a restore that did not happen.
    explicit RevisionDialog(std::optional<size_t> reselect = std::nullopt)
        : Dialog("REV_CONTROL"), reselect_(reselect) {}

    // The project of a restored revision, which the frame loads once the dialog has gone.
    const std::optional<RevisionRow>& restoredRow() const { return restoredRow_; }
    const std::string& restoredFile() const { return restoredFile_; }
    const std::optional<size_t>& restoredIndex() const { return restoredIndex_; }

private:
    bool OnInit() override;
    bool OnCommand(int id, int notification) override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnHelp() override;

    void SetState(FileState state);
    void ShowCaption();
    void ShowRows();
    void Clear();
    bool IsAvailable(int button) const;
    std::optional<size_t> Selected() const;
    // The selected row's label, in the list's client coordinates.
    std::optional<RECT> SelectedLabel() const;
    bool IsOnSelectedLabel() const;
    void ShowMenu(int submenu, POINT screen);
    static LRESULT CALLBACK ListKeys(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);

    void NewFile();
    void OpenFile();
    void View();
    void Restore();
    void Save();
    void Delete();
    void Report() { RevWriteReport(window(), rows_); }
    void Password() { RevChangePassword(window(), rows_); }

    HWND List() const { return Item(IDC_REV_LIST); }

    // A row's position here is also its index in the list control. Whatever changes the rows must
    // call ShowRows, or Selected() would point at the wrong revision.
    std::vector<RevisionRow> rows_;
    FileState state_ = FileState::None;
    UniqueMenu menu_;
    std::optional<size_t> reselect_;
    // Restore sets this, the index and the file together, and they stay empty when the dialog is
    // simply closed.
    std::optional<RevisionRow> restoredRow_;
    std::optional<size_t> restoredIndex_;
    // The path of a temporary file that this class does not delete; RevShowDialog does so after
    // the load.
    std::string restoredFile_;
};

bool RevisionDialog::OnInit() {
    PendrelState& state = Pendrel();
    SetWindowSubclass(List(), ListKeys, kKeySubclass, 0);
    menu_.reset(UtLoadMenu("TRACKPOPUP_REV"));
    // With no folder remembered, the file dialogs start in the folder of the program module.
    if (state.lastFolder.empty()) {
        char library[MAX_PATH];
        const DWORD length = GetModuleFileNameA(UtGetAppInstance(), library, sizeof library);
        state.lastFolder = FolderOf(std::string(library, length));
    }
    ListView_SetExtendedListViewStyle(List(), LVS_EX_FULLROWSELECT);
    RECT client;
    GetClientRect(List(), &client);
    // The first three columns take 60 + 105 + 80 = 245 pixels and the comment gets the rest: a
    // client width of 400 leaves it 155.
    const int widths[] = {60, 105, 80, client.right - 245};
    for (int column = 0; column < 4; ++column) {
        // The four titles must have consecutive string ids, in the order in which ShowRows fills
        // the columns.
        std::string title = UtLoadString(IDS_REV_COLUMN_NAME + column);
        LVCOLUMNA definition{.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT, .fmt = LVCFMT_LEFT, .cx = widths[column]};
        definition.pszText = title.data();
        SendMessageA(List(), LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&definition));
    }
    // This state holds unless the remembered file can be read below, so every failure there leaves
    // the dialog with no file.
    SetState(FileState::None);
    if (!state.revisionFilePath.empty()) {
        state.lastFolder = FolderOf(state.revisionFilePath);
        // The password is asked for only if the file's differs from the one known, so coming back
        // after a failed restore does not ask again. A file that cannot be read gives no box, and
        // its path stays remembered, unlike in OpenFile.
        if (const std::optional<OpenedRevisions> opened = RevReadIndex(window(), false, true)) {
            rows_ = opened->rows;
            ShowRows();
            SetState(opened->complete ? FileState::Open : FileState::ReadOnly);
            // The index was read again, so the row from the previous run may no longer exist.
            if (reselect_ && *reselect_ < rows_.size())
                ListView_SetItemState(List(), static_cast<int>(*reselect_), LVIS_SELECTED | LVIS_FOCUSED,
                                      LVIS_SELECTED | LVIS_FOCUSED);
        }
    }
    ShowCaption();
    return true;
}

bool RevisionDialog::OnCommand(int id, int notification) {
    const int button = ButtonOf(id);
    // Disabled buttons are not enough, because the list's keys and its double click post commands
    // directly. Pressing Delete in a read-only file, for example, ends here without effect.
    if (!IsAvailable(button))
        return true;
    switch (button) {
    case IDC_REV_NEWFILE: NewFile(); return true;
    case IDC_REV_OPENFILE: OpenFile(); return true;
    case IDC_REV_VIEW: View(); return true;
    case IDC_REV_RESTORE: Restore(); return true;
    case IDC_REV_SAVE: Save(); return true;
    case IDC_REV_DELETE: Delete(); return true;
    case IDC_REV_HELP: OnHelp(); return true;
    case IDC_REV_CLOSE: End(IDOK); return true;
    case IDC_REV_REPORT: Report(); return true;
    case IDC_REV_PASSWORD: Password(); return true;
    default: return Dialog::OnCommand(id, notification);
    }
}

std::optional<LRESULT> RevisionDialog::OnMessage(UINT message, WPARAM, LPARAM lParam) {
    switch (message) {
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->idFrom != IDC_REV_LIST)
            break;
        // Posted so that the list can finish its notification before Restore may close the dialog.
        if (header->code == NM_DBLCLK && IsOnSelectedLabel())
            PostMessageA(window(), WM_COMMAND, IDC_REV_RESTORE, 0);
        if (header->code == NM_RCLICK) {
            POINT cursor;
            GetCursorPos(&cursor);
            // A click on the selected label opens submenu 0, and one elsewhere submenu 1. No menu
            // appears when a row is selected but the list cannot give its rectangle.
            const bool onRow = IsOnSelectedLabel();
            if (onRow || !Selected() || SelectedLabel())
                ShowMenu(onRow ? 0 : 1, cursor);
        }
        break;
    }
    case WM_RBUTTONUP: {
        // Client coordinates are signed, which these macros respect. TrackPopupMenu wants screen
        // coordinates, hence the conversion.
        POINT cursor{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(window(), &cursor);
        ShowMenu(1, cursor);
        return 0;
    }
    case WM_DESTROY:
        menu_.reset();
        rows_.clear();
        break;
    }
    // An empty result leaves the message to the base class, also after the cases above that only
    // break.
    return std::nullopt;
}

void RevisionDialog::OnHelp() {
    if (const std::optional<std::string> folder = GetRegCurrentUser(UserSlot::HelpFolder))
        UtWinHelp(window(), Format("%s\\%s", folder->c_str(), "QVWIN.HLP"), HELP_CONTEXT, HELP_REVISIONS);
}

void RevisionDialog::SetState(FileState state) {
    // Must come first, since IsAvailable reads state_ for each button below.
    state_ = state;
    for (const CommandRule& rule : kCommands)
        Enable(rule.button, IsAvailable(rule.button));
    Enable(IDC_REV_LISTLABEL, state != FileState::None);
    Enable(IDC_REV_LIST, state != FileState::None);
}

void RevisionDialog::ShowCaption() {
    std::string caption = UtLoadString(IDS_REV_CAPTION);
    // Reads both the state and the path, so it is called after both have been set.
    if (state_ != FileState::None)
        caption += " - " + GetFileName(Pendrel().revisionFilePath);
    SetWindowTextA(window(), caption.c_str());
}

void RevisionDialog::ShowRows() {
    // Holds back repainting while the list is emptied and filled again.
    const RedrawPause pause(List());
    ListView_DeleteAllItems(List());
    for (size_t at = 0; at < rows_.size(); ++at) {
        const RevisionRow& row = rows_[at];
        // In column order. The strings must live until the messages below return, because the
        // items only point at them.
        std::string texts[] = {ToLower(GetFileName(row.name)), row.dateTime, row.label,
                               row.comment.substr(0, kListedComment)};
        LVITEMA item{.mask = LVIF_TEXT | LVIF_PARAM, .iItem = static_cast<int>(at)};
        item.pszText = texts[0].data();
        item.lParam = static_cast<LPARAM>(at);
        const int index = static_cast<int>(SendMessageA(List(), LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        // Inserting an item sets only its first column, so the other three are set one by one.
        for (int column = 1; column < 4; ++column) {
            LVITEMA cell{.mask = LVIF_TEXT, .iItem = index, .iSubItem = column};
            cell.pszText = texts[column].data();
            SendMessageA(List(), LVM_SETITEMTEXTA, index, reinterpret_cast<LPARAM>(&cell));
        }
    }
}

// Leaves the state and the caption alone; callers set those once they know how the next step went.
void RevisionDialog::Clear() {
    rows_.clear();
    ShowRows();
}

bool RevisionDialog::IsAvailable(int button) const {
    // Buttons without a rule, such as Close and Help, are available in every state.
    for (const CommandRule& rule : kCommands) {
        if (rule.button == button)
            return rule.available[static_cast<size_t>(state_)];
    }
    return true;
}

std::optional<size_t> RevisionDialog::Selected() const {
    const int index = ListView_GetNextItem(List(), -1, LVNI_SELECTED);
    // The list answers -1 when nothing is selected. The upper bound covers rows_ being shorter
    // than the list, as after WM_DESTROY has emptied it.
    if (index < 0 || static_cast<size_t>(index) >= rows_.size())
        return std::nullopt;
    return static_cast<size_t>(index);
}

std::optional<RECT> RevisionDialog::SelectedLabel() const {
    const std::optional<size_t> selected = Selected();
    // LVM_GETITEMRECT takes the kind of rectangle in the left member and then overwrites the
    // structure with the result.
    RECT label{.left = LVIR_LABEL};
    if (!selected || !SendMessageA(List(), LVM_GETITEMRECT, *selected, reinterpret_cast<LPARAM>(&label)))
        return std::nullopt;
    return label;
}

bool RevisionDialog::IsOnSelectedLabel() const {
    const std::optional<RECT> label = SelectedLabel();
    // Uses where the cursor is now, not where it was when the message arose.
    POINT cursor;
    GetCursorPos(&cursor);
    ScreenToClient(List(), &cursor);
    return label && PtInRect(&*label, cursor);
}

void RevisionDialog::ShowMenu(int submenu, POINT screen) {
    const HMENU popup = GetSubMenu(menu_.get(), submenu);
    if (!popup)
        return;
    // Set anew before each showing, since the state may have changed since the last. An item that
    // this popup lacks is simply not found.
    for (const CommandRule& rule : kCommands)
        EnableMenuItem(popup, rule.menu, MF_BYCOMMAND | (IsAvailable(rule.button) ? MF_ENABLED : MF_GRAYED));
    // The choice arrives as WM_COMMAND with the menu's id, which OnCommand turns into the button's
    // id.
    TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, 0, window(), nullptr);
}

LRESULT CALLBACK RevisionDialog::ListKeys(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    // True only between pressing Enter in the list and releasing it. An Enter pressed in a box
    // that has just closed may be released here, and must not start a restore.
    static bool enterDown = false;
    const HWND dialog = GetParent(list);
    const auto run = [&](int command) {
        // Keys go through OnCommand like clicks, and so through its availability check.
        PostMessageA(dialog, WM_COMMAND, command, 0);
        return 0;
    };
    switch (message) {
    case WM_GETDLGCODE: return DefSubclassProc(list, message, wParam, lParam) | DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_DELETE: return run(IDC_REV_DELETE);
        case VK_INSERT: return run(IDC_REV_SAVE);
        case VK_RETURN: enterDown = true; return 0;
        // The list keeps Tab from the dialog manager, so the focus is moved by hand, with or
        // without Shift.
        case VK_TAB: SetFocus(GetDlgItem(dialog, IDC_REV_NEWFILE)); return 0;
        }
        break;
    case WM_KEYUP:
        if (wParam == VK_RETURN && std::exchange(enterDown, false))
            return run(IDC_REV_RESTORE);
        break;
    case WM_KILLFOCUS: enterDown = false; break;
    case WM_CHAR:
        // The characters of keys already handled above must not reach the list's search by typing.
        if (wParam == '\r' || wParam == '\t')
            return 0;
        break;
    case WM_NCDESTROY: RemoveWindowSubclass(list, ListKeys, kKeySubclass); break;
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

void RevisionDialog::NewFile() {
    PendrelState& state = Pendrel();
    FileRequest request{.owner = window(), .resources = UtGetResInstance(), .save = true};
    // The question about an existing file is asked below with its own text, so the file dialog
    // must not ask as well.
    request.askToOverwrite = false;
    request.filterId = IDS_REV_FILES;
    request.title = UtLoadString(IDS_REV_NEW_TITLE);
    request.folder = state.lastFolder;
    request.name = "*";
    const std::optional<std::string> path = SelectFile(request);
    if (!path)
        return;
    state.lastFolder = FolderOf(*path);
    const bool exists = GetFileAttributesA(path->c_str()) != INVALID_FILE_ATTRIBUTES;
    if (exists && !PendrelAsk(window(), IDS_PENDREL_WARNING, IDS_REV_FILE_EXISTS, {*path}))
        return;
    // The password comes first, so that a refused one leaves the previous file as it was.
    const std::string previousPassword = std::exchange(state.knownPassword, {});
    // Cancelling here means a file without a password. Only a password that cannot be stored gives
    // nullopt and abandons the new file.
    const std::optional<std::string> password = RevAskNewPassword(window(), IDS_REV_NEW_PASSWORD, true);
    if (!password) {
        state.knownPassword = previousPassword;
        return;
    }
    // From here on the previous file is given up, and a failed creation leaves the dialog with no
    // file.
    Clear();
    state.revisionFilePath = *path;
    if (!RevCreateEmptyFile(window(), *path, *password)) {
        state.revisionFilePath.clear();
        SetState(FileState::None);
    } else {
        SetState(FileState::New);
    }
    ShowCaption();
}

void RevisionDialog::OpenFile() {
    PendrelState& state = Pendrel();
    FileRequest request{.owner = window(), .resources = UtGetResInstance(), .save = false};
    request.filterId = IDS_REV_FILES;
    request.title = UtLoadString(IDS_REV_OPEN_TITLE);
    request.folder = state.lastFolder;
    request.name = "*";
    const std::optional<std::string> path = SelectFile(request);
    if (!path)
        return;
    state.lastFolder = FolderOf(*path);
    // The old rows go before the new file is read, so they never stand beside a path they do not
    // belong to.
    Clear();
    state.revisionFilePath = *path;
    // Opening a file by hand asks for its password even if it is the one already known.
    if (const std::optional<OpenedRevisions> opened = RevReadIndex(window(), true)) {
        rows_ = opened->rows;
        ShowRows();
        SetState(opened->complete ? FileState::Open : FileState::ReadOnly);
    } else {
        state.revisionFilePath.clear();
        SetState(FileState::None);
    }
    ShowCaption();
}

void RevisionDialog::View() {
    if (const std::optional<size_t> selected = Selected())
        ViewRevisionDialog(rows_[*selected].comment).RunModal(window());
}

void RevisionDialog::Restore() {
    const std::optional<size_t> selected = Selected();
    if (!selected)
        return;
    if (std::optional<std::string> project = RevExtractProject(window(), rows_[*selected])) {
        // A copy, because rows_ is emptied when the window is destroyed, before RevShowDialog
        // reads the result.
        restoredRow_ = rows_[*selected];
        restoredIndex_ = selected;
        restoredFile_ = std::move(*project);
        End(IDOK);
    }
}

void RevisionDialog::Save() {
    SaveRevisionDialog save(rows_);
    save.RunModal(window());
    SetFocus(window());
    if (save.added()) {
        ShowRows();
        // Counts on the new revision being the last row: with four rows after saving, index 3 is
        // selected.
        ListView_SetItemState(List(), static_cast<int>(rows_.size()) - 1, LVIS_SELECTED | LVIS_FOCUSED,
                              LVIS_SELECTED | LVIS_FOCUSED);
        // A file in state New now has a revision, so viewing, restoring and deleting become
        // available.
        SetState(FileState::Open);
        ShowCaption();
    }
}

void RevisionDialog::Delete() {
    const std::optional<size_t> selected = Selected();
    if (!selected)
        return;
    const HWND frame = Pendrel().mainWindow;
    // The frame is told before and after the question. The second message must follow whatever the
    // answer, so it comes before the test.
    SendMessageA(frame, CTLM_MODALBOX, 1, 0);
    const bool confirmed = PendrelAsk(window(), IDS_PENDREL_WARNING, IDS_REV_ASK_DELETE);
    SendMessageA(frame, CTLM_MODALBOX, 0, 0);
    if (!confirmed)
        return;
    PendrelState& state = Pendrel();
    // Deleting the only revision deletes the whole file. The path is cleared only once that has
    // worked, so a failure leaves list and file as they were.
    if (rows_.size() == 1) {
        if (!DeleteFileA(state.revisionFilePath.c_str())) {
            PendrelWarning(window(), IDS_REV_DELETE_FAILED, {state.revisionFilePath});
            return;
        }
        state.revisionFilePath.clear();
        Clear();
        SetState(FileState::None);
        ShowCaption();
        return;
    }
    if (RevDeleteRevision(window(), rows_, *selected))
        ShowRows();
}

// A text in a block of the size that the frame expects.
UniqueGlobal TransferBlock(const std::string& text) {
    std::string block(kTransferBlock, '\0');
    // At most 261 characters are copied, so the last byte stays zero. A text of 300 characters is
    // cut to 261.
    text.copy(block.data(), kTransferBlock - 1);
    return CopyToGlobal(block.data(), block.size());
}

}  // namespace

void RevShowDialog(HWND owner) {
    std::optional<size_t> reselect;
    for (;;) {
        // Each pass builds a new dialog, which reads the index again. The loop ends when the user
        // closes it without restoring or when the frame has loaded the project.
        RevisionDialog dialog(reselect);
        dialog.RunModal(owner);
        if (!dialog.restoredRow())
            return;
        const std::string& project = dialog.restoredFile();
        UniqueGlobal name = TransferBlock(dialog.restoredRow()->name);
        UniqueGlobal file = TransferBlock(project);
        // The frame frees both blocks. It first asks whether to save the project that the revision replaces; when the
        // user cancels there, or the revision does not load, nothing has happened, and the dialog comes back as it was.
        const LRESULT loaded =
            SendMessageA(Pendrel().mainWindow, CTLM_LOADPROJECT, reinterpret_cast<WPARAM>(name.release()),
                         reinterpret_cast<LPARAM>(file.release()));
        // SendMessage returns only when the frame is done, so the temporary file can go whether or
        // not the load succeeded.
        DeleteFileA(project.c_str());
        if (loaded)
            return;
        reselect = dialog.restoredIndex();
    }
}

}  // namespace qv
