/*
 * Computes the height of a two-input aggregation operator, places points of the unit cube in a
 * pixel box, and steps the operator's parameter from scroll bar codes. The mesh ties the first two
 * together: it walks a grid of input degrees, takes the operator's height at each point and sends
 * the three coordinates through the projection. The parameter stepping keeps no state, so the
 * caller passes the current parameter in each time.
 */
#include "editors/rules/logic/operator_surface.h"

#include <algorithm>
#include <cmath>

#include "editors/rules/logic/scroll_codes.h"

namespace qv {
namespace {

constexpr double kAlpha = 80.0;
constexpr double kBeta = 25.0;
constexpr int kMarginX = 10;
constexpr int kMarginTop = 20;
constexpr int kMarginHeight = 30;

double Radians(double degrees) {
    return degrees * 4.0 * std::atan(1.0) / 180.0;
}

double Gamma(double par, double a, double b) {
    const double sum = 1.0 - (1.0 - a) * (1.0 - b);
    const double t = par <= 0 ? 1.0 : sum > 0 ? std::pow(sum, par) : 0.0;
    const double product = a * b;
    const double u = product <= 0 ? product : 1.0 - par <= 0 ? 1.0 : std::pow(product, 1.0 - par);
    return u * t;
}

}  // namespace

double RbDlgOperatorHeight(AggrOperator op, double par, double a, double b) {
    switch (op) {
    case AGGR_MIN_MAX: return par * std::max(a, b) + (1.0 - par) * std::min(a, b);
    case AGGR_MIN_AVG: return (1.0 - par) * std::min(a, b) + par * (a + b) / 2.0;
    case AGGR_GAMMA: return Gamma(par, a, b);
    }
    return 0.0;
}

OperatorProjection::OperatorProjection(const PixelBox& client)
    : width_(client.width() - 2 * kMarginX), height_(client.height() - kMarginHeight) {
    const double beta = Radians(kBeta);
    const double alpha = Radians(kAlpha);
    // These divisors make the turned cube span the box: sin(beta) / s_ and cos(beta) / s_ add up
    // to 1, so a = 1 reaches the left margin and b = 1 the right one. t_ needs s_, and the origin
    // needs both.
    s_ = std::sin(beta) + std::cos(beta);
    t_ = s_ * std::cos(alpha) + std::sin(alpha);
    x0_ = static_cast<int>(client.left + kMarginX + width_ * std::sin(beta) / s_);
    y0_ = static_cast<int>(client.top + kMarginTop + height_ * std::sin(alpha) / t_);
}

Pixel OperatorProjection::Project(double a, double b, double c) const {
    const double alpha = Radians(kAlpha);
    const double beta = Radians(kBeta);
    const double across = a * width_ * std::sin(beta) / s_ - b * width_ * std::cos(beta) / s_;
    const double down = a * height_ * std::cos(beta) * std::cos(alpha) / t_ +
                        b * height_ * std::sin(beta) * std::cos(alpha) / t_ - c * height_ * std::sin(alpha) / t_;
    return {x0_ - static_cast<int>(across), y0_ + static_cast<int>(down)};
}

PixelPath RbDlgOperatorMesh(const OperatorProjection& view, AggrOperator op, double par) {
    PixelPath points;
    // By repeated addition, as the steps are drawn: the last value comes out a hair below 1.
    double b = 0.0;
    for (int row = 0; row < kOperatorGrid; ++row, b += 0.1) {
        double a = 0.0;
        for (int column = 0; column < kOperatorGrid; ++column, a += 0.1)
            points.push_back(view.Project(a, b, RbDlgOperatorHeight(op, par, a, b)));
    }
    return points;
}

std::optional<ParStep> RbDlgParScroll(const EngineLimits& limits, AggrOperator op, double par, int code, int thumb) {
    // The smallest steps that the engine can hold for this operator.
    double line = limits.QuantisePar(op, 0.1);
    // Where 0.1 quantises to 0, a step of 1 lets the arrows jump between the ends instead of
    // standing still.
    if (line == 0)
        line = 1.0;
    double fine = limits.QuantisePar(op, 0.01);
    if (fine == 0)
        fine = line;

    double value = 0;
    switch (code) {
    case kLineLeft: value = std::max(par - line, 0.0); break;
    case kLineRight: value = std::min(par + line, 1.0); break;
    case kPageLeft: value = std::max(par - fine - line, 0.0); break;
    case kPageRight: value = std::min(par + fine + line, 1.0); break;
    case kLeft: value = 0.0; break;
    case kRight: value = 1.0; break;
    case kThumbPosition:
    case kThumbTrack: value = thumb * 0.01; break;
    default: return std::nullopt;
    }
    // A drag shows the raw position, such as 0.37 for thumb 37, and leaves the parameter alone;
    // the drop is quantised.
    if (code == kThumbTrack)
        return ParStep{value, std::nullopt};
    const double held = limits.QuantisePar(op, value);
    return ParStep{held, held};
}

}  // namespace qv
