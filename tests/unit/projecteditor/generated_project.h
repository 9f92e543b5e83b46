// Projects made by the wizards' generator, on a worksheet that is only numbers.
#pragma once

#include <gtest/gtest.h>

#include "model/records/variable_list.h"
#include "shell/projecteditor/logic/project_generator.h"
#include "support/test_project.h"
#include "support/texts.h"

namespace qv {

// Shows 600 x 300 pixels from the centre of the worksheet, where the file positions are 0. Objects are 100 x 20.
class PaperHost final : public GeneratorHost {
public:
    std::string SchemeText(int) override { return "cold, mild, hot"; }
    SheetRect VisibleArea() override { return {1000, 1000, 1600, 1300}; }
    SheetSize SizeOf(ProjectObject) override { return {100, 20}; }
    void OnVariable(int) override {}
    void OnRuleBlock(int) override {}
};

inline GenPlan PlanFor(const GenCounts& counts, int ruleBlocks = 1) {
    GenPlan plan;
    PrjGenSetCounts(plan, counts);
    plan.ruleBlocks = ruleBlocks;
    return plan;
}

struct GeneratedProject : TestProject, ::testing::Test {
    void Generate(const GenPlan& plan) {
        PaperHost host;
        PrjGenerate(project, plan, host);
    }

    LingVar& Variable(const std::string& name) {
        if (LingVar* found = LvListFindByName(project, name))
            return *found;
        throw std::out_of_range("no variable " + name);
    }

    RuleBlock& Block(size_t index = 0) { return *project.ruleBlocks().at(index); }
};

}  // namespace qv
