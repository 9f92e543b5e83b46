// The serial channel of the online link and the trace are not written yet: every request fails.
#include "engine/online/channel_host.h"
#include "engine/online/trace.h"

namespace qv {

std::unique_ptr<ChannelTransport> SuppOpenSerialTransport() {
    return nullptr;
}

bool TSStartTrace(int, bool, int, int) {
    return false;
}
bool TSStopTrace(int) {
    return false;
}
bool TSGetTraceInfo(int, int*, int*, int*, int*, int*, int*) {
    return false;
}
bool TSGetTraceBuffer(int, int, double*, char*, int) {
    return false;
}
void TraceReset() {}
void RecordTraceStep() {}
void WriteValueLog() {}
void ForgetValueLog() {}

}  // namespace qv
