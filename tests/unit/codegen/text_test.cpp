// The generated texts, to the character. That they compile and compute is the business of tests/generated.
#include <gtest/gtest.h>

#include "engine/codegen/data_table.h"
#include "support/project_maker.h"
#include "support/test_generator.h"

namespace qv {
namespace {

// In the expected texts a '$' shows where a line that has trailing blanks ends.
std::string Lines(std::string_view text) {
    // Drops one leading line break, the one after the opening of a raw string. The '$' marks must
    // go before the line breaks become CR LF, since "$\n" would no longer be found afterwards.
    return ReplaceAll(ReplaceAll(text.substr(text.starts_with('\n')), "$\n", "\n"), "\n", "\r\n");
}

// Looks for the lines anywhere in the file, so a match may begin in the middle of a line. A
// failure prints both texts, which a plain comparison with npos would not.
testing::AssertionResult Has(const std::string& file, std::string_view lines) {
    if (file.find(Lines(lines)) != std::string::npos)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "missing:\n" << lines << "\nfrom:\n" << file;
}

// Generates code from small projects and compares it with literal text. Comments are off unless a
// test turns them on, which keeps the expected texts short.
class GeneratedText : public testing::Test, public TestGenerator {
protected:
    GeneratedText() { options.comments = false; }

    // Hands out the host's own text, not a copy. A test that needs the text after another run
    // writes the same file has to copy it first.
    const std::string& Generate(int command, const std::string& file) {
        EXPECT_TRUE(RunQuietly(command));
        return File(file);
    }

