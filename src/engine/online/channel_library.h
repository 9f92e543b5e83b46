// What a channel library exports besides "qvoccGetInfo" and "qvoccSetup": the one entry through which the online
// link sends its frames, which are those of engine/online/logic/wire_format.h.
#pragma once

#include <windows.h>

namespace qv {

// Sends a request and waits for the reply. Returns the reply's length, or -1 when none came within the time-out.
using ChannelExchange = int(WINAPI*)(const unsigned char* request, int requestLength, unsigned char* reply,
                                     int replyCapacity, unsigned timeoutMs);
constexpr const char* kChannelExchangeEntry = "qvoccExchange";

// The description of the channel: (owner window, detailed) -> text or null.
using ChannelGetInfo = const char*(WINAPI*)(HWND owner, int detailed);
constexpr const char* kChannelGetInfoEntry = "qvoccGetInfo";

}  // namespace qv
