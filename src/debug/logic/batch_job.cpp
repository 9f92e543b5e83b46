/*
 * Runs a project over a data file one record at a time: inputs are read and set in the engine, the
 * task computes, and the outputs are fetched and written. A single row of values is reused for
 * each record. It holds the input columns first and the output columns after them, and values_[i]
 * belongs to columns_[i].
 */
#include "debug/logic/batch_job.h"

#include "model/records/project.h"

namespace qv {
namespace {

std::vector<IoValue> BatchMapOutputs(std::vector<IoValue> inputColumns, const Project& project) {
    const std::vector<IoValue> outputs = LvListIoValues(project.outputs());
    inputColumns.insert(inputColumns.end(), outputs.begin(), outputs.end());
    return inputColumns;
}

}  // namespace

// Members are built in the order of their declaration: input_ must hold the reader before its
// columns are listed, and columns_ must be complete before values_ is sized and output_ is made.
// The engine is kept by reference and must outlive the job.
BatchJob::BatchJob(const ExecuterTable& engine, const Project& project, DataFileReader input, UniqueFile output,
                   const DataFileFormat& format)
    : engine_(engine),
      input_(std::move(input)),
      columns_(BatchMapOutputs(input_.columns(), project)),
      values_(columns_.size()),
      output_(std::move(output), format, columns_, input_.EstimateRecords()) {}

BatchStep BatchJob::ProcessRecord() {
    // With two input columns and one crisp output, values_ has three elements and the reader gets
    // the first two.
    const DataRead read = input_.ReadRecord(std::span(values_).first(input_.columns().size()));
    if (read != DataRead::Record)
        return read == DataRead::End ? BatchStep::EndOfInput : BatchStep::BadRecord;

    SetInputs();
    engine_.FuzzyTask(/*notify=*/0);
    const std::uint32_t flags = FetchOutputs();
    return output_.WriteRecord(input_.label(), values_, flags) ? BatchStep::Computed : BatchStep::WriteFailed;
}

void BatchJob::SetInputs() const {
    for (std::size_t i = 0; i < input_.columns().size(); ++i) {
        const IoValue& column = columns_[i];
        if (column.term)
            engine_.ExtLinkSetFuzzyValue(EXTLINK_BY_ID, column.variable->id, column.termIndex, values_[i]);
        else
            engine_.SetCrispValue(column.variable->id, values_[i]);
    }
}

// Returns one bit per output variable, the last in bit 0: set when no rule fired and the value is the default.
std::uint32_t BatchJob::FetchOutputs() {
    std::uint32_t flags = 0;
    for (std::size_t i = input_.columns().size(); i < columns_.size(); ++i) {
        const IoValue& column = columns_[i];
        const int id = column.variable->id;
        const int result = column.term
                               ? engine_.ExtLinkGetFuzzyValues(EXTLINK_BY_ID, id, column.termIndex, &values_[i], 0)
                               : engine_.ExtLinkGetCrispValue(EXTLINK_BY_ID, id, &values_[i], 0);
        // An output with three terms takes three neighbouring columns with the same variable
        // pointer, so this is true at the third only. The size test comes first to keep columns_[i
        // + 1] in range.
        const bool endsVariable = i + 1 == columns_.size() || columns_[i + 1].variable != column.variable;
        if (endsVariable && result != 0)
            flags = flags << 1 | (result == EXTLINK_DEFAULT ? 1 : 0);
    }
    return flags;
}

}  // namespace qv
