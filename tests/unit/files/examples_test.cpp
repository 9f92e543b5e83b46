/*
 * Runs the example projects from the examples directory, so the tests must start where that
 * relative path resolves. They check that a project reads without a message and is written back as
 * the same text, that its data records get valid answers, and that the crane's rules control a
 * simulated load.
 */
#include <gtest/gtest.h>

#include "debug/logic/data_reader.h"
#include "model/records/interface.h"
#include "support/project_text.h"
#include "support/test_kernel.h"

namespace qv {
namespace {

TEST(Examples, OpenWithoutABoxAndAreInTheWritersLayout) {
    for (const std::string name : {"CRANE.QVL", "CLIMATE.QVL", "WASHER.QVL"}) {
        SCOPED_TRACE(name);
        TestProject test;
        ASSERT_TRUE(ReadProjectFile(test.project, "examples/" + name));
        EXPECT_TRUE(test.user.shown.empty());
        const std::string file = ReadWholeFile("examples/" + name).value();
        // The comparison stops before the ONLINE section. In a file without one, find returns npos
        // and substr keeps the whole text.
        EXPECT_EQ(ProjectText(test.project, name), file.substr(0, file.find("\r\nONLINE {")));
    }
}

// Every output that rules compute must have a rule that fires.
void ExpectAnAnswer(const Project& project, TestKernel& engine) {
    for (const LingVar* output : project.outputs()) {
        // FORCE outputs are left out because their validity does not depend on a rule firing.
        if (ItfcIsCrispOutput(*output) && output->method != ITFC_OUT_FORCE) {
            EXPECT_TRUE(engine.Result(*output).valid) << output->name;
        }
    }
}

TEST(Examples, AnswerEveryRecordOfTheirDataFiles) {
    for (const auto& [name, records] : {std::pair{"CRANE", 60}, {"CLIMATE", 48}, {"WASHER", 36}}) {
        SCOPED_TRACE(name);
        TestProject test;
        TestKernel engine(test.project);
        ASSERT_TRUE(ReadProjectFile(test.project, Format("examples/%s.QVL", name)) && engine.Load());
        DataFileReader data(UniqueFile(std::fopen(Format("examples/%s.PTN", name).c_str(), "rb")));
        // ReadHeader returns something only on failure, and the callback answers no to whatever it
        // is asked.
        ASSERT_FALSE(data.ReadHeader(DFH_BATCH, test.project, [](const std::string&) { return false; }));

        int count = 0;
        for (std::vector<double> values(data.columns().size()); data.ReadRecord(values) == DataRead::Record; ++count) {
            auto value = values.begin();
            for (const IoValue& column : data.columns()) {
                // A column with a term carries the degree of that one term, any other a crisp
                // value. All columns are set before the single pass below.
                if (column.term)
                    engine.kernel.SetFuzzyValue(column.variable->id, column.termIndex, *value++);
                else
                    engine.kernel.SetCrispValue(column.variable->id, *value++);
            }
            engine.kernel.FuzzyTask();
            ExpectAnAnswer(test.project, engine);
        }
        // The loop also ends at a record that cannot be read, which only the count reveals.
        EXPECT_EQ(count, records);
    }
}

TEST(Examples, TheCraneBringsALoadToRestAtTheTarget) {
    TestProject test;
    TestKernel engine(test.project);
    ASSERT_TRUE(ReadProjectFile(test.project, "examples/CRANE.QVL") && engine.Load());

    // A trolley of up to 1 m/s that follows its command within half a second, and an undamped load on 8 m of rope.
    constexpr double kStep = 0.01, kLag = 0.5, kRope = 8, kGravity = 9.81, kDegrees = 57.3;
    double distance = 18, speed = 0, angle = 0.1, swing = 0;
    for (double time = 0; time < 120; time += kStep) {
        engine.Compute({distance, angle * kDegrees});
        // The output is a percentage of 1 m/s. From rest, a command of 50 gives (0.5 - 0) / 0.5 =
        // 1 m/s2.
        const double acceleration = (engine.Result(*test.project.outputs()[0]).value / 100 - speed) / kLag;
        // The swing is updated before the angle that uses it. Stepping both from their old values
        // would add energy to the undamped load at every step.
        swing -= (kGravity * angle + acceleration) / kRope * kStep;
        angle += swing * kStep;
        speed += acceleration * kStep;
        distance -= speed * kStep;
    }
    EXPECT_NEAR(distance, 0, 0.05);
    EXPECT_NEAR(angle * kDegrees, 0, 0.1);
    EXPECT_NEAR(swing * kDegrees, 0, 0.1);
}

}  // namespace
}  // namespace qv
