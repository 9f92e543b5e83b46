/*
 * Checks how command strings are split into calls, run through a table of handlers, and how the
 * text of a value becomes a number. Handlers are replaced by Record, which writes its arguments to
 * a shared string, so the order of calls can be compared as one text.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "debug/logic/dde_text.h"

namespace qv {
namespace {

// Nothing clears this, so just one test may run commands; parsing alone calls no handler.
std::string calls;

bool Record(const DdeArguments& arguments) {
    calls += '<' + Join(arguments, "|") + '>';
    return arguments.empty() || arguments[0] != "fail";
}

// The two numbers are the fewest and the most arguments allowed.
constexpr DdeCommand kCommands[] = {{"Open", Record, 1, 1}, {"Compile", Record, 2, 2}, {"Exit", Record, 0, 0}};

TEST(DdeTextTest, CommandsParseOrSayWhyNot) {
    const std::pair<std::string, std::string> cases[] = {
        {R"( [ oPEN ( "C:\My ""best"" one.qvl" ) ] )", R"(C:\My "best" one.qvl)"},
        {"[Open(a$_1.qvl )]", "a$_1.qvl"},
        {R"([Compile("0", "")])", "0|"},
        {"[Exit]", ""},
        {"Exit", "Missing '['"},
        {"[Quit]", "Invalid Command"},
        {R"([Open(C:\X\DEMO.QVL)])", "Missing ')'"},
        {"[Compile(0 ,x)]", "Missing ')'"},
        {R"([Open("never closed)])", "Missing ')'"},
        {"[Open(x", "Missing ')'"},
        {"[Open(x)", "Missing ']'"},
        {"[Open]", "Too few arguments"},
        {"[Exit()]", "Too many arguments"},
        {"[Open(" + std::string(500, ',') + ")]", "Too many arguments"},
    };
    for (const auto& [text, expected] : cases) {
        // Parsing moves `rest` past the command. What remains is added to the result below, so
        // text left over would show up as a mismatch.
        std::string_view rest = text;
        const auto parsed = DdeParseCommand(rest, kCommands);
        const auto* call = std::get_if<DdeCall>(&parsed);
        EXPECT_EQ(call ? Join(call->arguments, "|") + std::string(rest) : std::get<DdeSyntaxError>(parsed).text,
                  expected)
            << text;
    }
}

TEST(DdeTextTest, CommandsRunInOrderUpToTheFirstFailure) {
    EXPECT_TRUE(DdeExecute("[Open(a)] [Compile(1,b)]\r\n", kCommands));
    EXPECT_FALSE(DdeExecute("[Open(c)][Open(fail)][Open(d)]", kCommands));
    EXPECT_FALSE(DdeExecute("[Open(e)] junk", kCommands));
    // "d" is missing because "fail" stopped the run, while "e" ran before the junk behind it was
    // noticed.
    EXPECT_EQ(calls, "<a><1|b><c><fail><e>");
}

TEST(DdeTextTest, ValuesAreReadLeniently) {
    // A separator that is not the decimal one is skipped, so "1,5" gives 15. Reading stops at a
    // NUL and after 200 characters: 199 spaces leave room for the 1 of "12". Text without a number
    // is 0, and empty text alone gives no value.
    EXPECT_EQ(DdeParseValue("1,5", '.'), 15);
    EXPECT_EQ(DdeParseValue("1,5", ','), 1.5);
    EXPECT_EQ(DdeParseValue("-1.234,5 kg\r\n", ','), -1234.5);
    EXPECT_EQ(DdeParseValue("2.5E+02", '.'), 250);
    EXPECT_EQ(DdeParseValue(std::string_view("12\0"
                                             "34",
                                             5),
                            '.'),
              12);
    EXPECT_EQ(DdeParseValue(std::string(199, ' ') + "12", '.'), 1);
    EXPECT_EQ(DdeParseValue("#N/A", '.'), 0);
    EXPECT_EQ(DdeParseValue("", '.'), std::nullopt);
}

}  // namespace
}  // namespace qv
