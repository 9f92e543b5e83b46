/*
 * Replays a data file into the running project, one record at a time. Starting opens a file,
 * creates the dialog and loads it, which indexes the records and sends the first. Buttons, scroll
 * bar and timer then move a ReplayCursor, and when it reports a move, SendRecord reads that record
 * and passes its values on. All three are ignored while modal work has set Dbg().busy. The dialog
 * object is held in fileMode until FileModeClose lets go of it.
 */
#include "debug/file_mode.h"

#include <memory>
#include <utility>

#include "base/path.h"
#include "debug/analyzer_calls.h"
#include "debug/data_files.h"
#include "debug/debug_state.h"
#include "debug/logic/record_index.h"
#include "debug/logic/replay_cursor.h"
#include "debug/value_traffic.h"
#include "platform/kestil/buttons.h"
#include "platform/kestil/frame.h"
#include "platform/win/ansi_text.h"
#include "platform/win/dialog.h"
#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "platform/win/module.h"
#include "platform/win/picture.h"
#include "resources/ids/data_modes.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/layout.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

using enum ReplayDirection;

constexpr UINT_PTR kPlayTimer = 0;
// About 18 ticks a second; a tick sends a record when the cursor reports a move.
constexpr UINT kPlayPeriodMs = 55;
constexpr int kRecordsPerCountShown = 25;
constexpr std::size_t kMaxShownLabelLength = 30;

struct ButtonPictures {
    int id;
    const char* enabled;
    const char* disabled;
};

// The three buttons that ShowPlayState switches have a grey picture of their own; the others name
// one picture for both states.
constexpr ButtonPictures kButtons[] = {
    {IDC_FILEMODE_FIRST, "BMP_FM_BEGIN", "BMP_FM_BEGIN"},
    {IDC_FILEMODE_PLAYBACK, "BMP_FM_REWIND", "BMP_FM_RWD_GRAY"},
    {IDC_FILEMODE_STEPBACK, "BMP_FM_STEPBACK", "BMP_FM_STEPBACK"},
    {IDC_FILEMODE_STOP, "BMP_FM_STOP", "BMP_FM_STOP_GRAY"},
    {IDC_FILEMODE_STEP, "BMP_FM_STEPFWD", "BMP_FM_STEPFWD"},
    {IDC_FILEMODE_PLAY, "BMP_FM_FWD", "BMP_FM_FWD_GRAY"},
    {IDC_FILEMODE_LAST, "BMP_FM_END", "BMP_FM_END"},
};

// Has to be created as a shared_ptr: OnMessage takes a second hold through shared_from_this, so
// closing file mode from within a handler does not free the object under it.
class FileModeDialog : public Dialog, public std::enable_shared_from_this<FileModeDialog> {
public:
    FileModeDialog() : Dialog("FILE", HELP_FILEMODE) {}

    // Indexes the file and sends its first record. When that fails nothing is loaded.
    bool Load(const std::string& path, DataFileReader reader);

    const ReplayCursor& cursor() const { return cursor_; }
    std::string LabelOf(int record);
    void RunTimer(bool running) const;

private:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnInit() override;
    void OnButton(int id);
    void OnScroll(int code, int position);
    static void OnDrawButton(const DRAWITEMSTRUCT& item);

    void Reload();
    void Follow(bool moved);
    void ShowPlayState();
    void SendRecord(bool force);
    void ShowStatus(int record) const;

    std::string path_;
    // Empty until a load succeeds and while another file is being indexed; buttons and scroll bar
    // do nothing then.
    std::optional<IndexedDataFile> file_;
    ReplayCursor cursor_{1};
    std::string label_;
    // The state that timer and buttons were last set for, by which ShowPlayState notices a change.
    bool shownPlaying_ = false;
};

struct FileModeState {
    std::shared_ptr<FileModeDialog> dialog;
    std::optional<std::string> storedPath;
} fileMode;

std::optional<std::string> ChoosePath() {
    // A stored path serves once: the exchange clears it, and the next call asks the user.
    if (fileMode.storedPath)
        return std::exchange(fileMode.storedPath, std::nullopt);
    return DataFileSelect(AppFrame(), IDS_DATA_INPUT_FILTER, IDS_FILEMODE_SELECT, {}, false);
}

