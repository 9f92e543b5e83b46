// The DDE client that keeps the partner automation system informed. Without a partner these do nothing.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>

namespace qv {

enum PartnerState : std::uint16_t {
    PARTNER_CONNECTED = 1,
    PARTNER_CLOSED = 2,
    PARTNER_ONLINESTART = 4,
    PARTNER_ONLINEEND = 5,
    PARTNER_CLOSING = 6,
    PARTNER_CLOSEREFUSED = 0x8002,
    PARTNER_OPENFAILED = 0x8003,
    PARTNER_ONLINEFAILED = 0x8004,
};

enum PartnerCommand : std::uint16_t {
    PARTNERCMD_SAVED = 1,    // with the path of the saved project
    PARTNERCMD_KBMFILE = 2,  // with the path of the generated knowledge base
};

void PartnerNotifyState(PartnerState state);
void PartnerNotifyCommand(PartnerCommand command, const std::string& path);

// Broadcasts WM_DDE_INITIATE on behalf of `client`, whose WM_DDE_ACK handler is PartnerOnAck.
void PartnerInitiate(HWND client, const char* application, const char* topic);
// True when this acknowledgement has just made the conversation, which is then to be announced.
bool PartnerOnAck(HWND client, WPARAM wParam, LPARAM lParam);

enum class PartnerConvState { Idle = 0, PokePending = 1 };
void PartnerSetConvState(HWND client, PartnerConvState state);

// The partner's server window while a conversation exists, else null.
HWND PartnerGetWindow();
// Ends the conversation from this side, waiting a while for the partner's answer.
void PartnerTerminate(HWND client, HWND server);
// The client's WM_DDE_TERMINATE handler: the partner ends the conversation, and is answered at once.
void PartnerOnTerminate(HWND client, HWND sender);

enum class PartnerTelegramStatus { Answered = 0, NotSent = 1, EndDebugMode = 2 };

// Sends `length` bytes and waits for the answer, which replaces `length` and `data`; `data` has room for
// kPartnerTelegramRoom bytes. The status is the one that the partner answered with. A telegram sent while another
// waits for its answer, or one that the partner does not answer in time, is NotSent.
constexpr std::size_t kPartnerTelegramRoom = 253;
PartnerTelegramStatus PartnerSendTelegram(std::uint8_t& length, std::uint8_t* data);

// The remote-control server hands on the partner's answer to a telegram; false when it does not fit a telegram.
bool PartnerPostTelegramReply(std::uint8_t status, std::span<const std::uint8_t> bytes);
// The frame's WMU_PARTNERTGMREPLY handler. It takes only answers that PartnerPostTelegramReply posted.
void PartnerOnTelegramReply(LPARAM lParam);

}  // namespace qv
