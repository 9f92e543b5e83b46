// Gives access to any record of a data file while only a small block of them is in memory.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "debug/logic/data_reader.h"

namespace qv {

struct DataRecord {
    std::string label;
    std::vector<double> values;  // one per used column
};

class IndexedDataFile {
public:
    static constexpr int kMaxRecords = 32767;

    // The reader must stand before its first record.
    explicit IndexedDataFile(DataFileReader reader) : reader_(std::move(reader)) {}

    // Checks and counts the records; `goOn` hears the count after each and can stop there. A record that does not read
    // makes the file unusable (recordCount() is 0); after any other complaint the records counted can be used.
    std::optional<DataFileError> BuildIndex(const std::function<bool(int count)>& goOn);

    int recordCount() const { return recordCount_; }
    const std::vector<IoValue>& columns() const { return reader_.columns(); }
    bool hasLabels() const { return reader_.hasLabels(); }

    // Records are numbered from 1. Nothing when there is no such record, or the file was spoilt since it was indexed.
    std::optional<DataRecord> Read(int number);

private:
    static constexpr int kBlockSize = 50;

    void LoadBlock(int block);

    DataFileReader reader_;
    std::vector<long> blockStarts_;
    int recordCount_ = 0;
    std::optional<int> loadedBlock_;
    std::vector<DataRecord> loaded_;
};

}  // namespace qv
