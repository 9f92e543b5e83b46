/*
 * Checks a date pattern word, writes dates by it and reads them back. Parse turns the word into
 * three letter-and-width groups, and Word, Write and Read walk these groups in order, so the
 * stored order decides which number is the day, the month or the year. Field links a group's
 * letter to a member of ProjectDate, which lets one loop serve any order.
 */
#include "model/qvl/date_format.h"

#include <algorithm>
#include <vector>

#include "base/text.h"

namespace qv {
namespace {

constexpr int kFirstShortYear = 1970;  // Two digits mean 1970 to 2069.

int ProjectDate::*Field(char letter) {
    return letter == 'D' ? &ProjectDate::day : letter == 'M' ? &ProjectDate::month : &ProjectDate::year;
}

bool IsGroup(const std::string& group) {
    constexpr std::string_view kGroups[] = {"D", "DD", "M", "MM", "YY", "YYYY"};
    return std::ranges::count(kGroups, group) > 0;
}

}  // namespace

std::optional<DateFormat> DateFormat::Parse(std::string_view word) {
    const std::vector<std::string> groups = Split(ToUpper(word), ".");
    if (groups.size() != 3 || !std::ranges::all_of(groups, IsGroup))
        return std::nullopt;
    // With three groups and three possible letters, no repeat means that D, M and Y occur once
    // each; "DD.MM.DD" fails here.
    if (groups[0][0] == groups[1][0] || groups[1][0] == groups[2][0] || groups[2][0] == groups[0][0])
        return std::nullopt;

    DateFormat format;
    for (size_t i = 0; i < groups.size(); ++i)
        format.groups_[i] = {groups[i][0], static_cast<int>(groups[i].size())};
    return format;
}

std::string DateFormat::Word() const {
    std::vector<std::string> groups;
    for (const auto [letter, width] : groups_)
        groups.emplace_back(width, letter);
    return Join(groups, ".");
}

std::string DateFormat::Write(const ProjectDate& date) const {
    std::vector<std::string> numbers;
    for (const auto [letter, width] : groups_) {
        const int value = date.*Field(letter);
        // The width only pads and never cuts, so a year outside the short range stays whole: with
        // "YY", 2024 gives "24" but 1950 gives "1950".
        const bool shortYear = letter == 'Y' && width == 2 && value >= kFirstShortYear && value < kFirstShortYear + 100;
        numbers.push_back(Format("%0*d", width, shortYear ? value % 100 : value));
    }
    return Join(numbers, ".");
}

std::optional<ProjectDate> DateFormat::Read(std::string_view text) const {
    ProjectDate date;
    for (const Group& group : groups_) {
        if (&group != &groups_.front() && !text.empty())
            text.remove_prefix(1);
        const auto digits = std::ranges::find_if_not(text, IsDigit) - text.begin();
        if (digits < 1 || digits > 4)
            return std::nullopt;
        for (const char digit : text.substr(0, digits))
            date.*Field(group.letter) = date.*Field(group.letter) * 10 + (digit - '0');
        text.remove_prefix(digits);
    }
    // Day and month must be both zero or both set. With "D.M.YY", "5/3/69" then becomes 2069 and
    // "5/3/70" becomes 1970.
    if (!text.empty() || date.day > 31 || date.month > 12 || (date.day == 0) != (date.month == 0))
        return std::nullopt;
    // All zeros stand for a date that was never set.
    if (date.day != 0 && date.year < 100)
        date.year += date.year < kFirstShortYear % 100 ? 2000 : 1900;
    return date;
}

}  // namespace qv
