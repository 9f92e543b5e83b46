// The header of a data file: the names of its columns, and the variables and terms that they stand for.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/text.h"
#include "model/records/variable_list.h"

namespace qv {

// The last column of a batch's output. It holds no data.
constexpr std::string_view kFlagsColumnName = "__flags__";

enum DataFilePurpose {
    DFH_BATCH = 2,     // every input must have its columns; other variables are skipped
    DFH_NAMES = 4,     // every column is read, whatever the project holds
    DFH_SAMPLES = 5,   // every input and every output must have its columns
    DFH_FILEMODE = 6,  // as DFH_BATCH
};

// A message for the user: a string id and the arguments of its format.
struct DataFileError {
    int textId = 0;  // 0 when the user gave up and needs no message
    FormatArguments arguments = {};
};

struct DataHeader {
    std::vector<std::string> names;      // of the used columns, in file order: "variable" or "variable.term"
    std::vector<IoValue> columns;        // what those stand for; empty for DFH_NAMES
    std::vector<bool> used;              // for each column of the file, up to the last used one
    std::vector<std::string> fileNames;  // of every column of the file, used or not
    int variableCount = 0;
};

// Asked about a column that names no variable of the project; true skips the column, false gives up.
using SkipUnknownColumn = std::function<bool(const std::string& variable)>;

// Checks the names of a header line against the project and picks the columns that serve the purpose.
std::variant<DataHeader, DataFileError> DataFileMapColumns(std::string_view line, DataFilePurpose purpose,
                                                           const Project& project,
                                                           const SkipUnknownColumn& skipUnknown);

}  // namespace qv
