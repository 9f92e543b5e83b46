// The trace exports: the PC's recorder here, the target's through the online link.
#include "engine/online/trace.h"

#include <algorithm>
#include <cstring>

#include "engine/api/online_codes.h"
#include "engine/online/logic/pc_trace.h"
#include "engine/shell/engine.h"

namespace qv {
namespace {

// The PC's buffer is as large as a target's can be: 65535 bytes of 16-bit values.
constexpr int kPcTraceBytes = 65535;
constexpr int kPcCodeBytes = 2;
// The trace words in front of the records.
constexpr int kTraceHeaderWords = 6;

// Made at the first use and kept until the program ends. The exports, the reset and the recording
// after a pass all work on this one object.
PcTrace& ThePcTrace() {
    static PcTrace trace;
    return trace;
}

const KernelTables& Tables() {
    return TheEngine().kernel().tables();
}

TraceTime Now() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

// A caller passes null for each figure it does not want.
template <class Value>
void Put(Value* out, Value value) {
    if (out)
        *out = value;
}

bool ReadPcStep(double* values, char* timeText, int timeTextSize) {
    // Fetching moves the reading position on, even when the caller passes null for both the values
    // and the time.
    const std::optional<PcTrace::Step> step = ThePcTrace().Next();
    if (!step)
        return false;
    const bool snap = TheEngine().kernel().settings().SuppGetOption(SUPPOPT_GRID_SNAP);
    const std::vector<double> converted = TraceStepToValues(Tables(), step->values, snap);
    // The caller's array must have room for all converted values of a step, as no size is passed
    // along.
    if (values)
        std::ranges::copy(converted, values);
    if (timeText && timeTextSize > 0) {
        const std::string text = FormatTraceTime(step->time);
        // One byte is kept for the closing zero: a buffer of 9 takes at most 8 characters of the
        // time.
        const size_t length = std::min(text.size(), static_cast<size_t>(timeTextSize - 1));
        std::memcpy(timeText, text.data(), length);
        timeText[length] = '\0';
    }
    return true;
}

}  // namespace

bool TSStartTrace(int recorder, bool trigger, int maxSteps, int stepWidth) {
    if (recorder == TRACE_ON_TARGET)
        return TargetTraceStart(trigger, maxSteps, stepWidth);
    // The number of values in a step is taken from the project's interfaces at the start. A
    // recorder that is neither of the two gives false.
    return recorder == TRACE_ON_PC &&
           ThePcTrace().Start(maxSteps, stepWidth, CountIoValues(TheEngine().kernel().tables().interfaces()));
}

bool TSStopTrace(int recorder) {
    if (recorder == TRACE_ON_TARGET)
        return TargetTraceStop();
    // Any recorder other than the target's stops the one of the PC.
    ThePcTrace().Stop();
    return true;
}

bool TSGetTraceInfo(int recorder, int* status, int* recordedSteps, int* maxSteps, int* stepWidth, int* possibleSteps,
                    int* bufferBytes) {
    if (recorder == TRACE_ON_TARGET)
        return TargetTraceInfo(status, recordedSteps, maxSteps, stepWidth, possibleSteps, bufferBytes);
    const PcTrace& trace = ThePcTrace();
    Put(status, trace.status());
    Put(recordedSteps, trace.recorded());
    Put(maxSteps, trace.maxSteps());
    Put(stepWidth, trace.stepWidth());
    // Without interface variables the count would be 0, so at least 1 is used for the division
    // below.
    const int values = std::max(CountIoValues(Tables().interfaces()), 1);
    // 65535 bytes hold 32767 codes, and 32761 are left behind the header. With 10 values in a step
    // that makes 3276 steps.
    Put(possibleSteps, (kPcTraceBytes / kPcCodeBytes - kTraceHeaderWords) / values);
    Put(bufferBytes, kPcTraceBytes);
    return true;
}

bool TSGetTraceBuffer(int recorder, int code, double* values, char* timeText, int timeTextSize) {
    // The ids come from the project's tables whichever recorder is asked, so this is settled
    // before the two part. The array needs one place for each interface variable.
    if (code == TRACEREAD_IDS) {
        if (values) {
            for (const KtVariable& variable : Tables().interfaces())
                *values++ = variable.id;
        }
        return 0;
    }
    if (recorder == TRACE_ON_TARGET) {
        // The target records no time; the dialog names its steps itself.
        if (timeText && timeTextSize > 0)
            timeText[0] = '\0';
        return TargetTraceRead(code, values);
    }
    switch (code) {
    case TRACEREAD_REWIND: ThePcTrace().Rewind(); return false;
    case TRACEREAD_NEXT: return ReadPcStep(values, timeText, timeTextSize);
    default: return 0;
    }
}

void TraceReset() {
    ThePcTrace().Reset();
    TargetTraceReset();
}

void RecordTraceStep() {
    PcTrace& trace = ThePcTrace();
    // Without an active recording, neither the values nor the clock are read, which keeps a normal
    // pass short.
    if (trace.active())
        trace.Pass(TraceStepValues(Tables()), Now());
}

}  // namespace qv
