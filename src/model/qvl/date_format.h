// The dates in a project file's header, and the word that says how they are written, such as "DD.MM.YYYY".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/records/project.h"

namespace qv {

class DateFormat {
public:
    // One group each of D, M (one or two letters) and Y (two or four), in any order and case, joined by dots.
    static std::optional<DateFormat> Parse(std::string_view word);

    std::string Word() const;
    std::string Write(const ProjectDate& date) const;
    // Takes any separator between the three numbers.
    std::optional<ProjectDate> Read(std::string_view text) const;

private:
    struct Group {
        char letter;
        int width;
    };
    std::array<Group, 3> groups_{{{'D', 2}, {'M', 2}, {'Y', 4}}};
};

}  // namespace qv
