#pragma once

#include <optional>
#include <string_view>

namespace qv {

// The nearest whole value; on a tie the upper one, so -2.5 gives -2.
double UtRound(double x);

// The straight line through (x1, y1) and (x2, y2) at x, held at y1 left of x1 and at y2 right of x2.
double UtInterpolate(double x1, double x2, double y1, double y2, double x);

// The whole text, blanks around it aside, as a finite number with '.' for its decimal point.
std::optional<double> ParseReal(std::string_view text);
std::optional<long long> ParseInteger(std::string_view text);

// The number that the text begins with, as scanf reads it: "12abc" is 12.
std::optional<double> ParseLeadingReal(std::string_view text);
std::optional<long long> ParseLeadingInteger(std::string_view text);

}  // namespace qv
