#pragma once

#include "engine/api/query_records.h"
#include "engine/kernel/kernel.h"

namespace qv {

// The outline of what a HYPERCOM output made of the last pass: the parabola that its positive terms recommend, the
// polygon that its negative terms warn against, or the first less the second. Other variables give no points. False for
// an unknown variable or an empty rectangle.
bool TSGetDefuzPolygon(const Kernel& kernel, DefuzPolygonQuery& query, int view);

}  // namespace qv
