/*
 * Sorts bus traffic into three routes. Questions and notices go straight to the listeners in rank
 * order, and a question returns whether one of them claimed it. Value messages and commands wait
 * in two queues with copies of their records, so a send from inside a handler normally just
 * appends and the outermost call delivers. A command reaches the windows first, then the
 * dispatcher.
 */
#include "engine/bus/debug_bus.h"

#include <algorithm>
#include <cstring>

namespace qv {
namespace {

// A copy of the record that a command carries; none when that is missing.
template <size_t index = 1>
std::optional<DbgValueBuffer> CopyRecord(const BusMessage& command) {
    // Walks the variant's alternatives from 1 on until one has the command's message number. A
    // type that matches none carries no record and yields the empty alternative, which is
    // different from nullopt.
    if constexpr (index == std::variant_size_v<DbgValueBuffer>) {
        return DbgValueBuffer();
    } else {
        using Record = std::variant_alternative_t<index, DbgValueBuffer>;
        if (command.type != Record::kMessage)
            return CopyRecord<index + 1>(command);
        if (command.wParam == 0)
            return std::nullopt;
        return DbgValueBuffer(BusRecord<const Record>(command.wParam));
    }
}

// Zero for other types makes the caller's memcpy copy nothing, whatever lParam holds.
size_t WindowRecordSize(unsigned type) {
    if (type == DBGM_CRISPVALUE)
        return sizeof(CrispValueRecord);
    return type == DBGM_FUZZYVALUES || type == DBGM_XCOMVALUES ? sizeof(TermValuesRecord) : 0;
}

}  // namespace

bool DebugBus::Logon(WindowHandle window, uint32_t flags) {
    if (!window || std::ranges::count(listeners_, window, &Listener::window) > 0)
        return false;
    // Ranks keep the list sorted, which DeliverToAll's binary search needs. Logging on plain,
    // first, plain gives ranks 1, -2, 3 and the order -2, 1, 3.
    ++logonCount_;
    if (flags & LOGON_FIRST)
        listeners_.insert(listeners_.begin(), {window, flags, -logonCount_});
    else
        listeners_.push_back({window, flags, logonCount_});
    return true;
}

bool DebugBus::Logoff(WindowHandle window) {
    return std::erase_if(listeners_, [&](const Listener& listener) { return listener.window == window; }) > 0;
}

// Null releases the hold; while one window has it, every other request is refused, even from the
// same window.
bool DebugBus::SetExclusive(WindowHandle window) {
    if (exclusive_ && window)
        return false;
    exclusive_ = window;
    return true;
}

void DebugBus::EndSession() {
    listeners_.clear();
    commands_.clear();
    windowMessages_.clear();
}

bool DebugBus::Send(BusMessage message) {
    message.type &= 0xFFFF;
    switch (message.type) {
    case DBGM_GETRULEDATA:
    case DBGM_GETNEXTITFC:
    case DBGM_GETRBINFO:
    case DBGM_GETRULEGROUP:
    case DBGM_GETLV:
    case DBGM_GETPRJINFO:
    case DBGM_CHECKPRJ:
    case DBGM_COMPUTED:
    case DBGM_SETRULEDOS:
    case DBGM_SETTERMS:
    case DBGM_REFRESH:
    case DBGM_SAVEPRJCOPY: return DeliverToAll(message);

    case DBGM_KBLOADED: SendWindowMessage({nullptr, DBGM_KBLOADED}); break;
    case DBGM_CRISPVALUE:
    case DBGM_FUZZYVALUES:
    case DBGM_XCOMVALUES:
    case DBGM_CHANGEFAILED:
    case DBGM_CHANGEDONE: SendWindowMessage(message); break;

    case DBGM_SETCRISP:
    case DBGM_SETTERMPOINTS:
    case DBGM_SETINFERENCE:
    case DBGM_EDITRULE:
    case DBGM_SETRANGE:
    case DBGM_SETDEFUZZ:
    case DBGM_LOADKB:
    case DBGM_SETFUZZY:
    case DBGM_RELOADRB:
    case DBGM_RULESTATISTICS:
    case DBGM_GETCRISP:
    case DBGM_GETXCOM:
    case DBGM_GETFUZZY:
    case DBGM_NOOPERATION:
    case DBGM_ENDCHANGE: SendCommand(message); break;

    case DBGM_RESETQUEUE:
        // A run that starts inside a command (under a modal loop, say) must not wait for that command to end.
        draining_ = false;
        // The next command then drains the queue itself, and the interrupted loop later finds it
        // empty.
        return true;
    case DBGM_ENDRUN: EndRun(message); break;
    case DBGM_SETOPTIONS:
        if (message.lParam != 0)
            dispatcher_.SetOptions(BusRecord<const ShellOptions>(message.lParam));
        DeliverToAll(message);
        break;
    case DBGM_MODECHANGED: DeliverToAll(message); break;
    }
    return false;
}

// Windows log on and off while they handle a message, so the walk finds its place anew for every window.
bool DebugBus::DeliverToAll(const BusMessage& message) {
    // Searching by rank survives insertions and removals. A window that logs on plainly during the
    // walk still gets the message; one that logs on first ranks below those present and misses it.
    for (int64_t rank = INT64_MIN;;) {
        const auto next = std::ranges::upper_bound(listeners_, rank, {}, &Listener::rank);
        if (next == listeners_.end())
            return false;
        const Listener listener = *next;
        rank = listener.rank;
        if (listener.window == message.sender)
            continue;
        if (delivery_(listener.window, message) != 0 && listener.flags == LOGON_STOPS_WALK)
            return true;
    }
}

void DebugBus::SendWindowMessage(BusMessage message) {
    if (exclusive_) {
        delivery_(exclusive_, message);
        return;
    }
    WaitingWindowMessage& waiting = windowMessages_.emplace_back(WaitingWindowMessage{message, {}});
    // The sender's record need not outlive this call, as delivery may happen later from an outer
    // loop.
    if (message.lParam != 0)
        std::memcpy(waiting.record, reinterpret_cast<const void*>(message.lParam), WindowRecordSize(message.type));
    if (delivering_)
        return;

    delivering_ = true;
    while (!windowMessages_.empty()) {
        WaitingWindowMessage current = windowMessages_.front();
        windowMessages_.pop_front();
        // Points at the local copy, so a receiver can use the record only while it handles the
        // message.
        current.message.lParam = reinterpret_cast<intptr_t>(current.record);
        DeliverToAll(current.message);
    }
    delivering_ = false;
}

void DebugBus::SendCommand(const BusMessage& message) {
    std::optional<DbgValueBuffer> record = CopyRecord(message);
    if (!record)
        return;
    commands_.push_back({message, std::move(*record)});
    if (draining_)
        return;

    while (!commands_.empty()) {
        // Set on every turn, because a nested drain after DBGM_RESETQUEUE leaves it false.
        draining_ = true;
        WaitingCommand current = std::move(commands_.front());
        commands_.pop_front();
        if (!std::holds_alternative<std::monostate>(current.record)) {
            // The address is taken only now, after the last move of the record.
            current.message.wParam =
                std::visit([](auto& copy) { return reinterpret_cast<uintptr_t>(&copy); }, current.record);
        }
        if (!exclusive_)
            DeliverToAll(current.message);
        dispatcher_.Dispatch(current.message, current.record);
    }
    draining_ = false;

    // Tests the command that started the drain, not the last one taken from the queue.
    const bool closesChange = message.type == DBGM_ENDCHANGE || message.type == DBGM_NOOPERATION;
    if (!IsValueRequest(message.type) && !(closesChange && exclusive_))
        DeliverToAll({nullptr, DBGM_QUEUEDONE});
}

void DebugBus::EndRun(const BusMessage& message) {
    dispatcher_.EndRun();
    // These listeners go before the message is delivered, so they don't receive it.
    std::erase_if(listeners_, [](const Listener& listener) { return (listener.flags & LOGON_AUTO_LOGOFF) != 0; });
    windowMessages_.clear();
    DeliverToAll(message);
}

}  // namespace qv
