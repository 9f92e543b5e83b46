// The names of records: their order, their check, and finding a free one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/api/fuzzy_types.h"

namespace qv {

class Prompter;

// The order of names in the project tree: negative, zero or positive. Case is ignored, and '_' comes before the digits
// and these before the letters, as Windows sorts them ("in10" before "in2"). Names that differ only in case are ordered
// lower case first.
int CompareNames(std::string_view a, std::string_view b);

// Whether the user may type this as a name. A refusal is explained, if there is a prompter.
bool CheckIdentifier(std::string_view name, Prompter* prompter);

// The stem with the first number, from `firstNumber` on, that is not taken. The stem is cut to leave the number room.
std::string FreeNumberedName(std::string_view stem, size_t firstNumber,
                             const std::function<bool(const std::string&)>& isTaken, size_t maxLength = kMaxNameLength);

}  // namespace qv
