// Data files as the user meets them: choosing, opening and reading them, with a box for whatever goes wrong.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "debug/logic/data_reader.h"
#include "debug/logic/data_writer.h"
#include "resources/ids/data_files.h"

namespace qv {

// The file dialog for a data file. `name` is the name it proposes; an empty one stands for the project's.
std::optional<std::string> DataFileSelect(HWND owner, int filterId, int titleId, const std::string& name, bool save);

// Opens a file for reading.
std::optional<DataFileReader> DataFileOpen(const std::string& path);

// Writes the file at `path` through `fill` as DataFileReplace does, and says in a box when that failed. Returns whether
// the new file stands in place.
bool DataFileWrite(const std::string& path, const std::function<DataFileFill(UniqueFile file)>& fill);

// The layout that the preferences ask for, and the title for that kind of file.
DataFileFormat DataFileGetFormat(DataFileKind kind);

// Reads the header against the current project. Afterwards the reader knows its names() and variableCount().
bool DataFileReadHeader(DataFileReader& reader, DataFilePurpose purpose);

// Reads the next record, one value per column. `recordNumber` only names the record in the error box.
DataRead DataFileReadRecord(DataFileReader& reader, long recordNumber, std::span<double> values);

void DataFileShowError(const DataFileError& error);

// Offers a file just written to the text editor and to file mode. Returns whether file mode takes it.
bool LoadFileShowDialog(HWND owner, const std::string& path, long recordCount);

}  // namespace qv
