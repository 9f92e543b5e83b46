/*
 * Joins the debugger's inputs and outputs to other programs through DDEML, as a client. Connecting
 * walks the project's rows, reuses a conversation that another link has to the same server and
 * topic, and stores the conversation and item handle in the row's DdeLink. Input values then
 * arrive through the client callback and go on to DdeApplyPokedValue; outputs are poked when they
 * differ from the value recorded last. What the links share sits in one LinkClient, so
 * DdeInitClient has to succeed before connecting, disconnecting or poking does anything. The end
 * of a conversation is noticed by the callback or by a timer.
 */
#include "debug/dde_links.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/scope.h"
#include "debug/dde_link_client.h"
#include "debug/dde_server.h"
#include "debug/debug_state.h"
#include "debug/debug_window.h"
#include "debug/editor_calls.h"
#include "debug/logic/dde_link_text.h"
#include "debug/logic/dde_text.h"
#include "debug/policy.h"
#include "model/records/project.h"
#include "model/records/variable_list.h"
#include "platform/win/dde.h"
#include "platform/win/module.h"
#include "resources/ids/common.h"
#include "resources/ids/dde_links.h"
#include "shell/services/app.h"

namespace qv {
namespace {

constexpr DWORD kDefaultTimeoutMs = 3000;
constexpr UINT kWatchPeriodMs = 1000;

HDDEDATA CALLBACK DdeClientCallback(UINT type, UINT format, HCONV conversation, HSZ topic, HSZ item, HDDEDATA data,
                                    ULONG_PTR, ULONG_PTR);

// Owns the timer id. Copying is barred because two owners would both kill the same timer.
class WatchTimer {
public:
    explicit WatchTimer(UINT_PTR id) : id_(id) {}
    WatchTimer(const WatchTimer&) = delete;
    WatchTimer& operator=(const WatchTimer&) = delete;
    ~WatchTimer() { KillTimer(nullptr, id_); }

private:
    UINT_PTR id_;
};

// Members are destroyed in reverse order, so the timer is killed before the DDEML instance goes.
struct LinkClient {
    DWORD timeoutMs = kDefaultTimeoutMs;
    DdeInstance instance{DdeClientCallback, APPCMD_CLIENTONLY};
    bool inputLinked = false;

    // The value poked last to each output, by its term or variable; a value missing here is poked at the next pass.
    std::map<const void*, double> lastPoked;
    bool poking = false;
    bool pokeAgain = false;

