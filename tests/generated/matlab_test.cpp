// Generated Matlab scripts and quorvel.m under Octave, against the kernel.
#include "engine/image/io_values.h"
#include "generated/unusual_systems.h"
#include "generated/workbench.h"
#include "support/project_maker.h"

namespace qv {
namespace {

// One run of Octave for all systems, since starting it takes longer than they do.
class OctaveRun {
public:
    // Appends to the script and to the expected text in the same order, so both must change
    // together. All systems share one folder, which is why each needs a project name of its own.
    // Nothing of the generator is kept, so it may be destroyed afterwards.
    void Add(TestGenerator& generator) {
        bench_.Generate(generator, CMD_GEN_MATLAB);
        const GenContext context = generator.context();
        const GenIoValues io = GenIoEnum(context.tables);
        const std::vector<CodeSample> samples = MakeCodeSamples(generator.engine.kernel, 15);
        expected_ += context.id() + " 0\n" + ExpectedResults(samples, io.inputCount, context.isDouble());

        // Running the project's script comes first, as it sets up the system that the following
        // lines use. The number printed here has to be the 0 in the expected heading.
        script_ += context.projectName() + "; printf('" + context.id() + " %d\\n', TabTab(TT_IO + 1));\n";
        for (const CodeSample& sample : samples) {
            for (const GenIoValue& value : io.inputs()) {
                // Seventeen significant digits carry a double into the script without loss.
                const double given = context.isDouble() ? sample.shells[value.index] : sample.codes[value.index];
                script_ += Format("kbm(%s) = %.17g;\n", value.PublicName(context.id()).c_str(), given);
            }
            script_ += "printf('%d', quorvel());\n";
            // Adding 0 turns a negative zero into a plain one, which would otherwise print as -0.
            // ExpectedResults does the same for shell values.
            for (const GenIoValue& value : io.outputs())
                script_ += "printf(' %.12g', kbm(" + value.PublicName(context.id()) + ") + 0);\n";
            script_ += "printf('\\n');\n";
        }
    }

    void ExpectTheKernelsResults() {
        bench_.Write("samples.m", script_);
        // Start-up files and the greeting must stay out, since the output is compared as a whole.
        ASSERT_TRUE(bench_.Run("octave-cli --norc --no-history --quiet --path $RUNTIME/matlab samples.m"));
        EXPECT_EQ(bench_.output(), expected_);
    }

private:
    Workbench bench_;
    // In table comments, the names of inverse terms are not UTF-8.
    std::string script_ = "warning('off', 'octave:get_input:invalid_utf8');\n";
    std::string expected_;
};

TEST(GeneratedMatlab, EqualsTheKernel) {
    OctaveRun run;
    for (const auto& [example, baseType] :
         {std::pair{"CRANE", BTYPE_16_BIT}, {"CLIMATE", BTYPE_DOUBLE}, {"WASHER", BTYPE_DOUBLE}}) {
        TestGenerator generator(example, baseType);
        generator.OpenExample(example);
        run.Add(generator);
    }
    // quorvel.m has its own copy of the arithmetic, so it gets the full variety.
    for (uint32_t seed = 0; seed < 48; ++seed) {
        // Every third seed gives an 8-bit system, and the low three bits set the options. Seed 6,
        // binary 110, is 8-bit with both kinds of comments but without fastCmbf.
        TestGenerator generator("SEED" + std::to_string(seed), seed % 3 ? BTYPE_16_BIT : BTYPE_8_BIT);
        generator.options.fastCmbf = seed & 1;
        generator.options.comments = seed & 2;
        generator.SetSwitch(SUPPOPT_TABLE_COMMENTS, seed & 4);
        MakeRandomProject(generator.project, seed);
        run.Add(generator);
    }
    int number = 0;
    for (const SystemMaker make : UnusualSystems()) {
        TestGenerator generator("ODD" + std::to_string(++number));
        make(generator.project);
        run.Add(generator);
    }
    // Called once, after the last Add, because this is where Octave runs.
    run.ExpectTheKernelsResults();
}

}  // namespace
}  // namespace qv
