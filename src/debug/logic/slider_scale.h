// Lays a range of values onto the whole-numbered positions of a trackbar.
#pragma once

#include <vector>

namespace qv {

class SliderScale {
public:
    SliderScale(double min, double max);

    // Positions run from 0 to this. One position is a power of ten of the value, so dragging gives round numbers.
    int lastPosition() const { return lastPosition_; }

    double tickStep() const { return tickStep_; }
    int pageSize() const;

    // The positions of the multiples of the tick step between the two ends.
    std::vector<int> Ticks() const;

    int PositionOf(double value) const;
    double ValueAt(int position) const;

private:
    double min_;
    double max_;
    int lastPosition_ = 0;
    double tickStep_ = 0;
};

}  // namespace qv
