// The serial channel of the online link and the target's trace are not written yet: every request fails.
#include "engine/online/channel_host.h"
#include "engine/online/trace.h"

namespace qv {

std::unique_ptr<ChannelTransport> SuppOpenSerialTransport() {
    return nullptr;
}

bool TargetTraceStart(bool, int, int) {
    return false;
}
bool TargetTraceStop() {
    return false;
}
bool TargetTraceInfo(int*, int*, int*, int*, int*, int*) {
    return false;
}
bool TargetTraceRead(int, double*) {
    return false;
}

}  // namespace qv
