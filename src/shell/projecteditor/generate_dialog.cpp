// GENERATE_PROJECT: fills a new project from a few numbers, or from the columns of a sample file.
#include "model/records/project.h"
#include "resources/ids/project_wizards.h"
#include "shell/projecteditor/count_dialog.h"
#include "shell/projecteditor/generation_run.h"
#include "shell/projecteditor/logic/wizard_checks.h"
#include "shell/projecteditor/project_wizards.h"
#include "shell/services/app.h"

namespace qv {
namespace {

constexpr int kUsualInputs = 3;
constexpr double kUndecidedDos = 0.5;
constexpr std::initializer_list<int> kCountFields = {IDC_GEN_INPUTS, IDC_GEN_OUTPUTS, IDC_GEN_INPUT_TERMS,
                                                     IDC_GEN_OUTPUT_TERMS, IDC_GEN_RULEBLOCKS};

// counts_ holds the counts as last accepted, and the fields show them. The number of rule blocks
// is kept in its field alone until OK, when MakePlan puts everything into plan_.
class GenerateDialog : public CountDialog {
public:
    GenerateDialog() : CountDialog("GENERATE_PROJECT", HELP_GENERATE_PROJECT) {}

    const GenPlan& plan() const { return plan_; }

private:
    bool OnInit() override {
        AttachCounts(kCountFields);
        // A limit of 2, say, gives 2 inputs and not the usual 3.
        counts_.inputs = std::min(kUsualInputs, Checks().InterfaceLimit(ITFC_KIND_INPUT));
        counts_.outputs = 1;
        ShowCounts();
        SetCount(IDC_GEN_RULEBLOCKS, plan_.ruleBlocks);
        return true;
    }

    // OK reaches the base class only if MakePlan succeeds, so a refused plan keeps the dialog
    // open.
    bool OnCommand(int id, int notification) override {
        if (id == IDC_GEN_IMPORT)
            ImportSamples();
        else if (id == IDC_GEN_HELP)
            OnHelp();
        else if (id != IDOK || MakePlan())
            return Dialog::OnCommand(id, notification);
        return true;
    }

    // The fitted count is written back even where the entry was in order. FitInterfaceCount
    // returns both counts, so with samples, where the checks know the number of variables, the
    // other field is shown anew as well.
    void OnCountChanged(int id) override {
        const WizardChecks checks = Checks();
        switch (id) {
        case IDC_GEN_INPUTS: counts_ = checks.FitInterfaceCount(counts_, ITFC_KIND_INPUT, Count(id)); break;
        case IDC_GEN_OUTPUTS: counts_ = checks.FitInterfaceCount(counts_, ITFC_KIND_OUTPUT, Count(id)); break;
        case IDC_GEN_INPUT_TERMS: return SetCount(id, counts_.inputTerms = checks.FitTermCount(Count(id)));
        case IDC_GEN_OUTPUT_TERMS: return SetCount(id, counts_.outputTerms = checks.FitTermCount(Count(id)));
        default: return SetCount(id, checks.FitRuleBlockCount(Count(id)));
        }
        SetCount(id, id == IDC_GEN_INPUTS ? counts_.inputs : counts_.outputs);
        if (samples_)
            ShowSplit();
    }

    // Made anew for each use, since samples_ may have changed; 0 stands for no samples.
    WizardChecks Checks() const { return {AppProject(), false, samples_ ? samples_->plan.counts.variables() : 0}; }

    void ShowSplit() const {
        SetCount(IDC_GEN_INPUTS, counts_.inputs);
        SetCount(IDC_GEN_OUTPUTS, counts_.outputs);
    }

    void ShowCounts() const {
        ShowSplit();
        SetCount(IDC_GEN_INPUT_TERMS, counts_.inputTerms);
        SetCount(IDC_GEN_OUTPUT_TERMS, counts_.outputTerms);
    }

    // Takes up whatever the fields hold, however it got there.
    void ReadCounts() {
        for (const int id : kCountFields)
            OnCountChanged(id);
    }

    void ImportSamples() {
        // Settled under the old samples, before they are replaced. Cancelling the import also
        // drops samples taken earlier.
        SettleCounts(kCountFields);
        samples_ = PrjGenImportSamples(window());
        SetText(IDC_GEN_SAMPLE_FILE, samples_ ? samples_->path : " ");
        if (!samples_)
            return Focus(IDOK);
        const GenCounts& found = samples_->plan.counts;
        // A split that already has the right total is kept: 3 inputs and 1 output stay for a file
        // of four variables, while one of five brings its own split.
        if (counts_.variables() != found.variables()) {
            counts_.inputs = found.inputs;
            counts_.outputs = found.outputs;
        }
        if (samples_->twoValued) {
            counts_.inputTerms = found.inputTerms;
            counts_.outputTerms = found.outputTerms;
        }
        ShowCounts();
    }

    bool MakePlan() {
        SettleCounts(kCountFields);
        ReadCounts();
        if (!Checks().CheckTotals(counts_))
            return false;
        // Starts over on each OK, so nothing of an earlier attempt stays in the plan.
        plan_ = samples_ ? samples_->plan : GenPlan{};
        PrjGenSetCounts(plan_, counts_);
        if (samples_)
            PrjGenWidenOutputs(plan_);
        plan_.ruleBlocks = Count(IDC_GEN_RULEBLOCKS);
        plan_.fixedDos = kUndecidedDos;
        return true;
    }

    GenCounts counts_;
    std::optional<SampleImport> samples_;
    GenPlan plan_;
};

}  // namespace

bool PrjGenShow(HWND frame) {
    GenerateDialog dialog;
    if (dialog.RunModal(frame) != IDOK)
        return false;
    // Runs after the dialog has closed; the plan is a reference into dialog, which is still in
    // scope.
    PrjGenRun(dialog.plan());
    return true;
}

}  // namespace qv
