/*
 * Loads projects into the kernel from plain records instead of a real project, so that a test can
 * spoil a single field and see what the load makes of it. The records are handed out through the
 * cursor-like calls that the kernel makes while loading. The tests check the layout of the loaded
 * tables, a project at every limit, a list of refusals with their exact boxes, and a run that ends
 * in the middle of its load.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/test_kernel.h"

namespace qv {
namespace {

using Boxes = std::vector<std::string>;

// Answers from plain records, which a test may spoil as no project would let it.
class Answers final : public ProjectSource {
public:
    struct Block {
        RbDescRecord description;
        std::vector<RuleGroupData> groups;
    };

    LvDescRecord& AddVariable(ItfcKind kind, int termCount) {
        const LvId id = static_cast<LvId>(variables.size() + 1);
        const LvDescTerm term = {"t", {{0, 0}, {1000, 65535}}};
        // The reference points into the vector, so it holds only until the next variable is added.
        return variables.emplace_back(LvDescRecord{id, "v" + std::to_string(id), kind, termCount, 0, 0, 100, 50, 0,
                                                   1000, kind == ITFC_KIND_INPUT ? ITFC_IN_CMBF : ITFC_OUT_COM, "",
                                                   std::vector(termCount, term)});
    }
    void AddBlock(LvId input, LvId output) {
        blocks.push_back({{.number = static_cast<int>(blocks.size())}, {{{{input, 1}}, {{{output, 1}, 1.0, 0}}}}});
    }

    bool CheckProject() override { return loadable; }
    void GetProjectInfo(ProjectSummary& summary) override {
        summary = {.name = "my crane_2 (old)", .ruleBlockCount = static_cast<int>(blocks.size())};
    }
    bool GetLv(LvDescRecord& record, int flags) override {
        // Steps a cursor that GETLV_FIRST puts back to the start; the record is left alone when
        // the end is reached.
        variable_ = flags & GETLV_FIRST ? 0 : variable_ + 1;
        if (flags & GETLV_END || variable_ >= variables.size())
            return false;
        record = variables[variable_];
        return true;
    }
    bool GetRbInfo(RbDescRecord& record, const RuleBlockQuery& query) override {
        // Has no end of its own: the caller may ask only as often as ruleBlockCount from
        // GetProjectInfo allows.
        block_ = query.kind == RBQUERY_FIRST ? 0 : block_ + 1;
        record = blocks[block_].description;
        return true;
    }
    bool GetRuleGroup(RuleGroupSize&, const RuleBlockQuery& query) override {
        // Walks the groups of the block that GetRbInfo gave last, and GetRuleData returns the
        // group reached here, so the three have to be called in that order.
        group_ = query.kind == RBQUERY_FIRST ? 0 : group_ + 1;
        return group_ < blocks[block_].groups.size();
    }
    void GetRuleData(RuleGroupData& data) override { data = blocks[block_].groups[group_]; }

    bool loadable = true;
    std::vector<LvDescRecord> variables;
    std::vector<Block> blocks;

private:
    size_t variable_ = 0, block_ = 0, group_ = 0;
};

struct Load {
    // One input with the id 1, one output with the id 2, one rule.
    Load() {
        answers.AddVariable(ITFC_KIND_INPUT, 2);
        answers.AddVariable(ITFC_KIND_OUTPUT, 2);
        answers.AddBlock(1, 2);
    }

    // 255 terms, 32 outputs, 32 blocks, and a variable of 32 terms.
    void GrowToTheLimits() {
        for (int i = 1; i < 32; ++i)
            answers.AddBlock(1, answers.AddVariable(ITFC_KIND_OUTPUT, 7).id);
        // The right side runs first, so variables[0] is looked up after the vector has grown. The
        // new record replaces the first input, takes over its id, and its original at the end is
        // removed again.
        answers.variables[0] = answers.AddVariable(ITFC_KIND_INPUT, 32);
        answers.variables[0].id = 1;
        answers.variables.pop_back();
        // Fills up the terms: 32 of the input, 2 of the first output and 31 * 7 = 217 of the
        // others leave 4.
        answers.AddVariable(ITFC_KIND_NONE, 255 - 32 - 2 - 31 * 7);
    }

    // The kernel keeps to these two for its whole life, so they are declared before it.
    Answers answers;
    TestEngineHost host;
    Kernel kernel{host, answers};
};

TEST(Loader, OrdersTheVariablesByKindAndDerivesTheProjectId) {
    Load load;
    load.answers.AddVariable(ITFC_KIND_NONE, 3);
    load.answers.AddVariable(ITFC_KIND_OUTPUT, 4);
    load.answers.AddVariable(ITFC_KIND_INPUT, 5);
    ASSERT_TRUE(load.kernel.LoadKB());

    std::vector<std::array<int, 3>> places;
    for (const KtVariable& variable : load.kernel.tables().variables)
        places.push_back({variable.id, variable.firstSlot, variable.classOffset});
    // Inputs come first, then outputs, then the rest, each kind in its given order. Slots run on
    // across kinds, while the offset starts again at 0: id 4 has slot 2 + 5 + 2 = 9 but offset 2.
    EXPECT_EQ(places, (decltype(places){{1, 0, 0}, {5, 2, 2}, {2, 7, 0}, {4, 9, 2}, {3, 13, 0}}));
    // Spaces become underscores, brackets and hyphens drop out, and the result ends after eight
    // characters.
    EXPECT_EQ(load.kernel.settings().projectId, "my_crane");
    EXPECT_EQ(MakeProjectId("(a)-b 1"), "ab_1");
}

TEST(Loader, TakesAProjectAtEveryLimit) {
    Load load;
    load.GrowToTheLimits();
    ASSERT_TRUE(load.kernel.LoadKB());
    EXPECT_EQ(load.kernel.tables().totalTermCount(), 255);
    EXPECT_EQ(load.kernel.tables().outputCount, 32);

    load.kernel.FuzzyTask();
    // There is one bit per output. With the input at 0 its first term has the degree 0 and no
    // block fires; at 50 the degree is 0.5 and all of them do.
    EXPECT_EQ(load.kernel.tables().invalidFlags, 0xFFFFFFFF);
    load.kernel.SetCrispValue(1, 50);
    load.kernel.FuzzyTask();
    EXPECT_EQ(load.kernel.tables().invalidFlags, 0u);
}

TEST(Loader, RefusesWhatItCannotHoldAndKeepsNothing) {
    const auto firstGroup = [](Load& l) -> RuleGroupData& { return l.answers.blocks[0].groups[0]; };
    const std::pair<Boxes, std::function<void(Load&)>> cases[] = {
        {{"182/309 255"}, [](Load& l) { l.GrowToTheLimits(), l.answers.AddVariable(ITFC_KIND_NONE, 1); }},
        {{"350/364 33 32"}, [](Load& l) { l.GrowToTheLimits(), l.answers.variables.back().kind = ITFC_KIND_OUTPUT; }},
        {{"350/351"}, [](Load& l) { l.GrowToTheLimits(), l.answers.AddBlock(1, 2); }},
        {{"350/354 v3 33 0 32"}, [](Load& l) { l.answers.AddVariable(ITFC_KIND_INPUT, 33); }},
        {{"350/354 v3 0 1 32"}, [](Load& l) { l.answers.AddVariable(ITFC_KIND_INPUT, 0); }},
        {{"350/354 v3 1 0 0"}, [](Load& l) { l.answers.AddVariable(ITFC_KIND_OUTPUT, 1).method = ITFC_OUT_FORCE; }},
        {{"182/300"}, [](Load& l) { l.answers.variables[0].kind = ITFC_KIND_NONE; }},
        {{"182/300", "182/301"}, [](Load& l) { l.answers.variables.clear(); }},
        {{"350/361 1"}, [](Load& l) { l.answers.variables[1].id = 1; }},
        {{"350/352"}, [](Load& l) { l.answers.variables[1].id = 256; }},
        {{"350/365"}, [](Load& l) { l.answers.variables[1].kind = ItfcKind{'x'}; }},
        {{"350/377 v1 16"}, [](Load& l) { l.answers.variables[0].terms[0].points.resize(17); }},
        {{"350/353"},
         [](Load& l) {
             // This is the last of two terms, and its shape also has the parameter 1. The load
             // answers with 353, the same code that a conclusion on term 3 of 2 gets below.
             l.answers.variables[0].terms[1].shape = {SHAPE_INVERSE, 1};
         }},
        {{"350/359"}, [](Load& l) { l.answers.blocks[0].description.number = 1; }},
        {{"182/302"}, [](Load& l) { l.answers.blocks[0].groups.clear(); }},
        {{"350/358"}, [&](Load& l) { firstGroup(l).conditions.clear(); }},
        {{"350/358"},
         [&](Load& l) {
             // Nine conditions are refused with the same box as none at all.
             firstGroup(l).conditions.resize(9, {1, 1});
         }},
        {{"350/352"}, [&](Load& l) { firstGroup(l).conditions[0].lvId = 9; }},
        {{"350/353"}, [&](Load& l) { firstGroup(l).conclusions[0].term.termNumber = 3; }},
        // 2 + 6554 * 5 bytes is the first length past 32767.
        {{"350/360"}, [&](Load& l) { l.answers.blocks[0].groups.resize(6554, RuleGroupData(firstGroup(l))); }},
        {{}, [](Load& l) { l.answers.loadable = false; }},
        {{}, [](Load& l) { l.answers.variables[0].max = 0; }},
        {{}, [](Load& l) { l.answers.variables[1].maxDef = 0; }},
    };
    // Each case loads a good project first. That SetCrispValue fails afterwards shows that the
    // refused load has not left the earlier tables in use. The cases with an empty list fail
    // without any box.
    for (const auto& [boxes, spoil] : cases) {
        Load load;
        ASSERT_TRUE(load.kernel.LoadKB());
        spoil(load);
        EXPECT_FALSE(load.kernel.LoadKB()) << testing::PrintToString(boxes);
        EXPECT_FALSE(load.kernel.SetCrispValue(1, 0));
        EXPECT_EQ(load.host.boxes.Take(), boxes);
    }
}

// A box of the load lets other messages in, and one of them may end the run that the load is for.
TEST(Loader, LeavesNothingLoadedForARunThatEndedUnderOneOfItsBoxes) {
    class EndingHost final : public KernelHost {
    public:
        void ShowBox(const EngineBox&) override { kernel->ExitFuzzyTask(); }
        Kernel* kernel = nullptr;
    };
    Load load;
    load.answers.variables[0].terms[0].shape = {SHAPE_S, 0};  // corrected, with a box
    EndingHost host;
    Kernel kernel(host, load.answers);
    // The kernel needs its host when it is built, so the host learns of the kernel only
    // afterwards, before the first load can show a box.
    host.kernel = &kernel;
    EXPECT_FALSE(kernel.LoadKB());
    EXPECT_FALSE(kernel.loaded());

    // Without the shape to correct there is no box, and the same kernel can load again after the
    // aborted run.
    load.answers.variables[0].terms[0].shape = {};
    EXPECT_TRUE(kernel.LoadKB());
}

}  // namespace
}  // namespace qv
