/*
 * Runs inside the program under test as message hooks and answers the harness from there.
 * WatchQueue sees messages as the program takes them off its queue and picks out the registered
 * questions: whether the program is idle, what a menu item looks like, what handles the process
 * holds and how its heap treats blocks. The idle answer is posted back; the others are written to
 * an address in the program's own memory that the question carries. WatchBus passes a range of
 * sent messages on to a spy window. The first call of WatchQueue also installs the fault handler.
 */
#include "idle_probe.h"

#include <windows.h>

static void ReadMenu(HMENU menu, UINT command, MenuAnswer& answer) {
    // GetMenuState gives -1 for a command that the menu lacks. That value has all flags set, so a
    // reader must look at exists before state.
    answer.state = GetMenuState(menu, command, MF_BYCOMMAND);
    answer.exists = answer.state != static_cast<UINT>(-1);
    GetMenuStringA(menu, command, answer.text, sizeof answer.text, MF_BYCOMMAND);
}

static BOOL CALLBACK CountWindow(HWND window, LPARAM count) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // A child window can belong to another process than its parent, so the owner is checked here
    // again.
    if (process == GetCurrentProcessId())
        ++*reinterpret_cast<unsigned*>(count);
    return TRUE;
}

static BOOL CALLBACK CountWindowAndChildren(HWND window, LPARAM count) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId()) {
        ++*reinterpret_cast<unsigned*>(count);
        EnumChildWindows(window, CountWindow, count);
    }
    return TRUE;
}

static void CountHandles(HandleCount& count) {
    count = {};
    EnumWindows(CountWindowAndChildren, reinterpret_cast<LPARAM>(&count.windows));
    // EnumWindows leaves out message-only windows. They are walked one by one, each search going
    // on behind the window found before.
    for (HWND window = nullptr; (window = FindWindowExA(HWND_MESSAGE, window, nullptr, nullptr));)
        CountWindowAndChildren(window, reinterpret_cast<LPARAM>(&count.windows));

    // USER handles stand in even slots from 0x20 on, GDI handles in every slot.
    using IconSize = BOOL(WINAPI*)(HICON, UINT, LONG*, LONG*);
    // Without this export the pointer is null and the icon count stays 0.
    const auto iconSize = reinterpret_cast<IconSize>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("win32u.dll"), "NtUserGetIconSize")));
    constexpr UINT_PTR kFirstUserHandle = 0x20;
    constexpr UINT_PTR kLastHandle = 0xFFFF;
    for (UINT_PTR handle = kFirstUserHandle; handle < kLastHandle; handle += 2) {
        // With no mask set the call asks for nothing; its success only shows that the slot holds a
        // live menu.
        MENUINFO info{.cbSize = sizeof info};
        if (GetMenuInfo(reinterpret_cast<HMENU>(handle), &info))
            ++count.menus;
        LONG width = 0;
        LONG height = 0;
        if (iconSize && iconSize(reinterpret_cast<HICON>(handle), 0, &width, &height))
            ++count.icons;
    }
    for (UINT_PTR handle = 1; handle <= kLastHandle; ++handle) {
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(handle)))
            ++count.gdiObjects;
    }
    count.reportedGdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    count.reportedUser = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
}

static void ReadHeap(HeapAnswer& answer) {
    using GlobalFlags = ULONG(WINAPI*)();
    const auto globalFlags = reinterpret_cast<GlobalFlags>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "RtlGetNtGlobalFlags")));
    answer.globalFlags = globalFlags ? globalFlags() : 0;
    constexpr SIZE_T kBlock = 256;
    constexpr SIZE_T kPastHeapWords = 64;
    // Volatile, so that the compiler really reads the bytes instead of assuming something about
    // them.
    auto* block = static_cast<volatile unsigned char*>(HeapAlloc(GetProcessHeap(), 0, kBlock));
    answer.newByte = block[0];
    HeapFree(GetProcessHeap(), 0, const_cast<unsigned char*>(block));
    answer.freedByte = block[kPastHeapWords];
}

