// TSOnline: the channel, the list of targets on it, downloads and uploads, and the connection for online debugging.
#include "engine/online/online_link.h"

#include <algorithm>
#include <ctime>
#include <optional>

#include "base/file.h"
#include "base/scope.h"
#include "engine/api/online_codes.h"
#include "engine/image/time_stamp.h"
#include "engine/online/channel_host.h"
#include "engine/online/logic/compatibility.h"
#include "engine/online/logic/link_work.h"
#include "engine/online/logic/online_cycle.h"
#include "engine/online/logic/target_list.h"
#include "engine/online/logic/target_trace.h"
#include "engine/online/online_dialogs.h"
#include "engine/online/trace.h"
#include "engine/support/late_status.h"
#include "engine/support/passwords.h"
#include "engine/support/support.h"
#include "platform/kestil/dialogs.h"
#include "platform/kestil/files.h"
#include "platform/kestil/frame.h"
#include "platform/kestil/profile.h"
#include "platform/win/gdi.h"
#include "platform/win/global_memory.h"
#include "platform/win/module.h"
#include "resources/ids/engine.h"
#include "resources/ids/messages.h"
#include "resources/ids/online.h"

namespace qv {
namespace {

constexpr UINT kPollPeriodMs = 1000;
constexpr UINT kNewProjectCommand = 118;  // the frame closes the project for the uploaded one
// A COLORREF has blue in its high byte and red in its low one, the reverse of the usual RGB
// notation.
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kRed = 0x0000FF;
constexpr int kCycleFieldWidth = 25;
constexpr DWORD kRateIntervalMs = 1000;
constexpr int kProtocolVersion = 1;

// Null until OnlineSetHost. The entry points that reach the kernel or the settings test it first,
// so the helpers here use it without a check.
OnlineHost* onlineHost = nullptr;

Kernel& TheKernel() {
    return onlineHost->kernel();
}

EngineSettings& Settings() {
    return TheKernel().settings();
}

std::string PcNodeText() {
    return OnlineNodeText(Settings().projectId, Settings().projectStamp);
}

// Posted, not sent: the main window handles it from a message loop, after the caller has gone on.
// A target of -1 means the whole list, any other value one entry.
void Post(WPARAM success, LPARAM target) {
    PostMessageA(SuppGetMainWindow(), CTLM_ONLINECHANGED, success, target);
}

// Gives TargetAccess what it needs from the desktop: questions, progress, error boxes, and the
// identity of the open project.
class DesktopAccess final : public TargetAccessHost {
public:
    bool KeepWaitingForRequest() override {
        return UtMessageBoxId(GetFocus(), MB_YESNO | MB_ICONQUESTION, IDS_CAPTION_TARGET, IDS_ONL_REQUEST_OPEN) ==
               IDYES;
    }

    // The field exists only between ShowTables(true) and ShowTables(false), so tables written
    // outside a download show nothing.
    void WritingTable(int table) override {
        if (field_)
            field_->SetText(ImgTableName(table));
    }

    void RefusedTable(int table) override {
        UtMessageBoxId(SuppGetOwnerWindow(), MB_ICONHAND, IDS_CAPTION_KERNEL, IDS_IMG_BAD_TABLE, {ImgTableName(table)});
    }

    bool RunTransfer(Transfer kind, size_t total, const StepFunction& step) override {
        size_t position = 0;
        // The position outlives the single steps, and the bar shows its value after each. The cast
        // carries the number over unchanged, so Step and StepResult must number their values
        // alike.
        return PercentBar(SuppGetOwnerWindow(),
                          {.text = UtLoadString(kind == Transfer::Store ? IDS_ONL_STORING_TEXT : IDS_ONL_LOADING_TEXT),
                           .total = static_cast<double>(total),
                           .step = [&](double& shown) {
                               const Step result = step(position);
                               shown = static_cast<double>(position);
                               return static_cast<StepResult>(result);
                           }});
    }

    std::string ProjectId() const override { return Settings().projectId; }
    TimeStamp ProjectStamp() const override { return Settings().projectStamp; }

    // The table that a download writes shows in a field of its own.
    void ShowTables(bool shown) {
        if (shown)
            field_.emplace();
        else
            field_.reset();
    }

private:
    std::optional<UserStatusField> field_;
};

// The fields of the status line appear when first needed: the rate with the first cycle, the error
// with the first mismatch.
struct CycleDisplay {
    std::optional<UserStatusField> rate;
    std::optional<UserStatusField> error;
    unsigned cycles = 0;
    DWORD since = 0;
    std::string reportPath;  // made at the first mismatch of a connection
};

// Declared ahead because the online object takes it as the handler of its work, while its body
// needs TSOnline.
void RunDeferred(int action);

// What the kernel writes to the connected target goes through the link's work as well: its boxes let commands in.
class KernelLink final : public TargetLink {
    template <class Call>
    auto At(Call call) -> decltype(call()) {
        // The scope lasts until the call has returned, so a command, a poll or a cycle that
        // arrives from a box inside it finds the link at work.
        const LinkWork::Scope work(work_);
        return call();
    }

public:
    KernelLink(TargetAccess& access, LinkWork& work) : access_(access), work_(work) {}

