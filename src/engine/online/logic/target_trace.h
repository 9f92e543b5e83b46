// The trace that the connected target records into its TT_TRCBUF, as the PC starts, watches and reads it. The target
// keeps six trace words in front of its records; like the records they are code values, bytes on an 8-bit target.
#pragma once

#include <vector>

#include "engine/kernel/kernel.h"
#include "engine/online/logic/target_access.h"

namespace qv {

struct TraceInfo {
    int status = 0;  // one TRACESTATE_ value
    int recorded = 0;
    int maxSteps = 0;
    int stepWidth = 0;
    int possibleSteps = 0;
    int bufferBytes = 0;
};

// The steps that a trace buffer of `bufferBytes` holds behind the trace words; never below 0.
int TraceCapacity(int bufferBytes, int codeWidth, int valuesPerStep);

// Talks to the target only while the kernel is connected to it, takes its changes and has its tables loaded. A failed
// transfer stops the kernel's changes (its change-applied flag) until the next connection.
class TargetTrace {
public:
    explicit TargetTrace(int bufferBytes = 0) : bufferBytes_(bufferBytes) {}

    // Forgets the trace, as a new load of the kernel does; the target's buffer size stays.
    void Reset() { *this = TargetTrace(bufferBytes_); }

    // The size of the connected target's trace buffer, remembered at each connection and download.
    void SetBufferBytes(int bytes) { bufferBytes_ = bytes; }
    int bufferBytes() const { return bufferBytes_; }

    // Refused without a word to the target for a maximum or step width of 0 or one that a trace word cannot hold,
    // and for a trace that the connected target's buffer cannot take. Info's possible steps are the most it takes.
    bool Start(Kernel& kernel, TargetAccess& access, bool trigger, int maxSteps, int stepWidth);
    bool Stop(Kernel& kernel, TargetAccess& access);

    // None when the target could not be read.
    std::optional<TraceInfo> Info(Kernel& kernel, TargetAccess& access);

    void Rewind() { readPosition_ = 0; }
    // The step at the read position, in what the trace dialog shows, fetching from the target what is missing of
    // it; the read position then moves on. None past the last recorded step or when the target could not be read.
    std::optional<std::vector<double>> Next(Kernel& kernel, TargetAccess& access);

    bool active() const { return active_; }

private:
    // Whether the target can be asked now.
    static bool Reachable(const Kernel& kernel);
    int valuesPerStep(const Kernel& kernel) const;
    int capacity(const Kernel& kernel) const;
    bool Fetch(Kernel& kernel, TargetAccess& access, int upTo);

    bool active_ = false;
    bool trigger_ = false;
    int recorded_ = 0;
    int maxSteps_ = 0;
    int stepWidth_ = 0;
    int readPosition_ = 0;
    int bufferBytes_ = 0;
    // Sized for one trace: maximum x values per step, of the step size it was made for.
    std::vector<Code> records_;
    int recordsStepSize_ = 0;
    int fetched_ = 0;  // values of records_ that came from the target
};

}  // namespace qv
