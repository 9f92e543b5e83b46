// Revision files: numbered, compressed copies of a project behind a text index.
//
//     #  2#                 210#           header: password field, count, index length
//     @1#0#812#PLANT.qvl#03.05.2026/14:10#Tuned#First try#
//     @2#812#790#PLANT.qvl#04.05.2026/09:30#Faster#Second#
//     ...the compressed projects, back to back...
//
// Records of a save hold the project's file name and the date and time as two texts; records rewritten by a delete or
// a new password hold the name without extension and one text of both. The index uses line feeds only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/safe_save.h"

namespace qv {

inline constexpr int kMaxRevisions = 999;  // the count has three digits
inline constexpr size_t kMaxPasswordLength = 21;
inline constexpr size_t kMaxLabelLength = 100;

struct RevisionRow {
    uint16_t number = 0;
    int32_t offset = 0;  // from the start of the data
    int32_t length = 0;
    std::string name;      // without extension
    std::string dateTime;  // date, '/', time
    std::string label;
    std::string comment;

    bool operator==(const RevisionRow&) const = default;
};

// The password field is the password scrambled by the day of the month on which it was set, two characters longer.
// Nullopt when every day would give a character that the header cannot hold. An empty password gives an empty field.
std::optional<std::string> ScramblePassword(std::string_view password, int day);
// Nullopt when the field is no scrambled password.
std::optional<std::string> UnscramblePassword(std::string_view field);

struct RevisionHeader {
    std::string passwordField;
    int count = 0;
    uint32_t indexLength = 0;  // where the data begins
    size_t size = 0;           // of the header line itself
};

std::string FormatRevisionHeader(std::string_view passwordField, int count, uint32_t indexLength);
// Nullopt when the file does not begin with a sound header.
std::optional<RevisionHeader> ReadRevisionHeader(std::string_view file);

// A file that is not complete lists what can be read of it; it can be viewed, restored and reported, but must not be
// rewritten, as its revisions would be numbered or cut wrongly.
enum class IndexState {
    Complete,
    Incomplete,  // fewer records than the count
    Damaged,     // records or data that cannot be read, records out of order, or more than the count
};

struct RevisionIndex {
    std::vector<RevisionRow> rows;
    IndexState state = IndexState::Complete;
};

RevisionIndex ReadRevisionIndex(std::string_view file, const RevisionHeader& header);

// What the dialog had the user type, and what the project became.
struct NewRevision {
    std::string projectFileName;
    std::string date;
    std::string time;
    std::string label;
    std::string comment;
    std::string data;  // compressed
};

struct RevisionFileEdit {
    std::string content;
    std::string passwordField;
    uint32_t indexLength = 0;
    std::vector<RevisionRow> rows;  // the rows after the edit
};

// The file with one more revision; without a file, a new one with `passwordField`. Nullopt when the file is damaged
// or full.
std::optional<RevisionFileEdit> AddRevision(std::optional<std::string_view> file, std::string_view passwordField,
                                            std::span<const RevisionRow> rows, const NewRevision& revision);
// Nullopt when the row's data lies outside the file.
std::optional<RevisionFileEdit> DeleteRevision(std::string_view file, std::string_view passwordField,
                                               std::span<const RevisionRow> rows, size_t index);
std::optional<RevisionFileEdit> ChangeRevisionPassword(std::string_view file, std::string_view passwordField,
                                                       std::span<const RevisionRow> rows);
// The compressed project of the row; nullopt when the file does not hold it whole.
std::optional<std::string_view> ExtractRevision(std::string_view file, uint32_t indexLength, const RevisionRow& row);

// Texts 80 to 87 of the library, which head the report's lines.
using ReportTexts = std::array<std::string, 8>;
std::string FormatRevisionReport(const ReportTexts& texts, std::string_view revisionFile, std::string_view date,
                                 std::string_view time, std::span<const RevisionRow> rows);

// Puts the content in place of the revision file. It is written and flushed beside the file, under the extension
// ".re!", and then takes the old file's place in one step, so that at every moment the old or the new file stands under
// the revision file's name. After a failure the old file is as it was, and no ".re!" is left. A missing old file is no
// failure.
bool ReplaceRevisionFile(FileSystem& files, const std::string& path, std::string_view content);

}  // namespace qv
