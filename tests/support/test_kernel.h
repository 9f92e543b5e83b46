// A kernel that loads straight from a project's records, without bus or windows. Link `support`.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/image/runtime_table.h"
#include "engine/kernel/kernel.h"
#include "model/records/project.h"
#include "model/records/project_source.h"

namespace qv {

// Keeps the engine's boxes, each as "caption/text" and its arguments: "350/364 33 32".
class BoxLog {
public:
    void Add(const EngineBox& box) {
        boxes_.push_back(std::to_string(box.captionId) + "/" + std::to_string(box.textId));
        for (const std::string& argument : box.arguments)
            boxes_.back() += " " + argument;
    }
    std::vector<std::string> Take() { return std::exchange(boxes_, {}); }

private:
    std::vector<std::string> boxes_;
};

class TestEngineHost final : public KernelHost, public ImageHost {
public:
    void ShowBox(const EngineBox& box) override {
        boxes.Add(box);
        if (duringBox)
            duringBox();
    }
    std::optional<AccessCode> AskAccessCode(TimeStamp stamp) override {
        return password.empty() ? std::nullopt : std::optional(SuppPasswordCode(password, stamp));
    }
    std::optional<std::vector<uint8_t>> QvlCompressProject() override { return compressedText; }
    void PassComputed() override { ++passes; }

    BoxLog boxes;
    std::function<void()> duringBox;  // what the program does while a box is open
    int passes = 0;                   // that the trace and the value log have seen
    std::string password;             // what the user types; empty for none
    std::optional<std::vector<uint8_t>> compressedText = std::vector<uint8_t>(20, 0x5A);
};

class TestKernel {
public:
    explicit TestKernel(Project& project, std::string name = "TEST")
        : source(project, std::move(name)), project_(project) {}

    // With the project's options as they are now.
    bool Load() {
        kernel.settings().options = project_.options;
        return kernel.LoadKB();
    }

    // Sets the crisp inputs, in the order of their ids, and runs a pass.
    void Compute(const std::vector<double>& inputs) {
        auto value = inputs.begin();
        for (const LingVar* input : project_.inputs()) {
            if (input->method != ITFC_IN_FUZZY && value != inputs.end())
                kernel.SetCrispValue(input->id, *value++);
        }
        kernel.FuzzyTask();
    }

    CrispValueRecord Result(const LingVar& variable) const { return kernel.GetCrispValue(variable.id).value(); }
    const KernelTables& tables() const { return kernel.tables(); }
    ImageContext imageContext() { return {kernel.tables(), kernel.settings(), host}; }

    TestEngineHost host;
    ModelSource source;
    Kernel kernel{host, source};

private:
    Project& project_;
};

}  // namespace qv
