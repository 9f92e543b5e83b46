// The TRACE dialog sets a trace up, starts and stops it and polls its progress; TRCINFO saves the recorded steps into
// a data file, which LOADFILE then offers.
#include "debug/trace_dialog.h"

#include <commctrl.h>

#include <memory>
#include <utility>
#include <vector>

#include "base/scope.h"
#include "debug/data_files.h"
#include "debug/debug_state.h"
#include "debug/logic/trace_state.h"
#include "debug/policy.h"
#include "model/records/project.h"
#include "platform/win/dialog.h"
#include "platform/win/module.h"
#include "platform/win/window.h"
#include "resources/ids/commands.h"
#include "resources/ids/common.h"
#include "resources/ids/debug.h"
#include "resources/ids/trace_dialog.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/menus.h"

namespace qv {
namespace {

constexpr UINT_PTR kPollTimer = 1;
// TRCINFO writes its next slice when this comes, after the bar has been painted.
constexpr UINT BATCHM_SLICE = 1424;
// lParam of the command with which TRCINFO ends itself.
constexpr LPARAM kSelfSent = 1;
// The engine writes at most this much of a step's time, and its terminator.
constexpr int kTimeTextSize = 49;
constexpr int kTimeBufferSize = 51;

// Kept from one opening of the dialog to the next.
struct Remembered {
    bool target = false;
    bool startOption = false;
} remembered;

int Recorder(bool target) {
    return target ? TRACE_ON_TARGET : TRACE_ON_PC;
}

// The link is asked after every call, whatever that answered: a failure is announced on the bus, which ends the
// trace dialogs.
bool AndLinkIsFine(bool done) {
    const bool linkFine = Engine().endCI() != 0;
    return done && linkFine;
}

int HighestStepWidth() {
    return LOWORD(Engine().TSGetSysRestriction(RESTR_TRACESIZE));
}

void SetBar(HWND bar, int percent) {
    SendMessageA(bar, PBM_SETPOS, static_cast<WPARAM>(percent), 0);
}

class TraceSaveDialog : public Dialog {
public:
    TraceSaveDialog(bool target, DataFileWriter& writer, long steps, size_t valueCount)
        : Dialog("TRCINFO"), target_(target), writer_(writer), progress_(steps), values_(valueCount) {}

    long written() const { return progress_.written(); }

    // The run ends or the link has failed: no further step is read, and the dialog ends.
    void Abort() {
        writing_ = false;
        if (window())
            PostMessageA(window(), WM_COMMAND, IDC_TRCINFO_STOP, kSelfSent);
    }

private:
    bool OnInit() override {
        Engine().DBGControlLogonWindow(window(), LOGON_AUTO_LOGOFF);
        SendMessageA(Item(IDC_TRCINFO_PROGRESS), PBM_SETRANGE, 0, MAKELPARAM(0, 100));
        SetBar(Item(IDC_TRCINFO_PROGRESS), 0);
        writing_ = progress_.total() > 0;
        if (!writing_)
            PostMessageA(window(), WM_COMMAND, IDC_TRCINFO_STOP, kSelfSent);
        return true;
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM) override {
        switch (message) {
        case WM_PAINT:
            // Painting comes only when nothing else waits, so the bar is seen between slices.
            if (writing_)
                PostMessageA(window(), BATCHM_SLICE, 0, 0);
            return std::nullopt;
        case BATCHM_SLICE: WriteSlice(); return 0;
        case WM_CLOSE: SendMessageA(window(), WM_COMMAND, IDC_TRCINFO_STOP, kSelfSent); return 0;
        case DBGM_CHANGEFAILED:
        case DBGM_ENDRUN: Abort(); return 0;
        case WM_DESTROY: Engine().DBGControlLogoffWindow(window()); return std::nullopt;
        default: return std::nullopt;
        }
    }

    // Whatever ends it, the file is offered with the steps that reached it.
    bool OnCommand(int id, int) override {
        if (id != IDC_TRCINFO_STOP && id != IDCANCEL)
            return false;
        writing_ = false;
        End(IDOK);
        return true;
    }

