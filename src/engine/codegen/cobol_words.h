// The words that COBOL keeps for itself.
#pragma once

#include <string>
#include <string_view>

namespace qv {

bool GenIsCobolReservedWord(std::string_view upperCaseName);

}  // namespace qv
