// Collects the elements and comments of one runtime table.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/image/runtime_table.h"

namespace qv {

// What becomes of a table's comments while SUPPOPT_TABLE_COMMENTS is off.
enum class SilentComments { Drop, KeepPositions };

class TableWriter {
public:
    TableWriter(const ImageContext& context, SilentComments silent)
        : withTexts_(context.settings.SuppGetOption(SUPPOPT_TABLE_COMMENTS)), silent_(silent) {}

    void Add(std::initializer_list<int> values) { AddAll(values); }
    void AddZeros(size_t count) { table_.values.resize(table_.values.size() + count); }
    void AddReals(std::initializer_list<double> values) { table_.reals.insert(table_.reals.end(), values); }

    template <class Range>
    void AddAll(const Range& values) {
        for (auto value : values)
            table_.values.push_back(static_cast<uint16_t>(value));
    }

    // Names what was added since the last comment.
    void Comment(std::string text) {
        if (withTexts_ || silent_ == SilentComments::KeepPositions)
            table_.comments.push_back({table_.count(), withTexts_ ? std::move(text) : std::string()});
    }

    RuntimeTable Finish() { return std::move(table_); }

private:
    RuntimeTable table_;
    bool withTexts_;
    SilentComments silent_;
};

}  // namespace qv
