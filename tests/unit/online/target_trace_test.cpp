/*
 * Traces a simulated target in the same process and compares the steps read back with what the PC
 * computed for the same passes. The fixture loads a two-rule project, writes its image through
 * channel and access, and connects the kernel to that target. A test then starts a trace, lets PC
 * and target pass together, asks for the state with Info and fetches the steps one at a time with
 * Next. The transport's log counts reads and writes, which shows when the target was left alone.
 */
#include "engine/online/logic/target_trace.h"

#include <gtest/gtest.h>

#include "engine/api/online_codes.h"
#include "support/project_maker.h"
#include "support/target/in_process.h"
#include "support/test_kernel.h"
#include "support/test_project.h"

namespace qv {
namespace {

// Answers without a user: it declines to go on waiting, ignores refused tables and gives a
// constant id and stamp, so that nothing varies between runs.
class Host final : public TargetAccessHost {
public:
    bool KeepWaitingForRequest() override { return false; }
    void RefusedTable(int) override {}
    std::string ProjectId() const override { return "FIX"; }
    TimeStamp ProjectStamp() const override { return 1000; }
};

// The defaults describe a 16-bit little-endian target. trcSize counts bytes, so the number of
// trace words it holds depends on the code width.
struct Setup {
    bool eightBit = false;
    bool bigEndian = false;
    uint16_t trcSize = 512;
};

// A target that runs the downloaded two-rule system, connected to the kernel.
class TargetTraceTest : public testing::TestWithParam<Setup> {
protected:
    TargetTraceTest() : program(Settings()) {
        program.AddTarget();
        // Has to agree with the data type in Settings(): the engine builds the image from this
        // option, and the program then receives that image.
        options.baseType = GetParam().eightBit ? BTYPE_8_BIT : BTYPE_16_BIT;
        options.onlineCode = 1;
        MakeTwoRuleSystem(project);
        // The ASSERT macros return from the function and do not compile in a constructor, so a
        // failure here is reported while the rest of the set-up still runs.
        EXPECT_TRUE(engine.Load());
        channel.Open(std::make_unique<InProcessTransport>(program, &log));
        channel.Select(0);
        access.SetTables(&engine.tables());
        // The trace learns the buffer size from the state that the target reports, so the channel
        // must be open and the tables set before this. Without a state, value() throws and the
        // test fails.
        trace.SetBufferBytes(access.TgtReadState().value()[QVS_TRCSIZE]);
        RuntimeImage image =
            ImgBuild(engine.imageContext(), kFullTableList, IMG_STATE_COLDRED, IMGF_NOPASSWORD).value();
        EXPECT_TRUE(access.TgtWriteImage(kFullTableList, image));
        engine.kernel.ConnectTarget(&access);
    }

    // Runs in the initialiser list before the members exist, so it may use nothing but GetParam().
    // The data type is the character '8' or '1', not a number of bits.
    TargetSettings Settings() const {
        return {.dataType = static_cast<uint16_t>(GetParam().eightBit ? '8' : '1'),
                .trcSize = GetParam().trcSize,
                .bigEndian = GetParam().bigEndian};
    }

    // The PC computes with X, and the target passes once with the same code of X. Gives what the PC computed.
    std::vector<double> PassWith(double x) {
        engine.Compute({x});
        // Takes the crisp code that Compute has just left, not x itself, so both sides start from
        // the same rounded input. Compute must therefore come first.
        program.SetInput(0, engine.tables().crispValues[0]);
        program.Pass();
        return {engine.Result(*project.inputs().front()).value, engine.Result(*project.outputs().front()).value};
    }

    TraceInfo Info() { return trace.Info(engine.kernel, access).value(); }

    // Overwrites the start of the target's trace buffer behind the back of TargetTrace. The length
    // is in bytes: six words at a code width of 2 make 12.
    void WriteTraceWords(std::vector<uint16_t> words) {
        const int width = engine.tables().codeWidth;
        ASSERT_TRUE(channel.Write(false, static_cast<uint16_t>(2 << 8 | width), TT_TRCBUF, 0,
                                  static_cast<int>(words.size()) * width, words.data()));
    }

