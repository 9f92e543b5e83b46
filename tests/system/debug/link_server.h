// A DDE server such as a spreadsheet is, for the program's links to talk to. It runs on a thread of its own, so that
// it answers while the test waits, and writes down what it hears.
#pragma once

#include <windows.h>
#include <ddeml.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv::test {

class LinkServer {
public:
    // Every item can be read and poked; ADVSTART on this one is refused.
    static constexpr char kRefusedItem[] = "Refused";

    LinkServer(std::string service, std::string topic);
    LinkServer(const LinkServer&) = delete;
    LinkServer& operator=(const LinkServer&) = delete;
    ~LinkServer();

    // Changes an item, and tells those that have a hot link to it.
    void Set(const std::string& item, const std::string& value);
    // Ends the server as a program that quits does, which ends its conversations.
    void Quit();

    // "connect", "advstart <item>", "advstop <item>", "poke <item> <text>" and "disconnect", since the last call.
    std::vector<std::string> TakeLog();
    // Waits until the log holds the line.
    void WaitFor(const std::string& line);

private:
    void Serve();
    static HDDEDATA CALLBACK Callback(UINT type, UINT format, HCONV conversation, HSZ topic, HSZ item, HDDEDATA data,
                                      ULONG_PTR, ULONG_PTR);
    HDDEDATA Handle(UINT type, UINT format, HSZ topic, HSZ item, HDDEDATA data);
    void Note(const std::string& line);

    std::string service_;
    std::string topic_;
    DWORD instance_ = 0;
    DWORD threadId_ = 0;
    std::mutex mutex_;
    std::map<std::string, std::string> values_;
    std::vector<std::string> log_;
    std::vector<std::string> changed_;
    std::vector<HCONV> conversations_;  // of the server's thread only
    std::thread thread_;
};

}  // namespace qv::test
