/*
 * Serves DDE clients that load projects, set inputs, compute and read results from outside.
 * RcuCallback hands each transaction to the one server object, which finds the topic and item and
 * then decodes the bytes. Most pokes are lent to the frame window by a synchronous message and
 * leave its answer in a member, which a later request for the same item collects; the order is
 * therefore poke first, request second. Posting items go through a message-only window instead, so
 * the client has its acknowledgement before the frame acts. On FUZZY, an execute must come first,
 * because it builds the index map that the following pokes and requests use.
 */
#include "debug/remote_control.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "debug/logic/remote_bytes.h"
#include "debug/partner.h"
#include "debug/policy.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "model/records/variable_list.h"
#include "platform/win/dde.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "resources/ids/remote_control.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/frame.h"
#include "shell/services/remote_records.h"

namespace qv {
namespace {

// ---- The kernel, asked without its boxes

// The degrees of the terms of the variable at a valid engine index, one for each term that the kernel holds.
std::vector<double> KernelDegrees(int engineIndex) {
    // The kernel writes one degree per term and says nothing of their number; a degree is never NaN.
    std::array<double, kRcuMaxTerms> degrees;
    // The first NaN left over marks the end: if the kernel writes three degrees, slots 0 to 2 are
    // returned and the rest dropped.
    degrees.fill(std::numeric_limits<double>::quiet_NaN());
    Engine().ExtLinkGetFuzzyValues(EXTLINK_BY_INDEX, engineIndex, -1, degrees.data(), 0);
    const auto end = std::ranges::find_if(degrees, [](double degree) { return std::isnan(degree); });
    return {degrees.begin(), end};
}

// ---- Names

enum class Topic { Connect, Fuzzy, System };

// The keys by which Poke and Request choose their work, independent of the spelling on the wire.
// TopicItemList occurs under two topics, so an item is unique only together with its topic.
enum class Item {
    SetCrispValue,
    GetCrispValue,
    Compute,
    FileState,
    SetState,
    GetState,
    GetOnlineIndex,
    GetInterface,
    GetFuzzyInterface,
    SetFuzzyValues,
    TelegramData,
    Command,
    ClientServer,
    TopicItemList,
    PostFileState,
    PostSetState,
    PostGetState,
    FuzData,
    Topics,
    SysItems,
    Formats,
    Help,
};

struct RcuItem {
    Item item;
    std::string_view name;
};

// The order here is also the order in which a client receives the names when it requests
// TopicItemList. Each name listed becomes a string handle in the constructor; an item without an
// entry cannot be reached.
constexpr RcuItem kConnectItems[] = {
    {Item::SetCrispValue, "RCUSETCRISPVAL"},
    {Item::GetCrispValue, "RCUGETCRISPVAL"},
    {Item::Compute, "RCUCOMPUTE"},
    {Item::FileState, "RCUFILESTATE"},
    {Item::SetState, "RCUSETQVWINSTATE"},
    {Item::GetState, "RCUGETQVWINSTATE"},
    {Item::GetOnlineIndex, "RCUGETONLINEINDEX"},
    {Item::GetInterface, "RCUGETITFC"},
    {Item::GetFuzzyInterface, "RCUGETFUZZYITFC"},
    {Item::SetFuzzyValues, "RCUSETFUZZYVALS"},
    {Item::TelegramData, "K72QVTGMDATA"},
    {Item::Command, "K72COMMAND"},
    {Item::ClientServer, "K72CLIENTSERV"},
    {Item::TopicItemList, "TopicItemList"},
    {Item::PostFileState, "K72FILESTATE"},
    {Item::PostSetState, "K72SETQVWINSTATE"},
    {Item::PostGetState, "K72GETQVWINSTATE"},
};
constexpr RcuItem kFuzzyItems[] = {{Item::FuzData, "FUZDATA"}, {Item::TopicItemList, "TopicItemList"}};
constexpr RcuItem kSystemItems[] = {
    {Item::Topics, "Topics"}, {Item::SysItems, "SysItems"}, {Item::Formats, "Formats"}, {Item::Help, "Help"}};

struct RcuTopic {
    Topic topic;
    std::string_view name;
    std::span<const RcuItem> items;
};

// RcuServer::topics_ runs parallel to this table by position, and the reply to Topics names its
// entries 0 to 2 one by one, so a further topic has to be added there too.
constexpr RcuTopic kTopics[] = {
    {Topic::Connect, "RCUCONNECT", kConnectItems},
    {Topic::Fuzzy, "FUZZY", kFuzzyItems},
    {Topic::System, "System", kSystemItems},
};

constexpr char kService[] = "QVWIN";
constexpr char kRecordFormat[] = "QVWINRCU";
constexpr std::size_t kMaxFuzDataName = 300;
constexpr UINT kWinAnsiCodePage = 1004;
constexpr UINT WMU_DELIVERPOSTED = WM_APP + 1;
constexpr char kPostmanClass[] = "Quorvel_rcupost";

// A DDEML callback has one return type for everything, so truth values and DDE_F flags must travel
// as a data handle.
HDDEDATA Answer(ULONG_PTR code) {
    return reinterpret_cast<HDDEDATA>(code);
}

// The views point into the constant tables, so they stay valid after the vector has been copied or
// returned.
std::vector<std::string_view> NamesOf(std::span<const RcuItem> items) {
    std::vector<std::string_view> names;
    for (const RcuItem& item : items)
        names.push_back(item.name);
    return names;
}

// ---- Messages to the frame

LRESULT Tell(UINT message, LPARAM lParam, WORD high = 0) {
    // SendMessage returns only after the frame has handled the message, so lParam may point to
    // something on the caller's stack. The high word carries a small extra argument, such as the
    // restart flag of an enumeration.
    return SendMessageA(AppFrame(), message, MAKEWPARAM(RCUM_TAG, high), lParam);
}

// The record type itself names the message. The frame may write its results into the record, so
// callers read them from it after this returns.
template <class Record>
LRESULT Lend(Lent<Record>& record, WORD high = 0) {
    return Tell(Record::kMessage, record.lParam(), high);
}

// Gathers the four separate edges of the poke into the rectangle that the frame's record holds.
RcuSetState StateRecordOf(const RcuStatePoke& poke) {
    return {poke.operation, poke.window, poke.showCommand, {poke.left, poke.top, poke.right, poke.bottom}};
}

// ---- The FUZDATA map: the inputs and outputs in the order of their engine indices

struct RcuFuzMap {
    // Engine indices in ascending order. The position in this list is the position of the value in
    // a FUZDATA text.
    std::vector<std::uint16_t> inputs;
    std::vector<std::uint16_t> outputs;
};

// Asks the frame for one interface after another and splits them by kind. If it reports an input
// at 2, an output at 1 and an input at 0, the map holds inputs {0, 2} and outputs {1}.
RcuFuzMap BuildFuzMap() {
    std::vector<RcuInterface> interfaces;
    // Only the first round asks for a restart; the later ones pass 0 to go on from there, until
    // the frame answers 0.
    for (WORD restart = 1;; restart = 0) {
        Lent<RcuInterface> next;
        if (!Lend(next, restart))
            break;
        interfaces.push_back(*next);
    }
    // Must precede the split below, which keeps the order it finds.
    std::ranges::sort(interfaces, {}, &RcuInterface::engineIndex);
    RcuFuzMap map;
    for (const RcuInterface& interface : interfaces) {
        // Interfaces of any other kind have no place in FUZDATA and are left out.
        if (interface.kind == ITFC_KIND_INPUT || interface.kind == ITFC_KIND_OUTPUT)
            (interface.kind == ITFC_KIND_INPUT ? map.inputs : map.outputs)
                .push_back(static_cast<std::uint16_t>(interface.engineIndex));
    }
    return map;
}

// ---- Conversations

// A conversation on RCUCONNECT or FUZZY. Nothing that a client pokes is kept with it: each posted record is a copy
// of its own, so conversations side by side cannot overwrite or free each other's.
struct Conversation {
    bool controlling = false;  // connected on RCUCONNECT: the program is remote-controlled while it lasts
};

// Records of the posting items, each waiting for the server's own window to hand it to the frame.
using PostedRecord = std::variant<RcuFileState, RcuSetState>;

// One object holds the DDE instance, its string handles, the conversations and the answers waiting
// to be collected. The answers belong to the server and not to a conversation, which is why
// Connect turns away a second client while one is still there.
class RcuServer {
public:
    RcuServer();
    RcuServer(const RcuServer&) = delete;
    RcuServer& operator=(const RcuServer&) = delete;
    ~RcuServer();

