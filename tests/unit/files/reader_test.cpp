/*
 * Runs ReadProjectText on small project texts and compares messages, boxes and the resulting
 * project with what is expected. Lvar and Block write single objects, File sets them into a
 * complete project with a fixed line for each part, and Reading reads that text on construction
 * and turns the outcome into short strings. Because the line numbers are fixed, a test can state
 * exactly where a message belongs. The variables a, b and z and a closing remark follow the parts
 * under test, so their presence shows that the reader found its way back after an error.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/text.h"
#include "model/records/grid.h"
#include "support/project_text.h"
#include "support/texts.h"

namespace qv {
namespace {

// Rules name terms by number from 1, so lo is 1 and hi is 2 in the rule strings below; 0 means
// that the input has no condition.
constexpr char kTerms[] =
    "TERM { TERMNAME = lo; POINTS = (0, 1), (1, 0); } TERM { TERMNAME = hi; POINTS = (0, 0), (1, 1); }";

// The items come behind the default LVRANGE, so a case can bring a second LVRANGE of its own, and
// the later one counts. By default the values 0 to 1 cover the codes 0 to 65535.
std::string Lvar(const std::string& name, const std::string& items = kTerms) {
    return "LVAR { NAME = " + name + "; LVRANGE = MIN(0), MAX(1), MINDEF(0), MAXDEF(65535), DEFAULT_OUTPUT(0); " +
           items + " }";
}

// The head stands before the rules because a rule is resolved against the lists read so far. With
// the default head, a is column 0, b is column 1 and z is output 0.
std::string Block(const std::string& rules, const std::string& head = "INPUT = a, b; OUTPUT = z;") {
    return "RULEBLOCK { " + head + " RULES { " + rules + " } }";
}

// Each part has a line of its own: header 2, options 3, variables 5, objects 7.
struct File {
    std::string header = "SHELL = QUORVEL;";
    std::string options;
    std::string variables;
    std::string objects;

    std::string Text() const {
        return "PROJECT { NAME = T.QVL;\n" + header + "\nSHELLOPTIONS { " + options +
               " }\nMODEL { VARIABLE_SECTION {\n" + variables + "\n" + Lvar("a") + Lvar("b") + Lvar("z") +
               " } OBJECT_SECTION {\n" + objects + "\nREMARK { TEXT = last; } } } }";
    }
};

constexpr char kImport[] = "";

struct Reading : TestProject {
    explicit Reading(const File& file) : Reading(file.Text().c_str()) {}
    // The project comes from the base class and is therefore complete before the read that
    // initializes result.
    explicit Reading(const char* text) : result(ReadProjectText(project, text)) {}

    // "line:id line:id"
    std::string Messages() const {
        Texts texts;
        for (const QvlMessage& message : result.messages)
            texts.push_back(Format("%u:%d", message.line, message.id));
        return Join(texts, " ");
    }
    // "line:id arguments", with the arguments joined by commas.
    Texts Lines() const {
        Texts texts;
        for (const QvlMessage& message : result.messages)
            texts.push_back(Format("%u:%d %s", message.line, message.id, Join(message.arguments, ",").c_str()));
        return texts;
    }
    // The remark is the last object of the text, so finding it at the back proves that the reader
    // was in step again. A text not made by File has no such remark.
    bool ReachedTheEnd() const {
        return result.accepted && !project.remarks().empty() && project.remarks().back()->text == "last";
    }
    LingVar& Variable(std::string_view name) const { return *LvListFindByName(project, name); }
    // "conditions>output.term@dos"
    Texts Rules() const {
        Texts texts;
        for (const Rule& rule : project.ruleBlocks().at(0)->rules)
            texts.push_back(
                Format("%d%d>%d.%d@%g", rule.ifPart[0], rule.ifPart[1], rule.output, rule.outputTerm, rule.dos));
        return texts;
    }

    QvlReadResult result;
};

// The message number follows the construct that is open when the error is met: a bad item directly
// in an LVAR gives 209, one inside its TERM gives 214. A misspelled TREM costs a single 209
// although its braces hold further items, so the reader must skip the block as a whole.
TEST(Reader, ASyntaxErrorCostsOneBoxOneLineAndNoSoundObject) {
    const struct {
        File file;
        unsigned line;
        int message;
    } cases[] = {
        {{.header = "SHELL = QUORVEL; VERSION = 7;"}, 2, 200},
        {{.header = "SHELL = QUORVEL; COMMENTTEXT { words }"}, 2, 200},
        {{.options = "SPEED = 3; COMMENTS = OFF;"}, 3, 201},
        {{.options = "PUBLIC_IO = ON COMMENTS = OFF;"}, 3, 201},
        {{.options = "ONLINE_TRACE_BUFFER = (ON, PAR(x));"}, 3, 201},
        {{.options = "C_TYPE = C99;"}, 3, 205},
        {{.options = "PUBLIC_IO = 1;"}, 3, 206},
        {{.options = "QVL_BUFFER = (yes, PAR(1));"}, 3, 206},
        {{.options = "BTYPE = 64_BIT;"}, 3, 208},
        {{.variables = Lvar("v", "RESOLUTION = XGRID(1), YGRID(1), SHOWGRID(no), SNAPTOGRID(ON);")}, 5, 206},
        {{.variables = Lvar("v", "RESOLUTION = XGRID(1), YGRID(1), SHOWGRID(ON), SNAPTOGRID();")}, 5, 206},
        {{.variables = Lvar("v", "COLOR = RED(1), BLUE(2);")}, 5, 209},
        {{.variables = Lvar("v", "POINTS = (0, 0);")}, 5, 209},
        {{.variables = Lvar("v", "TREM { TERMNAME = t; COLOR = RED(1), GREEN(1), BLUE(1); }")}, 5, 209},
        {{.variables = "LVAR { BASEVAR = m; " + std::string(kTerms) + " }"}, 5, 209},
        {{.variables = Lvar("-5")}, 5, 209},
        {{.variables = "LVAR NAME = v; " + std::string(kTerms) + " }"}, 5, 209},
        {{.variables = "LVAR { NAME = v; TERM { TERMNAME = t; }"}, 6, 209},
        {{.variables = "VARIABLE { NAME = v; }"}, 5, 212},
        {{.variables = "LVAR { NAME = v; } " + std::string(kTerms) + " }"}, 5, 212},
        {{.variables = Lvar("v", "TERM { POINTS = (0, 0) (1, 1); SHAPE = LINEAR; }")}, 5, 214},
        {{.variables = Lvar("v", "TERM { INVERSE = OFF; }")}, 5, 214},
        {{.variables = "LVAR { NAME = v; TERM { TERMNAME = t;"}, 6, 214},
        {{.objects = "REMARK { POS = 1; TEXT = x; }"}, 7, 213},
        {{.objects = "GROUP { POS = 1, 2; }"}, 7, 216},
        {{.objects = "INTERFACE INPUT = (a, CMBF); }"}, 7, 217},
        {{.objects = Block("", "AGGREGATION = (PROD, PAR(0));")}, 7, 207},
        {{.objects = Block("", "RESULT_AGGR = MIN;")}, 7, 207},
        {{.objects = Block("", "INPUT = a b;")}, 7, 218},
        {{.objects = Block("", "POS = 0, 0; INPUT = a;")}, 7, 218},
        {{.objects = Block("IF a lo THEN z = lo WITH 1;")}, 7, 219},
        {{.objects = "RULEBLOCK { RULES {"}, 8, 219},
        {{.objects = "INTERFACE { POS = a, b; }"}, 7, 220},
        {{.objects = "INTERFACE { INPUT = (a, COM); }"}, 7, 227},
        {{.objects = "INTERFACE { OUTPUT = (z, FCOA); }"}, 7, 228},
    };
    for (const auto& [file, line, message] : cases) {
        // The whole text is printed with a failure, since the cases have no names.
        SCOPED_TRACE(file.Text());
        Reading reading(file);
        EXPECT_EQ(reading.user.TakeBoxes(), Texts{Format("140/255 %u", line)});
        EXPECT_EQ(reading.Messages(), Format("%u:%d", line, message));
        EXPECT_TRUE(reading.ReachedTheEnd());
        // The variable a stands directly behind the variables part, so an unclosed or surplus
        // brace there must not swallow it.
        EXPECT_TRUE(LvListFindByName(reading.project, "a"));
    }
}

TEST(Reader, TheItemsAndRulesAroundASyntaxErrorAreKept) {
    // Two of the errors are missing semicolons, and the statements on both sides still count. The
    // rule with no term behind "a =" is dropped alone, which leaves three of four.
    const Reading reading({.options = "PUBLIC_IO = ON COMMENTS = OFF;",
                           .objects = "INTERFACE { INPUT = (a, COM); POS = 3, 4; }" +
                                      Block("IF a = lo THEN z = lo WITH 1; IF a = THEN z = hi WITH 1;"
                                            "IF a = hi THEN z = hi WITH 1 IF b = hi THEN z = lo WITH 1;")});
    EXPECT_TRUE(reading.project.options.publicIo);
    EXPECT_FALSE(reading.project.options.comments);
    // COM is refused for an input, yet the interface is kept with CMBF and its position is still
    // applied.
    EXPECT_EQ(reading.Variable("a").method, ITFC_IN_CMBF);
    EXPECT_EQ(reading.Variable("a").placement.y, 4);
    EXPECT_EQ(reading.Rules(), (Texts{"10>0.1@1", "20>0.2@1", "02>0.1@1"}));
}

TEST(Reader, AListBehindTheRulesCannotShiftTheirColumns) {
    // Inputs are kept in sorted order, so taking in a afterwards would move b from column 0 to
    // column 1 and the stored 2 would then speak of a. The late list is therefore ignored.
    const Reading reading(
        {.objects = "RULEBLOCK { INPUT = b; OUTPUT = z; RULES { IF b = hi THEN z = lo WITH 1; } INPUT = a; }"});
    EXPECT_EQ(reading.project.ruleBlocks().at(0)->inputs, std::vector{&reading.Variable("b")});
    EXPECT_EQ(reading.Rules(), Texts{"20>0.1@1"});
}

TEST(Reader, FindingsAreListedWithoutABox) {
    // One point and 257 more make 258, which is more than a term takes.
    const std::string manyPoints = "TERM { TERMNAME = t; POINTS = (0, 0)" + Join(Texts(257, ", (1, 1)"), "") + "; }";
    const struct {
        File file;
        // Repeated numbers stand for separate findings. "INPUT = a, nobody, a; OUTPUT = a;" gives
        // three 218: an unknown name, a repeated one, and an output that is already an input. An
        // empty string means that the oddity is passed over silently, as with a second variable
        // called a.
        const char* messages;
    } cases[] = {
        {{.header = "SHELL = QUORVEL; /* * \n **/ @ \n\n\n #"}, "3:221 6:221"},
        {{.header = "SHELL = QUORVEL; CREATED = " + std::string(200, '7') + ";"}, "2:239"},
        {{.variables = Lvar(std::string(200, 'v'))}, "5:202"},
        {{.variables = Lvar("a")}, ""},
        {{.variables = Lvar("v", "DDECONNECT = maybe;")}, ""},
        {{.variables = Lvar("v", "LVRANGE = MIN(1), MAX(1), MINDEF(0), MAXDEF(9), DEFAULT_OUTPUT(0);")}, "5:209"},
        {{.variables = Lvar("v", "LVRANGE = MIN(0), MAX(1e999), MINDEF(0), MAXDEF(9), DEFAULT_OUTPUT(0);")}, "5:209"},
        {{.variables = Lvar("v", "TERM { TERMNAME = t; POINTS = (1, 0), (0, 1); }")}, "5:214"},
        {{.variables = Lvar("v", manyPoints)}, "5:230"},
        {{.variables = Lvar("v", "TERM { TERMNAME = sixteen_letters_; INVERSE = ON; }")}, "5:235"},
        {{.variables = Lvar("v", "TERM { TERMNAME = t; SHAPE = LINEAR; SHAPE = LINEAR_NEGATIVE; }")}, "5:469"},
        {{.objects = "INTERFACE { INPUT = (nobody, CMBF); }"}, "7:223"},
        {{.objects = "INTERFACE { INPUT = (a, CMBF); } INTERFACE { OUTPUT = (a, COM); }"}, "7:223"},
        {{.objects = "INTERFACE { INPUT = (a, CMBF); PARAMSTR = (text); }"}, "7:220"},
        {{.objects = Block("", "INPUT = a, nobody, a; OUTPUT = a;")}, "7:218 7:218 7:218"},
        {{.objects = Block("IF a = mid THEN z = mid WITH 1;")}, "7:224 7:224"},
        {{.objects = Block("IF a = lo THEN z = lo WITH 1.5;")}, "7:231"},
        {{.objects = Block("IF z = lo THEN a = lo WITH 1;")}, ""},
        {{.header = kImport, .objects = Block("IF z = lo THEN z = lo WITH 1;")}, "7:225"},
        {{.header = kImport, .objects = "REMARK { POS = 20000, 5; } REMARK { POS = 20000, -20000; }"}, "7:229"},
    };
    for (const auto& [file, messages] : cases) {
        SCOPED_TRACE(file.Text());
        const Reading reading(file);
        EXPECT_TRUE(reading.user.shown.empty());
        EXPECT_EQ(reading.Messages(), messages);
        EXPECT_TRUE(reading.ReachedTheEnd());
        // A rule with a finding is dropped, not repaired: WITH 1.5 is not cut to 1. Cases without
        // a block pass through here without a check.
        for (const RuleBlock* block : reading.project.ruleBlocks())
            EXPECT_TRUE(block->rules.empty());
    }
}

