/*
 * Divides an input's range into map cells, finds the cell of a value, keeps the trace in a ring of
 * slots and decides when the map is due. Counting and finding use the same cell width, so both
 * need the same range and step. The ring reads in slot order until its last slot fills, then from
 * start_ round to last_.
 */
#include "analyzers/logic/transfer_grid.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// What is left of a sum of cell widths that should have reached the end of the range.
constexpr double kRoundingRest = 1.1920929e-7;

double CellWidth(double min, double max, double step) {
    return (max - min) * step * 0.01;
}

}  // namespace

double TrplotSnapStep(double step) {
    return std::ranges::find(kTrplotSteps, step) == kTrplotSteps.end() ? kTrplotDefaultStep : step;
}

// Takes the whole cells, then adds one while a centre or a left edge still lies below max. For 0
// to 10 at 3 % the width is 0.3: 33 cells end at 9.9, so a 34th covers the rest. The limit ends
// the loop even if rounding keeps centre from moving.
int TrplotCellCount(double min, double max, double step) {
    const double width = CellWidth(min, max, step);
    if (!(width > 0) || !std::isfinite(width) || !std::isfinite(max - min) || !(step > 0))
        return 0;
    const double whole = std::trunc((max - min) / width);
    const int most = static_cast<int>(100 / step) + 2;
    int count = static_cast<int>(std::min<double>(whole, most));
    double centre = min + width * (count + 0.5);
    for (; centre < max && count < most; centre += width)
        ++count;
    if (centre - width / 2 + kRoundingRest < max && count < most)
        ++count;
    return count;
}

int TrplotCellOf(double value, double min, double max, double step, int count) {
    const double width = CellWidth(min, max, step);
    if (count <= 0 || !(width > 0))
        return 0;
    // The maximum falls one past the end: 10 in 0 to 10 at 2 % gives 50, clamped to 49 of 50
    // cells.
    const double cell = std::trunc((value - min) / width);
    return std::isfinite(cell) ? static_cast<int>(std::clamp(cell, 0.0, count - 1.0)) : 0;
}

void TrplotTraceRing::Restart() {
    state_ = State::Empty;
    next_ = start_ = last_ = 0;
}

std::optional<std::array<TracePoint, 2>> TrplotTraceRing::Add(TracePoint point) {
    std::optional<std::array<TracePoint, 2>> line;
    if (state_ == State::Empty)
        state_ = State::Running;
    else
        line = std::array{points_[last_], point};
    points_[next_] = point;
    last_ = next_;
    if (next_ == kCapacity - 1)
        state_ = State::Full;
    next_ = (next_ + 1) % kCapacity;
    if (state_ == State::Full)
        start_ = (next_ + 1) % kCapacity;
    return line;
}

std::vector<TracePoint> TrplotTraceRing::Path() const {
    switch (state_) {
    case State::Empty: return {};
    // Nothing has wrapped yet, so the slots below next_ are already in order.
    case State::Running: return {points_.begin(), points_.begin() + next_};
    case State::Full: break;
    }
    std::vector<TracePoint> path;
    for (int slot = start_;; slot = (slot + 1) % kCapacity) {
        path.push_back(points_[slot]);
        if (slot == last_)
            break;
    }
    return path;
}

bool TrplotRecomputation::ValueArrived(Variable variable, bool autoRecompute) {
    if (variable == Variable::OtherInput && autoRecompute)
        pending_ = true;
    bool due = false;
    if (pending_ && variable == Variable::Output) {
        pending_ = false;
        due = true;
    }
    // While autoRecompute is off dirty_ stays set, so the change still counts once it is on again.
    if (!autoRecompute || !(dirty_ || due))
        return false;
    dirty_ = false;
    return true;
}

}  // namespace qv
