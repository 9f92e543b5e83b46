// The kernel's life cycle, its pass and its values.
#include "engine/kernel/kernel.h"

#include <algorithm>

#include "engine/kernel/code_values.h"
#include "engine/kernel/inference.h"
#include "engine/kernel/loader.h"

namespace qv {

// The host gets LoadFinished after each LoadStarted, also when the load fails; the kernel then
// stays unloaded with empty tables.
bool Kernel::LoadKB() {
    const TableEdit edit(*this);
    // The tables are built aside, so whoever calls in while the loader shows a box finds nothing loaded.
    loaded_ = false;
    tables_ = {};
    changeApplied_ = true;
    // ExitFuzzyTask raises endCount_, so a changed count after the load shows that the run ended
    // meanwhile, and the finished tables are dropped.
    const unsigned ends = endCount_;
    host_.LoadStarted();
    std::optional<KernelTables> tables = LoadKernelTables(source_, settings_, host_);
    // The run may have ended while one of the load's boxes was open; then nothing is left to load for.
    if (tables && ends == endCount_) {
        tables_ = std::move(*tables);
        loaded_ = true;
    }
    ++loadCount_;
    host_.LoadFinished();
    return loaded_;
}

void Kernel::ExitFuzzyTask() {
    const TableEdit edit(*this);
    ++endCount_;
    loaded_ = false;
    tables_ = {};
    host_.RunEnded();
}

void Kernel::ConnectTarget(TargetLink* target) {
    target_ = target;
    changeApplied_ = true;
    // What was found out about the former target need not hold for the next one.
    targetDoublesSlots_.reset();
}

KtVariable* Kernel::Interface(LvId id) {
    // The pointer leads into this kernel's own tables, and this method is not const, so the cast
    // only gives back access that the caller already has.
    return const_cast<KtVariable*>(Checks().Interface(id));
}

void Kernel::RunPass() {
    // The plan is used only while edits_ is 0; otherwise the pass is read straight from the
    // tables, which costs time but needs no plan. Inputs are clamped only with a target connected.
    if (edits_ == 0)
        plan_.Run(tables_, connected());
    else
        RunInferencePass(tables_, connected());
}

void Kernel::FuzzyTask() {
    if (!loaded_)
        return;
    RunPass();
    host_.PassComputed();
}

// The same pass as FuzzyTask, but the host is not told of it.
void Kernel::ComputeQuietly() {
    if (loaded_)
        RunPass();
}

bool Kernel::SetCrispValue(LvId id, double value) {
    const KtVariable* variable = Interface(id);
    if (!variable)
        return false;
    // A value outside the variable's range is stored as the nearest end of the range, not refused.
    tables_.crispValues[tables_.IndexOf(*variable)] = BaseValueToCode(variable->range, value);
    // Only a forced output goes on to the target, and then the answer is the outcome of that
    // write.
    if (variable->method != ITFC_OUT_FORCE)
        return true;
    WriteToTarget([&](TargetLink& target) { return target.TgtWriteCrisp(*variable); });
    return TargetResult();
}

bool Kernel::SetFuzzyValue(LvId id, int term, double degree) {
    const KtVariable* variable = Interface(id);
    if (!variable || !Checks().Term(*variable, term))
        return false;
    // The input terms lead fuzzyValues, so classOffset serves as index into either array. Outputs
    // use the copy because a pass consumes their own slots.
    std::vector<Code>& values = variable->kind == ITFC_KIND_INPUT ? tables_.fuzzyValues : tables_.outputFuzzyValues;
    values[variable->classOffset + term] = DegreeToCode(tables_, degree);
    return true;
}

std::optional<CrispValueRecord> Kernel::GetCrispValue(LvId id) const {
    const KtVariable* variable = Checks().Interface(id);
    if (!variable)
        return std::nullopt;
    // An output without a valid result reports its default value and a false flag instead of the
    // stored code.
    if (!tables_.IsValid(*variable))
        return CrispValueRecord{id, variable->range.defaultValue, false};
    const Code code = tables_.crispValues[tables_.IndexOf(*variable)];
    return CrispValueRecord{id, CodeToBaseValue(variable->range, code, snapToGrid()), true};
}

std::optional<TermValuesRecord> Kernel::GetFuzzyValues(LvId id, int termCount) const {
    const KtVariable* variable = Checks().Variable(id);
    // Checking the last requested term accepts counts from 1 to the number of terms. Raising a
    // negative count to 0 first keeps the subtraction from overflowing.
    if (!variable || !Checks().Term(*variable, std::max(termCount, 0) - 1))
        return std::nullopt;
    TermValuesRecord record = {id, static_cast<uint8_t>(termCount)};
    std::ranges::transform(tables_.DegreesOf(*variable).first(termCount), record.values,
                           [&](Code code) { return CodeToDegree(tables_, code, snapToGrid()); });
    return record;
}

std::optional<TermValuesRecord> Kernel::GetXCoMValues(LvId id, int termCount) const {
    const KtVariable* output = Checks().Output(id);
    if (!output)
        return std::nullopt;
    // Unlike GetFuzzyValues, this accepts a count of 0, and it refuses a bad count with a beep
    // instead of a box.
    if (termCount < 0 || termCount > output->terms.count()) {
        host_.Beep();
        return std::nullopt;
    }
    TermValuesRecord record = {id, static_cast<uint8_t>(termCount)};
    std::ranges::transform(std::span(tables_.outputTerms).subspan(output->classOffset, termCount), record.values,
                           &KtOutputTerm::peak);
    return record;
}

bool Kernel::GetAggrComp(int block, std::span<const TermRef> conditions, std::span<const double> dos,
                         std::span<double> degrees) const {
    const ArgumentChecks checks = Checks();
    // The answer holds the aggregate first and then one composition for each degree of support, so
    // degrees must be longer than dos.
    if (!checks.RuleBlock(block) || !checks.ConditionCount(conditions.size()) || degrees.size() <= dos.size())
        return false;

    // The slots of the outputs are cleared by now, so the conditions' degrees are gathered anew.
    std::array<Code, kMaxTotalTerms> values = {};
    std::vector<uint8_t> slots;
    for (TermRef condition : conditions) {
        const std::optional<uint8_t> slot = checks.Slot(condition);
        if (!slot)
            return false;
        // Find cannot give null here, since Slot has just resolved the same id. Term numbers count
        // from 1, hence the subtraction.
        values[*slot] = tables_.DegreesOf(*tables_.Find(condition.lvId))[condition.termNumber - 1];
        slots.push_back(*slot);
    }
    // Sorting makes the result independent of the order in which the caller lists the conditions.
    std::ranges::sort(slots);

    const KtRuleBlock& rules = tables_.ruleBlocks[block];
    // The aggregator and its parameter come from the compiled block, so the result follows that
    // block's own operator.
    const Code aggregate = qvAggregatorOf(rules.compiled.methodState)(
        values.data(), slots.data(), static_cast<unsigned>(slots.size()), rules.parCode, tables_.maxFuzzy);
    degrees[0] = CodeToDegree(tables_, aggregate, snapToGrid());
    for (size_t i = 0; i < dos.size(); ++i) {
        // The support is applied as k/128, rounding down: an aggregate of 200 with a support of
        // 0.5 gives 200 * 64 / 128 = 100.
        const auto composition = static_cast<Code>(aggregate * DegreeToK(dos[i]) / QV_PARAMETER_ONE);
        degrees[i + 1] = CodeToDegree(tables_, composition, snapToGrid());
    }
    return true;
}

}  // namespace qv
