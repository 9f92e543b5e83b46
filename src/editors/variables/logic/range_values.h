// What the range page of the property sheet and of the wizard checks and writes.
#pragma once

#include <optional>
#include <string>

#include "model/records/grid.h"

namespace qv {

// The numbers as they were typed; NaN for a field that holds none.
struct RangeValues {
    double min = 0;
    double max = 1;
    double defaultOutput = 0;
    double minCode = 0;
    double maxCode = 0;

    bool operator==(const RangeValues&) const = default;
};

RangeValues LvGetRangeValues(const LingVar& variable);

// Warns of the first fault and returns the id of the control that holds it.
std::optional<int> LvPropFindRangeFault(const Project& project, const RangeValues& values, bool checkDefault);

// Stores values without a fault; the terms stay as they are. Returns whether anything changed.
bool LvPropStoreRange(LingVar& variable, const RangeValues& values);

// Fits the terms to the variable's new range and grid. Returns false when points fell together and were lost.
bool LvPropFitTerms(LingVar& variable, const RangeValues& before, bool keepBaseValues);

// How the terms would fare if they kept their base values under a new range.
enum class RangeGrowth { Modest, MuchWider, CutsOff };
RangeGrowth LvPropRangeGrowth(const LingVar& variable, const RangeValues& values);

// Takes the grid to a new range, with as many steps as before.
void LvPropScaleGrid(const EngineLimits& limits, LvGridWork& grid, double min, double max);

// Stores the steps, rounded to multiples of the smallest ones; false when one does not fit its axis.
bool LvPropCheckGrid(LvGridWork& grid, double xStep, double yStep);
void LvPropExplainGrid(const Project& project, const LvGridWork& grid);

// The number of whole steps in a span, as the page shows it.
std::string LvPropGridCount(double span, double step);

}  // namespace qv
