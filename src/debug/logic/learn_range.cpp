#include "debug/logic/learn_range.h"

#include <cstdio>

#include "base/text.h"

namespace qv {

std::optional<double> LearnReadBound(std::string_view text, std::size_t width) {
    const std::string read(text.substr(0, width));
    double value = 0.0;
    if (std::sscanf(read.c_str(), "%lf", &value) != 1)
        return std::nullopt;
    return value;
}

std::string LearnShowBound(double value, std::size_t width) {
    std::string text = Format("%lg", value);
    for (int digits = 5; text.size() > width && digits > 0; --digits)
        text = Format("%.*lg", digits, value);
    return text;
}

bool LearnIsRange(double low, double high, double min, double max) {
    return min <= low && low <= max && min <= high && high <= max && low < high;
}

}  // namespace qv
