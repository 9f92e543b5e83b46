/*
 * Follows a list of three simulated targets through scans, downloads, switches and live edits, and
 * compares target and PC. TargetList reads names through the channel and access, joins targets of
 * equal name into rings and counts those that match the PC's project; edits in the kernel reach
 * the target through access, whose commit hook renames the ring. The usual order is Load,
 * Refresh(true), DownloadTo, then selecting and connecting. The rest covers the compatibility
 * tests, the texts that describe a side, and the online cycle with its mismatch report.
 */
#include <gtest/gtest.h>

#include "engine/image/time_stamp.h"
#include "engine/online/logic/compatibility.h"
#include "engine/online/logic/online_cycle.h"
#include "engine/online/logic/target_list.h"
#include "support/project_maker.h"
#include "support/target/in_process.h"
#include "support/test_kernel.h"
#include "support/test_project.h"

namespace qv {
namespace {

class Host final : public TargetAccessHost {
public:
    bool KeepWaitingForRequest() override { return false; }
    void RefusedTable(int) override {}
    std::string ProjectId() const override { return "FIX"; }
    TimeStamp ProjectStamp() const override { return 1000; }
};

// Targets 0 and 1 run the same tables; target 2 is another controller, empty too.
class Targets : public testing::Test {
protected:
    explicit Targets(TargetSettings settings = {}) : program(settings) {
        program.AddTarget("A");
        program.AddTarget("A");
        program.AddTarget();
        options.baseType = BTYPE_16_BIT;
        options.onlineCode = 1;
        MakeTwoRuleSystem(project);
        channel.Open(std::make_unique<InProcessTransport>(program));
    }

    // Kept out of the constructor, so that a test can list the targets before there are tables, or
    // set switches before they are loaded.
    bool Load() {
        if (!engine.Load())
            return false;
        engine.kernel.settings().projectId = "FIX";
        engine.kernel.settings().projectStamp = 1000;
        access.SetTables(&engine.tables());
        return true;
    }

    // Returns whether the reading went well. The result of RefreshTargets itself, which tells
    // whether the list changed, is dropped here, so tests that need it call it directly.
    bool Refresh(bool full) {
        bool ok = false;
        list.RefreshTargets(channel, access, full, pcName, ok);
        return ok;
    }

    // Needs a list that has been read before, because the record is reached by its index. After
    // the write the record is read again, and then the ring, since the other targets that run
    // these tables have a new name too.
    bool DownloadTo(int target) {
        RuntimeImage image =
            ImgBuild(engine.imageContext(), kFullTableList, IMG_STATE_COLDRED, IMGF_NOPASSWORD).value();
        if (!channel.Select(target) || !access.TgtWriteImage(kFullTableList, image))
            return false;
        TargetRecord& record = list.records[target];
        if (!TargetList::ReadTarget(channel, access, target, record))
            return false;
        list.ReadRingAgain(channel, access, target);
        return true;
    }

