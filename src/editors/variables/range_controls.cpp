#include "editors/variables/range_controls.h"

#include <cmath>

#include "debug/policy.h"
#include "engine/api/profile_codes.h"
#include "model/records/project.h"
#include "platform/win/module.h"
#include "platform/win/wizard_pages.h"
#include "resources/ids/variable_sheet.h"

namespace qv {
namespace {

constexpr size_t kLongestNumber = 20;

}  // namespace

void RangeControls::Init(const RangeValues& values, const std::string& baseVar) {
    min_.Attach(dialog_.Item(IDC_LVRANGE_MIN), true);
    max_.Attach(dialog_.Item(IDC_LVRANGE_MAX), true);
    default_.Attach(dialog_.Item(IDC_LVRANGE_DEFAULT));
    minCode_.Attach(dialog_.Item(IDC_LVRANGE_MINCODE));
    maxCode_.Attach(dialog_.Item(IDC_LVRANGE_MAXCODE));
    for (const int id : {IDC_LVRANGE_DEFAULT, IDC_LVRANGE_MINCODE, IDC_LVRANGE_MAXCODE})
        dialog_.LimitText(id, kLongestNumber);
    UtSubclassEdit(dialog_.Item(IDC_LVRANGE_UNIT), EDITF_IDENT);
    dialog_.LimitText(IDC_LVRANGE_UNIT, kMaxNameLength);

    ShowLimits(values.min, values.max);
    default_.Show(values.defaultOutput);
    minCode_.Show(values.minCode);
    maxCode_.Show(values.maxCode);
    dialog_.SetText(IDC_LVRANGE_UNIT, baseVar);
}

void RangeControls::LvPropEnableCodeRange() const {
    const bool fixed = DbgIsRunning() || project_.options.baseType == BTYPE_DOUBLE;
    EnableControlRange(dialog_.window(), IDC_LVRANGE_MINCODE, IDC_LVRANGE_HIGHESTCODE, !fixed);
}

bool RangeControls::OnCommand(int id) {
    if (id == IDC_LVRANGE_LOWESTCODE)
        minCode_.Show(project_.limits().Restriction(RESTR_MINBVCODE));
    else if (id == IDC_LVRANGE_HIGHESTCODE)
        maxCode_.Show(project_.limits().Restriction(RESTR_MAXBVCODE));
    else
        return false;
    return true;
}

RangeValues RangeControls::Read() const {
    const auto read = [](const NumberField& field) { return field.Read().value_or(NAN); };
    return {read(min_), read(max_), read(default_), read(minCode_), read(maxCode_)};
}

std::string RangeControls::ReadBaseVar() const {
    return dialog_.Text(IDC_LVRANGE_UNIT);
}

void RangeControls::ShowLimits(double min, double max) {
    min_.Show(min);
    max_.Show(max);
}

bool RangeControls::CheckBaseVar() const {
    return !ReadBaseVar().empty() || dialog_.Refuse(IDC_LVRANGE_UNIT, IDS_LVPROP_NO_UNIT);
}

bool RangeControls::CheckNumbers(bool checkDefault) const {
    const std::optional<int> faulty = LvPropFindRangeFault(project_, Read(), checkDefault);
    if (faulty && IsWindowEnabled(dialog_.Item(*faulty)))
        dialog_.Focus(*faulty);
    return !faulty;
}

}  // namespace qv
