// Which files the generator commands write, and when they refuse.
#include <gtest/gtest.h>

#include "base/bytes.h"
#include "support/project_maker.h"
#include "support/test_generator.h"
#include "support/texts.h"

namespace qv {
namespace {

// The box that ends the failures tested here. Where a refusal has a particular reason to show,
// that box comes before this one.
const Texts kFailureBox = {"182/103"};

// Runs the generator commands on a small project against a host that keeps files, boxes and
// questions in memory. The generator is a base class, so a test reaches project, options, engine
// and host as its own members and changes them before a run.
class GeneratorCommands : public testing::Test, public TestGenerator {
protected:
    // A refusal must return false, show exactly these boxes and leave neither a file nor a list
    // behind. Taking the boxes also empties them, so a test can call this again and again.
    void ExpectRefusal(int command, const Texts& boxes = kFailureBox) {
        EXPECT_FALSE(RunQuietly(command)) << command;
        EXPECT_EQ(TakeBoxes(), boxes) << command;
        EXPECT_TRUE(host.files.empty() && !host.list) << command;
    }

    // The base classes are constructed before the members, so project exists by the time this
    // builds the system in it.
    TwoRuleSystem system = MakeTwoRuleSystem(project);
};

TEST_F(GeneratorCommands, NameTheirFilesAfterTheChosenOne) {
    // With the listing on, the COBOL and runtime commands write a .CDF besides; C and Matlab do
    // not.
    SetSwitch(SUPPOPT_LISTING);
    // The companions follow from the chosen name. The dot in the folder a.b and the leading dot of
    // .c start no extension, so .H is appended to the whole name. COBOL adds a C to the stem, and
    // the C++ class puts Qvr before the file name but after the folder.
    const struct {
        int command;
        const char* chosen;
        Texts companions;
    } cases[] = {
        {CMD_GEN_C, "a.b/Sys", {"a.b/Sys.H"}},
        {CMD_GEN_C_ALIAS, ".c", {".c.H"}},
        {CMD_GEN_MATLAB, "a/Sys.m", {}},
        {CMD_GEN_COBOL, "a/Seven77.CBL", {"a/Seven77C.CPY", "a/Seven77.CDF"}},
        {CMD_GEN_RUNTIME, "a/Sys.QVR", {"a/Sys.IO", "a/Sys.CDF"}},
        {CMD_GEN_VBACLASS, "a/Sys.QVR", {"a/Sys.IO", "a/Sys.cls", "a/Sys.CDF"}},
        {CMD_GEN_CPPCLASS, "a/Sys.QVR", {"a/Sys.IO", "a/QvrSys.cpp", "a/QvrSys.h", "a/Sys.CDF"}},
    };
    // Bound by value, because the chosen name is inserted into the row's list below.
    for (auto [command, chosen, files] : cases) {
        host.chosenNames = {chosen};
        files.insert(files.begin(), chosen);
        // The qualifier is needed: testing::Test has a member called Run too, and the plain name
        // would be ambiguous.
        ASSERT_TRUE(TestGenerator::Run({command})) << chosen;
        EXPECT_EQ(host.list->files, files);
        // Equal sizes show that no unlisted file was written, and that the files of the run before
        // are gone.
        EXPECT_EQ(host.files.size(), files.size());
    }
    // These are the files of the last row. The file takes its name from the chosen Sys, but the
    // class from the project TEST.
    EXPECT_NE(File("a/QvrSys.cpp").find("#include \"QvrSys.h\""), std::string::npos);
    EXPECT_NE(File("a/QvrSys.h").find("class CQvrTEST"), std::string::npos);
}

TEST_F(GeneratorCommands, QuietNamesGoToTheGivenFolderExceptForMatlab) {
    host.defaultFolder = "default/";
    // A request holds the command, whether it is quiet, and the folder. An empty folder falls back
    // on the default one, and Matlab uses the default even when given another.
    for (const auto& [request, path] : {std::pair<GenRequest, const char*>{{CMD_GEN_C, true, "out"}, "out/TEST.C"},
                                        {{CMD_GEN_RUNTIME, true, ""}, "default/TEST.QVR"},
                                        {{CMD_GEN_MATLAB, true, "out"}, "default/TEST.m"}}) {
        ASSERT_TRUE(TestGenerator::Run(request));
        EXPECT_EQ(host.list->files[0], path);
    }
    EXPECT_TRUE(host.proposals.empty());
}

TEST_F(GeneratorCommands, CancellingIsAFailureExceptForCAndMatlab) {
    // No name has been chosen in the host, which stands for a cancelled file dialog.
    for (const int command : {CMD_GEN_C, CMD_GEN_MATLAB, CMD_GEN_COBOL, CMD_GEN_RUNTIME}) {
        const bool isHarmless = command == CMD_GEN_C || command == CMD_GEN_MATLAB;
        EXPECT_EQ(TestGenerator::Run({command}), isHarmless);
        EXPECT_EQ(TakeBoxes(), isHarmless ? Texts{} : kFailureBox);
        EXPECT_TRUE(host.files.empty() && !host.list);
    }
}

TEST_F(GeneratorCommands, AnyFileThatCannotBeWrittenIsAFailure) {
    SetSwitch(SUPPOPT_LISTING);
    // Besides the Matlab script, the file that fails is a companion and not the chosen one, so an
    // error in a later file must count as well.
    const std::pair<int, const char*> cases[] = {
        {CMD_GEN_C, "TEST.H"},         {CMD_GEN_MATLAB, "TEST.m"},      {CMD_GEN_COBOL, "TESTC.CPY"},
        {CMD_GEN_RUNTIME, "TEST.CDF"}, {CMD_GEN_CPPCLASS, "QvrTEST.h"}, {CMD_GEN_VBCLASS, "TEST.cls"},
    };
    for (const auto& [command, file] : cases) {
        host.unwritable = file;
        EXPECT_FALSE(RunQuietly(command)) << file;
        EXPECT_EQ(TakeBoxes(), kFailureBox);
        // Unlike ExpectRefusal, this does not ask that no file exists, only that none is listed.
        EXPECT_FALSE(host.list);
    }
}

TEST_F(GeneratorCommands, RefuseWhatCouldNotRun) {
    ExpectRefusal(CMD_GEN_KBM);
    // The C function bears the project's name in lower case: switch is a keyword, log belongs to
    // the C library, and com is a function that the generated code calls itself.
    for (const char* name : {"", "3AXES", "SWITCH", "LOG", "COM"}) {
        engine.source.SetName(name);
        ExpectRefusal(CMD_GEN_C);
    }
    // Without a valid name again, the refusals below would prove nothing about their own causes.
    engine.source.SetName("TEST");

    host.chosenNames = {"TEST.h"};  // the header would overwrite the source
    EXPECT_FALSE(TestGenerator::Run({CMD_GEN_C}));
    EXPECT_EQ(TakeBoxes(), kFailureBox);

    options.baseType = BTYPE_8_BIT;
    // The variables have to follow the new base type before the generator sees them. The 8-bit
    // type then stays set for the rest of the test.
    LvListAdaptToTarget(project);
    ExpectRefusal(CMD_GEN_COBOL);

    system.y.method = ITFC_OUT_COA;
    ExpectRefusal(CMD_GEN_C);
    ExpectRefusal(CMD_GEN_RUNTIME);
}

TEST_F(GeneratorCommands, OnlineCodeMustFitItsTableMemory) {
    options.onlineCode = options.qvlBuffer = true;
    engine.host.compressedText->resize(54000);
    // The first box gives the size needed and the limit: 66560 is more than 65535, the highest
    // 16-bit number.
    ExpectRefusal(CMD_GEN_C, {"350/313 66560 65535", "182/103"});
}

TEST_F(GeneratorCommands, RuntimeFileIsTheImage) {
    ASSERT_TRUE(RunQuietly(CMD_GEN_RUNTIME));
    // Reads the 16-bit word at a word index, so index 23 is byte 46.
    const auto word = [&](int index) { return ByteReader(AsBytes(File("TEST.QVR")).subspan(2 * index)).U16(); };
    // The image opens with 23 table offsets of 2 bytes each, so the first table starts at 46. The
    // word read at index 23 below is therefore the first of the state table.
    EXPECT_EQ(word(TT_STATE), 46);
    EXPECT_EQ(word(TT_IO), 62);
    EXPECT_EQ(word(23), 0x0203);
    EXPECT_EQ(host.list->files, (Texts{"TEST.QVR", "TEST.IO"}));
    EXPECT_EQ(host.list->firstSize, File("TEST.QVR").size());
    EXPECT_EQ(host.list->secondSize, 0u);
}

TEST_F(GeneratorCommands, AListingOnItsOwnAsksForItsName) {
    // No command runs here to load the project, so the test does it before building an image
    // itself.
    Load();
    const RuntimeImage image = ImgBuild(context(), kFullTableList, IMG_STATE_COLDRED, 0).value();
    // No name was chosen: cancelling counts as success and lists nothing.
    EXPECT_TRUE(GenAskMemListing(context(), host, kFullTableList, image));
    EXPECT_FALSE(host.list);
    host.chosenNames = {"DUMP.CDF"};
    EXPECT_TRUE(GenAskMemListing(context(), host, kFullTableList, image));
    // 002E is 46, the start of the state table. Built with IMG_STATE_COLDRED it begins with 0202,
    // where the runtime file has 0203.
    EXPECT_NE(File(host.list->files.at(0)).find("\n002E: 0202"), std::string::npos);
}

TEST_F(GeneratorCommands, CobolAsksAboutLongFileNames) {
    using enum GenHost::Answer;
    engine.source.SetName("ELEVATOR");
    host.chosenNames = {"ELEVATOR.CBL", "LIFTCONTROL.CBL"};
    // Stems longer than seven letters raise a question. Retry asks for a name again, with the same
    // proposal cut to seven. Ignore keeps the long name, but the copy file still uses seven
    // letters and its C: LIFTCON + C.
    host.answers = {Retry, Ignore};
    ASSERT_TRUE(TestGenerator::Run({CMD_GEN_COBOL}));
    EXPECT_EQ(host.proposals, (Texts{"ELEVATO", "ELEVATO"}));
    EXPECT_EQ(host.list->files, (Texts{"LIFTCONTROL.CBL", "LIFTCONC.CPY"}));

    host.chosenNames = {"ELEVATOR.CBL"};
    host.answers = {Abort};
    EXPECT_FALSE(TestGenerator::Run({CMD_GEN_COBOL}));
}

TEST_F(GeneratorCommands, CobolDataNamesMustBeValidAndDistinct) {
    LingVar& fuzzy = AddVariable(project, "a", ITFC_KIND_INPUT, ITFC_IN_FUZZY);
    AddEvenTerms(fuzzy, 2);
    system.y.name = "A_t1";  // not next to the value it meets
    // Names are compared as COBOL sees them, with hyphens for underscores and without regard to
    // case, so a.t1 and A_t1 are both A-T1.
    ExpectRefusal(CMD_GEN_COBOL, {"185/113 A-T1 A-T1", "182/103"});
    system.y.name = "_y";
    ExpectRefusal(CMD_GEN_COBOL, {"185/112 _y", "182/103"});
    // Made valid again, so that the next refusals come from the term's name.
    system.y.name = "y";
    fuzzy.terms[1]->name = "t2_";
    ExpectRefusal(CMD_GEN_COBOL, {"185/115 a-t2_", "182/103"});
    fuzzy.name = "fifteen_letters";
    fuzzy.terms[0]->name = "as_many_as_that";
    // 15 letters, a hyphen and 15 more make 31, one above the limit of 30 that the box names.
    ExpectRefusal(CMD_GEN_COBOL, {"185/114 30 FIFTEEN-LETTERS-AS-MANY-AS-THAT", "182/103"});
}

TEST_F(GeneratorCommands, CobolDataNamesMustNotBeWordsOfCobolOrOfTheProgram) {
    // A name is refused when the whole of it is taken, or when it has no letter at all. The names
    // accepted further down merely contain such a word or number.
    const std::pair<const char*, const char*> cases[] = {
        {"error", "185/116 ERROR"},
        {"Value", "185/116 VALUE"},
        {"low_value", "185/116 LOW-VALUE"},
        {"flags", "185/116 FLAGS"},
        {"QVRTAB_ITEM", "185/116 QVRTAB-ITEM"},
        {"test_in", "185/116 TEST-IN"},  // the input record, for the project TEST
        {"2024", "185/117 2024"},
    };
    for (const auto& [name, box] : cases) {
        system.y.name = name;
        ExpectRefusal(CMD_GEN_COBOL, {box, "182/103"});
    }
    for (const char* name : {"error_code", "test_in2", "DISTANCE", "x2024"}) {
        system.y.name = name;
        host.chosenNames = {"TEST.CBL"};
        EXPECT_TRUE(TestGenerator::Run({CMD_GEN_COBOL})) << name;
        EXPECT_EQ(TakeBoxes(), Texts{}) << name;
    }
}

// A crisp value and a term value, or two term values, that generated code would publish under one name.
TEST_F(GeneratorCommands, RefuseToGiveTwoValuesOneName) {
    AddEvenTerms(AddVariable(project, "a", ITFC_KIND_INPUT, ITFC_IN_FUZZY), 2);
    // C and Matlab put the term first and append the project, so a.t1 becomes t1_a_test and meets
    // a crisp t1_a. The classes put the variable first, giving a_t1. Case separates names in C,
    // C++ and Matlab but not in Basic, hence the different outcomes for A_t1 and A_T1.
    const struct {
        int command;
        const char* crispName;
        const char* box;  // none where the names differ
    } cases[] = {
        {CMD_GEN_C, "t1_a", "166/118 a.t1 t1_a t1_a_test"},
        {CMD_GEN_MATLAB, "t1_a", "166/118 a.t1 t1_a t1_a_test"},
        {CMD_GEN_CPPCLASS, "a_t1", "166/118 a.t1 a_t1 a_t1"},
        {CMD_GEN_CPPCLASS, "A_t1", nullptr},
        {CMD_GEN_VBCLASS, "A_T1", "166/118 a.t1 A_T1 a_t1"},
        {CMD_GEN_VBACLASS, "a_t2", "166/118 a.t2 a_t2 a_t2"},
        {CMD_GEN_C, "a_t1", nullptr},
        {CMD_GEN_MATLAB, "t1_A", nullptr},
    };
    for (const auto& [command, crispName, box] : cases) {
        system.x.name = crispName;
        if (box) {
            ExpectRefusal(command, {box, "182/103"});
        } else {
            EXPECT_TRUE(RunQuietly(command)) << crispName;
            EXPECT_EQ(TakeBoxes(), Texts{}) << crispName;
        }
    }

    // Without public i/o the C values are parameters, named by their numbers.
    system.x.name = "t1_a";
    options.publicIo = 0;
    EXPECT_TRUE(RunQuietly(CMD_GEN_C));
    EXPECT_EQ(TakeBoxes(), Texts{});
}

}  // namespace
}  // namespace qv