    bool started() const { return started_; }
    HDDEDATA Serve(UINT type, UINT format, HCONV conversation, HSZ topic, HSZ item, HDDEDATA data, ULONG_PTR context);
    void DisconnectClient();
    void DeliverPosted(WPARAM number);

private:
    std::optional<Topic> TopicOf(HSZ topic) const;
    std::optional<Item> ItemOf(Topic topic, HSZ item) const;
    bool AcceptsContext(ULONG_PTR context) const;
    bool HasClient();
    HDDEDATA Connect(HSZ topic, HSZ service, ULONG_PTR context);
    HDDEDATA WildConnect(HSZ topic, HSZ service, ULONG_PTR context);
    void Confirm(HCONV conversation, HSZ topic);
    void Disconnect(HCONV conversation, bool clean);

    HDDEDATA Transact(UINT type, UINT format, Topic topic, Item item, HSZ itemName, HDDEDATA data);
    bool Poke(Item item, ByteSpan data);
    std::optional<Bytes> Request(Topic topic, Item item);

    bool ExecuteFuzData(const std::string& name);
    bool PokeFuzData(std::string_view text);
    std::optional<Bytes> RequestFuzData();

    bool PokeFileState(ByteSpan data, bool post);
    bool PokeState(ByteSpan data, bool post);
    bool PokeFuzzyInterface(ByteSpan data);
    bool PokeFuzzyValues(ByteSpan data);
    Bytes StateReply();
    void Post(PostedRecord record);