    void WriteSlice() {
        while (writing_) {
            char time[kTimeBufferSize] = {};
            const bool read =
                Engine().TSGetTraceBuffer(Recorder(target_), TRACEREAD_NEXT, values_.data(), time, kTimeTextSize) != 0;
            if (!AndLinkIsFine(read) || !writer_.WriteRecord(time, values_)) {
                // The dialog stays, so that the user sees how far it came.
                writing_ = false;
                break;
            }
            const bool sliceEnds = progress_.Written();
            if (progress_.done()) {
                writing_ = false;
                SetBar(Item(IDC_TRCINFO_PROGRESS), 100);
                PostMessageA(window(), WM_COMMAND, IDC_TRCINFO_STOP, kSelfSent);
                return;
            }
            if (sliceEnds) {
                InvalidateRect(window(), nullptr, FALSE);
                break;
            }
        }
        SetBar(Item(IDC_TRCINFO_PROGRESS), progress_.percent());
    }

    bool target_;
    DataFileWriter& writer_;
    TraceSaveProgress progress_;
    std::vector<double> values_;
    bool writing_ = false;
};

class TraceDialog : public Dialog {
public:
    TraceDialog() : Dialog("TRACE", HELP_TRACE) {}

    // TRACE can be asked to close while one of its own handlers waits for the engine or for TRCINFO: it then closes
    // once that handler is done.
    void RequestClose();
    void PauseTimer(bool running);
    void Refresh();

private:
    bool OnInit() override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(int id, int notification) override;

    bool busy() const { return engineCalls_ > 0; }
    template <class Handler>
    bool Guarded(Handler handler);
    bool targetAllowed() const { return DbgIsOperationAllowed(DBGOP_TRACE); }

    void TraceLoadSettings();
    void TraceShowTarget();
    void TraceShowStatus(UINT textId);
    bool TraceReadInfo();
    void TraceUpdateState();
    void StartTimer();
    void StopTimer();

    void ChooseSource();
    void StartTrace();
    void SayWhyNotStarted(int length, bool linkFine);
    void StopTrace();
    void SaveTrace();
    bool WriteFile(const std::string& path);
    void Poll();
    bool PollOnce();
    void TakeEntry(int id);
    void Close();

    TraceInfo info_;
    bool timerOn_ = false;
    int engineCalls_ = 0;
    bool closeRequested_ = false;
    TraceSaveDialog* saver_ = nullptr;
};

std::unique_ptr<TraceDialog> theDialog;

bool TraceDialog::OnInit() {
    const HICON icon = LoadIconA(UtGetAppInstance(), "IDI_TRACE");
    for (const WPARAM size : {ICON_SMALL, ICON_BIG})
        SendMessageA(window(), WM_SETICON, size, reinterpret_cast<LPARAM>(icon));
    for (const int id : {IDC_TRACE_LENGTH, IDC_TRACE_STEP_WIDTH}) {
        UtSubclassEditNotify(Item(id));
        UtSubclassEdit(Item(id), EDITF_REAL);
    }
    ++engineCalls_;
    TraceLoadSettings();
    --engineCalls_;
    if (closeRequested_)
        PostMessageA(window(), WM_COMMAND, IDC_TRACE_CLOSE, 0);
    Engine().DBGControlLogonWindow(window(), LOGON_AUTO_LOGOFF);
    UtCenterWindow(window(), AppFrame());
    return true;
}

std::optional<LRESULT> TraceDialog::OnMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_TIMER:
        if (wParam == kPollTimer)
            Poll();
        return 0;
    case WMU_EDITCHANGED: TakeEntry(static_cast<int>(wParam)); return 0;
    case DBGM_CHANGEFAILED:
        info_.status = TRACESTATE_EMPTY;
        TraceUpdateState();
        TraceShowStatus(IDS_TRACE_EMPTY);
        PostMessageA(window(), WM_COMMAND, IDC_TRACE_CLOSE, 0);
        return 0;
    case WM_CLOSE:
    case DBGM_ENDRUN: PostMessageA(window(), WM_COMMAND, IDC_TRACE_CLOSE, 0); return 0;
    case WM_DESTROY:
        KillTimer(window(), kPollTimer);
        Engine().DBGControlLogoffWindow(window());
        DbgSetTraceOpen(false);
        return std::nullopt;
    default: return std::nullopt;
    }
}

