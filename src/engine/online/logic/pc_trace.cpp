/*
 * Records the i/o codes of every n-th pass in one flat buffer and turns recorded steps back into
 * shown values. TraceStepValues flattens the interfaces and TraceStepToValues splits a step by the
 * same walk, so the two must keep the same order. Start comes before Pass, which ends the trace
 * itself once the buffer is full.
 */
#include "engine/online/logic/pc_trace.h"

#include "base/text.h"
#include "engine/api/online_codes.h"
#include "engine/kernel/code_values.h"

namespace qv {

std::string FormatTraceTime(const TraceTime& time) {
    return Format("%04u/%02u/%02u-%02u:%02u:%02u.%03u", time.year, time.month, time.day, time.hour, time.minute,
                  time.second, time.millisecond);
}

// The order of the checks matters: a trace with no step yet is empty even while active, and a full
// one is complete whether or not it was stopped.
int TraceStatusOf(int recorded, int maxSteps, bool active) {
    if (recorded == 0)
        return TRACESTATE_EMPTY;
    if (recorded == maxSteps)
        return TRACESTATE_COMPLETE;
    return active ? TRACESTATE_RECORDING : TRACESTATE_STOPPED;
}

std::vector<Code> TraceStepValues(const KernelTables& tables) {
    std::vector<Code> values;
    for (const KtVariable& variable : tables.interfaces()) {
        if (variable.hasFuzzyInterface()) {
            const std::span<const Code> degrees = tables.DegreesOf(variable);
            values.insert(values.end(), degrees.begin(), degrees.end());
        } else {
            values.push_back(tables.crispValues[static_cast<size_t>(tables.IndexOf(variable))]);
        }
    }
    return values;
}

std::vector<double> TraceStepToValues(const KernelTables& tables, std::span<const Code> step, bool snapToGrid) {
    std::vector<double> values;
    size_t next = 0;
    for (const KtVariable& variable : tables.interfaces()) {
        for (int n = 0; n < variable.ioValueCount() && next < step.size(); ++n, ++next) {
            values.push_back(variable.hasFuzzyInterface() ? CodeToDegree(tables, step[next], snapToGrid)
                                                          : CodeToBaseValue(variable.range, step[next], snapToGrid));
        }
    }
    return values;
}

bool PcTrace::Start(int maxSteps, int stepWidth, int valuesPerStep) {
    Reset();
    if (maxSteps <= 0 || stepWidth <= 0 || valuesPerStep <= 0)
        return false;
    maxSteps_ = maxSteps;
    stepWidth_ = stepWidth;
    valuesPerStep_ = valuesPerStep;
    // With room for the whole trace reserved, appending does not move the codes, so spans handed
    // out by Next stay valid until Reset or Start.
    records_.reserve(static_cast<size_t>(maxSteps) * static_cast<size_t>(valuesPerStep));
    times_.reserve(static_cast<size_t>(maxSteps));
    active_ = true;
    return true;
}

bool PcTrace::Pass(std::span<const Code> values, const TraceTime& time) {
    if (!active_)
        return false;
    if (++passes_ < stepWidth_)
        return true;
    // With a step width of 3, passes 3, 6 and 9 are recorded. The count restarts before the size
    // check, so a step of the wrong size uses up its turn.
    passes_ = 0;
    if (values.size() != static_cast<size_t>(valuesPerStep_))
        return true;
    records_.insert(records_.end(), values.begin(), values.end());
    times_.push_back(time);
    if (recorded() == maxSteps_)
        active_ = false;
    return active_;
}

std::optional<PcTrace::Step> PcTrace::Next() {
    if (readPosition_ >= recorded())
        return std::nullopt;
    const size_t at = static_cast<size_t>(readPosition_);
    // Step 2 of a trace with 5 values per step covers codes 10 to 14. The span looks into records_
    // and holds no copy.
    const Step step{
        std::span(records_).subspan(at * static_cast<size_t>(valuesPerStep_), static_cast<size_t>(valuesPerStep_)),
        times_[at]};
    ++readPosition_;
    return step;
}

}  // namespace qv
