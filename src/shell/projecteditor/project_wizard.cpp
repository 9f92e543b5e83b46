// WIZARD: collects the plan of a project page by page. A page is checked and stored whenever it is left.
#include <algorithm>

#include "base/text.h"
#include "debug/policy.h"
#include "model/records/name_schemes.h"
#include "model/records/project.h"
#include "platform/win/controls.h"
#include "platform/win/module.h"
#include "platform/win/number_field.h"
#include "platform/win/wizard_pages.h"
#include "resources/ids/commands.h"
#include "resources/ids/project_wizards.h"
#include "shell/projecteditor/count_dialog.h"
#include "shell/projecteditor/generation_run.h"
#include "shell/projecteditor/logic/wizard_checks.h"
#include "shell/projecteditor/logic/wizard_steps.h"
#include "shell/projecteditor/project_wizards.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/services/addon.h"
#include "shell/services/app.h"
#include "shell/services/frame.h"

namespace qv {
namespace {

// In the order of WizPage.
constexpr WizardPage kPages[] = {
    {IDC_WIZ_START_FIRST, IDC_WIZ_START_LAST, IDS_WIZ_PAGE_START, HELP_WIZ_START},
    {IDC_WIZ_COUNTS_FIRST, IDC_WIZ_COUNTS_LAST, IDS_WIZ_PAGE_COUNTS, HELP_WIZ_COUNTS},
    {IDC_WIZ_VARIABLE_FIRST, IDC_WIZ_VARIABLE_LAST, IDS_WIZ_PAGE_VARIABLE, HELP_WIZ_VARIABLE},
    {IDC_WIZ_OUTPUT_FIRST, IDC_WIZ_OUTPUT_LAST, IDS_WIZ_PAGE_OUTPUT, HELP_WIZ_OUTPUT},
    {IDC_WIZ_RULES_FIRST, IDC_WIZ_RULES_LAST, IDS_WIZ_PAGE_RULES, HELP_WIZ_RULES},
};

// Ties an edit field to the count it holds. ReadCounts, ShowCounts and the fallback in
// OnCountChanged all go through the table below, so a count that is missing there is neither read
// nor shown.
struct CountField {
    int id;
    int GenCounts::*count;
};

constexpr CountField kCountFields[] = {
    {IDC_WIZ_INPUTS, &GenCounts::inputs},
    {IDC_WIZ_OUTPUTS, &GenCounts::outputs},
    {IDC_WIZ_INTERMEDIATES, &GenCounts::intermediates},
    {IDC_WIZ_INPUT_TERMS, &GenCounts::inputTerms},
    {IDC_WIZ_OUTPUT_TERMS, &GenCounts::outputTerms},
    {IDC_WIZ_INTER_TERMS, &GenCounts::intermediateTerms},
};

// Counts not named here keep the defaults of GenCounts. StoreStart returns to this plan when it
// drops one that came from samples.
GenPlan UsualPlan() {
    GenPlan plan;
    PrjGenSetCounts(plan, {.inputs = 2, .outputs = 1});
    return plan;
}

// The Show functions copy plan_ into the controls of a page and the Store functions copy them
// back, so plan_ is what survives between pages. step_ says which page is in view. Its variable
// counts only on the Variable and Output pages, and variable() may be called only there. Every
// move stores the present page first and then goes through ShowStep, or ends in Finish.
class ProjectWizard : public CountDialog {
public:
    ProjectWizard() : CountDialog("WIZARD") {}

    const GenPlan& plan() const { return plan_; }
    bool adding() const { return adding_; }

private:
    bool OnInit() override;
    bool OnCommand(int id, int notification) override;
    void OnHelp() override { AppHelp(window(), pages_.helpContext()); }
    void OnCountChanged(int id) override;

    void Next();
    void Back();
    void Finish();
    // Built anew for each use because adding_ and plan_ change from page to page. The last value
    // is the number of variables the samples brought, or 0 when the plan is not from samples.
    WizardChecks Checks() const { return {AppProject(), adding_, plan_.fromSamples ? plan_.counts.variables() : 0}; }
    GenVariable& variable() { return plan_.at(step_.variable); }

