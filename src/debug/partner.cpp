#include "debug/partner.h"

#include <dde.h>
#include <ddeml.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "base/scope.h"
#include "debug/logic/remote_bytes.h"
#include "platform/win/module.h"
#include "resources/ids/common.h"
#include "resources/ids/messages.h"
#include "resources/ids/remote_control.h"
#include "shell/services/app.h"

namespace qv {
namespace {

constexpr char kStateItem[] = "K72_NOTIFYSTATEINFO";
constexpr char kCommandItem[] = "K72_NOTIFYCMDINFO";
constexpr char kTelegramItem[] = "QVK72_TGMDATA";

constexpr DWORD kAckWaitMs = 5000;
constexpr DWORD kTerminateWaitMs = 4000;
constexpr DWORD kTelegramWaitMs = 10000;
constexpr std::size_t kMaxAtomName = 31;

static_assert(kPartnerTelegramRoom == kPartnerMaxTelegram);

// A poke whose acknowledgement came too late for its wait. When it comes, the item's atom goes, and so does the data
// if the partner refused it.
struct Unanswered {
    ATOM item = 0;
    HGLOBAL block = nullptr;
};

struct PartnerConv {
    bool terminated = false;
    PartnerConvState state = PartnerConvState::Idle;
    HWND client = nullptr;
    HWND server = nullptr;
    std::string application;
    std::string topic;
};

struct TelegramReply {
    std::uint8_t status = 0;
    Bytes bytes;
};

struct PartnerClient {
    std::optional<PartnerConv> conversation;
    bool broadcasting = false;
    std::vector<Unanswered> unanswered;

    bool waitingForTelegram = false;
    std::optional<TelegramReply> telegramReply;
    std::map<LPARAM, TelegramReply> postedReplies;  // by the number that the message carries
    LPARAM nextReply = 1;
};

PartnerClient partner;

std::string AtomName(ATOM atom) {
    char name[kMaxAtomName + 1] = {};
    if (atom)
        GlobalGetAtomNameA(atom, name, sizeof name);
    return name;
}

ATOM AddAtom(const char* name) {
    return name && *name ? GlobalAddAtomA(name) : 0;
}

// Settles an acknowledgement of a poke: the atom is deleted, and a refused block is freed, as its owner is still us.
bool SettleAck(LPARAM lParam, std::optional<Unanswered> poke = std::nullopt) {
    UINT_PTR status = 0;
    UINT_PTR item = 0;
    UnpackDDElParam(WM_DDE_ACK, lParam, &status, &item);
    FreeDDElParam(WM_DDE_ACK, lParam);
    if (!poke) {
        const auto late = std::ranges::find(partner.unanswered, static_cast<ATOM>(item), &Unanswered::item);
        if (late == partner.unanswered.end()) {
            GlobalDeleteAtom(static_cast<ATOM>(item));
            return false;
        }
        poke = *late;
        partner.unanswered.erase(late);
    }
    GlobalDeleteAtom(poke->item);
    const bool taken = (status & DDE_FACK) != 0;
    if (!taken)
        GlobalFree(poke->block);
    return taken;
}

// The next message of this type from the partner to the client, taken out of the queue; the others stay queued.
std::optional<MSG> WaitForMessageFrom(HWND client, HWND server, UINT type, DWORD limitMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG message;
        while (PeekMessageA(&message, client, type, type, PM_REMOVE)) {
            if (reinterpret_cast<HWND>(message.wParam) == server)
                return message;
            if (type == WM_DDE_ACK)
                continue;  // from a window that has no conversation with us: nothing of it is ours to free
        }
        const DWORD waited = GetTickCount() - start;
        if (waited >= limitMs || !IsWindow(server))
            return std::nullopt;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, limitMs - waited, QS_POSTMESSAGE | QS_SENDMESSAGE);
    }
}

bool PartnerPoke(HWND client, HWND server, const char* item, ByteSpan record) {
    if (!partner.conversation || partner.conversation->state != PartnerConvState::Idle)
        return false;
    // The partner frees the block when it takes the poke.
    const Bytes value = PartnerPokeBlock(record);
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, record.size() + 6);
    if (!block)
        return false;
    if (void* bytes = GlobalLock(block)) {
        std::memcpy(bytes, value.data(), value.size());
        GlobalUnlock(block);
    }
    const ATOM atom = GlobalAddAtomA(item);
    partner.conversation->state = PartnerConvState::PokePending;
    const ScopeExit idle([] {
        if (partner.conversation)
            partner.conversation->state = PartnerConvState::Idle;
    });
    const LPARAM packed = PackDDElParam(WM_DDE_POKE, reinterpret_cast<UINT_PTR>(block), atom);
    if (!PostMessageA(server, WM_DDE_POKE, reinterpret_cast<WPARAM>(client), packed)) {
        FreeDDElParam(WM_DDE_POKE, packed);
        GlobalDeleteAtom(atom);
        GlobalFree(block);
        return false;
    }
    const std::optional<MSG> ack = WaitForMessageFrom(client, server, WM_DDE_ACK, kAckWaitMs);
    if (!ack) {
        partner.unanswered.push_back({atom, block});
        return false;
    }
    return SettleAck(ack->lParam, Unanswered{atom, block});
}

bool Notify(const char* item, const Bytes& record) {
    const HWND server = PartnerGetWindow();
    if (!server)
        return false;
    const HWND client = partner.conversation->client;
    if (PartnerPoke(client, server, item, record))
        return true;
    UtMessageBoxId(client, MB_ICONSTOP, MBCAP_ERROR, IDS_PARTNER_POKE_FAILED);
    return false;
}

