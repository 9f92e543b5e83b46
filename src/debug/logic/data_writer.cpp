#include "debug/logic/data_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qv {
namespace {

constexpr std::size_t kMinColumnWidth = 10;
constexpr std::size_t kMinCopiedLabelWidth = 10;
constexpr int kSignificantDigits = 6;

std::size_t ColumnWidth(const IoValue& column) {
    return std::max(column.Name().size(), kMinColumnWidth);
}

void AppendRightAligned(std::string& line, std::string_view text, std::size_t width) {
    if (text.size() < width)
        line.append(width - text.size(), ' ');
    line += text;
}

template <typename... NumberAndFormat>
void AppendNumber(std::string& line, std::size_t width, NumberAndFormat... numberAndFormat) {
    char text[32];
    const char* end = std::to_chars(std::begin(text), std::end(text), numberAndFormat...).ptr;
    AppendRightAligned(line, std::string_view(text, end), width);
}

// Appends digits / 10^decimals without trailing zeros.
void AppendDecimal(std::string& line, std::size_t width, long digits, int decimals) {
    for (; decimals > 0 && digits % 10 == 0; --decimals)
        digits /= 10;
    char text[16];
    char* begin = std::end(text);
    for (long rest = std::abs(digits); rest > 0 || decimals >= 0; rest /= 10) {
        *--begin = static_cast<char>('0' + rest % 10);
        if (--decimals == 0)
            *--begin = '.';
    }
    if (digits < 0)
        *--begin = '-';
    AppendRightAligned(line, std::string_view(begin, std::end(text)), width);
}

// Appends the text of "%g". The general conversion would take most of a batch's time, so it is left with the values
// that need an exponent, and those so close to a tie that the scaling here might round them the wrong way.
void AppendValue(std::string& line, std::size_t width, double value) {
    const double magnitude = std::abs(value);
    if (magnitude >= 1e-4 && magnitude < 999999) {
        int decimals = 0;
        double scale = 1;
        for (; magnitude * scale < 100000; scale *= 10)
            ++decimals;
        const long digits = std::lround(value * scale);
        if (std::abs(value * scale - static_cast<double>(digits)) < 0.499999)
            return AppendDecimal(line, width, digits, decimals);
    }
    AppendNumber(line, width, value, std::chars_format::general, kSignificantDigits);
}

}  // namespace

DataFileWriter::DataFileWriter(UniqueFile file, const DataFileFormat& format, std::span<const IoValue> columns,
                               long expectedRecords)
    : file_(std::move(file)),
      commented_(format.commented),
      hasFlags_(format.kind == DFW_BATCH),
      expectedRecords_(expectedRecords),
      copiedLabelWidth_(std::max(DataFileMakeLabel(expectedRecords, 1).size(), kMinCopiedLabelWidth)) {
    for (const IoValue& column : columns)
        widths_.push_back(ColumnWidth(column));
    WriteHeader(format, columns);

    // The '#' of a plain header has pushed the names one place to the right.
    if (!commented_ && !widths_.empty())
        ++widths_.front();
}

void DataFileWriter::WriteHeader(const DataFileFormat& format, std::span<const IoValue> columns) {
    if (commented_) {
        line_ = format.title + ' ' + format.projectName;
        if (!format.comment.empty())
            line_ += ' ' + format.comment;
        EndLine();
        const std::size_t indent = (format.projectName + "_#" + std::to_string(expectedRecords_)).size() + 1;
        line_.assign(hasFlags_ ? std::max(indent, kMinCopiedLabelWidth) : indent, ' ');
    } else {
        line_ = "#";
    }

    for (const IoValue& column : columns) {
        AppendRightAligned(line_, column.Name(), ColumnWidth(column));
        line_ += ' ';
    }
    if (hasFlags_)
        AppendRightAligned(line_, kFlagsColumnName, kMinColumnWidth);
    const std::size_t headerLength = line_.size();
    EndLine();

    if (commented_) {
        line_.assign(headerLength, '-');
        EndLine();
    }
}

bool DataFileWriter::WriteRecord(std::string_view label, std::span<const double> values, std::uint32_t flags) {
    if (commented_)
        AppendLabel(label);
    for (std::size_t i = 0; i < widths_.size(); ++i) {
        AppendValue(line_, widths_[i], values[i]);
        line_ += ' ';
    }
    if (hasFlags_)
        AppendNumber(line_, kMinColumnWidth, flags);
    ++recordCount_;
    return EndLine();
}

void DataFileWriter::AppendLabel(std::string_view label) {
    if (label.empty()) {
        line_ = DataFileMakeLabel(expectedRecords_, recordCount_ + 1);
    } else {
        line_ = label;
        line_ += ' ';
    }
    // A batch's header leaves room for copied labels, so its generated ones take that room too.
    if ((hasFlags_ || !label.empty()) && line_.size() < copiedLabelWidth_)
        line_.resize(copiedLabelWidth_, ' ');
}

bool DataFileWriter::EndLine() {
    line_ += "\r\n";
    if (std::fwrite(line_.data(), 1, line_.size(), file_.get()) != line_.size())
        failed_ = true;
    line_.clear();
    return !failed_;
}

bool DataFileWriter::Close() {
    if (file_ && std::fclose(file_.release()) != 0)
        failed_ = true;
    return !failed_;
}

DataFileFill DataFileReplace(FileSystem& files, const std::string& path,
                             const std::function<DataFileFill(UniqueFile)>& fill) {
    DataFileFill filled = DataFileFill::Failed;
    const SaveResult saved = SaveSafely(files, path, {}, PreviousVersion::Drop, [&](const std::string& newFile) {
        UniqueFile file(std::fopen(newFile.c_str(), "wb"));
        if (file)
            filled = fill(std::move(file));
        return filled == DataFileFill::Written;
    });
    if (saved == SaveResult::Saved)
        return DataFileFill::Written;
    return filled == DataFileFill::GivenUp ? DataFileFill::GivenUp : DataFileFill::Failed;
}

std::string DataFileMakeLabel(long expectedRecords, long recordNumber) {
    const std::string number = std::to_string(recordNumber);
    const std::size_t digits = std::max(std::to_string(expectedRecords).size(), number.size());
    return '#' + std::string(1 + digits - number.size(), '_') + number + ' ';
}

double DataFileEstimateSize(const DataFileFormat& format, std::span<const IoValue> columns, long records) {
    constexpr double kKilobyte = 1024;

    double width = 0;
    for (const IoValue& column : columns)
        width += static_cast<double>(ColumnWidth(column) + 1);
    const auto lines = static_cast<double>(records);
    if (!format.commented)
        return (width + 3) * (lines + 1) / kKilobyte;

    width += static_cast<double>(DataFileMakeLabel(records, 1).size() + 1);
    const double header = static_cast<double>(format.title.size() + format.projectName.size() + 5) + 2 * width;
    return ((width + 1) * lines + header) / kKilobyte;
}

}  // namespace qv
