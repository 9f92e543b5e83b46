/*
 * Gives a test its own temporary folder, in which files are written or generated and shell
 * commands build and run them. The folder lives as long as the object, and Run keeps the output of
 * the latest command only. Expected results are written as the test programs print them, so the
 * two texts can be compared directly.
 */
#include "generated/workbench.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace qv {

Workbench::Workbench() : folder_((std::filesystem::temp_directory_path() / "quorvel-XXXXXX").string()) {
    // mkdtemp replaces the X's within folder_ itself, so Path() is usable only from here on.
    if (!mkdtemp(folder_.data()))
        throw std::runtime_error("cannot make " + folder_);
    // Commands reach the repository through this link, so that a blank in its path needs no quoting.
    std::filesystem::create_directory_symlink(std::filesystem::current_path(), Path("repository"));
}

Workbench::~Workbench() {
    // This removes the link to the repository but does not follow it.
    std::filesystem::remove_all(folder_);
}

void Workbench::Write(const std::string& name, std::string_view content) const {
    if (!WriteWholeFile(Path(name), content))
        throw std::runtime_error("cannot write " + name);
}

std::string Workbench::Read(const std::string& name) const {
    return ReadWholeFile(Path(name)).value();
}

void Workbench::Generate(TestGenerator& generator, int command) const {
    if (!generator.RunQuietly(command))
        throw std::runtime_error("not generated: " + Join(generator.TakeBoxes(), ", "));
    for (const auto& [name, content] : generator.host.files)
        Write(name.ends_with(".H") ? ToLower(name) : name, content);
}

testing::AssertionResult Workbench::Run(const std::string& command) {
    // The parentheses make the redirections cover a whole chain such as "a && b". The cd affects
    // only the child shell.
    const std::string script = "ROOT=repository RUNTIME=repository/src/runtime; cd '" + folder_ + "' && (" + command +
                               ") >output.txt 2>&1 </dev/null";
    const bool succeeded = std::system(script.c_str()) == 0;
    output_ = ReplaceAll(Read("output.txt"), "\r\n", "\n");
    return succeeded ? testing::AssertionSuccess() : testing::AssertionFailure() << command << "\n" << output_;
}

std::string ExpectedResults(const std::vector<CodeSample>& samples, int inputCount, bool inShellUnits) {
    std::string text;
    for (const CodeSample& sample : samples) {
        text += Format("%u", sample.flags);
        // Inputs come first in a sample, so starting at inputCount leaves the outputs.
        for (size_t i = inputCount; i < sample.codes.size(); ++i)
            text += Format(" %.12g", inShellUnits ? sample.shells[i] + 0.0 : sample.codes[i]);
        text += "\n";
    }
    return text;
}

}  // namespace qv
