#include "editors/rules/block_controls.h"

#include <algorithm>
#include <utility>

#include "debug/policy.h"
#include "editors/rules/logic/io_lists.h"
#include "editors/rules/logic/operator_surface.h"
#include "editors/rules/rule_editors.h"
#include "model/records/interface.h"
#include "model/records/ling_var.h"
#include "model/records/names.h"
#include "model/records/project.h"
#include "platform/win/module.h"
#include "platform/win/window.h"
#include "resources/ids/project_tree.h"
#include "resources/ids/rule_blocks.h"
#include "shell/services/app.h"

namespace qv {
namespace {

constexpr char kOperatorPlotClass[] = "Quorvel_operator";
constexpr size_t kTypedNameLength = 16;
constexpr int kParLength = 8;
constexpr int kParScrollRange = 100;

std::vector<int> SelectedLines(HWND list) {
    const auto count = static_cast<int>(SendMessageA(list, LB_GETSELCOUNT, 0, 0));
    std::vector<int> lines(static_cast<size_t>(std::max(count, 0)));
    if (count > 0)
        SendMessageA(list, LB_GETSELITEMS, lines.size(), reinterpret_cast<LPARAM>(lines.data()));
    std::sort(lines.begin(), lines.end());
    return lines;
}

void ClearSelection(HWND list) {
    SendMessageA(list, LB_SETSEL, FALSE, -1);
}

std::vector<LingVar*> VariablesOf(HWND list) {
    std::vector<LingVar*> variables;
    const ItemList items(list);
    for (int line = 0; line < items.Count(); ++line)
        variables.push_back(reinterpret_cast<LingVar*>(items.Data(line)));
    return variables;
}

void FillWith(HWND list, const std::vector<LingVar*>& variables) {
    const ItemList items(list);
    for (LingVar* variable : variables)
        items.Add(variable->name, reinterpret_cast<LPARAM>(variable));
}

AggrOperator CheckedOperator(HWND dialog) {
    if (IsDlgButtonChecked(dialog, IDC_RBOP_MINMAX) == BST_CHECKED)
        return AGGR_MIN_MAX;
    return IsDlgButtonChecked(dialog, IDC_RBOP_MINAVG) == BST_CHECKED ? AGGR_MIN_AVG : AGGR_GAMMA;
}

}  // namespace

void LvListFillListBox(HWND listBox, std::span<const LingVar* const> excluded) {
    const ItemList items(listBox);
    for (const LingVar* variable : AppProject().variables()) {
        if (!ItfcIsDisplayOrForce(*variable) && std::find(excluded.begin(), excluded.end(), variable) == excluded.end())
            items.Add(variable->name, reinterpret_cast<LPARAM>(variable));
    }
}

void RbDlgSetTitle(HWND window, UINT titleId, const std::string& name) {
    const std::string title = UtLoadString(titleId);
    SetWindowTextA(window, (name.empty() ? title : title + ": " + name).c_str());
}

bool RbDlgAskCloseEditors(RuleBlock& block, HWND owner) {
    if (!RbGetEditorWindow(block))
        return true;
    if (!AskYesNo(owner, IDS_RB_CLOSE_EDITORS))
        return false;
    RbCloseEditors(block);
    return true;
}

// ---- Name and variables

void IoControls::Init(bool editable) {
    for (int id :
         {IDC_RBIO_INPUTS, IDC_RBIO_OUTPUTS, IDC_RBIO_PROJECT, IDC_RBIO_TOINPUTS, IDC_RBIO_TOOUTPUTS, IDC_RBIO_BACK})
        dialog_.Enable(id, editable);

    const HWND name = dialog_.Item(IDC_RBIO_NAME);
    UtSubclassEdit(name, EDITF_IDENT);
    UtSubclassEditNotify(name);
    dialog_.LimitText(IDC_RBIO_NAME, kTypedNameLength);
    // A longer name from a file is shown whole, and kept unless the user changes it.
    dialog_.SetText(IDC_RBIO_NAME, block_.name);

    FillWith(dialog_.Item(IDC_RBIO_INPUTS), block_.inputs);
    FillWith(dialog_.Item(IDC_RBIO_OUTPUTS), block_.outputs);
    std::vector<const LingVar*> used(block_.inputs.begin(), block_.inputs.end());
    used.insert(used.end(), block_.outputs.begin(), block_.outputs.end());
    LvListFillListBox(dialog_.Item(IDC_RBIO_PROJECT), used);
    for (int id : {IDC_RBIO_PROJECT, IDC_RBIO_INPUTS, IDC_RBIO_OUTPUTS})
        FitScrollWidth(dialog_.Item(id));

    RbDlgUpdateIoButtons();
    listsChanged_ = false;
}

void IoControls::RbDlgUpdateIoButtons() const {
    const bool editable = IsWindowEnabled(dialog_.Item(IDC_RBIO_PROJECT));
    const HWND project = dialog_.Item(IDC_RBIO_PROJECT);
    const bool offered = ItemList(project).Count() > 0 && !SelectedLines(project).empty();
    dialog_.Enable(IDC_RBIO_TOINPUTS, editable && offered);
    dialog_.Enable(IDC_RBIO_TOOUTPUTS, editable && offered);

    const HWND inputs = dialog_.Item(IDC_RBIO_INPUTS);
    const HWND outputs = dialog_.Item(IDC_RBIO_OUTPUTS);
    const bool hasLines = ItemList(inputs).Count() > 0 || ItemList(outputs).Count() > 0;
    const bool chosen = !SelectedLines(inputs).empty() || !SelectedLines(outputs).empty();
    dialog_.Enable(IDC_RBIO_BACK, editable && hasLines && chosen);
}

bool IoControls::OnCommand(int id, int notification) {
    switch (id) {
    case IDC_RBIO_PROJECT:
        ClearSelection(dialog_.Item(IDC_RBIO_INPUTS));
        ClearSelection(dialog_.Item(IDC_RBIO_OUTPUTS));
        break;
    case IDC_RBIO_INPUTS:
    case IDC_RBIO_OUTPUTS: ClearSelection(dialog_.Item(IDC_RBIO_PROJECT)); break;
    case IDC_RBIO_TOINPUTS:
    case IDC_RBIO_TOOUTPUTS:
    case IDC_RBIO_BACK:
        if (notification != BN_CLICKED)
            return true;
        // While debugging, the kernel holds the block's structure.
        if (!DbgIsRunning()) {
            if (id == IDC_RBIO_BACK)
                MoveBack();
            else
                MoveToBlock(id == IDC_RBIO_TOINPUTS ? IDC_RBIO_INPUTS : IDC_RBIO_OUTPUTS, id == IDC_RBIO_TOOUTPUTS);
        }
        RbDlgUpdateIoButtons();
        dialog_.Focus(IDC_RBIO_PROJECT);
        return true;
    default: return false;
    }
    RbDlgUpdateIoButtons();
    return true;
}

void IoControls::MoveToBlock(int targetId, bool outputs) {
    const HWND project = dialog_.Item(IDC_RBIO_PROJECT);
    const ItemList source(project);
    const ItemList target(dialog_.Item(targetId));
    const std::vector<int> lines = SelectedLines(project);

    const int limit = block_.project.limits().Restriction(outputs ? RESTR_RBOUTPUTS : RESTR_RBINPUTS);
    if (target.Count() + std::ssize(lines) > limit) {
        ShowWarning(dialog_.window(), outputs ? IDS_RB_OUTPUT_LIMIT : IDS_RB_INPUT_LIMIT, {limit});
        return;
    }

    std::vector<int> moved;
    bool refusedInput = false;
    for (int line : lines) {
        auto* variable = reinterpret_cast<LingVar*>(source.Data(line));
        if (outputs && variable->kind == ITFC_KIND_INPUT) {
            if (!std::exchange(refusedInput, true))
                ShowInformation(dialog_.window(), IDS_RB_INPUT_AS_OUTPUT);
            continue;
        }
        target.Add(variable->name, reinterpret_cast<LPARAM>(variable));
        moved.push_back(line);
        listsChanged_ = true;
    }
    for (auto line = moved.rbegin(); line != moved.rend(); ++line)
        source.Remove(*line);
    ClearSelection(project);
    FitScrollWidth(target.Count() ? dialog_.Item(targetId) : project);
}

void IoControls::MoveBack() {
    listsChanged_ = true;
    const ItemList project(dialog_.Item(IDC_RBIO_PROJECT));
    for (int id : {IDC_RBIO_INPUTS, IDC_RBIO_OUTPUTS}) {
        const ItemList list(dialog_.Item(id));
        const std::vector<int> lines = SelectedLines(dialog_.Item(id));
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            project.Add(list.Text(*line), list.Data(*line));
            list.Remove(*line);
        }
    }
    FitScrollWidth(dialog_.Item(IDC_RBIO_PROJECT));
}

