#pragma once

#include <cmath>

namespace qv {

// Whether a base range from a file can be computed with: a span divided into codes, or added to a bound, must neither
// vanish nor overflow.
inline bool IsUsableRange(double min, double max) {
    constexpr double kLargest = 1e300;
    return std::abs(min) <= kLargest && std::abs(max) <= kLargest && max - min >= 1 / kLargest;
}

}  // namespace qv
