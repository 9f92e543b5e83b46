// The interpreter, given nothing but an image, against the kernel that built it.
#include <gtest/gtest.h>

#include "engine/image/runtime_image.h"
#include "runtime/qvimage.h"
#include "support/code_samples.h"
#include "support/project_maker.h"
#include "support/test_kernel.h"
#include "support/test_project.h"

namespace qv {
namespace {

// Opens an image in working memory of its own and runs it, with a view of the input and output
// codes. Whether the image was accepted is in opened, which must be checked before io() or Run()
// is used.
class Target {
public:
    // The image is opened in the body because work_ is declared last and is ready only once all
    // members are initialised. It gets one word for each byte of the image.
    explicit Target(const std::vector<uint8_t>& bytes) : work_(bytes.size()) {
        opened = qvImageOpen(&image, bytes.data(), bytes.size(), work_.data(), work_.size());
    }
    std::span<QvCode> io() { return {static_cast<QvCode*>(image.system.table[TT_IO]), image.system.count[TT_IO]}; }
    unsigned long Run() { return qvRun(&image.system); }

    QvImage image;
    bool opened;

private:
    std::vector<QvWord> work_;
};

class Interpreter : public testing::Test {
protected:
    Interpreter() { project.options.baseType = BTYPE_16_BIT; }

    // Loads the project into the kernel anew and builds the image from it, so the project and its
    // options must be complete before the call. A failed build throws from value().
    RuntimeImage Build() {
        EXPECT_TRUE(engine.Load());
        return ImgBuild(engine.imageContext(), kFullTableList, IMG_STATE_COLDYELLOW, 0).value();
    }