std::string IoControls::Name() const {
    return dialog_.Text(IDC_RBIO_NAME).substr(0, kMaxRuleBlockNameLength);
}

bool IoControls::CheckName() const {
    const std::string name = Name();
    if (name.empty()) {
        ShowError(dialog_.window(), IDS_RB_NAME_EMPTY);
        dialog_.Focus(IDC_RBIO_NAME);
        return false;
    }
    // Pasted text gets past the field's filter. A longer name from a file stays as long as it is not changed.
    if (name != block_.name && !CheckIdentifier(name, &block_.project.prompter())) {
        dialog_.Focus(IDC_RBIO_NAME);
        return false;
    }
    if (!RbIsNameUnique(block_, name)) {
        ShowError(dialog_.window(), IDS_RB_NAME_TAKEN, {name});
        dialog_.Focus(IDC_RBIO_NAME);
        return false;
    }
    return true;
}

std::vector<LingVar*> IoControls::Inputs() const {
    return VariablesOf(dialog_.Item(IDC_RBIO_INPUTS));
}

std::vector<LingVar*> IoControls::Outputs() const {
    return VariablesOf(dialog_.Item(IDC_RBIO_OUTPUTS));
}

void IoControls::RbDlgApplyIoLists() const {
    if (Name() != block_.name)
        RbSetName(block_, Name());
    RbDlgApplyIo(block_, Inputs(), Outputs());
}