// The system's controls look at a handle that may be stale, such as a tree item that a test asks about from outside
// just as the program deletes it, under a guard of their own: such a fault is theirs to handle.
static bool InSystemLibrary(const void* address) {
    HMODULE module = nullptr;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCSTR>(address), &module))
        return false;
    char path[MAX_PATH] = {};
    char system[MAX_PATH] = {};
    const DWORD pathLength = GetModuleFileNameA(module, path, MAX_PATH);
    const UINT systemLength = GetSystemDirectoryA(system, MAX_PATH);
    // A system library's path begins with the system folder, in upper or lower case: of the 32
    // characters in C:\windows\system32\comctl32.dll the first 19 are compared. An address that
    // lies in no module has already given false above.
    return systemLength > 0 && pathLength > systemLength &&
           CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, path, static_cast<int>(systemLength), system,
                          static_cast<int>(systemLength)) == CSTR_EQUAL;
}

// Wine carries on after a fault in a window procedure that the system has called, and the test would pass.
static LONG CALLBACK EndOnFault(EXCEPTION_POINTERS* exception) {
    // The exception code becomes the exit code, so WaitUntil reports an access violation as
    // 0xc0000005. Other exceptions, such as those that C++ throws, go on to their handlers.
    const DWORD code = exception->ExceptionRecord->ExceptionCode;
    if ((code == EXCEPTION_ACCESS_VIOLATION || code == EXCEPTION_INT_DIVIDE_BY_ZERO || code == EXCEPTION_INT_OVERFLOW ||
         code == EXCEPTION_ILLEGAL_INSTRUCTION || code == EXCEPTION_STACK_OVERFLOW) &&
        !InSystemLibrary(exception->ExceptionRecord->ExceptionAddress))
        TerminateProcess(GetCurrentProcess(), code);
    return EXCEPTION_CONTINUE_SEARCH;
}

static bool WatchForFaults() {
    HMODULE probe = nullptr;
    // Pinned, because the handler stays registered after the hook is removed; if the DLL were
    // unloaded then, the next exception would jump into unmapped memory.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN, "idle_probe.dll", &probe);
    return AddVectoredExceptionHandler(FALSE, EndOnFault);
}

extern "C" __declspec(dllexport) LRESULT CALLBACK WatchQueue(int code, WPARAM removal, LPARAM queued) {
    // A static, so the handler is added once, in the program's process, when the first message
    // passes the hook.
    [[maybe_unused]] static const bool watching = WatchForFaults();
    static const UINT question = RegisterWindowMessageA(kIdleQuestion);
    const MSG& message = *reinterpret_cast<const MSG*>(queued);
    // A program may peek at a message and leave it in the queue. Only its removal counts, or one
    // question would be answered twice.
    if (code == HC_ACTION && removal == PM_REMOVE && message.message == question) {
        // The high word tells what is in the queue now, the low word only what is new. Timers are
        // not asked for, so a running timer does not make the program look busy.
        const WPARAM waiting = HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE | QS_PAINT));
        PostThreadMessageA(static_cast<DWORD>(message.wParam), question, waiting, 0);
    }
    static const UINT menuQuestion = RegisterWindowMessageA(kMenuQuestion);
    if (code == HC_ACTION && removal == PM_REMOVE && message.message == menuQuestion)
        ReadMenu(GetMenu(message.hwnd), static_cast<UINT>(message.wParam),
                 *reinterpret_cast<MenuAnswer*>(message.lParam));
    static const UINT countQuestion = RegisterWindowMessageA(kCountQuestion);
    if (code == HC_ACTION && removal == PM_REMOVE && message.message == countQuestion)
        CountHandles(*reinterpret_cast<HandleCount*>(message.lParam));
    static const UINT heapQuestion = RegisterWindowMessageA(kHeapQuestion);
    if (code == HC_ACTION && removal == PM_REMOVE && message.message == heapQuestion)
        ReadHeap(*reinterpret_cast<HeapAnswer*>(message.lParam));
    return CallNextHookEx(nullptr, code, removal, queued);
}

extern "C" __declspec(dllexport) LRESULT CALLBACK WatchBus(int code, WPARAM sender, LPARAM sent) {
    const CWPSTRUCT& call = *reinterpret_cast<const CWPSTRUCT*>(sent);
    if (code == HC_ACTION && call.message >= kFirstBusMessage && call.message <= kLastBusMessage) {
        // Posted rather than sent, so the program does not wait for the test. Without a spy window
        // the message is simply not reported.
        if (const HWND spy = FindWindowExA(HWND_MESSAGE, nullptr, kBusSpyClass, nullptr))
            PostMessageA(spy, call.message, reinterpret_cast<WPARAM>(call.hwnd), 0);
    }
    return CallNextHookEx(nullptr, code, sender, sent);
}
