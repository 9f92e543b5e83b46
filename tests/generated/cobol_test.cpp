// Generated COBOL under GnuCOBOL, against the kernel.
#include "engine/image/io_values.h"
#include "generated/workbench.h"

namespace qv {
namespace {

// A main program that calls the generated one for every sample and displays its outputs.
std::string MainProgram(const std::string& name, const GenIoValues& io, const std::vector<CodeSample>& samples) {
    // Blanks between the parts of a name and underscores within them both become hyphens, so
    // spin_speed turns into SPIN-SPEED. The result has to match the field names in the copybook
    // that the driver copies in.
    const auto field = [](const GenIoValue& value) { return ReplaceAll(ToUpper(value.Name("-")), "_", "-"); };
    std::vector<std::string> lines = {"IDENTIFICATION DIVISION.", "PROGRAM-ID. DRIVER.", "DATA DIVISION.",
                                      "WORKING-STORAGE SECTION.", "COPY " + name + "C.", "PROCEDURE DIVISION."};
    for (const CodeSample& sample : samples) {
        // Inputs and outputs share one index into sample.codes, so value.index picks the right
        // code for either kind. The inputs are moved anew before each CALL.
        for (const GenIoValue& value : io.inputs())
            lines.push_back(Format("MOVE %u TO %s", sample.codes[value.index], field(value).c_str()));
        lines.push_back("CALL '" + name + "' USING " + name + "-IN " + name + "-OUT");
        for (const GenIoValue& value : io.outputs())
            lines.push_back("DISPLAY " + field(value));
    }
    lines.push_back("STOP RUN.");
    // Seven blanks start each statement in column 8, where fixed-format source expects it. Join
    // puts them before the later lines only, so the first gets its own.
    return "       " + Join(lines, "\n       ") + "\n";
}

void ExpectProgramEqualsTheKernel(TestGenerator& generator) {
    Workbench bench;
    bench.Generate(generator, CMD_GEN_COBOL);
    const std::string name = generator.context().projectName();
    const GenIoValues io = GenIoEnum(generator.engine.tables());
    const std::vector<CodeSample> samples = MakeCodeSamples(generator.engine.kernel, 20);
    std::string expected;
    for (const CodeSample& sample : samples) {
        // DISPLAY shows a field with its sign and leading zeros, so code 42 has to appear as
        // +00042.
        for (const GenIoValue& value : io.outputs())
            expected += Format("+%05u\n", sample.codes[value.index]);
    }
    // DRIVER.CBL comes first in the command below because cobc -x makes the first program the main
    // one.
    bench.Write("DRIVER.CBL", MainProgram(name, io, samples));
    ASSERT_TRUE(bench.Run("cobc -x -I $RUNTIME DRIVER.CBL " + name + ".CBL $RUNTIME/cobol/hquorvel.c"));
    ASSERT_TRUE(bench.Run("./DRIVER"));
    EXPECT_EQ(bench.output(), expected);
}

TEST(GeneratedCobol, CraneEqualsTheKernel) {
    TestGenerator generator("CRANE");
    generator.OpenExample("CRANE");
    ExpectProgramEqualsTheKernel(generator);
    // The \r\n in the search text also pins the line ends of the generated source.
    EXPECT_NE(generator.File("CRANE.CBL").find("MOVE DISTANCE TO QVRTAB-ITEM(32)\r\n"), std::string::npos);
    EXPECT_EQ(generator.host.list->files, (std::vector<std::string>{"CRANE.CBL", "CRANEC.CPY"}));
}

TEST(GeneratedCobol, WasherWithSlopesAndTableCommentsEqualsTheKernel) {
    TestGenerator generator("WASHER");
    generator.OpenExample("WASHER");
    // Options and switches must be set before the helper, which generates the program.
    generator.options.fastCmbf = true;
    generator.SetSwitch(SUPPOPT_TABLE_COMMENTS);
    ExpectProgramEqualsTheKernel(generator);
}

}  // namespace
}  // namespace qv
