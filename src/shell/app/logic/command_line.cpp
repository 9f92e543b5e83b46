/*
 * Gets the file to open out of the command line. A name after the load switch comes first,
 * otherwise the whole line counts if it stands in quotes. The name is then given backslashes, a
 * folder if it has none, and capitals.
 */
#include "shell/app/logic/command_line.h"

#include <algorithm>

#include "base/text.h"

namespace qv {
namespace {

constexpr std::string_view kLoadSwitch = "/l";
constexpr std::size_t kShortestName = 4;

bool IsQuoted(std::string_view text) {
    return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

std::string_view Unquote(std::string_view text) {
    return IsQuoted(text) ? text.substr(1, text.size() - 2) : text;
}

// Inside quotes "/l" is part of a path, as in "C:/lab/plant.qvl".
std::size_t FindLoadSwitch(std::string_view text) {
    bool inQuotes = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            inQuotes = !inQuotes;
        else if (!inQuotes && text.substr(i).starts_with(kLoadSwitch))
            return i;
    }
    return std::string_view::npos;
}

std::string_view NameIn(std::string_view commandLine) {
    if (const std::size_t at = FindLoadSwitch(commandLine); at != std::string_view::npos)
        return Unquote(Trim(commandLine.substr(at + kLoadSwitch.size())));
    // Unquoted text without the switch becomes an empty name, which the length check of the caller
    // then rejects.
    return IsQuoted(commandLine) ? Unquote(commandLine) : std::string_view();
}

}  // namespace

std::optional<std::string> CommandLineFile(std::string_view commandLine, std::string_view defaultFolder) {
    std::string name(NameIn(Trim(commandLine)));
    if (name.size() < kShortestName)
        return std::nullopt;
    std::ranges::replace(name, '/', '\\');
    if (name.find('\\') == std::string::npos)
        name.insert(0, defaultFolder);
    return ToUpper(name);
}

}  // namespace qv
