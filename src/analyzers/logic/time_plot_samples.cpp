/*
 * Keeps the samples of a time plot's curves, with the newest at a fixed index and older ones
 * moving towards 0. A step begins with OpenStep, which shifts the samples; Store fills the newest
 * place, ReadyToScroll tells when all expected curves have reported, and Scroll completes the
 * step. Raw values are stored beside the pixel positions so that a resized plot can be recomputed.
 * firstSample_ marks the oldest valid sample, and nothing below it is meant to be drawn.
 */
#include "analyzers/logic/time_plot_samples.h"

#include <algorithm>
#include <cstdlib>

#include "model/records/ling_var.h"

namespace qv {
namespace {

int SpacingFor(int xStep) {
    // Rounds up, so ticks are never closer than kTickDistance: a distance of 50 at 8 pixels a
    // sample gives 7 samples, or 56 pixels.
    return (kTickDistance + xStep - 1) / xStep;
}

}  // namespace

int TplotZoomIndex(int xStep) {
    int best = 0;
    for (int i = 1; i < std::ssize(kTimePlotZooms); ++i) {
        // The strict comparison leaves a tie with the earlier zoom.
        if (std::abs(kTimePlotZooms[static_cast<size_t>(i)] - xStep) <
            std::abs(kTimePlotZooms[static_cast<size_t>(best)] - xStep))
            best = i;
    }
    return best;
}

int TplotCheckBand(int bandHeight) {
    return bandHeight < 0 || bandHeight > kMaxBandHeight ? kMaxBandHeight : bandHeight;
}

TimePlotSamples::TimePlotSamples(const TimePlotView& view)
    : listHidden(view.listHidden), bandHeight(TplotCheckBand(view.bandHeight)) {
    xStep_ = kTimePlotZooms[static_cast<size_t>(TplotZoomIndex(view.xStep))];
    tickSpacing_ = SpacingFor(xStep_);
}

void TimePlotSamples::SetXStep(int xStep) {
    xStep_ = kTimePlotZooms[static_cast<size_t>(TplotZoomIndex(xStep))];
    tickSpacing_ = SpacingFor(xStep_);
    // The first tick is kept at or above one spacing, the range that Scroll maintains, also when a
    // smaller zoom widens the spacing.
    tickPhase_ = std::max(tickPhase_, tickSpacing_);
}

int TimePlotSamples::Count(ItemCategory category) const {
    return static_cast<int>(std::count_if(curves_.begin(), curves_.end(), [category](const TimePlotCurve& curve) {
        return TplotCategoryOf(curve.item) == category;
    }));
}

void TimePlotSamples::Insert(int position, const TimePlotItem& item) {
    // Clamping turns any position past the end into an append and a negative one into 0.
    position = std::clamp(position, 0, size());
    curves_.insert(curves_.begin() + position, TimePlotCurve{.item = item});
}

void TimePlotSamples::Remove(int position) {
    if (position >= 0 && position < size())
        curves_.erase(curves_.begin() + position);
}

std::optional<int> TimePlotSamples::FindValue(const LingVar& variable) const {
    for (int i = 0; i < size(); ++i) {
        const TimePlotItem& item = curves_[static_cast<size_t>(i)].item;
        // Curves of the variable's terms carry the same variable pointer, so they have to be
        // passed over.
        if (item.variable == &variable && !item.term)
            return i;
    }
    return std::nullopt;
}

std::optional<int> TimePlotSamples::FindTerm(const Term& term) const {
    for (int i = 0; i < size(); ++i) {
        if (curves_[static_cast<size_t>(i)].item.term == &term)
            return i;
    }
    return std::nullopt;
}

std::optional<int> TimePlotSamples::FindRule(const RuleBlock& block, int rule) const {
    for (int i = 0; i < size(); ++i) {
        const TimePlotItem& item = curves_[static_cast<size_t>(i)].item;
        if (item.IsRule() && item.block == &block && item.rule == rule)
            return i;
    }
    return std::nullopt;
}

bool TimePlotSamples::HasAnyOf(const LingVar& variable) const {
    return std::any_of(curves_.begin(), curves_.end(),
                       [&variable](const TimePlotCurve& curve) { return curve.item.variable == &variable; });
}

int TimePlotSamples::Y(const TimePlotItem& item, double value) const {
    const ValueRange range = TplotRangeOf(item);
    return TplotValueToY(value, range.minimum, range.maximum, top_, bottom_);
}

// Affects only positions computed from now on; Rescale also converts those already stored.
void TimePlotSamples::SetScale(int top, int bottom) {
    top_ = top;
    bottom_ = bottom;
}

void TimePlotSamples::Rescale(int top, int bottom) {
    SetScale(top, bottom);
    for (TimePlotCurve& curve : curves_) {
        for (int j = firstSample_; j < kSampleCount; ++j)
            curve.y[static_cast<size_t>(j)] = Y(curve.item, curve.value[static_cast<size_t>(j)]);
    }
}

void TimePlotSamples::OpenStep() {
    stepOpen_ = true;
    rulesPending = true;
    samplesInStep_ = 0;
    for (TimePlotCurve& curve : curves_)
        curve.sampledInStep = false;

    // The shift starts one place before the oldest valid sample, as the history grows by one until
    // it reaches index 0. The newest place keeps its old content until Store overwrites it, so a
    // curve that gets no value continues level.
    const int s = std::max(firstSample_ - 1, 0);
    const auto shift = [s](auto& samples) { std::copy(samples.begin() + s + 1, samples.end(), samples.begin() + s); };
    for (TimePlotCurve& curve : curves_) {
        shift(curve.y);
        shift(curve.value);
    }
    shift(marks_);
    marks_[kNewestSample] = SampleMark::None;
}

void TimePlotSamples::Store(int curve, double value, bool counts) {
    if (curve < 0 || curve >= size())
        return;
    TimePlotCurve& target = curves_[static_cast<size_t>(curve)];
    target.y[kNewestSample] = Y(target.item, value);
    target.value[kNewestSample] = value;
    // A curve counts once per step, however often it is stored; a repeated value replaces the
    // sample without advancing the count.
    if (counts && stepOpen_ && !target.sampledInStep) {
        target.sampledInStep = true;
        ++samplesInStep_;
    }
}

bool TimePlotSamples::ReadyToScroll(bool inputsCount) const {
    if (frozen)
        return false;
    int expected = Count(ItemCategory::Computed) + Count(ItemCategory::Rule);
    if (inputsCount)
        expected += Count(ItemCategory::Input);
    // The comparison is exact, so the counts passed to Store must agree with inputsCount. With no
    // curve to wait for, the plot does not report ready.
    return expected > 0 && samplesInStep_ == expected;
}

void TimePlotSamples::Scroll(int recordNumber, bool jumped) {
    stepOpen_ = false;
    samplesInStep_ = 0;
    for (TimePlotCurve& curve : curves_)
        curve.sampledInStep = false;
    if (!curves_.empty()) {
        // The history grows only here, although OpenStep has already moved the samples. Record
        // numbers move now, over the same range, so that they line up with the curves again.
        firstSample_ = std::max(firstSample_ - 1, 0);
        // Ticks travel left with the samples. With a spacing of 10, a first tick at 10 would go to
        // 9 and is replaced by the one at 19.
        if (--tickPhase_ < tickSpacing_)
            tickPhase_ += tickSpacing_;
        std::copy(recordNumbers_.begin() + firstSample_ + 1, recordNumbers_.end(),
                  recordNumbers_.begin() + firstSample_);
        recordNumbers_[kNewestSample] = recordNumber;
    }
    if (jumped)
        marks_[kNewestSample] = SampleMark::Jump;
    // Comes after the jump, so an edit in the same step replaces the jump's mark.
    if (changedInStep) {
        changedInStep = false;
        marks_[kNewestSample] = SampleMark::Edit;
    }
}

void TimePlotSamples::ForgetStep() {
    stepOpen_ = false;
    rulesPending = false;
    changedInStep = false;
    samplesInStep_ = 0;
    recordNumbers_.fill(0);
    for (TimePlotCurve& curve : curves_)
        curve.sampledInStep = false;
}

void TimePlotSamples::Clear(const std::function<double(const TimePlotItem&)>& currentValue, int recordNumber) {
    // Has to run first, because it zeroes all record numbers, including the newest one set below.
    ForgetStep();
    marks_.fill(SampleMark::None);
    for (TimePlotCurve& curve : curves_) {
        const double value = currentValue(curve.item);
        curve.value[kNewestSample] = value;
        curve.y[kNewestSample] = Y(curve.item, value);
    }
    // One valid sample remains. Older array contents stay in place but lie below firstSample_.
    firstSample_ = kNewestSample;
    tickPhase_ = kNewestSample;
    recordNumbers_[kNewestSample] = recordNumber;
}

int TimePlotSamples::FirstVisible(int right, int invalidLeft) const {
    const int shown = std::min(right / xStep_ + 1, kNewestSample);
    const int e = std::max(kSampleCount - shown, firstSample_);
    // Skips the samples left of the invalid area but keeps one extra, so that the line leading
    // into it is drawn. With e ten samples behind the newest, right 100, a step of 10 and
    // invalidLeft 45, the result is e + 4 - 1, at x = 30.
    const int first = e + ((kNewestSample - e) * xStep_ - right + invalidLeft) / xStep_ - 1;
    return std::max(first, firstSample_);
}

int TimePlotSamples::FirstTick(int right, int invalidLeft) const {
    const int atLeft = kNewestSample - (right - invalidLeft) / xStep_;
    if (atLeft < tickPhase_)
        return tickPhase_;
    // Gives the last tick at or before the left edge: with the first tick at 12, a spacing of 5
    // and atLeft 30, that is 12 + 5 * 3 = 27.
    return tickPhase_ + tickSpacing_ * ((atLeft - tickPhase_) / tickSpacing_);
}

}  // namespace qv
