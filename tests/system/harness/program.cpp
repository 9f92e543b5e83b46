/*
 * Starts the program under test, keeps it in a job and waits for it without fixed delays. Settle
 * hooks the program's message queue and asks through AskWhetherBusy until the program is idle;
 * WaitUntil polls a condition and fails early when the program ends or shows an unexpected box.
 * Both keep dispatching this process's own messages meanwhile. The started programs form a chain
 * through current and previous_, and RemoteMemory and WaitUntil work on the newest of them, so a
 * RemoteMemory must be destroyed before its program.
 */
#include "system/harness/program.h"

#include <stdexcept>
#include <utility>

#include "base/path.h"
#include "base/text.h"
#include "platform/win/window.h"
#include "system/harness/probe/idle_probe.h"

namespace qv::test {
namespace {

// In milliseconds, and for each single wait, not for a whole test.
constexpr ULONGLONG kTimeLimit = 60'000;
constexpr DWORD kPollInterval = 10;
constexpr int kBoxTextId = 0xFFFF;

// The newest living program. Programs must be destroyed in the reverse order of their start, as
// each destructor puts back the one that was current before it.
Program* current = nullptr;

// A box is told from other dialogs by its text control together with an icon, which has one id
// under Wine and another under Windows. A box without an icon is therefore not recognised and
// passes for an ordinary dialog.
bool IsMessageBox(HWND window) {
    constexpr int kWineIconId = 0x440;
    constexpr int kWindowsIconId = 0x14;
    const HWND icon = GetDlgItem(window, GetDlgItem(window, kWineIconId) ? kWineIconId : kWindowsIconId);
    return WindowClassName(window) == "#32770" && GetDlgItem(window, kBoxTextId) && icon &&
           (GetWindowLongA(icon, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
}

// DDE conversations and broadcasts need this process to answer.
void PumpMessages() {
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageA(&message);
}

}  // namespace

void Fail(const std::string& reason) {
    throw std::runtime_error(reason);
}

Program::Program(const std::string& file, const std::string& arguments, const std::string& workingFolder) {
    std::string commandLine = '"' + file + "\" " + arguments;
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    // Suspended until it is in the job; otherwise it could start a process of its own first, which
    // would then stay outside.
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                        workingFolder.c_str(), &startup, &started))
        Fail(Format("error %lu on starting %s", GetLastError(), commandLine.c_str()));
    job_.reset(CreateJobObjectA(nullptr, nullptr));
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (job_)
        SetInformationJobObject(job_.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits);
    if (job_)
        AssignProcessToJobObject(job_.get(), started.hProcess);
    ResumeThread(started.hThread);
    CloseHandle(started.hThread);
    process_.reset(started.hProcess);
    threadId_ = started.dwThreadId;
    // The DLL is loaded here too, because SetWindowsHookEx needs its module handle and the address
    // of the hook procedure.
    probe_.reset(LoadLibraryA((TestProgramFolder() + "idle_probe.dll").c_str()));
    previous_ = std::exchange(current, this);
}

Program::~Program() {
    // The hook goes first, while the thread it belongs to still exists. The wait then makes sure
    // that the process is gone, with its windows and open files, before a next one starts.
    hook_.reset();
    TerminateProcess(process(), 1);
    WaitForSingleObject(process(), kTimeLimit);
    current = previous_;
}

Program& Program::Current() {
    if (!current)
        Fail("the program has not been started");
    return *current;
}

bool Program::IsRunning() const {
    return WaitForSingleObject(process(), 0) == WAIT_TIMEOUT;
}

DWORD Program::ExitCode() const {
    // While the program runs this gives STILL_ACTIVE, 259, so the code means something only after
    // IsRunning has turned false.
    DWORD code = 0;
    GetExitCodeProcess(process(), &code);
    return code;
}

std::vector<HWND> Program::VisibleTopWindows() const {
    std::vector<HWND> windows;
    EnumThreadWindows(
        threadId_,
        [](HWND window, LPARAM list) -> BOOL {
            if (IsWindowVisible(window))
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND Program::OpenBox() const {
    for (const HWND window : VisibleTopWindows()) {
        // A box that is disabled has another modal window in front of it and cannot be answered
        // yet.
        if (IsWindowEnabled(window) && IsMessageBox(window))
            return window;
    }
    return nullptr;
}

void Program::RefuseBox() const {
    if (const HWND box = OpenBox())
        Fail("unexpected box \"" + WindowText(box) + "\": " + WindowText(GetDlgItem(box, kBoxTextId)));
}

void Program::Settle() {
    // Installed at the first call, so a question posted to the program before any Settle finds no
    // hook to answer it.
    if (!hook_ && IsRunning()) {
        hook_.reset(SetWindowsHookExA(WH_GETMESSAGE, FindExport<HOOKPROC>(probe_.get(), "WatchQueue"), probe_.get(),
                                      threadId_));
    }
    // One idle answer is not enough: the handler that was running may just have posted a message.
    constexpr int kIdleAnswers = 2;
    constexpr int kPatience = 40;
    // A busy answer sets the count back: idle, busy, idle, idle ends after four questions. A
    // program that keeps posting to itself ends the loop after 40. One that has exited counts as
    // idle and ends it after two.
    for (int question = 0, idle = 0; idle < kIdleAnswers && question < kPatience; ++question) {
        idle = AskWhetherBusy() ? 0 : idle + 1;
        if (idle == 0)
            WaitForSingleObject(process(), 2);
    }
}

bool Program::AskWhetherBusy() {
    static const UINT question = RegisterWindowMessageA(kIdleQuestion);
    // Posted messages keep their order, so whatever was posted to the program's thread before this
    // question is taken off the queue first.
    PostThreadMessageA(threadId_, question, GetCurrentThreadId(), 0);
    const HANDLE program = process();
    for (const ULONGLONG end = GetTickCount64() + kTimeLimit; GetTickCount64() < end;) {
        for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) {
            if (message.message == question)
                return message.wParam != 0;
            DispatchMessageA(&message);
        }
        // Index 0 is the process itself: once it has ended no answer will come, and it counts as
        // idle. A message or the 10 ms timeout goes round the loop again.
        if (MsgWaitForMultipleObjects(1, &program, FALSE, kPollInterval, QS_ALLINPUT) == WAIT_OBJECT_0)
            return false;
    }
    Fail("the program no longer takes messages");
}

void WaitUntil(const std::string& what, const std::function<bool()>& condition, Boxes boxes) {
    for (const ULONGLONG end = GetTickCount64() + kTimeLimit;;) {
        // Taken before the condition is tried, so that the condition gets one more look after the
        // program is known to have ended. What the program did last is then still noticed.
        const bool ended = current && !current->IsRunning();
        if (condition())
            return;
        if (ended)
            Fail(Format("waiting for %s: the program ended with code %#lx", what.c_str(), current->ExitCode()));
        // Fails at once with the text of the box instead of after the whole time limit. The
        // condition comes first, so a wait that is already fulfilled succeeds in spite of a box.
        if (current && boxes == Boxes::Refuse)
            current->RefuseBox();
        if (GetTickCount64() > end)
            Fail("waited in vain for " + what);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollInterval, QS_ALLINPUT);
        PumpMessages();
    }
}

RemoteMemory::RemoteMemory(size_t size)
    : address_(
          static_cast<char*>(VirtualAllocEx(Program::Current().process(), nullptr, size, MEM_COMMIT, PAGE_READWRITE))) {
}

RemoteMemory::~RemoteMemory() {
    // MEM_RELEASE demands a size of 0 and frees the whole allocation.
    VirtualFreeEx(Program::Current().process(), address_, 0, MEM_RELEASE);
}

void RemoteMemory::Write(const void* bytes, size_t size) const {
    if (!WriteProcessMemory(Program::Current().process(), address_, bytes, size, nullptr))
        Fail("cannot write into the program");
}

void RemoteMemory::Read(void* bytes, size_t size) const {
    if (!ReadProcessMemory(Program::Current().process(), address_, bytes, size, nullptr))
        Fail("cannot read from the program");
}

std::string TestProgramFolder() {
    char path[MAX_PATH + 1] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return GetPathName(path);
}

std::string ShippedFolder() {
    std::string folder = TestProgramFolder();
    folder.pop_back();
    return GetPathName(folder) + "Quorvel\\";
}

std::string UnixPath(const std::string& path) {
    using ToUnix = char* (*)(const wchar_t*);
    // Only Wine exports this function. Its result is allocated on the process heap and belongs to
    // the caller, hence the HeapFree below.
    const auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!toUnix)
        Fail("not running under Wine");
    // One byte of the path gives at most one wide character, so this size is enough; the string is
    // then cut to what was written.
    std::wstring wide(path.size(), L'\0');
    wide.resize(static_cast<size_t>(MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()),
                                                        wide.data(), static_cast<int>(wide.size()))));
    char* unix = toUnix(wide.c_str());
    std::string result = unix ? unix : "";
    HeapFree(GetProcessHeap(), 0, unix);
    return result;
}

void StartHostScript(const std::string& script, const std::string& arguments) {
    char folder[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, folder);
    // Z: is Wine's drive for the root of the host's file system. The interpreter is a host
    // program, so the script's path must be a host path as well.
    std::string commandLine = "Z:\\usr\\bin\\python3 \"" + UnixPath(JoinPath(folder, script)) + "\" " + arguments;
    STARTUPINFOA startup{.cb = sizeof(STARTUPINFOA)};
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        Fail(script + " does not start");
    // Closing the handles does not end the script. It runs on by itself, outside the job that
    // holds the program.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

}  // namespace qv::test
