// Owners of the handles of the DDE management library.
#pragma once

#include <windows.h>
#include <ddeml.h>

#include <string>

#include "platform/win/handles.h"

namespace qv {

using UniqueDdeData = Unique<HDDEDATA, DdeFreeDataHandle>;
using UniqueDdeConversation = Unique<HCONV, DdeDisconnect>;

// Converts to the instance id. Declare it before the strings and conversations that belong to it.
class DdeInstance {
public:
    DdeInstance(PFNCALLBACK callback, DWORD flags);
    DdeInstance(const DdeInstance&) = delete;
    DdeInstance& operator=(const DdeInstance&) = delete;
    ~DdeInstance();

    // 0 when the library refused.
    operator DWORD() const { return id_; }

private:
    DWORD id_ = 0;
};

// The name of a service, topic or item. Converts to its handle.
class DdeString {
public:
    DdeString(DWORD instance, const std::string& text);
    DdeString(const DdeString&) = delete;
    DdeString& operator=(const DdeString&) = delete;
    ~DdeString();

    operator HSZ() const { return handle_; }

    // DDE names ignore case.
    bool Matches(HSZ other) const { return DdeCmpStringHandles(handle_, other) == 0; }

private:
    DWORD instance_;
    HSZ handle_;
};

std::string DdeStringText(DWORD instance, HSZ handle);

// All bytes of the data, a terminating zero included; empty for a null handle.
std::string DdeDataBytes(HDDEDATA data);

// CF_TEXT data for a callback to return, which gives it away.
HDDEDATA DdeTextData(DWORD instance, HSZ item, const std::string& text);

}  // namespace qv
