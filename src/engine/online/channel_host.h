// The online channel of the kernel support library: one for the whole program, opened by the online link.
#pragma once

#include "engine/api/shell_options.h"
#include "engine/online/logic/channel.h"

namespace qv {

Channel& SuppChannel();

// Opens the channel of the given kind; a failure has been reported through the channel error callback.
bool SuppOpenChannel(OnlineChannel kind);

// The carriers; none when the channel cannot be opened.
std::unique_ptr<ChannelTransport> SuppOpenSerialTransport();
// "COM2": the port of the port settings page.
std::string SuppSerialPortName();
std::unique_ptr<ChannelTransport> SuppOpenLibraryTransport(const std::string& library);

}  // namespace qv