// A file that does not open and one without a usable header both give an empty result, so callers
// need a single test.
std::optional<DataFileReader> FileModeOpenFile(const std::string& path) {
    std::optional<DataFileReader> reader = DataFileOpen(path);
    if (reader && !DataFileReadHeader(*reader, DFH_FILEMODE))
        return std::nullopt;
    return reader;
}

bool FileModeDialog::Load(const std::string& path, DataFileReader reader) {
    const WaitCursor wait;
    const UserStatusField status;
    status.SetText(UtLoadString(IDS_FILEMODE_INDEXING));
    const std::string name = AnsiLower(GetFileName(path));
    SetWindowTextA(window(), (UtLoadString(IDS_FILEMODE_CAPTION) + name).c_str());
    UpdateWindow(window());

    // From here on no file is loaded unless this call succeeds. path_ keeps naming the previous
    // file until then, and Reload goes back to it.
    file_.reset();
    IndexedDataFile file(std::move(reader));
    GetAsyncKeyState(VK_ESCAPE);  // forgets an earlier press
    // At 25, 50, 75 and so on the count is shown and Esc is looked at; the counts between return
    // true at once. False reports that Esc was pressed.
    const auto complaint = file.BuildIndex([this](int count) {
        if (count % kRecordsPerCountShown != 0)
            return true;
        SetText(IDC_FILEMODE_COUNT, std::to_string(count));
        return GetAsyncKeyState(VK_ESCAPE) == 0;
    });
    SetText(IDC_FILEMODE_COUNT, {});
    if (complaint)
        DataFileShowError(*complaint);
    // A complaint alone does not fail the load: records that were indexed in spite of it can be
    // played. Without a single record the load fails.
    if (file.recordCount() == 0)
        return false;

    path_ = path;
    cursor_ = ReplayCursor(file.recordCount());
    // The scroll range starts at 1 like the record numbers, so a thumb position is a record
    // number.
    SetScrollRange(Item(IDC_FILEMODE_POSITION), SB_CTL, 1, file.recordCount(), FALSE);
    // Has to be in place before SendRecord, which reads through file_.
    file_ = std::move(file);
    SendRecord(/*force=*/true);
    return true;
}

// Without labels record 12 is called "#12". With labels, a record that cannot be read gives an
// empty one.
std::string FileModeDialog::LabelOf(int record) {
    if (!file_ || !file_->hasLabels())
        return '#' + std::to_string(record);
    return file_->Read(record).value_or(DataRecord{}).label;
}

// Pausing stops the timer but leaves the cursor playing. Resuming looks at the cursor, so a file
// that stood still before the modal work does not start to play.
void FileModeDialog::RunTimer(bool running) const {
    if (running && cursor_.playing())
        SetTimer(window(), kPlayTimer, kPlayPeriodMs, nullptr);
    else
        KillTimer(window(), kPlayTimer);
}

std::optional<LRESULT> FileModeDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Whatever is sent from here may end file mode.
    const auto keepAlive = shared_from_this();
    switch (message) {
    case WM_COMMAND: OnButton(LOWORD(wParam)); return 0;
    case WM_HSCROLL: OnScroll(LOWORD(wParam), HIWORD(wParam)); return 0;
    case WM_TIMER:
        // A tick during modal work is dropped before it reaches the cursor, so no record is
        // skipped.
        if (!Dbg().busy)
            Follow(cursor_.Tick());
        return 0;
    case WM_DRAWITEM: OnDrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    // Closing ends the mode through DbgStopMode, and the message goes no further.
    case WM_CLOSE: DbgStopMode(nullptr, true); return 0;
    case WM_DESTROY: Engine().DBGControlLogoffWindow(window()); return 0;
    default: return std::nullopt;
    }
}

