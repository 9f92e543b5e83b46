// A set of patterns: a range of values for each input column, and every combination of those values.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "debug/logic/data_writer.h"

namespace qv {

enum PatternColumn { kPatternFrom, kPatternTo, kPatternStep, kPatternColumnCount };

// Always min <= from <= to <= max and 0 <= step <= to - from.
struct PatternRow {
    std::string name;
    double min = 0;
    double max = 0;
    double from = 0;
    double to = 0;
    double step = 0;  // 0: `from` is the only value

    double Get(PatternColumn column) const;
};

enum class PatternEntry {
    Accepted,
    OutOfRange,  // ignored
    TooLarge,    // refused: the set would outgrow its limits
};

class PatternSet {
public:
    // Starts with the whole range of every input, in steps coarse enough for the limits.
    PatternSet(std::span<LingVar* const> inputs, DataFileFormat format);

    const std::vector<PatternRow>& rows() const { return rows_; }
    const std::vector<IoValue>& columns() const { return columns_; }
    const DataFileFormat& format() const { return format_; }

    long count() const { return count_; }
    double kilobytes() const { return DataFileEstimateSize(format_, columns_, count_); }

    PatternEntry SetCell(std::size_t row, PatternColumn column, double value);

    // Whether a range that does not end on a whole step also takes its last value.
    bool includesEnds() const { return includesEnds_; }
    PatternEntry SetIncludesEnds(bool includesEnds);

    // The values of pattern `index` (from 0), one per row. The last row changes fastest.
    void GetPattern(long index, std::span<double> values) const;

private:
    enum class SizeLimit { Applied, Waived };

    double ValueCount(const PatternRow& row) const;
    bool Recount(SizeLimit sizeLimit = SizeLimit::Applied);
    void InitSteps();
    bool WidenSteps();

    std::vector<IoValue> columns_;
    DataFileFormat format_;
    std::vector<PatternRow> rows_;
    bool includesEnds_ = true;
    long count_ = 1;
};

}  // namespace qv
