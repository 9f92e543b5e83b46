// What the rule editors' cell popups share: the list of degrees of support to choose from, and the check that a
// command really belongs to the popup that was just shown.
#pragma once

#include <vector>

namespace qv {

class EngineLimits;

// 1.0, 0.9, ... 0.0 as the engine can hold them; a step that the engine cannot tell from the one before is left out.
std::vector<double> RuleDosSteps(const EngineLimits& limits);

// The commands base .. base + count - 1 of one popup. Any other command, or one of an earlier popup, is refused.
class PopupTable {
public:
    PopupTable() = default;
    PopupTable(int base, int count) : base_(base), count_(count) {}
    bool Accepts(int command) const { return command >= base_ && command < base_ + count_; }
    int IndexOf(int command) const { return command - base_; }

private:
    int base_ = 0;
    int count_ = 0;
};

}  // namespace qv
