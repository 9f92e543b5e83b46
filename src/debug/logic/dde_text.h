// The texts that other programs send over DDE: execute strings and values.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qv {

using DdeArguments = std::vector<std::string>;

struct DdeCommand {
    std::string_view name;  // matched without regard to case
    bool (*handler)(const DdeArguments& arguments);
    std::size_t minArguments;
    std::size_t maxArguments;
};

struct DdeCall {
    const DdeCommand* command;
    DdeArguments arguments;
};

// What is wrong with an execute string.
struct DdeSyntaxError {
    std::string_view text;
};

// Takes one `[Name]` or `[Name(word,"any text")]` off the front of `text`.
std::variant<DdeCall, DdeSyntaxError> DdeParseCommand(std::string_view& text, std::span<const DdeCommand> commands);

// Runs the commands of an execute string in order, up to the first that is malformed or fails.
// Returns whether all succeeded.
bool DdeExecute(std::string_view text, std::span<const DdeCommand> commands);

// Reads a number the way spreadsheets send them, dropping units, digit grouping and line ends.
// Only empty data fails; a text without a number gives 0.
std::optional<double> DdeParseValue(std::string_view data, char decimalSeparator);

}  // namespace qv