    // Runs while any link is connected.
    std::optional<WatchTimer> watch;
};

// Null until DdeInitClient succeeds and again after DdeUninitClient. A callback that comes while
// the first client is being built, or while it is being destroyed, finds null here, because the
// pointer is set after construction and cleared before destruction.
std::unique_ptr<LinkClient> client;

// A row stands for a term or, when term is null, for the variable itself; each has a link of its
// own.
DdeLink& LinkOf(const IoValue& value) {
    return value.term ? value.term->dde : value.variable->dde;
}

// The address serves only as the key of lastPoked and is not followed from there.
const void* KeyOf(const IoValue& value) {
    return value.term ? static_cast<const void*>(value.term) : value.variable;
}

HCONV ConversationOf(const DdeLink& link) {
    return static_cast<HCONV>(link.conversation);
}

HSZ ItemOf(const DdeLink& link) {
    return static_cast<HSZ>(link.itemHandle);
}

std::vector<IoValue> InputRows() {
    return LvListIoValues(AppProject().inputs());
}

std::vector<IoValue> OutputRows() {
    return LvListIoValues(AppProject().outputs());
}

std::vector<IoValue> AllRows() {
    return LvListIoValues(AppProject().inputsAndOutputs());
}

// Some other link that still uses the conversation.
bool DdeConvShared(HCONV conversation, const DdeLink& except) {
    for (const IoValue& row : AllRows()) {
        const DdeLink& link = LinkOf(row);
        // Compared by address, so a link that is being dropped does not count as a user although
        // it still holds the conversation.
        if (&link != &except && ConversationOf(link) == conversation)
            return true;
    }
    return false;
}

// A live conversation of another link to the same server and topic.
HCONV DdeFindSharedConv(const DdeLink& wanted) {
    for (const IoValue& row : AllRows()) {
        const DdeLink& link = LinkOf(row);
        // The names must match exactly, including case: links to "Plant" and "PLANT" do not share
        // a conversation.
        if (&link != &wanted && link.conversation && link.server == wanted.server && link.topic == wanted.topic)
            return ConversationOf(link);
    }
    return nullptr;
}

struct LinkPair {
    std::string server;
    std::string topic;
    bool operator==(const LinkPair&) const = default;
};

// The link owns its item handle, so it is freed here. The conversation is only dropped, as other
// links may use it or the server may have ended it. The names and the connect setting stay, so the
// link can be connected again.
void ForgetHandles(DdeLink& link) {
    if (link.itemHandle)
        DdeFreeStringHandle(client->instance, ItemOf(link));
    link.itemHandle = nullptr;
    link.conversation = nullptr;
}

// Disconnects the link, after stopping its hot link. The conversation goes when no other link uses it.
void DisconnectLink(DdeLink& link, bool advised) {
    // With three inputs on one conversation, the first two calls only stop their hot links and
    // drop their handles; the third finds no other user and disconnects. The handles go last
    // because stopping the hot link needs the item handle.
    if (const HCONV conversation = ConversationOf(link)) {
        if (advised && link.itemHandle)
            DdeClientTransaction(nullptr, 0, conversation, ItemOf(link), CF_TEXT, XTYP_ADVSTOP, client->timeoutMs,
                                 nullptr);
        if (!DdeConvShared(conversation, link))
            DdeDisconnect(conversation);
    }
    ForgetHandles(link);
}

// The other program has ended the conversation: its links stay active, but lose their handles. Called again for the
// same conversation, it finds nothing left to do.
void ForgetConversation(HCONV conversation) {
    // Worked out afresh: the walk over the inputs below sets it again if an input still has
    // another conversation.
    client->inputLinked = false;
    std::optional<LinkPair> ended;
    const auto forget = [&](const IoValue& row, bool input) {
        DdeLink& link = LinkOf(row);
        if (ConversationOf(link) != conversation) {
            if (input && link.conversation)
                client->inputLinked = true;
            return;
        }
        // The first link found supplies the names, so one message covers all the links of the
        // conversation.
        if (!ended)
            ended = LinkPair{link.server, link.topic};
        ForgetHandles(link);
    };
    for (const IoValue& row : InputRows())
        forget(row, true);
    for (const IoValue& row : OutputRows())
        forget(row, false);
    if (!ended)
        return;
    if (DbgIsRunning())
        DdeRefreshLinkedInputs();
    UtMessageBoxId(AppFrame(), MB_ICONINFORMATION, MBCAP_INFORMATION, IDS_DDE_LINK_ENDED,
                   {ended->server, ended->topic});
}

// Wine's DDEML ends a conversation that the server has terminated without calling the client back, so the links look
// for themselves.
void CALLBACK WatchConversations(HWND, UINT, UINT_PTR, DWORD) {
    if (!client)
        return;
    // Collected first and handled after the walk, since ForgetConversation clears the handles read
    // here. Two links on one lost conversation give one entry.
    std::vector<HCONV> lost;
    bool anyLeft = false;
    for (const IoValue& row : AllRows()) {
        const HCONV conversation = ConversationOf(LinkOf(row));
        if (!conversation)
            continue;
        CONVINFO info{};
        info.cb = sizeof info;
        const bool connected = DdeQueryConvInfo(conversation, QID_SYNC, &info) && (info.wStatus & ST_CONNECTED);
        if (!connected && std::ranges::find(lost, conversation) == lost.end())
            lost.push_back(conversation);
        anyLeft = anyLeft || connected;
    }
    // The timer may be stopped from its own callback; DdeConnectLink starts a new one with the
    // next connection.
    if (!anyLeft)
        client->watch.reset();
    for (const HCONV conversation : lost)
        ForgetConversation(conversation);
}

void WatchWhileConnected() {
    // Without a window, SetTimer picks the id itself, and WatchTimer keeps it for KillTimer. One
    // timer serves all conversations, so further connections leave it running.
    if (!client->watch)
        client->watch.emplace(SetTimer(nullptr, 0, kWatchPeriodMs, WatchConversations));
}

void DdeConnectLink(DdeLink& link, bool advise, HWND owner, std::vector<LinkPair>& failedPairs) {
    // Inactive links and links that are already connected are passed over, so a repeated call
    // opens nothing twice.
    if (!link.connect || link.conversation)
        return;
    HCONV conversation = DdeFindSharedConv(link);
    if (!conversation) {
        // One box for all the links of a pair that cannot be reached.
        const LinkPair pair{link.server, link.topic};
        // Five links to a server that is not running cost one attempt and one message, not five.
        if (std::ranges::find(failedPairs, pair) != failedPairs.end())
            return;
        conversation = DdeConnectTo(owner, link.server, link.topic);
        if (!conversation) {
            failedPairs.push_back(pair);
            return;
        }
    }
    const HSZ item = DdeCreateStringHandleA(client->instance, link.item.c_str(), CP_WINANSI);
    // The link has stored nothing yet, so a refusal leaves it unconnected. The conversation may
    // have been found rather than opened here, and is then left to its other users.
    if (advise && !DdeStartAdvise(owner, conversation, item, {link.server, link.topic, link.item})) {
        DdeFreeStringHandle(client->instance, item);
        if (!DdeConvShared(conversation, link))
            DdeDisconnect(conversation);
        return;
    }
    link.conversation = conversation;
    link.itemHandle = item;
    if (advise)
        client->inputLinked = true;
    WatchWhileConnected();
}

HDDEDATA Answer(ULONG_PTR code) {
    return reinterpret_cast<HDDEDATA>(code);
}

HDDEDATA TakeAdvisedValue(HCONV conversation, HSZ item, HDDEDATA data) {
    const std::optional<double> value = DdeParseValue(DdeDataBytes(data), UtGetDecimalSeparator());
    if (!value)
        return Answer(0);
    bool taken = false;
    // The walk goes on after a match, because several inputs may be linked to the same item and
    // one message feeds them all. DdeCmpStringHandles returns 0 for equal strings.
    for (const IoValue& row : InputRows()) {
        const DdeLink& link = LinkOf(row);
        if (link.connect && ConversationOf(link) == conversation && link.itemHandle &&
            DdeCmpStringHandles(ItemOf(link), item) == 0) {
            DdeApplyPokedValue(row, *value);
            taken = true;
        }
    }
    // The hot link was started with XTYPF_ACKREQ, so the server waits for this answer before it
    // sends the next value.
    return Answer(taken ? DDE_FACK : 0);
}

HDDEDATA CALLBACK DdeClientCallback(UINT type, UINT format, HCONV conversation, HSZ, HSZ item, HDDEDATA data, ULONG_PTR,
                                    ULONG_PTR) {
    if (!client)
        return nullptr;
    switch (type) {
    case XTYP_ADVDATA: return format == CF_TEXT ? TakeAdvisedValue(conversation, item, data) : Answer(0);
    case XTYP_DISCONNECT: ForgetConversation(conversation); return nullptr;
    default: return nullptr;
    }
}

void PokeOnce() {
    for (const IoValue& row : OutputRows()) {
        const DdeLink& link = LinkOf(row);
        if (!link.conversation || !link.itemHandle)
            continue;
        const double value = row.Get();
        const auto last = client->lastPoked.find(KeyOf(row));
        // The numbers are compared, not their texts. After a poke of 2.5, a pass that still finds
        // 2.5 sends nothing, and one that finds 2.6 pokes again.
        if (last != client->lastPoked.end() && last->second == value)
            continue;
        // Recorded before the transaction waits, so a value that changes during the wait differs
        // from the record and goes out in a later pass.
        client->lastPoked[KeyOf(row)] = value;
        // A failed poke is not reported: the next change tries again.
        std::string text = UtFormatLocal("%g", value);
        // The length includes the terminating zero that CF_TEXT needs: a text of three characters
        // goes out as 4 bytes.
        DdeClientTransaction(reinterpret_cast<BYTE*>(text.data()), static_cast<DWORD>(text.size() + 1),
                             ConversationOf(link), ItemOf(link), CF_TEXT, XTYP_POKE, client->timeoutMs, nullptr);
    }
}

}  // namespace

HCONV DdeConnectTo(HWND owner, const std::string& server, const std::string& topic) {
    if (!client)
        return nullptr;
    // The temporary strings live until the end of this statement, so their handles are valid
    // throughout DdeConnect.
    const HCONV conversation =
        DdeConnect(client->instance, DdeString(client->instance, server), DdeString(client->instance, topic), nullptr);
    if (!conversation)
        UtMessageBoxId(owner, MB_ICONERROR, IDS_DDE_LINK_CAPTION, IDS_DDE_CANNOT_CONNECT, {server, topic});
    return conversation;
}

bool DdeStartAdvise(HWND owner, HCONV conversation, HSZ item, const DdeLinkName& link) {
    // Only the start of the hot link is settled here; its values come later to the callback as
    // XTYP_ADVDATA.
    if (client && DdeClientTransaction(nullptr, 0, conversation, item, CF_TEXT, XTYP_ADVSTART | XTYPF_ACKREQ,
                                       client->timeoutMs, nullptr))
        return true;
    UtMessageBoxId(owner, MB_ICONERROR, IDS_DDE_LINK_CAPTION, IDS_DDE_ADVISE_REFUSED,
                   {link.server, link.topic, link.item});
    return false;
}

bool DdeTestLink(HWND owner, const DdeLinkName& link, bool advise) {
    // A conversation of its own: ending a shared one would cut the running links.
    const HCONV conversation = DdeConnectTo(owner, link.server, link.topic);
    if (!conversation)
        return false;
    const DdeString item(client->instance, link.item);
    // Without advise, reaching the server and topic is enough and the item is not tried. With it,
    // values that arrive during the test change no input, because no link holds this conversation.
    const bool works = !advise || DdeStartAdvise(owner, conversation, item, link);
    if (works) {
        UtMessageBoxId(owner, MB_ICONINFORMATION, MBCAP_INFORMATION, IDS_DDE_LINK_WORKS);
        if (advise)
            DdeClientTransaction(nullptr, 0, conversation, item, CF_TEXT, XTYP_ADVSTOP, client->timeoutMs, nullptr);
    }
    DdeDisconnect(conversation);
    return works;
}

void DdeRefreshLinkedInputs() {
    DbgUpdateValueEntry();
    for (LingVar* variable : AppProject().inputs())
        DbgEditors().enableValueCursor(*variable);
}

// Only the flag changes; conversations and hot links stay as they are.
void DdeClearInputFlag() {
    if (client)
        client->inputLinked = false;
}

bool DdeInitClient(DWORD timeoutMs) {
    client = std::make_unique<LinkClient>();
    if (timeoutMs != 0)
        client->timeoutMs = timeoutMs;
    // An instance of 0 means that DDEML could not be started. Dropping the client then makes the
    // other functions see the same state as before the start.
    if (client->instance == 0)
        client.reset();
    return client != nullptr;
}

// The links are not walked here, and DdeDisconnectLinks does nothing without a client, so it has
// to be called before this to stop hot links and free item handles.
void DdeUninitClient() {
    client.reset();
}

void DdeConnectLinks(bool inputs, bool outputs) {
    if (!client)
        return;
    const HWND owner = Dbg().window ? Dbg().window : AppFrame();
    // Shared by both walks: a pair that failed for an input is not tried again for an output.
    std::vector<LinkPair> failedPairs;
    if (inputs) {
        client->inputLinked = false;
        for (const IoValue& row : InputRows())
            DdeConnectLink(LinkOf(row), true, owner, failedPairs);
    }
    if (outputs) {
        for (const IoValue& row : OutputRows())
            DdeConnectLink(LinkOf(row), false, owner, failedPairs);
    }
}

void DdeDisconnectLinks(bool inputs, bool outputs) {
    if (!client)
        return;
    if (inputs) {
        // Inputs have a hot link to stop, while outputs were connected without one; hence the
        // different flags in the two walks.
        for (const IoValue& row : InputRows())
            DisconnectLink(LinkOf(row), true);
        client->inputLinked = false;
    }
    if (outputs) {
        for (const IoValue& row : OutputRows())
            DisconnectLink(LinkOf(row), false);
    }
}

void DdePokeChanged() {
    if (!client)
        return;
    // A hot link's value may arrive while a poke waits for its answer, and bring new outputs: DDEML refuses a poke
    // from inside another, so those wait for this pass to end.
    if (client->poking) {
        client->pokeAgain = true;
        return;
    }
    const ScopedValue poking(client->poking, true);
    do {
        // Cleared before the pass, so a request that comes during it survives and causes one more
        // pass. Three requests during one pass still add only one, since each pass looks at all
        // the outputs.
        client->pokeAgain = false;
        PokeOnce();
    } while (client->pokeAgain);
}

void DdeResetPokes() {
    // With no record left, the next pass finds every connected output unsent and pokes it, changed
    // or not.
    if (client)
        client->lastPoked.clear();
}

HCONV DdeGetLinkConv(const LingVar& variable, const Term* term) {
    return ConversationOf(term ? term->dde : variable.dde);
}

std::string DdeFormatLinkText(const LingVar& variable, const Term* term) {
    const DdeLink& link = term ? term->dde : variable.dde;
    return DdeLinkFormula({link.server, link.topic, link.item});
}

bool DdeAnyInputLinked() {
    return client && client->inputLinked;
}

}  // namespace qv
