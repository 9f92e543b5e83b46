/*
 * Builds the falling list of distinct degrees of support for the popups.
 */
#include "editors/rules/logic/cell_popups.h"

#include "model/records/engine_limits.h"

namespace qv {

std::vector<double> RuleDosSteps(const EngineLimits& limits) {
    constexpr int kSteps = 11;
    std::vector<double> steps;
    for (int step = 0; step < kSteps; ++step) {
        const double dos = limits.QuantiseDos(1.0 - step * 0.1);
        // Equal grid values are neighbours in a falling list, so comparing with the last one is
        // enough.
        if (steps.empty() || steps.back() != dos)
            steps.push_back(dos);
    }
    return steps;
}

}  // namespace qv