TEST(Reader, AFileThatIsNoProjectOrEndsEarlyIsReported) {
    for (const char* text : {"", "Dear reader", "PROJECT { TITLE =x; }"}) {
        Reading reading(text);
        EXPECT_EQ(reading.user.TakeBoxes(), Texts{"140/255 1"}) << text;
        EXPECT_EQ(reading.Messages(), "1:200") << text;
    }

    // Cut behind a rule, or inside the next one: the complete rules stay with their block.
    const std::string whole =
        File{.objects = Block("IF a = lo THEN z = lo WITH 1;\nIF b = hi THEN z = hi WITH 0.5;\nIF a = hi")}.Text();
    const struct {
        // The text is kept up to and including the first place where this string occurs. "WITH 0."
        // cuts through the number 0.5, and the rule must then be left out and not stored with a
        // degree of 0.
        const char* end;
        Texts rules;
    } cuts[] = {
        {"WITH 1;\n", {"10>0.1@1"}},
        {"IF b = hi THEN z", {"10>0.1@1"}},
        {"WITH 0.", {"10>0.1@1"}},
        {"WITH 0.5;\n", {"10>0.1@1", "02>0.2@0.5"}},
        {"WITH 0.5;\nIF a = hi", {"10>0.1@1", "02>0.2@0.5"}},
    };
    for (const auto& [end, rules] : cuts) {
        SCOPED_TRACE(end);
        Reading cut(whole.substr(0, whole.find(end) + std::string_view(end).size()).c_str());
        // The read is refused as a whole, but what was complete before the cut remains in the
        // project: the three variables and the finished rules.
        EXPECT_FALSE(cut.result.accepted);
        EXPECT_EQ(cut.user.TakeBoxes().size(), 1u);
        EXPECT_EQ(cut.project.variables().size(), 3u);
        EXPECT_EQ(cut.Rules(), rules);
    }
    EXPECT_EQ(Reading({.objects = Block("")}).Rules(), Texts{}) << "the unfinished rules came back in the next file";
    // Nor does a repetition cut short change the rule that it repeats.
    const std::string repeated =
        File{.header = kImport, .objects = Block("IF a = lo THEN z = lo WITH 1;\nIF a = lo THEN z = lo WITH 0.25;")}
            .Text();
    // The cut falls between the 2 and the 5 of 0.25. Were the repetition merged before its
    // semicolon, the first rule would show 0.2 and not 1.
    EXPECT_EQ(Reading(repeated.substr(0, repeated.find("WITH 0.2") + 8).c_str()).Rules(), Texts{"10>0.1@1"});
    // A finding that stops an import keeps the rules before it as well.
    const Reading stopped(
        {.header = kImport, .objects = Block("IF a = lo THEN z = lo WITH 1; IF a = hi THEN b = lo WITH 1;")});
    EXPECT_FALSE(stopped.result.accepted);
    EXPECT_EQ(stopped.Rules(), Texts{"10>0.1@1"});
}