    TestProject test;
    Project& project = test.project;
    TestKernel engine{project};
};

TEST_F(Interpreter, EqualsTheKernelForEveryInputCode) {
    MakeTwoRuleSystem(project);
    // The same system is run with both codings of the terms, by corners and by slopes; the flag in
    // the image must follow the option.
    for (const bool fast : {false, true}) {
        project.options.fastCmbf = fast;
        Target target(Build().bytes);
        ASSERT_TRUE(target.opened);
        EXPECT_EQ(target.image.system.slopes, fast);
        for (Code x = 0; x <= 1000; ++x) {
            engine.kernel.SetCrispCode(0, x);
            engine.kernel.FuzzyTask();
            target.io()[0] = x;
            ASSERT_EQ(target.Run(), 0u);
            ASSERT_EQ(target.io()[1], engine.tables().crispValues[1]) << "x " << x << ", fast " << fast;
        }
    }
}

// The base type depends on the seed modulo 3 and the switches on its three lowest bits. As 3 and 8
// have no common factor, 24 seeds in a row cover each combination once, and 240 seeds cover it ten
// times with different projects.
TEST(InterpreterOnRandomProjects, EqualsTheKernel) {
    for (uint32_t seed = 0; seed < 240; ++seed) {
        TestProject test;
        ShellOptions& options = test.project.options;
        options.baseType = std::array{BTYPE_8_BIT, BTYPE_16_BIT, BTYPE_DOUBLE}[seed % 3];
        options.fastCmbf = seed & 1;
        options.onlineCode = options.qvlBuffer = seed & 2;
        MakeRandomProject(test.project, seed);
        TestKernel engine(test.project);
        ASSERT_TRUE(engine.Load());
        // The samples are taken before the image is built, so that the kernel's last pass has left
        // degrees behind for the image to hold.
        const std::vector<CodeSample> samples = MakeCodeSamples(engine.kernel, 40);
        // With table comments the image holds the degrees of the last pass, which must not show in the next.
        engine.kernel.settings().switches[SUPPOPT_TABLE_COMMENTS] = seed & 4;

        Target target(ImgBuild(engine.imageContext(), kFullTableList, IMG_STATE_COLDYELLOW, 0).value().bytes);
        ASSERT_TRUE(target.opened) << "seed " << seed;
        for (const CodeSample& sample : samples) {
            // Only the inputs are copied in, so the outputs in the comparison of all codes come
            // from the interpreter itself.
            std::copy_n(sample.codes.begin(), target.image.system.inputValues, target.io().begin());
            ASSERT_EQ(target.Run(), sample.flags) << "seed " << seed;
            ASSERT_EQ(std::vector(target.io().begin(), target.io().end()), sample.codes) << "seed " << seed;
        }
    }
}

TEST_F(Interpreter, DescribesTheValuesOfALargeInterface) {
    // So many values need a monitor buffer, which is one more table to find.
    MakeTwoRuleSystem(project);
    // Three inputs of 30 terms give the values 0 to 89, one degree per term. A takes 0 to 29, so
    // 31 is the second term of B. The crisp input follows at 90 and the two outputs at 91 and 92,
    // which makes 93 the first number without a name.
    for (const char* name : {"A", "B", "C"})
        AddEvenTerms(AddVariable(project, name, ITFC_KIND_INPUT, ITFC_IN_FUZZY), 30);
    AddVariable(project, "Z", ITFC_KIND_OUTPUT, ITFC_OUT_FORCE);
    Target target(Build().bytes);
    ASSERT_TRUE(engine.tables().monitor.extraBuffer);
    ASSERT_TRUE(target.opened);

    EXPECT_STREQ(qvImageValueName(&target.image, 31), "B.t2");
    EXPECT_EQ(qvImageValueName(&target.image, 93), nullptr);
    EXPECT_EQ(qvDescribeValue(&target.image.system, 89).maximum, 65535);
    EXPECT_EQ(qvDescribeValue(&target.image.system, 90).maximum, 1000);
    EXPECT_EQ(qvDescribeValue(&target.image.system, 90).flag, 0u);
    EXPECT_EQ(qvDescribeValue(&target.image.system, 91).flag, 2u);
    EXPECT_EQ(qvDescribeValue(&target.image.system, 92).flag, 1u);
}

TEST_F(Interpreter, RefusesATruncatedImage) {
    MakeTwoRuleSystem(project);
    std::vector<uint8_t> bytes = Build().bytes;
    // Drops one byte per round, so every shorter length down to the empty image is tried.
    while (!bytes.empty()) {
        bytes.pop_back();
        ASSERT_FALSE(Target(bytes).opened) << bytes.size();
    }
}

TEST_F(Interpreter, RefusesACorruptedImage) {
    MakeTwoRuleSystem(project);
    project.options.onlineCode = true;
    const RuntimeImage image = Build();
    // Each case changes one byte at a position relative to its table, so it does not depend on
    // where the table lies in the image. Entries of two bytes are addressed by doubling their
    // index.
    const struct {
        const char* fault;
        QvTable table;
        int byte;
        uint8_t value;
    } cases[] = {
        {"a table beyond the end", TT_TABOFS, 2 * TT_RT + 1, 0x40},
        {"another format version", TT_STATE, 1, 0x83},
        {"an unknown base type", TT_STATE, 2 * QVS_DTIO, 'x'},
        {"another number of outputs", TT_STATE, 2 * QVS_IOSZE, 2},
        {"one term more", TT_ICL, 4, 3},
        {"passes beyond the degrees", TT_ICL, 12, 3},
        {"a pass that ends inside a group", TT_FRAT, 2, 3},
        {"an inverse of nothing", TT_SHAPES, 0, 'i'},
        {"an operator without a routine", TT_INFTYPES, 1, QV_OP_MINBSUM},
        {"one group more", TT_RT, 0, 3},
        {"a degree of support above 1", TT_RT, 4, 129},
        {"a conclusion beyond the degrees", TT_RT, 9, 4},
        {"a method without a routine", TT_DEFUZ, 0, 'a'},
        {"a name without its end", TT_IONAMES, 3, 'Y'},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh copy, so a refusal can come only from its own byte.
        std::vector<uint8_t> bytes = image.bytes;
        bytes[image.header[c.table].byteOffset + c.byte] = c.value;
        EXPECT_FALSE(Target(bytes).opened) << c.fault;
    }
}

// The format has no checksum, and a changed code is still a code. The sanitizers watch that such a pass stays in
// bounds.
TEST_F(Interpreter, RefusesOrSurvivesAnyDamagedByte) {
    MakeTwoRuleSystem(project);
    project.options.onlineCode = true;
    const RuntimeImage image = Build();
    const TablePlace& rules = image.header[TT_RT];
    for (int at = 0; at < std::ssize(image.bytes); ++at) {
        std::vector<uint8_t> bytes = image.bytes;
        // Flipping all bits guarantees a different value at each position.
        bytes[at] ^= 0xFF;
        Target target(bytes);
        if (!target.opened)
            continue;
        target.Run();
        // A support of 128 becomes 127, which is still a valid degree, so that image may open. A
        // flip of any other byte in the rule table has to be refused. Outside this table it is
        // enough that the pass ends.
        const bool inRules = at >= rules.byteOffset && at < rules.byteOffset + rules.byteSize;
        EXPECT_TRUE(!inRules || image.bytes[at] == QV_PARAMETER_ONE) << "only a degree of support may change: " << at;
    }
}

}  // namespace
}  // namespace qv
