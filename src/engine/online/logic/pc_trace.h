// The trace that the PC records during its own passes: the i/o values of every n-th pass, with the time of each.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/kernel/kernel_tables.h"

namespace qv {

struct TraceTime {
    uint16_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};

// "2026/12/29-01:05:09.042"
std::string FormatTraceTime(const TraceTime& time);

// One TRACESTATE_ value.
int TraceStatusOf(int recorded, int maxSteps, bool active);

// The values a step records: every input and output in kernel order, a fuzzy interface with its terms' degrees,
// every other one with its crisp code.
std::vector<Code> TraceStepValues(const KernelTables& tables);

// Turns a recorded step back into what the trace dialog shows: degrees for the terms of a fuzzy interface, base
// units for the others.
std::vector<double> TraceStepToValues(const KernelTables& tables, std::span<const Code> step, bool snapToGrid);

class PcTrace {
public:
    struct Step {
        std::span<const Code> values;
        TraceTime time;
    };

    // The buffer is made for this trace alone. False, with nothing kept, for a maximum or step width of 0 or a step
    // of no values.
    bool Start(int maxSteps, int stepWidth, int valuesPerStep);
    void Stop() { active_ = false; }
    void Reset() { *this = PcTrace(); }

    // Counts one pass and records it when it is the step width's. A step of another size than the trace's is not
    // recorded. True while the trace goes on.
    bool Pass(std::span<const Code> values, const TraceTime& time);

    int status() const { return TraceStatusOf(recorded(), maxSteps_, active_); }
    bool active() const { return active_; }
    bool hasBuffer() const { return maxSteps_ > 0; }
    int recorded() const { return static_cast<int>(times_.size()); }
    int maxSteps() const { return maxSteps_; }
    int stepWidth() const { return stepWidth_; }
    int valuesPerStep() const { return valuesPerStep_; }

    void Rewind() { readPosition_ = 0; }
    // The step at the read position, which then moves on; none past the last recorded step.
    std::optional<Step> Next();

private:
    bool active_ = false;
    int maxSteps_ = 0;
    int stepWidth_ = 0;
    int valuesPerStep_ = 0;
    int passes_ = 0;
    int readPosition_ = 0;
    std::vector<Code> records_;
    std::vector<TraceTime> times_;
};

}  // namespace qv