TEST(Reader, SomeFindingsStopIt) {
    const struct {
        File file;
        const char* messages;
        Texts boxes;
    } cases[] = {
        {{.objects = "INTERFACE { OUTPUT = (z, HYPERCOM); }"}, "7:233", {"144/234"}},
        {{.objects = "INTERFACE { INPUT = (a, DISPLAY); }"}, "7:236"},
        {{.objects = "INTERFACE { OUTPUT = (z, FORCE); }"}, "7:237"},
        {{.header = kImport, .objects = Block("IF a = lo THEN b = lo WITH 1;")}, "7:226"},
        {{.objects = Block("", "OUTPUT = b, z;")}, "7:218"},
    };
    for (const auto& [file, messages, boxes] : cases) {
        // The constructor reads at once, so a small text goes first and the limits are set
        // afterwards. The read that counts is the one below, which replaces the result.
        Reading reading("ONLINE {}");
        reading.limits.methodMask = 0xFFF;
        // One output per rule block makes "OUTPUT = b, z;" one too many.
        reading.limits.overrides[RESTR_RBOUTPUTS] = 1;
        reading.result = ReadProjectText(reading.project, file.Text());
        EXPECT_EQ(reading.Messages(), messages);
        EXPECT_EQ(reading.user.TakeBoxes(), boxes);
        EXPECT_FALSE(reading.result.accepted);
        EXPECT_EQ(reading.project.variables().size(), 3u);
        EXPECT_TRUE(reading.project.remarks().empty());
    }
}