    bool TgtWriteCrisp(const KtVariable& variable) override {
        return At([&] { return access_.TgtWriteCrisp(variable); });
    }
    bool TgtWriteFourPoints(const KtVariable& input, int term) override {
        return At([&] { return access_.TgtWriteFourPoints(input, term); });
    }
    bool TgtWriteTermPoints(const KtVariable& input, int term) override {
        return At([&] { return access_.TgtWriteTermPoints(input, term); });
    }
    bool TgtWriteShape(const KtVariable& input, int term) override {
        return At([&] { return access_.TgtWriteShape(input, term); });
    }
    bool TgtWriteDefuz(bool more, const KtVariable& output) override {
        return At([&] { return access_.TgtWriteDefuz(more, output); });
    }
    bool TgtWriteXcom(bool more, const KtVariable& output, int term) override {
        return At([&] { return access_.TgtWriteXcom(more, output, term); });
    }
    bool TgtWriteWeights(bool more, const KtVariable& output, int term) override {
        return At([&] { return access_.TgtWriteWeights(more, output, term); });
    }
    bool TgtWriteRuleByte(int block, int position, uint8_t value) override {
        return At([&] { return access_.TgtWriteRuleByte(block, position, value); });
    }
    std::optional<uint8_t> TgtReadRuleByte(int block, int position) override {
        return At([&] { return access_.TgtReadRuleByte(block, position); });
    }

private:
    TargetAccess& access_;
    LinkWork& work_;
};

// The state shared by all functions of this file. The members are built in the order written, and
// the order counts: access refers to host, and kernelLink to access and work. An empty list means
// that the link is not open, so whatever uses the list has to test it or be called by something
// that did.
struct Online {
    DesktopAccess host;
    TargetAccess access{SuppChannel(), host};
    LinkWork work{RunDeferred};
    KernelLink kernelLink{access, work};
    std::optional<TargetList> list;
    UINT_PTR pollTimer = 0;
    bool listChanged = false;  // what the channel said after the last action
    TargetTrace trace;
    OnlineCycleCore cycle;
    CycleDisplay display;
} online;

Channel& TheChannel() {
    return SuppChannel();
}

// Two results come back: the return value of RefreshTargets decides whether the main window is
// told, while ok becomes the link flag and the result here. A refresh can thus succeed without a
// message.
bool Refresh(bool full) {
    bool ok = false;
    if (online.list->RefreshTargets(TheChannel(), online.access, full, PcNodeText(), ok))
        Post(ok, -1);
    online.list->linkFlag = ok;
    return ok;
}

// ---- The poll

enum class Poll { Start = 1, Enable = 2, Disable = 3, Kill = 4 };

// The timer has no window, so any message loop can run this, that of an open message box included.
// It therefore gives up its turn while the link is at work; the next tick comes a second later.
void CALLBACK PollTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (!online.list || !online.list->pollEnabled || online.work.atWork())
        return;
    const LinkWork::Scope work(online.work);
    online.list->pollEnabled = false;
    if (online.list->linkFlag)
        Refresh(false);
    // After a failed refresh the poll stays off until an action enables it again, and even then
    // linkFlag holds back the exchange.
    online.list->pollEnabled = online.list->linkFlag;
}

// Enable and Disable only set the flag; Start and Kill also make and remove the timer. The
// difference matters while a target is connected: Connect kills the timer, so the Enable at the
// end of TSOnline sets a flag that nothing reads, and no poll disturbs the online cycle.
void PollControl(Poll code) {
    if (!online.list)
        return;
    switch (code) {
    case Poll::Start:
        if (!online.pollTimer)
            online.pollTimer = SetTimer(nullptr, 0, kPollPeriodMs, PollTimer);
        online.list->pollEnabled = true;
        break;
    case Poll::Enable: online.list->pollEnabled = true; break;
    case Poll::Disable: online.list->pollEnabled = false; break;
    case Poll::Kill:
        online.list->pollEnabled = false;
        if (online.pollTimer)
            KillTimer(nullptr, online.pollTimer);
        online.pollTimer = 0;
        break;
    }
}

// ---- Connection

void Beep() {
    MessageBeep(0);
}

// Whoever asks for a target's password: a target may be the one that is selected already, or have been opened
// with this password before.
bool PasswordGiven(HWND owner, TargetRecord& record, bool selected) {
    if (HasNoPassword(record) || record.passwordGiven || selected)
        return true;
    if (!SuppVerifyPassword(owner, record.code, record.stamp))
        return false;
    // Remembered only when the user keeps passwords; otherwise the next action on this target asks
    // again.
    record.passwordGiven = online.list->keepPasswords;
    return true;
}

// Without the report only the rate goes, and a mismatch stays visible. With it the path is
// forgotten as well, so the next mismatch starts a new report instead of adding to the old one.
void EndCycleDisplay(bool withReport) {
    online.display.rate.reset();
    if (withReport) {
        online.display.error.reset();
        online.display.reportPath.clear();
        online.cycle.Forget();
    }
    online.display.cycles = 0;
}

// The kernel loses its link before access loses the tables, so the kernel has no way left to write
// through an access without tables. The selection and the poll are left to the caller.
void Disconnect() {
    TheKernel().ConnectTarget(nullptr);
    online.access.SetTables(nullptr);
    if (online.list)
        online.list->connected = false;
}

// Connect installs this as the commit hook. It needs an open list and a selected target, both of
// which a connection has.
void RenameChangedTargets() {
    TargetList& list = *online.list;
    list.RenameSelectedRing();
    Post(1, list.selected);
}

// Undoes what Connect did before it failed: nothing is selected, and the poll that Connect killed
// runs again. The 0 is Connect's own result.
intptr_t FailConnect() {
    online.list->selected = -1;
    online.list->currentName.clear();
    PollControl(Poll::Start);
    SLSetDefText();
    return 0;
}

// An argument of -1 looks for the target that carries the open project; any other value is an
// index into the list. Returns 1 when connected and 0 when not, except that a switch within the
// ring returns what SwitchTarget says.
intptr_t Connect(int argument) {
    TargetList& list = *online.list;
    if (list.connected) {
        // A switch to another member of the ring; the same target counts as switched.
        return list.SwitchTarget(TheChannel(), argument);
    }
    if (argument != -1 && !list.Names(argument)) {
        Beep();
        return 0;
    }
    PollControl(Poll::Kill);
    const std::string pcName = PcNodeText();
    int index = argument;
    if (index == -1) {
        // The search ends at the first match, because index is then no longer -1.
        for (int i = 0; i < list.count() && index == -1; ++i) {
            if (list.records[i].name == pcName)
                index = i;
        }
    }
    // Even a target chosen by index must bear the name made from the project's id and stamp, so
    // the kernel is not connected to a target with another project or an older edition of it. The
    // test for -1 has to come first, as it guards the access to the records.
    if (index == -1 || list.records[index].name != pcName)
        return FailConnect();
    TargetRecord& record = list.records[index];
    // Read anew because the list may be as old as the last poll, and the trace size and the
    // password check depend on the record.
    if (!TargetList::ReadTarget(TheChannel(), online.access, index, record))
        return FailConnect();
    online.trace.SetBufferBytes(record.state[QVS_TRCSIZE]);
    // The channel may have been closed while the password was asked for.
    if (!PasswordGiven(SuppGetOwnerWindow(), record, index == list.selected) || !TheChannel().isOpen())
        return FailConnect();
    // The tables and the hook are in place before the kernel gets the link, since the kernel may
    // write as soon as it has one.
    online.access.SetTables(&TheKernel().tables());
    online.access.TgtSetCommitHook(RenameChangedTargets);
    TheKernel().ConnectTarget(&online.kernelLink);
    list.selected = index;
    list.connected = true;
    list.currentName = pcName;
    return 1;
}

// Unlike Disconnect, this also clears the selection, reads the whole list again and restarts the
// poll. Without a connection it beeps, but still clears the display and returns 1.
intptr_t DisconnectAction() {
    TargetList& list = *online.list;
    if (list.connected) {
        Disconnect();
        list.selected = -1;
        list.currentName.clear();
        Refresh(true);
        PollControl(Poll::Start);
    } else {
        Beep();
    }
    // With output monitoring on, the mismatch field and its report end here too; with it off, only
    // the rate does.
    EndCycleDisplay(Settings().SuppGetOption(SUPPOPT_MONITOR_OUTPUTS));
    SLSetDefText();
    return 1;
}

// ---- Open and close

intptr_t Close() {
    // The timer goes first so that no poll meets a half-closed link. Disconnect needs the list, so
    // the list is dropped after it, and the channel closes last.
    PollControl(Poll::Kill);
    if (online.list && online.list->connected)
        Disconnect();
    EndCycleDisplay(true);
    online.list.reset();
    TheChannel().Close();
    return 0;
}

// Opening an open link changes nothing and counts as success. On any failure the channel is closed
// and the list dropped, so an existing list always stands for an opened link.
intptr_t Open() {
    if (online.list)
        return 1;
    online.list.emplace();
    TargetList& list = *online.list;
    const auto fail = [] {
        TheChannel().Close();
        online.list.reset();
        SLSetDefText();
        return 0;
    };
    if (!SuppOpenChannel(Settings().options.channel))
        return fail();
    const std::optional<WireDescription> description = TheChannel().Describe();
    if (!description)
        return fail();
    list.bigEndian = description->bigEndian;
    Refresh(true);
    // Any version but ours ends the opening; the box only says which side is newer. A target with
    // version 2 is too new, one with 0 too old.
    if (description->version != kProtocolVersion) {
        UtMessageBoxId(SuppGetOwnerWindow(), MB_ICONINFORMATION, IDS_CAPTION_PROTOCOL,
                       description->version > kProtocolVersion ? IDS_ONL_TARGET_NEWER : IDS_ONL_TARGET_OLDER);
        return fail();
    }
    list.doubles = description->doubles;
    list.property1 = description->property1;
    list.property2 = description->property2;
    // The target has answered Describe, so the link counts as up even when the refresh above
    // failed; the first poll then tries again.
    list.linkFlag = true;
    PollControl(Poll::Start);
    return 1;
}

// ---- Compatibility and download

std::optional<RuntimeImage> downloadImage;

// Copies as many words as both sides have. Words that the image's table lacks stay 0.
StateWords ImageState(const RuntimeImage& image) {
    StateWords words{};
    const std::vector<uint16_t>& values = image.tables[TT_STATE].values;
    for (size_t i = 0; i < words.size() && i < values.size(); ++i)
        words[i] = values[i];
    return words;
}

ChannelFacts Facts() {
    const TargetList& list = *online.list;
    return {list.count(), list.bigEndian, list.doubles, list.property2 != 0,
            static_cast<char>(Settings().options.baseType)};
}

// Returns the mismatch bits, or none when there is nothing to compare.
std::optional<unsigned> CheckTarget(int index) {
    if (!Settings().options.onlineCode || !TheKernel().loaded()) {
        Beep();
        return std::nullopt;
    }
    // The image is kept between comparisons, so checking several targets builds it once. It goes
    // stale when the project is edited, which is why DownloadProject and OnlineDropImage discard
    // it.
    if (!downloadImage) {
        ImageContext context{TheKernel().tables(), Settings(), onlineHost->images()};
        downloadImage = ImgBuild(context, kFullTableList, IMG_STATE_COLDRED, IMGF_NOPASSWORD);
        if (!downloadImage)
            return std::nullopt;
    }
    TargetList& list = *online.list;
    if (!list.Names(index) || !TargetList::ReadTarget(TheChannel(), online.access, index, list.records[index]))
        return std::nullopt;
    // The options decide which tests apply. DownloadProject works the flags out again for the
    // dialog and must use the same two options, or the marks would not fit the bits.
    const unsigned tests =
        CompatTestFlags(static_cast<char>(Settings().options.baseType), Settings().options.traceBuffer != 0);
    return CompatMismatch(tests, list.doubles, ImageState(*downloadImage), list.records[index].state);
}

// An image holds each table twice, as bytes and as decoded words, and both must agree. The bytes
// are little-endian: 0x0BB8 in word 3 puts 0xB8 at byte 6 of the table and 0x0B at byte 7. The
// word has to lie within the state table.
void PutWord(RuntimeImage& image, int word, uint16_t value) {
    const size_t at = image.header[TT_STATE].byteOffset + 2 * static_cast<size_t>(word);
    image.bytes[at] = static_cast<uint8_t>(value);
    image.bytes[at + 1] = static_cast<uint8_t>(value >> 8);
    image.tables[TT_STATE].values[word] = value;
}

// The code that the download gives the target; none when the user cancelled.
std::optional<std::optional<AccessCode>> DownloadCode(TargetRecord& record, bool selected) {
    const TimeStamp stamp = Settings().projectStamp;
    // The outer optional tells whether to go on, the inner one whether there is a code to write. A
    // target without a password gets one only if the project's options ask for it.
    if (HasNoPassword(record)) {
        if (!Settings().options.password)
            return std::optional<AccessCode>();
        const std::optional<AccessCode> code = SuppAskNewPassword(SuppGetOwnerWindow(), std::nullopt, stamp);
        if (!code)
            return std::nullopt;
        // No password: the image keeps the default code of the project.
        return (*code)[0] != 0 ? code : std::optional<AccessCode>();
    }
    if (!PasswordGiven(SuppGetOwnerWindow(), record, selected))
        return std::nullopt;
    // A code belongs to the stamp it was made with. The target's password stays the same, so its
    // code is carried over from the old stamp to the one the download brings.
    return std::optional(SuppMoveCode(record.code, record.stamp, stamp));
}

// Reads the target's state until it shows QVS_CG. Between two readings the user is asked, and any
// answer but yes ends the wait, as does a failed reading.
bool WaitForAcceptance(int index) {
    TargetList& list = *online.list;
    for (;;) {
        if (!TargetList::ReadTarget(TheChannel(), online.access, index, list.records[index]))
            return false;
        if (StateIndex(list.records[index].state) == QVS_CG)
            return true;
        if (UtMessageBoxId(SuppGetOwnerWindow(), MB_YESNO | MB_ICONQUESTION, IDS_CAPTION_TARGET,
                           IDS_ONL_NOT_ACCEPTED) != IDYES)
            return false;
    }
}

intptr_t DownloadProject(int index) {
    TargetList& list = *online.list;
    if (!list.linkFlag || !list.Names(index)) {
        Beep();
        return 0;
    }
    if (!TargetList::ReadTarget(TheChannel(), online.access, index, list.records[index]))
        return 0;
    // Edits since an earlier check must go with this download.
    downloadImage.reset();
    // Runs at every return below, so the changes made to this image for one target never reach a
    // later comparison or download.
    const ScopeExit dropImage([] { downloadImage.reset(); });
    const std::optional<unsigned> mismatch = CheckTarget(index);
    TargetRecord& record = list.records[index];
    online.trace.SetBufferBytes(record.state[QVS_TRCSIZE]);
    // The reason has been shown or beeped by now, or the target could not be read; there is
    // nothing to write.
    if (!downloadImage || !mismatch)
        return 0;
    RuntimeImage& image = *downloadImage;
    if (*mismatch != 0) {
        const StateWords imageState = ImageState(image);
        OnlineDlgParams params{.imageState = &imageState,
                               .targetState = &record.state,
                               .pcName = Settings().projectId,
                               .target = &record,
                               .tests = CompatTestFlags(static_cast<char>(Settings().options.baseType),
                                                        Settings().options.traceBuffer != 0),
                               .mismatch = *mismatch,
                               .holdsProjectText = record.holdsProjectText(),
                               .sameProject = record.projectId == Settings().projectId};
        ShowDownloadMismatch(SuppGetOwnerWindow(), params, Facts());
        return 0;
    }
    const std::optional<std::optional<AccessCode>> code = DownloadCode(record, index == list.selected);
    if (!code)
        return 0;

    const WaitCursor wait;
    // Without a code the image's own bytes stay. The size test keeps the copy away from a project
    // table that is shorter than a full one.
    if (*code && image.header[TT_PRJID].byteSize >= kPrjIdSize)
        std::copy((*code)->begin(), (*code)->end(), image.bytes.begin() + image.header[TT_PRJID].byteOffset + 13);
    // The sizes of its memory and trace buffer are the target's own facts. The image takes them
    // over, so that writing the state table does not replace them with the PC's values.
    PutWord(image, QVS_KBMSIZE, record.state[QVS_KBMSIZE]);
    PutWord(image, QVS_TRCSIZE, record.state[QVS_TRCSIZE]);

    const DWORD start = GetTickCount();
    online.host.ShowTables(true);
    // The target must be selected before the image goes out; if that fails, nothing is written.
    bool written = TheChannel().Select(index) && online.access.TgtWriteImage(kFullTableList, image);
    online.host.ShowTables(false);
    // The unsigned difference stays right when the tick count wraps around during the download.
    // 83456 ms is shown as 01:23.456.
    const DWORD elapsed = GetTickCount() - start;
    // Shown where the debug mode names itself, which the online mode that follows the download does at once.
    SuppShowStatusAfterCommand(
        kStatusMode, Format("%02lu:%02lu.%03lu", elapsed / 60000ul, elapsed / 1000ul % 60, elapsed % 1000ul), kBlue);

    if (written && Settings().SuppGetOption(SUPPOPT_LISTING))
        onlineHost->WriteMemoryListing(image);
    bool accepted = false;
    if (written) {
        accepted = WaitForAcceptance(index);
        // Only the targets that share this one's tables have its project now.
        list.ReadRingAgain(TheChannel(), online.access, index);
    }
    // The second reading of the ring may have changed the list, so the index is tested again
    // before it becomes the selection.
    written = written && list.Names(index);
    // Reading the ring again may have regrouped the names, so the whole list is shown anew.
    Post(written, written ? -1 : index);
    list.selected = written ? index : -1;
    // Acceptance counts only for the result: a target that was written but has not accepted its
    // tables is still selected, and the caller gets 0.
    return written && accepted;
}

// ---- The project text

intptr_t Upload(HWND owner, int argument) {
    TargetList& list = *online.list;
    // A query carries the index in the low 16 bits beside the flag. It is answered from the list
    // alone, without any traffic, which lets menus ask often.
    if (argument & ONL_UPLOAD_QUERY) {
        const int index = argument & 0xFFFF;
        return list.linkFlag && list.Names(index) && list.records[index].holdsProjectText();
    }
    if (!list.Names(argument)) {
        Beep();
        return 0;
    }
    TargetRecord& record = list.records[argument];
    if (!TargetList::ReadTarget(TheChannel(), online.access, argument, record))
        return 0;
    // Sent, not posted, because the answer is needed here: 0 means that the open project was not
    // closed, and the upload must not replace it.
    if (SendMessageA(SuppGetMainWindow(), WM_COMMAND, kNewProjectCommand, 0) == 0)
        return 0;
    if (!PasswordGiven(owner, record, false))
        return 0;

    const WaitCursor wait;
    // Each of these three steps is empty when the one before it failed, so the test of text below
    // covers them all.
    const std::optional<Bytes> compressed = online.access.TgtLoadProjectText();
    const std::optional<std::string> packed = compressed ? SuppTempFileName("CPR", 0) : std::nullopt;
    const std::optional<std::string> text = packed ? SuppTempFileName("QVL", 0) : std::nullopt;
    // The packed file goes on every way out. The unpacked one is deleted only on failure, since
    // the main window still has to read it after a success.
    const ScopeExit removePacked([&] {
        if (packed)
            SuppOpenFile(*packed, SUPPFILE_DELETE);
    });
    if (!text || !WriteWholeFile(*packed, AsText(*compressed)) || !lzari(LzariMode::Decode, *packed, *text)) {
        if (text)
            SuppOpenFile(*text, SUPPFILE_DELETE);
        // A failed transfer has said so already; a text that came whole but cannot be unpacked has not.
        if (compressed)
            UtMessageBoxId(owner, MB_ICONHAND, IDS_CAPTION_TARGET, IDS_ONL_TEXT_DAMAGED);
        return 0;
    }
    Settings().projectStamp = record.stamp;
    // The id names the new project; only the letters that a project id may hold are taken from the target.
    const std::string name = MakeProjectId(record.projectId);
    // The message is handled after this function has returned, when its strings are gone. The
    // texts therefore travel in global memory blocks of their own, each with its closing zero.
    UniqueGlobal nameBlock = CopyToGlobal(name.c_str(), name.size() + 1);
    UniqueGlobal pathBlock = CopyToGlobal(text->c_str(), text->size() + 1);
    if (!nameBlock || !pathBlock ||
        !PostMessageA(SuppGetMainWindow(), CTLM_UPLOADED, reinterpret_cast<WPARAM>(nameBlock.get()),
                      reinterpret_cast<LPARAM>(pathBlock.get()))) {
        SuppOpenFile(*text, SUPPFILE_DELETE);
        return 0;
    }
    // Once the message is posted, the blocks belong to its receiver. Had posting failed, the two
    // owners would have freed them.
    nameBlock.release();
    pathBlock.release();
    return 1;
}

intptr_t StoreSource() {
    if (!Settings().options.qvlBuffer)
        return 0;
    // The compression goes through temporary files of unique names; two running copies never meet.
    const std::optional<std::vector<uint8_t>> text = onlineHost->images().QvlCompressProject();
    if (!text) {
        online.access.WriteStateWord(QVS_QVLUSED, 0);
        return 0;
    }
    int missing = 0;
    // The count stays 0 when the transfer fails for a reason other than room, and then no box
    // about the size appears.
    if (online.access.TgtStoreProjectText(*text, &missing))
        return 1;
    if (missing > 0)
        UtMessageBoxId(SuppGetOwnerWindow(), MB_ICONHAND, IDS_CAPTION_COMPILER, IDS_ONL_TEXT_TOO_LARGE,
                       {std::to_string(missing)});
    return 0;
}

// ---- Passwords and the rest

intptr_t SetPassword(int index) {
    TargetList& list = *online.list;
    if (!list.Names(index)) {
        Beep();
        return 0;
    }
    TargetRecord& record = list.records[index];
    if (!TargetList::ReadTarget(TheChannel(), online.access, index, record))
        return 0;
    // An empty current code stands for a target that has no password yet.
    const std::optional<AccessCode> current =
        HasNoPassword(record) ? std::nullopt : std::optional<AccessCode>(record.code);
    std::optional<AccessCode> code = SuppAskNewPassword(SuppGetMainWindow(), current, record.stamp);
    // Cancelling is the user's choice and not a failure, hence 1.
    if (!code)
        return 1;
    // An empty new password removes the protection: the code becomes the default one for the
    // target's project id and stamp. Id and stamp are written back unchanged, so the target keeps
    // its name.
    if ((*code)[0] == 0)
        code = SuppDefaultCode(record.projectId, record.stamp);
    return online.access.TgtWritePrjId(record.stamp, record.projectId, *code);
}

intptr_t Properties(int index) {
    TargetList& list = *online.list;
    if (!list.Names(index)) {
        Beep();
        return 0;
    }
    // Read anew so that the dialog shows the present state and not that of the last poll.
    TargetRecord& record = list.records[index];
    if (!TargetList::ReadTarget(TheChannel(), online.access, index, record))
        return 0;
    OnlineDlgParams params{.targetState = &record.state,
                           .pcName = PcNodeText(),
                           .target = &record,
                           .holdsProjectText = record.holdsProjectText(),
                           .sameProject = true};
    ShowTargetProperties(SuppGetOwnerWindow(), params, Facts());
    return 1;
}

// False as well when nothing is selected, so ONL_STAMPUPDATE then writes nothing.
bool StampDiffers() {
    const TargetList& list = *online.list;
    return list.Names(list.selected) && TimeStamp{list.records[list.selected].stamp} != Settings().projectStamp;
}

// Needs an existing list, which TSOnline tests before the call. The meaning of argument depends on
// the action; it is mostly an index into the list.
intptr_t Run(HWND owner, int action, int argument) {
    TargetList& list = *online.list;
    switch (action) {
    case ONL_CLOSE: return Close();
    case ONL_COUNT: return list.linkFlag ? list.count() : 0;
    case ONL_MATCHNAME: {
        // The reference is the selected target's name or, without a selection, the name that the
        // PC's project would have on a target. An argument of -1 counts the targets of that name;
        // an index asks about one of them.
        const std::string reference = list.selected >= 0 ? list.currentName : PcNodeText();
        if (argument == -1)
            return list.CountNamed(reference);
        return list.Names(argument) && list.records[argument].name == reference;
    }
    case ONL_GETNAME:
        // The pointer leads into a string of the list. It is good only until that name changes or
        // the list is refreshed or closed, so a caller that needs it longer has to copy it.
        if (argument == -1)
            return reinterpret_cast<intptr_t>(list.currentName.c_str());
        return list.Names(argument) ? reinterpret_cast<intptr_t>(list.records[argument].name.c_str()) : 0;
    case ONL_UPLOAD: return Upload(owner, argument);
    case ONL_SIGNAL:
        if (!list.Names(argument) || argument != list.selected) {
            Beep();
            return 0;
        }
        return online.access.TgtSignal();
    case ONL_SETPASSWORD: return SetPassword(argument);
    case ONL_PROPERTIES: return Properties(argument);
    case ONL_CONNECT:
    case ONL_CONNECT2: return Connect(argument);
    case ONL_DISCONNECT: return DisconnectAction();
    case ONL_COMPARE: {
        const std::optional<unsigned> mismatch = CheckTarget(argument);
        return mismatch && *mismatch == 0;
    }
    case ONL_DOWNLOAD: return DownloadProject(argument);
    case ONL_STORESOURCE: return StoreSource();
    case ONL_CHANNELFLAG: return list.property2;
    case ONL_STAMPDIFFERS: return StampDiffers();
    case ONL_STAMPUPDATE: {
        if (!StampDiffers())
            return 0;
        // Gives the selected target the project's present stamp and id, with no access code
        // passed. A failed write marks the link as down.
        list.linkFlag = online.access.TgtWritePrjId(static_cast<uint32_t>(Settings().projectStamp),
                                                    Settings().projectId, std::nullopt);
        return list.linkFlag;
    }
    case ONL_KEEPPASSWORDS:
        list.keepPasswords = argument != 0;
        // Turning the option off also forgets the passwords given so far, so the targets ask
        // again.
        if (!list.keepPasswords) {
            for (TargetRecord& record : list.records)
                record.passwordGiven = false;
        }
        return 1;
    default: return 0;
    }
}

// A link that went down ends the use of the list; the tree hears of it and closes the channel.
void CheckLink() {
    // Kept for ONL_LISTCHANGED, which may be asked any time until the next action or cycle
    // overwrites it.
    online.listChanged = TheChannel().LinkChanged();
    if (!online.listChanged || !online.list)
        return;
    // The flag falls before the message is posted, so ONL_COUNT already answers 0 when the main
    // window handles it.
    online.list->linkFlag = false;
    if (online.list->connected)
        Disconnect();
    Post(0, -1);
}

// A close or a disconnect that came while the link was at work, now that the work is over.
void RunDeferred(int action) {
    // Neither a close nor a disconnect uses the owner or the argument. This must run after the
    // work has ended, or TSOnline would defer the action again.
    TSOnline(nullptr, action, 0);
}

// ---- The online cycle

void ShowRate() {
    CycleDisplay& display = online.display;
    // The cycle that starts the measurement ends no period.
    if (!display.rate) {
        display.rate.emplace(kCycleFieldWidth);
        display.since = GetTickCount();
        display.cycles = 0;
        return;
    }
    ++display.cycles;
    // The rate is an average over a little more than a second. With 25 cycles in 1250 ms the field
    // shows 20.00 Hz, and the count starts anew.
    const DWORD elapsed = GetTickCount() - display.since;
    if (elapsed <= kRateIntervalMs)
        return;
    display.rate->SetText(Format("%.2f Hz", display.cycles * 1000.0 / elapsed));
    display.cycles = 0;
    display.since = GetTickCount();
}

// Each step of the conversion can fail and is tested. The text of asctime ends in a line feed,
// which is removed so that the report can set its own line ends.
std::string LocalTimeText() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = now == static_cast<std::time_t>(-1) ? nullptr : std::localtime(&now);
    const char* text = local ? std::asctime(local) : nullptr;
    if (!text)
        return "time unknown";
    std::string line = text;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

void ReportMismatch() {
    CycleDisplay& display = online.display;
    if (!display.error)
        display.error.emplace(kCycleFieldWidth);
    const HWND frame = SuppGetMainWindow();
    // Each call inverts the title bar, so the second one at the end restores it; the writing of
    // the report lies between them.
    FlashWindow(frame, TRUE);
    MessageBeep(MB_ICONHAND);
    display.error->SetText("OV-Err", kRed);
    // An empty path marks the first mismatch since the display was last cleared. It creates the
    // file; later ones open the existing file and add to its end.
    const bool first = display.reportPath.empty();
    if (first)
        display.reportPath = DefaultGetDir(DirSlot::EngineFiles) + Settings().projectId + ".OVE";
    // A report that cannot be written is left out; the flash and the field still say what happened.
    const HFILE file = SuppOpenFile(display.reportPath, first ? SUPPFILE_CREATE : SUPPFILE_WRITE);
    if (file != HFILE_ERROR) {
        const std::string report = online.cycle.Report(TheKernel().tables(), LocalTimeText());
        _llseek(file, 0, FILE_END);
        _lwrite(file, report.data(), static_cast<UINT>(report.size()));
        _lclose(file);
    }
    FlashWindow(frame, TRUE);
}

}  // namespace

