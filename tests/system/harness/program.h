// QVWIN.EXE as a second process. Whatever goes wrong here is thrown, which fails the test.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/win/handles.h"

namespace qv::test {

[[noreturn]] void Fail(const std::string& reason);

class Program {
public:
    Program(const std::string& file, const std::string& arguments, const std::string& workingFolder);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    // The one that was started last and still exists.
    static Program& Current();

    HANDLE process() const { return process_.get(); }
    DWORD threadId() const { return threadId_; }
    bool IsRunning() const;
    DWORD ExitCode() const;
    // From front to back.
    std::vector<HWND> VisibleTopWindows() const;
    HWND OpenBox() const;

    // Returns once the program has handled all that was posted to it and waits for more, be it in a dialog; or has
    // ended; or evidently keeps itself busy by posting.
    void Settle();
    // Fails when a message box is open: a test must answer each one that it expects.
    void RefuseBox() const;

private:
    bool AskWhetherBusy();

    // Holds the program and what it starts, so that they end with this process even when it dies.
    UniqueHandle job_;
    UniqueHandle process_;
    DWORD threadId_ = 0;
    UniqueModule probe_;
    Unique<HHOOK, UnhookWindowsHookEx> hook_;
    Program* previous_;
};

enum class Boxes { Refuse, Allow };
// Waits, for a limited time, until the condition holds.
void WaitUntil(const std::string& what, const std::function<bool()>& condition, Boxes boxes = Boxes::Refuse);

// Memory in the program, for messages of the common controls, which Windows does not carry between processes.
class RemoteMemory {
public:
    explicit RemoteMemory(size_t size);
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;
    ~RemoteMemory();

    char* address() const { return address_; }
    void Write(const void* bytes, size_t size) const;
    void Read(void* bytes, size_t size) const;

private:
    char* address_;
};

// The folder of the test program, and that of the built program, each with its final backslash.
std::string TestProgramFolder();
std::string ShippedFolder();

// Where a file of the Wine prefix is for the host.
std::string UnixPath(const std::string& path);
// Starts a Python helper of the tests on the host, by its path from the top of the sources (the current folder):
// a peer on a pseudo-terminal, for instance, which no Windows program can be.
void StartHostScript(const std::string& script, const std::string& arguments);

}  // namespace qv::test
