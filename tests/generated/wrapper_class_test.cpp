// The generated C++ class, built with MinGW against the shipped Runtime/DLL folder and run under Wine.
#include "engine/image/io_values.h"
#include "generated/workbench.h"

namespace qv {
namespace {

// A box would wait for a click.
constexpr const char* kBoxToConsole = R"(
#include <windows.h>
#include <cstdio>
#undef MessageBox
#define MessageBox(owner, text, caption, style) std::printf("[%s] %s\n", caption, (LPCSTR)text)
)";

// Only the beginning of main.cpp: the two Run functions declared here are appended by the test.
// Their results are printed first, CRANE before WASHER, and all that follows has to agree line by
// line with kEndOfOutput.
constexpr const char* kMain = R"(
#include "QvrCRANE.h"
#include "QvrWASHER.h"
void RunCRANE(CQvrCRANE&), RunWASHER(CQvrWASHER&);

int main() {
    CQvrCRANE crane;
    CQvrWASHER washer;
    if (!crane.qvrOpen("CRANE.QVR") || !washer.qvrOpen("WASHER.QVR") || !crane.qvrTrace(TRUE))
        return 1;
    RunCRANE(crane);
    RunWASHER(washer);

    // A copy has the same inputs and a life of its own.
    double low, high;
    washer.SetLoad(3);
    CQvrWASHER copy = washer;
    washer.SetLoad(1e9);
    std::printf("copy %g\n", copy.GetLoad());
    const double load = washer.GetLoad(low, high);
    std::printf("clamped %d, from %g\n", load == high, low);

    std::printf("other project %d\n", crane.qvrOpen("WASHER.QVR"));
    std::printf("truncated %d\n", crane.qvrOpen("CUT.QVR"));
    std::printf("missing %d\n", crane.qvrOpen("NONE.QVR"));

    HQVRUN h;
    FUZZY code;
    char name[4];
    qvrOpen(0, "CRANE.QVR", &h);
    std::printf("refused %d%d%d%d", qvrSetCodeValue(h, 2, 0), qvrGetCodeValue(h, 3, &code, NULL),
                qvrSetShellValue(h, 0, 0), qvrGetIONameByIndex(h, 0, sizeof name, name));
    qvrClose(h);
    std::printf("%d%d\n", qvrGetCodeValue(h, 0, &code, NULL), qvrClose(h));
}
)";

// The copy keeps 3 because it was made before the original was set to 1e9, which in turn comes
// back as the upper limit. Of the six zeros behind "refused", four are from calls on the open
// handle and two from calls after qvrClose. CRANE has two inputs and one output, so index 2 is no
// input and index 3 is no value at all.
constexpr const char* kEndOfOutput = R"(copy 3
clamped 1, from 0
[Qvrun Wrapper Class CQvrCRANE] The Qvrun wrapper class 'CQvrCRANE' does not match with the file 'WASHER.QVR'.

The wrapper class expects...
   ... 2 instead of 5 input variables
   ... 1 instead of 6 output variables
   ... i/o data type 'FUZZY' instead of 'double'

Make sure that you are running a matching pair of wrapper class and Qvr file.
other project 0
truncated 0
missing 0
refused 000000
)";

// A function that puts the samples through the class and prints the results.
std::string SampleRunner(const GenContext& context, const std::vector<CodeSample>& samples) {
    const GenIoValues io = GenIoEnum(context.tables);
    std::string text = "void Run" + context.projectName() + "(CQvr" + context.projectName() + "& system) {\n";
    // A row holds the inputs and outputs of a sample, so value.index works as a column, though the
    // generated code reads only the inputs. Codes are stored as double too.
    text += Format("const double samples[][%d] = {\n", io.count());
    for (const CodeSample& sample : samples)
        text += "{" + (context.isDouble() ? NumberList(sample.shells, ",") : NumberList(sample.codes, ",")) + "},\n";
    text += "};\nfor (const double* sample : samples) {\nBOOL isDefault; unsigned flags = 0;\n";
    // The flags are printed before the outputs but are complete only after the last output has
    // been asked, so the printing statements are collected here and appended at the end.
    std::string printing;
    for (const GenIoValue& value : io.all) {
        const std::string name = value.Name("_");
        if (value.isInput()) {
            text += Format("system.Set%s(sample[%d]);\n", name.c_str(), value.index);
            continue;
        }
        // The first output asked ends up in the highest bit: defaults of 1, 0 and 1 give the flags
        // 5. Values with a term above 0 add no bit.
        if (value.term <= 0)
            text += "system.Get" + name + "(&isDefault); flags = 2 * flags + isDefault;\n";
        printing += "std::printf(\" %.12g\", system.Get" + name + "() + 0.0);\n";
    }
    return text + "std::printf(\"%u\", flags);\n" + printing + "std::puts(\"\");\n}}\n";
}

TEST(GeneratedClass, GivesTheKernelsValuesThroughTheDll) {
    Workbench bench;
    std::string main = kMain, expected;
    // The order must be that of the calls in main, because the expected text grows in the same
    // loop.
    for (const auto& [example, baseType] : {std::pair{"CRANE", BTYPE_16_BIT}, {"WASHER", BTYPE_DOUBLE}}) {
        TestGenerator generator(example, baseType);
        generator.OpenExample(example);
        // CRANE is the 16-bit system, and main gives up if qvrTrace fails for it.
        generator.options.traceBuffer = baseType == BTYPE_16_BIT;
        generator.options.traceBufferSize = 400;
        bench.Generate(generator, CMD_GEN_CPPCLASS);
        const std::vector<CodeSample> samples = MakeCodeSamples(generator.engine.kernel, 50);
        main += SampleRunner(generator.context(), samples);
        expected +=
            ExpectedResults(samples, CountIoValues(generator.engine.tables().inputs()), baseType == BTYPE_DOUBLE);
    }
    bench.Write("main.cpp", main);
    bench.Write("boxes.h", kBoxToConsole);
    // Needs the generated CRANE.QVR, of which the first 500 bytes serve as the truncated file.
    bench.Write("CUT.QVR", bench.Read("CRANE.QVR").substr(0, 500));

    // The -include puts the MessageBox macro in front of the generated classes as well, so their
    // boxes become lines of output. Linking statically spares the program the DLLs of the MinGW
    // runtime.
    ASSERT_TRUE(
        bench.Run("cp $ROOT/build/win64/Quorvel/Runtime/DLL/* . && x86_64-w64-mingw32-g++-posix -static -Wall "
                  "-Werror -include boxes.h main.cpp QvrCRANE.cpp QvrWASHER.cpp ./QVRUN32.DLL -o test.exe"));
    ASSERT_TRUE(bench.Run("python3 $ROOT/tests/generated/under_wine.py test.exe"));
    EXPECT_EQ(bench.output(), expected + kEndOfOutput);
}

}  // namespace
}  // namespace qv