    // The two-rule system with a FUZZY input and a NO output besides.
    void MakeFuzzyInterfaces() {
        const TwoRuleSystem system = MakeTwoRuleSystem(project);
        // Fabric and Advice are added after X and Y but come before them in the generated code,
        // inputs first: Fabric is 0, X 1, Advice 2 and Y 3. The indices expected in the tests rest
        // on this.
        AddEvenTerms(AddVariable(project, "Fabric", ITFC_KIND_INPUT, ITFC_IN_FUZZY), 2);
        LingVar& advice = AddVariable(project, "Advice", ITFC_KIND_OUTPUT, ITFC_OUT_NO);
        AddEvenTerms(advice, 3);
        AddRule(AddBlock(project, {&system.x}, {&advice}), {1}, 1);
    }
};

TEST_F(GeneratedText, CommentLinesAreCentredBetweenDashes) {
    options.comments = true;
    MakeTwoRuleSystem(project);
    Load();
    const GenContext current = context();
    const auto line = [&](CommentStyle style, const std::string& text) {
        GenText out(current, style);
        out.GenCommentLine(text);
        return out.Take();
    };
    const auto dashes = [](size_t count) { return std::string(count, '-'); };
    // 73 dashes and the two marks make 77 columns. A text takes its place from the dashes, blanks
    // included: 35 + 5 + 33 is 73 again.
    EXPECT_EQ(line(COMSTYLE_C, ""), "/*" + dashes(73) + "*/\r\n");
    EXPECT_EQ(line(COMSTYLE_C, "abc"), "/*" + dashes(35) + " abc " + dashes(33) + "*/\r\n");
    // The COBOL line is shorter: 7 + 33 + 5 + 27 = 72, the last column that fixed-format COBOL
    // reads.
    EXPECT_EQ(line(COMSTYLE_COBOL, "abc"), "      *" + dashes(33) + " abc " + dashes(27) + "\r\n");
    // A text too long for dashes is written whole, not cut.
    EXPECT_EQ(line(COMSTYLE_ASM, std::string(80, 'x')), "; " + std::string(80, 'x') + " \r\n");

    // The header is checked against lines made by the same function, so only their texts and order
    // are spelled out here.
    const std::vector<std::string> header = Split(Generate(CMD_GEN_MATLAB, "TEST.m"), "\r\n");
    const std::string texts[] = {"",
                                 "Quorvel 1.0",
                                 "",
                                 "Code Generator: Matlab Source Code",
                                 "Code Generation Date: Sat Dec  5 09:00:00 2026",
                                 "Fuzzy Logic System: TEST",
                                 "",
                                 "first, notice",
                                 "second, notice",
                                 ""};
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(header[i] + "\r\n", line(COMSTYLE_MATLAB, texts[i]));
    // An empty line must follow the ten comment lines.
    EXPECT_EQ(header[10], "");
}

TEST_F(GeneratedText, DataTablesBreakAtCommentsAndLongRows) {
    const auto text = [&](TableStyle style, TableElement element, const RuntimeTable& table) {
        const GenContext current = context();
        GenText out(current, COMSTYLE_C);
        qvcgDataTableGenerator(out, DataTableSetup(current, style, element), table);
        return out.Take();
    };
    // The test changes the engine's own options. Those of the fixture have not reached it, as
    // nothing has been loaded, so comments appear here although the constructor turned them off.
    ShellOptions& engineOptions = engine.kernel.settings().options;
    // A comment's number counts the elements up to its place: "one" follows the first element and
    // "rest" the third, which is the last.
    const RuntimeTable three = {{1, 2, 171}, {}, {{1, "one"}, {3, "rest"}}};
    using enum TableElement;
    // 171 is AB in hexadecimal. A comment ends its row, and the last row also closes the
    // initializer.
    EXPECT_EQ(text(TBLSTYLE_C, Byte, three), Lines("  0x01,  /* one */\n  0x02, 0xAB}; /* rest */\n\n"));
    // The leading zero keeps an assembler from reading a number such as ABH as a name.
    EXPECT_EQ(text(TBLSTYLE_ASM, Word, three), Lines("00001H ; one\n00002H, 000ABH ; rest\n\n"));
    EXPECT_EQ(text(TBLSTYLE_MATLAB, Byte, three), Lines("       1 ... % one\n       2 171];   % rest\n\n"));
    EXPECT_EQ(text(TBLSTYLE_COBOL, Byte, {{7}}), Lines("            05 PIC S9(5) BINARY VALUE     7.\n"));
    // An empty table gives no text, not even the closing brace.
    EXPECT_EQ(text(TBLSTYLE_C, Word, {}), "");
    EXPECT_EQ(text(TBLSTYLE_C, Real, {{}, {-2.5, 1234567.5, 2e-5}}), Lines("  -2.5, 1234567.5, 2e-05};\n\n"));
    // A row holds ten words; the eleventh starts a new one, and the blank after the comma stays
    // before the break.
    EXPECT_EQ(
        text(TBLSTYLE_C, Word, {std::vector<uint16_t>(11)}),
        Lines("  0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, \n  0x0000};\n\n"));
    // Without comments the rows still break where the comments stood, so the layout of the data is
    // the same.
    engineOptions.comments = false;
    SetSwitch(SUPPOPT_DECIMAL);
    EXPECT_EQ(text(TBLSTYLE_C, Byte, three), Lines("    1, \n    2, 171};\n\n"));
}

TEST_F(GeneratedText, PrecompilerCode) {
    MakeTwoRuleSystem(project);
    // There is one crisp input and one output, with two terms each: tpts holds four words for each
    // input term, and xcom one for each output term, 200 and 800. The output starts at 0x1F4 =
    // 500, the middle of 0 .. 1000. Only fuzvals[2] and [3], the output terms, are cleared by
    // inittest, as the input terms are computed anew in each call.
    EXPECT_EQ(Generate(CMD_GEN_C, "TEST.C"), Lines(R"(
#define PRECOMPILER
#define QVLIBC16
#include "qvlibc.h"
#define FUZZYDEFINED
#define FLAGSDEFINED
#include "test.h"

static FUZZY crispio[1+1];

static FUZZY fuzvals[2+2+0];

FUZZY * const pcvtest = crispio;

static const FUZZY tpts[8] = {
  0x0000, 0x0000, 0x0000, 0x03E8, $
  0x0000, 0x03E8, 0xFFFF, 0xFFFF};

static const FUZZY xcom[2] = {
  0x00C8, 0x0320};

static const BYTE rt0[8] = {
  0x02, 0x00, $
  0x00, 0x01, 0x02, $
  0x00, 0x01, 0x03};

static const FRAT frat0[3] = {
  0x0002, 0x0003, 0x0003};

FLAGS test(void) {
  fuzptr = (PFUZZY) fuzvals;
  tpptr  = (PFUZZY) tpts;

  crisp = crispio[0];
  bTNum = 2;
  flms();

  pfuzvals = (PFUZZY) fuzvals;
  rtptr    = (PQVBYTE) rt0;
  fuzptr   = (PFUZZY) &fuzvals[0];
  fratptr  = (PFRAT)  frat0;
  bTNum    = 2;
  Min(); /* min aggregation */

  invalidflags = 0;
  fuzptr       = &fuzvals[2];
  xcomptr      = (PFUZZY) xcom;

  crispio[1] = 0x1F4;
  bTNum  = 2;
  defuzz = &crispio[1];
  com();

  return invalidflags;
}

void inittest(void) {
  for (fuzptr = &fuzvals[2];
       fuzptr < &fuzvals[4];
       *fuzptr++ = 0);
}

)"));
    // Lines drops only the first line break, so the other empty lines belong to the header. Its
    // guards let a caller include it alone, while the source, which has defined both macros after
    // qvlibc.h, skips the typedefs.
    EXPECT_EQ(File("TEST.H"), Lines(R"(




#ifndef FUZZYDEFINED
typedef unsigned short FUZZY;
#define FUZZYDEFINED
#endif

#ifndef FLAGSDEFINED
typedef unsigned long int FLAGS;
#define FLAGSDEFINED
#endif

extern FUZZY * const pcvtest;


#define X_test                                     (*(pcvtest+  0)) /* 0000H .. 03E8H */


#define Y_test                                     (*(pcvtest+  1)) /* 0000H .. 03E8H */




void inittest(void);

FLAGS test(void);
)"));
    // Two crisp values and four term values of 2 bytes each, 12 bytes of RAM.
    EXPECT_EQ(host.list->firstSize, 2 * (2 + 4));
    // The pointer pcvtest, then tpts, xcom, rt0 and frat0: 36 bytes of constants.
    EXPECT_EQ(host.list->secondSize, 2 + 16 + 4 + 8 + 6);
}

TEST_F(GeneratedText, ParameterListsWrap) {
    MakeFuzzyInterfaces();
    // Without public i/o the values are passed as parameters, outputs by pointer. Fabric's terms
    // go straight to fuzvals[0] and [1], the terms of X take the next two, and so the first output
    // term to be cleared is fuzvals[4].
    options.publicIo = false;
    EXPECT_TRUE(Has(Generate(CMD_GEN_C, "TEST.C"), R"(
FLAGS test(FUZZY lv0_t1_t1_Fabric, FUZZY lv0_t2_t2_Fabric, FUZZY lv1_X, $
           FUZZY *lv2_t1_t1_Advice, FUZZY *lv2_t2_t2_Advice, FUZZY *lv2_t3_t3_Advice, $
           FUZZY *lv3_Y) {
  fuzvals[0] = lv0_t1_t1_Fabric;
  fuzvals[1] = lv0_t2_t2_Fabric;
  crispio[1] = lv1_X;

  fuzvals[4] = 0;
)"));
    // The older style lists bare names and declares them afterwards, one declaration for each
    // variable. It has no const, so the word must not occur anywhere in the source.
    options.cType = CTYPE_KR;
    EXPECT_TRUE(Has(Generate(CMD_GEN_C, "TEST.C"), R"(
FLAGS test(lv0_t1_t1_Fabric, lv0_t2_t2_Fabric, lv1_X, lv2_t1_t1_Advice, $
           lv2_t2_t2_Advice, lv2_t3_t3_Advice, lv3_Y)
FUZZY lv0_t1_t1_Fabric, lv0_t2_t2_Fabric;
FUZZY lv1_X;
FUZZY * lv2_t1_t1_Advice, * lv2_t2_t2_Advice, * lv2_t3_t3_Advice;
FUZZY * lv3_Y;
{
)"));
    EXPECT_EQ(File("TEST.C").find("const"), std::string::npos);
}

TEST_F(GeneratedText, OnlineCodeAndItsMemorySummary) {
    MakeTwoRuleSystem(project);
    // These options add to the memory summary expected below: RAM is 1024 + 52 = 1076 bytes, and
    // ROM is 248 + 22 = 270.
    options.comments = options.onlineCode = options.qvlBuffer = options.traceBuffer = true;
    options.traceBufferSize = 52;  // 6 control words and 10 steps of 2 values
    const std::string& source = Generate(CMD_GEN_C, "TEST.C");
    // A shape has room for 16 points of two words, whatever number it uses; C fills the rest with
    // zeros. The two shapes therefore take 2 * 32 * 2 = 128 bytes.
    EXPECT_TRUE(Has(source, R"(
static const FUZZY shapes[2][16*2] = {
  { 0x0000, 0xFFFF,   0x03E8, 0x0000 }, $
  { 0x0000, 0x0000,   0x03E8, 0xFFFF } $
};
)"));
    // 26 elements of 2 bytes are the 52 bytes asked for.
    EXPECT_TRUE(Has(source, "static FUZZY TrcBuf[6+20];\n"));
    // The values lie inside the online buffer, at the i/o table's offset of 62, so they need no
    // array of their own.
    EXPECT_TRUE(Has(source, "FUZZY * const piotest = (FUZZY*) &kbm[62];\n"));
    EXPECT_TRUE(Has(source, "  for (i=0; i<sizeof(Defuz);)      *pb++ = Defuz[i++];\n"));
    // ROM: 16 tpts, 128 shapes, 4 + 4 output terms, 4 + 1 kinds, 10 + 6 + 2 rules, 21 id, 16 state, 32 icl, 4 pointer.
    EXPECT_TRUE(Has(source, R"(
| Fuzzy Logic System |     0 (0000H) |   248 (00F8H) |
| Compressed QVL     |     0 (0000H) |    22 (0016H) |
| Online Buffer      |  1024 (0400H) |     0 (0000H) |
| TraceBuffer        |    52 (0034H) |     0 (0000H) |
|----------------------------------------------------|
| Total              |  1076 (0434H) |   270 (010EH) |
)"));
    EXPECT_TRUE(Has(File("TEST.H"), "void StopTracetest(void);\n"));
}

TEST_F(GeneratedText, FileInterface) {
    MakeTwoRuleSystem(project);
    options.comments = options.fileCode = true;
    options.publicIo = false;
    // The comparison is with the end of the source, so nothing may follow the size comment. The
    // wrapper scales ioSection[0] on the way in and passes a pointer for the output, then scales
    // that result back into ioSection[1].
    EXPECT_TRUE(Generate(CMD_GEN_C, "TEST.C").ends_with(Lines(R"(
static FLAGS fuzzyproc(void) {
FLAGS flags;
PFUZZY pout;
FUZZY  out[1];
flags = test(
               BVScaleShell2Code(&BVRCode[0*2], &BVRShell[0*3], ioSection[0]),
               &out[0]);
pout = out;
ioSection[1] = BVScaleCode2Shell(&BVRCode[1*2], &BVRShell[1*3], *pout++);
return flags;
}

#define QV_MAIN    main
#define QV_PRJINIT inittest
#include "qvfi.c"

/*
file interface data size (bytes):       116
*/
)")));
}

TEST_F(GeneratedText, InterfaceDocumentAndListing) {
    MakeFuzzyInterfaces();
    SetSwitch(SUPPOPT_LISTING);
    SetSwitch(SUPPOPT_TABLE_COMMENTS);
    // A fuzzy variable takes an index for each term: Fabric has 0 and 1, which makes X 2 and the
    // first term of Advice 3.
    EXPECT_TRUE(Has(Generate(CMD_GEN_RUNTIME, "TEST.IO"), R"(
| i/o Interface of Fuzzy Logic System TEST.QVR
|
+-----+-------+-----------------------------------+--------------------------
| i/o | Index | Name                              | Code Values (16 Bit, unsigned)
+-----+-------+-----------------------------------+--------------------------
|  i  |     0 | Fabric.t1                         |     0 .. 65535 (0000H .. FFFFH)
|  i  |     1 | Fabric.t2                         |     0 .. 65535 (0000H .. FFFFH)
|  i  |     2 | X                                 |     0 ..  1000 (0000H .. 03E8H)
+-----+-------+-----------------------------------+--------------------------
|  o  |     3 | Advice.t1                         |     0 .. 65535 (0000H .. FFFFH)
)"));
    // Seven values, 2 + 1 + 3 + 1, of 2 bytes each. The addresses count bytes, so two words lead
    // from 003E to 0042.
    EXPECT_TRUE(Has(File("TEST.CDF"), ";003EH(   62): TabSze[TT_IO] = 2*7\n003E: 0000 0000\n0042: 0000\n"));
    // The COBOL listing counts elements instead: the same two words lead only from 0020 to 0022.
    EXPECT_TRUE(
        Has(Generate(CMD_GEN_COBOL, "TEST.CDF"), ";0020H(   32): TabSze[TT_IO] = 1*7\n0020: 0000 0000\n0022: "));
}

TEST_F(GeneratedText, MatlabIndices) {
    MakeFuzzyInterfaces();
    const std::string& script = Generate(CMD_GEN_MATLAB, "TEST.m");
    // TT_SIZE is the number of tables, one more than the last index.
    EXPECT_TRUE(Has(script, "TT_PTRCBUF  = 22;\nTT_SIZE     = 23;\n\nglobal MAXACPAR;\nMAXACPAR = 128;\n"));
    EXPECT_TRUE(Has(script, "ScaleInfo = [\n    1 ...\n    2     2 ...\n    2 ...\n    0 ...\n    3 ...\n    0];\n\n"));
    // The TT_ constants count from 0 but Matlab arrays from 1, hence TT_IO + 1. The value indices
    // shift likewise: t2 of Fabric is 1 in the interface document and 2 here, and X is 3 instead
    // of 2.
    EXPECT_TRUE(Has(script, R"(
t2_Fabric_test = TabTab(TT_IO + 1) +     2; % 00000 .. 65535
X_test         = TabTab(TT_IO + 1) +     3; % 00000 .. 01000
)"));
}

// Nothing here can run Basic, so this is all the checking that these modules get.
TEST_F(GeneratedText, BasicClasses) {
    MakeFuzzyInterfaces();
    // Both commands write TEST.cls, so the texts are copied; a reference to the first would not
    // outlast the second run.
    const std::string basic = Generate(CMD_GEN_VBCLASS, "TEST.cls");
    const std::string vba = Generate(CMD_GEN_VBACLASS, "TEST.cls");
    const std::string moduleHeader = Lines("VERSION 1.0 CLASS\nBEGIN\n  MultiUse = -1  'True\nEND\nOption Explicit\n");
    EXPECT_TRUE(vba.starts_with("'Attribute VB_Name = \"QvrTEST\"\r\n"));
    // Apart from the module header and the quotes before the Attribute lines, the two classes must
    // agree to the character. The checks below therefore look at one of them only.
    EXPECT_EQ(basic, moduleHeader + ReplaceAll(vba, "'Attribute", "Attribute"));
    // Fabric's two terms and X are three input values.
    EXPECT_TRUE(Has(basic, "If (NumIn <> 3) Then\n"));
    EXPECT_TRUE(Has(basic, "If (DataType <> 1026) Then\n"));
    // The class compares the names in the runtime file with those it was generated for, without
    // regard to case, and a single mismatch turns mvarOk off. The properties then do nothing.
    EXPECT_TRUE(Has(basic, R"(
            mvarOk = mvarOk And (Qvrun32.qvrGetIONameByIndex(mvarhqvr, 1, 34, ioName) = 1)
            mvarOk = mvarOk And (StrComp(ioName, "Fabric.t2", vbTextCompare) = 0)
)"));
    // An input can be set and read. The property after X belongs to an output and begins with Get,
    // so it has no Let.
    EXPECT_TRUE(Has(basic, R"(
Public Property Let X(Value As Long)
    If (mvarOk = True) Then
        Qvrun32.qvrSetCodeValue mvarhqvr, 2, Value
    End If
End Property
Public Property Get X() As Long
Attribute X.VB_Description = "Input variable of fuzzy logic system 'TEST.QVR'. Value range: 0 .. 1000"
    If (mvarOk = True) Then
        Qvrun32.qvrGetCodeValue mvarhqvr, 2, X, 0
    End If
End Property

Public Property Get Advice_t1() As Long
)"));
    // No trace buffer was asked for, so no trace function may be called.
    EXPECT_EQ(basic.find("qvrTrace"), std::string::npos);
}

TEST_F(GeneratedText, TheBasicModuleDeclaresWhatTheClassesCall) {
    MakeTwoRuleSystem(project);
    // Turned on so that the calls of the trace functions are compared as well.
    options.traceBuffer = true;
    // The path is relative, so the tests must start in the folder that contains src; otherwise
    // value() throws.
    const std::string module = ReadWholeFile("src/runtime/dll/Qvrun32.bas").value();
    const std::string exports = ReadWholeFile("src/runtime/dll/qvrun.def").value();
    // Both base types are generated, since the functions called for codes and for real values can
    // differ.
    for (const BaseType baseType : {BTYPE_16_BIT, BTYPE_DOUBLE}) {
        options.baseType = baseType;
        const std::vector<std::string> calls = Split(Generate(CMD_GEN_VBCLASS, "TEST.cls"), "Qvrun32.");
        // Guards against a loop that checks nothing. The first piece is the text before the first
        // call, which is why the loop skips it.
        ASSERT_GT(calls.size(), 10u);
        for (const std::string& call : std::span(calls).subspan(1)) {
            const std::string name = call.substr(0, call.find_first_of(" ("));
            // The module must hold both declarations, with and without PtrSafe. Neither text
            // contains the other, so one cannot pass for both.
            EXPECT_TRUE(Has(module, "Declare Function " + name + " Lib \"QVRUN32.DLL\""));
            EXPECT_TRUE(Has(module, "Declare PtrSafe Function " + name + " Lib \"QVRUN32.DLL\""));
            // The line break keeps a name from matching the start of a longer one.
            EXPECT_NE(exports.find(name + "\n"), std::string::npos) << name;
        }
    }
}

}  // namespace
}  // namespace qv
