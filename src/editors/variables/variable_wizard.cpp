/*
 * Leads the user through pages for name, range, terms and texts in a modal dialog that works on a
 * plan. LvWizRun makes the plan from the variable, the dialog changes it, and LvWizFinish brings
 * it into the variable after OK. LvWizCheckPage has to succeed before Back, Next or Finish takes
 * effect, and it carries the name and range from the controls into the plan. The texts are the
 * exception: they go straight into the variable.
 */
#include "editors/variables/variable_wizard.h"

#include <cmath>

#include "debug/policy.h"
#include "editors/variables/name_controls.h"
#include "editors/variables/range_controls.h"
#include "editors/variables/spread_controls.h"
#include "editors/variables/text_controls.h"
#include "platform/win/module.h"
#include "platform/win/wizard_pages.h"
#include "resources/ids/project_wizards.h"
#include "resources/ids/variable_sheet.h"
#include "shell/services/app.h"
#include "shell/services/kernel_updates.h"

namespace qv {
namespace {

// Both in the order of LvWizPage.
constexpr WizardPage kPages[] = {
    {IDC_LVNAME_GROUP, IDC_LVNAME_METHOD, IDS_LVWIZ_NAME_PAGE, HELP_VARIABLE_NAME},
    {IDC_LVRANGE_GROUP, IDC_LVRANGE_UNIT, IDS_LVWIZ_RANGE_PAGE, HELP_VARIABLE_RANGE},
    {IDC_LVTERMS_GROUP, IDC_LVTERMS_PREVIEW, IDS_LVWIZ_TERMS_PAGE, HELP_VARIABLE_TERMS},
    {IDC_LVTEXT_GROUP, IDC_LVTEXT_COMMENT, IDS_LVWIZ_COMMENT_PAGE, HELP_VARIABLE_COMMENT},
};
constexpr int kFirstFields[] = {IDC_LVNAME_NAME, IDC_LVRANGE_MIN, IDC_LVTERMS_COUNT, IDC_LVTEXT_EXPLANATION};

class VariableWizard : public Dialog {
public:
    VariableWizard(LingVar& variable, LvWizPlan& plan)
        : Dialog("LV_WIZARD"),
          variable_(variable),
          plan_(plan),
          name_(*this, variable, plan.mode == LvWizMode::New),
          range_(*this, variable.project),
          spread_(*this, plan) {}

private:
    bool OnInit() override;
    bool OnCommand(int id, int notification) override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnHelp() override { AppHelp(window(), pages_.helpContext()); }

    LvWizPage page() const { return static_cast<LvWizPage>(pages_.current()); }
    void LvWizShowPage(LvWizPage page);
    bool LvWizCheckPage();
    bool TakeRangePage();