    TestProject test;
    Project& project = test.project;
    ShellOptions& options = project.options;
    TestKernel engine{project};
    TargetProgram program;
    Channel channel;
    Host host;
    TargetAccess access{channel, host};
    TargetList list;
    // Made from the id and stamp that host and kernel settings use, so a target that got the
    // download shows exactly this text.
    const std::string pcName = OnlineNodeText("FIX", 1000);
};

TEST_F(Targets, AreListedWithTheirNamesAndEqualNamesInRings) {
    ASSERT_TRUE(Refresh(true));
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.records[0].name, "(empty) - 00:00:00 01/01/1970");
    // Rings come from equal names, so the three empty targets are one ring until a download tells
    // them apart.
    EXPECT_EQ(list.Ring(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list.matchCount, 0);
    EXPECT_EQ(list.currentName, pcName);

    ASSERT_TRUE(Load());
    ASSERT_TRUE(DownloadTo(0));
    EXPECT_EQ(list.records[0].name, pcName);
    EXPECT_EQ(list.records[1].name, pcName) << "it runs the same tables";
    EXPECT_EQ(list.records[2].name, "(empty) - 00:00:00 01/01/1970") << "an unrelated target keeps its own";
    EXPECT_EQ(list.Ring(0), (std::vector<int>{0, 1}));
    EXPECT_EQ(list.Ring(2), (std::vector<int>{2}));

    // Nothing changed on the channel: only the target without a project is read, and nobody is told.
    EXPECT_TRUE(Refresh(false));
    // Targets 0 and 1 both match, though only target 0 was written to.
    EXPECT_EQ(list.matchCount, 2);
    bool ok = false;
    EXPECT_FALSE(list.RefreshTargets(channel, access, false, pcName, ok));
    EXPECT_TRUE(ok);
}

// After a download the target is selected but not connected; a project opened then is the one that the nodes compare.
TEST_F(Targets, FollowTheProjectOfThePcAfterADownload) {
    ASSERT_TRUE(Load());
    ASSERT_TRUE(Refresh(true));
    ASSERT_TRUE(DownloadTo(0));
    list.selected = 0;
    ASSERT_TRUE(Refresh(false));
    EXPECT_EQ(list.matchCount, 2);

    const std::string other = OnlineNodeText("OTHER", 2000);
    bool ok = false;
    // No target has changed here. The new name of the PC's project alone changes the count of
    // matches from 2 to 0, and that is enough for the list to report a change.
    EXPECT_TRUE(list.RefreshTargets(channel, access, false, other, ok));
    EXPECT_TRUE(ok);
    EXPECT_EQ(list.currentName, other);
    EXPECT_EQ(list.matchCount, 0);

    // Once the set of targets changes, the number that the download selected may name another target.
    program.ChangeSet();
    ASSERT_TRUE(Refresh(false));
    EXPECT_EQ(list.selected, -1);

    // While connected the name is the connection's own, which the first change renames.
    list.connected = true;
    list.currentName = "FIX*";
    // Refresh passes pcName again, but the name of a connection is not replaced by it.
    EXPECT_TRUE(Refresh(false));
    EXPECT_EQ(list.currentName, "FIX*");
}

TEST_F(Targets, SwitchOnlyWithinTheSelectedRing) {
    ASSERT_TRUE(Load());
    ASSERT_TRUE(Refresh(true));
    ASSERT_TRUE(DownloadTo(0));
    list.selected = 0;
    EXPECT_TRUE(list.SwitchTarget(channel, 0)) << "the same target";
    // The selected ring is {0, 1}: target 2 exists but runs other tables, while -1 and 3 lie
    // outside the list. A refused switch leaves the selection as it was.
    EXPECT_FALSE(list.SwitchTarget(channel, 2));
    EXPECT_FALSE(list.SwitchTarget(channel, -1));
    EXPECT_FALSE(list.SwitchTarget(channel, 3));
    EXPECT_EQ(list.selected, 0);
    EXPECT_TRUE(list.SwitchTarget(channel, 1));
    EXPECT_EQ(list.selected, 1);

    // Target 1 is selected now, yet the record of target 0 gets the new name too.
    list.RenameSelectedRing();
    EXPECT_EQ(list.records[0].name, "FIX*");
    EXPECT_EQ(list.records[1].name, "FIX*");
    EXPECT_EQ(list.currentName, "FIX*");
}

// An edit while online goes to the target at once, and its first one marks the target's project as changed.
TEST_F(Targets, TakeEditsLiveAndShowThatTheirProjectChanged) {
    ASSERT_TRUE(Load());
    ASSERT_TRUE(Refresh(true));
    ASSERT_TRUE(DownloadTo(0));
    ASSERT_TRUE(channel.Select(0));
    list.selected = 0;
    // Set before the kernel is connected, so that the first edit already finds the hook.
    access.TgtSetCommitHook([&] { list.RenameSelectedRing(); });
    engine.kernel.ConnectTarget(&access);
    program.SetInput(0, 250);
    program.Pass();
    const uint16_t before = program.IoValue(0, 1);

    const LvId y = engine.tables().variables[1].id;
    // Each point is a code and a degree, so the term now rises from 0 to its full degree 65535 at
    // code 300 and is back at 0 from code 400 on.
    const std::vector<TermPoint> later = {{0, 0}, {300, 65535}, {400, 0}, {1000, 0}};
    ASSERT_TRUE(engine.kernel.SetTermPoints(y, 0, later, {}));
    // The target must run a pass to use the new points. The PC then computes with the same input
    // code, which makes the two outputs comparable.
    program.Pass();
    engine.kernel.SetCrispCode(0, 250);
    engine.kernel.FuzzyTask();
    EXPECT_NE(program.IoValue(0, 1), before);
    EXPECT_EQ(program.IoValue(0, 1), engine.tables().crispValues[1]);
    EXPECT_EQ(list.records[0].name, "FIX*");
    EXPECT_EQ(list.records[1].name, "FIX*") << "it runs the same tables";
    EXPECT_EQ(list.records[2].name, "(empty) - 00:00:00 01/01/1970");
    // The star is a matter of the list; the id stored in the target itself stays "FIX".
    EXPECT_EQ(program.ProjectId(1), "FIX");
}

// A rule's degree of support goes to the target as a byte of its rule table.
TEST_F(Targets, TakeADegreeOfSupportLive) {
    ASSERT_TRUE(Load());
    ASSERT_TRUE(Refresh(true));
    ASSERT_TRUE(DownloadTo(0));
    ASSERT_TRUE(channel.Select(0));
    list.selected = 0;
    access.TgtSetCommitHook([&] { list.RenameSelectedRing(); });
    engine.kernel.ConnectTarget(&access);
    // The input has to be one at which the edited rule has a say, or its degree of support would
    // not move the output.
    program.SetInput(0, 750);
    program.Pass();
    const uint16_t before = program.IoValue(0, 1);

    ASSERT_TRUE(engine.kernel.EditRule({.kind = EDITRULE_DOS, .blockNumber = 0, .ruleNumber = 1, .dos = 0.25}));
    program.Pass();
    engine.kernel.SetCrispCode(0, 750);
    engine.kernel.FuzzyTask();
    EXPECT_NE(program.IoValue(0, 1), before);
    EXPECT_EQ(program.IoValue(0, 1), engine.tables().crispValues[1]);
    EXPECT_EQ(list.records[0].name, "FIX*");
    EXPECT_EQ(list.records[1].name, "FIX*") << "it runs the same tables";
}

TEST(Compatibility, MarksEveryFailedTestThatWasAsked) {
    // The image uses 300 bytes of memory and wants a trace of 100, while the target offers 4000
    // and no trace. In the second word the high bytes differ, 1 input against 2, and the low bytes
    // agree.
    const StateWords image = {QVS_VERSION | QVS_CY, 0x0101, '1', 65535, 300, 0, 0, 100};
    StateWords target = {QVS_VERSION | QVS_CG, 0x0201, '1', 4000, 0, 0, 0, 0};
    const unsigned tests = CompatTestFlags('1', false);
    // 0x6D is 0x7F without 0x12, which are the bits for trace and doubles. These two tests are not
    // asked here, so they show up only in the check with 0x7F.
    EXPECT_EQ(tests, 0x6Du);
    EXPECT_EQ(CompatTestFlags('d', true), 0x7Fu);
    EXPECT_EQ(CompatMismatch(tests, false, image, target), unsigned{COMPAT_INPUTS});
    EXPECT_EQ(CompatMismatch(0x7F, false, image, target), unsigned{COMPAT_INPUTS | COMPAT_TRACE | COMPAT_DOUBLES});
    // One byte less than the 300 that the image uses.
    target[QVS_KBMSIZE] = 299;
    target[QVS_STATE] = QVS_VERSION | QVS_CY;
    target[QVS_DTIO] = '8';
    // Memory, state and data type now fail along with the inputs. 0x65 is 0x6D without 0x08, the
    // one asked test that still passes, as both sides have one output.
    EXPECT_EQ(CompatMismatch(tests, true, image, target), 0x65u);

    // A mark needs a test that was both asked and failed. The next two calls each lack one of
    // these conditions.
    EXPECT_EQ(MismatchMark(COMPAT_INPUTS, tests, COMPAT_INPUTS), 901);
    EXPECT_EQ(MismatchMark(COMPAT_TRACE, tests, COMPAT_TRACE), std::nullopt) << "not asked";
    EXPECT_EQ(MismatchMark(COMPAT_OUTPUTS, tests, COMPAT_INPUTS), std::nullopt);
}

TEST(TargetSides, ShowNoFreeMemoryOfATargetWithoutMemory) {
    const SideTexts texts = {"none", "stored", "empty", "Design Mode"};
    struct Case {
        uint16_t size, used;
        const char *total, *usedText, *freeText;
    };
    const Case cases[] = {
        {0, 0, "0 Bytes (100 %)", "0 Bytes (100 %)", "0 Bytes (0 %)"},
        {1000, 250, "1000 Bytes (100 %)", "250 Bytes (25 %)", "750 Bytes (75 %)"},
        {100, 300, "100 Bytes (100 %)", "100 Bytes (100 %)", "0 Bytes (0 %)"},
    };
    for (const Case& c : cases) {
        const StateWords state = {QVS_VERSION | QVS_HG, 0x0203, 'd', c.size, c.used, 10, 5, 64};
        // The name is cut before the time stamp, and 0x0203 gives 2 inputs from its high byte.
        const TargetSide side = DescribeSide("FIX - 00:00:00 01/01/1970", &state, true, '1', texts);
        EXPECT_EQ(side.memoryTotal, c.total);
        EXPECT_EQ(side.memoryUsed, c.usedText);
        EXPECT_EQ(side.memoryFree, c.freeText);
        EXPECT_EQ(side.name, "FIX");
        EXPECT_EQ(side.inputs, 2u);
        EXPECT_EQ(side.state, "'Hot Green'");
        EXPECT_EQ(side.projectText, "stored");
        EXPECT_EQ(side.numberFormat, "IEEE-754");
        EXPECT_EQ(side.byteOrder, "'Big'");
    }
    // Without state words the side is the PC: its state is the text for design mode, and the data
    // type comes from the character that is passed in.
    const TargetSide pc = DescribeSide("FIX", nullptr, false, '8', texts);
    EXPECT_EQ(pc.state, "Design Mode");
    EXPECT_EQ(pc.dataType, "8 Bit");
}

class Mismatches : public Targets {
protected:
    // The target adds 1 to its output, so it differs from the PC by exactly one code.
    Mismatches() : Targets({.offsetValue = 1}) {}
};

TEST_F(Mismatches, AreFoundOnlyWithTheOutputsMonitoredAndReportedCodeByCode) {
    engine.kernel.settings().switches.set(SUPPOPT_MONITOR_OUTPUTS);
    ASSERT_TRUE(Load());
    ASSERT_TRUE(Refresh(true));
    ASSERT_TRUE(DownloadTo(0));
    channel.Select(0);
    engine.kernel.ConnectTarget(&access);
    program.SetInput(0, 250);
    program.Pass();

    OnlineCycleCore cycle;
    int passes = 0;
    // Counts the calculations of the PC, which shows below which runs got as far as computing.
    const auto compute = [&] {
        ++passes;
        engine.kernel.FuzzyTask();
    };
    EXPECT_EQ(cycle.Run(access, engine.kernel, true, compute), CycleOutcome::Mismatch);
    EXPECT_EQ(engine.tables().crispValues[0], 250) << "the PC computes with the target's input";
    // The numbers are hexadecimal: input 250 is FA, the PC's output 350 is 15E and the target's
    // 351 is 15F, with the difference of 1 at the end. The time line is 80 characters wide, 27 +
    // 24 + 29.
    EXPECT_EQ(cycle.Report(engine.tables(), "Tue Dec 29 00:21:09 2026"),
              std::string(27, '-') + "Tue Dec 29 00:21:09 2026" + std::string(29, '-') +
                  "\r\n"
                  "Mismatch between Quorvel and target\r\n"
                  "X                000FAH\r\n"
                  "Y                0015EH  <-->  0015FH      1\r\n"
                  "\r\n");
    // Target and PC still differ by one code, but without the monitoring this counts as a normal
    // pass.
    EXPECT_EQ(cycle.Run(access, engine.kernel, false, compute), CycleOutcome::Computed) << "outputs not compared";
    EXPECT_EQ(passes, 2);

    program.Die();
    // The read comes before the calculation, so a dead target leaves the count of passes at 2. The
    // failure also clears changeApplied, and the next run is skipped.
    EXPECT_EQ(cycle.Run(access, engine.kernel, true, compute), CycleOutcome::ReadFailed);
    EXPECT_FALSE(engine.kernel.changeApplied());
    EXPECT_EQ(cycle.Run(access, engine.kernel, true, compute), CycleOutcome::Skipped);
    EXPECT_EQ(passes, 2);
}

TEST(ReportTimeLine, StandsOverTheMiddleOfTheDashes) {
    // The line stays 80 wide for a shorter text, 33 + 12 + 35, and the left side again has two
    // dashes fewer than the right.
    EXPECT_EQ(ReportTimeLine("time unknown"), std::string(33, '-') + "time unknown" + std::string(35, '-') + "\r\n");
}

}  // namespace
}  // namespace qv
