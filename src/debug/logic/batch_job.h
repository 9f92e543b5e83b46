// The work of batch mode: records are read, computed and written one at a time, so a file of any size will do.
#pragma once

#include <cstdint>
#include <vector>

#include "debug/logic/data_reader.h"
#include "debug/logic/data_writer.h"
#include "engine/api/executer.h"

namespace qv {

enum class BatchStep { Computed, EndOfInput, BadRecord, WriteFailed };

class BatchJob {
public:
    // The input's header must have been read for DFH_BATCH, and the project loaded into the engine's kernel.
    // Writes the output's header: the input's used columns, then those of the project's outputs.
    BatchJob(const ExecuterTable& engine, const Project& project, DataFileReader input, UniqueFile output,
             const DataFileFormat& format);

    BatchStep ProcessRecord();

    long recordCount() const { return output_.recordCount(); }

    // Returns whether the output has reached its file.
    bool Close() { return output_.Close(); }

private:
    void SetInputs() const;
    std::uint32_t FetchOutputs();

    const ExecuterTable& engine_;
    DataFileReader input_;
    std::vector<IoValue> columns_;
    std::vector<double> values_;
    DataFileWriter output_;
};

}  // namespace qv
