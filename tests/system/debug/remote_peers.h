// Programs that drive this one by remote control, as the test process holds them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "platform/win/dde.h"

namespace qv::test {

// An ANSI client of the remote-control server with one conversation on one topic. Pokes carry exactly the given
// bytes, and requests give every byte of the answer.
class RcuClient {
public:
    explicit RcuClient(const std::string& topic, const CONVCONTEXT* context = nullptr);
    RcuClient(const RcuClient&) = delete;
    RcuClient& operator=(const RcuClient&) = delete;
    ~RcuClient();

    bool IsConnected() const { return conversation_ != nullptr; }
    // Ends the conversation as a client should; the destructor does the same.
    void Disconnect();

    bool Poke(const std::string& item, const Bytes& record, UINT format = 0);
    bool Execute(const std::string& text);
    // Asks in the record format QVWINRCU unless told otherwise; nothing when the server gives no data.
    std::optional<Bytes> Request(const std::string& item, UINT format = 0);
    std::optional<std::string> RequestText(const std::string& item);

    static UINT RecordFormat();

private:
    static HDDEDATA CALLBACK Callback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR);
    HDDEDATA Transact(UINT type, const std::string& item, UINT format, const Bytes* data);

    DdeInstance instance_{Callback, APPCMD_CLIENTONLY};
    HCONV conversation_ = nullptr;
};

// The partner automation system's DDE server, spoken raw: it answers the initiate of the program's partner client,
// logs each poke and acknowledges it as told, and can end the conversation itself.
class RawPartner {
public:
    enum class Answer { Positive, Negative, Never };

    RawPartner();
    RawPartner(const RawPartner&) = delete;
    RawPartner& operator=(const RawPartner&) = delete;
    ~RawPartner();

    HWND window() const { return window_; }
    HWND client() const { return client_; }  // the program's window that holds the conversation

    struct Poke {
        std::string item;
        Bytes block;  // the whole block: the poke header and the record
    };
    // Pumps the queue until `count` pokes have come, or fails.
    std::vector<Poke> TakePokes(std::size_t count);
    // Pumps the queue for a while and gives what came.
    std::vector<Poke> Listen(DWORD milliseconds = 300);
    // What came besides pokes: "terminate", "initiate" and the program's messages 2331.
    std::vector<std::string> TakeEvents();

    void SetAnswer(Answer answer) { answer_ = answer; }
    // Acknowledges, positively, the last poke that was left without an answer.
    void AnswerLate();
    void SetAnswersTerminate(bool answers) { answersTerminate_ = answers; }
    void Hello(HWND frame) const;  // 2332 with this window
    void Terminate();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Pump(DWORD milliseconds);

    HWND window_ = nullptr;
    HWND client_ = nullptr;
    Answer answer_ = Answer::Positive;
    bool answersTerminate_ = true;
    std::optional<std::pair<HGLOBAL, ATOM>> unanswered_;
    std::vector<Poke> pokes_;
    std::vector<std::string> events_;
};

// Sends WM_DDE_INITIATE to every window with no application and no topic, as a client that takes any server, and
// gives the windows that answered; each conversation is ended again when this goes.
class WildInitiator {
public:
    WildInitiator();
    WildInitiator(const WildInitiator&) = delete;
    WildInitiator& operator=(const WildInitiator&) = delete;
    ~WildInitiator();

    struct Reply {
        HWND server;
        std::string application;
        std::string topic;
    };
    const std::vector<Reply>& replies() const { return replies_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    std::vector<Reply> replies_;
};

// The bytes of a record, little-endian, as the fields are listed.
class RecordBuilder {
public:
    RecordBuilder& U8(std::uint8_t value);
    RecordBuilder& U16(std::uint16_t value);
    RecordBuilder& F64(double value);
    RecordBuilder& Text(const std::string& text);  // with its zero
    RecordBuilder& Zeros(std::size_t count);
    Bytes bytes() const { return writer_.bytes(); }
    operator Bytes() const { return bytes(); }

private:
    ByteWriter writer_;
};

std::string Hex(const Bytes& bytes);

}  // namespace qv::test
