/*
 * Plays the other ends of the program's DDE conversations. RcuClient goes through DDEML and makes
 * synchronous transactions, while RawPartner and WildInitiator handle the raw window messages, so
 * that tests can refuse, delay or drop answers in ways DDEML would not allow. Both raw peers
 * collect what reaches their hidden windows in lists, and messages are dispatched only while
 * CatchUp or Pump runs or the thread is inside a call that lets sent messages in. The Take
 * functions and Listen hand such a list over and leave it empty.
 */
#include "system/debug/remote_peers.h"

#include <dde.h>

#include <cstring>
#include <utility>

#include "base/text.h"
#include "resources/ids/messages.h"
#include "system/harness/program.h"

namespace qv::test {
namespace {

// Used for one client transaction and for the wait for the partner's pokes.
constexpr DWORD kTimeoutMs = 30000;
constexpr char kPeerClass[] = "QuorvelTestPeer";

// Takes in whatever the program has sent, so that no answer is left over for the next transaction.
void CatchUp() {
    // Handling a message may make the program send more, so it goes on until a whole round has
    // brought none.
    for (bool heard = true; heard;) {
        Program::Current().Settle();
        heard = false;
        for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); heard = true)
            DispatchMessageA(&message);
    }
}

std::string AtomText(ATOM atom) {
    // Zeroed, so an atom without a name, such as the 0 of a wildcard, gives an empty text that
    // matches no service.
    char name[256] = {};
    GlobalGetAtomNameA(atom, name, sizeof name);
    return name;
}

// A hidden top-level window, so that broadcasts reach it.
HWND CreatePeerWindow(WNDPROC procedure, void* owner) {
    WNDCLASSA description{};
    // The class starts with the default procedure because messages arrive during creation, when
    // the window has no owner yet. The owner is stored next and the real procedure is set last, so
    // that it finds the owner in place.
    description.lpfnWndProc = DefWindowProcA;
    description.hInstance = GetModuleHandleA(nullptr);
    description.lpszClassName = kPeerClass;
    // Fails from the second peer on, as the class then exists already, and the window is created
    // from that one.
    RegisterClassA(&description);
    const HWND window = CreateWindowExA(0, kPeerClass, "peer", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                        description.hInstance, nullptr);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
    return window;
}

template <class Owner>
Owner* OwnerOf(HWND window) {
    // Null until the owner has been stored. Owner must be the type that was given to
    // CreatePeerWindow, as nothing checks the cast.
    return reinterpret_cast<Owner*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

}  // namespace

// ---- RcuClient

RcuClient::RcuClient(const std::string& topic, const CONVCONTEXT* context) {
    CatchUp();
    // The string handles are temporaries that live until the call has returned. A refused
    // connection leaves a null conversation, which the tests use as an outcome in its own right.
    conversation_ = DdeConnect(instance_, DdeString(instance_, "QVWIN"), DdeString(instance_, topic),
                               const_cast<CONVCONTEXT*>(context));
}

RcuClient::~RcuClient() {
    Disconnect();
}

void RcuClient::Disconnect() {
    // Clearing the handle as it is taken lets a test disconnect early and the destructor run
    // afterwards without a second goodbye.
    if (conversation_)
        DdeDisconnect(std::exchange(conversation_, nullptr));
}

UINT RcuClient::RecordFormat() {
    // Windows gives the same number for the same name in every process, so the program and the
    // test agree on the format.
    return RegisterClipboardFormatA("QVWINRCU");
}

HDDEDATA RcuClient::Transact(UINT type, const std::string& item, UINT format, const Bytes* data) {
    // Tells a test that forgot its connection apart from a server that refused.
    if (!conversation_)
        Fail("there is no remote-control conversation");
    CatchUp();
    // Declared out here so that the name outlives the transaction. An execute has no item and
    // passes null.
    std::optional<DdeString> itemName;
    if (type != XTYP_EXECUTE)
        itemName.emplace(instance_, item);
    DWORD status = 0;
    const HDDEDATA answer = DdeClientTransaction(
        data ? const_cast<BYTE*>(data->data()) : nullptr, data ? static_cast<DWORD>(data->size()) : 0, conversation_,
        itemName ? HSZ{*itemName} : nullptr, format, type, kTimeoutMs, &status);
    const UINT error = DdeGetLastError(instance_);
    // A server that refuses or is busy is an ordinary result and comes back as null. Other errors,
    // a timeout among them, fail the test.
    if (!answer && error != DMLERR_NO_ERROR && error != DMLERR_NOTPROCESSED && error != DMLERR_BUSY)
        Fail("the remote-control transaction failed with error " + std::to_string(error));
    // A poke counts as accepted only if the acknowledgement has its positive bit set.
    return type == XTYP_POKE && !(status & DDE_FACK) ? nullptr : answer;
}

