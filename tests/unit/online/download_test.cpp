/*
 * Downloads the image of a small two-rule project into a simulated target and checks that the
 * target then computes, records and identifies itself as expected. The fixture holds both ends:
 * engine computes on the PC side and builds the image, access sends it through channel, and the
 * in-process transport hands each request to program. Tests therefore look at the result twice,
 * over the channel and directly in program. The log counts the writes that reach the transport,
 * and host collects the tables that access refuses.
 */
#include <gtest/gtest.h>

#include "engine/online/logic/target_access.h"
#include "support/project_maker.h"
#include "support/target/in_process.h"
#include "support/test_kernel.h"
#include "support/test_project.h"

namespace qv {
namespace {

class Host final : public TargetAccessHost {
public:
    bool KeepWaitingForRequest() override { return false; }
    void RefusedTable(int table) override { refused.push_back(table); }
    // Id and stamp are the ones that the fixture puts into the kernel settings, so a name written
    // to the target after a change can be checked against "FIX" and 1000.
    std::string ProjectId() const override { return "FIX"; }
    TimeStamp ProjectStamp() const override { return 1000; }

    std::vector<int> refused;
};

struct Setup {
    bool eightBit = false;
    bool fastCmbf = false;
    bool bigEndian = false;
};

class Download : public testing::TestWithParam<Setup> {
protected:
    Download() : program(Settings()) {
        program.AddTarget();
        options.baseType = GetParam().eightBit ? BTYPE_8_BIT : BTYPE_16_BIT;
        options.fastCmbf = GetParam().fastCmbf;
        options.onlineCode = 1;
        MakeTwoRuleSystem(project);
        EXPECT_TRUE(engine.Load());
        engine.kernel.settings().projectId = "FIX";
        engine.kernel.settings().projectStamp = 1000;
        channel.Open(std::make_unique<InProcessTransport>(program, &log));
        channel.Select(0);
        access.SetTables(&engine.tables());
    }

    TargetSettings Settings() const {
        // The high byte of ioSize counts the inputs and the low byte the outputs, so 0x0101 is one
        // of each, which fits the X and Y of the project.
        return {.ioSize = 0x0101,
                .dataType = static_cast<uint16_t>(GetParam().eightBit ? '8' : '1'),
                .bigEndian = GetParam().bigEndian};
    }

    // Each call builds a new image of the full table list in the cold state and without a
    // password. A build that fails throws from value() and so ends the test.
    RuntimeImage Image() {
        return ImgBuild(engine.imageContext(), kFullTableList, IMG_STATE_COLDRED, IMGF_NOPASSWORD).value();
    }

