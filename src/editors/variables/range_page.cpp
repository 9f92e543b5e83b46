#include "editors/variables/range_page.h"

#include <cmath>
#include <utility>

#include "debug/policy.h"
#include "engine/api/profile_codes.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "model/records/variable_list.h"
#include "platform/win/controls.h"
#include "platform/win/module.h"
#include "platform/win/wizard_pages.h"
#include "resources/ids/common.h"
#include "resources/ids/variable_sheet.h"
#include "shell/services/app.h"
#include "shell/services/kernel_updates.h"

namespace qv {
namespace {

// Posted, because the sheet sets the focus itself after WM_INITDIALOG. wParam is the control's id.
constexpr UINT kFocusLater = WM_APP;

}  // namespace

RangePage::RangePage(LingVar& variable, LvSheetMode mode, std::function<InterfaceChoice(HWND)> activated)
    : PropertyPage("LV2_RANGE"),
      variable_(variable),
      mode_(mode),
      activated_(std::move(activated)),
      range_(*this, variable.project),
      grid_(LvGetGridWork(variable)) {}

bool RangePage::OnInit() {
    range_.Init(LvGetRangeValues(variable_), variable_.baseVar);
    xStep_.Attach(Item(IDC_LVGRID_X));
    yStep_.Attach(Item(IDC_LVGRID_Y));
    SetChecked(IDC_LVGRID_SNAP, grid_.snapToGrid);
    LvPropShowGrid();

    SetText(IDC_LVDEGREE_MIN, "0.0");
    SetText(IDC_LVDEGREE_MAX, "1.0");
    SetText(IDC_LVDEGREE_MINCODE, std::to_string(grid_.minFuzzy));
    SetText(IDC_LVDEGREE_MAXCODE, std::to_string(grid_.maxFuzzy));

    if (mode_ == LvSheetMode::Grid)
        PostMessageA(window(), kFocusLater, IDC_LVGRID_X, 0);
    else if (mode_ == LvSheetMode::Range && ItfcIsDisplayOrForce(variable_))
        PostMessageA(window(), kFocusLater, IDC_LVRANGE_DEFAULT, 0);
    return true;
}

bool RangePage::OnCommand(int id, int notification) {
    if ((id == IDC_LVGRID_X || id == IDC_LVGRID_Y) && notification == EN_CHANGE)
        LvPropShowGridCounts();
    return range_.OnCommand(id);
}

std::optional<LRESULT> RangePage::OnMessage(UINT message, WPARAM wParam, LPARAM) {
    const int id = static_cast<int>(wParam);
    if (message == WMU_EDITCHANGED)
        TakeLimits();
    if (message == kFocusLater && IsWindowEnabled(Item(id)))
        Focus(id);
    return std::nullopt;
}

void RangePage::OnHelp() {
    AppHelp(window(), choice_.IsCrisp() ? HELP_VARIABLE_RANGE : HELP_VARIABLE_DEGREES);
}

void RangePage::OnActivate() {
    choice_ = activated_(window());
    const bool crisp = choice_.IsCrisp();
    SetText(IDC_LVPROP_DESCRIPTION, UtLoadString(crisp ? IDS_LVPROP_CRISP_RANGE : IDS_LVPROP_FUZZY_RANGE));
    ShowControls(IDC_LVRANGE_DEFAULTLABEL, IDC_LVRANGE_KEEPTERMS, crisp);
    ShowControls(IDC_LVDEGREE_MIN, IDC_LVDEGREE_MAXCODE, !crisp);
    ShowControls(IDC_LVGRID_GROUP, IDC_LVGRID_SNAP, HasGrid());
    if (!crisp)
        return;

    const bool editable = DbgIsOperationAllowed(DBGOP_EDITRANGE, DBGMODE_NONE, HasGrid());
    range_.LvPropEnableCodeRange();
    Enable(IDC_LVRANGE_MIN, editable);
    Enable(IDC_LVRANGE_MAX, editable);
    Enable(IDC_LVRANGE_KEEPTERMS, editable && HasGrid());
    if (HasGrid())
        LvPropShowGridGroup(editable);
}

void RangePage::ShowControls(int first, int last, bool shown) const {
    EnableControlRange(window(), first, last, shown);
    for (int id = first; id <= last; ++id)
        Show(id, shown);
}

void RangePage::LvPropShowGridGroup(bool editable) const {
    const EngineLimits& limits = variable_.project.limits();
    const bool freeDegrees = !limits.HasSingleDegreeStep();
    EnableControlRange(window(), IDC_LVGRID_GROUP, IDC_LVGRID_SNAP, editable);
    Enable(IDC_LVGRID_X, editable && limits.Restriction(RESTR_FREEXGRID) != 0);
    Enable(IDC_LVGRID_Y, editable && freeDegrees);
    Enable(IDC_LVGRID_SNAP, editable && freeDegrees);
}

void RangePage::LvPropShowGrid() {
    xStep_.Show(grid_.xGrid);
    yStep_.Show(grid_.yGrid);
    LvPropShowGridCounts();
}

void RangePage::LvPropShowGridCounts() const {
    SetText(IDC_LVGRID_XCOUNT, LvPropGridCount(grid_.max - grid_.min, xStep_.Read().value_or(0)));
    SetText(IDC_LVGRID_YCOUNT, LvPropGridCount(1, yStep_.Read().value_or(0)));
}

// The grid follows a new minimum or maximum at once.
void RangePage::TakeLimits() {
    const RangeValues typed = range_.Read();
    if (!(typed.min < typed.max) || !std::isfinite(typed.max - typed.min)) {
        range_.ShowLimits(grid_.min, grid_.max);
        ShowWarning(window(), IDS_LVPROP_RANGE_ORDER);
        return;
    }
    for (const int id : {IDC_LVRANGE_MIN, IDC_LVRANGE_MAX})
        ClearEditModified(Item(id));
    if (typed.min == grid_.min && typed.max == grid_.max)
        return;

    grid_.xGrid = xStep_.Read().value_or(0);
    grid_.yGrid = yStep_.Read().value_or(0);
    LvPropScaleGrid(variable_.project.limits(), grid_, typed.min, typed.max);
    LvPropShowGrid();
}

bool RangePage::OnLeave() {
    if (!choice_.IsCrisp())
        return true;
    // A limit that is still being typed is judged here; it must not report again when a message takes the focus.
    for (const int id : {IDC_LVRANGE_MIN, IDC_LVRANGE_MAX})
        ClearEditModified(Item(id));
    if (!range_.CheckBaseVar() || !range_.CheckNumbers(true))
        return false;
    TakeLimits();
    if (!ConfirmKeepingTerms())
        return false;
    if (!HasGrid())
        return true;

    grid_.snapToGrid = IsChecked(IDC_LVGRID_SNAP);
    if (LvPropCheckGrid(grid_, xStep_.Read().value_or(0), yStep_.Read().value_or(0)))
        return true;
    LvPropExplainGrid(variable_.project, grid_);
    PostMessageA(window(), kFocusLater, IDC_LVGRID_X, 0);
    return false;
}

bool RangePage::ConfirmKeepingTerms() const {
    const RangeGrowth growth = LvPropRangeGrowth(variable_, range_.Read());
    if (!IsChecked(IDC_LVRANGE_KEEPTERMS) || growth == RangeGrowth::Modest)
        return true;

    const int answer =
        growth == RangeGrowth::CutsOff
            ? UtMessageBoxId(window(), MB_OKCANCEL | MB_ICONINFORMATION, MBCAP_INFORMATION, IDS_LVPROP_NARROWER)
            : UtMessageBoxId(window(), MB_YESNOCANCEL | MB_ICONQUESTION, MBCAP_QUESTION, IDS_LVPROP_MUCH_WIDER);
    if (answer == IDCANCEL)
        return false;
    SetChecked(IDC_LVRANGE_KEEPTERMS, answer == IDYES);
    return true;
}

bool RangePage::OnApply() {
    if (!choice_.IsCrisp())
        return true;

    const RangeValues before = LvGetRangeValues(variable_);
    const bool gridChanged = HasGrid() && (grid_.snapToGrid != variable_.snapToGrid || grid_.xGrid != variable_.xGrid ||
                                           grid_.yGrid != variable_.yGrid);
    LvEdit edit(variable_);
    variable_.project.SetModified();
    LvSetBaseVar(variable_, range_.ReadBaseVar());
    const bool rangeChanged = LvPropStoreRange(variable_, range_.Read());
    if (gridChanged)
        LvSetResolution(variable_, grid_.xGrid, grid_.yGrid, grid_.snapToGrid, grid_.showGrid);
    if ((rangeChanged || gridChanged) && !LvApplyRangeChange(before)) {
        // There is no undo while debugging, and the kernel has not heard of the change yet.
        if (DbgIsRunning()) {
            edit.Revert();
            return true;
        }
        regretted_ = true;
    }

    if (DbgIsRunning())
        UpdateKernel(rangeChanged, gridChanged);
    else if (variable_.method == ITFC_OUT_FORCE)
        LvSetValue(variable_, variable_.defaultOutput);
    LvNotify(variable_, kLvRange);
    return true;
}

// False when that cost points and the user would rather have them back.
bool RangePage::LvApplyRangeChange(const RangeValues& before) {
    const bool complete = LvPropFitTerms(variable_, before, IsChecked(IDC_LVRANGE_KEEPTERMS));
    if (complete || !variable_.project.prompter().WantsConfirmations())
        return true;
    return UtMessageBoxId(window(), MB_YESNO | MB_ICONINFORMATION, MBCAP_INFORMATION, IDS_LVPROP_POINTS_LOST) != IDNO;
}

void RangePage::UpdateKernel(bool rangeChanged, bool gridChanged) {
    if (rangeChanged)
        LvEdSendRange(variable_);
    if (rangeChanged || gridChanged) {
        LvEdSendAllTermPoints(variable_);
        if (variable_.kind == ITFC_KIND_OUTPUT)
            LvEdRequestValue(variable_);
    }

    const bool valueFits = variable_.value >= variable_.min && variable_.value <= variable_.max;
    if (valueFits && variable_.method != ITFC_OUT_FORCE)
        return;
    LvSetValue(variable_, variable_.defaultOutput);
    if (variable_.kind == ITFC_KIND_INPUT && DbgIsOperationAllowed(DBGOP_PCVALUES))
        LvEdSendCrispValue(variable_, window(), variable_.defaultOutput);
}

}  // namespace qv
