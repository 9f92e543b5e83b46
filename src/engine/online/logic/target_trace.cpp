#include "engine/online/logic/target_trace.h"

#include <algorithm>

#include "engine/api/online_codes.h"
#include "engine/kernel/build_profile.h"
#include "engine/online/logic/pc_trace.h"

namespace qv {
namespace {

// TRC_STATUS as the PC writes it and as the target reports it.
enum : uint16_t {
    TRC_CMD_STOP = 0,
    TRC_CMD_START = 1,
    TRC_REPORT_RECORDING = 2,
    TRC_CMD_ARM = 4,
    TRC_REPORT_WAITING = 8,
    TRC_REPORT_TRIGGERED = 16,
    TRC_REPORT_FULL = 32,
};

int CodeWidth(const Kernel& kernel) {
    return kernel.loaded() ? kernel.tables().codeWidth : CodeWidthOf(kernel.settings().options.baseType);
}

}  // namespace

int TraceCapacity(int bufferBytes, int codeWidth, int valuesPerStep) {
    if (codeWidth <= 0 || valuesPerStep <= 0)
        return 0;
    return std::max(bufferBytes / codeWidth - TRC_SIZE, 0) / valuesPerStep;
}

bool TargetTrace::Reachable(const Kernel& kernel) {
    return kernel.connected() && kernel.changeApplied() && kernel.loaded();
}

int TargetTrace::valuesPerStep(const Kernel& kernel) const {
    return kernel.loaded() ? CountIoValues(kernel.tables().interfaces()) : 0;
}

// The maximum is a trace word, which an 8-bit target keeps in a byte, however large its buffer.
int TargetTrace::capacity(const Kernel& kernel) const {
    return std::min(TraceCapacity(bufferBytes_, CodeWidth(kernel), valuesPerStep(kernel)),
                    static_cast<int>(MaxCodeOf(kernel.settings().options.baseType)));
}

bool TargetTrace::Start(Kernel& kernel, TargetAccess& access, bool trigger, int maxSteps, int stepWidth) {
    active_ = false;
    const int top = MaxCodeOf(kernel.settings().options.baseType);
    if (maxSteps <= 0 || stepWidth <= 0 || maxSteps > top || stepWidth > top)
        return false;
    trigger_ = trigger;
    maxSteps_ = maxSteps;
    stepWidth_ = stepWidth;
    recorded_ = 0;
    readPosition_ = 0;
    // A new trace gets a buffer of its own size at its first read.
    records_.clear();
    recordsStepSize_ = 0;
    fetched_ = 0;
    if (!kernel.connected()) {
        active_ = true;
        return true;
    }
    if (!Reachable(kernel) || maxSteps > capacity(kernel))
        return false;
    const bool written = access.TgtWriteTraceControl(trigger ? TRC_CMD_ARM : TRC_CMD_START, maxSteps, stepWidth);
    kernel.SetChangeApplied(written);
    active_ = written;
    return written;
}

bool TargetTrace::Stop(Kernel& kernel, TargetAccess& access) {
    active_ = false;
    if (!kernel.connected())
        return true;
    if (!Reachable(kernel))
        return false;
    const bool written = access.TgtWriteTraceStatus(TRC_CMD_STOP);
    kernel.SetChangeApplied(written);
    return written;
}

std::optional<TraceInfo> TargetTrace::Info(Kernel& kernel, TargetAccess& access) {
    TraceInfo info;
    info.status = TraceStatusOf(recorded_, maxSteps_, active_);
    if (Reachable(kernel)) {
        const std::optional<TraceHeader> header = access.TgtReadTraceHeader();
        kernel.SetChangeApplied(header.has_value());
        if (!header)
            return std::nullopt;
        recorded_ = header->recorded;
        maxSteps_ = header->maxSteps;
        stepWidth_ = header->stepWidth;
        switch (header->status) {
        case TRC_CMD_STOP: info.status = recorded_ > 0 ? TRACESTATE_STOPPED : TRACESTATE_EMPTY; break;
        case TRC_REPORT_RECORDING: info.status = TRACESTATE_RECORDING; break;
        case TRC_REPORT_WAITING: info.status = TRACESTATE_WAITING; break;
        case TRC_REPORT_TRIGGERED: info.status = TRACESTATE_RECORDING; break;
        case TRC_REPORT_FULL:
            info.status = TRACESTATE_COMPLETE;
            active_ = false;
            break;
        default: break;
        }
    }
    info.recorded = recorded_;
    info.maxSteps = maxSteps_;
    info.stepWidth = stepWidth_;
    info.possibleSteps = capacity(kernel);
    info.bufferBytes = bufferBytes_;
    return info;
}

bool TargetTrace::Fetch(Kernel& kernel, TargetAccess& access, int upTo) {
    // Reads stop at the records that the buffer holds, and behind those the target has nothing of this trace.
    upTo = std::min(upTo, static_cast<int>(records_.size()));
    if (fetched_ >= upTo)
        return true;
    const bool read = access.TgtReadTraceRecords(fetched_, upTo - fetched_, records_.data() + fetched_);
    kernel.SetChangeApplied(read);
    if (read)
        fetched_ = upTo;
    return read;
}

std::optional<std::vector<double>> TargetTrace::Next(Kernel& kernel, TargetAccess& access) {
    const int values = valuesPerStep(kernel);
    if (readPosition_ >= recorded_ || readPosition_ >= maxSteps_ || values <= 0)
        return std::nullopt;
    if (recordsStepSize_ != values || records_.size() != static_cast<size_t>(maxSteps_) * values) {
        records_.assign(static_cast<size_t>(maxSteps_) * values, 0);
        recordsStepSize_ = values;
        fetched_ = 0;
    }
    const int end = (readPosition_ + 1) * values;
    if (Reachable(kernel)) {
        // Reading from the first step again reads the target again.
        if (readPosition_ == 0)
            fetched_ = 0;
        if (!Fetch(kernel, access, end))
            return std::nullopt;
    }
    // Without the target, only what came from it before can be shown.
    if (fetched_ < end)
        return std::nullopt;
    const std::span step = std::span<const Code>(records_).subspan(static_cast<size_t>(readPosition_) * values,
                                                                   static_cast<size_t>(values));
    ++readPosition_;
    return TraceStepToValues(kernel.tables(), step, kernel.settings().SuppGetOption(SUPPOPT_GRID_SNAP));
}

}  // namespace qv
