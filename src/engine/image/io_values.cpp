#include "engine/image/io_values.h"

#include <algorithm>

#include "base/text.h"

namespace qv {

std::string GenIoValue::Name(std::string_view separator) const {
    return isTerm() ? variable->name + std::string(separator) + termName() : variable->name;
}

std::string GenIoValue::PublicName(const std::string& id) const {
    return (isTerm() ? termName() + "_" : "") + variable->name + "_" + id;
}

std::string GenIoValue::Range(RangeStyle style) const {
    if (style == RangeStyle::Codes)
        return Format("%u .. %u", codeMin, codeMax);
    if (style == RangeStyle::CodesWithHex)
        return Format("%5u .. %5u (%04XH .. %04XH)", codeMin, codeMax, codeMin, codeMax);
    return isTerm() ? "0 .. 1" : Format("%g .. %g", variable->range.shellMin, variable->range.shellMax);
}

GenIoValues GenIoEnum(const KernelTables& tables) {
    GenIoValues values;
    for (const KtVariable& variable : tables.interfaces()) {
        const int v = tables.IndexOf(variable);
        if (variable.hasFuzzyInterface()) {
            for (int term = 0; term < variable.terms.count(); ++term)
                values.all.push_back({&variable, v, term, values.count(), 0, tables.maxFuzzy});
        } else {
            values.all.push_back({&variable, v, -1, values.count(), variable.range.codeMin, variable.range.codeMax});
        }
    }
    values.inputCount = CountIoValues(tables.inputs());
    return values;
}

bool HasTermValue(std::span<const GenIoValue> values) {
    return std::ranges::any_of(values, &GenIoValue::isTerm);
}

bool HasCrispValue(std::span<const GenIoValue> values) {
    return !std::ranges::all_of(values, &GenIoValue::isTerm);
}

}  // namespace qv
