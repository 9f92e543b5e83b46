/*
 * Checks the way from the records to a running kernel. CheckProject judges the structure and
 * settles the order in which blocks are evaluated, ModelSource then hands blocks and rules over as
 * records, and the kernel loads these and computes with them. The tests build their projects
 * through the shared fixture and compare message numbers, groups written as text, or computed
 * outputs.
 */
#include "engine/kernel/kernel.h"
#include "model/records/project_source.h"
#include "unit/records/records_test.h"

namespace qv {
namespace {

using Structure = RecordsTest;
using Ids = std::vector<int>;

TEST_F(Structure, BlocksAreEvaluatedByTheirLongestChainAndNewestFirst) {
    LingVar& i = Input("i");
    LingVar& middle = Intermediate("m");
    LingVar& o = Output("o");
    Block({&i}, {&middle});
    Block({&i}, {&o});
    RuleBlock& last = Block({&Input("j"), &middle}, {&o});

    const StructureReport report = CheckProject(project);
    EXPECT_TRUE(report.loadable);
    EXPECT_EQ(report.warnings, Ids{});
    // RB1 and RB2 both start a chain, so the newer RB2 precedes RB1. RB3 reads m from RB1 and has
    // to wait for it.
    EXPECT_EQ(NamesOf(project.evaluationOrder()), (Texts{"RB2", "RB1", "RB3"}));
    EXPECT_EQ(WsFindRuleBlockByNumber(project, 2), &last);

    // An engine for single blocks takes neither a chain nor a shared interface.
    limits.overrides[RESTR_CHAINDEPTH] = 1;
    EXPECT_EQ(CheckProject(project).errors, Ids{1207});
    RbDelete(last);
    RbDelete(*project.ruleBlocks()[0]);
    Block({&i}, {&o});
    // The variable j has lost its only block, RB3, and the two remaining blocks both lead from i
    // to o.
    EXPECT_EQ(CheckProject(project).warnings, (Ids{1210, 1211}));
    EXPECT_FALSE(CheckProject(project).loadable);
}

TEST_F(Structure, FaultsAreNamed) {
    // Each block is written "inputs>outputs"; i and j are inputs, o is the output, the others are intermediate.
    const struct {
        // In these cases 1204 goes with an intermediate variable that is read but not written, and
        // 1205 with one that is written but not read. "ija>ob" has both: a is only read, b only
        // written.
        Texts blocks;
        Ids errors, warnings;
    } cases[] = {
        {{}, {1206}, {}},
        {{"i>o"}, {}, {1210}},
        {{"ia>b", "jb>ao"}, {1200, 1203}, {}},
        {{"ij>o", "i>a"}, {1201, 1203, 1205}, {}},
        {{"ij>o", "a>o"}, {1203, 1204}, {}},
        {{"ija>ob"}, {1204, 1205}, {}},
        // The second walk passes through the blocks at which the first one met the dead end: that is no loop.
        {{"ij>o", "jc>a", "i>c", "a>b"}, {1201, 1203, 1205}, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(Join(test.blocks, " "));
        // The project outlives the loop pass, so blocks and variables of the previous case have to
        // go first.
        project.Clear();
        Output("o");
        for (const char* name : {"i", "j"})
            Input(name);
        for (const char* name : {"a", "b", "c"})
            Intermediate(name);
        for (const std::string& text : test.blocks) {
            std::vector<LingVar*> sides[2];
            for (size_t at = 0; at < text.size(); ++at) {
                // The comparison picks the side: 0 for letters before the ">", 1 for those after
                // it. In "ia>b" the sign is at 2, so i and a are inputs and b is an output.
                if (text[at] != '>')
                    sides[at > text.find('>')].push_back(LvListFindByName(project, text.substr(at, 1)));
            }
            Block(sides[0], sides[1]);
        }
        const StructureReport report = CheckProject(project);
        EXPECT_EQ(report.errors, test.errors);
        EXPECT_EQ(report.loadable, test.errors.empty());
        // Cases that fail leave their warnings empty in the table, so warnings count only for a
        // loadable project.
        if (report.loadable) {
            EXPECT_EQ(report.warnings, test.warnings);
        }
    }
}

TEST_F(Structure, DisplayAndForceNeedNoBlockButDoNotMakeAProject) {
    LingVar& input = Input("i");
    Block({&input}, {&Output("o")});
    ItfcSetMethod(Input("shown"), ITFC_IN_DISPLAY);
    ItfcSetMethod(Output("forced"), ITFC_OUT_FORCE);
    EXPECT_EQ(CheckProject(project).warnings, Ids{});
    ItfcSetMethod(input, ITFC_IN_DISPLAY);
    // With its only input merely displayed, the block no longer counts, and the error is that of a
    // project without blocks.
    EXPECT_EQ(CheckProject(project).errors, Ids{1206});
}

using Loading = RecordsTest;

TEST_F(Loading, RulesAreHandedOverInGroupsOfEqualConditions) {
    const RuleBlock& block =
        Block({&Input("a"), &Input("b")}, {&Output("z")}, {"12>a1", "03>a2", "12>a3", "30>a1", "03>a3"});
    ModelSource source(project);
    Texts groups;
    RuleGroupSize size;
    // GetRuleData is not told which group to read, so it has to follow the GetRuleGroup call that
    // moved to that group.
    for (auto kind = RBQUERY_FIRST; source.GetRuleGroup(size, {kind, &block}); kind = RBQUERY_NEXT) {
        RuleGroupData data;
        source.GetRuleData(data);
        std::string text = Format("%d/%d", size.conditionCount, size.ruleCount);
        for (TermRef condition : data.conditions)
            text += Format(" %d.%d", condition.lvId, condition.termNumber);
        for (const auto& conclusion : data.conclusions)
            text += Format(" #%d=%d.%d", conclusion.ruleNumber, conclusion.term.lvId, conclusion.term.termNumber);
        groups.push_back(text);
    }
    // Rules 0 and 2 share the conditions "12" and form the first group. "03" yields a single
    // condition, 2.3, because a zero stands for an unused input. Groups appear in the order of
    // their first rule.
    EXPECT_EQ(groups, (Texts{"2/2 1.1 2.2 #0=3.1 #2=3.3", "1/2 2.3 #1=3.2 #4=3.3", "1/1 1.3 #3=3.1"}));

    RbDescRecord record;
    // The pointer given here belongs to no rule block, and the source has to refuse it.
    EXPECT_FALSE(source.GetRbInfo(record, {RBQUERY_GIVEN, &size}));
}

TEST_F(Loading, TheKernelComputesWhatTheRecordsSay) {
    struct Host final : KernelHost {
        void ShowBox(const EngineBox&) override { ADD_FAILURE() << "the kernel showed a box"; }
    } host;
    LingVar& input = Input("in");
    LingVar& middle = Intermediate("mid");
    LingVar& output = Output("out");
    // The inverse is appended behind the three ordinary terms, so the rule "4>a1" below refers to
    // it as term 4.
    LvAddInverseTerm(input, *input.terms[0]);
    // The newer block would come first but for the structure check. Between them they turn low into high.
    Block({&input}, {&middle}, {"1>a3", "4>a1"});
    Block({&middle}, {&output}, {"1>a1", "3>a3"});
    LvListAdaptToTarget(project);

    ModelSource source(project, "SAMPLE");
    Kernel kernel(host, source);
    ASSERT_TRUE(kernel.LoadKB());
    // The peaks lie at 25, 50 and 75; at 30 the first term has the degree 0.8 and its inverse 0.2.
    const std::pair<double, double> cases[] = {{0, 75}, {30, 0.8 * 75 + 0.2 * 25}, {90, 25}};
    for (const auto& [x, y] : cases) {
        kernel.SetCrispValue(input.id, x);
        kernel.FuzzyTask();
        EXPECT_NEAR(kernel.GetCrispValue(output.id).value().value, y, 0.01) << x;
    }
}

}  // namespace
}  // namespace qv