void OnlineSetHost(OnlineHost& host) {
    onlineHost = &host;
}

// The single entry for commands to the link. Besides running an action it keeps the poll away
// meanwhile and checks the link afterwards. Without a host, or for an action outside the known
// range, it returns 0.
intptr_t TSOnline(HWND owner, int action, int argument) {
    if (!onlineHost || action < ONL_OPEN || action > ONL_KEEPPASSWORDS)
        return 0;
    // Answered before anything else, because passing through the steps below would end in
    // CheckLink and overwrite the very value that is asked for.
    if (action == ONL_LISTCHANGED)
        return online.listChanged;
    // Reached when a box or transfer of a running action lets another command in. WhenAtWork sorts
    // these: some are answered at once from the list, some wait until the work is over, and the
    // rest are refused with a beep.
    if (online.work.atWork()) {
        switch (WhenAtWork(action, argument)) {
        case NestedCall::Answer: return online.list ? Run(owner, action, argument) : 0;
        case NestedCall::Defer:
            // The work that goes on ends at its next transfer; the list it works on goes once it is over.
            if (action == ONL_CLOSE)
                TheChannel().Close();
            online.work.Defer(action);
            return action == ONL_DISCONNECT;  // what each answers whenever it runs
        case NestedCall::Refuse: Beep(); return 0;
        }
    }
    if (!online.list && action != ONL_OPEN)
        return 0;
    // The scope comes first and so ends last, after the link check. The result is already fixed
    // when a deferred close runs.
    const LinkWork::Scope work(online.work);
    PollControl(Poll::Disable);
    const intptr_t result = action == ONL_OPEN ? Open() : Run(owner, action, argument);
    // Does nothing after a close or a failed opening, since the list is gone by then.
    PollControl(Poll::Enable);
    CheckLink();
    return result;
}

