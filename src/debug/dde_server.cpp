/*
 * Runs the DDE server through which other programs control this one and exchange values with it.
 * The DDEML callback hands each transaction that has a topic to DdeServer::Serve, which sorts it
 * by topic: System takes commands and offers the edition and file texts, while the value topic,
 * present only while set, lets the project's values be read, poked and hot-linked. Changes go out
 * in two steps: DdePostAdvise announces the item, and DDEML then asks for its text through the
 * same callback. DdeApplyPokedValue writes a value that came from outside into a term or variable.
 */
#include "debug/dde_server.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

#include "base/scope.h"
#include "debug/debug_state.h"
#include "debug/debug_window.h"
#include "debug/editor_calls.h"
#include "debug/logic/dde_text.h"
#include "model/records/project.h"
#include "model/records/variable_list.h"
#include "platform/win/dde.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "resources/ids/debug.h"
#include "shell/project/project_file.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/frame.h"
#include "shell/services/kernel_updates.h"

namespace qv {
namespace {

constexpr char kEditionItem[] = "Edition";
constexpr char kFileItem[] = "File";
constexpr std::size_t kMaxEditionLength = 79;
// Far beyond what the commands or a value can use. A longer text is refused before it is read; one of some megabytes
// does not even reach the program under Wine.
constexpr DWORD kMaxExecuteBytes = 64 * 1024;
constexpr DWORD kMaxPokeBytes = 64 * 1024;

// Called without a buffer, DdeGetData only returns the size, so nothing is copied. Exactly 65536
// bytes still pass a limit of 64 * 1024; null data does not.
bool FitsIn(HDDEDATA data, DWORD limit) {
    return data && DdeGetData(data, nullptr, 0, 0) <= limit;
}

// ---- The commands of the topic "System"

bool FitsPath(const std::string& text) {
    // MAX_PATH counts the terminating zero, so the longest path accepted has 259 characters.
    return text.size() < MAX_PATH;
}

long long NumberIn(const std::string& argument) {
    // Text without leading digits gives 0, and a number too large gives the largest long long,
    // which the callers' range checks refuse.
    return std::strtoll(argument.c_str(), nullptr, 10);
}

bool DdeCmdOpen(const DdeArguments& arguments) {
    return FitsPath(arguments[0]) && PrjOpen(arguments[0], {.check = true});
}

bool DdeCmdDebug(const DdeArguments& arguments) {
    // The position is the number used by the command: "2" asks for DBGMODE_ONLINEVIEW.
    constexpr DbgMode kModes[] = {DBGMODE_NONE, DBGMODE_INTERACTIVE, DBGMODE_ONLINEVIEW, DBGMODE_ONLINEEDIT};
    const long long number = NumberIn(arguments[0]);
    if (number < 0 || number >= std::ssize(kModes))
        return false;

    // The command of the current mode stops it.
    const DbgMode wanted = kModes[number];
    // From DBGMODE_ONLINEVIEW, 0 sends that mode's own command and so stops it. If the wanted mode
    // is already on, nothing is sent, as that would end it. The mode is read again afterwards, so
    // a change that did not happen is reported as failure.
    if (wanted != DbgGetMode())
        FrameCommand(DbgCommandOf(wanted == DBGMODE_NONE ? DbgGetMode() : wanted));
    return wanted == DbgGetMode();
}

bool DdeCmdCompile(const DdeArguments& arguments) {
    const long long generator = NumberIn(arguments[0]);
    // The number is an offset from CMD_GEN_FIRST, with 0 for the first generator. It is checked
    // before the cast to unsigned, which would turn a negative number into a large one.
    if (generator < 0 || generator > CMD_GEN_LAST - CMD_GEN_FIRST || !FitsPath(arguments[1]))
        return false;
    return Engine().TSEvaluateCommand(static_cast<unsigned>(CMD_GEN_FIRST + generator), arguments[1].c_str()) != 0;
}

bool DdeCmdExit(const DdeArguments&) {
    // If the first command returns 0, the program stays open. WM_CLOSE is posted, not sent, so it
    // waits in the queue instead of closing the frame within this call.
    return FrameCommand(IDM_NEWEMPTY) != 0 && PostMessageA(AppFrame(), WM_CLOSE, 0, 0);
}

// The handlers read their arguments without checking how many there are, so the numbers in a row
// must agree with its handler: Compile reads two and has 2, 2.
constexpr DdeCommand kCommands[] = {
    {"Open", DdeCmdOpen, 1, 1},
    {"Debug", DdeCmdDebug, 1, 1},
    {"Compile", DdeCmdCompile, 2, 2},
    {"Exit", DdeCmdExit, 0, 0},
};

// ---- The server

HDDEDATA CALLBACK DdeServerCallback(UINT type, UINT format, HCONV, HSZ topic, HSZ item, HDDEDATA data, ULONG_PTR,
                                    ULONG_PTR);

HDDEDATA Answer(ULONG_PTR code) {
    return reinterpret_cast<HDDEDATA>(code);
}

std::vector<IoValue> ValueItems() {
    return LvListIoValues(AppProject().inputsAndOutputs());
}

// The hot links to one value.
struct DbgAdviseEntry {
    int linkCount = 0;
    std::optional<double> lastSent;  // nothing: the next pass sends the value, whatever it is
};

// The instance is declared first because the strings are created from it; they are also destroyed
// before it.
class DdeServer {
public:
    DdeServer() { DdeNameService(instance_, service_, nullptr, DNS_REGISTER); }
    ~DdeServer() { DdeNameService(instance_, service_, nullptr, DNS_UNREGISTER); }

