// A sample channel library: it carries the online link's frames through the folder that QVCHAN_FOLDER names, as the
// shared-folder channel does. Built without QV_CHANNEL_SETUP, it offers no setup.
#include <windows.h>

#include <algorithm>
#include <string>

#include "engine/online/logic/shared_folder.h"

namespace {

std::string Folder() {
    char folder[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableA("QVCHAN_FOLDER", folder, sizeof folder);
    // The call returns 0 when the variable is unset or empty, and the size it would need when the
    // buffer is too small. Both cases fall back to the current folder.
    return length > 0 && length < sizeof folder ? folder : ".";
}

}  // namespace

extern "C" __declspec(dllexport) const char* WINAPI qvoccGetInfo(HWND, int detailed) {
    // Static, so that the pointer stays valid after the return. The next call rewrites the text,
    // so a caller that wants to keep it must copy it.
    static std::string text;
    text = detailed ? "Sample channel through " + Folder() : "Sample channel";
    return text.c_str();
}

#ifdef QV_CHANNEL_SETUP
extern "C" __declspec(dllexport) int WINAPI qvoccSetup(HWND owner, HWND) {
    const std::string text = "The frames go through " + Folder() + ".";
    MessageBoxA(owner, text.c_str(), "Sample Channel", MB_OK | MB_ICONINFORMATION);
    return 1;
}
#endif

extern "C" __declspec(dllexport) int WINAPI qvoccExchange(const unsigned char* request, int requestLength,
                                                          unsigned char* reply, int replyCapacity, unsigned timeoutMs) {
    if (!request || requestLength < 0 || !reply || replyCapacity < 0)
        return -1;
    // The transport is made anew for each exchange, so a change of the variable counts from the
    // next call.
    qv::SharedFolderTransport transport(Folder());
    const auto answer = transport.Exchange({request, static_cast<size_t>(requestLength)}, timeoutMs);
    // An answer that doesn't fit is refused whole; the reply buffer is left untouched, not filled
    // with part of a frame.
    if (!answer || answer->size() > static_cast<size_t>(replyCapacity))
        return -1;
    std::copy(answer->begin(), answer->end(), reply);
    return static_cast<int>(answer->size());
}