    HDDEDATA Data(const Bytes& bytes, HSZ item, UINT format) const {
        return DdeCreateDataHandle(instance_, const_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()), 0,
                                   item, format, 0);
    }

    // Declared ahead of the strings: they are made from the instance, and members are destroyed in
    // reverse order, so the strings go first.
    DdeInstance instance_;
    DdeString service_{instance_, kService};
    // Optional because the handles are only made in the constructor's body. TopicOf dereferences
    // every slot, so all of them must be filled before a client can connect.
    std::array<std::optional<DdeString>, std::size(kTopics)> topics_;
    std::map<std::pair<Topic, Item>, DdeString> items_;
    // Windows gives every program that registers this name the same number, so client and server
    // agree on it. 0 means failure and keeps the server from starting.
    UINT recordFormat_ = RegisterClipboardFormatA(kRecordFormat);
    bool started_ = false;
    HWND postman_ = nullptr;

    // Holds conversations on RCUCONNECT and FUZZY only; those on System are served without being
    // entered.
    std::map<HCONV, Conversation> conversations_;
    std::optional<Topic> connecting_;  // accepted by XTYP_CONNECT, waiting for its confirmation
    // Set and cleared by two operations of the state poke, and read when the controlling client
    // says goodbye. It keeps its value until another such poke.
    bool keepRunning_ = false;

    // The frame's last answers, which requests collect.
    std::uint16_t fileStateResult_ = 0;
    // Apart from the file state's, these results fall back to 0 once a request has read them, so
    // an old success is not reported twice.
    std::uint16_t setStateResult_ = 0;
    std::uint16_t setCrispResult_ = 0;
    std::uint16_t interfaceResult_ = 0;
    std::uint16_t fuzzyInterfaceResult_ = 0;
    std::uint16_t fuzzyValuesResult_ = 0;
    std::uint16_t commandResult_ = 0;
    std::uint32_t onlineIndexResult_ = 0;
    // Replies are built completely during the poke. An empty one means that nothing has been poked
    // since the last request took it.
    std::optional<Bytes> crispReply_;
    std::optional<Bytes> interfaceReply_;
    std::optional<Bytes> fuzzyInterfaceReply_;
    // Filled by a successful execute on FUZZY; without it neither a poke nor a request of FUZDATA
    // succeeds.
    std::optional<RcuFuzMap> fuzMap_;

