// The samples of one time plot: the last 1024 steps of each curve, and the step cycle that fills them.
//
// A step is one computation of the fuzzy system. It opens when the first value of a computation arrives: every curve
// moves one sample to the left and the newest slot keeps the old value until a new one overwrites it, so a curve
// that gets no sample repeats itself. It closes, and the window scrolls, when every curve that waits for a computed
// value has had one.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "analyzers/logic/time_plot_items.h"
#include "analyzers/logic/views.h"

namespace qv {

constexpr int kSampleCount = 1024;
constexpr int kNewestSample = kSampleCount - 1;

// The pixels from one sample to the next that the zoom offers, from the narrowest to the widest.
constexpr std::array<int, 10> kTimePlotZooms = {1, 2, 3, 4, 5, 8, 10, 12, 16, 20};
// Time ticks stand about this many pixels apart.
constexpr int kTickDistance = 20;

// Why a vertical line marks a sample. An edit outweighs a jump that falls on the same step.
enum class SampleMark : uint8_t { None = 0, Jump = 1, Edit = 2 };

struct TimePlotCurve {
    TimePlotItem item;
    std::array<int, kSampleCount> y{};  // 0 is the top edge of the plot area
    std::array<double, kSampleCount> value{};
    bool sampledInStep = false;
};

// The position of a zoom in kTimePlotZooms; a width off the table takes the nearest one.
int TplotZoomIndex(int xStep);
// A band of record labels from 0 to kMaxBandHeight; anything else gives the full band.
int TplotCheckBand(int bandHeight);

class TimePlotSamples {
public:
    explicit TimePlotSamples(const TimePlotView& view = {});

    TimePlotView view() const { return {xStep_, listHidden, bandHeight}; }
    int xStep() const { return xStep_; }
    // Takes the nearest zoom; the time ticks keep their place.
    void SetXStep(int xStep);
    int tickSpacing() const { return tickSpacing_; }
    int tickPhase() const { return tickPhase_; }

    bool listHidden = false;
    bool frozen = false;
    int bandHeight = kMaxBandHeight;

    // ---- Curves, in the order of the window's item list

    const std::vector<TimePlotCurve>& curves() const { return curves_; }
    int size() const { return static_cast<int>(curves_.size()); }
    bool full() const { return size() >= kMaxTimePlotItems; }
    int Count(ItemCategory category) const;
    TimePlotItem& ItemAt(int i) { return curves_[static_cast<size_t>(i)].item; }
    // The curve starts at the top edge, and has its own samples from the next one on.
    void Insert(int position, const TimePlotItem& item);
    void Remove(int position);
    void RemoveAll() { curves_.clear(); }
    std::optional<int> FindValue(const LingVar& variable) const;
    std::optional<int> FindTerm(const Term& term) const;
    std::optional<int> FindRule(const RuleBlock& block, int rule) const;
    bool HasAnyOf(const LingVar& variable) const;

    // ---- The step cycle

    // The height of the plot: the samples take their y from these edges.
    void SetScale(int top, int bottom);
    // After the plot's height changed.
    void Rescale(int top, int bottom);

    bool stepOpen() const { return stepOpen_; }
    bool rulesPending = false;
    bool changedInStep = false;
    int samplesInStep() const { return samplesInStep_; }

    void OpenStep();
    void OpenStepUnlessOpen() {
        if (!stepOpen_)
            OpenStep();
    }
    // Puts a value into the newest slot of a curve. `counts`: the value is one that the step waits for; it counts
    // once per curve, and only while the step is open.
    void Store(int curve, double value, bool counts);
    // Whether the step has all it waits for. `inputsCount`: the inputs' values come as answers too, as they do from a
    // target.
    bool ReadyToScroll(bool inputsCount) const;
    // Closes the step: the samples move on by one, and the newest takes the record number and marks.
    void Scroll(int recordNumber, bool jumped);

    // Forgets the samples: the newest slot of each curve shows its current value, and only it is valid.
    void Clear(const std::function<double(const TimePlotItem&)>& currentValue, int recordNumber);
    // Forgets the step under way and the record numbers, and keeps the samples.
    void ForgetStep();

    int firstSample() const { return firstSample_; }
    SampleMark mark(int sample) const { return marks_[static_cast<size_t>(sample)]; }
    int recordNumber(int sample) const { return recordNumbers_[static_cast<size_t>(sample)]; }

    // ---- Drawing: which samples and ticks lie in an invalid strip from `invalidLeft` to the plot's right edge

    int SampleX(int sample, int right) const { return right - xStep_ * (kNewestSample - sample); }
    int FirstVisible(int right, int invalidLeft) const;
    int FirstTick(int right, int invalidLeft) const;

private:
    int Y(const TimePlotItem& item, double value) const;

    int xStep_ = 3;
    int tickSpacing_ = 7;
    int tickPhase_ = kNewestSample;
    int firstSample_ = 0;  // until the first reset every slot counts as valid
    bool stepOpen_ = false;
    int samplesInStep_ = 0;
    int top_ = 0;
    int bottom_ = 0;
    std::array<SampleMark, kSampleCount> marks_{};
    std::array<int, kSampleCount> recordNumbers_{};
    std::vector<TimePlotCurve> curves_;
};

}  // namespace qv
