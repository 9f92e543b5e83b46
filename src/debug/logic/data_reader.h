// Reads data files: text files with one column per crisp variable or term and one record per line.
//
// A file whose first character is '#' is plain: that line names the columns and the records follow. Any other file is
// commented: a title, the column names and a line of dashes come first, and each record begins with a label.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "debug/logic/data_header.h"
#include "debug/logic/line_reader.h"

namespace qv {

enum class DataRead { Error = 0, Record = 1, End = 2 };

class DataFileReader {
public:
    // The file must be open in binary mode.
    explicit DataFileReader(UniqueFile file);

    // Reads the header and decides which columns are used. Returns why the file cannot be used, if it cannot.
    std::optional<DataFileError> ReadHeader(DataFilePurpose purpose, const Project& project,
                                            const SkipUnknownColumn& skipUnknown);

    // The used columns in file order, and the number of variables that they belong to.
    const std::vector<std::string>& names() const { return header_.names; }
    const std::vector<std::string>& fileNames() const { return header_.fileNames; }
    const std::vector<IoValue>& columns() const { return header_.columns; }  // empty for DFH_NAMES
    int variableCount() const { return header_.variableCount; }
    bool hasLabels() const { return hasLabels_; }

    // Reads the next record into `values`, which has one entry per used column.
    DataRead ReadRecord(std::span<double> values);

    // The label of the record read last; empty in a plain file.
    const std::string& label() const { return label_; }

    // A generous guess at the number of records from the length of the first; 0 for a file without records.
    // Leaves the reader where it was.
    long EstimateRecords();

    // Where the next record begins.
    long position() const { return lines_.position(); }
    void Seek(long position) { lines_.Seek(position); }

private:
    std::optional<std::string_view> NextRecordLine(bool labelled);
    bool AnyTokenFollows();

    LineReader lines_;
    DataHeader header_;
    bool hasLabels_ = false;
    std::string label_;
};

}  // namespace qv
