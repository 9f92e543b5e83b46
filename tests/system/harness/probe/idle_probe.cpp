#include "idle_probe.h"

#include <windows.h>

extern "C" __declspec(dllexport) LRESULT CALLBACK WatchQueue(int code, WPARAM removal, LPARAM queued) {
    static const UINT question = RegisterWindowMessageA(kIdleQuestion);
    const MSG& message = *reinterpret_cast<const MSG*>(queued);
    if (code == HC_ACTION && removal == PM_REMOVE && message.message == question) {
        const WPARAM waiting = HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE | QS_PAINT));
        PostThreadMessageA(static_cast<DWORD>(message.wParam), question, waiting, 0);
    }
    return CallNextHookEx(nullptr, code, removal, queued);
}