bool FileModeDialog::OnInit() {
    Engine().DBGControlLogonWindow(window(), LOGON_AUTO_LOGOFF);
    const HICON icon = LoadIconA(UtGetAppInstance(), "IDI_FILEMODE");
    for (const WPARAM size : {ICON_SMALL, ICON_BIG})
        SendMessageA(window(), WM_SETICON, size, reinterpret_cast<LPARAM>(icon));
    Enable(IDC_FILEMODE_STOP, false);
    // Centred when places are not to be kept or when no stored one could be applied.
    if (!PrefGet(PREF_SAVEWINCONFIG) || !LayoutApplyKind(LAYOUT_FILEMODE))
        UtCenterWindow(window(), AppFrame());
    Focus(IDC_FILEMODE_STEP);
    // False tells Windows that the focus has been set here.
    return false;
}

void FileModeDialog::OnButton(int id) {
    if (Dbg().busy || !file_)
        return;
    switch (id) {
    case IDC_FILEMODE_FIRST: return Follow(cursor_.First());
    case IDC_FILEMODE_LAST: return Follow(cursor_.Last());
    case IDC_FILEMODE_STEP: return Follow(cursor_.Step(Forward));
    case IDC_FILEMODE_STEPBACK: return Follow(cursor_.Step(Backward));
    // Play sets the cursor going and starts the timer but sends nothing itself; the records follow
    // with the ticks.
    case IDC_FILEMODE_PLAY: cursor_.Play(Forward); return ShowPlayState();
    case IDC_FILEMODE_PLAYBACK: cursor_.Play(Backward); return ShowPlayState();
    case IDC_FILEMODE_STOP: cursor_.Stop(); return ShowPlayState();
    case IDC_FILEMODE_LOAD: return Reload();
    case IDC_FILEMODE_HELP: return OnHelp();
    }
}

void FileModeDialog::OnScroll(int code, int position) {
    if (Dbg().busy || !file_)
        return;
    switch (code) {
    case SB_LINELEFT: return OnButton(IDC_FILEMODE_STEPBACK);
    case SB_LINERIGHT: return OnButton(IDC_FILEMODE_STEP);
    case SB_LEFT: return OnButton(IDC_FILEMODE_FIRST);
    case SB_RIGHT: return OnButton(IDC_FILEMODE_LAST);
    case SB_PAGELEFT: cursor_.PlayPage(Backward); return ShowPlayState();
    case SB_PAGERIGHT: cursor_.PlayPage(Forward); return ShowPlayState();
    // Dragging stops a play and shows the number under the thumb. The record is sent on release,
    // by SB_THUMBPOSITION.
    case SB_THUMBTRACK: OnButton(IDC_FILEMODE_STOP); return ShowStatus(position);
    case SB_THUMBPOSITION:
        // The jump breaks the sequence of the records, so the time plots and traces begin anew.
        Follow(cursor_.JumpTo(position));
        DbgAnalyzers().resetTimePlots();
        return DbgAnalyzers().restartTraces();
    }
}

void FileModeDialog::OnDrawButton(const DRAWITEMSTRUCT& item) {
    for (const ButtonPictures& button : kButtons) {
        if (button.id != static_cast<int>(item.CtlID))
            continue;
        // The bitmap is loaded for this one drawing and released with the variable.
        const UniqueBitmap picture = UtLoadBitmap(item.itemState & ODS_DISABLED ? button.disabled : button.enabled);
        DrawButton(item, GetButtonType(item, ButtonKind::Plain, false), picture.get(), ButtonKind::Plain);
    }
}

// A file that cannot be used leaves the previous one playing from its start.
void FileModeDialog::Reload() {
    // Has to come before the guard below, because OnButton returns at once while busy is set.
    OnButton(IDC_FILEMODE_STOP);
    const auto openAndLoad = [this](const std::string path) {
        std::optional<DataFileReader> reader = FileModeOpenFile(path);
        return reader && Load(path, std::move(*reader));
    };
    {
        const DbgModalWork modal;
        if (const std::optional<std::string> path = ChoosePath()) {
            // The second attempt opens the previous file again. If that fails too, nothing is
            // loaded and the dialog closes; the message is posted, so it is handled after the
            // guard has gone.
            if (openAndLoad(*path) || openAndLoad(path_))
                DbgAnalyzers().resetTimePlots();
            else
                PostMessageA(window(), WM_CLOSE, 0, 0);
        }
    }
    // Done outside the block, when the guard has enabled the dialog again.
    SetActiveWindow(window());
}