// Runs a handler that waits for the engine, whose link goes on pumping messages meanwhile: no other such handler starts
// inside it, and a close asked for meanwhile follows it. False when the dialog is gone.
template <class Handler>
bool TraceDialog::Guarded(Handler handler) {
    if (busy())
        return true;
    ++engineCalls_;
    handler();
    --engineCalls_;
    if (!closeRequested_)
        return true;
    Close();
    return false;
}

bool TraceDialog::OnCommand(int id, int notification) {
    switch (id) {
    case IDC_TRACE_ON_PC:
    case IDC_TRACE_ON_TARGET:
        if (notification == BN_CLICKED)
            Guarded([this] { ChooseSource(); });
        return true;
    case IDC_TRACE_START_OPTION:
        info_.startOption = !info_.startOption;
        SetChecked(IDC_TRACE_START_OPTION, info_.startOption);
        return true;
    case IDC_TRACE_START: Guarded([this] { StartTrace(); }); return true;
    case IDC_TRACE_STOP: Guarded([this] { StopTrace(); }); return true;
    case IDC_TRACE_SAVE: Guarded([this] { SaveTrace(); }); return true;
    case IDC_TRACE_CLOSE: RequestClose(); return true;
    case IDC_TRACE_HELP:
        Focus(IDC_TRACE_HELP);
        OnHelp();
        return true;
    case IDC_TRACE_RELOAD: Guarded([this] { TraceLoadSettings(); }); return true;
    default: return Dialog::OnCommand(id, notification);
    }
}

void TraceDialog::TraceLoadSettings() {
    SendMessageA(Item(IDC_TRACE_PROGRESS), PBM_SETRANGE, 0, MAKELPARAM(0, 100));
    SetBar(Item(IDC_TRACE_PROGRESS), info_.percent);
    if (targetAllowed()) {
        info_.target = remembered.target;
    } else {
        Enable(IDC_TRACE_ON_TARGET, false);
        Enable(IDC_TRACE_START_OPTION, false);
        info_.target = false;
        info_.startOption = false;
    }
    TraceReadInfo();
    if (!AndLinkIsFine(true)) {
        PostMessageA(window(), WM_COMMAND, IDC_TRACE_CLOSE, 0);
        return;
    }
    info_.startOption = info_.target && remembered.startOption;
    info_.lastPercent = -1;
    info_.percent = TracePercent(info_.recorded, info_.length);
    TraceUpdateState();
    TraceShowTarget();
    SetChecked(IDC_TRACE_START_OPTION, info_.startOption);
    SetText(IDC_TRACE_MAX_WIDTH, std::to_string(HighestStepWidth()));
}

void TraceDialog::TraceShowTarget() {
    CheckRadioButton(window(), IDC_TRACE_ON_PC, IDC_TRACE_ON_TARGET,
                     info_.target ? IDC_TRACE_ON_TARGET : IDC_TRACE_ON_PC);
    SetText(IDC_TRACE_BUFFER_LABEL, UtLoadString(info_.target ? IDS_TRACE_TARGET_BUFFER : IDS_TRACE_PC_BUFFER));
    SetText(IDC_TRACE_CAPACITY_LABEL, UtLoadString(info_.target ? IDS_TRACE_TARGET_STEPS : IDS_TRACE_PC_STEPS));
}

