/*
 * Gathers variables from the column names of a sample file and their ranges from its records. The
 * constructor fixes the variables and notes which crisp column belongs to which; AddRecord then
 * extends the ranges, and MakePlan copies the outcome into a plan.
 */
#include "shell/projecteditor/logic/sample_survey.h"

#include <algorithm>

namespace qv {

SampleSurvey::SampleSurvey(std::span<const std::string> columnNames) {
    for (size_t column = 0; column < columnNames.size(); ++column) {
        const std::string& name = columnNames[column];
        const size_t point = name.find('.');
        const bool crisp = point == std::string::npos;
        const std::string variable = name.substr(0, point);
        // Neighbouring columns x.low and x.high become one variable x with two terms. A different
        // column between them ends the run.
        const bool continuesRun =
            !crisp && !variables_.empty() && variables_.back().fuzzyValued() && variables_.back().name == variable;
        if (!continuesRun)
            variables_.emplace_back().name = variable;
        if (crisp)
            crispColumns_.push_back({column, variables_.size() - 1});
        else
            variables_.back().sampleTerms.push_back(name.substr(point + 1));
    }
}

void SampleSurvey::AddRecord(std::span<const double> values) {
    for (const CrispColumn& crisp : crispColumns_) {
        const double value = values[crisp.column];
        GenVariable& variable = variables_[crisp.variable];
        // The first record replaces the default range of 0 to 1, which would otherwise be mixed
        // into the result.
        variable.min = anyRecord_ ? std::min(variable.min, value) : value;
        variable.max = anyRecord_ ? std::max(variable.max, value) : value;
        if (twoValued())
            distinctValues_.insert(value);
    }
    anyRecord_ = true;
}

GenPlan SampleSurvey::MakePlan(int inputLimit) const {
    GenPlan plan;
    plan.fromSamples = true;
    plan.variables = variables_;
    // Holds back one variable as output: with a limit of 4, six variables split into 4 and 2,
    // three into 2 and 1.
    plan.counts.inputs = std::min(inputLimit, variableCount() - 1);
    plan.counts.outputs = variableCount() - plan.counts.inputs;
    if (twoValued())
        plan.counts.inputTerms = plan.counts.outputTerms = 2;
    return plan;
}

}  // namespace qv
