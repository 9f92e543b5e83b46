/*
 * Turns a scroll bar code into a wanted position and limits it in one place for all codes.
 */
#include "editors/rules/logic/view_steps.h"

#include <algorithm>

namespace qv {
namespace {

// The scroll bar codes of Windows, which this layer may not include.
enum ScrollCode {
    kLineUp = 0,
    kLineDown = 1,
    kPageUp = 2,
    kPageDown = 3,
    kThumbPosition = 4,
    kThumbTrack = 5,
    kTop = 6,
    kBottom = 7,
};

}  // namespace

std::optional<int> ScrollStep(int code, int thumb, int position, int line, int page, int maximum) {
    int wanted = position;
    switch (code) {
    case kLineUp: wanted -= line; break;
    case kLineDown: wanted += line; break;
    case kPageUp: wanted -= page; break;
    case kPageDown: wanted += page; break;
    case kThumbPosition:
    case kThumbTrack: wanted = thumb; break;
    case kTop: wanted = 0; break;
    case kBottom: wanted = maximum; break;
    default: return std::nullopt;
    }
    // Position 95 with page 20 and maximum 100 gives 115, cut to 100. A negative maximum counts as
    // 0, as std::clamp needs ordered bounds.
    return std::clamp(wanted, 0, std::max(maximum, 0));
}

}  // namespace qv
