// Generated C under real compilers, against the kernel.
#include "engine/image/io_values.h"
#include "generated/unusual_systems.h"
#include "generated/workbench.h"
#include "support/project_maker.h"

namespace qv {
namespace {

// Without recovery, undefined behaviour ends the program with an error, so the run fails instead
// of only printing a report.
constexpr const char* kSanitizers = " -g -fsanitize=address,undefined -fno-sanitize-recover=all";

// Sends stdout to the serial port, and ends the simulation when main returns.
constexpr const char* kAvrConsole = R"(
#include <avr/io.h>
#include <avr/sleep.h>
#include <stdio.h>
static int put(char c, FILE* file) { loop_until_bit_is_set(UCSR0A, UDRE0); UDR0 = c; return 0; }
__attribute__((constructor)) static void start(void) { UCSR0B = 1 << TXEN0; fdevopen(put, NULL); }
__attribute__((destructor)) static void stop(void) { __asm__("cli"); sleep_mode(); }
)";

// Several controllers in one program, which runs them one after the other over their samples.
class TestProgram {
public:
    // Extends the program and the expected output in step, so both name the controllers in the
    // order of the calls. The width is that of the last generator added, and a program links one
    // library, so all controllers of a program must share their width. Their ids must differ,
    // because they name the functions and headers.
    void Add(TestGenerator& generator, int sampleCount = 60) {
        bench_.Generate(generator, CMD_GEN_C);
        width_ = generator.context().is8Bit() ? "8" : "16";
        const std::string id = generator.context().id();
        const GenIoValues io = GenIoEnum(generator.engine.tables());
        const std::vector<CodeSample> samples = MakeCodeSamples(generator.engine.kernel, sampleCount);
        sources_ += " " + generator.context().projectName() + ".C";
        // The generated main prints the id on a line of its own before the results, as here.
        expected_ += id + "\n" + ExpectedResults(samples, io.inputCount);

        includes_ += "#include \"" + id + ".h\"\n";
        // Each controller gets a block of its own, closed by the second brace of "}}" below, so
        // that the names samples and out can be used again for the next.
        main_ += Format("{ static const FUZZY samples[][%d] = {\n", io.inputCount);
        for (const CodeSample& sample : samples)
            main_ += "{" + NumberList(std::span(sample.codes).first(io.inputCount), ",") + "},\n";
        main_ += Format("}; FUZZY out[%d]; puts(\"%s\"); init%s();\n", io.count(), id.c_str(), id.c_str());
        main_ += Format("for (int i = 0; i < %zu; ++i) {\n", samples.size());
        main_ += Pass(io, id, generator.options.publicIo) + "puts(\"\"); }}\n";
    }

    // The seed determines the project and its options, and the id carries it, so a failing
    // controller can be made again alone. Seed 101, for instance, has bits 1 and 4 set but not 2
    // and 8: it uses fastCmbf and table comments, but neither public variables nor decimal
    // numbers, and no online code since 101 % 3 is 2.
    void AddRandomProjects(BaseType baseType, uint32_t firstSeed, uint32_t count, int sampleCount = 60) {
        for (uint32_t seed = firstSeed; seed < firstSeed + count; ++seed) {
            TestGenerator generator("SEED" + std::to_string(seed), baseType);
            ShellOptions& options = generator.options;
            options.fastCmbf = seed & 1;
            options.publicIo = seed & 2;
            options.onlineCode = options.qvlBuffer = options.traceBuffer = seed % 3 == 0;
            options.traceBufferSize = 100;
            generator.SetSwitch(SUPPOPT_TABLE_COMMENTS, seed & 4);
            generator.SetSwitch(SUPPOPT_DECIMAL, seed & 8);
            MakeRandomProject(generator.project, seed);
            Add(generator, sampleCount);
        }
    }

    // Builds and runs all added controllers at once and compares their whole output, so one
    // differing value fails the program.
    void ExpectTheKernelsResults(const std::string& compiler) {
        ASSERT_TRUE(Build(compiler + kSanitizers));
        ASSERT_TRUE(bench_.Run("./test"));
        EXPECT_EQ(bench_.output(), expected_);
    }

