// Changes to the variables of a running kernel, and their way to a connected target.
#include "engine/kernel/code_values.h"
#include "engine/kernel/kernel.h"
#include "engine/kernel/term_tables.h"

namespace qv {

bool Kernel::SetBaseVarRange(LvId id, double min, double max) {
    const TableEdit edit(*this);
    KtVariable* variable = Interface(id);
    return variable && StoreShellRange(variable->range, min, max);
}

bool Kernel::SetTargetBaseVarRange(LvId id, Code min, Code max) {
    const TableEdit edit(*this);
    KtVariable* variable = Interface(id);
    return variable && StoreCodeRange(variable->range, min, max);
}

bool Kernel::SetDefault(LvId id, double value) {
    const TableEdit edit(*this);
    KtVariable* variable = Interface(id);
    if (variable)
        variable->range.defaultValue = value;
    return variable != nullptr;
}

bool Kernel::SetTermPoints(LvId id, int term, std::span<const TermPoint> points, TermShape shape) {
    const TableEdit edit(*this);
    KtVariable* variable = Interface(id);
    if (!variable || !CheckTerm(Checks(), *variable, term, points.size(), shape))
        return false;

    if (variable->kind == ITFC_KIND_INPUT) {
        const KtTermItem& item = variable->terms.items[term];
        const std::pair before(item.kind, item.parameter);
        StoreTerm(tables_, *variable, term, points, shape);
        SendInputTerm(*variable, term, before != std::pair(item.kind, item.parameter));
    } else {
        const Code& weight = tables_.weights[variable->classOffset + term];
        const Code weightBefore = weight;
        const ItfcMethod methodBefore = variable->method;
        StoreTerm(tables_, *variable, term, points, shape);
        SendOutputTerm(*variable, term, variable->method != methodBefore, weight != weightBefore);
    }
    // Last, since the run may end while a box is open.
    ReportLimitedShape(Checks(), shape);
    return TargetResult();
}

void Kernel::SendInputTerm(const KtVariable& input, int term, bool shapeChanged) {
    const TermKind kind = input.terms.items[term].kind;
    if (kind == TERM_FOUR_POINT)
        WriteToTarget([&](TargetLink& target) { return target.TgtWriteFourPoints(input, term); });
    else if (kind == TERM_POLYLINE || kind == TERM_S_SHAPE)
        WriteToTarget([&](TargetLink& target) { return target.TgtWriteTermPoints(input, term); });
    if (shapeChanged)
        WriteToTarget([&](TargetLink& target) { return target.TgtWriteShape(input, term); });
}

void Kernel::SendOutputTerm(const KtVariable& output, int term, bool methodChanged, bool weightChanged) {
    WriteToTarget([&](TargetLink& target) {
        return (!methodChanged || target.TgtWriteDefuz(true, output)) &&
               (!weightChanged || target.TgtWriteWeights(true, output, term)) &&
               target.TgtWriteXcom(false, output, term);
    });
}

bool Kernel::SetDefuzzification(LvId id, ItfcMethod method) {
    const TableEdit edit(*this);
    KtVariable* variable = Interface(id);
    if (!variable)
        return false;
    StoreMethod(tables_, *variable, method);
    if (variable->kind == ITFC_KIND_INPUT)
        return true;

    const int allTerms = variable->terms.count();
    WriteToTarget([&](TargetLink& target) {
        return target.TgtWriteDefuz(true, *variable) && target.TgtWriteXcom(true, *variable, allTerms) &&
               target.TgtWriteWeights(false, *variable, allTerms);
    });
    return TargetResult();
}

bool Kernel::MoveTermPeak(LvId id, double x, int leftTerm, int centreTerm, int rightTerm) {
    const TableEdit edit(*this);
    if (!Checks().Variable(id))
        return false;
    KtVariable& variable = *tables_.Find(id);
    const auto absentOrKnown = [&](int term) { return term < 0 || Checks().Term(variable, term); };
    const Code peak = RoundToCode(x, tables_.maxFuzzy);

    if (variable.kind == ITFC_KIND_INPUT) {
        if (!absentOrKnown(leftTerm) || !absentOrKnown(centreTerm) || !absentOrKnown(rightTerm))
            return false;
        MoveInputPeak(tables_, variable, peak, leftTerm, centreTerm, rightTerm);
    } else if (variable.kind == ITFC_KIND_OUTPUT) {
        if (centreTerm < 0 || !Checks().Term(variable, centreTerm))
            return false;
        MoveOutputPeak(tables_, variable, peak, centreTerm);
    }
    return true;
}

}  // namespace qv
