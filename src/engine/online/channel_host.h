// The online channel of the kernel support library: one for the whole program, opened by the online link.
#pragma once

#include "engine/api/shell_options.h"
#include "engine/online/logic/channel.h"

namespace qv {

Channel& SuppChannel();

// Opens the channel of the given kind; a failure has been reported through the channel error callback.
bool SuppOpenChannel(OnlineChannel kind);

// The carriers that are not built in this edition; none when the kind cannot be opened here.
std::unique_ptr<ChannelTransport> SuppOpenSerialTransport();
std::unique_ptr<ChannelTransport> SuppOpenLibraryTransport(const std::string& library);

}  // namespace qv
