// A temporary folder in which generated files meet real compilers.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/code_samples.h"
#include "support/test_generator.h"

namespace qv {

class Workbench {
public:
    Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;
    ~Workbench();

    std::string Path(const std::string& name) const { return folder_ + "/" + name; }
    void Write(const std::string& name, std::string_view content) const;
    std::string Read(const std::string& name) const;

    // Runs the command and puts its files here. A C header gets the lower-case name by which it is included.
    void Generate(TestGenerator& generator, int command) const;

    // Runs a shell command here, with $ROOT the repository and $RUNTIME its src/runtime. A failure quotes the output.
    testing::AssertionResult Run(const std::string& command);
    const std::string& output() const { return output_; }

private:
    std::string folder_;
    std::string output_;
};

// The numbers with a separator behind each.
template <class Numbers>
std::string NumberList(const Numbers& numbers, const char* separator) {
    std::string list;
    for (const double number : numbers)
        list += Format("%.17g%s", number, separator);
    return list;
}

// One line per sample, as the test programs print them: the flags, then the output values.
std::string ExpectedResults(const std::vector<CodeSample>& samples, int inputCount, bool inShellUnits = false);

}  // namespace qv