void TraceDialog::TraceShowStatus(UINT textId) {
    switch (textId) {
    case IDS_TRACE_RECORDING: info_.lastPercent = info_.percent; [[fallthrough]];
    case IDS_TRACE_STOPPED: SetText(IDC_TRACE_STATUS, UtFormatString(textId, {info_.recorded})); break;
    case IDS_TRACE_EMPTY:
    case IDS_TRACE_WAITING:
    case IDS_TRACE_COMPLETE: SetText(IDC_TRACE_STATUS, UtLoadString(textId)); break;
    default: break;
    }
    SetBar(Item(IDC_TRACE_PROGRESS), info_.percent);
}

bool TraceDialog::TraceReadInfo() {
    int status = 0, recorded = 0, length = 0, stepWidth = 0, capacity = 0, bufferSize = 0;
    if (!Engine().TSGetTraceInfo(Recorder(info_.target), &status, &recorded, &length, &stepWidth, &capacity,
                                 &bufferSize))
        return false;
    TraceTakeInfo(info_, status, recorded, length, stepWidth, capacity, bufferSize);
    SetText(IDC_TRACE_BUFFER, std::to_string(info_.bufferSize));
    SetText(IDC_TRACE_LENGTH, std::to_string(info_.length));
    SetText(IDC_TRACE_CAPACITY, std::to_string(info_.capacity));
    SetText(IDC_TRACE_STEP_WIDTH, std::to_string(info_.stepWidth));
    return true;
}

UINT TextOf(TraceText text) {
    switch (text) {
    case TraceText::Stopped: return IDS_TRACE_STOPPED;
    case TraceText::Waiting: return IDS_TRACE_WAITING;
    case TraceText::Recording: return IDS_TRACE_RECORDING;
    case TraceText::Complete: return IDS_TRACE_COMPLETE;
    default: return IDS_TRACE_EMPTY;
    }
}

void TraceDialog::TraceUpdateState() {
    const TraceControls controls = TraceEnterStatus(info_, targetAllowed());
    // The focus may sit on a button that is about to be disabled; the one that takes over is enabled first.
    Enable(IDC_TRACE_START, controls.start);
    Enable(IDC_TRACE_STOP, controls.stop);
    Enable(IDC_TRACE_SAVE, controls.save);
    for (const int id : {IDC_TRACE_LENGTH, IDC_TRACE_STEP_WIDTH, IDC_TRACE_ON_PC})
        Enable(id, controls.settings);
    Enable(IDC_TRACE_START_OPTION, controls.startOption);
    Enable(IDC_TRACE_ON_TARGET, controls.targetSource);
    TraceShowStatus(TextOf(controls.text));
    if (controls.polling) {
        StartTimer();
        return;
    }
    StopTimer();
    if (info_.status == TRACESTATE_COMPLETE && IsIconic(window())) {
        MessageBeep(MB_OK);
        ShowWindow(window(), SW_RESTORE);
    }
}

void TraceDialog::StartTimer() {
    if (timerOn_)
        return;
    if (SetTimer(window(), kPollTimer, AppProject().options.refreshTimeMs, nullptr))
        timerOn_ = true;
    else
        UtMessageBoxId(window(), MB_ICONERROR, MBCAP_FAILURE, IDS_DEBUG_NO_TIMER);
}

void TraceDialog::StopTimer() {
    if (std::exchange(timerOn_, false))
        KillTimer(window(), kPollTimer);
}

void TraceDialog::PauseTimer(bool running) {
    if (!timerOn_)
        return;
    if (running)
        SetTimer(window(), kPollTimer, AppProject().options.refreshTimeMs, nullptr);
    else
        KillTimer(window(), kPollTimer);
}

void TraceDialog::Refresh() {
    if (remembered.target && !busy())
        SendMessageA(window(), WM_COMMAND, IDC_TRACE_RELOAD, 0);
}

void TraceDialog::ChooseSource() {
    info_.target = IsChecked(IDC_TRACE_ON_TARGET);
    TraceShowTarget();
    Enable(IDC_TRACE_START_OPTION, info_.target);
    if (!info_.target) {
        info_.startOption = false;
        SetChecked(IDC_TRACE_START_OPTION, false);
    }
    TraceReadInfo();
    TraceUpdateState();
    remembered.target = info_.target;
}