bool OnlineCycle() {
    if (!onlineHost)
        return false;
    // A cycle that comes while the link shows a box waits for the next period.
    if (online.work.atWork())
        return TheKernel().changeApplied();
    const LinkWork::Scope work(online.work);
    ShowRate();
    // The computation is handed over as a function, so the cycle decides when the PC computes in
    // relation to its exchange with the target.
    const CycleOutcome outcome =
        online.cycle.Run(online.access, TheKernel(), Settings().SuppGetOption(SUPPOPT_MONITOR_OUTPUTS),
                         [] { onlineHost->ComputeAndNotify(); });
    if (outcome == CycleOutcome::Mismatch)
        ReportMismatch();
    // Taken before the link is checked: a lost link disconnects the kernel, which then takes changes again.
    const bool applied = outcome != CycleOutcome::ReadFailed && TheKernel().changeApplied();
    CheckLink();
    return applied;
}

// For changes to the project after a comparison: the next one then builds a new image.
void OnlineDropImage() {
    downloadImage.reset();
}

// ---- The target's trace

bool TargetTraceStart(bool trigger, int maxSteps, int stepWidth) {
    const LinkWork::Scope work(online.work);
    return onlineHost && online.trace.Start(TheKernel(), online.access, trigger, maxSteps, stepWidth);
}