    LingVar& variable_;
    LvWizPlan& plan_;
    WizardPages pages_{kPages, IDC_LVPROP_DESCRIPTION};
    NameControls name_;
    RangeControls range_;
    SpreadControls spread_;
};

bool VariableWizard::OnInit() {
    name_.Init(plan_.identity);
    range_.Init(plan_.range, plan_.baseVar);
    spread_.Init();
    LvPropInitTexts(*this, variable_);
    CenterOnClientArea(window(), AppFrame());
    LvWizShowPage(LvWizFirstPage(plan_));
    // During WM_INITDIALOG, false keeps Windows from setting the focus itself; LvWizShowPage has
    // already handed over the page's first field.
    return false;
}

bool VariableWizard::OnCommand(int id, int notification) {
    if (name_.OnCommand(id, notification) || range_.OnCommand(id) || spread_.OnCommand(id))
        return true;
    // On the last page Next does the work of Finish, so LvWizNextPage is never asked for a page
    // beyond it.
    if (id == IDC_LVWIZ_NEXT && page() == LvWizPage::Comment)
        id = IDC_LVWIZ_FINISH;

    switch (id) {
    case IDC_LVWIZ_BACK:
        // Going back checks the page too, so refused values have to be corrected first.
        if (page() != LvWizFirstPage(plan_) && LvWizCheckPage())
            LvWizShowPage(LvWizPreviousPage(plan_, page()));
        return true;
    case IDC_LVWIZ_NEXT:
        if (LvWizCheckPage())
            LvWizShowPage(LvWizNextPage(plan_, page()));
        return true;
    case IDC_LVWIZ_FINISH:
        // Only the current page needs checking: those before it were checked on leaving, and those
        // not reached keep what LvWizInit planned.
        if (LvWizCheckPage())
            End(IDOK);
        return true;
    case IDC_LVWIZ_HELP: OnHelp(); return true;
    case IDCANCEL: End(IDCANCEL); return true;
    default: return false;
    }
}

std::optional<LRESULT> VariableWizard::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WMU_EDITCHANGED)
        spread_.TakeField(static_cast<int>(wParam));
    else if (message == WM_HSCROLL)
        spread_.OnScroll(reinterpret_cast<HWND>(lParam), LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
    else if (message == WM_CHAR && wParam == VK_ESCAPE)
        End(IDCANCEL);
    else
        return std::nullopt;
    return 0;
}

void VariableWizard::LvWizShowPage(LvWizPage page) {
    const int index = static_cast<int>(page);
    pages_.Show(window(), index, kFirstFields[index]);
    Enable(IDC_LVWIZ_BACK, page != LvWizFirstPage(plan_));
    const std::string title = UtLoadString(IDS_LVWIZ_TITLE);
    // The name page shows the bare title, as a typed name enters the plan only when that page is
    // checked.
    SetWindowTextA(window(), (page == LvWizPage::Name ? title : title + ": " + plan_.identity.name).c_str());

    if (page == LvWizPage::Name) {
        name_.UpdateEnabling();
        // Has to follow UpdateEnabling to have the last word: in a copy the choice of kind stays
        // disabled.
        if (plan_.mode == LvWizMode::Copy)
            EnableControlRange(window(), IDC_LVNAME_KINDGROUP, IDC_LVNAME_NONE, false);
    } else if (page == LvWizPage::Range) {
        range_.LvPropEnableCodeRange();
    } else if (page == LvWizPage::Terms) {
        spread_.UpdateEnabling();
    }
}

// Takes the page's values into the plan; false, after a message, when they are not usable.
bool VariableWizard::LvWizCheckPage() {
    switch (page()) {
    case LvWizPage::Name:
        if (!name_.LvPropCheckNamePage())
            return false;
        plan_.identity = name_.Read();
        return true;
    case LvWizPage::Range: return TakeRangePage();
    case LvWizPage::Terms: return spread_.TakePage();
    case LvWizPage::Comment: LvPropApplyTexts(*this, variable_, plan_.mode != LvWizMode::Copy); return true;
    }
    return false;
}

bool VariableWizard::TakeRangePage() {
    RangeValues typed = range_.Read();
    // Equal bounds are refused as well: 5 to 5 counts as empty.
    if (typed.min >= typed.max)
        return Refuse(IDC_LVRANGE_MIN, IDS_WIZ_EMPTY_RANGE);
    // The default needs no check: it is pulled into the range.
    if (!range_.CheckNumbers(false) || !range_.CheckBaseVar())
        return false;
    // A field that yields no number keeps the default that the plan had.
    if (std::isnan(typed.defaultOutput))
        typed.defaultOutput = plan_.range.defaultOutput;
    // The plan is touched only after every check, so a refused page leaves its range and base
    // variable as they were.
    plan_.range = typed;
    plan_.baseVar = range_.ReadBaseVar();
    return true;
}

}  // namespace

bool LvWizRun(HWND owner, LingVar& variable, LvWizMode mode, ItfcKind presetKind) {
    LvWizPlan plan = LvWizInit(variable, mode);
    // The proposal is dropped when there is no room for another interface of that kind, and the
    // kind from LvWizInit stands.
    if (mode == LvWizMode::New && LvPropHasRoomFor(variable, presetKind))
        plan.identity.choice.kind = presetKind;
    if (VariableWizard(variable, plan).RunModal(owner) != IDOK)
        return false;

    LvWizFinish(variable, plan);
    // Sent after LvWizFinish, so that the kernel gets the new points. A new or copied variable is
    // not in the project yet, so nothing is sent for it.
    if (mode == LvWizMode::Terms && DbgIsRunning())
        LvEdSendAllTermPoints(variable);
    return true;
}

}  // namespace qv
