/*
 * Talks to the program's DDE server through two conversations, one for transactions and one for
 * hot links. Transactions go through Channel::Transact, which waits for the answer and separates a
 * refusal from a failure; SendExecute alone does not wait. Data of hot links arrives in Callback,
 * which files it by item until TakeAdvises collects it.
 */
#include "system/harness/dde_client.h"

#include <utility>

#include "system/harness/program.h"

namespace qv::test {
namespace {

constexpr DWORD kTimeoutMs = 30000;

// DDEML hands the callback a conversation but no object, so this map leads back to the client.
// Only the hot link conversations are entered.
std::map<HCONV, DdeClient*> clients;

// Going through c_str ends the text at its first zero, as the data may be longer than the text in
// it.
std::string TextOf(HDDEDATA data) {
    return DdeDataBytes(data).c_str();
}

// Takes in everything that the program has to say. Wine's server follows the data for a request with an
// acknowledgement, which would otherwise be taken for the answer to the next transaction.
void CatchUp() {
    // Handling a message can make the program send more, so the loop ends only after a round in
    // which nothing came.
    for (bool heard = true; heard;) {
        Program::Current().Settle();
        heard = false;
        for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); heard = true)
            DispatchMessageA(&message);
    }
}

}  // namespace

DdeClient::DdeClient(const std::string& topic, const std::string& service)
    : transactions_(service, topic), hotLinks_(service, topic) {
    clients[hotLinks_.conversation.get()] = this;
}

DdeClient::~DdeClient() {
    clients.erase(hotLinks_.conversation.get());
}

bool DdeClient::Execute(const std::string& commands) {
    return transactions_.Transact(XTYP_EXECUTE, {}, &commands);
}

void DdeClient::SendExecute(const std::string& commands) {
    // DDEML wants a pointer to non-const bytes. The size includes the closing zero, so six
    // characters are sent as seven bytes.
    auto* const bytes = reinterpret_cast<BYTE*>(const_cast<char*>(commands.c_str()));
    DWORD transaction = 0;
    if (!DdeClientTransaction(bytes, static_cast<DWORD>(commands.size() + 1), transactions_.conversation.get(), nullptr,
                              0, XTYP_EXECUTE, TIMEOUT_ASYNC, &transaction))
        Fail("the DDE execute could not be sent");
}

bool DdeClient::Poke(const std::string& item, const std::string& text) {
    return transactions_.Transact(XTYP_POKE, item, &text);
}

bool DdeClient::StartAdvise(const std::string& item) {
    return hotLinks_.Transact(XTYP_ADVSTART, item);
}

bool DdeClient::StopAdvise(const std::string& item) {
    return hotLinks_.Transact(XTYP_ADVSTOP, item);
}

std::optional<std::string> DdeClient::Request(const std::string& item) {
    // For a request the answer is a data handle that the client must free, hence the owner. For
    // the other types it only says yes or no.
    const UniqueDdeData data(transactions_.Transact(XTYP_REQUEST, item));
    if (!data)
        return std::nullopt;
    return TextOf(data.get());
}

std::vector<std::string> DdeClient::TakeAdvises(const std::string& item) {
    CatchUp();
    // An item that has brought nothing gives an empty list.
    return std::exchange(advises_[item], {});
}

HDDEDATA CALLBACK DdeClient::Callback(UINT type, UINT, HCONV conversation, HSZ, HSZ item, HDDEDATA data, ULONG_PTR,
                                      ULONG_PTR) {
    const auto client = clients.find(conversation);
    if (type != XTYP_ADVDATA || client == clients.end())
        return nullptr;
    // Filed under the item's text, since that is what callers ask by.
    client->second->advises_[DdeStringText(client->second->hotLinks_.instance, item)].push_back(TextOf(data));
    return reinterpret_cast<HDDEDATA>(DDE_FACK);
}

// The instance is declared before the conversation, so it exists when DdeConnect needs it and
// outlives the conversation. Without a server the conversation stays null, which IsConnected
// reports.
DdeClient::Channel::Channel(const std::string& service, const std::string& topic)
    : conversation(DdeConnect(instance, DdeString(instance, service), DdeString(instance, topic), nullptr)) {}

HDDEDATA DdeClient::Channel::Transact(UINT type, const std::string& item, const std::string* text) const {
    if (!conversation)
        Fail("there is no DDE conversation");
    CatchUp();
    std::optional<DdeString> itemName;
    // An execute has neither item nor format; every other type needs both.
    if (type != XTYP_EXECUTE)
        itemName.emplace(instance, item);

    auto* const bytes = text ? reinterpret_cast<BYTE*>(const_cast<char*>(text->c_str())) : nullptr;
    const auto size = static_cast<DWORD>(text ? text->size() + 1 : 0);
    DWORD status = 0;
    const HDDEDATA answer = DdeClientTransaction(bytes, size, conversation.get(), itemName ? HSZ{*itemName} : nullptr,
                                                 itemName ? CF_TEXT : 0, type, kTimeoutMs, &status);

    // A server that does not answer must not pass for one that refuses.
    const UINT error = DdeGetLastError(instance);
    // A refused or busy server gives a null answer to the caller. Any other error, such as a
    // timeout, fails the test.
    if (!answer && error != DMLERR_NO_ERROR && error != DMLERR_NOTPROCESSED && error != DMLERR_BUSY)
        Fail("the DDE transaction failed with error " + std::to_string(error));

    // Wine reports every poke that is answered as taken; only the status tells.
    return type == XTYP_POKE && !(status & DDE_FACK) ? nullptr : answer;
}

}  // namespace qv::test
