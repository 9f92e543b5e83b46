// One cycle of online debugging: the target's monitored values into the kernel, a pass on the PC, and with the
// outputs monitored, the comparison of the two results.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/kernel/kernel.h"
#include "engine/online/logic/target_access.h"

namespace qv {

enum class CycleOutcome {
    Skipped,     // nothing connected or loaded, or the link failed before
    ReadFailed,  // the kernel sends no further changes until the next connection
    Computed,
    Mismatch,  // the target's outputs differ from the PC's
};

class OnlineCycleCore {
public:
    // `compute` runs the kernel's pass and tells the windows.
    CycleOutcome Run(TargetAccess& access, Kernel& kernel, bool monitorOutputs, const std::function<void()>& compute);

    // The report of the last mismatch, for the mismatch file: the PC's inputs, and the outputs of both sides.
    std::string Report(const KernelTables& tables, const std::string& timeText) const;

    void Forget() { values_.clear(); }

private:
    std::vector<Code> values_;  // as the target sent them, by i/o value
};

// 80 dashes with the time over their middle, and the line end.
std::string ReportTimeLine(const std::string& timeText);

}  // namespace qv
