#include "system/harness/dde_client.h"

#include <utility>

#include "system/harness/program.h"

namespace qv::test {
namespace {

constexpr DWORD kTimeoutMs = 30000;

std::map<HCONV, DdeClient*> clients;

DWORD Instance(PFNCALLBACK callback = nullptr) {
    static const DdeInstance instance(callback, APPCMD_CLIENTONLY);
    return instance;
}

std::string TextOf(HDDEDATA data) {
    return DdeDataBytes(data).c_str();
}

bool DispatchWaitingMessages() {
    bool any = false;
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); any = true)
        DispatchMessageA(&message);
    return any;
}

}  // namespace

DdeClient::DdeClient(const std::string& topic, const std::string& service) {
    const DWORD instance = Instance(Callback);
    conversation_.reset(DdeConnect(instance, DdeString(instance, service), DdeString(instance, topic), nullptr));
    clients[conversation_.get()] = this;
}

DdeClient::~DdeClient() {
    clients.erase(conversation_.get());
}

bool DdeClient::Execute(const std::string& commands) {
    return Transact(XTYP_EXECUTE, {}, &commands);
}

bool DdeClient::Poke(const std::string& item, const std::string& text) {
    return Transact(XTYP_POKE, item, &text);
}

bool DdeClient::StartAdvise(const std::string& item) {
    return Transact(XTYP_ADVSTART, item);
}

bool DdeClient::StopAdvise(const std::string& item) {
    return Transact(XTYP_ADVSTOP, item);
}

std::optional<std::string> DdeClient::Request(const std::string& item) {
    const UniqueDdeData data(Transact(XTYP_REQUEST, item));
    if (!data)
        return std::nullopt;
    return TextOf(data.get());
}

std::vector<std::string> DdeClient::TakeAdvises(const std::string& item) {
    do {
        Program::Current().Settle();
    } while (DispatchWaitingMessages());
    return std::exchange(advises_[item], {});
}

HDDEDATA CALLBACK DdeClient::Callback(UINT type, UINT, HCONV conversation, HSZ, HSZ item, HDDEDATA data, ULONG_PTR,
                                      ULONG_PTR) {
    const auto client = clients.find(conversation);
    if (type != XTYP_ADVDATA || client == clients.end())
        return nullptr;
    client->second->advises_[DdeStringText(Instance(), item)].push_back(TextOf(data));
    return reinterpret_cast<HDDEDATA>(DDE_FACK);
}

HDDEDATA DdeClient::Transact(UINT type, const std::string& item, const std::string* text) {
    if (!conversation_)
        Fail("there is no DDE conversation");
    std::optional<DdeString> itemName;
    if (type != XTYP_EXECUTE)
        itemName.emplace(Instance(), item);

    auto* const bytes = text ? reinterpret_cast<BYTE*>(const_cast<char*>(text->c_str())) : nullptr;
    const auto size = static_cast<DWORD>(text ? text->size() + 1 : 0);
    const HDDEDATA answer = DdeClientTransaction(bytes, size, conversation_.get(), itemName ? HSZ{*itemName} : nullptr,
                                                 itemName ? CF_TEXT : 0, type, kTimeoutMs, nullptr);

    // A server that does not answer must not pass for one that refuses.
    const UINT error = DdeGetLastError(Instance());
    if (!answer && error != DMLERR_NO_ERROR && error != DMLERR_NOTPROCESSED && error != DMLERR_BUSY)
        Fail("the DDE transaction failed with error " + std::to_string(error));
    return answer;
}

}  // namespace qv::test