TEST(Reader, RulesFollowTheSortedListsAndShareTheirConditions) {
    // The lists are sorted by name, whatever their order in the text: a and b are columns 0 and 1,
    // y and z are outputs 0 and 1. Each conclusion becomes a rule with the shared condition, so b
    // = hi AND a = lo gives 12 twice.
    const Reading reading({.variables = Lvar("y"),
                           .objects = Block("IF b = hi AND a = lo THEN z = lo WITH 0.3 AND y = hi WITH 1 AND y = lo;"
                                            "IF a = hi THEN z = lo WITH 1 AND z = mid WITH 1 AND y = lo WITH 1;",
                                            "OUTPUT = z, y; INPUT = b, a;")});
    // A degree of 0.3 is stored as 0.296875, which is 76/256. "y = lo" without WITH yields no
    // rule, and neither does the unknown term mid. The conclusion behind mid is lost with it,
    // while the one before it stays.
    EXPECT_EQ(reading.Rules(), (Texts{"12>1.1@0.296875", "12>0.2@1", "20>1.1@1"}));
}

TEST(Reader, OnlyAnImportMergesRepeatedRules) {
    const std::string rules = Block(
        "IF a = lo THEN z = lo WITH 1; IF b = lo THEN z = lo WITH 1;"
        "IF a = lo THEN z = lo WITH 0.5 : OPEN (0.25, 0.75);");
    // In a project of the program's own, the repeated rule stays as a third entry.
    EXPECT_EQ(Reading({.objects = rules}).Rules().size(), 3u);

    Reading imported({.header = "SHELL = OTHER;", .objects = rules});
    EXPECT_TRUE(imported.result.foreignShell);
    EXPECT_EQ(imported.user.TakeBoxes(), Texts{"140/10"});
    // The repetition overwrites the degree and the OPEN values of the first rule and leaves it in
    // its place, so a = lo still comes before b = lo.
    EXPECT_EQ(imported.Rules(), (Texts{"10>0.1@0.5", "01>0.1@1"}));
    EXPECT_EQ(imported.project.ruleBlocks()[0]->rules[0].openHigh, 0.75);
}

