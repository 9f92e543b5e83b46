// Listens to what the debug bus delivers to one window of the program. Only one spy may exist at a time.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/win/handles.h"

namespace qv::test {

class BusSpy {
public:
    // The window must be logged on to the bus. It does not hear its own messages.
    explicit BusSpy(HWND listener);

    // Those of the messages since the last call that are of one of these types, once the program has settled.
    std::vector<unsigned> Take(std::initializer_list<unsigned> types);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    const HWND listener_;
    std::vector<unsigned> heard_;
    Unique<HWND, DestroyWindow> window_;
    Unique<HHOOK, UnhookWindowsHookEx> hook_;
};

}  // namespace qv::test