    void ExpectTheKernelsResultsOnAnAvr() {
        // Must be written before the build, whose command names it as a source.
        bench_.Write("console.c", kAvrConsole);
        ASSERT_TRUE(Build("avr-gcc -mmcu=atmega1284p -Os console.c"));
        // The simulator colours each line of the serial port and ends it with a dot.
        ASSERT_TRUE(
            bench_.Run(R"(timeout 300 simavr -m atmega1284p test 2>&1 >/dev/null | sed 's/\x1b[^m]*m//g; s/\.$//')"));
        EXPECT_EQ(bench_.output(), expected_);
    }

private:
    // Puts main.c together from the pieces that Add has collected. The option -x c is needed
    // because gcc takes a file ending in .C for C++; it holds for the files that follow it. The
    // width selects how the library is compiled.
    testing::AssertionResult Build(const std::string& compiler) {
        bench_.Write("main.c", "#include <stdio.h>\n" + includes_ + "int main(void) {\n" + main_ + "}\n");
        return bench_.Run(compiler + " -w -I $RUNTIME -DQVLIBC" + width_ + " -x c main.c" + sources_ +
                          " $RUNTIME/qvlibc.c $RUNTIME/online.c -o test");
    }

    // Writes the code for one sample. For an input of index 0 and an output of index 1 the call is
    // id(samples[i][0], &out[1]). With public variables the call has no arguments: the inputs are
    // assigned before it, and the outputs are printed from their variables after it.
    static std::string Pass(const GenIoValues& io, const std::string& id, bool publicIo) {
        std::string before, after;
        std::vector<std::string> arguments;
        for (const GenIoValue& value : io.all) {
            const std::string own = Format(value.isInput() ? "samples[i][%d]" : "out[%d]", value.index);
            if (!publicIo)
                arguments.push_back((value.isInput() ? "" : "&") + own);
            else if (value.isInput())
                before += value.PublicName(id) + " = " + own + ";\n";
            if (!value.isInput())
                after += "printf(\" %u\", " + (publicIo ? value.PublicName(id) : own) + ");\n";
        }
        // The call stands inside the printf, so its returned flags come first on the line and the
        // outputs follow, by then computed.
        return before + "printf(\"%lu\", " + id + "(" + Join(arguments, ", ") + "));\n" + after;
    }

