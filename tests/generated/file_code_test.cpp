// The program of the FILE_CODE option against batch mode.
#include "debug/logic/batch_job.h"
#include "generated/workbench.h"
#include "model/records/grid.h"
#include "support/kernel_exports.h"
#include "support/project_maker.h"

namespace qv {
namespace {

// The init function of online code sets pIO whether or not it has a FORCE output to use it for.
constexpr const char* kStrictOptions = "-O2 -Wall -Wextra -Werror -Wno-unused-but-set-variable";

// Computes the reference result: the same pattern file goes through BatchJob with the kernel and
// project of the given generator, so these must still be the ones the program was generated from.
std::string RunBatch(TestGenerator& generator, const Workbench& bench, const std::string& patternName) {
    DataFileReader reader(UniqueFile(std::fopen(bench.Path(patternName).c_str(), "rb")));
    EXPECT_FALSE(reader.ReadHeader(DFH_BATCH, generator.project, [](const std::string&) { return true; }));
    // The format asks for hasLabels() here because the reader is moved into the job below and must
    // not be used afterwards.
    const DataFileFormat format = {DFW_BATCH, reader.hasLabels(), "Batch results of",
                                   generator.context().projectName()};
    const ExecuterTable exports = ExportsOf(generator.engine.kernel);
    BatchJob job(exports, generator.project, std::move(reader),
                 UniqueFile(std::fopen(bench.Path("batch.out").c_str(), "wb")), format);
    // Whatever ends the records, be it the end of the file or an error, leaves this loop. The
    // check of Close() and of the record count then keeps a run of fewer than two records from
    // passing as a result.
    while (job.ProcessRecord() == BatchStep::Computed) {
    }
    EXPECT_TRUE(job.Close() && job.recordCount() > 1);
    // Read only after Close(), so that the whole output is in the file.
    return bench.Read("batch.out");
}

// The one thing that the washing machine lacks: an intermediate variable, here between an input and a further output.
void AddChain(Project& project) {
    // The project must already have a variable named Load, which is why only the WASHER test asks
    // for the chain.
    LingVar* load = LvListFindByName(project, "Load");
    LingVar& wear = AddVariable(project, "Wear", ITFC_KIND_NONE);
    LingVar& service = AddVariable(project, "Service", ITFC_KIND_OUTPUT, ITFC_OUT_COM);
    AddEvenTerms(wear, 2);
    AddEvenTerms(service, 2);
    RuleBlock& first = AddBlock(project, {load}, {&wear});
    RuleBlock& second = AddBlock(project, {&wear}, {&service});
    // Term numbers start at 1. Term 2 of Load leads to term 2 of Wear and from there to term 2 of
    // Service, and the 0.75 applies to the first step only.
    for (uint8_t term = 1; term <= 2; ++term) {
        AddRule(first, {term}, term, 0.75);
        AddRule(second, {term}, term);
    }
    LvListAdaptToTarget(project);
}

void ExpectEveryVariantEqualsBatchMode(const std::string& example, BaseType baseType, bool withChain = false) {
    const std::string id = ToLower(example);
    Workbench bench;
    bench.Write(id + ".ptn", ReadWholeFile("examples/" + example + ".PTN").value());
    const std::string gcc = Format("gcc -I $RUNTIME -DQVLIBC%d= ", baseType == BTYPE_8_BIT ? 8 : 16);
    // Compiled once per base type. The object files stay in the folder, and each variant below
    // links them through *.o.
    ASSERT_TRUE(bench.Run(gcc + kStrictOptions + " -c $RUNTIME/qvlibc.c $RUNTIME/online.c"));
    // The three bits of the variant are independent switches. Variant 5, binary 101, is K&R code
    // with online code but without public I/O.
    for (int variant = 0; variant < 8; ++variant) {
        TestGenerator generator(example, baseType);
        generator.OpenExample(example);
        if (withChain)
            AddChain(generator.project);
        generator.options.fileCode = true;
        generator.options.cType = variant & 1 ? CTYPE_KR : CTYPE_ANSI;
        generator.options.publicIo = variant & 2;
        generator.options.onlineCode = variant & 4;
        SCOPED_TRACE(Format("base type %c, variant %d", baseType, variant));
        bench.Generate(generator, CMD_GEN_C);
        // The context is asked only after cType is set. K&R variants are built as C89 without the
        // strict warnings, which would turn remarks on the old style into errors.
        const char* options = generator.context().isKr() ? "-std=c89" : kStrictOptions;
        // The -x c has to follow *.o, since it applies to all files behind it and would have the
        // objects read as C source.
        ASSERT_TRUE(bench.Run(gcc + options + " *.o -x c " + example + ".C -lm && ./a.out"));
        // Each variant overwrites the .pfi file of the one before. The assertion above ends the
        // function when a build or run fails, so no result left by an earlier variant is compared
        // in that case.
        ASSERT_EQ(bench.Read(id + ".pfi"), RunBatch(generator, bench, id + ".ptn"));
    }
}

TEST(FileCode, CraneEqualsBatchMode) {
    for (const BaseType baseType : {BTYPE_8_BIT, BTYPE_16_BIT, BTYPE_DOUBLE})
        ExpectEveryVariantEqualsBatchMode("CRANE", baseType);
}

TEST(FileCode, WasherEqualsBatchMode) {
    for (const BaseType baseType : {BTYPE_8_BIT, BTYPE_16_BIT, BTYPE_DOUBLE})
        ExpectEveryVariantEqualsBatchMode("WASHER", baseType, true);
}

TEST(FileCode, ResultsStayWithinARangeThatEndsOffItsResolution) {
    TestGenerator generator("TEST", BTYPE_8_BIT);
    generator.options.fileCode = true;
    LingVar& x = AddVariable(generator.project, "X", ITFC_KIND_INPUT, ITFC_IN_FUZZY);
    LingVar& y = AddVariable(generator.project, "Y", ITFC_KIND_OUTPUT, ITFC_OUT_COM);
    // Rounded to a multiple of 0.05, the upper end 5.03 would become 5.05 and leave the range. The
    // test therefore looks for 5.03 itself in the results.
    LvSetRange(y, -5.03, 5.03, 0, 255, 0);  // the resolution is 0.05
    AddEvenTerms(x, 2);
    AddEvenTerms(y, 2);
    RuleBlock& block = AddBlock(generator.project, {&x}, {&y});
    AddRule(block, {1}, 1);
    AddRule(block, {2}, 2);

    Workbench bench;
    bench.Generate(generator, CMD_GEN_C);
    // Each record gives one term of X the full degree and so fires one of the two rules. The \x1A
    // is the end-of-file mark of DOS text files.
    bench.Write("test.ptn", "#X.t1 X.t2\r\n1 0\r\n0 1\r\n\x1A");
    ASSERT_TRUE(bench.Run("cc -I $RUNTIME -DQVLIBC8 -x c TEST.C $RUNTIME/qvlibc.c -lm && ./a.out"));
    EXPECT_NE(bench.Read("test.pfi").find(" 5.03 "), std::string::npos);
    EXPECT_EQ(bench.Read("test.pfi"), RunBatch(generator, bench, "test.ptn"));
}

TEST(FileCode, ReadsPlainFilesAndRefusesBadOnes) {
    TestGenerator generator("WASHER");
    generator.OpenExample("WASHER");
    generator.options.fileCode = true;
    Workbench bench;
    bench.Generate(generator, CMD_GEN_C);
    // With no recovery, any finding of the sanitizers ends the program with a failure, which Run
    // reports. The check of float casts is not part of the undefined group and must be named.
    ASSERT_TRUE(
        bench.Run("cc -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all "
                  "-I $RUNTIME -DQVLIBC16 -x c WASHER.C $RUNTIME/qvlibc.c -lm"));
    // This run must come before the first Write of washer.ptn, as it needs the file to be absent.
    EXPECT_FALSE(bench.Run("./a.out"));
    EXPECT_EQ(bench.output(), "washer.ptn: cannot be opened\n");

    // Another order, columns that are no inputs, values out of range, and no line end at the last.
    const std::string header = "#Soiling Spin other WaterTemp\tLoad Fabric.sturdy Fabric.delicate";
    // In the second record Soiling is 1e3, Load is -4 and the two Fabric terms are 7 and -1. Batch
    // mode decides what the program has to make of them.
    bench.Write("washer.ptn", header + "\n45 1 2 30 3 0.25 0.75\n1e3 1 2 30 -4 7 -1");
    ASSERT_TRUE(bench.Run("./a.out"));
    EXPECT_EQ(bench.Read("washer.pfi"), RunBatch(generator, bench, "washer.ptn"));

    // Records count from 1 without the header. In the third case record 2 has three numbers and
    // the next line four, together the seven of a full record, so reading on across the line end
    // would hide the fault. In the last case a decimal comma spoils a number.
    const std::pair<std::string, const char*> faults[] = {
        {"#Soiling\n1\n", "there is no column named Fabric.delicate"},
        {header + " Load\n", "there are two columns named Load"},
        {header + "\n1 1 1 1 1 1 1\n1 1 1\n1 1 1 1\n", "a number is missing or malformed in record 2"},
        {header + "\n1 1 1 1 1,5 1 1\n", "a number is missing or malformed in record 1"},
    };
    for (const auto& [pattern, message] : faults) {
        // The program reads its patterns at run time, so replacing the file is enough and nothing
        // is built again.
        bench.Write("washer.ptn", pattern);
        EXPECT_FALSE(bench.Run("./a.out"));
        EXPECT_EQ(bench.output(), Format("washer.ptn: %s\n", message));
    }
}

}  // namespace
}  // namespace qv
