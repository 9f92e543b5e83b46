// Turns the columns and values of a sample file into the variables of a project to be generated.
#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

#include "shell/projecteditor/logic/generation_plan.h"

namespace qv {

class SampleSurvey {
public:
    // A column is named "variable" or "variable.term"; the term columns of one variable are neighbours.
    explicit SampleSurvey(std::span<const std::string> columnNames);

    int variableCount() const { return static_cast<int>(variables_.size()); }

    // One value per column.
    void AddRecord(std::span<const double> values);

    // The last variable is the output, and so are all that exceed `inputLimit`.
    GenPlan MakePlan(int inputLimit) const;

    // Whether the crisp columns hold no more than two different values, as a truth table does.
    bool twoValued() const { return distinctValues_.size() <= 2; }

private:
    struct CrispColumn {
        size_t column;
        size_t variable;
    };

    std::vector<GenVariable> variables_;
    std::vector<CrispColumn> crispColumns_;
    std::set<double> distinctValues_;  // the first three
    bool anyRecord_ = false;
};

}  // namespace qv