    // Records are found by number and not by a pointer in the message, so a message whose record
    // is gone does nothing.
    std::map<WPARAM, PostedRecord> posted_;
    WPARAM nextPosted_ = 1;
};

// Null while no server runs. Callbacks and window messages can arrive at such times, so both entry
// points test it.
std::unique_ptr<RcuServer> server;

HDDEDATA CALLBACK RcuCallback(UINT type, UINT format, HCONV conversation, HSZ topic, HSZ item, HDDEDATA data,
                              ULONG_PTR context, ULONG_PTR) {
    return server ? server->Serve(type, format, conversation, topic, item, data, context) : nullptr;
}

// The frame must see a posted record as it saw it when it was poked, so the window lends it from its own stack.
LRESULT CALLBACK PostmanProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WMU_DELIVERPOSTED && server) {
        server->DeliverPosted(wParam);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// A child of HWND_MESSAGE is never shown and gets no broadcasts; it exists only to receive posted
// messages. The result of RegisterClassA is ignored because an existing class serves just as well.
HWND CreatePostman() {
    WNDCLASSA description{};
    description.lpfnWndProc = PostmanProcedure;
    description.hInstance = GetModuleHandleA(nullptr);
    description.lpszClassName = kPostmanClass;
    RegisterClassA(&description);  // already there after a change of language
    return CreateWindowExA(0, kPostmanClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, description.hInstance, nullptr);
}

// Any failure returns early and leaves started_ false. APPCMD_FILTERINITS holds back connect
// transactions until the service name is registered, so no client is looked up in topics_ before
// the loop has filled it.
RcuServer::RcuServer() : instance_(RcuCallback, APPCMD_FILTERINITS) {
    if (!instance_ || !service_)
        return;
    for (std::size_t t = 0; t < std::size(kTopics); ++t) {
        topics_[t].emplace(instance_, std::string(kTopics[t].name));
        if (!*topics_[t])
            return;
        for (const RcuItem& item : kTopics[t].items) {
            // The string is constructed inside the map from these arguments. The pair as key lets
            // both TopicItemList entries exist side by side.
            const auto [made, _] = items_.try_emplace({kTopics[t].topic, item.item}, instance_, std::string(item.name));
            if (!made->second)
                return;
        }
    }
    postman_ = CreatePostman();
    // The name is registered only once the window exists, since a client could poke a posting item
    // as soon as it finds the service.
    started_ = postman_ && DdeNameService(instance_, service_, nullptr, DNS_REGISTER) && recordFormat_;
}

// Withdraws the name first, so that new clients stop finding the service while the rest is taken
// down. Posted records not yet delivered are dropped with the map.
RcuServer::~RcuServer() {
    if (started_)
        DdeNameService(instance_, service_, nullptr, DNS_UNREGISTER);
    if (postman_)
        DestroyWindow(postman_);
}

std::optional<Topic> RcuServer::TopicOf(HSZ topic) const {
    for (std::size_t t = 0; t < std::size(kTopics); ++t) {
        if (topics_[t]->Matches(topic))
            return kTopics[t].topic;
    }
    return std::nullopt;
}

// By string handle, so without regard to case.
std::optional<Item> RcuServer::ItemOf(Topic topic, HSZ item) const {
    for (const auto& [key, name] : items_) {
        if (key.first == topic && name.Matches(item))
            return key.second;
    }
    return std::nullopt;
}

// A client that gives no context is accepted. A given one must have no flags, the code page above
// and a security value of 0.
bool RcuServer::AcceptsContext(ULONG_PTR context) const {
    const auto* conversationContext = reinterpret_cast<const CONVCONTEXT*>(context);
    return !conversationContext ||
           (conversationContext->wFlags == 0 && conversationContext->iCodePage == static_cast<int>(kWinAnsiCodePage) &&
            conversationContext->dwSecurity == 0);
}

// A client that ended without saying goodbye leaves its conversation behind; it counts no more.
bool RcuServer::HasClient() {
    // Collected first and removed afterwards, because Disconnect erases from the map that this
    // loop walks through.
    std::vector<HCONV> gone;
    for (const auto& [conversation, state] : conversations_) {
        CONVINFO info{};
        info.cb = sizeof info;
        // The query fails for a handle that DDEML no longer knows; the window test catches a
        // partner that died while its handle is still valid.
        if (!DdeQueryConvInfo(conversation, QID_SYNC, &info) || !IsWindow(info.hwndPartner))
            gone.push_back(conversation);
    }
    for (const HCONV conversation : gone)
        Disconnect(conversation, false);
    return !conversations_.empty();
}

// Accepts one client at a time on RCUCONNECT and FUZZY together. Only RCUCONNECT puts the program
// under remote control, and it does so here, before the confirmation arrives.
HDDEDATA RcuServer::Connect(HSZ topic, HSZ service, ULONG_PTR context) {
    const std::optional<Topic> found = TopicOf(topic);
    if (!found || !service_.Matches(service) || !AcceptsContext(context))
        return Answer(FALSE);
    // Under Wine the other server of this name takes the System conversations, and this one never hears of their end.
    if (*found != Topic::System) {
        if (HasClient())
            return Answer(FALSE);
        if (*found == Topic::Connect)
            UtSetRemoteControlled(true);
    }
    // The conversation handle is not known yet; Confirm uses this note to tell an accepted connect
    // from a wildcard one.
    connecting_ = found;
    return Answer(TRUE);
}

// A null service or topic from the client means any. The answer lists the matching pairs: with a
// null topic that is three, followed by the empty pair that ends the list, four entries in all.
HDDEDATA RcuServer::WildConnect(HSZ topic, HSZ service, ULONG_PTR context) {
    if ((service && !service_.Matches(service)) || !AcceptsContext(context) || HasClient())
        return nullptr;
    std::vector<HSZPAIR> pairs;
    for (std::size_t t = 0; t < std::size(kTopics); ++t) {
        if (!topic || topics_[t]->Matches(topic))
            pairs.push_back({service_, *topics_[t]});
    }
    if (pairs.empty())
        return nullptr;
    // DDEML reads the array up to a pair of null handles and is not told its length.
    pairs.push_back({});
    return DdeCreateDataHandle(instance_, reinterpret_cast<BYTE*>(pairs.data()),
                               static_cast<DWORD>(pairs.size() * sizeof(HSZPAIR)), 0, nullptr, CF_TEXT, 0);
}

// A wildcard connection confirms each of its pairs without a connect: those conversations are served, but only the
// one accepted on RCUCONNECT controls the program.
void RcuServer::Confirm(HCONV conversation, HSZ topic) {
    const std::optional<Topic> found = TopicOf(topic);
    // True only if XTYP_CONNECT accepted this same topic just before. The note is then cleared, so
    // it cannot count for a second confirmation.
    const bool connected = found && connecting_ == found;
    connecting_.reset();
    if (!found || *found == Topic::System)
        return;
    conversations_[conversation] = {connected && *found == Topic::Connect};
}

// Forgets a conversation and, if it was the controlling one, ends the remote control. Handles not
// in the map, such as those of System, are ignored. `clean` means that the client itself took
// leave; only then may the program exit as well.
void RcuServer::Disconnect(HCONV conversation, bool clean) {
    const auto found = conversations_.find(conversation);
    if (found == conversations_.end())
        return;
    const bool controlling = found->second.controlling;
    conversations_.erase(found);
    if (!controlling || !UtIsRemoteControlled())
        return;
    // A client that vanished is found out by the next one, whose control must not be taken back by a late message.
    if (!clean) {
        SendMessageA(AppFrame(), RCUM_PARTNERLEAVE, RCUM_TAG, 0);
        return;
    }
    // Posted, so the callback returns before the frame reacts. Messages posted to one window keep
    // their order, so the frame handles the leave before the exit.
    PostMessageA(AppFrame(), RCUM_PARTNERLEAVE, RCUM_TAG, 0);
    if (!keepRunning_)
        PostMessageA(AppFrame(), WM_COMMAND, IDM_EXIT, 0);
}

// Each entry is erased before its conversation is ended, so a disconnect notice for it finds
// nothing and neither informs the frame nor closes the program. The loop starts from begin() each
// time because the map may change during DdeDisconnect.
void RcuServer::DisconnectClient() {
    while (!conversations_.empty()) {
        const HCONV conversation = conversations_.begin()->first;
        conversations_.erase(conversations_.begin());
        DdeDisconnect(conversation);
    }
}

HDDEDATA RcuServer::Serve(UINT type, UINT format, HCONV conversation, HSZ topic, HSZ item, HDDEDATA data,
                          ULONG_PTR context) {
    // For the two connect transactions DDEML passes the service name in the second string, so
    // `item` is a service there.
    switch (type) {
    case XTYP_WILDCONNECT: return WildConnect(topic, item, context);
    case XTYP_CONNECT: return Connect(topic, item, context);
    case XTYP_CONNECT_CONFIRM: Confirm(conversation, topic); return nullptr;
    case XTYP_DISCONNECT: Disconnect(conversation, true); return nullptr;
    default: break;
    }
    const std::optional<Topic> found = TopicOf(topic);
    if (!found)
        return nullptr;
    // Handled before the item lookup, since an execute carries no item. The command text ends at
    // its first null character and is cut to kMaxFuzDataName.
    if (type == XTYP_EXECUTE) {
        const bool done = *found == Topic::Fuzzy &&
                          ExecuteFuzData(std::string(DdeDataBytes(data).c_str()).substr(0, kMaxFuzDataName));
        return Answer(done ? DDE_FACK : DDE_FNOTPROCESSED);
    }
    const std::optional<Item> named = ItemOf(*found, item);
    return named ? Transact(type, format, *found, *named, item, data) : nullptr;
}

// Pokes are answered with an acknowledgement flag, requests with a data handle or null when there
// is nothing to give.
HDDEDATA RcuServer::Transact(UINT type, UINT format, Topic topic, Item item, HSZ itemName, HDDEDATA data) {
    switch (type) {
    // Hot links are accepted on every item, but nothing is ever sent on them.
    case XTYP_ADVSTART: return Answer(TRUE);
    case XTYP_POKE: {
        const std::string bytes = DdeDataBytes(data);
        if (item == Item::FuzData)
            return Answer(PokeFuzData(bytes) ? DDE_FACK : DDE_FNOTPROCESSED);
        return Answer(Poke(item, AsBytes(bytes)) ? DDE_FACK : DDE_FNOTPROCESSED);
    }
    case XTYP_REQUEST:
    case XTYP_ADVREQ: {
        if (item == Item::FuzData) {
            const std::optional<Bytes> reply = RequestFuzData();
            return reply ? Data(*reply, itemName, CF_TEXT) : nullptr;
        }
        const std::optional<Bytes> reply = Request(topic, item);
        // Name lists and the help text go out in the format the client asked for, records always
        // in the registered one, whatever was asked.
        const bool isList = topic == Topic::System || item == Item::TopicItemList;
        return reply ? Data(*reply, itemName, isList ? format : recordFormat_) : nullptr;
    }
    default: return nullptr;
    }
}

// ---- Pokes

bool RcuServer::Poke(Item item, ByteSpan data) {
    switch (item) {
    case Item::FileState: return PokeFileState(data, false);
    case Item::PostFileState: return PokeFileState(data, true);
    case Item::SetState: return PokeState(data, false);
    case Item::PostSetState: return PokeState(data, true);
    case Item::SetCrispValue: {
        const auto values = RcuReadSetCrispValues(data);
        if (!values)
            return false;
        // An empty list is acknowledged without troubling the frame, and the result of the
        // previous poke stays.
        if (values->empty())
            return true;
        Lent<RcuSetCrispValues> record;
        for (const auto& [index, value] : *values)
            record->values.push_back({index, value});
        setCrispResult_ = static_cast<std::uint16_t>(Lend(record));
        return true;
    }
    case Item::Compute: Tell(RCUM_COMPUTE, 0); return true;
    case Item::GetOnlineIndex: {
        const auto name = RcuReadVariableName(data);
        if (!name)
            return false;
        Lent<RcuVariableName> record({*name});
        onlineIndexResult_ = static_cast<std::uint32_t>(Lend(record));
        return true;
    }
    case Item::GetCrispValue: {
        const auto indices = RcuReadGetCrispValues(data);
        if (!indices)
            return false;
        Lent<RcuGetCrispValues> record;
        for (const std::uint16_t index : *indices)
            record->entries.push_back({index});
        // The frame fills value and wasRead in the lent entries, so the readings can only be
        // gathered after this call.
        const bool allRead = Lend(record) != 0;
        std::vector<RcuCrispReading> readings;
        for (const auto& entry : record->entries)
            readings.push_back({entry.value, entry.wasRead});
        crispReply_ = RcuCrispValuesReply(allRead, readings);
        return true;
    }
    case Item::GetInterface: {
        const auto restart = RcuReadWord(data);
        if (!restart)
            return false;
        Lent<RcuInterface> record;
        interfaceResult_ = static_cast<std::uint16_t>(Lend(record, *restart));
        // Cleared even when the frame has no further interface. Otherwise a request at the end of
        // the enumeration would return the previous one again instead of 0.
        interfaceReply_.reset();
        if (interfaceResult_)
            interfaceReply_ = RcuInterfaceReplyBytes(
                {record->kind, record->method, static_cast<std::uint16_t>(record->engineIndex), record->name});
        return true;
    }
    case Item::GetFuzzyInterface: return PokeFuzzyInterface(data);
    case Item::SetFuzzyValues: return PokeFuzzyValues(data);
    case Item::TelegramData: {
        const auto telegram = RcuReadTelegram(data);
        if (telegram)
            PartnerPostTelegramReply(telegram->status, telegram->bytes);
        return telegram.has_value();
    }
    case Item::Command: {
        const auto command = RcuReadCommand(data);
        if (!command)
            return false;
        commandResult_ = static_cast<std::uint16_t>(FramePartnerCommand(command->type, command->text));
        return true;
    }
    default: return false;
    }
}

// Acceptance and record are judged separately: the acknowledgement follows `accepted`, and without
// a record nothing is sent. A posted record leaves the stored result as it was, since its answer
// comes too late for it.
bool RcuServer::PokeFileState(ByteSpan data, bool post) {
    const RcuFileStateVerdict verdict = RcuReadFileState(data);
    if (verdict.record) {
        RcuFileState record{verdict.record->operation, verdict.record->path};
        if (post) {
            Post(std::move(record));
        } else {
            Lent<RcuFileState> lent(std::move(record));
            fileStateResult_ = static_cast<std::uint16_t>(Lend(lent));
        }
    }
    return verdict.accepted;
}

bool RcuServer::PokeState(ByteSpan data, bool post) {
    constexpr int kKeepRunning = 8;
    constexpr int kEndWithClient = 9;
    const auto poke = RcuReadState(data);
    if (!poke)
        return false;
    // These two operations concern only the server and never reach the frame, so the success that
    // a request will read is set here.
    if (poke->operation == kKeepRunning || poke->operation == kEndWithClient) {
        keepRunning_ = poke->operation == kKeepRunning;
        if (!post)
            setStateResult_ = 1;
    } else if (post) {
        Post(StateRecordOf(*poke));
    } else {
        Lent<RcuSetState> record(StateRecordOf(*poke));
        setStateResult_ = static_cast<std::uint16_t>(Lend(record));
    }
    return true;
}

// Looks the variable up twice, by id in the project for its term names and by index in the kernel
// for its degrees, and joins them by position. The index is checked first because KernelDegrees
// needs a valid one.
bool RcuServer::PokeFuzzyInterface(ByteSpan data) {
    const auto index = RcuReadWord(data);
    int id = 0;
    if (!index || !RcuIsKernelIndex(*index) || !Engine().ExtLinkIndexConversion(*index, EXTLINK_BY_ID, &id))
        return false;
    const LingVar* variable = LvListFindById(AppProject(), id);
    if (!variable || !ItfcIsNonCrisp(*variable))
        return false;
    // A kernel that holds fewer terms than the project has no degree to give for the rest: the reply would claim 0.
    const std::vector<double> degrees = KernelDegrees(*index);
    if (variable->terms.size() > degrees.size())
        return false;
    std::vector<RcuTermDegree> terms;
    for (const auto& term : variable->terms) {
        if (terms.size() == kRcuMaxTerms)
            break;
        // The number of terms collected so far is the position of the current one: with two in the
        // list, the third takes degrees[2].
        terms.push_back({term->name, degrees[terms.size()]});
    }
    fuzzyInterfaceResult_ = 1;
    fuzzyInterfaceReply_ = RcuFuzzyInterfaceReply(fuzzyInterfaceResult_, terms);
    return true;
}

bool RcuServer::PokeFuzzyValues(ByteSpan data) {
    const auto poke = RcuReadSetFuzzyValues(data);
    int id = 0;
    if (!poke || !RcuIsKernelIndex(poke->engineIndex) ||
        !Engine().ExtLinkIndexConversion(poke->engineIndex, EXTLINK_BY_ID, &id))
        return false;
    const LingVar* variable = LvListFindById(AppProject(), id);
    if (!variable || !ItfcIsNonCrisp(*variable))
        return true;
    // Only an input or an output takes a degree, and only of a term that the kernel holds; the kernel would ask the
    // user about any other.
    const int termCount = RcuIsInterfaceIndex(poke->engineIndex) ? std::ssize(KernelDegrees(poke->engineIndex)) : 0;
    fuzzyValuesResult_ = 1;
    // One failure makes the result 0 for good, but the remaining values are still set. With three
    // terms and values for terms 0, 3 and 1, terms 0 and 1 reach the kernel, term 3 is held back
    // by the comparison, and the result is 0.
    for (const auto& [term, degree] : poke->values) {
        fuzzyValuesResult_ &=
            term < termCount && Engine().ExtLinkSetFuzzyValue(EXTLINK_BY_INDEX, poke->engineIndex, term, degree) != 0;
    }
    return true;
}

void RcuServer::Post(PostedRecord record) {
    const WPARAM number = nextPosted_++;
    posted_.emplace(number, std::move(record));
    // Without a message nobody would ever fetch the record, so it is removed again at once.
    if (!PostMessageA(postman_, WMU_DELIVERPOSTED, number, 0))
        posted_.erase(number);
}

void RcuServer::DeliverPosted(WPARAM number) {
    const auto found = posted_.find(number);
    if (found == posted_.end())
        return;
    // Taken out of the map before the frame sees it, because handling it may bring in further
    // pokes that change the map.
    PostedRecord record = std::move(found->second);
    posted_.erase(found);
    // The type held by the variant decides which message Lend sends. The frame's answer is not
    // kept.
    std::visit(
        [](auto& copy) {
            Lent lent(std::move(copy));
            Lend(lent);
        },
        record);
}

// ---- Requests

std::optional<Bytes> RcuServer::Request(Topic topic, Item item) {
    // Reading empties the member: the first request after a successful poke gets the result, a
    // second one gets 0.
    const auto take = [](auto& result) { return std::exchange(result, 0); };
    const auto takeReply = [](std::optional<Bytes>& reply) { return std::exchange(reply, std::nullopt); };
    switch (item) {
    // Not taken but only read, so repeated requests return the same answer until another file
    // state is poked.
    case Item::FileState: return RcuWordReply(fileStateResult_);
    case Item::SetState: return RcuWordReply(take(setStateResult_));
    case Item::GetState: return StateReply();
    case Item::SetCrispValue: return RcuWordReply(take(setCrispResult_));
    case Item::GetOnlineIndex: return RcuLongReply(take(onlineIndexResult_));
    case Item::GetCrispValue: return takeReply(crispReply_);
    case Item::GetInterface:
        take(interfaceResult_);
        // With no interface waiting, a single word 0 takes the place of the record and tells the
        // client that there is none.
        return interfaceReply_ ? takeReply(interfaceReply_) : RcuWordReply(0);
    case Item::GetFuzzyInterface: {
        const std::uint16_t result = take(fuzzyInterfaceResult_);
        return fuzzyInterfaceReply_ ? takeReply(fuzzyInterfaceReply_) : RcuWordReply(result);
    }
    case Item::SetFuzzyValues: return RcuWordReply(take(fuzzyValuesResult_));
    case Item::Command: return RcuWordReply(take(commandResult_));
    // The request itself is the trigger: the frame is told by a posted call, and the reply is 0
    // without waiting for it.
    case Item::ClientServer: FramePostPartnerConnect(); return RcuWordReply(0);
    case Item::TopicItemList:
        for (const RcuTopic& name : kTopics) {
            if (name.topic == topic)
                return RcuNameList(NamesOf(name.items));
        }
        return std::nullopt;
    case Item::Topics: {
        const std::string_view names[] = {kTopics[0].name, kTopics[1].name, kTopics[2].name};
        return RcuNameList(names);
    }
    case Item::SysItems: return RcuNameList(NamesOf(kSystemItems));
    case Item::Formats: {
        const std::string_view names[] = {"CF_TEXT", kRecordFormat};
        return RcuNameList(names);
    }
    case Item::Help: {
        const std::string help = UtLoadString(IDS_RCU_HELP_FIRST) + UtLoadString(IDS_RCU_HELP_SECOND);
        Bytes bytes(help.begin(), help.end());
        // A range built from the string's iterators lacks the terminator, which a reader of text
        // relies on.
        bytes.push_back(0);
        return bytes;
    }
    default: return std::nullopt;
    }
}

// Needs no poke beforehand: the frame fills a fresh record at each request, so the reply shows the
// state of that moment.
Bytes RcuServer::StateReply() {
    Lent<RcuGetState> record;
    RcuStateReply reply;
    reply.answer = static_cast<std::uint16_t>(Lend(record));
    reply.state = record->state;
    reply.window = record->window;
    reply.left = record->rect.left;
    reply.top = record->rect.top;
    reply.right = record->rect.right;
    reply.bottom = record->rect.bottom;
    reply.showState = record->showState;
    reply.path = record->path;
    return RcuStateReplyBytes(reply);
}

// ---- FUZDATA: load, set, compute, read

bool RcuServer::ExecuteFuzData(const std::string& name) {
    Lent<RcuFileState> file({name.empty() ? kRcuNewProject : kRcuOpenProject, name});
    if (LOWORD(Lend(file)) == 0 || name.empty())
        return false;
    if (DbgGetMode() != DBGMODE_RCU) {
        Lent<RcuSetState> start({kRcuStartRemoteMode});
        Lend(start);
        // Asks for the mode itself instead of relying on the frame's answer, since everything that
        // follows depends on it.
        if (DbgGetMode() != DBGMODE_RCU)
            return false;
    }
    fuzMap_ = BuildFuzMap();
    return true;
}

// A map from before the project changed would send the values to the wrong inputs.
bool RcuServer::PokeFuzData(std::string_view text) {
    if (DbgGetMode() != DBGMODE_RCU)
        return false;
    const auto inputs = static_cast<std::size_t>(ItfcGetCount(AppProject(), ITFC_KIND_INPUT));
    const auto values = RcuReadFuzData(text, inputs);
    if (!values) {
        MessageBeep(MB_OK);
        return false;
    }
    if (!fuzMap_ || fuzMap_->inputs.size() != inputs)
        return false;
    Lent<RcuSetCrispValues> record;
    // Values belong to inputs by rank: with mapped inputs {0, 2}, the first number of the text
    // goes to engine index 0 and the second to index 2.
    for (std::size_t i = 0; i < inputs; ++i)
        record->values.push_back({fuzMap_->inputs[i], (*values)[i]});
    return Lend(record) != 0;
}

std::optional<Bytes> RcuServer::RequestFuzData() {
    if (DbgGetMode() != DBGMODE_RCU)
        return std::nullopt;
    // Runs before the outputs are read, so they reflect the inputs poked last. Tell waits for the
    // frame to finish.
    Tell(RCUM_COMPUTE, 0);
    const auto outputs = static_cast<std::size_t>(ItfcGetCount(AppProject(), ITFC_KIND_OUTPUT));
    if (!fuzMap_ || fuzMap_->outputs.size() != outputs)
        return std::nullopt;
    Lent<RcuGetCrispValues> record;
    for (const std::uint16_t index : fuzMap_->outputs)
        record->entries.push_back({index});
    Lend(record);
    std::vector<double> values;
    for (const auto& entry : record->entries)
        values.push_back(entry.value);
    return RcuFuzDataReply(values);
}

}  // namespace

// A server that did not start completely is destroyed at once, so a non-null `server` always means
// a registered service.
bool RcuInitServer() {
    server = std::make_unique<RcuServer>();
    if (!server->started())
        server.reset();
    return server != nullptr;
}

void RcuUninitServer() {
    // reset() empties the pointer before it runs the destructor, so callbacks during the teardown
    // already find no server.
    server.reset();
}

void RcuDisconnectClient() {
    if (server)
        server->DisconnectClient();
}

// The kernel is asked by name for the index of each input and output. A variable it does not know
// matches nothing.
bool RcuIsInterfaceIndex(int engineIndex) {
    return std::ranges::any_of(AppProject().inputsAndOutputs(), [&](const LingVar* variable) {
        int index = 0;
        std::int16_t kind = 0;
        return Engine().ExtLinkGetLvIndex(variable->name.c_str(), EXTLINK_BY_INDEX, &index, &kind) &&
               index == engineIndex;
    });
}

bool RcuIsKernelIndex(int engineIndex) {
    // The kernel holds the project's variables, inputs and outputs first.
    return RcuIsInterfaceIndex(engineIndex) || (engineIndex >= 0 && engineIndex < std::ssize(AppProject().variables()));
}

}  // namespace qv
