// The value axis of a time plot: where its labels and grid lines go, and how the labels read.
#pragma once

#include <string>
#include <vector>

namespace qv {

struct AxisTicks {
    // The minimum, the inner ticks in ascending order, and the maximum.
    std::vector<double> values;
    double step = 0.0;  // between two inner ticks
};

// Round values between the minimum (at `bottom`) and the maximum (at `top`), at least a line and a quarter of text
// apart. An empty or invalid range gives only its two ends.
AxisTicks TplotAxisTicks(int textHeight, int top, int bottom, double minimum, double maximum);

// "%G", with ".0" on a whole number, and 0 for what is too small to tell from it.
std::string TplotFormatTick(double value);

}  // namespace qv
