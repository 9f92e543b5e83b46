#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

namespace qv {

// The nearest whole value; on a tie the upper one, so -2.5 gives -2.
double UtRound(double x);

// The nearest multiple of a step above 0.
inline double RoundToStep(double value, double step) {
    return UtRound(value / step) * step;
}

// Unlike std::clamp, this bears a range that a damaged file has turned round.
constexpr double Confine(double value, double low, double high) {
    return std::min(std::max(value, low), high);
}

// The straight line through (x1, y1) and (x2, y2) at x, held at y1 left of x1 and at y2 right of x2.
double UtInterpolate(double x1, double x2, double y1, double y2, double x);

// The whole text, blanks around it aside, as a finite number with '.' for its decimal point.
std::optional<double> ParseReal(std::string_view text);
std::optional<long long> ParseInteger(std::string_view text);

// The number that the text begins with, as scanf reads it: "12abc" is 12.
std::optional<double> ParseLeadingReal(std::string_view text);
std::optional<long long> ParseLeadingInteger(std::string_view text);

}  // namespace qv
