// A variable's ranges and its editing grid, and the conversions between base units, degrees and codes.
#pragma once

#include <cstdint>

#include "model/records/ling_var.h"

namespace qv {

class EngineLimits;

// A target may hold a range in single precision, so neither end may lie beyond this.
constexpr double kLargestRangeValue = 3.4028235e38;
// The least distance between a variable's minimum and its maximum.
constexpr double kSmallestRangeSpan = 1.1920929e-7;

// Ranges and grid as the range page works on them, before they go into a variable.
struct LvGridWork {
    double min = 0.0;
    double max = 1.0;
    uint16_t minDef = 0;
    uint16_t maxDef = 0;
    uint16_t minFuzzy = 0;
    uint16_t maxFuzzy = 0;
    bool showGrid = false;
    bool snapToGrid = false;
    double minXStep = 0.0;
    double minYStep = 0.0;
    double xGrid = 0.0;
    double yGrid = 0.0;
};

// The variable's values, with the smallest steps computed.
LvGridWork LvGetGridWork(const LingVar& variable);
// Computes the smallest steps: round numbers of at least one code unit.
void LvPropComputeMinGrid(const EngineLimits& limits, LvGridWork& grid);
// Also makes each step a multiple of its smallest step that fits its axis.
void LvPropFitGrid(const EngineLimits& limits, LvGridWork& grid);

// Keeps the default within the range and the codes within the engine's. The terms stay as they are (see
// LvRescaleTerms).
void LvSetRange(LingVar& variable, double min, double max, uint16_t minDef, uint16_t maxDef, double defaultOutput);
void LvSetResolution(LingVar& variable, double xGrid, double yGrid, bool snapToGrid, bool showGrid);

enum LvAxes : unsigned { kAxisX = 1, kAxisY = 2, kBothAxes = 3 };

bool LvIsSnapActive(const LingVar& variable, LvAxes axis);
// Moves a point (base units, degree) to the nearest grid line within the range. While snapping is off, the smallest
// step serves as the grid.
TermPoint LvSnapToGrid(const LingVar& variable, TermPoint point, LvAxes axes = kBothAxes);

// Clamped linear conversions, without rounding.
double LvBaseToCode(const LingVar& variable, double value);
double LvCodeToBase(const LingVar& variable, double code);
double LvDegreeToCode(const LingVar& variable, double degree);
double LvCodeToDegree(const LingVar& variable, double code);
TermPoint LvPointToCode(const LingVar& variable, TermPoint point);
TermPoint LvPointFromCode(const LingVar& variable, TermPoint point);

}  // namespace qv
