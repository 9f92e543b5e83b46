// A project without a program around it: the engine's real limits, and a user who gives prepared answers.
// Link model_records and engine_kernel.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/kernel/build_profile.h"
#include "model/records/project.h"

namespace qv {

class ScriptedUser final : public Prompter {
public:
    bool Show(const Prompt& prompt) override {
        shown.push_back(prompt);
        const auto answer = answers.find(prompt.text);
        return answer == answers.end() || answer->second;
    }
    bool WantsConfirmations() const override { return confirmations; }

    // The boxes since the last call, each as "caption/text" and its arguments: "140/325 32".
    std::vector<std::string> TakeBoxes() {
        std::vector<std::string> boxes;
        for (const Prompt& prompt : std::exchange(shown, {})) {
            std::string format = std::to_string(prompt.caption) + "/" + std::to_string(prompt.text);
            for (size_t i = 0; i < prompt.arguments.size(); ++i)
                format += " %s";
            boxes.push_back(FormatText(format, prompt.arguments));
        }
        return boxes;
    }

    std::vector<Prompt> shown;
    std::map<int, bool> answers;  // by text id; any other question is answered with Yes
    bool confirmations = false;
};

class ProfileLimits final : public EngineLimits {
public:
    explicit ProfileLimits(const ShellOptions& options) : options_(options) {}

    int Restriction(uint32_t code) const override {
        const auto changed = overrides.find(code);
        return changed != overrides.end() ? changed->second : TSGetSysRestriction(options_, code) & 0xFFFF;
    }
    unsigned AllowedMethods(bool forInputs) const override { return TSGetFuzzification(forInputs) & methodMask; }
    double QuantiseDos(double dos) const override {
        TSCheckDoS(dos);
        return dos;
    }
    double QuantisePar(AggrOperator op, double par) const override {
        TSCheckAggrComp(OPCLASS_AGGREGATION, op, par);
        return par;
    }
    bool AcceptsShape(TermShape, std::span<const TermPoint>) const override { return true; }
    int ShapePeak(std::span<const TermPoint> points) const override { return TSGetShapePeak(points); }
    double MinGrid(double min, double max, uint16_t minCode, uint16_t maxCode) const override {
        return TSComputeMinGrid(min, max, minCode, maxCode).value_or(0.0);
    }
    bool IsDebugging() const override { return debugging; }
    bool IsAddonLoaded() const override { return addonLoaded; }

    std::map<uint32_t, int> overrides;  // by RESTR_ code
    unsigned methodMask = ~0u;
    bool debugging = false;
    bool addonLoaded = false;

private:
    const ShellOptions& options_;
};

// The limits follow project.options at once.
struct TestProject {
    TestProject() : project(user, limits), limits(project.options) {}

    ScriptedUser user;
    Project project;
    ProfileLimits limits;
};

}  // namespace qv
