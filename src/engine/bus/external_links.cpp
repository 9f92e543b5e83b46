/*
 * Lets a client read and set values without going over the bus itself. The calls that take `by`
 * and `variable` turn them into a table entry through Resolve, and a null from there ends the call
 * as a failure. From then on the work is done by the entry's own id, directly on the kernel.
 * Windows are told through engine_, which sends the messages.
 */
#include "engine/bus/external_links.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/code_values.h"

namespace qv {

// A `by` that is neither of the two forms gives null, just as a variable that is not found does.
const KtVariable* ExternalLinks::Resolve(int by, int variable) const {
    if (by == EXTLINK_BY_ID)
        return kernel_.Checks().Variable(variable);
    return by == EXTLINK_BY_INDEX ? kernel_.Checks().VariableAt(variable) : nullptr;
}

bool ExternalLinks::ExtLinkGetLvIndex(std::string_view name, int by, int& variable, int16_t& kind) const {
    const auto interfaces = kernel_.tables().interfaces();
    const auto found = std::ranges::find(interfaces, name, &KtVariable::name);
    if (found == interfaces.end())
        return false;
    // The kind is filled in for any `by`. If `by` is neither form, `variable` keeps its old
    // content and the call still returns true.
    kind = found->kind;
    if (by == EXTLINK_BY_ID)
        variable = found->id;
    else if (by == EXTLINK_BY_INDEX)
        variable = kernel_.tables().IndexOf(*found);
    return true;
}

bool ExternalLinks::ExtLinkIndexConversion(int value, int to, int& converted) const {
    if (to != EXTLINK_BY_ID && to != EXTLINK_BY_INDEX)
        return false;
    // The value is looked up in the form opposite to `to`: when an id is wanted, `value` is taken
    // as an index.
    const KtVariable* found = Resolve(to == EXTLINK_BY_ID ? EXTLINK_BY_INDEX : EXTLINK_BY_ID, value);
    if (found)
        converted = to == EXTLINK_BY_ID ? found->id : kernel_.tables().IndexOf(*found);
    return found != nullptr;
}

bool ExternalLinks::ExtLinkGetRange(int by, int variable, double& min, double& max) const {
    const KtVariable* found = Resolve(by, variable);
    if (!found)
        return false;
    min = found->range.shellMin;
    max = found->range.shellMax;
    return true;
}

int ExternalLinks::ExtLinkGetCrispValue(int by, int variable, double& value, bool announce) {
    const KtVariable* found = Resolve(by, variable);
    const std::optional<CrispValueRecord> record = found ? kernel_.GetCrispValue(found->id) : std::nullopt;
    if (!record)
        return 0;
    // This reads the kernel a second time for the windows. The caller gets the record read above,
    // from before they were told.
    if (announce)
        engine_.GetCrispValue(record->lvId);
    value = record->value;
    return record->valid ? EXTLINK_VALUE : EXTLINK_DEFAULT;
}

bool ExternalLinks::ExtLinkGetFuzzyValues(int by, int variable, int term, double* degrees, bool announce) {
    const KtVariable* found = Resolve(by, variable);
    if (!found)
        return false;
    const KernelTables& tables = kernel_.tables();
    std::span<const Code> codes = tables.DegreesOf(*found);
    // With five terms, term 2 writes one degree, while -1 or 5 writes the degrees of all terms, so
    // `degrees` then needs room for all.
    if (term >= 0 && term < found->terms.count())
        codes = codes.subspan(term, 1);
    const bool snap = kernel_.settings().SuppGetOption(SUPPOPT_GRID_SNAP);
    std::ranges::transform(codes, degrees, [&](Code code) { return CodeToDegree(tables, code, snap); });
    // The degrees are already written at this point, even if the announcement fails and the result
    // is false.
    return !announce || engine_.GetFuzzyValues(found->id, found->terms.count());
}

bool ExternalLinks::ExtLinkSetCrispValue(int by, int variable, double value) {
    const KtVariable* found = Resolve(by, variable);
    if (!found)
        return false;
    // Made first: a target that fails to take the value shows a box, under which the run may end.
    const KtVarRange& range = found->range;
    // The windows are shown the value held within the shell range, while the kernel is given the
    // caller's own number. With a range of 0 to 100, 130 is announced as 100. A NaN is announced
    // as the minimum, since fmax prefers the operand that is a number.
    const CrispValueRecord record = {found->id, std::fmin(std::fmax(value, range.shellMin), range.shellMax)};
    if (!kernel_.SetCrispValue(record.lvId, value))
        return false;
    engine_.bus().Send({nullptr, DBGM_CRISPVALUE, 0, reinterpret_cast<intptr_t>(&record)});
    return true;
}

bool ExternalLinks::ExtLinkSetFuzzyValue(int by, int variable, int term, double degree) {
    // The chain stops at the first failure, so the windows hear of the degrees only after the
    // kernel has taken the new one.
    const KtVariable* found = Resolve(by, variable);
    return found && kernel_.SetFuzzyValue(found->id, term, degree) &&
           engine_.GetFuzzyValues(found->id, found->terms.count());
}

bool ExternalLinks::ExtLinkNeuroChange4PMBF(double x, int by, int variable, int leftTerm, int centreTerm,
                                            int rightTerm) {
    const KtVariable* found = Resolve(by, variable);
    return found && kernel_.MoveTermPeak(found->id, x, leftTerm, centreTerm, rightTerm);
}

}  // namespace qv
