// The exports of the online link, the trace and the serial link.
#include "engine/online/online_link.h"
#include "engine/online/serial_link.h"
#include "engine/online/trace.h"
#include "engine/shell/exports.h"

namespace qv::exports {

// The qv:: in front is needed in each of these forwards: inside qv::exports the bare name finds
// the export itself, which would then call itself without end.
intptr_t TSOnline(WindowHandle owner, int action, int argument) {
    return qv::TSOnline(owner, action, argument);
}
// The engine's function takes the trigger as a bool, so any nonzero value counts as true; its bool
// result goes back as 1 or 0.
int TSStartTrace(int recorder, int trigger, int maxSteps, int stepWidth) {
    return qv::TSStartTrace(recorder, trigger, maxSteps, stepWidth);
}
int TSStopTrace(int recorder) {
    return qv::TSStopTrace(recorder);
}
int TSGetTraceInfo(int recorder, int* status, int* recordedSteps, int* maxSteps, int* stepWidth, int* possibleSteps,
                   int* bufferBytes) {
    return qv::TSGetTraceInfo(recorder, status, recordedSteps, maxSteps, stepWidth, possibleSteps, bufferBytes);
}
int TSGetTraceBuffer(int recorder, int code, double* values, char* timeText, int timeTextSize) {
    return qv::TSGetTraceBuffer(recorder, code, values, timeText, timeTextSize);
}
int TSSerialLink(int code, WindowHandle window) {
    return qv::TSSerialLink(code, window);
}
// A null page gives 0 before it is dereferenced, since the engine's function takes a reference.
int TSInitTerminalPage(PROPSHEETPAGEA* page) {
    return page && qv::TSInitTerminalPage(*page);
}

}  // namespace qv::exports
