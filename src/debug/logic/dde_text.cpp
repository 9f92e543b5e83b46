#include "debug/logic/dde_text.h"

#include <algorithm>
#include <cstdlib>

#include "base/text.h"

namespace qv {
namespace {

constexpr std::size_t kMaxArguments = 128;
constexpr std::size_t kMaxValueLength = 200;

constexpr DdeSyntaxError kMissingOpeningBracket{"Missing '['"};
constexpr DdeSyntaxError kInvalidCommand{"Invalid Command"};
constexpr DdeSyntaxError kMissingParenthesis{"Missing ')'"};
constexpr DdeSyntaxError kMissingClosingBracket{"Missing ']'"};
constexpr DdeSyntaxError kTooFewArguments{"Too few arguments"};
constexpr DdeSyntaxError kTooManyArguments{"Too many arguments"};

bool IsAlphanumeric(char c) {
    return IsLetter(c) || IsDigit(c);
}

bool IsWordCharacter(char c) {
    return IsIdentifierCharacter(c) || c == '$' || c == '.';
}

std::string_view TakeWhile(std::string_view& text, bool (*belongs)(char)) {
    const std::string_view run(text.begin(), std::ranges::find_if_not(text, belongs));
    text.remove_prefix(run.size());
    return run;
}

bool Take(std::string_view& text, char expected) {
    if (!text.starts_with(expected))
        return false;
    text.remove_prefix(1);
    return true;
}

bool TakeAfterSpace(std::string_view& text, char expected) {
    TakeWhile(text, IsSpace);
    return Take(text, expected);
}

// Nothing when a quote is never closed.
std::optional<std::string> TakeArgument(std::string_view& text) {
    if (!TakeAfterSpace(text, '"'))
        return std::string(TakeWhile(text, IsWordCharacter));

    std::string argument;
    for (;;) {
        argument += TakeWhile(text, [](char c) { return c != '"'; });
        if (!Take(text, '"'))
            return std::nullopt;
        if (!Take(text, '"'))
            return argument;
        argument += '"';
    }
}

// Reads from behind the opening parenthesis to behind the closing one.
std::optional<DdeSyntaxError> TakeArguments(std::string_view& text, DdeArguments& arguments) {
    char delimiter = ',';
    while (delimiter == ',') {
        if (arguments.size() == kMaxArguments)
            return kTooManyArguments;
        std::optional<std::string> argument = TakeArgument(text);
        if (!argument || text.empty())
            return kMissingParenthesis;
        arguments.push_back(std::move(*argument));
        delimiter = text.front();
        text.remove_prefix(1);
    }
    if (delimiter != ')' && !TakeAfterSpace(text, ')'))
        return kMissingParenthesis;
    return std::nullopt;
}

}  // namespace

std::variant<DdeCall, DdeSyntaxError> DdeParseCommand(std::string_view& text, std::span<const DdeCommand> commands) {
    if (!TakeAfterSpace(text, '['))
        return kMissingOpeningBracket;

    TakeWhile(text, IsSpace);
    const std::string_view name = TakeWhile(text, IsAlphanumeric);
    const auto command =
        std::ranges::find_if(commands, [&](const DdeCommand& known) { return EqualsNoCase(known.name, name); });
    if (command == commands.end())
        return kInvalidCommand;

    DdeCall call{&*command, {}};
    if (TakeAfterSpace(text, '(')) {
        if (const auto error = TakeArguments(text, call.arguments))
            return *error;
    }
    if (!TakeAfterSpace(text, ']'))
        return kMissingClosingBracket;
    if (call.arguments.size() < command->minArguments)
        return kTooFewArguments;
    if (call.arguments.size() > command->maxArguments)
        return kTooManyArguments;

    TakeWhile(text, IsSpace);
    return call;
}

bool DdeExecute(std::string_view text, std::span<const DdeCommand> commands) {
    while (!text.empty()) {
        const auto parsed = DdeParseCommand(text, commands);
        const DdeCall* call = std::get_if<DdeCall>(&parsed);
        if (!call || !call->command->handler(call->arguments))
            return false;
    }
    return true;
}

std::optional<double> DdeParseValue(std::string_view data, char decimalSeparator) {
    if (data.empty())
        return std::nullopt;

    std::string number(data.substr(0, std::min(data.find('\0'), kMaxValueLength)));
    std::erase_if(number,
                  [=](char c) { return !IsDigit(c) && c != '-' && c != 'E' && c != 'e' && c != decimalSeparator; });
    if (const std::size_t separator = number.rfind(decimalSeparator); separator != std::string::npos)
        number[separator] = '.';
    return std::strtod(number.c_str(), nullptr);
}

}  // namespace qv
