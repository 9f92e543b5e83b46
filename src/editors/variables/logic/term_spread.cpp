/*
 * Computes the term centres for the wizard. LvWizTermCentres sets the two outer centres from the
 * margin, then fills in those between with gaps that grow by a constant factor, from one end or
 * from the middle outwards. SumOfPowers tells how many first gaps the whole series is worth.
 */
#include "editors/variables/logic/term_spread.h"

#include <cmath>

namespace qv {
namespace {

// 1 + factor + factor^2 ... up to the given power.
double SumOfPowers(double factor, int highest) {
    double sum = 0;
    for (int power = 0; power <= highest; ++power)
        sum += std::pow(factor, power);
    return sum;
}

// Fills the inner centres from `start` on in one direction (1 or -1), each gap `factor` times the one before.
void PlaceFrom(std::vector<double>& centres, int start, int direction, double gap, double factor) {
    // The entry at start must be set already; the bounds leave the two outer centres as they are.
    for (int k = start + direction; k > 0 && k < std::ssize(centres) - 1; k += direction) {
        centres[k] = centres[k - direction] + direction * gap;
        gap *= factor;
    }
}

void PlaceSymmetrically(std::vector<double>& centres, double factor) {
    const int count = static_cast<int>(centres.size());
    const double halfWidth = (centres.back() - centres.front()) / 2;
    const double middle = centres.front() + halfWidth;
    const double gaps = SumOfPowers(factor, (count - 2) / 2);
    const int lower = (count - 1) / 2;
    const int upper = count / 2;

    // With 5 centres over 0 to 12 and factor 2, each half is 6 wide and holds gaps of 2 and 4: 0,
    // 4, 6, 8, 12.
    double gap = halfWidth / gaps;
    centres[lower] = middle;
    if (lower != upper) {
        const double middleGap = halfWidth / ((gaps - 0.5) * 2);
        centres[lower] = middle - middleGap / 2;
        centres[upper] = middle + middleGap / 2;
        gap = middleGap * factor;
    }
    PlaceFrom(centres, lower, -1, gap, factor);
    PlaceFrom(centres, upper, 1, gap, factor);
}

}  // namespace

void TermSpread::SetDistortionKind(Distortion kind) {
    if (kind == distortionKind)
        return;
    distortionKind = kind;
    // Maps 0..500 onto -500..500 or back, so a symmetric 250 becomes a one-sided 0. Without the
    // early return, setting the same kind again would shift the amount.
    distortion = kind == Distortion::Symmetric ? (distortion + kMostDistortion) / 2 : 2 * distortion - kMostDistortion;
}

std::vector<double> LvWizTermCentres(const TermSpread& spread, double min, double max) {
    const int count = spread.termCount;
    if (count < 1)
        return {};

    // Three undistorted terms over 0 to 100 at full margin get 100 / 4 = 25 and sit at 25, 50 and
    // 75.
    const double margin = std::abs(max - min) / (count + 1) * spread.margin / 100;
    std::vector<double> centres(count);
    centres.front() = min + margin;
    centres.back() = max - margin;
    if (count < 3)
        return centres;

    const double factor = 1 + std::abs(spread.distortion) / 100;
    if (spread.distortion != 0 && spread.distortionKind == Distortion::Symmetric) {
        PlaceSymmetrically(centres, factor);
        return centres;
    }
    const double gap = (centres.back() - centres.front()) / SumOfPowers(factor, count - 2);
    // With 4 centres over 0 to 7 and factor 2 this gives 0, 4, 6, 7, and the other branch 0, 1, 3,
    // 7.
    if (spread.distortion > 0)
        PlaceFrom(centres, count - 1, -1, gap, factor);
    else
        PlaceFrom(centres, 0, 1, gap, factor);
    return centres;
}

}  // namespace qv