    TestProject test;
    Project& project = test.project;
    ShellOptions& options = project.options;
    TestKernel engine{project};
    // Program and log stand before the channel because its transport refers to both, and members
    // are destroyed in reverse order.
    TargetProgram program;
    InProcessTransport::Log log;
    Channel channel;
    Host host;
    TargetAccess access{channel, host};
    TargetTrace trace;
};

// A failed ASSERT ends this helper only, and the calling test goes on. The size is checked first
// so that the loop cannot index past the step.
void ExpectStep(const std::optional<std::vector<double>>& step, const std::vector<double>& expected) {
    ASSERT_TRUE(step.has_value());
    ASSERT_EQ(step->size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR((*step)[i], expected[i], 1e-9) << "value " << i;
}

TEST_P(TargetTraceTest, RecordsEveryNthPassOnTheTargetAndReadsItBackAsThePcComputedIt) {
    // Asks for three steps, one every second pass, without a trigger. Of the six passes below, 2,
    // 4 and 6 are recorded, with the inputs 28, 56 and 84.
    ASSERT_TRUE(trace.Start(engine.kernel, access, false, 3, 2));
    EXPECT_EQ(Info().status, TRACESTATE_RECORDING);
    std::vector<std::vector<double>> expected;
    for (int pass = 1; pass <= 6; ++pass) {
        const std::vector<double> values = PassWith(pass * 14.0);
        if (pass % 2 == 0)
            expected.push_back(values);
        if (pass == 4) {
            EXPECT_EQ(Info().recorded, 2);
        }
    }
    const TraceInfo info = Info();
    EXPECT_EQ(info.status, TRACESTATE_COMPLETE);
    EXPECT_EQ(info.recorded, 3);
    EXPECT_EQ(info.maxSteps, 3);
    EXPECT_EQ(info.stepWidth, 2);
    EXPECT_EQ(info.bufferBytes, GetParam().trcSize);
    // The trace words come out of the buffer first, and each step then takes two words. With 512
    // bytes and a code width of 2 that is (256 - 6) / 2 = 125 steps.
    EXPECT_EQ(info.possibleSteps, (GetParam().trcSize / engine.tables().codeWidth - TRC_SIZE) / 2);

    // The second round shows that Rewind makes the same steps readable again without a new
    // recording.
    for (int round = 0; round < 2; ++round) {
        trace.Rewind();
        for (const std::vector<double>& step : expected)
            ExpectStep(trace.Next(engine.kernel, access), step);
        EXPECT_FALSE(trace.Next(engine.kernel, access)) << "nothing past the last recorded step";
    }
    EXPECT_TRUE(engine.kernel.changeApplied());
}

// Of the four passes only 30 and 50 are recorded: 10 comes before the trigger and 70 after the
// stop. The first step read must therefore be that of 30.
TEST_P(TargetTraceTest, WaitsForTheExternalTriggerAndStopsWithWhatItHas) {
    ASSERT_TRUE(trace.Start(engine.kernel, access, true, 10, 1));
    PassWith(10);
    EXPECT_EQ(Info().status, TRACESTATE_WAITING);
    EXPECT_EQ(Info().recorded, 0);
    program.TriggerTrace();
    const std::vector<double> first = PassWith(30);
    PassWith(50);
    EXPECT_EQ(Info().status, TRACESTATE_RECORDING);
    ASSERT_TRUE(trace.Stop(engine.kernel, access));
    PassWith(70);
    const TraceInfo info = Info();
    EXPECT_EQ(info.status, TRACESTATE_STOPPED);
    EXPECT_EQ(info.recorded, 2);
    trace.Rewind();
    ExpectStep(trace.Next(engine.kernel, access), first);
    EXPECT_TRUE(trace.Next(engine.kernel, access));
    EXPECT_FALSE(trace.Next(engine.kernel, access));

    // Stopped before any step: nothing recorded.
    ASSERT_TRUE(trace.Start(engine.kernel, access, true, 10, 1));
    ASSERT_TRUE(trace.Stop(engine.kernel, access));
    EXPECT_EQ(Info().status, TRACESTATE_EMPTY);
}

INSTANTIATE_TEST_SUITE_P(Targets, TargetTraceTest,
                         testing::Values(Setup{}, Setup{.bigEndian = true}, Setup{.eightBit = true},
                                         Setup{.eightBit = true, .bigEndian = true}));

// A suite of its own, so that these tests run with their own set-ups instead of the four above.
class TargetTraceLimits : public TargetTraceTest {};

TEST_P(TargetTraceLimits, RefusesATraceThatTheTargetCannotHoldWithoutAWord) {
    // Asked for rather than calculated: 2000 bytes at a code width of 1 would give (2000 - 6) / 2
    // = 997 steps, but an 8-bit word counts only to 255.
    const int capacity = Info().possibleSteps;
    ASSERT_GT(capacity, 0);
    const int writes = log.writes;
    EXPECT_FALSE(trace.Start(engine.kernel, access, false, 0, 1));
    EXPECT_FALSE(trace.Start(engine.kernel, access, false, 5, 0));
    EXPECT_FALSE(trace.Start(engine.kernel, access, false, capacity + 1, 1));
    EXPECT_FALSE(trace.Start(engine.kernel, access, false, 1, 65536)) << "more than a trace word holds";
    // The refusals have to come before the first write, so a trace already on the target is not
    // disturbed. They also leave changeApplied() true, unlike a lost reply.
    EXPECT_EQ(log.writes, writes);
    EXPECT_TRUE(engine.kernel.changeApplied());
    EXPECT_TRUE(trace.Start(engine.kernel, access, false, capacity, 1));

    // Fewer than the six trace words.
    trace.SetBufferBytes(engine.tables().codeWidth * (TRC_SIZE - 1));
    EXPECT_EQ(Info().possibleSteps, 0);
    EXPECT_FALSE(trace.Start(engine.kernel, access, false, 1, 1));
}

TEST_P(TargetTraceLimits, TakesACountdownAboveTheMaximumForNoStepRecorded) {
    ASSERT_TRUE(trace.Start(engine.kernel, access, false, 5, 1));
    // The countdown of another trace than the one the maximum says.
    WriteTraceWords({2, 5, 1, 2, 9, 1});
    const TraceInfo info = Info();
    // The maximum is 5 and the countdown 9, so a plain subtraction would give -4 steps. The answer
    // has to be 0, and Next must find nothing to read.
    EXPECT_EQ(info.recorded, 0);
    EXPECT_EQ(info.status, TRACESTATE_RECORDING);
    EXPECT_FALSE(trace.Next(engine.kernel, access));
}

TEST_P(TargetTraceLimits, ReadsEachStepOnceAndNeverPastTheTraceAfterALongerOneWasRead) {
    ASSERT_TRUE(trace.Start(engine.kernel, access, false, 6, 1));
    for (int pass = 0; pass < 6; ++pass)
        PassWith(pass * 10.0);
    ASSERT_EQ(Info().recorded, 6);
    for (int step = 0; step < 6; ++step)
        ASSERT_TRUE(trace.Next(engine.kernel, access));

    // A shorter trace gets a buffer of its own size.
    ASSERT_TRUE(trace.Start(engine.kernel, access, false, 2, 1));
    const std::vector<double> first = PassWith(90);
    const std::vector<double> second = PassWith(20);
    // A third pass after a trace of two steps is already complete, so it must not appear in what
    // is read.
    PassWith(40);
    ASSERT_EQ(Info().recorded, 2);
    // Counted after Info, so that the difference below holds only the reads made by Next. The
    // third call has to know the end without asking the target.
    const int reads = log.reads;
    ExpectStep(trace.Next(engine.kernel, access), first);
    ExpectStep(trace.Next(engine.kernel, access), second);
    EXPECT_FALSE(trace.Next(engine.kernel, access));
    EXPECT_EQ(log.reads - reads, 2) << "one read for each step, none past the trace";
}

TEST_P(TargetTraceLimits, ALostReplyStopsTheKernelsChangesAndShowsNothing) {
    ASSERT_TRUE(trace.Start(engine.kernel, access, false, 2, 1));
    PassWith(10);
    // Proves that a step is there to read, so the failure of Next below comes from the lost reply
    // and not from an empty trace.
    ASSERT_EQ(Info().recorded, 1);
    // The channel takes ownership, and the plain pointer is kept only to set the fault. The new
    // transport serves the same program, whose trace is still there.
    auto* transport = new InProcessTransport(program);
    channel.Open(std::unique_ptr<ChannelTransport>(transport));
    channel.Select(0);
    transport->SetReplyFault([](Bytes) { return std::nullopt; });
    EXPECT_FALSE(trace.Next(engine.kernel, access));
    EXPECT_FALSE(engine.kernel.changeApplied());
    // Without the link nothing comes from the target, and no step is made up.
    EXPECT_TRUE(trace.Info(engine.kernel, access).has_value());
    trace.Rewind();
    EXPECT_FALSE(trace.Next(engine.kernel, access));
    EXPECT_FALSE(trace.Stop(engine.kernel, access));
}

TEST_P(TargetTraceLimits, StartsWithoutATargetAndTalksToNone) {
    // access is still passed to every call below, but the kernel's missing connection decides:
    // Start and Stop succeed and nothing is written.
    engine.kernel.ConnectTarget(nullptr);
    const int writes = log.writes;
    ASSERT_TRUE(trace.Start(engine.kernel, access, false, 4, 1));
    EXPECT_TRUE(trace.active());
    EXPECT_EQ(Info().status, TRACESTATE_EMPTY);
    EXPECT_TRUE(trace.Stop(engine.kernel, access));
    EXPECT_EQ(log.writes, writes);

    // A new load forgets the trace but not the size of the target's buffer.
    ASSERT_TRUE(trace.Start(engine.kernel, access, false, 4, 1));
    trace.Reset();
    EXPECT_FALSE(trace.active());
    const TraceInfo info = Info();
    EXPECT_EQ(info.maxSteps, 0);
    EXPECT_EQ(info.bufferBytes, GetParam().trcSize);
}

// The 8-bit target's buffer holds more steps than its trace words can count.
INSTANTIATE_TEST_SUITE_P(Target, TargetTraceLimits, testing::Values(Setup{}, Setup{.eightBit = true, .trcSize = 2000}));

}  // namespace
}  // namespace qv
