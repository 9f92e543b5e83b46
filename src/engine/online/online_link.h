// The online link to targets, and the channel that carries it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "engine/api/shell_options.h"
#include "engine/image/runtime_image.h"
#include "engine/kernel/kernel.h"

namespace qv {

// What the online link needs of the engine around it.
class OnlineHost {
public:
    virtual ~OnlineHost() = default;
    virtual Kernel& kernel() = 0;
    virtual ImageHost& images() = 0;
    // One inference pass that the windows hear of.
    virtual void ComputeAndNotify() = 0;
    // After a download while the extended options ask for it.
    virtual void WriteMemoryListing(const RuntimeImage& image) = 0;
};

void OnlineSetHost(OnlineHost& host);

// Runs an ONL_ action. A connection hands the kernel its TargetLink.
intptr_t TSOnline(HWND owner, int action, int argument);

// Reads the connected target's inputs and computes with them. False once the target could not be read: the online
// debug mode cannot go on.
bool OnlineCycle();

// The image that was built for a download is out of date.
void OnlineDropImage();

enum class ChannelErrorKind { LineBits = 1, Line = 2, PortCode = 3, Port = 4 };

// Gives the button with which the user answered.
using ChannelErrorCallback = int (*)(HWND owner, ChannelErrorKind kind, unsigned code);

void SuppSetChannelErrorCallback(ChannelErrorCallback callback);
void SuppSetChannelLibrary(const char* path);
void TgtSetTiming(OnlineChannel channel, unsigned timeoutMs);
void SuppCloseChannel();

// Describes the serial port in at most 32 characters.
std::string SuppGetPortText();

}  // namespace qv
