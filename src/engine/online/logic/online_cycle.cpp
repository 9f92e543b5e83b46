/*
 * Feeds the target's monitored inputs to the kernel, has the PC compute from them and compares its
 * outputs with the target's. Run keeps what the target sent in values_, and Report reads the same
 * vector afterwards, so a report has to be made before the next Run or Forget. Both walk the
 * values with one running index, inputs first and then outputs in table order, and must advance it
 * by the same steps.
 */
#include "engine/online/logic/online_cycle.h"

#include <cstdlib>

#include "base/text.h"

namespace qv {
namespace {

constexpr size_t kReportWidth = 80;
constexpr const char* kLineEnd = "\r\n";

}  // namespace

CycleOutcome OnlineCycleCore::Run(TargetAccess& access, Kernel& kernel, bool monitorOutputs,
                                  const std::function<void()>& compute) {
    if (!kernel.connected() || !kernel.changeApplied() || !kernel.loaded())
        return CycleOutcome::Skipped;
    const KernelTables& tables = kernel.tables();
    const KtMonitor& monitor = tables.monitor;
    // Sized before the read, because TgtReadMonitor writes valueCount codes through the bare
    // pointer and cannot grow the vector.
    values_.assign(monitor.valueCount, 0);
    if (!access.TgtReadMonitor(monitor.extraBuffer, monitor.valueCount, tables.codeWidth, values_.data())) {
        kernel.SetChangeApplied(false);
        return CycleOutcome::ReadFailed;
    }
    // The values come in the order of the i/o values: one per crisp input, one per term of a FUZZY input.
    size_t value = 0;
    // A fuzzy input of 3 terms followed by a crisp one takes values 0 to 2 and then value 3. The
    // index is left at the first output's value for the comparison below.
    for (const KtVariable& input : tables.inputs()) {
        if (input.hasFuzzyInterface()) {
            for (int term = 0; term < input.terms.count() && value < values_.size(); ++term)
                kernel.SetFuzzyCode(input.classOffset + term, values_[value++]);
        } else if (value < values_.size()) {
            kernel.SetCrispCode(tables.IndexOf(input), values_[value++]);
        }
    }
    // The pass must run after the last input is set and before the comparison, which reads the
    // outputs it leaves in the tables.
    compute();
    if (!monitorOutputs)
        return CycleOutcome::Computed;

    // However small, a difference means that the target does not run what the PC does.
    for (const KtVariable& output : tables.outputs()) {
        if (output.hasFuzzyInterface()) {
            for (int term = 0; term < output.terms.count() && value < values_.size(); ++term) {
                if (tables.outputFuzzyValues[output.classOffset + term] != values_[value++])
                    return CycleOutcome::Mismatch;
            }
        } else if (value < values_.size() && tables.crispValues[tables.IndexOf(output)] != values_[value++]) {
            return CycleOutcome::Mismatch;
        }
    }
    return CycleOutcome::Computed;
}

std::string ReportTimeLine(const std::string& timeText) {
    std::string line(kReportWidth, '-');
    // A text of 20 characters starts at column (80 - 2 - 20) / 2 = 29. One of 78 or more starts at
    // column 0 and is cut at 80, so the line keeps its width.
    const size_t column = timeText.size() < kReportWidth - 2 ? (kReportWidth - 2 - timeText.size()) / 2 : 0;
    line.replace(column, std::min(timeText.size(), kReportWidth - column), timeText.substr(0, kReportWidth - column));
    return line + kLineEnd;
}

std::string OnlineCycleCore::Report(const KernelTables& tables, const std::string& timeText) const {
    std::string report = ReportTimeLine(timeText) + "Mismatch between Quorvel and target" + kLineEnd;
    for (const KtVariable& input : tables.inputs()) {
        const char* name = input.name.c_str();
        if (input.hasFuzzyInterface()) {
            for (int term = 0; term < input.terms.count(); ++term)
                report +=
                    Format("%-16s %05XH", name, unsigned{tables.fuzzyValues[input.classOffset + term]}) + kLineEnd;
        } else {
            report += Format("%-16s %05XH", name, unsigned{tables.crispValues[tables.IndexOf(input)]}) + kLineEnd;
        }
    }
    // Skips the inputs' values, so that the first call of target() gives the first output.
    size_t value = static_cast<size_t>(CountIoValues(tables.inputs()));
    // Each call moves on by one value, so it is made once per line. Past the end, as after Forget,
    // it gives 0.
    const auto target = [&] { return value < values_.size() ? unsigned{values_[value++]} : 0u; };
    for (const KtVariable& output : tables.outputs()) {
        const char* name = output.name.c_str();
        if (output.hasFuzzyInterface()) {
            for (int term = 0; term < output.terms.count(); ++term) {
                const unsigned pc = tables.outputFuzzyValues[output.classOffset + term];
                const unsigned other = target();
                // The difference is taken as int, since 3 - 5 in unsigned would wrap instead of
                // giving 2.
                report += Format("%-16s %05XH  <-->  %05XH   %05XH", name, pc, other,
                                 static_cast<unsigned>(std::abs(static_cast<int>(pc) - static_cast<int>(other)))) +
                          kLineEnd;
            }
        } else {
            const unsigned pc = tables.crispValues[tables.IndexOf(output)];
            const unsigned other = target();
            report += Format("%-16s %05XH  <-->  %05XH  %5u", name, pc, other,
                             static_cast<unsigned>(std::abs(static_cast<int>(pc) - static_cast<int>(other)))) +
                      kLineEnd;
        }
    }
    return report + kLineEnd;
}

}  // namespace qv
