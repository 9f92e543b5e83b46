#include "platform/win/process.h"

#include "base/text.h"
#include "platform/win/handles.h"

namespace qv {
namespace {

// No file name holds a quote, so dropping them loses nothing, and a path that was stored quoted still works.
std::string Quoted(const std::string& path) {
    return '"' + ReplaceAll(path, "\"", "") + '"';
}

}  // namespace

std::string QuotedCommandLine(const std::string& program, const std::string& argument) {
    return Quoted(program) + ' ' + Quoted(argument);
}

bool StartProgram(const std::string& commandLine) {
    std::string writable = commandLine;
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return false;
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return true;
}

}  // namespace qv
