/*
 * Runs a small DDE server on its own thread, which owns the DDEML instance and pumps its messages.
 * The constructor starts that thread, Set hands changes to it by a thread message, and Quit ends
 * its loop and joins it. DDEML calls back on the same thread, where each transaction is answered
 * and noted. Values, log and pending changes are shared with the test's thread under one mutex.
 */
#include "system/debug/link_server.h"

#include <algorithm>
#include <future>
#include <utility>

#include <dde.h>

#include "platform/win/dde.h"
#include "system/harness/program.h"

namespace qv::test {
namespace {

// A thread message: items have changed.
constexpr UINT kPostAdvises = WM_APP + 1;

// A DDEML callback is given no object of ours, so it finds the server here. That allows one live
// server at a time in the process.
LinkServer* current = nullptr;

}  // namespace

LinkServer::LinkServer(std::string service, std::string topic)
    : service_(std::move(service)), topic_(std::move(topic)) {
    // The constructor returns only once the queue, threadId_ and the service name are in place.
    // Otherwise an early Set or Quit could post to a thread that cannot receive yet, and a client
    // could miss the service.
    std::promise<void> started;
    thread_ = std::thread([this, &started] {
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);  // gives the thread its queue
        threadId_ = GetCurrentThreadId();
        current = this;
        DdeInitializeA(&instance_, Callback, CBF_SKIP_REGISTRATIONS | CBF_SKIP_UNREGISTRATIONS, 0);
        DdeNameService(instance_, DdeString(instance_, service_), nullptr, DNS_REGISTER);
        started.set_value();
        Serve();
    });
    started.get_future().wait();
}

LinkServer::~LinkServer() {
    Quit();
}

void LinkServer::Quit() {
    // After an explicit Quit the destructor comes here again and finds nothing left to join.
    if (!thread_.joinable())
        return;
    PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
    thread_.join();
}

void LinkServer::Serve() {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        // A thread message has no window, so DispatchMessage would drop it.
        if (message.message == kPostAdvises) {
            std::vector<std::string> changed;
            {
                // The lock ends before the advises are posted, because they lead to XTYP_ADVREQ,
                // for which Handle locks the same mutex. After several quick calls of Set, the
                // first message takes all the changes and the later ones find an empty list.
                const std::lock_guard lock(mutex_);
                changed.swap(changed_);
            }
            for (const std::string& item : changed)
                DdePostAdvise(instance_, DdeString(instance_, topic_), DdeString(instance_, item));
            continue;
        }
        DispatchMessageA(&message);
    }
    // As a program does when it quits: its conversations end first. Wine's DDEML cannot end a conversation from the
    // server's side, so this says it in the words of the protocol.
    for (const HCONV conversation : conversations_) {
        CONVINFO info{.cb = sizeof(CONVINFO)};
        if (DdeQueryConvInfo(conversation, QID_SYNC, &info))
            PostMessageA(info.hwndPartner, WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(info.hwnd), 0);
    }
    // With no name given, all of the instance's services are unregistered.
    DdeNameService(instance_, nullptr, nullptr, DNS_UNREGISTER);
    DdeUninitialize(instance_);
    current = nullptr;
}

void LinkServer::Set(const std::string& item, const std::string& value) {
    {
        const std::lock_guard lock(mutex_);
        values_[item] = value;
        changed_.push_back(item);
    }
    PostThreadMessageA(threadId_, kPostAdvises, 0, 0);
}

std::vector<std::string> LinkServer::TakeLog() {
    // Settle runs before the lock is taken, since the server's thread needs the mutex to note what
    // it hears meanwhile.
    Program::Current().Settle();
    const std::lock_guard lock(mutex_);
    return std::exchange(log_, {});
}

void LinkServer::WaitFor(const std::string& line) {
    WaitUntil("the server to hear " + line, [&] {
        // Locked anew for each look, so that Note can add lines in between. The line stays in the
        // log for TakeLog.
        const std::lock_guard lock(mutex_);
        return std::ranges::find(log_, line) != log_.end();
    });
}

void LinkServer::Note(const std::string& line) {
    // The mutex is not recursive, so a caller must not hold it already.
    const std::lock_guard lock(mutex_);
    log_.push_back(line);
}

HDDEDATA CALLBACK LinkServer::Callback(UINT type, UINT format, HCONV conversation, HSZ topic, HSZ item, HDDEDATA data,
                                       ULONG_PTR, ULONG_PTR) {
    if (!current)
        return nullptr;
    // The handle is kept for Serve, which has to end the conversations still open at the end. Only
    // the server's thread touches this list, so it needs no lock.
    if (type == XTYP_CONNECT_CONFIRM)
        current->conversations_.push_back(conversation);
    if (type == XTYP_DISCONNECT)
        std::erase(current->conversations_, conversation);
    return current->Handle(type, format, topic, item, data);
}

HDDEDATA LinkServer::Handle(UINT type, UINT format, HSZ topic, HSZ item, HDDEDATA data) {
    const auto answer = [](ULONG_PTR code) { return reinterpret_cast<HDDEDATA>(code); };
    const std::string itemName = item ? DdeStringText(instance_, item) : "";
    switch (type) {
    case XTYP_CONNECT: return answer(DdeStringText(instance_, topic) == topic_);
    case XTYP_CONNECT_CONFIRM: Note("connect"); return nullptr;
    case XTYP_DISCONNECT: Note("disconnect"); return nullptr;
    case XTYP_ADVSTART:
        // The refusal is not logged, so a test sees no advstart line for this item.
        if (itemName == kRefusedItem)
            return answer(FALSE);
        Note("advstart " + itemName);
        return answer(TRUE);
    case XTYP_ADVSTOP: Note("advstop " + itemName); return nullptr;
    // The poke is logged but values_ stays as it is. Going through c_str cuts the text at its
    // terminating null.
    case XTYP_POKE: Note("poke " + itemName + " " + DdeDataBytes(data).c_str()); return answer(DDE_FACK);
    case XTYP_REQUEST:
    case XTYP_ADVREQ: {
        if (format != CF_TEXT)
            return nullptr;
        const std::lock_guard lock(mutex_);
        // An item that was not set yet is created here and answered with empty text.
        return DdeTextData(instance_, item, values_[itemName]);
    }
    default: return nullptr;
    }
}

}  // namespace qv::test
