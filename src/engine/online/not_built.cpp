// The online link, the trace and the serial link are not written yet: every request fails.
#include "engine/online/online_link.h"
#include "engine/online/serial_link.h"
#include "engine/online/trace.h"

namespace qv {

intptr_t TSOnline(HWND, int, int) {
    return 0;
}
void OnlineCycle() {}
void OnlineDropImage() {}
void SuppSetChannelErrorCallback(ChannelErrorCallback) {}
void SuppSetChannelLibrary(const char*) {}
void TgtSetTiming(OnlineChannel, unsigned) {}
void SuppCloseChannel() {}
std::string SuppGetPortText() {
    return {};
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

bool TSSerialLink(int, HWND) {
    return false;
}
bool TSInitTerminalPage(PROPSHEETPAGEA&) {
    return false;
}

}  // namespace qv
