// Handing the records of a sample file to the learning add-on, which numbers them in 16 bits.
#pragma once

#include <functional>
#include <span>

#include "debug/logic/data_reader.h"

namespace qv {

// A larger file is refused before anything is handed over; the limit applies to the estimate.
constexpr long kMaxSampleRecords = 5000;
// The status line counts in steps of this many records.
constexpr int kSampleProgressStep = 25;
// The add-on cannot number more records than this, whatever the estimate said.
constexpr int kMaxHandedOverSamples = 65535;

struct SampleHandOver {
    // Reads the next record into the values; DataRead::Error after it has told the user why.
    std::function<DataRead(std::span<double> values)> read;
    // Gives a record to the add-on, numbered from 0; false when the add-on wants no more.
    std::function<bool(std::span<const double> values, int record)> add;
    std::function<void(int handedOver)> progress;
};

struct SampleImportResult {
    int handedOver = 0;
    bool failed = false;  // a record could not be read, or there were more than the add-on can number
};

SampleImportResult HandOverSamples(const SampleHandOver& steps, std::span<double> values);

}  // namespace qv
