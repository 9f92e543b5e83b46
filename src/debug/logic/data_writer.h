// Writes data files, in the layouts that data_reader.h describes.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/file.h"
#include "base/safe_save.h"
#include "debug/logic/data_header.h"

namespace qv {

enum DataFileKind {
    DFW_PATTERN = 1,
    DFW_BATCH = 2,  // has a last column of status flags
    DFW_TRACE = 3,
};

struct DataFileFormat {
    DataFileKind kind = DFW_PATTERN;
    bool commented = true;
    std::string title;  // the commented layout's first line begins with it
    std::string projectName;
    std::string comment = {};  // follows the project's name
};

class DataFileWriter {
public:
    // Writes the header into a file that is open in binary mode. `expectedRecords` only sizes the labels.
    DataFileWriter(UniqueFile file, const DataFileFormat& format, std::span<const IoValue> columns,
                   long expectedRecords);

    // Writes one value per column. An empty label is replaced by the record's number; `flags` goes only into the
    // output of a batch. Returns false once the file takes no more.
    bool WriteRecord(std::string_view label, std::span<const double> values, std::uint32_t flags = 0);

    // Returns whether everything has reached the file.
    bool Close();

    long recordCount() const { return recordCount_; }

private:
    void WriteHeader(const DataFileFormat& format, std::span<const IoValue> columns);
    void AppendLabel(std::string_view label);
    bool EndLine();

    UniqueFile file_;
    bool commented_;
    bool hasFlags_;
    long expectedRecords_;
    std::size_t copiedLabelWidth_;
    std::vector<std::size_t> widths_;
    std::string line_;
    long recordCount_ = 0;
    bool failed_ = false;
};

enum class DataFileFill { Written, Failed, GivenUp };

// Writes a data file without putting the old one at `path` at risk: `fill` gets a new file beside it, open in binary
// mode, writes it and closes it, and only once that file is complete and on the disk does it take the old one's place,
// in one step. Returns Written when the new file stands in place; after Failed or GivenUp the old file is as it was and
// nothing new is left.
DataFileFill DataFileReplace(FileSystem& files, const std::string& path,
                             const std::function<DataFileFill(UniqueFile file)>& fill);

// "#__17 ", with as many underscores as line the labels of `expectedRecords` records up.
std::string DataFileMakeLabel(long expectedRecords, long recordNumber);

// About how many kilobytes a file of that many records will take.
double DataFileEstimateSize(const DataFileFormat& format, std::span<const IoValue> columns, long records);

}  // namespace qv