// Acts on a move of the cursor.
void FileModeDialog::Follow(bool moved) {
    ShowPlayState();
    if (moved)
        SendRecord(/*force=*/false);
}

void FileModeDialog::ShowPlayState() {
    const bool playing = cursor_.playing();
    // Without a change neither timer nor focus is touched, so Follow can call this on every tick.
    if (std::exchange(shownPlaying_, playing) == playing)
        return;
    RunTimer(playing);

    // The focus moves on before its button is disabled. A play that ends by itself must not take it from another
    // window.
    Enable(playing ? IDC_FILEMODE_STOP : IDC_FILEMODE_PLAY, true);
    if (playing || GetFocus() == Item(IDC_FILEMODE_STOP))
        Focus(playing ? IDC_FILEMODE_STOP : IDC_FILEMODE_STEP);
    Enable(IDC_FILEMODE_STOP, playing);
    Enable(IDC_FILEMODE_PLAY, !playing);
    Enable(IDC_FILEMODE_PLAYBACK, !playing);
}

// Needs a loaded file. The display is updated before the values are sent, and also when the record
// cannot be read.
void FileModeDialog::SendRecord(bool force) {
    const std::optional<DataRecord> record = file_->Read(cursor_.record());
    label_ = record ? record->label.substr(0, kMaxShownLabelLength) : "";
    ShowStatus(cursor_.record());
    SetScrollPos(Item(IDC_FILEMODE_POSITION), SB_CTL, cursor_.record(), TRUE);

    if (record) {
        DbgSendInputRecord(window(), file_->columns(), record->values, force);
        cursor_.Sent();
        return;
    }
    // The play stops before the error is shown, so that no tick moves on to further records
    // meanwhile.
    cursor_.Stop();
    ShowPlayState();
    DataFileShowError({IDS_DATA_BAD_RECORD, {cursor_.record()}});
}

void FileModeDialog::ShowStatus(int record) const {
    const std::string position = UtLoadString(IDS_FILEMODE_RECORD) + Format("%d/%d", record, file_->recordCount());
    SetText(IDC_FILEMODE_STATUS, position + ": " + label_);
}

}  // namespace

bool FileModeStart() {
    const DbgModalWork modal;
    const std::optional<std::string> path = ChoosePath();
    std::optional<DataFileReader> reader = path ? FileModeOpenFile(*path) : std::nullopt;
    if (!reader)
        return false;

    // The local pointer keeps the object alive through Load, even if file mode is closed in the
    // meantime.
    const auto dialog = fileMode.dialog = std::make_shared<FileModeDialog>();
    ShowWindow(dialog->CreateModeless(AppFrame()), SW_SHOW);
    if (!dialog->Load(*path, std::move(*reader)))
        FileModeClose();
    // Asks the holder, so a close during the sending of the first record counts as a failure as
    // well.
    return fileMode.dialog != nullptr;
}

// The holder is emptied before the window is destroyed, so FileModeGetWindow gives null during the
// destruction and a second call does nothing.
void FileModeClose() {
    if (const auto dialog = std::exchange(fileMode.dialog, nullptr))
        DestroyWindow(dialog->window());
}

void FileModeSetPath(const std::string& path) {
    fileMode.storedPath = path;
}

// Posted as a press of the load button, so the reload begins after the caller has returned and
// OnButton drops it if modal work is then under way.
void FileModeReload() {
    if (const HWND dialog = FileModeGetWindow())
        PostMessageA(dialog, WM_COMMAND, IDC_FILEMODE_LOAD, 0);
}

HWND FileModeGetWindow() {
    return fileMode.dialog ? fileMode.dialog->window() : nullptr;
}

void FileModeSetTimer(bool running) {
    if (fileMode.dialog)
        fileMode.dialog->RunTimer(running);
}

// Records count from 1, so 0 stands for no file mode.
int FileModeGetRecordNo() {
    return fileMode.dialog ? fileMode.dialog->cursor().record() : 0;
}

bool FileModeGetJumpFlag() {
    return fileMode.dialog && fileMode.dialog->cursor().jumped();
}

std::string FileModeGetRecordLabel(int record) {
    return fileMode.dialog ? fileMode.dialog->LabelOf(record) : std::string();
}

}  // namespace qv
