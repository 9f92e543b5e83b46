// The aggregation operators as a surface over the unit square, the way the operators page draws them, and the steps
// of the operator's parameter.
#pragma once

#include <optional>

#include "base/pixels.h"
#include "model/records/engine_limits.h"

namespace qv {

// The degree that the operator makes of two degrees a and b.
double RbDlgOperatorHeight(AggrOperator op, double par, double a, double b);

// A view of the unit cube, seen from 80 degrees around and 25 degrees up, that fills the box less a margin of 10
// pixels at the sides, 20 at the top and 10 at the bottom.
class OperatorProjection {
public:
    explicit OperatorProjection(const PixelBox& client);
    Pixel Project(double a, double b, double c) const;

private:
    double width_, height_;
    double s_, t_;
    int x0_, y0_;
};

// The eleven by eleven points of the surface, a running fastest: points[b * 11 + a].
constexpr int kOperatorGrid = 11;
PixelPath RbDlgOperatorMesh(const OperatorProjection& view, AggrOperator op, double par);

// What a scroll code of the parameter's scroll bar makes of the parameter.
struct ParStep {
    double shown = 0;           // goes into the field and the scroll bar
    std::optional<double> par;  // the new parameter; none while the thumb is being dragged
};
// Nothing for a code that does not move the bar.
std::optional<ParStep> RbDlgParScroll(const EngineLimits& limits, AggrOperator op, double par, int code, int thumb);

}  // namespace qv
