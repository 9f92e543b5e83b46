// The bounds of a learning range as the add-on's dialogs show and read them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// How many characters of a bound each dialog reads. Its edits take no more, so that what is shown is what is taken.
constexpr std::size_t kAllRulesBoundWidth = 9;
constexpr std::size_t kRuleBoundWidth = 4;
constexpr std::size_t kTermBoundWidth = 20;

// The number at the start of the first `width` characters; nothing when they do not begin with one.
std::optional<double> LearnReadBound(std::string_view text, std::size_t width);

// The value as "%lg", with fewer digits where it would not fit the width.
std::string LearnShowBound(double value, std::size_t width);

// Both bounds lie within [min, max], and the range is not empty.
bool LearnIsRange(double low, double high, double min, double max);

// The degree of support of a rule runs from 0 to 1.
inline bool LearnIsRuleRange(double low, double high) {
    return LearnIsRange(low, high, 0.0, 1.0);
}

}  // namespace qv
