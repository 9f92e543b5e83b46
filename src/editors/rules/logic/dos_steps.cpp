/*
 * Translates between a degree of support and a scroll bar position, and works out where a scroll
 * code moves the bar.
 */
#include "editors/rules/logic/dos_steps.h"

#include <algorithm>

#include "editors/rules/logic/scroll_codes.h"

namespace qv {
namespace {

constexpr int kLine = 10;
constexpr int kPage = 100;
constexpr double kUnit = 0.001;

}  // namespace

int DosDlgScrollPosition(double dos) {
    return static_cast<int>(dos * kDosScrollRange);
}

std::optional<double> DosDlgScroll(double dos, int code, int thumb) {
    // Steps start from the cut position: for 0.9375 that is 937, and a page to the right gives
    // 1037, held at 1000, so the result is 1.0.
    const int position = DosDlgScrollPosition(dos);
    int next = 0;
    switch (code) {
    case kLineLeft: next = std::max(position - kLine, 0); break;
    case kLineRight: next = std::min(position + kLine, kDosScrollRange); break;
    case kPageLeft: next = std::max(position - kPage, 0); break;
    case kPageRight: next = std::min(position + kPage, kDosScrollRange); break;
    case kThumbPosition:
    // The thumb's position is taken as it comes, without a range check.
    case kThumbTrack: next = thumb; break;
    case kLeft: next = 0; break;
    case kRight: next = kDosScrollRange; break;
    default: return std::nullopt;
    }
    return next * kUnit;
}

}  // namespace qv