// The table holds one conversation: a second server is not recorded.
bool PartnerAddConv(HWND client, HWND server, ATOM application, ATOM topic) {
    if (partner.conversation)
        return false;
    partner.conversation =
        PartnerConv{false, PartnerConvState::Idle, client, server, AtomName(application), AtomName(topic)};
    return true;
}

void Forget() {
    partner.conversation.reset();
}

}  // namespace

void PartnerNotifyState(PartnerState state) {
    Notify(kStateItem, PartnerNoticeRecord(state, {}));
}

void PartnerNotifyCommand(PartnerCommand command, const std::string& path) {
    Notify(kCommandItem, PartnerNoticeRecord(command, path));
}

void PartnerInitiate(HWND client, const char* application, const char* topic) {
    const ATOM applicationAtom = AddAtom(application);
    const ATOM topicAtom = AddAtom(topic);
    partner.broadcasting = true;
    SendMessageA(HWND_BROADCAST, WM_DDE_INITIATE, reinterpret_cast<WPARAM>(client),
                 MAKELPARAM(applicationAtom, topicAtom));
    partner.broadcasting = false;
    if (applicationAtom)
        GlobalDeleteAtom(applicationAtom);
    if (topicAtom)
        GlobalDeleteAtom(topicAtom);
}

bool PartnerOnAck(HWND client, WPARAM wParam, LPARAM lParam) {
    const HWND server = reinterpret_cast<HWND>(wParam);
    if (partner.broadcasting) {
        // The answer to an initiate is not packed: it names the server's own atoms, which are ours to delete.
        const ATOM application = LOWORD(lParam);
        const ATOM topic = HIWORD(lParam);
        const bool first = PartnerAddConv(client, server, application, topic);
        if (!first && server != partner.conversation->server)
            PostMessageA(server, WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(client), 0);
        GlobalDeleteAtom(application);
        GlobalDeleteAtom(topic);
        return first;
    }
    // An acknowledgement that came after its poke's wait.
    if (partner.conversation && server == partner.conversation->server)
        SettleAck(lParam);
    return false;
}

void PartnerSetConvState(HWND client, PartnerConvState state) {
    if (partner.conversation && partner.conversation->client == client)
        partner.conversation->state = state;
}

HWND PartnerGetWindow() {
    return partner.conversation ? partner.conversation->server : nullptr;
}

void PartnerTerminate(HWND client, HWND server) {
    if (!partner.conversation || partner.conversation->server != server)
        return;
    if (IsWindow(server) && PostMessageA(server, WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(client), 0))
        WaitForMessageFrom(client, server, WM_DDE_TERMINATE, kTerminateWaitMs);
    partner.conversation->terminated = true;
    Forget();
}

void PartnerOnTerminate(HWND client, HWND sender) {
    if (!partner.conversation || partner.conversation->server != sender)
        return;
    PostMessageA(sender, WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(client), 0);
    partner.conversation->terminated = true;
    Forget();
}

PartnerTelegramStatus PartnerSendTelegram(std::uint8_t& length, std::uint8_t* data) {
    const HWND server = PartnerGetWindow();
    if (!server || !data || partner.waitingForTelegram)
        return PartnerTelegramStatus::NotSent;
    const std::optional<Bytes> record = PartnerTelegramRecord({data, length});
    if (!record)
        return PartnerTelegramStatus::NotSent;

    // The answer comes through the remote-control server, whose transactions need the queue to run.
    const ScopedValue waiting(partner.waitingForTelegram, true);
    partner.telegramReply.reset();
    const HWND client = partner.conversation->client;
    if (!Notify(kTelegramItem, *record))
        return PartnerTelegramStatus::NotSent;
    const DWORD start = GetTickCount();
    while (!partner.telegramReply && PartnerGetWindow() == server && IsWindow(client)) {
        // What came during the poke's wait is already in the queue, and would not wake a wait for new input.
        for (MSG message; !partner.telegramReply && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) {
            // A close or the end of the program ends the wait; they are handled once it is over.
            if (message.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(message.wParam));
                return PartnerTelegramStatus::NotSent;
            }
            if (message.message == WM_CLOSE && message.hwnd == client) {
                PostMessageA(client, WM_CLOSE, 0, 0);
                return PartnerTelegramStatus::NotSent;
            }
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        const DWORD waited = GetTickCount() - start;
        if (partner.telegramReply || waited >= kTelegramWaitMs || PartnerGetWindow() != server)
            break;
        MsgWaitForMultipleObjectsEx(0, nullptr, kTelegramWaitMs - waited, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    if (!partner.telegramReply)
        return PartnerTelegramStatus::NotSent;
    const TelegramReply reply = *std::exchange(partner.telegramReply, std::nullopt);
    length = static_cast<std::uint8_t>(reply.bytes.size());
    std::ranges::copy(reply.bytes, data);
    return static_cast<PartnerTelegramStatus>(reply.status);
}

bool PartnerPostTelegramReply(std::uint8_t status, std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kPartnerTelegramRoom)
        return false;
    const LPARAM number = partner.nextReply++;
    partner.postedReplies[number] = {status, Bytes(bytes.begin(), bytes.end())};
    const auto wParam = static_cast<WPARAM>(status * 256 + bytes.size());
    if (!PostMessageA(AppFrame(), WMU_PARTNERTGMREPLY, wParam, number))
        partner.postedReplies.erase(number);
    return true;
}

void PartnerOnTelegramReply(LPARAM lParam) {
    const auto found = partner.postedReplies.find(lParam);
    if (found == partner.postedReplies.end())
        return;
    if (partner.waitingForTelegram && !partner.telegramReply)
        partner.telegramReply = std::move(found->second);
    partner.postedReplies.erase(found);
}

}  // namespace qv
