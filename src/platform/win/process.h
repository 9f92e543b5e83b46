#pragma once

#include <string>

namespace qv {

// The program and its argument, each in quotes, so that blanks in either do no harm.
std::string QuotedCommandLine(const std::string& program, const std::string& argument);
// Starts the program and does not wait for it. False when it could not be started.
bool StartProgram(const std::string& commandLine);

}  // namespace qv