bool TargetTraceStop() {
    const LinkWork::Scope work(online.work);
    return onlineHost && online.trace.Stop(TheKernel(), online.access);
}

bool TargetTraceInfo(int* status, int* recordedSteps, int* maxSteps, int* stepWidth, int* possibleSteps,
                     int* bufferBytes) {
    if (!onlineHost)
        return false;
    const LinkWork::Scope work(online.work);
    const std::optional<TraceInfo> info = online.trace.Info(TheKernel(), online.access);
    if (!info)
        return false;
    // Callers pass null for the values they do not want. When the result is false, none of the
    // outputs has been written.
    const auto put = [](int* out, int value) {
        if (out)
            *out = value;
    };
    put(status, info->status);
    put(recordedSteps, info->recorded);
    put(maxSteps, info->maxSteps);
    put(stepWidth, info->stepWidth);
    put(possibleSteps, info->possibleSteps);
    put(bufferBytes, info->bufferBytes);
    return true;
}

// Works on the PC's side alone, so it needs neither a host nor a work scope.
void TargetTraceReset() {
    online.trace.Reset();
}

bool TargetTraceRead(int code, double* values) {
    if (!onlineHost)
        return false;
    switch (code) {
    // Returns false because no step is delivered, not because rewinding failed.
    case TRACEREAD_REWIND: online.trace.Rewind(); return false;
    case TRACEREAD_NEXT: {
        const LinkWork::Scope work(online.work);
        // The trace moves on even when values is null, which skips a step. Otherwise the array
        // must have room for all values of one step.
        const std::optional<std::vector<double>> step = online.trace.Next(TheKernel(), online.access);
        if (!step)
            return false;
        if (values)
            std::ranges::copy(*step, values);
        return true;
    }
    default: return false;
    }
}

}  // namespace qv
