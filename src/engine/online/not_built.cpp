// The serial channel of the online link is not written yet: it cannot be opened.
#include "engine/online/channel_host.h"

namespace qv {

std::unique_ptr<ChannelTransport> SuppOpenSerialTransport() {
    return nullptr;
}

}  // namespace qv
