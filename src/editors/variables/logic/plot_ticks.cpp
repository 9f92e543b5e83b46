#include "editors/variables/logic/plot_ticks.h"

#include <cfloat>
#include <cmath>

#include "base/numbers.h"
#include "base/text.h"

namespace qv {
namespace {

constexpr int kDegreeSteps = 10;
constexpr int kMostBaseTicks = 64;
constexpr int kEdgeClearance = 10;  // pixels that an inner tick keeps from the edges

// A round step whose ticks lie 20 to 50 pixels apart.
double BaseStep(double span, int width) {
    double power = std::pow(10.0, std::trunc(std::log10(span)));
    while (power * width / span >= 20)
        power /= 10;
    const double spacing = 10 * power * width / span;
    return 10 * power / (spacing > 100 ? 5 : spacing > 40 ? 2 : 1);
}

// The next step in the row 1, 2, 5, 10 ...
double WiderStep(double step) {
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step * 1.5)));
    return step * (std::abs(mantissa - 2) < 0.5 ? 2.5 : 2);
}

Ticks InnerBaseTicks(double min, double max, int width, int offset, double step) {
    const double middle = std::trunc((min + max) / (2 * step) + 0.5) * step;
    const double origin = middle - std::trunc((middle - min) / step) * step;

    Ticks ticks;
    // Ticks are pixels apart, so the bound on k matters only for ranges that doubles cannot resolve.
    for (int k = 0; k < width; ++k) {
        const double value = origin + k * step;
        const int pixel = static_cast<int>(UtRound(UtInterpolate(min, max, 0, width, value)));
        if (pixel > width - kEdgeClearance)
            break;
        // Zero is seldom hit exactly when it is reached in steps.
        const double exact = std::abs(value) < step * 1e-9 ? 0.0 : value;
        if (pixel >= kEdgeClearance)
            ticks.push_back({pixel + offset, exact, false, true});
    }
    return ticks;
}

// The middle tick gets a label, and those halfway to the edges when they are far enough from their neighbours.
void LabelInnerTicks(Ticks& ticks) {
    const int count = static_cast<int>(ticks.size());
    const int middle = (count - 1) / 2;
    const int before = (middle + 1) / 2;
    const int after = middle + (count - middle - 1) / 2;
    ticks[middle].labelled = true;
    if (before >= 2 && after <= count - 3 && middle - before >= 2 && after - middle >= 2)
        ticks[before].labelled = ticks[after].labelled = true;
}

}  // namespace

Ticks MbfDegreeTicks(int height, int offset, int textHeight) {
    Ticks ticks;
    for (int k = 0; k <= kDegreeSteps; ++k)
        ticks.push_back({static_cast<int>(UtRound(height - k * (height * 0.1))) + offset, k / 10.0, false, false});

    const int spacing = ticks[0].pixel - ticks[1].pixel;
    const int interval = spacing > 1.5 * textHeight ? 1 : 2 * spacing > textHeight ? 2 : 5;
    for (int k = interval; k < kDegreeSteps; k += interval)
        ticks[k].labelled = ticks[k].gridLine = true;
    ticks.front().labelled = ticks.back().labelled = true;
    return ticks;
}

Ticks MbfBaseTicks(double min, double max, int width, int offset) {
    Ticks ticks;
    // A project file can hold any range, even an empty one.
    if (const double span = max - min; span > DBL_EPSILON && std::isfinite(span * width) && width > 0) {
        double step = BaseStep(span, width);
        ticks = InnerBaseTicks(min, max, width, offset, step);
        while (ticks.size() + 2 > kMostBaseTicks) {
            step = WiderStep(step);
            ticks = InnerBaseTicks(min, max, width, offset, step);
        }
    }
    ticks.insert(ticks.begin(), {offset, min, true, true});
    ticks.push_back({offset + width, max, true, true});
    LabelInnerTicks(ticks);
    return ticks;
}

std::optional<double> TickValueAt(const Ticks& ticks, int pixel) {
    for (const Tick& tick : ticks)
        if (tick.pixel == pixel)
            return tick.value;
    return std::nullopt;
}

std::string DegreeTickLabel(double degree) {
    const std::string text = Format("%.1G", degree);
    return text.size() == 1 ? text + ".0" : text;
}

std::string BaseTickLabel(double value) {
    const std::string text = Format("%G", value);
    return text.find_first_of(".eE") == std::string::npos ? text + ".0" : text;
}

}  // namespace qv
