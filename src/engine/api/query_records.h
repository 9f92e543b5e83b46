// Arguments and answers of the exports that read the loaded kernel.
#pragma once

#include <cstdint>
#include <vector>

#include "base/pixels.h"
#include "engine/api/fuzzy_types.h"

namespace qv {

// The one kind of question that GetAggrComp answers.
constexpr int AGGRCOMP_RULE_VALUES = 3;

// One IF part with the degrees of support of its conclusions; GetAggrComp is told the two counts.
struct AggrCompQuery {
    const TermRef* conditions = nullptr;
    const double* dos = nullptr;
};

// What TSGetDefuzPolygon outlines of a HYPERCOM output.
constexpr int DEFUZVIEW_COMBINED = 0;
constexpr int DEFUZVIEW_POSITIVE = 1;
constexpr int DEFUZVIEW_NEGATIVE = 2;

// Laid out like a POINT.
using PolygonPoint = Pixel;

struct DefuzPolygonQuery {
    LvId lvId = 0;
    int left = 0;  // drawing coordinates of the plot
    int top = 0;
    int right = 0;
    int baseline = 0;
    std::vector<PolygonPoint> points = {};  // the answer; empty when there is nothing to draw
};

// How an ExtLink call names its variable.
constexpr int EXTLINK_BY_ID = 1;
constexpr int EXTLINK_BY_INDEX = 2;  // kernel order: inputs, outputs, intermediate variables

// Answers of ExtLinkGetCrispValue other than 0.
constexpr int EXTLINK_VALUE = 1;
constexpr int EXTLINK_DEFAULT = 2;  // no rule fired

}  // namespace qv
