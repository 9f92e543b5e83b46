#include "debug/data_files.h"

#include "platform/kestil/file_dialog.h"
#include "platform/win/file_system.h"
#include "platform/win/module.h"
#include "platform/win/window.h"
#include "resources/ids/common.h"
#include "shell/project/project_file.h"
#include "shell/services/app.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

UniqueFile OpenOrComplain(const std::string& path, const char* mode, int textId) {
    UniqueFile file(std::fopen(path.c_str(), mode));
    if (!file)
        DataFileShowError({textId, {path}});
    return file;
}

bool AskToSkip(const std::string& variable) {
    const UINT style = MB_YESNO | MB_ICONINFORMATION;
    return UtMessageBoxId(BoxOwnerOver(AppFrame()), style, MBCAP_WARNING, IDS_DATA_UNKNOWN_VARIABLE, {variable}) ==
           IDYES;
}

UINT TitleOf(DataFileKind kind) {
    switch (kind) {
    case DFW_BATCH: return IDS_DATA_TITLE_BATCH;
    case DFW_TRACE: return IDS_DATA_TITLE_TRACE;
    default: return IDS_DATA_TITLE_PATTERN;
    }
}

}  // namespace

std::optional<std::string> DataFileSelect(HWND owner, int filterId, int titleId, const std::string& name, bool save) {
    return SelectFile({.owner = owner,
                       .resources = UtGetResInstance(),
                       .save = save,
                       .filterId = static_cast<UINT>(filterId),
                       .title = UtLoadString(titleId),
                       .folder = {},
                       .name = name.empty() ? PrjGetPathPart(PathPart::Name) : name});
}

std::optional<DataFileReader> DataFileOpen(const std::string& path) {
    if (UniqueFile file = OpenOrComplain(path, "rb", IDS_DATA_CANNOT_OPEN))
        return DataFileReader(std::move(file));
    return std::nullopt;
}

bool DataFileWrite(const std::string& path, const std::function<DataFileFill(UniqueFile)>& fill) {
    WindowsFileSystem files;
    const DataFileFill filled = DataFileReplace(files, path, fill);
    if (filled == DataFileFill::Failed)
        DataFileShowError({IDS_DATA_CANNOT_WRITE, {path}});
    return filled == DataFileFill::Written;
}

DataFileFormat DataFileGetFormat(DataFileKind kind) {
    return {kind, PrefGet(PREF_COMMENTEDFILE) != 0, UtLoadString(TitleOf(kind)), PrjGetPathPart(PathPart::Name)};
}

bool DataFileReadHeader(DataFileReader& reader, DataFilePurpose purpose) {
    const std::optional<DataFileError> error = reader.ReadHeader(purpose, AppProject(), AskToSkip);
    if (error)
        DataFileShowError(*error);
    return !error;
}

DataRead DataFileReadRecord(DataFileReader& reader, long recordNumber, std::span<double> values) {
    const DataRead result = reader.ReadRecord(values);
    if (result == DataRead::Error)
        DataFileShowError({IDS_DATA_BAD_RECORD, {recordNumber}});
    return result;
}

void DataFileShowError(const DataFileError& error) {
    if (error.textId != 0)
        ShowError(BoxOwnerOver(AppFrame()), error.textId, error.arguments);
}

}  // namespace qv