    bool started() const { return instance_ != 0; }

    void SetSystemItem(const char* item, std::string text) {
        // Stored before the announcement, because DDEML fetches the new text through
        // ServeSystemItem.
        systemItems_[item] = std::move(text);
        DdePostAdvise(instance_, systemTopic_, DdeString(instance_, item));
    }

    void SetValueTopic(const std::string& name) { valueTopic_.emplace(instance_, name); }

    void ClearValueTopic() {
        valueTopic_.reset();
        // Entries in advises_ are made only while a value topic is set. Clearing both together
        // keeps that true, and PostValueAdvises relies on it when it uses the topic without a
        // check.
        advises_.clear();
    }

    void PostValueAdvises() {
        if (advises_.empty())
            return;
        for (const IoValue& value : ValueItems()) {
            const auto advise = advises_.find(value.Name());
            // An empty lastSent equals no number, so a new entry is sent at the first pass. After
            // 3 has been sent, the item stays quiet until its value is something else.
            if (advise == advises_.end() || advise->second.lastSent == value.Get())
                continue;
            advise->second.lastSent = value.Get();
            DdePostAdvise(instance_, *valueTopic_, DdeString(instance_, value.Name()));
        }
    }

    HDDEDATA Serve(UINT type, UINT format, HSZ topic, HSZ item, HDDEDATA data) {
        const bool onSystem = systemTopic_.Matches(topic);
        const bool onValues = valueTopic_ && valueTopic_->Matches(topic);
        // A connection names its service in the place of the item.
        if (type == XTYP_CONNECT)
            return Answer((onSystem || onValues) && service_.Matches(item));
        // System is tested first, so a value topic that also matched this name would not be
        // reached.
        if (onSystem)
            return type == XTYP_EXECUTE ? Execute(data) : ServeSystemItem(type, item);
        if (onValues && type != XTYP_EXECUTE && format == CF_TEXT)
            return ServeValue(type, item, data);
        return nullptr;
    }

private:
    // A command may show a dialog, whose message loop lets further transactions in.
    HDDEDATA Execute(HDDEDATA data) {
        // Answering busy, rather than failure, tells the other program that it may try again. The
        // flag set below is taken back when this function returns.
        if (executing_ || Dbg().busy || AppIsInDialog())
            return Answer(DDE_FBUSY);
        const ScopedValue executing(executing_, true);
        return Answer(FitsIn(data, kMaxExecuteBytes) && DdeExecute(DdeDataBytes(data).c_str(), kCommands)
                          ? DDE_FACK
                          : DDE_FNOTPROCESSED);
    }

    HDDEDATA ServeSystemItem(UINT type, HSZ item) {
        // Both items are in the map from the start, so they can be read and linked even before a
        // text has been set.
        const auto found = systemItems_.find(DdeStringText(instance_, item));
        if (found == systemItems_.end())
            return nullptr;
        if (type == XTYP_REQUEST || type == XTYP_ADVREQ)
            return DdeTextData(instance_, item, found->second);
        return Answer(type == XTYP_ADVSTART);
    }

