// The codes of a horizontal scroll bar's messages, as Windows numbers them, for the logic that does without windows.
#pragma once

namespace qv {

enum ScrollCode {
    kLineLeft = 0,
    kLineRight = 1,
    kPageLeft = 2,
    kPageRight = 3,
    kThumbPosition = 4,
    kThumbTrack = 5,
    kLeft = 6,
    kRight = 7,
};

}  // namespace qv
