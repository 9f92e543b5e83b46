/*
 * Works out, once in the constructor, how many trackbar positions a span of values gets and how
 * far apart its ticks lie; both conversions, the page size and the ticks rest on these two
 * numbers. A span that is empty, reversed or too extreme leaves both at 0, and then PositionOf
 * gives 0 and Ticks gives nothing.
 */
#include "debug/logic/slider_scale.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

constexpr double kMaxPosition = 32767;

// Keeps a result that is whole on paper from being cut down to the number below.
constexpr double kRoundingSlack = 1e-9;

// About a tenth of the span, but a number that reads well.
double RoundTickStep(double span) {
    // A span of 300 has the power 100 and the mantissa 0.3, nearest to 0.25, so the step is 25.
    const double power = std::pow(10.0, std::floor(std::log10(span) + kRoundingSlack));
    const double mantissa = span / 10 / power;
    double nearest = 0.1;
    for (const double candidate : {0.125, 0.25, 0.5}) {
        if (std::abs(mantissa - candidate) < std::abs(mantissa - nearest))
            nearest = candidate;
    }
    return nearest * power;
}

}  // namespace

SliderScale::SliderScale(double min, double max) : min_(min), max_(max) {
    const double span = max - min;
    if (span <= 0 || !std::isnormal(span) || !std::isfinite(kMaxPosition / span))
        return;
    // A span of 250 would fit 131 times, which is cut to the power 100: 25000 positions of 0.01
    // each.
    const double power = std::pow(10.0, std::floor(std::log10(kMaxPosition / span)));
    lastPosition_ = static_cast<int>(span * power + kRoundingSlack);
    tickStep_ = RoundTickStep(span);
}

int SliderScale::pageSize() const {
    return PositionOf(min_ + tickStep_);
}

std::vector<int> SliderScale::Ticks() const {
    std::vector<int> ticks;
    if (lastPosition_ == 0)
        return ticks;
    // Counts whole multiples of the step from the first one at or above min_, so that no rounding
    // error adds up from tick to tick.
    const double first = std::ceil(min_ / tickStep_);
    for (int i = 0; i <= (max_ - min_) / tickStep_; ++i) {
        const int position = PositionOf((first + i) * tickStep_);
        if (position > 0 && position < lastPosition_)
            ticks.push_back(position);
    }
    return ticks;
}

int SliderScale::PositionOf(double value) const {
    if (lastPosition_ == 0 || !(value > min_))
        return 0;
    return static_cast<int>(std::lround(std::min((value - min_) / (max_ - min_), 1.0) * lastPosition_));
}

double SliderScale::ValueAt(int position) const {
    if (position >= lastPosition_)
        return max_;
    return min_ + (max_ - min_) * std::max(position, 0) / lastPosition_;
}

}  // namespace qv
