#include "debug/logic/pattern_set.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace qv {
namespace {

constexpr double kCountLimit = 1000000;  // itself too many
constexpr double kMaxKilobytes = 40000;

// Values closer than this count as equal.
constexpr double kValueTolerance = 1.1920929e-7;

// The share of a step that rounding can cost: 0.3 / 0.1 falls just short of 3.
constexpr double kStepSlack = 1e-9;

double Span(const PatternRow& row) {
    return row.to - row.from;
}

bool IsCoarse(std::size_t rows) {
    return std::pow(2.0, static_cast<double>(rows)) >= kCountLimit;
}

PatternRow PatternNewRow(const IoValue& column, bool coarse) {
    const auto [min, max] = column.range();
    return {column.Name(), min, max, min, max, coarse ? max - min : (max - min) * 0.1};
}

// The row with a value entered, or nothing when the value is not one that the cell can hold.
std::optional<PatternRow> Entered(PatternRow row, PatternColumn column, double value) {
    if (column == kPatternStep) {
        if (value < 0 || value > Span(row) * (1 + kStepSlack))
            return std::nullopt;
        row.step = std::min(value, Span(row));
        return row;
    }

    if (value < row.min || value > row.max)
        return std::nullopt;
    row.from = column == kPatternFrom ? value : std::min(row.from, value);
    row.to = column == kPatternTo ? value : std::max(row.to, value);
    row.step = Span(row) < kValueTolerance ? 0 : std::min(row.step, Span(row));
    return row;
}

}  // namespace

double PatternRow::Get(PatternColumn column) const {
    switch (column) {
    case kPatternFrom: return from;
    case kPatternTo: return to;
    default: return step;
    }
}

PatternSet::PatternSet(std::span<LingVar* const> inputs, DataFileFormat format)
    : columns_(LvListIoValues(inputs)), format_(std::move(format)) {
    for (const IoValue& column : columns_)
        rows_.push_back(PatternNewRow(column, IsCoarse(inputs.size())));
    InitSteps();
}

PatternEntry PatternSet::SetCell(std::size_t row, PatternColumn column, double value) {
    const PatternRow before = rows_[row];
    if (value == before.Get(column))
        return PatternEntry::Accepted;
    const std::optional<PatternRow> entered = Entered(before, column, value);
    if (!entered)
        return PatternEntry::OutOfRange;

    // Changing the treatment of the ends may have pushed the size over its limit. The way back must stay open.
    rows_[row] = *entered;
    if (Recount(ValueCount(*entered) > ValueCount(before) ? SizeLimit::Applied : SizeLimit::Waived))
        return PatternEntry::Accepted;
    rows_[row] = before;
    return PatternEntry::TooLarge;
}

PatternEntry PatternSet::SetIncludesEnds(bool includesEnds) {
    const bool before = std::exchange(includesEnds_, includesEnds);
    if (Recount(SizeLimit::Waived))
        return PatternEntry::Accepted;
    includesEnds_ = before;
    return PatternEntry::TooLarge;
}

void PatternSet::GetPattern(long index, std::span<double> values) const {
    for (std::size_t i = rows_.size(); i-- > 0;) {
        const PatternRow& row = rows_[i];
        const auto valueCount = static_cast<long>(ValueCount(row));
        const double value = std::min(row.from + static_cast<double>(index % valueCount) * row.step, row.to);
        values[i] = std::abs(value) < row.step * kStepSlack ? 0 : value;
        index /= valueCount;
    }
}

// A double, because a tiny step gives more values than an integer holds.
double PatternSet::ValueCount(const PatternRow& row) const {
    if (row.step == 0)
        return 1;
    const double wholeSteps = std::floor(Span(row) / row.step + kStepSlack);
    const double rest = Span(row) - wholeSteps * row.step;
    const bool endsOnStep = rest < std::max(kValueTolerance, row.step * kStepSlack);
    return wholeSteps + (includesEnds_ && !endsOnStep ? 2 : 1);
}

// Takes the new count unless it is beyond the limits.
bool PatternSet::Recount(SizeLimit sizeLimit) {
    double product = 1;
    for (const PatternRow& row : rows_) {
        product *= ValueCount(row);
        if (!(product < kCountLimit))
            return false;
    }
    const auto count = static_cast<long>(product);
    if (sizeLimit == SizeLimit::Applied && DataFileEstimateSize(format_, columns_, count) > kMaxKilobytes)
        return false;
    count_ = count;
    return true;
}

void PatternSet::InitSteps() {
    // While two values a row can fit, widen all steps alike before giving any row up.
    if (!IsCoarse(rows_.size())) {
        while (!Recount() && WidenSteps()) {
        }
    }
    for (PatternRow& row : rows_) {
        if (Recount())
            return;
        row.step = 0;
    }
    Recount(SizeLimit::Waived);
}

// Doubles every step, up to its row's span. Returns whether any grew.
bool PatternSet::WidenSteps() {
    bool widened = false;
    for (PatternRow& row : rows_) {
        const double step = std::min(2 * row.step, Span(row));
        widened = widened || step > row.step;
        row.step = step;
    }
    return widened;
}

}  // namespace qv
