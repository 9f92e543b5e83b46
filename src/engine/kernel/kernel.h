// The kernel: a loaded knowledge base, the inference pass over it, and the changes it takes while it runs.
#pragma once

#include <optional>
#include <span>

#include "engine/api/bus_messages.h"
#include "engine/api/loader_records.h"
#include "engine/kernel/argument_checks.h"
#include "engine/kernel/engine_settings.h"
#include "engine/kernel/kernel_host.h"
#include "engine/kernel/kernel_tables.h"
#include "engine/kernel/pass_plan.h"
#include "engine/kernel/target_link.h"

namespace qv {

// A bad argument gets its box and the answer false, or none. While nothing is loaded, everything is refused without a
// box: the windows may still have requests under way when a run ends. Terms are counted from 0.
class Kernel {
public:
    // The kernel returns to `source` whenever a rule block has to be read again.
    Kernel(KernelHost& host, ProjectSource& source) : host_(host), source_(source) {}
    // The plan of the pass points into the tables, which therefore stay where they are.
    Kernel(const Kernel&) = delete;
    Kernel& operator=(const Kernel&) = delete;

    EngineSettings& settings() { return settings_; }
    const EngineSettings& settings() const { return settings_; }

    bool LoadKB();
    void ExitFuzzyTask();
    bool loaded() const { return loaded_; }
    const KernelTables& tables() const { return tables_; }  // empty unless loaded
    unsigned loadCount() const { return loadCount_; }       // tells one load from the next
    ArgumentChecks Checks() const { return {tables_, loaded_ ? &host_ : nullptr}; }

    // The target that takes every change from now on, or null.
    void ConnectTarget(TargetLink* target);
    bool connected() const { return target_ != nullptr; }

    // False once a change has failed to reach the target; no further one is sent until the next connection.
    bool changeApplied() const { return changeApplied_; }
    // The online link also stops the changes when it cannot read the target, and lets them go again on reconnecting.
    void SetChangeApplied(bool applied) { changeApplied_ = applied; }

    // ---- Values

    void FuzzyTask();
    // A pass that is no step of the run: the plots' grid points, which neither the trace nor the value log records.
    void ComputeQuietly();
    bool SetCrispValue(LvId id, double value);
    bool SetFuzzyValue(LvId id, int term, double degree);
    std::optional<CrispValueRecord> GetCrispValue(LvId id) const;
    std::optional<TermValuesRecord> GetFuzzyValues(LvId id, int termCount) const;
    std::optional<TermValuesRecord> GetXCoMValues(LvId id, int termCount) const;

    // What one IF part gave in the last pass: its aggregation, then the composition with each degree of support.
    bool GetAggrComp(int block, std::span<const TermRef> conditions, std::span<const double> dos,
                     std::span<double> degrees) const;

    // For sweeps over the codes of a loaded input or output, which need neither conversion nor check.
    void SetCrispCode(int index, Code code) { tables_.crispValues[index] = code; }
    // For the degrees of a FUZZY input that come from a target, by slot.
    void SetFuzzyCode(int slot, Code code) { tables_.fuzzyValues[slot] = code; }

    // ---- Variables

    bool SetBaseVarRange(LvId id, double min, double max);
    bool SetTargetBaseVarRange(LvId id, Code min, Code max);
    bool SetDefault(LvId id, double value);
    bool SetTermPoints(LvId id, int term, std::span<const TermPoint> points, TermShape shape);
    bool SetDefuzzification(LvId id, ItfcMethod method);

    // For learning: moves the peak of a term to `x`, and its neighbours' feet with it. A negative number is no term.
    bool MoveTermPeak(LvId id, double x, int leftTerm, int centreTerm, int rightTerm);

    // ---- Rules

    // Reads the block's operators and rules again. A block that cannot be read is left without rules.
    bool ReloadRuleBlock(int block);
    bool EditRule(const EditRuleCommand& edit);

    // For learning: changes the kernel's degree of support only, not the project's or the target's.
    bool SetDoS(int block, int rule, double dos);

private:
    // Every change to the tables but that of their values happens under one, so that the plan of the pass follows it.
    // A pass under one of the change's boxes reads the tables as they stand.
    class TableEdit {
    public:
        explicit TableEdit(Kernel& kernel) : kernel_(kernel) { ++kernel_.edits_; }
        ~TableEdit() {
            if (--kernel_.edits_ == 0)
                kernel_.plan_.Make(kernel_.tables_);
        }
        TableEdit(const TableEdit&) = delete;
        TableEdit& operator=(const TableEdit&) = delete;

    private:
        Kernel& kernel_;
    };

    void RunPass();
    KtVariable* Interface(LvId id);
    bool snapToGrid() const { return settings_.SuppGetOption(SUPPOPT_GRID_SNAP); }

    // Runs write(target) if the target is still taking changes.
    template <class Write>
    // A failed write shows a box, under which the run may end and take the tables with it.
    void WriteToTarget(Write write) {
        if (target_ && changeApplied_ && loaded_)
            changeApplied_ = write(*target_);
    }
    bool TargetResult() const { return !target_ || changeApplied_; }

    void SendInputTerm(const KtVariable& input, int term, bool shapeChanged);
    void SendOutputTerm(const KtVariable& output, int term, bool methodChanged, bool weightChanged);
    bool EditDoS(int block, int rule, double dos);
    bool EditConclusion(int block, int rule, TermRef conclusion);
    bool ReloadAndSendDegrees(int block);
    bool LearnTargetSlotForm(TargetLink& target, int block, int position, uint8_t slot);

    KernelHost& host_;
    ProjectSource& source_;
    EngineSettings settings_;
    KernelTables tables_;
    PassPlan plan_;  // of tables_, unless an edit is under way
    int edits_ = 0;
    bool loaded_ = false;
    unsigned loadCount_ = 0;
    unsigned endCount_ = 0;  // of ExitFuzzyTask

    TargetLink* target_ = nullptr;
    bool changeApplied_ = true;
    std::optional<bool> targetDoublesSlots_;  // found out by the first conclusion edit of a connection
};

}  // namespace qv