// The codes must lie within the base type and the minimum below the maximum. In an 8-bit file 300
// and 1000 are both above 255, and the pair comes back as 254 and 255. With 500 and 400 in a
// 16-bit file it is 499 and 500, while 0 and 0 open the full range.
TEST(Reader, AnImportFitsTheCodesToTheFilesOwnBaseType) {
    const struct {
        const char* options;
        const char* codes;
        int minDef, maxDef;
    } cases[] = {
        {"", "MINDEF(0), MAXDEF(0)", 0, 65535},
        {"", "MINDEF(500), MAXDEF(400)", 499, 500},
        {"", "MINDEF(-5), MAXDEF(70000)", 0, 65535},
        {"BTYPE = 8_BIT;", "MINDEF(300), MAXDEF(1000)", 254, 255},
        {"BTYPE = 32_BIT;", "MINDEF(10), MAXDEF(1000)", 0, 65535},  // becomes DOUBLE, which takes all codes
    };
    for (const auto& [options, codes, minDef, maxDef] : cases) {
        // A first read with 8 bits comes before each case. The cases without a BTYPE still expect
        // codes up to 65535, so what the earlier file left behind must not decide.
        Reading reading({.options = "BTYPE = 8_BIT;"});
        reading.project.Clear();
        const std::string range = Format("LVRANGE = MIN(0), MAX(1), %s, DEFAULT_OUTPUT(0);", codes);
        ReadProjectText(reading.project, File{kImport, options, Lvar("v", range)}.Text());
        EXPECT_EQ(reading.Variable("v").minDef, minDef) << codes;
        EXPECT_EQ(reading.Variable("v").maxDef, maxDef) << codes;
    }
}

