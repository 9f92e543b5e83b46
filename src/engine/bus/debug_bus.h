// The debug bus: the only road between the kernel and the windows that show or change its values.
//
// Everything runs on one thread. The two queues exist so that a message sent while another is being handled comes
// after it, not inside it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "engine/api/bus_messages.h"
#include "engine/api/shell_options.h"

namespace qv {

struct BusMessage {
    WindowHandle sender = nullptr;
    unsigned type = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
};

// The bus's copy of a kernel command's record; empty for the commands that have none.
using DbgValueBuffer =
    std::variant<std::monostate, SetCrispCommand, SetFuzzyCommand, SetTermPointsCommand, SetInferenceCommand,
                 EditRuleCommand, SetRangeCommand, SetDefuzzCommand, GetCrispRequest, GetXComRequest, GetFuzzyRequest>;

constexpr bool IsValueRequest(unsigned type) {
    return type == DBGM_GETCRISP || type == DBGM_GETXCOM || type == DBGM_GETFUZZY;
}

// The kernel's end of the bus.
class BusDispatcher {
public:
    virtual ~BusDispatcher() = default;
    virtual void Dispatch(const BusMessage& command, const DbgValueBuffer& record) = 0;
    virtual void EndRun() = 0;
    virtual void SetOptions(const ShellOptions& options) = 0;
};

class DebugBus {
public:
    // Hands a message to one window and returns its answer, as SendMessage does.
    using Delivery = std::function<intptr_t(WindowHandle window, const BusMessage& message)>;

    DebugBus(Delivery delivery, BusDispatcher& dispatcher) : delivery_(std::move(delivery)), dispatcher_(dispatcher) {}

    bool Logon(WindowHandle window, uint32_t flags);
    bool Logoff(WindowHandle window);

    // Refused while another window holds the place; null gives it up.
    bool SetExclusive(WindowHandle window);

    // True for a notification that a LOGON_STOPS_WALK window answered, and for DBGM_RESETQUEUE.
    bool Send(BusMessage message);

    // Logs every window off and drops what is waiting.
    void EndSession();

private:
    struct Listener {
        WindowHandle window;
        uint32_t flags;
        int64_t rank;  // its place in the walk, which outlasts changes to the list
    };
    struct WaitingCommand {
        BusMessage message;
        DbgValueBuffer record;
    };
    struct WaitingWindowMessage {
        BusMessage message;
        alignas(TermValuesRecord) unsigned char record[sizeof(TermValuesRecord)];
    };

    bool DeliverToAll(const BusMessage& message);
    void SendWindowMessage(BusMessage message);
    void SendCommand(const BusMessage& message);
    void EndRun(const BusMessage& message);

    Delivery delivery_;
    BusDispatcher& dispatcher_;
    std::vector<Listener> listeners_;  // by rank
    int64_t logonCount_ = 0;
    WindowHandle exclusive_ = nullptr;
    std::deque<WaitingCommand> commands_;
    bool draining_ = false;
    std::deque<WaitingWindowMessage> windowMessages_;
    bool delivering_ = false;
};

}  // namespace qv
