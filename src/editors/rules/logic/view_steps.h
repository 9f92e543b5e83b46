// What a rule editor's view does with scroll codes and with the kernel's notifications, without its windows.
#pragma once

#include <optional>

namespace qv {

// The new position for a scroll bar code (SB_LINEUP .. SB_BOTTOM, the same numbers for both directions), clamped to
// 0..maximum; nothing for a code that does not scroll. The thumb position comes in the units of the position.
std::optional<int> ScrollStep(int code, int thumb, int position, int line, int page, int maximum);

// Whether the shown rule values are out of date. A kernel command makes them stale; the next value notification
// fetches them, except that a target's input values only make them stale, since the target's rule values come later.
class StaleValues {
public:
    void KernelChanged() { stale_ = true; }
    // Returns whether the values must be fetched now.
    bool ValueArrived(bool fromTargetInput) {
        if (fromTargetInput) {
            stale_ = true;
            return false;
        }
        const bool fetch = stale_;
        stale_ = false;
        return fetch;
    }

private:
    bool stale_ = false;
};

}  // namespace qv
