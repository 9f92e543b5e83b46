#include "docwriter/logic/revision_file.h"

#include <algorithm>
#include <charconv>

#include "base/path.h"
#include "base/text.h"

namespace qv {
namespace {

// The low bytes scramble. Each has its high bit set, so no character of an ASCII password, nor of the day, can become
// a zero byte, a '#' or a line feed. Files can be read only with the table they were written with: never change it.
constexpr std::array<uint16_t, 32> kScrambleTable = {
    0x00A7, 0x00D3, 0x009E, 0x00C5, 0x00F1, 0x008B, 0x00B2, 0x00E9, 0x0096, 0x00CD, 0x00FA,
    0x0083, 0x00BC, 0x00D8, 0x00A1, 0x00EE, 0x0091, 0x00C2, 0x00F7, 0x00AD, 0x0088, 0x00DB,
    0x00B6, 0x00E3, 0x009C, 0x00CA, 0x00F4, 0x0085, 0x00AF, 0x00D6, 0x00BB, 0x00E5,
};
constexpr size_t kFirstDayEntry = 30;
constexpr size_t kSecondDayEntry = 31;
constexpr int kDaysInMonth = 31;
constexpr size_t kHeaderSearch = 100;

char Scrambled(char c, size_t entry) {
    return static_cast<char>(static_cast<uint8_t>(c) ^ (kScrambleTable[entry] & 0xFF));
}

bool CanStore(char c) {
    return c != '\0' && c != '#' && c != '\n';
}

size_t NextEntry(size_t entry) {
    return entry > 29 ? 0 : entry + 1;
}

// The password scrambled for one day; nullopt when a character would not survive in the header.
std::optional<std::string> ScrambleForDay(std::string_view password, int day) {
    std::string text = Format("%2d", day) + std::string(password);
    text[0] = Scrambled(text[0], kFirstDayEntry);
    text[1] = Scrambled(text[1], kSecondDayEntry);
    size_t entry = static_cast<size_t>(day);
    for (size_t at = 2; at < text.size(); ++at) {
        entry = NextEntry(entry);
        text[at] = Scrambled(text[at], entry);
    }
    return std::all_of(text.begin(), text.end(), CanStore) ? std::optional(text) : std::nullopt;
}

std::optional<int64_t> ReadDecimal(std::string_view text) {
    text = Trim(text);
    int64_t value = 0;
    if (text.empty() || text.size() > 18)
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Separators inside a field would shift the ones after it.
std::string Field(std::string_view text) {
    return ReplaceAll(text, "#", "_");
}

// A comment ends at '#' and a line feed; a '#' elsewhere in it is kept.
std::string CommentField(std::string_view text) {
    return ReplaceAll(text, "#\n", "_\n");
}

// The name as a row keeps it: the file-name part, cut before its first '.'.
std::string RowName(std::string_view name) {
    const std::string file = GetFileName(name);
    return file.substr(0, file.find('.'));
}

std::string SavedRecord(int number, int32_t offset, int32_t length, const NewRevision& revision) {
    return Format("@%d#%ld#%ld#", number, static_cast<long>(offset), static_cast<long>(length)) +
           Field(revision.projectFileName) + '#' + Field(revision.date) + '/' + Field(revision.time) + '#' +
           Field(revision.label.substr(0, kMaxLabelLength)) + '#' + CommentField(revision.comment) + "#\n";
}

std::string RewrittenRecord(const RevisionRow& row) {
    return Format("@%d#%ld#%ld#", row.number, static_cast<long>(row.offset), static_cast<long>(row.length)) +
           Field(row.name) + '#' + Field(row.dateTime) + '#' + Field(row.label) + '#' + CommentField(row.comment) +
           "#\n";
}

bool FitsInt32(size_t value) {
    return value <= static_cast<size_t>(INT32_MAX);
}

// The index rewritten from rows, and the data after it.
std::optional<RevisionFileEdit> Rewrite(std::string_view passwordField, std::vector<RevisionRow> rows,
                                        std::string_view data) {
    std::string records;
    for (const RevisionRow& row : rows)
        records += RewrittenRecord(row);
    const size_t indexLength = FormatRevisionHeader(passwordField, 0, 0).size() + records.size();
    if (!FitsInt32(indexLength + data.size()))
        return std::nullopt;
    const auto length = static_cast<uint32_t>(indexLength);
    RevisionFileEdit edit;
    edit.content = FormatRevisionHeader(passwordField, static_cast<int>(rows.size()), length) + records;
    edit.content += data;
    edit.passwordField = std::string(passwordField);
    edit.indexLength = length;
    edit.rows = std::move(rows);
    return edit;
}

bool LiesWithin(const RevisionRow& row, size_t dataSize) {
    return row.offset >= 0 && row.length >= 0 &&
           static_cast<uint64_t>(row.offset) + static_cast<uint64_t>(row.length) <= dataSize;
}

}  // namespace

std::optional<std::string> ScramblePassword(std::string_view password, int day) {
    if (password.empty())
        return std::string();
    if (password.size() > kMaxPasswordLength || day < 1 || day > kDaysInMonth)
        return std::nullopt;
    for (int tried = 0; tried < kDaysInMonth; ++tried, day = day == kDaysInMonth ? 1 : day + 1) {
        if (std::optional<std::string> field = ScrambleForDay(password, day))
            return field;
    }
    return std::nullopt;
}

std::optional<std::string> UnscramblePassword(std::string_view field) {
    if (field.size() < 3 || field.size() > kMaxPasswordLength + 2)
        return std::nullopt;
    const char tens = Scrambled(field[0], kFirstDayEntry);
    const char ones = Scrambled(field[1], kSecondDayEntry);
    if ((tens != ' ' && !IsDigit(tens)) || !IsDigit(ones))
        return std::nullopt;
    const int day = (tens == ' ' ? 0 : tens - '0') * 10 + (ones - '0');
    if (day < 1 || day > kDaysInMonth)
        return std::nullopt;
    std::string password(field.substr(2));
    size_t entry = static_cast<size_t>(day);
    for (char& c : password) {
        entry = NextEntry(entry);
        c = Scrambled(c, entry);
    }
    return password;
}

std::string FormatRevisionHeader(std::string_view passwordField, int count, uint32_t indexLength) {
    return std::string(passwordField) + Format("#%3d#%20u#\n", count, static_cast<unsigned>(indexLength));
}

std::optional<RevisionHeader> ReadRevisionHeader(std::string_view file) {
    const std::string_view head = file.substr(0, std::min(file.size(), kHeaderSearch));
    const size_t first = head.find('#');
    const size_t second = first == head.npos ? head.npos : head.find('#', first + 1);
    const size_t third = second == head.npos ? head.npos : head.find('#', second + 1);
    if (third == head.npos || third + 1 >= head.size() || head[third + 1] != '\n')
        return std::nullopt;
    RevisionHeader header;
    header.passwordField = std::string(head.substr(0, first));
    if (!header.passwordField.empty() && !UnscramblePassword(header.passwordField))
        return std::nullopt;
    const std::optional<int64_t> count = ReadDecimal(head.substr(first + 1, second - first - 1));
    const std::optional<int64_t> length = ReadDecimal(head.substr(second + 1, third - second - 1));
    header.size = third + 2;
    if (!count || *count < 0 || *count > kMaxRevisions || !length || *length < static_cast<int64_t>(header.size) ||
        *length > static_cast<int64_t>(file.size()) || !FitsInt32(file.size()))
        return std::nullopt;
    header.count = static_cast<int>(*count);
    header.indexLength = static_cast<uint32_t>(*length);
    return header;
}

RevisionIndex ReadRevisionIndex(std::string_view file, const RevisionHeader& header) {
    const std::string_view index = file.substr(0, header.indexLength);
    const size_t dataSize = file.size() - header.indexLength;
    RevisionIndex result;
    size_t at = header.size;
    int64_t dataEnd = 0;
    const auto field = [&](std::string_view end) -> std::optional<std::string_view> {
        const size_t stop = index.find(end, at);
        if (stop == index.npos)
            return std::nullopt;
        const std::string_view text = index.substr(at, stop - at);
        at = stop + end.size();
        return text;
    };
    // What is damaged costs only the revisions that it touches; the others stay to be restored.
    const auto damaged = [&] { result.state = IndexState::Damaged; };
    for (int record = 0; record < header.count; ++record) {
        // A record starts at an '@' that begins a line and is followed by its number; whatever else stands before
        // it is passed over.
        size_t start = at;
        while ((start = index.find('@', start)) != index.npos &&
               (index[start - 1] != '\n' || start + 1 >= index.size() || index[start + 1] <= '0'))
            ++start;
        if (start == index.npos) {
            result.state = IndexState::Incomplete;
            return result;
        }
        if (start != at)
            damaged();
        at = start + 1;
        const auto number = field("#");
        const auto offset = field("#");
        const auto length = field("#");
        const auto name = field("#");
        const auto dateTime = field("#");
        const auto label = field("#");
        const auto comment = field("#\n");
        if (!comment) {
            damaged();
            return result;
        }
        const auto numberValue = ReadDecimal(*number);
        const auto offsetValue = ReadDecimal(*offset);
        const auto lengthValue = ReadDecimal(*length);
        // A record without its place in the data leads to no revision.
        if (!numberValue || *numberValue > UINT16_MAX || !offsetValue || !lengthValue || *offsetValue < INT32_MIN ||
            *offsetValue > INT32_MAX || *lengthValue < INT32_MIN || *lengthValue > INT32_MAX) {
            damaged();
            continue;
        }
        // Revisions are numbered from 1 and lie in the data in their order, each after the one before: otherwise a
        // delete would cut into another, or number one 0. A revision whose data the file does not hold whole is
        // listed all the same, and refused when it is restored.
        if (*numberValue != record + 1 || *offsetValue < dataEnd || *lengthValue < 0 ||
            *offsetValue + *lengthValue > static_cast<int64_t>(dataSize))
            damaged();
        else
            dataEnd = *offsetValue + *lengthValue;
        result.rows.push_back({static_cast<uint16_t>(*numberValue), static_cast<int32_t>(*offsetValue),
                               static_cast<int32_t>(*lengthValue), RowName(*name), std::string(*dateTime),
                               std::string(*label), std::string(*comment)});
    }
    // The index ends with its last record: a save appends the next one there.
    if (at != index.size())
        damaged();
    return result;
}

std::optional<RevisionFileEdit> AddRevision(std::optional<std::string_view> file, std::string_view passwordField,
                                            std::span<const RevisionRow> rows, const NewRevision& revision) {
    std::string_view records;
    std::string_view data;
    std::string field(passwordField);
    int count = 0;
    if (file) {
        const std::optional<RevisionHeader> header = ReadRevisionHeader(*file);
        if (!header)
            return std::nullopt;
        field = header->passwordField;
        count = header->count;
        records = file->substr(header->size, header->indexLength - header->size);
        data = file->substr(header->indexLength);
    }
    if (count >= kMaxRevisions || !FitsInt32(data.size()) || !FitsInt32(revision.data.size()))
        return std::nullopt;
    const auto offset = static_cast<int32_t>(data.size());
    const auto length = static_cast<int32_t>(revision.data.size());
    const std::string record = SavedRecord(count + 1, offset, length, revision);
    const size_t indexLength = FormatRevisionHeader(field, 0, 0).size() + records.size() + record.size();
    if (!FitsInt32(indexLength + data.size() + revision.data.size()))
        return std::nullopt;

    RevisionFileEdit edit;
    edit.indexLength = static_cast<uint32_t>(indexLength);
    edit.content = FormatRevisionHeader(field, count + 1, edit.indexLength);
    edit.content.append(records).append(record).append(data).append(revision.data);
    edit.passwordField = field;
    edit.rows.assign(rows.begin(), rows.end());
    // The row holds what the file holds, as it reads again.
    edit.rows.push_back({static_cast<uint16_t>(rows.size() + 1), offset, length,
                         RowName(Field(revision.projectFileName)), Field(revision.date) + '/' + Field(revision.time),
                         Field(revision.label.substr(0, kMaxLabelLength)), CommentField(revision.comment)});
    return edit;
}

std::optional<RevisionFileEdit> DeleteRevision(std::string_view file, std::string_view passwordField,
                                               std::span<const RevisionRow> rows, size_t index) {
    const std::optional<RevisionHeader> header = ReadRevisionHeader(file);
    if (!header || index >= rows.size())
        return std::nullopt;
    const std::string_view data = file.substr(header->indexLength);
    const RevisionRow& gone = rows[index];
    if (!LiesWithin(gone, data.size()))
        return std::nullopt;
    std::string kept(data.substr(0, gone.offset));
    kept += data.substr(gone.offset + gone.length);
    std::vector<RevisionRow> after;
    for (size_t at = 0; at < rows.size(); ++at) {
        if (at == index)
            continue;
        RevisionRow row = rows[at];
        if (at > index) {
            --row.number;
            row.offset -= gone.length;
        }
        if (!LiesWithin(row, kept.size()))
            return std::nullopt;
        after.push_back(std::move(row));
    }
    return Rewrite(passwordField, std::move(after), kept);
}

std::optional<RevisionFileEdit> ChangeRevisionPassword(std::string_view file, std::string_view passwordField,
                                                       std::span<const RevisionRow> rows) {
    const std::optional<RevisionHeader> header = ReadRevisionHeader(file);
    if (!header)
        return std::nullopt;
    const std::string_view data = file.substr(header->indexLength);
    for (const RevisionRow& row : rows) {
        if (!LiesWithin(row, data.size()))
            return std::nullopt;
    }
    return Rewrite(passwordField, {rows.begin(), rows.end()}, data);
}

std::optional<std::string_view> ExtractRevision(std::string_view file, uint32_t indexLength, const RevisionRow& row) {
    if (indexLength > file.size() || !LiesWithin(row, file.size() - indexLength))
        return std::nullopt;
    return file.substr(indexLength + row.offset, row.length);
}

std::string FormatRevisionReport(const ReportTexts& texts, std::string_view revisionFile, std::string_view date,
                                 std::string_view time, std::span<const RevisionRow> rows) {
    std::string report = texts[0] + ' ' + std::string(revisionFile) + "\r\n";
    report += texts[1] + ' ' + std::string(date) + '/' + std::string(time) + "\r\n";
    report += texts[2] + Format(" %zu\r\n\r\n", rows.size());
    for (size_t position = 1; const RevisionRow& row : rows) {
        report += texts[3] + Format(" %zu\r\n", position++);
        report += texts[4] + ' ' + row.name + "\r\n";
        report += texts[5] + ' ' + row.dateTime + "\r\n";
        report += texts[6] + row.label + " \r\n";
        report += texts[7] + row.comment + " \r\n\r\n";
    }
    return report;
}

bool ReplaceRevisionFile(FileSystem& files, const std::string& path, std::string_view content) {
    const std::string replacement = WithExtension(path, "re!");
    // What a failed run left behind is not the old file, which never leaves its place.
    if (files.Exists(replacement) && !files.Remove(replacement))
        return false;
    if (files.Write(replacement, content) && files.Flush(replacement) && files.Replace(path, replacement, ""))
        return true;
    files.Remove(replacement);
    return false;
}

}  // namespace qv
