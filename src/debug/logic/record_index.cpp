#include "debug/logic/record_index.h"

#include "resources/ids/data_files.h"

namespace qv {

std::optional<DataFileError> IndexedDataFile::BuildIndex(const std::function<bool(int count)>& goOn) {
    std::vector<double> values(columns().size());
    do {
        const long start = reader_.position();
        const DataRead result = reader_.ReadRecord(values);
        if (result == DataRead::End)
            break;
        if (recordCount_ == kMaxRecords)
            return DataFileError{IDS_DATA_TOO_MANY_RECORDS, {kMaxRecords}};
        if (result == DataRead::Error) {
            const int number = recordCount_ + 1;
            recordCount_ = 0;
            return DataFileError{IDS_DATA_BAD_RECORD, {number}};
        }
        if (recordCount_ % kBlockSize == 0)
            blockStarts_.push_back(start);
    } while (goOn(++recordCount_));

    if (recordCount_ == 0)
        return DataFileError{IDS_DATA_NO_HEADER};
    return std::nullopt;
}

std::optional<DataRecord> IndexedDataFile::Read(int number) {
    if (number < 1 || number > recordCount_)
        return std::nullopt;
    const int block = (number - 1) / kBlockSize;
    if (loadedBlock_ != block)
        LoadBlock(block);

    const auto slot = static_cast<std::size_t>((number - 1) % kBlockSize);
    if (slot >= loaded_.size())
        return std::nullopt;
    return loaded_[slot];
}

void IndexedDataFile::LoadBlock(int block) {
    reader_.Seek(blockStarts_[static_cast<std::size_t>(block)]);
    loadedBlock_ = block;
    loaded_.clear();

    std::vector<double> values(columns().size());
    while (loaded_.size() < kBlockSize && reader_.ReadRecord(values) == DataRead::Record)
        loaded_.push_back({reader_.label(), values});
}

}  // namespace qv
