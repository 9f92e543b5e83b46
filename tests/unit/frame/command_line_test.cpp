/*
 * Checks which file, if any, a command line names, by comparing the full path that CommandLineFile
 * builds from it and a project folder.
 */
#include "shell/app/logic/command_line.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(CommandLine, NamesAFileOnlyInQuotesOrAfterTheSwitch) {
    const struct {
        const char* commandLine;
        std::optional<std::string> file;
    } cases[] = {
        {R"("c:\my work\plant.qvl")", R"(C:\MY WORK\PLANT.QVL)"},
        {R"("c:\work\plant.qvl" )", R"(C:\WORK\PLANT.QVL)"},
        {R"("plant.qvl")", R"(D:\PROJECTS\PLANT.QVL)"},
        {"/l plant.qvl", R"(D:\PROJECTS\PLANT.QVL)"},
        {"/lplant.qvl", R"(D:\PROJECTS\PLANT.QVL)"},
        {R"(/l  "c:\my work\plant.qvl")", R"(C:\MY WORK\PLANT.QVL)"},
        {R"("c:/lab/plant.qvl")", R"(C:\LAB\PLANT.QVL)"},
        {R"(c:\work\plant.qvl)", std::nullopt},
        {"/l abc", std::nullopt},
        {"/l", std::nullopt},
        {"\"", std::nullopt},
        {"", std::nullopt},
    };
    // Paths come back in capitals with backslashes, and a bare name is put into the given folder:
    // plant.qvl becomes D:\PROJECTS\PLANT.QVL. An unquoted path without the switch gives nothing.
    for (const auto& [commandLine, file] : cases)
        EXPECT_EQ(CommandLineFile(commandLine, R"(D:\Projects\)"), file) << commandLine;
}

}  // namespace
}  // namespace qv