    void ShowStep(WizStep step);
    void ShowStart();
    void ShowCounts(const GenCounts& counts);
    void ShowVariable();
    void ListSchemes(int termCount);
    void ShowOutput();
    void ShowRules();
    void EnableRuleOptions();

    bool PrjWizStorePage();
    bool StoreStart();
    GenCounts ReadCounts() const;
    bool StoreCounts();
    bool StoreVariable();
    bool StoreRules();

    WizardPages pages_{kPages, IDC_WIZ_DESCRIPTION};
    WizStep step_;
    GenPlan plan_ = UsualPlan();
    bool adding_ = false;
    NumberField minimum_;
    NumberField maximum_;
    NumberField dos_;
};

bool ProjectWizard::OnInit() {
    CenterOnClientArea(window(), AppFrame());
    for (const CountField& field : kCountFields)
        AttachCounts({field.id});
    AttachCounts({IDC_WIZ_TERMS, IDC_WIZ_RULEBLOCKS});
    minimum_.Attach(Item(IDC_WIZ_MINIMUM));
    maximum_.Attach(Item(IDC_WIZ_MAXIMUM));
    dos_.Attach(Item(IDC_WIZ_DOS));
    UtSubclassEdit(Item(IDC_WIZ_NAME), EDITF_IDENT);
    LimitText(IDC_WIZ_NAME, kMaxNameLength);
    CheckRadioButton(window(), IDC_WIZ_ADD, IDC_WIZ_NEW, IDC_WIZ_NEW);
    ShowStep({});
    // ShowStep has already set the focus, and WM_INITDIALOG expects false in that case.
    return false;
}

bool ProjectWizard::OnCommand(int id, int notification) {
    switch (id) {
    case IDOK:  // Enter, where no button is the default one
    case IDC_WIZ_NEXT: Next(); break;
    case IDC_WIZ_BACK: Back(); break;
    case IDC_WIZ_FINISH:
        // Finishing from the start page is refused, so StoreStart has run at least once before the
        // dialog can end with OK, and adding() then holds the user's choice.
        if (step_.page != WizPage::Start && PrjWizStorePage())
            Finish();
        break;
    case IDC_WIZ_HELP: OnHelp(); break;
    case IDC_WIZ_MAKE_RULES:
    case IDC_WIZ_RANDOM_DOS:
    case IDC_WIZ_FIXED_DOS: EnableRuleOptions(); break;
    default: return Dialog::OnCommand(id, notification);
    }
    return true;
}

// Variable counts and the number of rule blocks are replaced by a corrected value. Term counts are
// checked instead, and a refused one falls back to the value last stored in plan_, not to the one
// typed before it.
void ProjectWizard::OnCountChanged(int id) {
    const WizardChecks checks = Checks();
    switch (id) {
    case IDC_WIZ_INPUTS: return ShowCounts(checks.CorrectVariableCount(ReadCounts(), ITFC_KIND_INPUT));
    case IDC_WIZ_OUTPUTS: return ShowCounts(checks.CorrectVariableCount(ReadCounts(), ITFC_KIND_OUTPUT));
    case IDC_WIZ_INTERMEDIATES: return ShowCounts(checks.CorrectVariableCount(ReadCounts(), ITFC_KIND_NONE));
    case IDC_WIZ_TERMS:
        // On other pages step_.variable need not be the variable this field was filled for, so
        // neither its old count nor its schemes could be looked up.
        if (step_.page != WizPage::Variable)
            return;
        if (!checks.CheckTermCount(Count(id)))
            SetCount(id, plan_.TermCountOf(step_.variable));
        return ListSchemes(Count(id));
    case IDC_WIZ_RULEBLOCKS: SetCount(id, checks.CorrectRuleBlockCount(Count(id))); return EnableRuleOptions();
    default:
        // The search result is used without a test for the end of the table. That holds because
        // the attached fields that reach this case are the three term counts, and all of them are
        // in kCountFields. A new count field needs a row there or a case of its own.
        if (!checks.CheckTermCount(Count(id)))
            SetCount(id, plan_.counts.*std::ranges::find(kCountFields, id, &CountField::id)->count);
    }
}

// ---- Moving between the pages

void ProjectWizard::Next() {
    // A refused page stays in view. After the last page there is no next step; answering no to the
    // question leaves that page open, with its values already stored.
    if (!PrjWizStorePage())
        return;
    if (const std::optional<WizStep> next = WizNextStep(plan_, step_))
        ShowStep(*next);
    else if (AskYesNo(window(), IDS_WIZ_ASK_FINISH))
        Finish();
}

void ProjectWizard::Back() {
    // Going back stores the page as well, so a page with refused input cannot be left in this
    // direction either. The result is dereferenced unchecked, which relies on each page but the
    // first having a predecessor.
    if (step_.page != WizPage::Start && PrjWizStorePage())
        ShowStep(*WizPreviousStep(plan_, step_));
}

void ProjectWizard::Finish() {
    plan_.openRules = Addon() != nullptr;
    // The user may finish as early as the counts page, without having seen the pages of the
    // variables. Names are therefore checked once more for the whole plan, and a refusal keeps the
    // dialog open.
    if (Checks().CheckAllNames(plan_))
        End(IDOK);
}

// ---- Showing a page

void ProjectWizard::ShowStep(WizStep step) {
    // Indexed by WizPage like kPages; a new page needs an entry in both, at the same place.
    constexpr int kFirstFields[] = {IDC_WIZ_NEXT, IDC_WIZ_INPUTS, IDC_WIZ_NAME, IDC_WIZ_NEXT, IDC_WIZ_RULEBLOCKS};
    // Must come before the page is filled, because ShowVariable and ShowOutput find their variable
    // through step_.
    step_ = step;
    const int page = static_cast<int>(step.page);
    pages_.Show(window(), page);
    switch (step.page) {
    case WizPage::Start: ShowStart(); break;
    case WizPage::Counts: ShowCounts(plan_.counts); break;
    case WizPage::Variable: ShowVariable(); break;
    case WizPage::Output: ShowOutput(); break;
    case WizPage::Rules: ShowRules(); break;
    }
    // The focus moves before the buttons are disabled. After a click on Back that leads to the
    // start page, that button still has the focus, and disabling it first would leave the keyboard
    // on a dead control.
    Focus(kFirstFields[page]);
    Enable(IDC_WIZ_BACK, step.page != WizPage::Start);
    Enable(IDC_WIZ_FINISH, step.page != WizPage::Start);
}

void ProjectWizard::ShowStart() {
    Enable(IDC_WIZ_ADD, !DbgIsRunning());
}

// Takes the counts as an argument because OnCountChanged shows corrected values that do not reach
// plan_ until StoreCounts accepts the page.
void ProjectWizard::ShowCounts(const GenCounts& counts) {
    for (const CountField& field : kCountFields) {
        // Rewriting the field that was just entered would take its selection away.
        if (Text(field.id) != std::to_string(counts.*field.count))
            SetCount(field.id, counts.*field.count);
    }
    Enable(IDC_WIZ_INTERMEDIATES, !plan_.fromSamples);
    Enable(IDC_WIZ_INTER_TERMS, !plan_.fromSamples);
}

void ProjectWizard::ShowVariable() {
    const ItfcKind kind = plan_.KindOf(step_.variable);
    const UINT kindName = kind == ITFC_KIND_INPUT    ? IDS_WIZ_INPUT
                          : kind == ITFC_KIND_OUTPUT ? IDS_WIZ_OUTPUT
                                                     : IDS_WIZ_INTERMEDIATE;
    SetText(IDC_WIZ_VARIABLE_TITLE, Format("%s %d.", UtLoadString(kindName).c_str(), plan_.NumberOf(step_.variable)));
    SetText(IDC_WIZ_NAME, variable().name);
    minimum_.Show(variable().min);
    maximum_.Show(variable().max);
    SetCount(IDC_WIZ_TERMS, plan_.TermCountOf(step_.variable));
    // Emptied first so that ListSchemes finds no selection left from the previous variable and
    // starts from the stored nameScheme of this one.
    List(IDC_WIZ_SCHEME).Clear();
    if (!variable().fuzzyValued())
        return ListSchemes(Count(IDC_WIZ_TERMS));
    // The terms of such a variable come from the samples. They appear as one entry, and of the
    // controls from the name to the end of the page only the name stays enabled, which depends on
    // the order of the resource ids.
    List(IDC_WIZ_SCHEME).Select(List(IDC_WIZ_SCHEME).Add(Join(variable().sampleTerms, ", ")));
    EnableControlRange(window(), IDC_WIZ_NAME + 1, IDC_WIZ_VARIABLE_LAST, false);
}

// What the user has just chosen stays chosen, if it has that many names.
void ProjectWizard::ListSchemes(int termCount) {
    const ItemList list = List(IDC_WIZ_SCHEME);
    // Read before the list is cleared. Each entry carries its scheme as data, so the choice can be
    // found again by value. If a scheme for 3 names was chosen and the count becomes 5, it is not
    // among the new entries, the search gives a negative index, and the first entry is selected.
    const LPARAM chosen = list.Selection() >= 0 ? list.Data(list.Selection()) : variable().nameScheme;
    list.Clear();
    for (const int scheme : NameSchemesFor(termCount))
        list.Add(UtLoadString(scheme), scheme);
    list.Select(std::max(0, list.FindData(chosen)));
}

void ProjectWizard::ShowOutput() {
    SetText(IDC_WIZ_OUTPUT_NAME, Format("< %s >.", variable().name.c_str()));
    CheckRadioButton(window(), IDC_WIZ_COM, IDC_WIZ_MOM, variable().meanOfMaximum ? IDC_WIZ_MOM : IDC_WIZ_COM);
}

void ProjectWizard::ShowRules() {
    SetCount(IDC_WIZ_RULEBLOCKS, plan_.ruleBlocks);
    SetChecked(IDC_WIZ_MAKE_RULES, plan_.rules != GenRules::None);
    // Without rules the fixed degree is the one marked, so it is preselected as soon as the user
    // asks for rules.
    CheckRadioButton(window(), IDC_WIZ_RANDOM_DOS, IDC_WIZ_FIXED_DOS,
                     plan_.rules == GenRules::RandomDos ? IDC_WIZ_RANDOM_DOS : IDC_WIZ_FIXED_DOS);
    dos_.Show(plan_.fixedDos);
    EnableRuleOptions();
}

// Rules can be made for exactly one rule block. Raising the count from 1 to 2 clears the check box
// and disables everything here; going back to 1 enables the box again but leaves it unchecked. The
// box must be cleared before it is read, since the other controls follow its state.
void ProjectWizard::EnableRuleOptions() {
    const bool single = Count(IDC_WIZ_RULEBLOCKS) == 1;
    if (!single)
        SetChecked(IDC_WIZ_MAKE_RULES, false);
    const bool rules = IsChecked(IDC_WIZ_MAKE_RULES);
    Enable(IDC_WIZ_DOS, rules && IsChecked(IDC_WIZ_FIXED_DOS));
    Enable(IDC_WIZ_FIXED_DOS, rules);
    Enable(IDC_WIZ_RANDOM_DOS, rules);
    Enable(IDC_WIZ_MAKE_RULES, single);
}

// ---- Storing a page

bool ProjectWizard::PrjWizStorePage() {
    switch (step_.page) {
    case WizPage::Start: return StoreStart();
    case WizPage::Counts: return StoreCounts();
    case WizPage::Variable: return StoreVariable();
    case WizPage::Output: variable().meanOfMaximum = IsChecked(IDC_WIZ_MOM); return true;
    case WizPage::Rules: return StoreRules();
    }
    return false;
}

bool ProjectWizard::StoreStart() {
    adding_ = IsChecked(IDC_WIZ_ADD);
    // Only a plan from samples is discarded. A plan entered by hand survives a visit to the start
    // page, while samples are imported again each time the page is left with that choice.
    if (plan_.fromSamples)
        plan_ = UsualPlan();
    if (!IsChecked(IDC_WIZ_SAMPLES))
        return true;
    std::optional<SampleImport> samples = PrjGenImportSamples(window());
    if (samples)
        plan_ = std::move(samples->plan);
    // Without an import the page stays, and plan_ is already back to the usual plan if it held
    // samples before.
    return samples.has_value();
}

GenCounts ProjectWizard::ReadCounts() const {
    GenCounts counts;
    for (const CountField& field : kCountFields)
        counts.*field.count = Count(field.id);
    return counts;
}

bool ProjectWizard::StoreCounts() {
    const GenCounts counts = ReadCounts();
    for (const CountField& field : kCountFields)
        ClearEditModified(Item(field.id));  // one warning is enough
    // Until this check passes plan_ is untouched, so a refused page changes nothing.
    if (!Checks().CheckCounts(counts))
        return false;
    PrjGenSetCounts(plan_, counts);
    if (plan_.fromSamples)
        PrjGenWidenOutputs(plan_);
    return true;
}

// The name is stored as soon as it passes, even if the range is refused afterwards. Range, term
// count and scheme are stored together, after the last check.
bool ProjectWizard::StoreVariable() {
    SettleCounts({IDC_WIZ_TERMS});
    const std::string name = Text(IDC_WIZ_NAME);
    if (!Checks().CheckName(plan_, step_.variable, name)) {
        Focus(IDC_WIZ_NAME);
        return false;
    }
    variable().name = name;
    // The remaining controls are disabled for this kind of variable and hold nothing to store.
    if (variable().fuzzyValued())
        return true;

    const std::optional<double> min = minimum_.Read();
    const std::optional<double> max = maximum_.Read();
    if (!min || !max)
        return Refuse(IDC_WIZ_MINIMUM, IDS_WIZ_EMPTY_RANGE);
    if (!Checks().CheckRange(*min, *max)) {
        Focus(IDC_WIZ_MINIMUM);
        return false;
    }
    if (!Checks().CheckTermCount(Count(IDC_WIZ_TERMS)))
        return false;
    // Rebuilds the list for the final count, so that the scheme read from the selection below has
    // a name for each term.
    ListSchemes(Count(IDC_WIZ_TERMS));
    variable().min = *min;
    variable().max = *max;
    variable().termCount = Count(IDC_WIZ_TERMS);
    variable().nameScheme = static_cast<int>(List(IDC_WIZ_SCHEME).Data(List(IDC_WIZ_SCHEME).Selection()));
    return true;
}

bool ProjectWizard::StoreRules() {
    ClearEditModified(Item(IDC_WIZ_RULEBLOCKS));
    // Called directly so that the count is corrected and the options follow it before they are
    // read. With 2 blocks accepted, the check box is cleared here and the plan gets
    // GenRules::None.
    OnCountChanged(IDC_WIZ_RULEBLOCKS);
    plan_.ruleBlocks = Count(IDC_WIZ_RULEBLOCKS);
    plan_.rules = !IsChecked(IDC_WIZ_MAKE_RULES)  ? GenRules::None
                  : IsChecked(IDC_WIZ_RANDOM_DOS) ? GenRules::RandomDos
                                                  : GenRules::FixedDos;
    // The degree is read only when it is used, so a leftover in the disabled field cannot hold the
    // user on the page.
    if (plan_.rules != GenRules::FixedDos)
        return true;
    const std::optional<double> dos = dos_.Read();
    // Both ends are allowed: 0 and 1 pass, 1.5 is refused.
    if (!dos || *dos < 0 || *dos > 1)
        return Refuse(IDC_WIZ_DOS, IDS_WIZ_DOS_RANGE);
    plan_.fixedDos = *dos;
    return true;
}

}  // namespace

bool PrjWizShow(HWND frame) {
    ProjectWizard wizard;
    if (wizard.RunModal(frame) != IDOK)
        return false;
    // The new project is requested only after the wizard ended with OK, so cancelling leaves the
    // present project as it is. If the frame refuses the command, the plan is dropped and nothing
    // is generated.
    if (!wizard.adding() && !FrameCommand(IDM_NEW))
        return false;
    PrjGenRun(wizard.plan());
    WsRestoreEditor(true);
    return true;
}

}  // namespace qv
