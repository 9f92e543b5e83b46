/*
 * Records the debug bus messages that reach one window of the program. A hook on the program's
 * thread watches the traffic, a message-only window on this side receives the reports, and Take
 * hands over what has been collected.
 */
#include "system/harness/bus_spy.h"

#include <algorithm>
#include <utility>

#include "platform/win/module.h"
#include "system/harness/probe/idle_probe.h"
#include "system/harness/program.h"

namespace qv::test {

BusSpy::BusSpy(HWND listener) : listener_(listener) {
    const WNDCLASSA description{.lpfnWndProc = Procedure, .lpszClassName = kBusSpyClass};
    RegisterClassA(&description);
    window_.reset(CreateWindowA(kBusSpyClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    // Procedure finds its spy through this pointer, so it has to be stored before the hook can
    // bring in the first bus message.
    SetWindowLongPtrA(window_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

    const HMODULE probe = GetModuleHandleA("idle_probe.dll");
    // A hook on a thread of another process must have its procedure in a DLL, which is why it is
    // taken from the probe, already loaded here.
    hook_.reset(SetWindowsHookExA(WH_CALLWNDPROC, FindExport<HOOKPROC>(probe, "WatchBus"), probe,
                                  Program::Current().threadId()));
    if (!window_ || !hook_)
        Fail("cannot listen to the debug bus");
    Program::Current().Settle();
}

std::vector<unsigned> BusSpy::Take(std::initializer_list<unsigned> types) {
    Program::Current().Settle();
    // Types that were not asked for are dropped, not kept for the next call: after A, B, A, asking
    // for A gives two entries and B is lost.
    std::erase_if(heard_, [types](unsigned message) { return std::ranges::count(types, message) == 0; });
    return std::exchange(heard_, {});
}

LRESULT CALLBACK BusSpy::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message < kFirstBusMessage || message > kLastBusMessage)
        return DefWindowProcA(window, message, wParam, lParam);
    BusSpy& spy = *reinterpret_cast<BusSpy*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // wParam names the window that the message concerns; those for other windows are ignored.
    if (reinterpret_cast<HWND>(wParam) == spy.listener_)
        spy.heard_.push_back(message);
    return 0;
}

}  // namespace qv::test