    HDDEDATA ServeValue(UINT type, HSZ item, HDDEDATA data) {
        const std::string name = DdeStringText(instance_, item);
        const std::vector<IoValue> values = ValueItems();
        const auto value = std::ranges::find(values, name, &IoValue::Name);
        if (value == values.end())
            return nullptr;

        switch (type) {
        case XTYP_REQUEST:
        case XTYP_ADVREQ: return DdeTextData(instance_, item, UtFormatLocal("%g", value->Get()));
        case XTYP_POKE: return Answer(Poke(*value, data) ? DDE_FACK : DDE_FNOTPROCESSED);
        // Two links to one item make the count 2; the first stop leaves 1 and the entry stays, the
        // second removes it. Unknown names were turned away above and create no entry.
        case XTYP_ADVSTART: ++advises_[name].linkCount; return Answer(TRUE);
        case XTYP_ADVSTOP:
            if (--advises_[name].linkCount <= 0)
                advises_.erase(name);
            return nullptr;
        default: return nullptr;
        }
    }

    // A value with a link of its own takes orders from that link only; the poke is still acknowledged, as in
    // interactive debugging every poke is.
    static bool Poke(const IoValue& target, HDDEDATA data) {
        const DdeLink& link = target.term ? target.term->dde : target.variable->dde;
        if (!FitsIn(data, kMaxPokeBytes))
            return false;
        const std::optional<double> value = DdeParseValue(DdeDataBytes(data), UtGetDecimalSeparator());
        if (!value || DbgGetMode() != DBGMODE_INTERACTIVE)
            return false;
        if (!link.connect)
            DdeApplyPokedValue(target, *value);
        return true;
    }

    DdeInstance instance_{DdeServerCallback, CBF_SKIP_REGISTRATIONS | CBF_SKIP_UNREGISTRATIONS};
    DdeString service_{instance_, "QVWIN"};
    DdeString systemTopic_{instance_, SZDDESYS_TOPIC};
    std::map<std::string, std::string> systemItems_{{kEditionItem, {}}, {kFileItem, {}}};
    std::optional<DdeString> valueTopic_;
    std::map<std::string, DbgAdviseEntry> advises_;  // by item
    bool executing_ = false;
};

// Shared, because a command can end the program, and with it the server, before its transaction returns.
std::shared_ptr<DdeServer> server;

HDDEDATA CALLBACK DdeServerCallback(UINT type, UINT format, HCONV, HSZ topic, HSZ item, HDDEDATA data, ULONG_PTR,
                                    ULONG_PTR) {
    // This copy keeps the server alive until Serve has returned. Transactions without a topic,
    // such as XTYP_DISCONNECT, are answered with null.
    const std::shared_ptr<DdeServer> serving = server;
    return serving && topic ? serving->Serve(type, format, topic, item, data) : nullptr;
}

double Clamped(double value, IoValue::Range range) {
    // NaN is caught first because std::clamp would hand it back unchanged. In a range of 0 to 100,
    // 120 becomes 100, -5 becomes 0 and NaN becomes 0.
    return std::isnan(value) ? range.min : std::clamp(value, range.min, range.max);
}

}  // namespace

void DdeInitServer() {
    server = std::make_shared<DdeServer>();
    if (server->started())
        return;
    // With no server left, the functions below that set items, set topics or post values do
    // nothing.
    server.reset();
    UtMessageBoxId(AppFrame(), MB_ICONWARNING, IDS_DDE_SERVER_CAPTION, IDS_DDE_SERVER_FAILED);
}

void DdeUninitServer() {
    server.reset();
}

void DdeSetEditionItem(const std::string& text) {
    // A longer text is cut to its first 79 characters; a shorter one is taken whole.
    if (server)
        server->SetSystemItem(kEditionItem, text.substr(0, kMaxEditionLength));
}

void DdeSetFileItem(const std::string& path) {
    if (server)
        server->SetSystemItem(kFileItem, path.substr(0, MAX_PATH));
}

void DdeSetValueTopic(const std::string& name) {
    if (server)
        server->SetValueTopic(name);
}

void DdeClearValueTopic() {
    if (server)
        server->ClearValueTopic();
}

void DdePostValueAdvises() {
    if (server)
        server->PostValueAdvises();
}

bool DdeApplyPokedValue(const IoValue& target, double value) {
    // The comparison comes before clamping. With a range up to 100 and a current value of 100, a
    // poke of 100 ends here, while 120 is clamped, written again as 100 and reported as true.
    if (value == target.Get())
        return false;
    LingVar& variable = *target.variable;
    if (target.term) {
        TermSetFuzzyValue(*target.term, Clamped(value, target.range()));
        LvEdSendTermValue(nullptr, variable, *target.term);
        DbgRequestResults();
    } else {
        LvSetValue(variable, Clamped(value, target.range()));
        // Sends what the variable holds after LvSetValue, not the number that came in.
        LvEdSendCrispValue(variable, nullptr, variable.value);
        DbgEditors().showValue(variable);
    }
    return true;
}

}  // namespace qv
