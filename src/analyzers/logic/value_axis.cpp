/*
 * Chooses round tick values for an axis and turns them into labels. A first step comes from the
 * range and the room, ticks are laid at its multiples counted from 0 both ways, and a thinning
 * pass then drops the crowded ones by their pixel distance and may widen the step. The minimum and
 * the maximum stay as the two ends throughout.
 */
#include "analyzers/logic/value_axis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "base/numbers.h"
#include "base/text.h"

namespace qv {
namespace {

// The smallest magnitude that a label shows as other than 0.
constexpr double kLabelZero = 1.1920928955078125e-07;

// The step is one of these times a power of ten; on equal distance the smaller one.
constexpr std::array<double, 4> kMantissas = {0.1, 0.125, 0.25, 0.5};

// Scales range / wanted to between 0.1 and 1, then takes the nearest mantissa. A range of 100 with
// 7 wanted gives 14.29, so raw is 0.1429 and scale 100; the nearest mantissa is 0.125 and the step
// 12.5.
double InitialStep(double range, int wanted) {
    double raw = range / wanted;
    double scale = 1.0;
    while (raw < 1.0) {
        raw *= 10.0;
        scale *= 0.1;
    }
    do {
        raw *= 0.1;
        scale *= 10.0;
    } while (raw >= 1.0);
    double best = kMantissas[0];
    for (const double mantissa : kMantissas) {
        if (std::abs(mantissa - raw) < std::abs(best - raw))
            best = mantissa;
    }
    return best * scale;
}

class Thinning {
public:
    Thinning(int top, int bottom, double minimum, double maximum, int limit)
        : top_(top), bottom_(bottom), minimum_(minimum), maximum_(maximum), limit_(limit) {}

    int Pixel(double v) const { return static_cast<int>(UtInterpolate(minimum_, maximum_, top_, bottom_, v)); }
    // Pixel grows with the value, but the maximum belongs at the top edge, so Y mirrors it between
    // the two edges.
    int Y(double v) const { return top_ + bottom_ - Pixel(v); }

    // Drops the inner ticks that crowd an end or the tick below them. Once two ticks stand, their distance sets the
    // rest of the list.
    void Apply(std::vector<double>& values, double& step, size_t bound) const {
        const int yMin = Y(minimum_);
        const int yMax = Y(maximum_);
        int previous = yMin;
        std::optional<double> firstKept;
        for (size_t k = 1; k + 1 < values.size();) {
            const int y = Y(values[k]);
            if (yMin - y < limit_ || y - yMax < limit_ || previous - y < limit_) {
                // Erasing moves the next tick to k, so k advances only past a tick that is kept.
                values.erase(values.begin() + static_cast<std::ptrdiff_t>(k));
                continue;
            }
            if (!firstKept) {
                firstKept = values[k];
                previous = y;
                ++k;
                continue;
            }
            Regenerate(values, k, values[k] - *firstKept, bound);
            step = values[k] - *firstKept;
            return;
        }
    }

private:
    void Regenerate(std::vector<double>& values, size_t k, double spacing, size_t bound) const {
        values.resize(k + 1);
        double last = values[k];
        while (last + spacing <= maximum_ && values.size() < bound) {
            last += spacing;
            values.push_back(last);
        }
        // The tick at k has passed this same distance test in Apply, so only a tick added here can
        // give way to the maximum.
        if (Pixel(maximum_) - Pixel(values.back()) < limit_)
            values.back() = maximum_;
        else
            values.push_back(maximum_);
    }

    int top_;
    int bottom_;
    double minimum_;
    double maximum_;
    int limit_;
};

}  // namespace

// For text 12 high and 0 to 100 over 100 pixels, gap is 15, wanted 6 and the first step 12.5.
// Ticks about 12 pixels apart are too close, so thinning keeps 25 and 50, and the result is 0, 25,
// 50, 75, 100 with a step of 25.
AxisTicks TplotAxisTicks(int textHeight, int top, int bottom, double minimum, double maximum) {
    const double range = maximum - minimum;
    if (!std::isfinite(range) || range <= 0.0)
        return {{minimum, maximum}, 0.0};

    const int gap = std::max(static_cast<int>(textHeight * 1.25), 1);
    const int wanted = std::max((bottom - top) / gap, 1);
    double step = InitialStep(range, wanted);

    // The arithmetic below may stall where the step is lost in the values' own precision.
    const size_t bound = 2 * static_cast<size_t>(std::min(std::ceil(range / step), 1e5)) + 3;
    std::vector<double> values = {minimum};
    std::vector<double> below;
    for (double v = maximum < 0.0 ? std::floor(maximum / step) * step : 0.0; v > minimum && below.size() < bound;
         v -= step)
        below.push_back(v);
    values.insert(values.end(), below.rbegin(), below.rend());
    for (double v = minimum <= 0.0 ? step : std::ceil(minimum / step) * step; v < maximum && values.size() < bound;
         v += step)
        values.push_back(v);
    values.push_back(maximum);

    Thinning(top, bottom, minimum, maximum, gap - 1).Apply(values, step, bound);
    return {values, step};
}

std::string TplotFormatTick(double value) {
    // Rounding can leave the tick at 0 a tiny bit off, which would print as something like -1E-17.
    if (std::abs(value) < kLabelZero)
        value = 0.0;
    std::string text = Format("%G", value);
    // 5 becomes 5.0, while 0.5 and 1E+06 stay as they are.
    if (text.find_first_of(".eE") == std::string::npos)
        text += ".0";
    return text;
}

}  // namespace qv
