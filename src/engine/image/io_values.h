// The one numbering of a system's i/o values: inputs before outputs, one value per crisp variable and one per term of a
// fuzzy interface.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/kernel_tables.h"

namespace qv {

// How a range is shown: -1.5 .. 1.5; 0 .. 255; or in columns, with the hexadecimal codes behind.
enum class RangeStyle { Shell, Codes, CodesWithHex };

struct GenIoValue {
    const KtVariable* variable = nullptr;
    int variableIndex = 0;  // in kernel order
    int term = -1;          // of a fuzzy interface
    int index = 0;          // among the i/o values
    Code codeMin = 0;
    Code codeMax = 0;

    bool isInput() const { return variable->kind == ITFC_KIND_INPUT; }
    bool isTerm() const { return term >= 0; }
    int slot() const { return variable->firstSlot + term; }
    const std::string& termName() const { return variable->terms.items[term].name; }

    // The variable's name; for a term, followed by the separator and the term's.
    std::string Name(std::string_view separator) const;

    // The name under which generated C and Matlab code publish the value: [term_]variable_id.
    std::string PublicName(const std::string& id) const;

    std::string Range(RangeStyle style) const;
};

struct GenIoValues {
    std::vector<GenIoValue> all;
    int inputCount = 0;

    int count() const { return static_cast<int>(all.size()); }
    int outputCount() const { return count() - inputCount; }
    std::span<const GenIoValue> inputs() const { return std::span(all).first(inputCount); }
    std::span<const GenIoValue> outputs() const { return std::span(all).subspan(inputCount); }
    bool IsLast(const GenIoValue& value) const { return value.index == count() - 1; }
};

GenIoValues GenIoEnum(const KernelTables& tables);

bool HasTermValue(std::span<const GenIoValue> values);
bool HasCrispValue(std::span<const GenIoValue> values);

}  // namespace qv
