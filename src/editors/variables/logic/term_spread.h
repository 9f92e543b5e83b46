// Where the variable wizard puts the centres of the terms.
#pragma once

#include <vector>

namespace qv {

enum class Distortion {
    Symmetric,  // densest in the middle
    OneSided,   // densest at the upper end, or with a negative amount at the lower end
};

struct TermSpread {
    static constexpr int kMostMargin = 100;
    static constexpr int kMostDistortion = 500;

    int termCount = 3;
    bool shoulders = true;        // the outer terms stay at full degree up to the ends of the range
    double margin = kMostMargin;  // between the ends and the outer centres, in percent of an even gap
    Distortion distortionKind = Distortion::Symmetric;
    double distortion = 0;  // percent by which each gap is wider than the one before

    int leastDistortion() const { return distortionKind == Distortion::Symmetric ? 0 : -kMostDistortion; }

    // Keeps the amount at the same relative place within the new kind's limits.
    void SetDistortionKind(Distortion kind);
};

// The centres in ascending order, in the units of `min` and `max`.
std::vector<double> LvWizTermCentres(const TermSpread& spread, double min, double max);

}  // namespace qv
