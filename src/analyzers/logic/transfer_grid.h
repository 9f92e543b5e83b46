// The geometry of a transfer plot's map, its trace, and when the map must be computed again.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace qv {

// The cell sizes that the plot offers, in percent of each input's range.
constexpr std::array<double, 6> kTrplotSteps = {1.0, 2.0, 3.0, 5.0, 10.0, 20.0};
constexpr double kTrplotDefaultStep = 2.0;
// A cell's colour: 0..15 from the output's lowest to its highest value, then these.
constexpr int kTrplotColours = 16;
constexpr unsigned char kTrplotUndefined = 16;    // no rule fired
constexpr unsigned char kTrplotNotComputed = 17;  // Esc stopped the computation before it

// One of kTrplotSteps: the default for a step that is none of them.
double TrplotSnapStep(double step);

// Cells of width step % of the range from MIN on, until they cover MAX; none for an empty or unusable range.
int TrplotCellCount(double min, double max, double step);

// The cell of a value, within 0 .. count - 1; 0 for an empty range.
int TrplotCellOf(double value, double min, double max, double step, int count);

struct TracePoint {
    double x = 0;
    double y = 0;
    bool operator==(const TracePoint&) const = default;
};

// The last 500 operating points, joined in the order they came.
class TrplotTraceRing {
public:
    static constexpr int kCapacity = 500;

    // Empties it; the next point starts the path without a line.
    void Restart();
    // Keeps the point; the line from the point before to it, unless it starts the path.
    std::optional<std::array<TracePoint, 2>> Add(TracePoint point);
    // The points that the path joins, oldest first.
    std::vector<TracePoint> Path() const;

private:
    enum class State { Empty, Running, Full };

    std::array<TracePoint, kCapacity> points_{};
    State state_ = State::Empty;
    int last_ = 0;
    int start_ = 0;
    int next_ = 0;
};

// Changes of the rule base and of other inputs are held back until the kernel answers with new values.
class TrplotRecomputation {
public:
    enum class Variable { X, Y, Output, OtherInput, Other };

    // The rule base, a term, an operator, a fuzzy input or the output's defuzzification has changed, or another
    // input is being set: the map is computed at the next crisp value.
    void Changed() { dirty_ = true; }
    // A crisp value has arrived; whether the map must be computed now. The value of another input makes the next
    // output value bring the computation, since only then has the kernel computed with it.
    bool ValueArrived(Variable variable, bool autoRecompute);

private:
    bool dirty_ = false;
    bool pending_ = false;
};

}  // namespace qv