TEST(Reader, LimitsAreReportedOnceAndTheRestIsRead) {
    std::string variables, terms, blocks;
    // With no items these variables have no terms, which keeps the text short. Together with a, b
    // and z the section holds 263 variables, eight over the limit.
    for (int i = 0; i < 260; ++i)
        variables += Lvar(Format("v%d", i), "");
    for (int i = 0; i < 40; ++i) {
        terms += Format("TERM { TERMNAME = t%d; }", i);
        blocks += Block("IF a = lo THEN z = lo WITH 1;");
    }

    Reading manyVariables({.variables = variables});
    EXPECT_EQ(manyVariables.user.TakeBoxes(), Texts{"140/442 255"});
    EXPECT_EQ(manyVariables.project.variables().size(), 255u);

    Reading others({.header = kImport, .variables = Lvar("v", terms), .objects = blocks});
    EXPECT_EQ(others.user.TakeBoxes(), (Texts{"140/451 32", "140/325 32"}));
    EXPECT_EQ(others.Variable("v").terms.size(), 32u);
    EXPECT_EQ(others.project.ruleBlocks().size(), 32u);
    // The limits are told to the user in the boxes and leave nothing in the message list.
    EXPECT_EQ(others.Messages(), "");
    EXPECT_TRUE(others.ReachedTheEnd());
}

// Each line carries the names and, where numbers were changed, the old values before the new ones:
// "v,500,500,499,500" is the pair 500 and 500 turned into 499 and 500.
TEST(Reader, EveryVariableAndTermThatIsFittedIsNamed) {
    // The point at 0.3 is the one that tells: it lies on a grid of 0.1 but has to move on a grid
    // of 1, or when just two codes are left.
    const std::string triangle = "TERM { TERMNAME = t; POINTS = (0, 0), (0.3, 1), (1, 0); }";
    std::string twenty = "TERM { TERMNAME = t; POINTS = (0, 0)";
    // Points 1 to 19 join the first one to make twenty in rising order, with degrees alternating
    // between 1 and 0. The expected "20,16" gives the number found and the number kept.
    for (int at = 1; at < 20; ++at)
        twenty += Format(", (%g, %d)", at / 19.0, at % 2);
    twenty += "; }";
    const struct {
        const char* what;
        std::string variable;
        Texts lines;
    } cases[] = {
        {"an empty code range",
         Lvar("v", "LVRANGE = MIN(0), MAX(1), MINDEF(500), MAXDEF(500), DEFAULT_OUTPUT(0); " + triangle),
         {"5:241 v,500,500,499,500", "5:243 t,v"}},
        {"a grid beyond the range",
         Lvar("v", "RESOLUTION = XGRID(1e308), YGRID(0.5), SHOWGRID(ON), SNAPTOGRID(ON); " + triangle),
         {"5:242 v,1e+308,0.5,1,0.5", "5:243 t,v"}},
        {"points beyond what a term holds", Lvar("v", twenty), {"5:230 t,v,20,16"}},
        {"a single point", Lvar("v", "TERM { TERMNAME = t; POINTS = (0.5, 1); }"), {"5:244 t,v"}},
        {"a range that is refused",
         "LVAR { NAME = v; LVRANGE = MIN(0), MAX(1e999), MINDEF(0), MAXDEF(9), DEFAULT_OUTPUT(0);"
         "TERM { TERMNAME = t; POINTS = (-70000, 0), (5, 1), (70000, 0); } }",
         {"5:209 ", "5:243 t,v"}},
        {"a grid that it keeps, and points on it",
         Lvar("v",
              "RESOLUTION = XGRID(0.1), YGRID(0.5), SHOWGRID(ON), SNAPTOGRID(ON);"
              "TERM { TERMNAME = t; POINTS = (0, 0), (0.3, 1), (1, 0); }"),
         {}},
        {"points between the codes", Lvar("v", "TERM { TERMNAME = t; POINTS = (0, 0), (0.3000001, 1), (1, 0); }"), {}},
    };
    for (const auto& [what, variable, lines] : cases) {
        SCOPED_TRACE(what);
        const Reading reading({.variables = variable});
        // In the last case nothing is named: one code covers about 0.000015 of the range, so the
        // 0.0000001 behind 0.3 is far below what the codes can tell apart.
        EXPECT_EQ(reading.Lines(), lines);
        EXPECT_TRUE(reading.ReachedTheEnd());
    }
}