bool RcuClient::Poke(const std::string& item, const Bytes& record, UINT format) {
    return Transact(XTYP_POKE, item, format ? format : RecordFormat(), &record) != nullptr;
}

bool RcuClient::Execute(const std::string& text) {
    // The command goes out with its closing NUL, hence the size plus one.
    const Bytes bytes(text.c_str(), text.c_str() + text.size() + 1);
    return Transact(XTYP_EXECUTE, {}, 0, &bytes) != nullptr;
}

std::optional<Bytes> RcuClient::Request(const std::string& item, UINT format) {
    // For a request the answer is a data handle that the client has to free, which the wrapper
    // does. For a poke or an execute it is a mere success value.
    const UniqueDdeData data(Transact(XTYP_REQUEST, item, format ? format : RecordFormat(), nullptr));
    if (!data)
        return std::nullopt;
    const std::string bytes = DdeDataBytes(data.get());
    return Bytes(bytes.begin(), bytes.end());
}

std::optional<std::string> RcuClient::RequestText(const std::string& item) {
    const auto bytes = Request(item, CF_TEXT);
    if (!bytes)
        return std::nullopt;
    // The reply may be much longer than its text, and strnlen also stops at its end if there is no
    // NUL.
    return std::string(reinterpret_cast<const char*>(bytes->data()),
                       strnlen(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

HDDEDATA CALLBACK RcuClient::Callback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
    return nullptr;
}

// ---- RawPartner

RawPartner::RawPartner() : window_(CreatePeerWindow(Procedure, this)) {}

RawPartner::~RawPartner() {
    DestroyWindow(window_);
}

LRESULT CALLBACK RawPartner::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    RawPartner* partner = OwnerOf<RawPartner>(window);
    return partner ? partner->OnMessage(message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT RawPartner::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND sender = reinterpret_cast<HWND>(wParam);
    switch (message) {
    case WM_DDE_INITIATE:
        // Calls for other servers, wildcards included, go unanswered.
        if (AtomText(LOWORD(lParam)) == "K72_DDESERVER" && AtomText(HIWORD(lParam)) == "K72_NOTIFYSERV") {
            client_ = sender;
            events_.push_back("initiate");
            // The answer to an initiate is sent and not posted, with atoms of its own that the
            // receiver deletes.
            SendMessageA(client_, WM_DDE_ACK, reinterpret_cast<WPARAM>(window_),
                         MAKELPARAM(GlobalAddAtomA("K72_DDESERVER"), GlobalAddAtomA("K72_NOTIFYSERV")));
        }
        return 0;
    case WM_DDE_POKE: {
        UINT_PTR block = 0;
        UINT_PTR item = 0;
        UnpackDDElParam(WM_DDE_POKE, lParam, &block, &item);
        // Frees the packed parameter only. The block and the item atom were read out of it and
        // live on.
        FreeDDElParam(WM_DDE_POKE, lParam);
        Poke poke{AtomText(static_cast<ATOM>(item)), {}};
        const auto handle = reinterpret_cast<HGLOBAL>(block);
        if (const auto* bytes = static_cast<const std::uint8_t*>(GlobalLock(handle))) {
            // The whole block is kept, with its header of four bytes, so the tests count their
            // offsets from there.
            poke.block.assign(bytes, bytes + GlobalSize(handle));
            GlobalUnlock(handle);
        }
        pokes_.push_back(poke);
        if (answer_ == Answer::Never) {
            // The block and the atom are put aside, as AnswerLate needs both to finish this poke.
            unanswered_.emplace(handle, static_cast<ATOM>(item));
            return 0;
        }
        // Taking the poke takes its block, which asked to be released.
        if (answer_ == Answer::Positive)
            GlobalFree(handle);
        // 0x8000 is the positive bit of the acknowledgement. On a negative answer the block stays
        // with its sender, so it was not freed above. The item atom travels back in either case.
        const UINT_PTR status = answer_ == Answer::Positive ? 0x8000 : 0;
        PostMessageA(sender, WM_DDE_ACK, reinterpret_cast<WPARAM>(window_), PackDDElParam(WM_DDE_ACK, status, item));
        return 0;
    }
    case WM_DDE_TERMINATE:
        events_.push_back("terminate");
        // Only the current client is answered, and once. After Terminate has cleared client_, the
        // program's own terminate is the answer and must not be answered again.
        if (sender == client_ && std::exchange(client_, nullptr) && answersTerminate_)
            PostMessageA(sender, WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(window_), 0);
        return 0;
    case RCUM_PARTNERLEAVE: events_.push_back("2331"); return 0;
    default: return DefWindowProcA(window_, message, wParam, lParam);
    }
}

void RawPartner::AnswerLate() {
    if (!unanswered_ || !client_)
        Fail("the partner has no poke to answer");
    // A late answer is a positive one, so it releases the block just as a prompt one does. The
    // exchange below then forgets the poke, so it cannot be answered twice.
    GlobalFree(unanswered_->first);
    PostMessageA(client_, WM_DDE_ACK, reinterpret_cast<WPARAM>(window_),
                 PackDDElParam(WM_DDE_ACK, 0x8000, std::exchange(unanswered_, std::nullopt)->second));
}

void RawPartner::Hello(HWND frame) const {
    PostMessageA(frame, RCUM_PARTNERHELLO, RCUM_TAG, reinterpret_cast<LPARAM>(window_));
}

void RawPartner::Terminate() {
    // The client is forgotten before its answer comes, which still lands in the events as
    // "terminate".
    PostMessageA(std::exchange(client_, nullptr), WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(window_), 0);
}

void RawPartner::Pump(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    // Subtracting first keeps this right when the tick count wraps round to zero.
    while (GetTickCount() - start < milliseconds) {
        for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);)
            DispatchMessageA(&message);
        // Sleeps until a message comes, but at most 20 ms, so that the loop can look at the time
        // again.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

std::vector<RawPartner::Poke> RawPartner::TakePokes(std::size_t count) {
    const DWORD start = GetTickCount();
    // Returns soon after the last expected poke. Pokes beyond the count are handed over too, so a
    // test can see that there were more.
    while (pokes_.size() < count && GetTickCount() - start < kTimeoutMs)
        Pump(20);
    if (pokes_.size() < count)
        Fail(Format("the partner got %zu of %zu pokes", pokes_.size(), count));
    return std::exchange(pokes_, {});
}

std::vector<RawPartner::Poke> RawPartner::Listen(DWORD milliseconds) {
    // Waits the full time even if something comes early, which is what a check for silence needs.
    Pump(milliseconds);
    return std::exchange(pokes_, {});
}

std::vector<std::string> RawPartner::TakeEvents() {
    // The short wait lets events in that are still on their way. Pokes that come in meanwhile stay
    // in their own list.
    Pump(100);
    return std::exchange(events_, {});
}

// ---- WildInitiator

WildInitiator::WildInitiator() : window_(CreatePeerWindow(Procedure, this)) {
    CatchUp();
    // Zero for both atoms asks for any server and any topic. Servers send their answers during
    // this call, so the replies are there when the constructor returns.
    SendMessageA(HWND_BROADCAST, WM_DDE_INITIATE, reinterpret_cast<WPARAM>(window_), 0);
}

WildInitiator::~WildInitiator() {
    for (const Reply& reply : replies_)
        PostMessageA(reply.server, WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(window_), 0);
    // Takes in the servers' own terminates while the window still exists to receive them.
    CatchUp();
    DestroyWindow(window_);
}

LRESULT CALLBACK WildInitiator::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WildInitiator* initiator = OwnerOf<WildInitiator>(window);
    if (initiator && message == WM_DDE_ACK) {
        initiator->replies_.push_back(
            {reinterpret_cast<HWND>(wParam), AtomText(LOWORD(lParam)), AtomText(HIWORD(lParam))});
        // Whoever receives the acknowledgement deletes its atoms, and only after their names have
        // been read.
        GlobalDeleteAtom(LOWORD(lParam));
        GlobalDeleteAtom(HIWORD(lParam));
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// ---- Records

RecordBuilder& RecordBuilder::U8(std::uint8_t value) {
    writer_.U8(value);
    return *this;
}

RecordBuilder& RecordBuilder::U16(std::uint16_t value) {
    writer_.U16(value);
    return *this;
}

RecordBuilder& RecordBuilder::F64(double value) {
    writer_.F64(value);
    return *this;
}

RecordBuilder& RecordBuilder::Text(const std::string& text) {
    // The extra byte is the closing NUL, so "Level" takes six bytes.
    writer_.Text(text, text.size() + 1);
    return *this;
}

RecordBuilder& RecordBuilder::Zeros(std::size_t count) {
    // An empty text padded to the count, which gives that many zero bytes.
    writer_.Text({}, count);
    return *this;
}

std::string Hex(const Bytes& bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += Format(text.empty() ? "%02X" : " %02X", byte);
    return text;
}

}  // namespace qv::test