void TraceDialog::StartTrace() {
    const int length = info_.length;
    const bool started = Engine().TSStartTrace(Recorder(info_.target), info_.startOption, length, info_.stepWidth) != 0;
    const bool linkFine = AndLinkIsFine(true);
    if (!started || !linkFine) {
        SayWhyNotStarted(length, linkFine);
        return;
    }
    info_.recorded = 0;
    info_.lastPercent = -1;
    info_.percent = 0;
    info_.status = info_.startOption ? TRACESTATE_WAITING : TRACESTATE_RECORDING;
    TraceUpdateState();
    TraceShowStatus(info_.startOption ? IDS_TRACE_WAITING : IDS_TRACE_RECORDING);
    Focus(IDC_TRACE_STOP);
}

// The engine only says that it did not start; what the dialog knows of the source says why.
void TraceDialog::SayWhyNotStarted(int length, bool linkFine) {
    if (linkFine)
        TraceReadInfo();
    switch (TraceStartRefusal(info_, length, linkFine)) {
    case TraceRefusal::LinkFailed: ShowWarning(window(), IDS_TRACE_LINK_FAILED); break;
    case TraceRefusal::NoRoom: ShowWarning(window(), IDS_TRACE_NO_ROOM); break;
    case TraceRefusal::TooLong: ShowWarning(window(), IDS_TRACE_TOO_LONG, {info_.capacity}); break;
    case TraceRefusal::NotTaken: ShowWarning(window(), IDS_TRACE_NOT_TAKEN); break;
    }
    if (linkFine)
        TraceUpdateState();
}

void TraceDialog::StopTrace() {
    if (!AndLinkIsFine(Engine().TSStopTrace(Recorder(info_.target)) != 0))
        return;
    TraceReadInfo();
    info_.status = TRACESTATE_STOPPED;
    TraceUpdateState();
    TraceShowStatus(info_.recorded > 0 ? IDS_TRACE_STOPPED : IDS_TRACE_EMPTY);
    Focus(IDC_TRACE_START);
}

void TraceDialog::SaveTrace() {
    bool offeredAndTaken = false;
    EnableWindow(window(), FALSE);
    DbgSetTimerState(DbgTimerState::Stopped);
    {
        const DbgModalWork modal;
        if (const auto path = DataFileSelect(window(), IDS_DATA_OUTPUT_FILTER, IDS_TRACE_SAVE_TITLE, {}, true))
            offeredAndTaken = WriteFile(*path);
    }
    EnableWindow(window(), TRUE);
    DbgSetTimerState(DbgTimerState::Started);
    closeRequested_ = closeRequested_ || offeredAndTaken;
}

// Returns whether the file was offered and taken into file mode, which closes the trace dialog.
bool TraceDialog::WriteFile(const std::string& path) {
    const Project& project = AppProject();
    const int recorder = Recorder(info_.target);
    // One id per input and output; each has at least one value, so room for the values is room enough.
    const size_t variableCount = project.inputs().size() + project.outputs().size();
    const size_t valueCount = std::max(variableCount, static_cast<size_t>(LvListCountIoValues(project)));
    std::vector<double> ids(valueCount);
    Engine().TSGetTraceBuffer(recorder, TRACEREAD_IDS, ids.data(), nullptr, 0);
    Engine().TSGetTraceBuffer(recorder, TRACEREAD_REWIND, nullptr, nullptr, 0);
    ids.resize(variableCount);
    const std::vector<IoValue> columns = TraceColumns(project, ids);

    long written = 0;
    const bool complete = DataFileWrite(path, [&](UniqueFile file) {
        DataFileWriter writer(std::move(file), DataFileGetFormat(DFW_TRACE), columns, info_.recorded);
        TraceSaveDialog saver(info_.target, writer, info_.recorded, valueCount);
        {
            const ScopedValue saving(saver_, &saver);
            saver.RunModal(AppFrame());
        }
        written = saver.written();
        // What was written before the run ended or the link failed stays in the file.
        return writer.Close() ? DataFileFill::Written : DataFileFill::Failed;
    });
    // After an interrupted save the file holds only what was written.
    return complete && LoadFileShowDialog(AppFrame(), path, written);
}

