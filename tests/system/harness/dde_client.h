// A conversation with the program's DDE server, as another program holds it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/dde.h"

namespace qv::test {

// Each transaction waits for its answer, so it must not open a dialog.
class DdeClient {
public:
    explicit DdeClient(const std::string& topic, const std::string& service = "QVWIN");
    DdeClient(const DdeClient&) = delete;
    DdeClient& operator=(const DdeClient&) = delete;
    ~DdeClient();

    bool IsConnected() const { return transactions_.conversation && hotLinks_.conversation; }

    // These give whether the server acknowledged.
    bool Execute(const std::string& commands);
    // Sends an execute and goes on, as a client does that does not wait for the answer.
    void SendExecute(const std::string& commands);
    bool Poke(const std::string& item, const std::string& text);
    bool StartAdvise(const std::string& item);
    bool StopAdvise(const std::string& item);

    // Nothing when the server refused.
    std::optional<std::string> Request(const std::string& item);

    // The texts that a hot link has brought since the last call, once the program has settled.
    std::vector<std::string> TakeAdvises(const std::string& item);

private:
    struct Channel {
        Channel(const std::string& service, const std::string& topic);
        HDDEDATA Transact(UINT type, const std::string& item, const std::string* text = nullptr) const;

        DdeInstance instance{Callback, APPCMD_CLIENTONLY};
        UniqueDdeConversation conversation;
    };

    static HDDEDATA CALLBACK Callback(UINT type, UINT format, HCONV conversation, HSZ topic, HSZ item, HDDEDATA data,
                                      ULONG_PTR, ULONG_PTR);

    Channel transactions_;
    // Apart, because Wine takes the data of a hot link for the answer to whatever transaction is waiting.
    Channel hotLinks_;
    std::map<std::string, std::vector<std::string>> advises_;  // by item
};

}  // namespace qv::test