TEST(Reader, DefaultPointsLieOnTheGridAndReadBackAsTheyWereSaved) {
    // The single point is not enough for a term, so default points take its place. The middle of 0
    // to 15 is 7.5, which is off a grid of 1, so the default peak has to move to a whole value.
    // One unit is 65535 / 15 = 4369 codes exactly.
    const Reading reading({.variables = "LVAR { NAME = v; LVRANGE = MIN(0), MAX(15), MINDEF(0), MAXDEF(65535),"
                                        "DEFAULT_OUTPUT(0); RESOLUTION = XGRID(1), YGRID(1), SHOWGRID(ON),"
                                        "SNAPTOGRID(ON); TERM { TERMNAME = t; POINTS = (3, 1); } }"});
    const LingVar& variable = reading.Variable("v");
    const TermPoint middle = LvPointFromCode(variable, variable.terms[0]->points.at(1));
    EXPECT_NEAR(middle.x, std::round(middle.x), 1e-9);
    const std::string saved = ProjectText(reading.project);
    TestProject again;
    const QvlReadResult result = ReadProjectText(again.project, saved);
    EXPECT_TRUE(result.messages.empty());
    // Saving again must give the same text, so reading may not shift the points a second time.
    EXPECT_EQ(ProjectText(again.project), saved);
}

TEST(Reader, TheSParameterIsCheckedAndCut) {
    // The columns are the text, the stored value and the number of boxes. More than four decimals
    // are cut silently, 0.123456 to 0.1234. 0.57 has no exact binary form, and a careless cut
    // could turn it into 0.5699. Values outside the range are replaced with a box: 0 by 0.1 and
    // 1.5 by 0.99.
    const std::tuple<const char*, double, size_t> cases[] = {
        {"0.123456", 0.1234, 0}, {"0.57", 0.57, 0}, {"0", 0.1, 1}, {"1.5", 0.99, 1}};
    for (const auto& [text, parameter, boxes] : cases) {
        Reading reading({.variables = Lvar("v", Format("TERM { TERMNAME = t; SHAPE = (S_SHAPE, PAR (%s)); }", text))});
        EXPECT_EQ(reading.Variable("v").terms[0]->shape.parameter, parameter);
        EXPECT_EQ(reading.user.TakeBoxes(), Texts(boxes, "144/238 t v"));
    }
}