    Workbench bench_;
    std::string width_, sources_, includes_, main_, expected_;
};

TEST(GeneratedC, EqualsTheKernelUnderTheSanitizers) {
    uint32_t seed = 0;
    for (const BaseType baseType : {BTYPE_8_BIT, BTYPE_16_BIT}) {
        for (const char* compiler : {"gcc", "clang -O1"}) {
            TestProgram program;
            // The first seeds are 100, 200, 300 and 400, so no project is tested twice. Any 24
            // consecutive seeds include all 16 combinations of the four options taken from the
            // seed's low bits.
            program.AddRandomProjects(baseType, seed += 100, 24);
            program.ExpectTheKernelsResults(compiler);
        }
    }
}

TEST(GeneratedC, EqualsTheKernelWhereIntHas16Bits) {
    // As many at a time as fit the processor's RAM.
    for (uint32_t seed = 0; seed < 36; seed += 6) {
        TestProgram program;
        // Seeds 0 to 11 make 8-bit controllers and 12 to 35 make 16-bit ones. A program never
        // mixes them, as the limit falls between two groups of six. Half the usual number of
        // samples also keeps the tables small.
        program.AddRandomProjects(seed < 12 ? BTYPE_8_BIT : BTYPE_16_BIT, seed, 6, 30);
        program.ExpectTheKernelsResultsOnAnAvr();
    }
}

TEST(GeneratedC, EqualsTheKernelForUnusualSystems) {
    TestProgram program;
    int number = 0;
    for (const auto make : UnusualSystems()) {
        for (const bool online : {false, true}) {
            // The number goes up for each variant, so that the same system with and without online
            // code can stand in one program under two ids.
            TestGenerator generator("ODD" + std::to_string(++number));
            generator.options.onlineCode = online;
            make(generator.project);
            program.Add(generator);
        }
    }
    program.ExpectTheKernelsResults("gcc");
}

// Each pass first sets the output to 7, so a 7 in the printout means that nothing was computed,
// and "?" that flags came back. Of the four passes only the second computes, giving 350: the first
// runs before the init function, the third in state QVS_CR and the fourth with a changed byte in
// the table TT_RT. The init function before the fourth restores the state, so that the table alone
// is to blame.
TEST(GeneratedC, OnlineCodeComputesOnlyWhileItsTablesAreSoundAndRunning) {
    TestGenerator generator;
    generator.options.onlineCode = true;
    MakeTwoRuleSystem(generator.project);
    Workbench bench;
    bench.Generate(generator, CMD_GEN_C);
    bench.Write("main.c", R"(
        #include "TEST.C"
        #include <stdio.h>
        static void pass(void) {
            FLAGS flags;
            X_test = 250, Y_test = 7;
            flags = test();
            printf("%u%s ", Y_test, flags ? "?" : "");
        }
        int main(void) {
            pass();
            inittest(), pass();
            *(PQVUSHORT)TabTab[TT_STATE] = QVS_CR, pass();
            inittest(), TabTab[TT_RT][5] = 200, pass();
            return 0;
        })");
    // TEST.C is not named here because main.c includes it; compiling it as well would define its
    // functions twice.
    ASSERT_TRUE(bench.Run(std::string("gcc -w -DQVLIBC16 -I $RUNTIME main.c $RUNTIME/qvlibc.c $RUNTIME/online.c") +
                          kSanitizers + " && ./a.out"));
    EXPECT_EQ(bench.output(), "7? 350 7? 7? ");
}

// A download writes the tables in another order than the init function: the runtime-table file has that order. Once
// the table of tables points at the new places, the online code runs them.
TEST(GeneratedC, OnlineCodeRunsTheTablesOfADownload) {
    TestGenerator generator;
    generator.options.onlineCode = true;
    MakeTwoRuleSystem(generator.project);
    Workbench bench;
    bench.Generate(generator, CMD_GEN_C);
    // The same generator writes both files, so TEST.QVR holds the system for which the C code was
    // made.
    bench.Generate(generator, CMD_GEN_RUNTIME);
    // The file begins with an offset for each table, low byte first: the bytes 0x34 and 0x12 place
    // a table at kbm + 0x1234. The state is written only after the loop, since it must go to the
    // new state table. A file that fills kbm entirely may have been cut short and ends the program
    // with an error.
    bench.Write("main.c", R"(
        #include "TEST.C"
        #include <stdio.h>
        int main(void) {
            FILE* file;
            size_t size;
            unsigned t;
            FLAGS flags;
            inittest();
            /* What a controller's link does with a download: the bytes into its table memory, then the tables
               from TT_TABOFS, and the state that the controller reports once it has taken them. */
            file = fopen("TEST.QVR", "rb");
            size = fread(kbm, 1, sizeof kbm, file);
            if (!file || size == sizeof kbm)
                return 1;
            for (t = 0; t < TT_SIZE; ++t)
                if (t != TT_KBM && t != TT_TRCBUF)
                    rTabTab[t] = &kbm[kbm[2 * t] | kbm[2 * t + 1] << 8];
            *(PQVUSHORT)rTabTab[TT_STATE] = (*(PQVUSHORT)rTabTab[TT_STATE] & ~QVS_MASK_STATE) | QVS_CG;
            login4online();
            ((PFUZZY)rTabTab[TT_IO])[0] = 250;
            flags = Quorvel(rTabTab);
            printf("%u%s", ((PFUZZY)rTabTab[TT_IO])[1], flags ? "?" : "");
            return 0;
        })");
    ASSERT_TRUE(bench.Run(std::string("gcc -w -DQVLIBC16 -I $RUNTIME main.c $RUNTIME/qvlibc.c $RUNTIME/online.c") +
                          kSanitizers + " && ./a.out"));
    EXPECT_EQ(bench.output(), "350");
}

// Every kind of term, operator and method is in the washing machine.
TEST(GeneratedC, IsStandardCAndNeedsNeitherHeapNorFloatingPoint) {
    // The controllers of type BTYPE_DOUBLE are the counter-check: they must need floating point,
    // which shows that the search below would find it.
    for (const BaseType baseType : {BTYPE_8_BIT, BTYPE_16_BIT, BTYPE_DOUBLE}) {
        Workbench bench;
        for (const bool online : {false, true}) {
            TestGenerator generator(online ? "ONLINE1" : "WASHER", baseType);
            generator.OpenExample("WASHER");
            generator.options.onlineCode = online;
            bench.Generate(generator, CMD_GEN_C);
        }
        // Controllers with doubles use the 16-bit library. The trailing "=" defines the macro as
        // empty instead of 1.
        const std::string files = std::string(" -pedantic-errors -I $RUNTIME -DQVLIBC") +
                                  (baseType == BTYPE_8_BIT ? "8=" : "16=") +
                                  " -x c WASHER.C ONLINE1.C $RUNTIME/qvlibc.c $RUNTIME/online.c";
        for (const char* compiler : {"gcc -std=c89", "gcc -std=c17", "clang -std=c89", "clang -std=c17"})
            EXPECT_TRUE(bench.Run(compiler + files + " -fsyntax-only"));

        // Compiles without linking, so that avr-nm -u lists what the objects call from outside.
        // The names malloc, calloc and realloc contain "alloc", and the helpers for single
        // precision, such as __mulsf3, end in "sf3".
        ASSERT_TRUE(bench.Run("avr-gcc -std=c89 -mmcu=atmega2560 -Os -c" + files + " && avr-nm -u *.o"));
        EXPECT_EQ(bench.output().find("alloc"), std::string::npos);
        EXPECT_EQ(bench.output().find("sf3") != std::string::npos, baseType == BTYPE_DOUBLE) << bench.output();
    }
}

TEST(GeneratedC, ASmallControllerFitsASmallProcessor) {
    TestGenerator generator;
    MakeCompleteSystem(generator.project, 2, 5);
    Workbench bench;
    bench.Generate(generator, CMD_GEN_C);
    bench.Write("main.c", "#include \"test.h\"\nint main(void) { inittest(); for (;;) test(); }");
    // Sections of their own let the linker drop functions that nobody calls, so the sizes count
    // only what this controller needs, together with the startup code. The tail command leaves
    // just the line with the numbers.
    ASSERT_TRUE(
        bench.Run("avr-gcc -mmcu=atmega328p -Os -ffunction-sections -fdata-sections -Wl,--gc-sections -w "
                  "-I $RUNTIME -DQVLIBC16 -x c main.c TEST.C $RUNTIME/qvlibc.c && avr-size a.out | tail -n 1"));
    int text = 0, data = 0, bss = 0;
    ASSERT_EQ(std::sscanf(bench.output().c_str(), "%d %d %d", &text, &data, &bss), 3);
    // Initialised data counts twice, because its start values lie in flash and are copied to RAM.
    // The RAM figure does not include the stack.
    EXPECT_LE(text + data, 3072);
    EXPECT_LE(data + bss, 512);
    RecordProperty("flash", text + data);
    RecordProperty("ram", data + bss);
}

TEST(GeneratedC, DoesNotLinkWithTheLibraryOfTheOtherWidth) {
    TestGenerator generator;
    MakeTwoRuleSystem(generator.project);
    Workbench bench;
    bench.Generate(generator, CMD_GEN_C);
    bench.Write("main.c", "int main(void) { return 0; }");
    // The library is compiled with a width and TEST.C without one, so only the linker can notice
    // that they differ. The option -x c comes after qvlibc.o, which gcc would otherwise read as C
    // source.
    const auto link = [&](const std::string& width) {
        return bench.Run("gcc -c -DQVLIBC" + width +
                         " $RUNTIME/qvlibc.c && gcc -I $RUNTIME qvlibc.o main.c -x c TEST.C");
    };
    // Shows that the commands themselves work, so that the failure below comes from the width.
    EXPECT_TRUE(link("16"));
    EXPECT_FALSE(link("8"));
}

}  // namespace
}  // namespace qv