    // The order of these members matters, as they are built from top to bottom: project and
    // options refer into test, engine takes project, and access binds channel and host.
    TestProject test;
    Project& project = test.project;
    ShellOptions& options = project.options;
    TestKernel engine{project};
    TargetProgram program;
    InProcessTransport::Log log;
    Channel channel;
    Host host;
    TargetAccess access{channel, host};
};

// What the engineer saw on the PC is what the target computes, to the last code.
TEST_P(Download, MakesTheTargetComputeWhatThePcComputesForEveryInputCode) {
    RuntimeImage image = Image();
    ASSERT_TRUE(access.TgtWriteImage(kFullTableList, image));
    EXPECT_EQ(StateIndex(access.TgtReadState().value()), QVS_CG);
    ASSERT_TRUE(program.Running(0));
    EXPECT_EQ(program.ProjectId(0), "FIX");

    const KtVariable& x = engine.tables().variables[0];
    const int width = engine.tables().codeWidth;
    // The shift binds tighter than the or, so the 2 goes to the high byte and the width to the low
    // byte: a width of 2 gives 0x0202.
    const uint16_t codeAccess = static_cast<uint16_t>(2 << 8 | width);
    int differences = 0;
    for (int code = x.range.codeMin; code <= x.range.codeMax; ++code) {
        // TgtWriteCrisp is given the variable but no value, so the code has to be in the kernel's
        // tables before the call.
        engine.kernel.SetCrispCode(0, static_cast<Code>(code));
        ASSERT_TRUE(access.TgtWriteCrisp(x));
        engine.kernel.FuzzyTask();
        program.Pass();
        // Cleared for every code, because a read of fewer than two bytes leaves the rest of the
        // word as it was.
        uint16_t y = 0;
        // The i/o table holds the codes one after the other. Skipping one width passes over the
        // input X and reads the output Y.
        ASSERT_TRUE(channel.Read(codeAccess, TT_IO, width, width, &y));
        // Differences are counted and not asserted one by one, so a wrong table gives one failure
        // with a total and not one for each code.
        differences += y != engine.tables().crispValues[1];
    }
    EXPECT_EQ(differences, 0);
}

// Five of the eight possible combinations run, among them the plain one, each switch on its own
// and all three together.
INSTANTIATE_TEST_SUITE_P(Targets, Download,
                         testing::Values(Setup{}, Setup{.fastCmbf = true}, Setup{.bigEndian = true},
                                         Setup{.eightBit = true, .fastCmbf = true, .bigEndian = true},
                                         Setup{.eightBit = true}));

// These tests use literal 16-bit codes such as 250 and reads of two bytes, so they get a suite of
// their own that runs with the default setup alone.
class DownloadOf16Bit : public Download {};

TEST_P(DownloadOf16Bit, LeavesTheLiveValuesAloneAndWritesNoEmptyTable) {
    program.SetInput(0, 0);  // nothing to set on an empty target
    RuntimeImage image = Image();
    ASSERT_TRUE(access.TgtWriteImage(kFullTableList, image));
    program.SetInput(0, 250);
    program.Pass();
    const uint16_t y = program.IoValue(0, 1);

    // The i/o bytes of a second download come from the image, which holds zeros.
    log = {};
    ASSERT_TRUE(access.TgtWriteImage(kFullTableList, image));
    // No pass runs between the second download and these checks, so both values are what the
    // download itself left in the target.
    EXPECT_EQ(program.IoValue(0, 0), 250);
    EXPECT_EQ(program.IoValue(0, 1), y);
    // The expected count comes from the image: one write for each table that has bytes, leaving
    // out the i/o table, and one more for the state.
    int tablesWithBytes = 0;
    for (const QvTable table : kFullTableList)
        tablesWithBytes += table != TT_IO && image.header[table].byteSize > 0;
    EXPECT_EQ(log.writes, tablesWithBytes + 1) << "one block each, and the state at the end";
}

TEST_P(DownloadOf16Bit, WaitsForATargetThatStaysColdUntilItIsLetToTakeTheTables) {
    TargetProgram cold({.staysCold = true});
    cold.AddTarget();
    Channel coldChannel;
    coldChannel.Open(std::make_unique<InProcessTransport>(cold));
    coldChannel.Select(0);
    TargetAccess coldAccess(coldChannel, host);
    RuntimeImage image = Image();
    ASSERT_TRUE(coldAccess.TgtWriteImage(kFullTableList, image));
    // State() looks into the program directly, while TgtReadState sends a request, and that
    // request lets the target go on. The direct look has to come first to see the waiting state.
    EXPECT_EQ(StateIndex(cold.State(0)), QVS_CY);
    EXPECT_EQ(StateIndex(coldAccess.TgtReadState().value()), QVS_CG) << "reading state 3 lets it accept";
    EXPECT_TRUE(cold.Running(0));
}

TEST_P(DownloadOf16Bit, RefusesTheWholeMemoryAsATableOfTheImage) {
    RuntimeImage image = Image();
    // The refused table stands between two others. One write in the log shows that the refusal
    // ends the download partway and not before anything was sent.
    const QvTable list[] = {TT_TABOFS, TT_KBM, TT_STATE};
    log = {};
    EXPECT_FALSE(access.TgtWriteImage(list, image));
    EXPECT_EQ(host.refused, std::vector<int>{TT_KBM});
    EXPECT_EQ(log.writes, 1);
}

// The first change of a connection renames the project in the target, once.
TEST_P(DownloadOf16Bit, CommitsTheFirstChangeOnce) {
    ASSERT_TRUE(access.TgtStoreProjectText(Bytes(300, 0x33)));
    EXPECT_EQ(program.State(0)[QVS_QVLUSED], 300);
    EXPECT_EQ(access.TgtLoadProjectText().value(), Bytes(300, 0x33));
    RuntimeImage image = Image();
    ASSERT_TRUE(access.TgtWriteImage(kFullTableList, image));
    // Set again after the image, so that the 0 found below is the work of the first change and not
    // of the download.
    ASSERT_TRUE(access.WriteStateWord(QVS_QVLUSED, 300));

    int hooks = 0;
    access.TgtSetCommitHook([&] { ++hooks; });
    const KtVariable& y = engine.tables().variables[1];
    // Two changes of different kinds follow each other, and the hook counts only the first.
    EXPECT_TRUE(access.TgtWriteXcom(false, y, y.terms.count()));
    EXPECT_TRUE(access.TgtWriteDefuz(false, y));
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(program.State(0)[QVS_QVLUSED], 0) << "the stored text is no longer the project";
    const TargetIdentity identity = access.TgtReadPrjId().value();
    EXPECT_EQ(identity.stamp, 1000u);
    EXPECT_TRUE(SuppIsDefaultCode(identity.code, "FIX", 1000));
}

TEST_P(DownloadOf16Bit, TellsHowMuchOfAProjectTextDoesNotFit) {
    int missing = 0;
    EXPECT_FALSE(access.TgtStoreProjectText(Bytes(program.settings().qvlSize + 5), &missing));
    EXPECT_EQ(missing, 5);
}

// The trace commands of the PC's trace recorder: 1 starts, 4 arms for a trigger, 0 stops.
TEST_P(DownloadOf16Bit, RecordsATraceAfterAStartOrATriggerUntilItIsFull) {
    RuntimeImage image = Image();
    ASSERT_TRUE(access.TgtWriteImage(kFullTableList, image));
    program.SetInput(0, 250);
    // The word that takes the commands gives the status when it is read. The lambda uses
    // EXPECT_TRUE because a fatal assertion needs a function that returns void.
    const auto status = [&] {
        uint16_t word = 0;
        EXPECT_TRUE(channel.Read(ACCESS_WORDS, TT_TRCBUF, 0, 2, &word));
        return word;
    };
    // Two steps, one every second pass.
    const uint16_t start[] = {1, 2, 2};
    ASSERT_TRUE(channel.Write(false, ACCESS_WORDS, TT_TRCBUF, 0, sizeof start, start));
    EXPECT_EQ(status(), 2) << "recording";
    // Two steps at one every second pass need four passes, so three leave the trace recording and
    // the fourth fills it.
    for (int pass = 0; pass < 3; ++pass)
        program.Pass();
    EXPECT_EQ(status(), 2);
    program.Pass();
    EXPECT_EQ(status(), 32) << "full";
    uint16_t steps[4] = {};
    // The steps begin after TRC_SIZE words, hence the factor 2 for a byte offset. A step is the
    // input followed by the output, so steps[2] is the input of the second step.
    ASSERT_TRUE(channel.Read(ACCESS_WORDS, TT_TRCBUF, TRC_SIZE * 2, sizeof steps, steps));
    EXPECT_EQ(steps[0], 250);
    EXPECT_EQ(steps[1], program.IoValue(0, 1));
    EXPECT_EQ(steps[2], 250);

    const uint16_t arm = 4;
    ASSERT_TRUE(channel.Write(false, ACCESS_WORDS, TT_TRCBUF, 0, 2, &arm));
    EXPECT_EQ(status(), 8) << "waiting";
    // A pass alone does not start an armed trace; the status stays at 8 until the trigger comes.
    program.Pass();
    EXPECT_EQ(status(), 8);
    program.TriggerTrace();
    EXPECT_EQ(status(), 16) << "triggered";
    const uint16_t stop = 0;
    ASSERT_TRUE(channel.Write(false, ACCESS_WORDS, TT_TRCBUF, 0, 2, &stop));
    EXPECT_EQ(status(), 0);
}

INSTANTIATE_TEST_SUITE_P(Target, DownloadOf16Bit, testing::Values(Setup{}));

}  // namespace
}  // namespace qv