TEST(Reader, ItemsComeInAnyOrder) {
    // The grid and the points come before the range they depend on, so they can be fitted only
    // once the whole variable has been read.
    const Reading reading({.variables =
                               "LVAR { NAME = v; RESOLUTION = XGRID(0.25), YGRID(7), SHOWGRID(ON), SNAPTOGRID(ON);"
                               "TERM { INVERSE = ON; POINTS = (0, 0), (.6, 1), (+1e0, 0); TERMNAME = t; } TERM { }"
                               "LVRANGE = MIN(0), MAX(1), MINDEF(0), MAXDEF(1000), DEFAULT_OUTPUT(5); }",
                           .objects = "INTERFACE { POS = 7, 8; PARAMSTR = (HIDE,p); INPUT = (v, CMBF); }"});
    const LingVar& variable = reading.Variable("v");
    // YGRID 7 becomes 1, and the grid, applied last, moves the point at 0.6: both are named.
    EXPECT_EQ(reading.Messages(), "5:242 5:243");
    ASSERT_EQ(variable.terms.size(), 3u);
    // On a grid of 0.25 the point at 0.6 goes to 0.5, the nearest line, and in codes of 0 to 1000
    // that is 500.
    EXPECT_EQ(variable.terms[0]->points, (std::vector<TermPoint>{{0, 0}, {500, 65535}, {1000, 0}}));
    EXPECT_EQ(variable.terms[1]->name, "term2");
    EXPECT_EQ(variable.terms[1]->points.size(), 3u);
    // The inverse is added behind all the terms of the text, after the unnamed one that became
    // term2, so it does not disturb their numbering.
    EXPECT_EQ(variable.terms[2]->name, "\xACt");
    // The default output of 5 is above the maximum and is cut to 1.
    EXPECT_EQ(variable.defaultOutput, 1);
    EXPECT_EQ(variable.placement.x, 7);
    EXPECT_EQ(variable.paramStr, "p");
}

TEST(Reader, OptionsThatAreMissingOrTooLowTakeTheirDefaults) {
    TestProject test;
    // A reference into the project, so it shows the effect of each read below.
    ShellOptions& options = test.project.options;
    options.refreshTimeMs = options.timeoutTicks = 300;
    options.password = options.onlineCode = 1;
    // The text has no SHELLOPTIONS at all. The refresh time and the online code go back to their
    // defaults, while the timeout and the password keep the values set above.
    EXPECT_EQ(ReadProjectText(test.project, "PROJECT { NAME = x; }").requestedTraceSteps, 100);
    EXPECT_EQ(options, (ShellOptions{
                           .timeoutTicks = 300, .publicIo = 0, .fastCoa = 0, .password = 1, .baseType = BTYPE_16_BIT}));

    const std::string timing =
        "PROJECT { NAME = x; SHELLOPTIONS { ONLINE_REFRESHTIME = 40; ONLINE_TIMEOUTCOUNT = 2000; } }";
    // With timingAllowed off the timing items are parsed but not applied, so the 300 survives.
    QvlParse(test.project, timing, {.keywords = QvlKeywordTable(), .timingAllowed = false});
    EXPECT_EQ(options.timeoutTicks, 300u);
    ReadProjectText(test.project, timing);
    // 40 is too low and is raised to 55. The timeout of 2000 is then kept in ticks: 2000 / 55
    // gives 36 whole ones.
    EXPECT_EQ(options.refreshTimeMs, 55u);
    EXPECT_EQ(options.timeoutTicks, 36u);
}

TEST(Reader, DatesFollowTheLastValidFormat) {
    // The format stands before the date that it explains. The first two rows are valid formats,
    // and 2.1.03 under M.D.YY is month 2, day 1, year 2003. The last two are not valid, so the
    // day.month.year order applies.
    for (const char* header :
         {"DATEFORMAT = yyyy.dd.mm; CREATED = 2003.01.02;", "DATEFORMAT = M.D.YY; CREATED = 2.1.03;",
          "DATEFORMAT = MMM.DD.YY; CREATED = 01.02.2003;", "DATEFORMAT = MM.DD; CREATED = 1.2.2003;"})
        EXPECT_EQ(Reading({.header = header}).project.info.created, (Date{1, 2, 2003})) << header;
}

TEST(Reader, OnlyWhatLooksLikeATimeStampIsHandedOn) {
    // The blank and the tab before the stamp are not part of it. A value of another shape gives an
    // empty string, not the raw text.
    EXPECT_EQ(Reading("ONLINE { TIMESTAMP =\t 20210314092653UT; }").result.timeStamp, "20210314092653UT");
    EXPECT_EQ(Reading("ONLINE { TIMESTAMP = ?; }").result.timeStamp, "");
}

}  // namespace
}  // namespace qv
