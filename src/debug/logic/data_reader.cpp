#include "debug/logic/data_reader.h"

#include <algorithm>

#include "base/numbers.h"
#include "resources/ids/data_files.h"

namespace qv {
namespace {

constexpr std::size_t kMaxLabelLength = 99;

bool IsBlank(std::string_view line) {
    return std::ranges::all_of(line, IsSpace);
}

// Cuts the first token off the line; empty when there is none.
std::string_view TakeToken(std::string_view& line) {
    const auto begin = std::ranges::find_if_not(line, IsSpace);
    const auto end = std::find_if(begin, line.end(), IsSpace);
    line = std::string_view(end, line.end());
    return std::string_view(begin, end);
}

bool IsPlainHeader(std::string_view firstLine) {
    return firstLine.starts_with('#');
}

}  // namespace

DataFileReader::DataFileReader(UniqueFile file) : lines_(std::move(file)) {}

std::optional<DataFileError> DataFileReader::ReadHeader(DataFilePurpose purpose, const Project& project,
                                                        const SkipUnknownColumn& skipUnknown) {
    std::optional<std::string_view> line = lines_.Next();
    hasLabels_ = line && !IsPlainHeader(*line);
    if (hasLabels_)
        line = lines_.Next();
    if (!line || line->empty())
        return DataFileError{IDS_DATA_NO_HEADER};

    auto mapped = DataFileMapColumns(line->substr(hasLabels_ ? 0 : 1), purpose, project, skipUnknown);
    if (const auto* error = std::get_if<DataFileError>(&mapped))
        return *error;
    header_ = std::get<DataHeader>(std::move(mapped));

    const bool dashesMissing = hasLabels_ && !lines_.Next();
    if (dashesMissing)
        return DataFileError{IDS_DATA_NO_HEADER};
    return std::nullopt;
}

DataRead DataFileReader::ReadRecord(std::span<double> values) {
    std::optional<std::string_view> line = NextRecordLine(hasLabels_);
    if (!line)
        return lines_.failed() ? DataRead::Error : DataRead::End;

    if (hasLabels_) {
        label_ = TakeToken(*line).substr(0, kMaxLabelLength);
        // A recording that was cut short may end with a bare label.
        if (IsBlank(*line))
            return AnyTokenFollows() ? DataRead::Error : DataRead::End;
    }

    std::size_t stored = 0;
    for (const bool used : header_.used) {
        // The whole token must be the number: taking the 0 of "0,5" would feed the controller a wrong value.
        const std::optional<double> value = ParseReal(TakeToken(*line));
        if (!value)
            return DataRead::Error;
        if (used && stored < values.size())
            values[stored++] = *value;
    }
    return DataRead::Record;
}

long DataFileReader::EstimateRecords() {
    const long resumeAt = lines_.position();
    lines_.Seek(0);

    const std::optional<std::string_view> first = lines_.Next();
    const bool labelled = first && !IsPlainHeader(*first);
    long estimate = 0;
    if (!labelled || (lines_.Next() && lines_.Next())) {
        const long start = lines_.position();
        if (NextRecordLine(labelled)) {
            const long fitting = std::max(lines_.size() / (lines_.position() - start), 1L);
            estimate = fitting + fitting / 10;
        }
    }

    lines_.Seek(resumeAt);
    return estimate;
}

// A blank line ends the records of a commented file, and means nothing in a plain one.
std::optional<std::string_view> DataFileReader::NextRecordLine(bool labelled) {
    while (const std::optional<std::string_view> line = lines_.Next()) {
        if (!IsBlank(*line))
            return line;
        if (labelled)
            break;
    }
    return std::nullopt;
}

bool DataFileReader::AnyTokenFollows() {
    return NextRecordLine(false).has_value();
}

}  // namespace qv
