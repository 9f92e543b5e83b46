// What the kernel updates put on the bus, recorded by an engine table of the test's own.
#include "shell/services/kernel_updates.h"

#include <gtest/gtest.h>

#include "shell/services/engine.h"
#include "support/project_text.h"
#include "support/texts.h"

namespace qv {
namespace {

// File-level because the two recorders are plain functions with no object to write to. SetUp does
// not clear it, so a test that ended without Take would leave its entries to the next one.
Texts sent;

std::string TermText(int index, TermShape shape) {
    // For an inverse shape the parameter is the index of the base term, as in "term 4, inverse of
    // 2".
    return shape.kind == SHAPE_INVERSE ? Format(" term %d, inverse of %g", index, shape.parameter)
                                       : Format(" term %d", index);
}

int RecordMessage(unsigned type, WindowHandle, uintptr_t wParam, intptr_t) {
    // Types without a branch below, such as 11106, are recorded by number alone.
    sent.push_back(std::to_string(type));
    if (type == DBGM_SETCRISP)
        sent.back() += Format(" x%zu", BusRecord<SetCrispCommand>(wParam).values.size());
    if (type == DBGM_SETFUZZY)
        sent.back() += Format(" x%zu", BusRecord<SetFuzzyCommand>(wParam).degrees.size());
    if (type == DBGM_SETTERMPOINTS) {
        const auto& command = BusRecord<SetTermPointsCommand>(wParam);
        sent.back() += TermText(command.termIndex, command.shape);
    }
    return 0;
}

int RecordTerm(LvId, int index, int, const TermPoint*, TermShape shape) {
    // The prefix tells a term passed by direct call from one sent as a message.
    sent.push_back("direct" + TermText(index, shape));
    return 1;
}

// Each test gets a new fixture and so reads the project afresh; a term added in one test does not
// reach another.
class KernelUpdatesTest : public ::testing::Test, protected TestProject {
protected:
    // A failed read skips the test body, which relies on the variables being there.
    void SetUp() override { ASSERT_TRUE(ReadProjectFile(project, "examples/WASHER.QVL")); }
    LingVar& Variable(const char* name) { return *LvListFindByName(project, name); }
    // Empties the record too, so each expectation sees just what was sent since the last one.
    static Texts Take() { return std::exchange(sent, {}); }
};

TEST_F(KernelUpdatesTest, NewPointsAreFollowedByARequestForWhatDependsOnThem) {
    const std::pair<const char*, Texts> cases[] = {
        {"Load", {"11058 term 1", "11106", "11089", "11106"}},
        {"Detergent", {"11058 term 1", "11106", "11088", "11106"}},
        {"Duration", {"11058 term 1", "11106"}},
    };
    for (const auto& [name, messages] : cases) {
        LvEdSendTermPoints(Variable(name), *Variable(name).terms[1]);
        EXPECT_EQ(Take(), messages) << name;
    }
}

TEST_F(KernelUpdatesTest, AllTermsAreOneChangeAndInverseTermsNameTheirBase) {
    LingVar& load = Variable("Load");
    LvAddInverseTerm(load, *load.terms[2]);
    // Only the last term goes as a message, so five terms cause one round of follow-ups.
    LvEdSendAllTermPoints(load);
    EXPECT_EQ(Take(), (Texts{"direct term 0", "direct term 1", "direct term 2", "direct term 3, inverse of 0",
                             "11058 term 4, inverse of 2", "11106", "11089", "11106"}));
    LvEdSendAllTermPoints(Variable("DrainPump"));
    EXPECT_EQ(Take(), Texts{});
}

TEST_F(KernelUpdatesTest, InputsAreSortedOutAndSentInPortions) {
    std::vector<const LingVar*> inputs(2, &Variable("Fabric"));
    LvEdSendFuzzyInputs(nullptr, inputs);
    LvEdSendCrispInputs(nullptr, inputs, {});
    EXPECT_EQ(Take(), Texts{"11066 x2"});

    // Of the 104 entries, 101 values go out: 100 in the first portion, one in the second.
    inputs.insert(inputs.end(), 100, &Variable("Load"));
    const LingVar* const outputs[] = {&Variable("Spin"), &Variable("DrainPump")};
    LvEdSendCrispInputs(nullptr, inputs, outputs);
    EXPECT_EQ(Take(), (Texts{"11057 x100", "11106", "11057 x1", "11106"}));
}

}  // namespace

const ExecuterTable& Engine() {
    static const ExecuterTable table{.SetTermPoints = RecordTerm, .DBGControlSendMessage = RecordMessage};
    return table;
}

}  // namespace qv
