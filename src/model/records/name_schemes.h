// The sets of term names that the wizards offer ("low, medium, high"). A scheme is known by the id of its string.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The schemes for a variable of `termCount` terms; never empty: a count without a named scheme has the generic one.
std::vector<int> NameSchemesFor(int termCount);

// Whether the scheme numbers its terms ("term1", "term2", ...) instead of listing names. So does "no scheme", 0.
bool IsGenericNameScheme(int scheme);

// Exactly `termCount` names: those that `text`, the scheme's string, lists, then numbered ones for the rest.
std::vector<std::string> NameSchemeTerms(int scheme, std::string_view text, int termCount);

}  // namespace qv