// A poll that comes while the dialog waits for the engine is left to the next tick.
void TraceDialog::Poll() {
    if (busy())
        return;
    StopTimer();
    bool goesOn = false;
    if (Guarded([&] { goesOn = PollOnce(); }) && goesOn)
        StartTimer();
}

// False when polling ends: the trace is complete, or the engine or the link failed.
bool TraceDialog::PollOnce() {
    int status = 0, recorded = 0;
    const int recorder = Recorder(info_.target);
    if (!AndLinkIsFine(Engine().TSGetTraceInfo(recorder, &status, &recorded, nullptr, nullptr, nullptr, nullptr) != 0))
        return false;
    info_.status = status;
    info_.recorded = recorded;
    switch (status) {
    case TRACESTATE_EMPTY:
    case TRACESTATE_RECORDING:
    case TRACESTATE_STOPPED:
        info_.percent = TracePercent(recorded, info_.length);
        TraceShowStatus(IDS_TRACE_RECORDING);
        return true;
    case TRACESTATE_WAITING: TraceShowStatus(IDS_TRACE_WAITING); return true;
    case TRACESTATE_COMPLETE:
        TraceUpdateState();
        TraceShowStatus(IDS_TRACE_COMPLETE);
        Focus(IDC_TRACE_SAVE);
        return false;
    default: return true;
    }
}

void TraceDialog::TakeEntry(int id) {
    if (id != IDC_TRACE_LENGTH && id != IDC_TRACE_STEP_WIDTH)
        return;
    const std::string text = Text(id);
    if (text.empty())
        return;
    const bool length = id == IDC_TRACE_LENGTH;
    int& value = length ? info_.length : info_.stepWidth;
    const long highest = length ? info_.capacity : HighestStepWidth();
    value = TraceParseEntry(text, highest).value_or(value);
    SetText(id, std::to_string(value));
    SendMessageA(Item(id), EM_SETMODIFY, FALSE, 0);
}

void TraceDialog::RequestClose() {
    if (!busy())
        return Close();
    closeRequested_ = true;
    if (saver_)
        saver_->Abort();
}

void TraceDialog::Close() {
    StopTimer();
    remembered.startOption = info_.startOption;
    remembered.target = info_.target;
    MenuCheckItem(MENUIDX_ANALYZER, IDM_TRACE, false);
    DbgSetTraceOpen(false);
    const std::unique_ptr<TraceDialog> self = std::move(theDialog);
    DestroyWindow(window());
}

TraceDialog* OpenDialog() {
    return theDialog && theDialog->window() ? theDialog.get() : nullptr;
}

}  // namespace

HWND TraceOpenDialog(const std::string&) {
    if (TraceDialog* const open = OpenDialog())
        return open->window();
    theDialog = std::make_unique<TraceDialog>();
    const HWND window = theDialog->TryCreateModeless(AppFrame());
    if (!window) {
        theDialog.reset();
        UtMessageBoxId(AppFrame(), MB_ICONERROR, MBCAP_FAILURE, IDS_TRACE_CANNOT_OPEN);
        return nullptr;
    }
    ShowWindow(window, SW_SHOW);
    return window;
}

void TraceCloseDialog() {
    if (TraceDialog* const open = OpenDialog())
        open->RequestClose();
}

bool TraceGetTargetOption() {
    return remembered.target;
}

void TraceSetTimer(bool running) {
    if (TraceDialog* const open = OpenDialog())
        open->PauseTimer(running);
}

void TraceRefreshDialog() {
    if (TraceDialog* const open = OpenDialog())
        open->Refresh();
}

}  // namespace qv