// ---- Operators

void OperatorControls::Init() {
    working_ = block_.aggregation;
    const HWND window = dialog_.window();
    CheckRadioButton(window, IDC_RBOP_MINMAX, IDC_RBOP_GAMMA, IDC_RBOP_MINMAX + working_.op);
    par_.Attach(dialog_.Item(IDC_RBOP_PAR), true);
    dialog_.LimitText(IDC_RBOP_PAR, kParLength);
    par_.Show(working_.par);
    RbDlgShowOperatorNames();

    const HWND bar = dialog_.Item(IDC_RBOP_PARBAR);
    SetScrollRange(bar, SB_CTL, 0, kParScrollRange, FALSE);
    SetScrollPos(bar, SB_CTL, static_cast<int>(working_.par * kParScrollRange), TRUE);

    for (int id = IDC_RBOP_MINMAX; id <= IDC_RBOP_RESULTBSUM; ++id)
        dialog_.Enable(id, true);
    CheckRadioButton(window, IDC_RBOP_RESULTMAX, IDC_RBOP_RESULTBSUM,
                     block_.resultAggr == RESULT_AGGR_MAX ? IDC_RBOP_RESULTMAX : IDC_RBOP_RESULTBSUM);

    const RECT frame = RectInParent(dialog_.Item(IDC_RBOP_PLOTFRAME));
    DestroyWindow(dialog_.Item(IDC_RBOP_PLOT));
    constexpr int kSide = 10, kTop = 20, kBottom = 10;
    UtCreateWindow(kOperatorPlotClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                   {frame.left + kSide, frame.top + kTop, frame.right - kSide, frame.bottom - kBottom}, window,
                   IDC_RBOP_PLOT);
}

bool OperatorControls::OnCommand(int id) {
    if (id != IDC_RBOP_MINMAX && id != IDC_RBOP_MINAVG && id != IDC_RBOP_GAMMA)
        return false;
    working_.op = CheckedOperator(dialog_.window());
    RbDlgShowOperatorNames();
    RedrawPlot();
    return true;
}

ResultAggregation OperatorControls::resultAggregation() const {
    return dialog_.IsChecked(IDC_RBOP_RESULTMAX) ? RESULT_AGGR_MAX : RESULT_AGGR_BSUM;
}

void OperatorControls::RbDlgShowOperatorNames() const {
    std::string minMax = "Min Max", minAvg = "Min Avg", gamma = "Gamma";
    if (working_.op == AGGR_MIN_MAX && working_.par == 0)
        minMax = "Min";
    else if (working_.op == AGGR_MIN_MAX && working_.par == 1)
        minMax = "Max";
    else if (working_.op == AGGR_MIN_AVG && working_.par == 0)
        minAvg = "Min";
    else if (working_.op == AGGR_MIN_AVG && working_.par == 1)
        minAvg = "Avg";
    else if (working_.op == AGGR_GAMMA && working_.par == 0)
        gamma = "Prod";
    dialog_.SetText(IDC_RBOP_MINMAXNAME, minMax);
    dialog_.SetText(IDC_RBOP_MINAVGNAME, minAvg);
    dialog_.SetText(IDC_RBOP_GAMMANAME, gamma);
}

void OperatorControls::ShowPar(double value) {
    SetScrollPos(dialog_.Item(IDC_RBOP_PARBAR), SB_CTL, static_cast<int>(value * kParScrollRange), TRUE);
    par_.Show(value);
    RedrawPlot();
}

void OperatorControls::RedrawPlot() const {
    const HWND plot = dialog_.Item(IDC_RBOP_PLOT);
    InvalidateRect(plot, nullptr, TRUE);
    UpdateWindow(plot);
}

bool OperatorControls::RbDlgParScroll(HWND bar, int code, int thumb) {
    if (bar != dialog_.Item(IDC_RBOP_PARBAR))
        return false;
    const std::optional<ParStep> step =
        qv::RbDlgParScroll(block_.project.limits(), working_.op, working_.par, code, thumb);
    if (!step)
        return false;
    if (step->par) {
        working_.par = *step->par;
        RbDlgShowOperatorNames();
    }
    ShowPar(step->shown);
    return true;
}

bool OperatorControls::RbDlgParEdited(int id) {
    if (id != IDC_RBOP_PAR)
        return false;
    if (!dialog_.Text(IDC_RBOP_PAR).empty()) {
        if (const std::optional<double> typed = par_.Read()) {
            working_.par = block_.project.limits().QuantisePar(working_.op, *typed);
            RbDlgShowOperatorNames();
        } else {
            MessageBeep(MB_OK);
        }
    }
    ShowPar(working_.par);
    return true;
}

}  // namespace qv
