// A project with the code generators behind it, writing into memory. Link `support`, engine_codegen and model_qvl.
#pragma once

#include <deque>
#include <map>
#include <stdexcept>

#include "engine/codegen/generator_frame.h"
#include "resources/ids/codegen.h"
#include "resources/ids/commands.h"
#include "support/project_text.h"
#include "support/test_kernel.h"

namespace qv {

// Stands in for the user and the disk: it takes its replies from queues that the test fills
// beforehand, and records what the generators propose, write and show.
class TestGenHost final : public GenHost {
public:
    std::optional<std::string> AskFileName(int, const std::string& defaultName) override {
        proposals.push_back(defaultName);
        return chosenNames.empty() ? std::nullopt : std::optional(Next(chosenNames));
    }
    // Unlike a file name, an answer must be waiting: with an empty queue, at() in Next throws.
    Answer AskAboutLongName(const std::string&, size_t) override { return Next(answers); }
    std::string DefaultFolder() override { return defaultFolder; }
    std::string FilePattern(int filterId) override {
        return std::map<int, std::string>{{IDS_FILTER_C_SOURCE, "*.C"},
                                          {IDS_FILTER_MATLAB, "*.m"},
                                          {IDS_FILTER_RUNTIME, "*.QVR"},
                                          {IDS_FILTER_COBOL, "*.CBL"}}
            .at(filterId);
    }
    void BeginWork() override {}
    bool WriteFile(const std::string& path, std::string_view content) override {
        // A refused write leaves `files` as it was, so an earlier content under that path remains.
        if (path != unwritable)
            files[path] = content;
        return path != unwritable;
    }
    void GenShowFileList(const GenFileList& shown) override { list = shown; }

    // What the user will do; without a name left, the dialog is cancelled.
    std::deque<std::string> chosenNames;
    std::deque<Answer> answers;
    std::string defaultFolder;
    std::string unwritable;

    std::vector<std::string> proposals;
    std::map<std::string, std::string> files;
    std::optional<GenFileList> list;

private:
    template <class Item>
    static Item Next(std::deque<Item>& items) {
        // Copied out first, because pop_front destroys the element.
        const Item item = items.at(0);
        items.pop_front();
        return item;
    }
};

// Ties a project, a kernel and a host together for tests. A test changes the project, queues the
// replies in `host`, calls Run and then looks at the files, the list and the boxes.
class TestGenerator {
public:
    explicit TestGenerator(const std::string& name = "TEST", BaseType baseType = BTYPE_16_BIT) : engine(project, name) {
        options.baseType = baseType;
    }

    // Reads the example of this name, and converts it to the base type.
    void OpenExample(const std::string& name) {
        // Reading the project may replace its options, so the wanted base type is kept aside and
        // put back. Only then can LvListAdaptToTarget convert the variables to it.
        const BaseType baseType = options.baseType;
        if (!ReadProjectFile(project, "examples/" + name + ".QVL"))
            throw std::runtime_error("cannot read " + name);
        options.baseType = baseType;
        LvListAdaptToTarget(project);
    }

    void Load() {
        if (!engine.Load())
            throw std::runtime_error("the kernel refuses the project");
    }

    // Loads the project as it is now, and runs a command.
    bool Run(const GenRequest& request) {
        // Loading first brings the latest changes of the project into the kernel; a refusal throws
        // before anything is cleared. Files and list then hold this run's results alone, while
        // proposals and unused replies carry over from run to run.
        Load();
        host.files.clear();
        host.list.reset();
        return GenRunCommand(context(), host, request);
    }
    bool RunQuietly(int command) { return Run({command, true}); }

    GenContext context() {
        // Fixed texts for the version, the time and the notices keep the generated files the same
        // from run to run.
        return {engine.imageContext(),
                {"Quorvel 1.0", "Sat Dec  5 09:00:00 2026", {"first, notice", "second, notice"}}};
    }
    void SetSwitch(SuppOption option, bool on = true) { engine.kernel.settings().switches[option] = on; }
    // Throws when the last run wrote no file of that path, which fails the test.
    const std::string& File(const std::string& path) const { return host.files.at(path); }
    std::vector<std::string> TakeBoxes() { return engine.host.boxes.Take(); }

    // The order of these members matters, as they are initialised from top to bottom: `project`
    // refers into `test`, `options` into `project`, and `engine` is built on `project`.
    TestProject test;
    Project& project = test.project;
    ShellOptions& options = project.options;
    TestKernel engine;
    TestGenHost host;
};

}  // namespace qv
