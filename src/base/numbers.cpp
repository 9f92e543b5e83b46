/*
 * Rounds, interpolates and reads numbers from text. The four parsers share one template, which
 * trims, drops a plus sign and leaves the rest to from_chars, so no locale has a say.
 */
#include "base/numbers.h"

#include <cfloat>
#include <charconv>
#include <cmath>

#include "base/text.h"

namespace qv {
namespace {

enum class Extent { Whole, Leading };

template <typename Number>
std::optional<Number> Parse(std::string_view text, Extent extent) {
    text = Trim(text);
    // from_chars takes no leading '+', so it is dropped here; "+-5" keeps it and fails instead of
    // passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars also reads "inf" and "nan", which isfinite turns away. Leading ignores what
    // follows the number.
    if (error != std::errc() || (extent == Extent::Whole && stop != end) || !std::isfinite(static_cast<double>(number)))
        return std::nullopt;
    return number;
}

}  // namespace

double UtRound(double x) {
    const double below = std::floor(x);
    const double above = std::ceil(x);
    // Adding 0 turns the -0 that ceil gives for a small negative number into 0, which is what people expect to read.
    return (above - x <= x - below ? above : below) + 0.0;
}

double UtInterpolate(double x1, double x2, double y1, double y2, double x) {
    // When x1 equals x2, one of these two tests returns for any number x, so the slope below never
    // divides by 0.
    if (x <= x1 + DBL_EPSILON)
        return y1;
    if (x >= x2 - DBL_EPSILON)
        return y2;
    // For (0, 10), (4, 30) and x = 1 this is 30 + 5 * -3 = 15.
    return y2 + (y1 - y2) / (x1 - x2) * (x - x2);
}

std::optional<double> ParseReal(std::string_view text) {
    return Parse<double>(text, Extent::Whole);
}

std::optional<long long> ParseInteger(std::string_view text) {
    return Parse<long long>(text, Extent::Whole);
}

std::optional<double> ParseLeadingReal(std::string_view text) {
    return Parse<double>(text, Extent::Leading);
}

std::optional<long long> ParseLeadingInteger(std::string_view text) {
    return Parse<long long>(text, Extent::Leading);
}

}  // namespace qv
