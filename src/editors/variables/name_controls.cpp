#include "editors/variables/name_controls.h"

#include "debug/policy.h"
#include "model/records/interface.h"
#include "platform/win/module.h"
#include "platform/win/wizard_pages.h"
#include "resources/ids/variable_sheet.h"
#include "shell/services/colour_dialog.h"
#include "shell/services/engine.h"

namespace qv {
namespace {

int ButtonOf(ItfcKind kind) {
    return kind == ITFC_KIND_INPUT ? IDC_LVNAME_INPUT : kind == ITFC_KIND_OUTPUT ? IDC_LVNAME_OUTPUT : IDC_LVNAME_NONE;
}

}  // namespace

void NameControls::Init(const NameValues& values) {
    colour_ = values.colour;
    kind_ = values.choice.kind;
    UtSubclassEdit(dialog_.Item(IDC_LVNAME_NAME), EDITF_IDENT);
    dialog_.LimitText(IDC_LVNAME_NAME, kMaxNameLength);
    dialog_.LimitText(IDC_LVNAME_PARAM, kMaxInterfaceParamLength);
    dialog_.SetText(IDC_LVNAME_NAME, values.name);
    CheckKindButton();
    FillMethods();
}

void NameControls::UpdateEnabling() const {
    EnableParamStr();
    const DbgMode mode = DbgGetMode();
    if (mode == DBGMODE_NONE) {
        if (LvPropIsKindFixed(variable_))
            EnableControlRange(dialog_.window(), IDC_LVNAME_KINDGROUP, IDC_LVNAME_NONE, false);
        return;
    }

    // All that a running kernel can take is another crisp method for an output.
    for (const int id : {IDC_LVNAME_NAMELABEL, IDC_LVNAME_NAME, IDC_LVNAME_COLOUR})
        dialog_.Enable(id, false);
    for (int id = IDC_LVNAME_INPUT; id <= IDC_LVNAME_NONE; ++id)
        dialog_.Enable(id, id == ButtonOf(kind_));
    if (kind_ == ITFC_KIND_INPUT || variable_.method == ITFC_OUT_NO || variable_.method == ITFC_OUT_HYPERCOM ||
        mode == DBGMODE_ONLINEVIEW)
        EnableControlRange(dialog_.window(), IDC_LVNAME_KINDGROUP, IDC_LVNAME_METHOD, false);
}

bool NameControls::OnCommand(int id, int notification) {
    switch (id) {
    case IDC_LVNAME_INPUT: ChooseKind(ITFC_KIND_INPUT); return true;
    case IDC_LVNAME_OUTPUT: ChooseKind(ITFC_KIND_OUTPUT); return true;
    case IDC_LVNAME_NONE: ChooseKind(ITFC_KIND_NONE); return true;
    case IDC_LVNAME_COLOUR: colour_ = ColourChoose(dialog_.window(), colour_).value_or(colour_); return true;
    case IDC_LVNAME_METHOD:
        if (notification == LBN_SELCHANGE)
            LvPropUpdateParamStr();
        return true;
    default: return false;
    }
}

void NameControls::ChooseKind(ItfcKind kind) {
    if (kind == kind_)
        return;
    if (LvPropHasRoomFor(variable_, kind)) {
        kind_ = kind;
        CheckKindButton();
        FillMethods();
        return;
    }
    // Step back before the warning: an unchecked radio button that got the focus back would click itself again.
    CheckKindButton();
    dialog_.Focus(ButtonOf(kind_));
    LvPropCheckKind(variable_, kind);
}

void NameControls::CheckKindButton() const {
    CheckRadioButton(dialog_.window(), IDC_LVNAME_INPUT, IDC_LVNAME_NONE, ButtonOf(kind_));
}

void NameControls::FillMethods() {
    const ItemList list = dialog_.List(IDC_LVNAME_METHOD);
    list.Clear();
    for (const MethodLine line : LvPropMethodLines(variable_, kind_, creating_))
        list.Add(UtLoadString(line.textId), line.method);
    list.Select(kind_ == variable_.kind ? list.FindData(ItfcGetMethod(variable_)) : 0);
    LvPropUpdateParamStr();
}

// Only a crisp interface has a parameter string. What was typed survives a change between crisp methods.
void NameControls::LvPropUpdateParamStr() {
    EnableParamStr();
    const bool crisp = LvPropGetInterface().IsCrisp();
    if (crisp == paramStrShown_)
        return;
    paramStrShown_ = crisp;
    dialog_.SetText(IDC_LVNAME_PARAM, crisp ? variable_.paramStr : "");
    dialog_.SetChecked(IDC_LVNAME_HIDENAME, crisp && variable_.nameHidden);
}

void NameControls::EnableParamStr() const {
    const bool crisp = LvPropGetInterface().IsCrisp();
    for (const int id : {IDC_LVNAME_PARAMLABEL, IDC_LVNAME_PARAM})
        dialog_.Enable(id, crisp && !DbgIsRunning());
    dialog_.Enable(IDC_LVNAME_HIDENAME, crisp);
}

InterfaceChoice NameControls::LvPropGetInterface() const {
    const ItemList list = dialog_.List(IDC_LVNAME_METHOD);
    const int line = list.Selection();
    // No line is selected while the variable has a method that the present options do not offer.
    return {kind_, line < 0 ? ItfcGetMethod(variable_) : static_cast<ItfcMethod>(list.Data(line))};
}

NameValues NameControls::Read() const {
    return {dialog_.Text(IDC_LVNAME_NAME), colour_, LvPropGetInterface(), dialog_.Text(IDC_LVNAME_PARAM),
            dialog_.IsChecked(IDC_LVNAME_HIDENAME)};
}

bool NameControls::LvPropCheckNamePage() const {
    const NameValues values = Read();
    int errorPosition = 0;
    if (!values.paramStr.empty() &&
        !Engine().TSCheckIOMapping(dialog_.window(), values.paramStr.c_str(), &errorPosition)) {
        dialog_.Focus(IDC_LVNAME_PARAM);
        SendMessageA(dialog_.Item(IDC_LVNAME_PARAM), EM_SETSEL, errorPosition, -1);
        return false;
    }
    return LvPropCheckName(variable_, values);
}

}  // namespace qv
