// What is written must read back as the same project.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <span>
#include <tuple>

#include "base/text.h"
#include "model/records/grid.h"
#include "model/records/interface.h"
#include "model/records/rule_table.h"
#include "model/records/term_layout.h"
#include "support/project_text.h"

namespace qv {
namespace {

constexpr char kFullProject[] = "tests/fixtures/files/FULL.QVL";

// Reads what `project` writes, which must go without a box or a finding.
struct Reread : TestProject {
    explicit Reread(const Project& source) {
        // The OPEN part of a rule is written only while this flag is set, so the copy needs the
        // source's value for the two texts to be comparable.
        limits.addonLoaded = source.limits().IsAddonLoaded();
        const std::string text = ProjectText(source);
        const QvlReadResult result = ReadProjectText(project, text);
        EXPECT_TRUE(result.accepted && result.messages.empty() && user.shown.empty()) << text;
    }
};

// Each instance reads the fixture afresh, so a test may change its project freely without touching
// the next one.
struct FullProject : TestProject {
    FullProject() { EXPECT_TRUE(ReadProjectFile(project, kFullProject)); }
};

// The name must belong to a variable of the project, because the result is dereferenced as it
// comes. The reference is changeable even when the project is const.
LingVar& Find(const Project& project, std::string_view name) {
    return *LvListFindByName(project, name);
}

TEST(RoundTrip, AFileWithEveryFeatureIsReproducedByteForByte) {
    const FullProject test;
    const std::string file = ReadWholeFile(kFullProject).value();
    // File name and date format are passed in because both are part of the text. The expected text
    // ends before the line break that leads to ONLINE; if that section were absent, find would
    // give npos and substr the whole file.
    EXPECT_EQ(QvlWriteProject(test.project, {.fileName = "FULL.QVL", .dateFormat = "M/d/yy"}),
              file.substr(0, file.find("\r\nONLINE {")));

    // A reader and a writer that shared a mistake would get this far.
    EXPECT_EQ(test.project.info.created, (Date{31, 12, 1999}));
    EXPECT_EQ(test.project.options.timeoutTicks, 2000u);
    const LingVar& temp = Find(test.project, "temp");
    EXPECT_EQ(temp.comment, "Measured\r\nat the door\r\n");
    EXPECT_EQ(temp.colour, 0xFF8000u);
    // The leading blank belongs to the item and has to survive.
    EXPECT_EQ(temp.dde.item, " R1C1");
    EXPECT_NEAR(temp.terms[1]->points[2].x, 36100, 1e-6);
    // Point heights are held as codes, with 65535 standing for 1, so 0.75 gives 49151.25 and need
    // not be a whole number.
    EXPECT_NEAR(temp.terms[1]->points[2].y, 0.75 * 65535, 1e-6);
    // Terms in a rule are numbered from 1, and 0 means that the rule does not use that input.
    EXPECT_EQ(test.project.ruleBlocks()[0]->rules[1].ifPart, (IfPart{1, 3}));
}

TEST(RoundTrip, EveryMethodHasItsWord) {
    const std::pair<ItfcMethod, const char*> cases[] = {
        {ITFC_IN_DISPLAY, " INPUT = (temp, DISPLAY);"},
        {ITFC_IN_LUT, " INPUT = (temp, LUT, STEPS (256));"},
        {ITFC_IN_FCMBF, " INPUT = (temp, FCMBF);"},
        {ITFC_OUT_COA, " OUTPUT = (fan, COA, STEPS (256));"},
        {ITFC_OUT_COABSUM, " OUTPUT = (fan, COABSUM, STEPS (256));"},
        {ITFC_OUT_FCOA, " OUTPUT = (fan, FCOA, STEPS (256));"},
        {ITFC_OUT_FCOABSUM, " OUTPUT = (fan, FCOABSUM, STEPS (256));"},
        {ITFC_OUT_MOMBSUM, " OUTPUT = (fan, MOMBSUM, STEPS (256));"},
    };
    for (const auto& [method, line] : cases) {
        FullProject test;
        // Every line in the table starts with a blank, so the second character tells INPUT from
        // OUTPUT and picks the variable. The field is set directly, so ItfcSetMethod has no say in
        // which methods reach the writer.
        Find(test.project, line[1] == 'I' ? "temp" : "fan").method = method;
        EXPECT_NE(ProjectText(test.project).find(line), std::string::npos) << line;
        // The object is not used further: its constructor does the reading and the check.
        const Reread withoutAFinding(test.project);
    }
}

// A change of the fast options turns CMBF into FCMBF and FCOA into COA without asking the engine, which offers neither:
// the file saved then must read back as it was.
TEST(RoundTrip, AProjectSavedAfterTheFastOptionsChangedReadsBackAsItWasSaved) {
    const std::pair<const char*, void (*)(ShellOptions&)> switches[] = {
        {"FAST_CMBF on", [](ShellOptions& options) { options.fastCmbf = 1; }},
        {"FAST_COA off", [](ShellOptions& options) { options.fastCoa = 0; }},
    };
    for (const auto& [what, change] : switches) {
        SCOPED_TRACE(what);
        TestProject test;
        ASSERT_TRUE(ReadProjectFile(test.project, "examples/CRANE.QVL"));
        // Drive has to start with FCOA, or switching FAST_COA off would have nothing to turn into
        // COA.
        ASSERT_TRUE(ItfcSetMethod(Find(test.project, "Drive"), ITFC_OUT_FCOA, true));
        change(test.project.options);
        // The change above touches only the option; this call brings the methods of the variables
        // into line with it, and must come before the text is taken.
        LvListAdaptToTarget(test.project);
        const Reread again(test.project);
        EXPECT_EQ(ProjectText(again.project), ProjectText(test.project));
    }
    // A method that the options do not give is still checked: CMBF chosen while FAST_CMBF is on stays, and COA while
    // FAST_COA is on is refused.
    std::string text = ReadWholeFile("examples/CRANE.QVL").value();
    // 25 is the length of the searched text: 9 for the word, 11 blanks and 5 for "= OFF". If the
    // example no longer held it, replace would throw std::out_of_range on npos and the test would
    // stop.
    text.replace(text.find("FAST_CMBF           = OFF"), 25, "FAST_CMBF           = ON");
    text.replace(text.find("(Drive, COM)"), 12, "(Drive, COA, STEPS (256))");
    TestProject read;
    // The result is not checked, because the COA line is meant to be refused; what counts is the
    // method each variable ends up with.
    ReadProjectText(read.project, text);
    EXPECT_EQ(Find(read.project, "Distance").method, ITFC_IN_CMBF);
    // COM is what the reader falls back to, since the text now asks for COA on this line.
    EXPECT_EQ(Find(read.project, "Drive").method, ITFC_OUT_COM);
}

TEST(RoundTrip, TheTermsOfEveryFuzzyInterfaceKeepTheirLinks) {
    FullProject test;
    LingVar& fan = Find(test.project, "fan");
    // With this method the output hands over its terms one by one, so the link of each term has to
    // be written.
    fan.method = ITFC_OUT_NO;
    fan.terms[1]->dde = {.server = "Plant", .topic = "Fans", .item = "speed", .connect = true};
    LingVar& temp = Find(test.project, "temp");
    // temp keeps its crisp method, so this link must not reach the file.
    temp.terms[0]->dde = {.server = "Lost", .topic = "Lost", .item = "Lost", .connect = true};

    const Reread back(test.project);
    const DdeLink& link = Find(back.project, "fan").terms[1]->dde;
    EXPECT_EQ(std::tie(link.server, link.topic, link.item, link.connect),
              std::make_tuple("Plant", "Fans", "speed", true));
    // This link was not set here but comes from the fixture, so it has been read, written and read
    // again.
    EXPECT_EQ(Find(back.project, "door").terms[0]->dde.server, "PLC");
    // A crisp interface has one link, the variable's own.
    EXPECT_EQ(Find(back.project, "temp").terms[0]->dde.server, "");
}

TEST(RoundTrip, DelimitersInTextsGetStandIns) {
    FullProject test;
    Project& project = test.project;
    project.info.title = project.info.author = project.remarks()[0]->text = "a;b";
    // The semicolon may stay in this text. The long run of 0xFF checks that high bytes and a line
    // of 600 characters pass unchanged.
    project.info.comment = "a}b;\r\n" + std::string(600, '\xFF');
    LingVar& temp = Find(project, "temp");
    // What this name turns into is not compared below; Reread only makes sure that it does not
    // upset the reading.
    temp.baseVar = "1;m/*";
    temp.dde.topic = "a;b";
    temp.paramStr = Find(project, "door").terms[0]->paramStr = "f(x);";

    const Reread back(project);
    EXPECT_EQ(back.project.info.title, "a,b");
    EXPECT_EQ(back.project.info.author, "a,b");
    EXPECT_EQ(back.project.remarks()[0]->text, "a,b");
    // The text had no line break at its end and comes back with one.
    EXPECT_EQ(back.project.info.comment, "a)b;\r\n" + std::string(600, '\xFF') + "\r\n");
    EXPECT_EQ(Find(back.project, "temp").dde.topic, "a,b");
    EXPECT_EQ(Find(back.project, "temp").paramStr, "f(x];");
    EXPECT_EQ(Find(back.project, "door").terms[0]->paramStr, "f(x];");
}

TEST(RoundTrip, KeywordsAndNumbersCanBeNames) {
    std::vector<const char*> names = {"12", "1e5", "2nd"};
    // The keywords are taken from the reader's own table, so a word added there is tested as a
    // name without a change here.
    for (const Keyword& keyword : std::span(QvlKeywordTable().entries, QvlKeywordTable().count))
        names.push_back(keyword.word);
    for (const char* name : names) {
        FullProject test;
        LingVar& door = Find(test.project, "door");
        // The same name goes to a variable, its base variable, a term of it, a term of another
        // variable and a rule block, so that it appears in several places of one file.
        LvSetName(door, name);
        LvSetBaseVar(door, name);
        TermSetName(*door.terms[0], name);
        TermSetName(*Find(test.project, "fan").terms[0], name);
        RbSetName(*test.project.ruleBlocks()[0], name);
        // The temporary Reread lives until the end of this statement, long enough for its text to
        // be taken.
        EXPECT_EQ(ProjectText(Reread(test.project).project), ProjectText(test.project));
    }
}

TEST(RoundTrip, RulesThatHaveNoFormAreLeftOut) {
    FullProject test;
    RuleBlock& block = *test.project.ruleBlocks()[0];
    // Rule 0 loses its whole condition and rule 1 its output term; either gap is enough to drop
    // the rule. Of three rules the last is left, and it moves up to index 0.
    block.rules[0].ifPart = {};
    block.rules[1].outputTerm = 0;
    const Reread back(test.project);
    ASSERT_EQ(back.project.ruleBlocks()[0]->rules.size(), 1u);
    EXPECT_EQ(back.project.ruleBlocks()[0]->rules[0].dos, 0.5);
}

TEST(RoundTrip, OpenRulesAreWrittenOnlyWithTheAddon) {
    FullProject test;
    test.project.ruleBlocks()[0]->rules[2].openHigh = 0.75;
    EXPECT_NE(ProjectText(test.project).find("WITH 0.500;"), std::string::npos);
    // The value stays in the rule throughout. The writer asks the limits each time, so one project
    // gives two texts.
    test.limits.addonLoaded = true;
    EXPECT_NE(ProjectText(test.project).find("WITH 0.500  :  OPEN (0.00, 0.75);"), std::string::npos);
}

TEST(RoundTrip, WhatIsEmptyOrHasNoFormIsLeftOut) {
    FullProject test;
    Project& project = test.project;
    project.info.title.clear();
    project.info.author.clear();
    project.info.comment.clear();
    project.options.cType = CTYPE_NONE;
    TermSetName(*LvAddTerm(Find(project, "lamp")), "bright");  // a FORCE output has no terms in the file
    // Without a block the loop would do nothing, and the missing AGGREGATION lines would prove
    // nothing.
    ASSERT_FALSE(project.ruleBlocks().empty());
    for (RuleBlock* block : project.ruleBlocks()) {
        block->aggregation.op = static_cast<AggrOperator>(3);  // of no known kind: no line, not a read past the names
        block->resultAggr = static_cast<ResultAggregation>(0);
    }

    const std::string text = ProjectText(project, "NEW.QVL");
    // An empty title is replaced by the file name, written without a blank after the equals sign.
    // DATEFORMAT on the very next line shows that the author left no empty line behind.
    EXPECT_NE(text.find("  NAME       = NEW.QVL;\r\n  TITLE      =NEW.QVL;\r\n  DATEFORMAT"), std::string::npos)
        << text;
    // The line break and two blanks before COMMENTTEXT limit the search to lines with that indent,
    // so the same word elsewhere does not count.
    for (const char* absent : {"AUTHOR", "\n  COMMENTTEXT", "C_TYPE", "bright", "AGGREGATION", "RESULT_AGGR"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;

    const Reread back(project);
    // Reread writes under its own default file name, and that name stood in for the empty title.
    EXPECT_EQ(back.project.info.title, "TEST.QVL");
    EXPECT_EQ(back.project.info.comment, "");
    EXPECT_TRUE(Find(back.project, "lamp").terms.empty());
}

// Builds a project from a seed. Variables come first, because the blocks choose from those the
// project already has. mt19937 gives the same numbers everywhere, but several calls below draw
// more than once among their arguments, whose order of evaluation the compiler chooses, so a seed
// need not mean the same project with another compiler.
class RandomProject : public TestProject {
public:
    explicit RandomProject(unsigned seed) : random_(seed) {
        project.options.baseType = Pick({BTYPE_8_BIT, BTYPE_16_BIT, BTYPE_DOUBLE});
        limits.addonLoaded = Below(2);
        for (int i = 0; i < 6; ++i)
            AddVariable(i);
        for (int i = Below(4); i > 0; --i)
            AddBlock();
    }

private:
    // Gives 0 to bound - 1. The bound must be above 0, since the remainder of a division by 0 is
    // undefined.
    int Below(int bound) { return static_cast<int>(random_() % bound); }
    // Both ends can occur, in steps of 0.00001: a draw of 25000 gives 0.25.
    double Fraction() { return Below(100001) / 100000.0; }
    template <typename Value>
    Value Pick(std::initializer_list<Value> values) {
        return values.begin()[Below(values.size())];
    }

    void AddVariable(int number) {
        const std::shared_ptr<LingVar> variable = LvCreate(project);
        // The number alone keeps the names apart, even where the drawn prefixes are equal or
        // differ only in case.
        LvSetName(*variable, Format("%s%d", Pick({"in", "In", "_x", "Z"}), number * 7));
        const double span = Pick({1.2e-7, 3e-4, 0.8, 1.0, 360.0, 1e9});
        // The lower end is a multiple of the span: 360 with -0.5 gives -180 to 180, and with 12.25
        // it gives 4410 to 4770, a range that does not contain 0.
        const double min = span * Pick({0.0, -0.5, -3.0, 12.25});
        // The default lies on a quarter of the range, both ends included.
        LvSetRange(*variable, min, min + span, Below(100), variable->maxDef - Below(100), min + span * Below(5) / 4);
        LvSetResolution(*variable, span * Fraction() / 8, Fraction() / 2, Below(2), Below(2));
        // Counting down to 0 inclusive gives one to five terms, so a variable has at least one and
        // Below can be called with its term count.
        for (int i = Below(5); i >= 0; --i)
            AddTerm(*variable);
        // AddTerm leaves the points in the variable's units, x from min to max and y from 0 to 1.
        // This turns them into codes, so it has to follow the last AddTerm.
        LvTermPointsToCode(*variable);

        LvListInsert(variable);
        ItfcSetKind(*variable, Pick({ITFC_KIND_INPUT, ITFC_KIND_OUTPUT, ITFC_KIND_NONE}));
        if (variable->kind == ITFC_KIND_INPUT)
            ItfcSetMethod(*variable, Pick({ITFC_IN_CMBF, ITFC_IN_FUZZY}));
        if (variable->kind == ITFC_KIND_OUTPUT)
            ItfcSetMethod(*variable, Pick({ITFC_OUT_COM, ITFC_OUT_MOM, ITFC_OUT_FCOA, ITFC_OUT_NO}));
        // The answer of ItfcSetMethod is not checked above, so the method is looked up here
        // instead of assumed.
        if (variable->method == ITFC_IN_CMBF && Below(2)) {
            LvAddInverseTerm(*variable, *variable->terms[0]);
            LvSortTerms(*variable);
        }
    }

    void AddTerm(LingVar& variable) {
        Term& term = *LvAddTerm(variable);
        TermSetName(term, Format("t%zu", variable.terms.size()));
        TermSetShape(term, {Pick({SHAPE_LINEAR, SHAPE_S}), (1 + Below(99)) / 100.0});
        // The two ends are always there, so a term spans the whole range even when no inner point
        // is drawn. With up to seven more it has two to nine points, and the sort below puts the
        // upper end back behind them.
        term.points = {{variable.min, Fraction()}, {variable.max, Fraction()}};
        for (int i = Below(8); i > 0; --i)
            term.points.push_back({std::lerp(variable.min, variable.max, Fraction()), Fraction()});
        std::ranges::sort(term.points, {}, &TermPoint::x);
    }

    void AddBlock() {
        RuleBlock& block = *RbCreate(project);
        for (LingVar* variable : project.variables()) {
            // The answer of RbInsertLv is ignored, so the code below goes by the inputs and
            // outputs the block really has.
            if (Below(2))
                RbInsertLv(block, Below(3) ? RbSide::Inputs : RbSide::Outputs, *variable);
        }
        RbSetAggregation(block, {Pick({AGGR_MIN_MAX, AGGR_MIN_AVG, AGGR_GAMMA}), Fraction()});
        // A block that lacks inputs or outputs gets no rules; with no outputs, Below would be
        // called with 0.
        for (int i = block.inputs.empty() || block.outputs.empty() ? 0 : Below(20); i > 0; --i) {
            IfPart ifPart{};
            // The first input always gets a term, because a rule without any condition is left out
            // of the file. Each later input is skipped in about a third of the rules.
            for (size_t input = 0; input < block.inputs.size(); ++input)
                ifPart[input] = input > 0 && Below(3) == 0 ? 0 : 1 + Below(LvGetTermCount(*block.inputs[input]));
            // The output is an index from 0, while its term is a number from 1.
            const int output = Below(block.outputs.size());
            RuleTabAddRule(block, ifPart, output, 1 + Below(LvGetTermCount(*block.outputs[output])),
                           Below(129) / 128.0);
        }
    }

    std::mt19937 random_;
};

// The range is compared relative to its width, since spans go from 1.2e-7 to 1e9 and no fixed
// tolerance would suit both. Points are compared in codes. A missing term or point makes at()
// throw; extra ones are not noticed here, so the caller compares the texts first.
void ExpectSameCodes(const LingVar& read, const LingVar& written) {
    EXPECT_NEAR(read.min, written.min, (written.max - written.min) * 1e-9);
    EXPECT_NEAR(read.max, written.max, (written.max - written.min) * 1e-9);
    for (size_t t = 0; t < written.terms.size(); ++t) {
        for (size_t p = 0; p < written.terms[t]->points.size(); ++p) {
            EXPECT_NEAR(read.terms.at(t)->points.at(p).x, written.terms[t]->points[p].x, 1e-3);
            EXPECT_NEAR(read.terms.at(t)->points.at(p).y, written.terms[t]->points[p].y, 1e-3);
        }
    }
}

TEST(RoundTrip, RandomProjectsKeepTheirTextAndTheirCodes) {
    // Stops after the first seed that fails, including a failure inside Reread, and the trace
    // names that seed.
    for (unsigned seed = 1; seed <= 200 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        const RandomProject test(seed);
        const Reread back(test.project);
        ASSERT_EQ(ProjectText(back.project), ProjectText(test.project));
        for (const LingVar* variable : test.project.variables())
            ExpectSameCodes(Find(back.project, variable->name), *variable);
    }
}

TEST(RoundTrip, SixDecimalsServeWhereverTheyAreEnough) {
    FullProject test;
    LingVar& need = Find(test.project, "need");
    // In binary 0.1 + 0.7 falls just short of 0.8, and a third of 0.1 has no end in decimals. Both
    // must still be written with six places, as these are fine enough for the range.
    LvSetRange(need, 0, 0.1 + 0.7, 0, 65535, 0.1 / 3);
    LvSetResolution(need, 0, 1, false, false);  // a step of 0.0000125
    const std::string text = ProjectText(test.project);
    for (const char* part : {"MAX(0.800000)", "DEFAULT_OUTPUT(0.033333)", "(0.800000, 1.000000)"})
        EXPECT_NE(text.find(part), std::string::npos) << part;

    // With six places this upper end would read 0.000000, the same as the lower one, so it gets as
    // many more as it needs.
    LvSetRange(need, 0, 1.2e-7, 0, 65535, 0);
    EXPECT_NE(ProjectText(test.project).find("MIN(0.000000), MAX(0.00000012),"), std::string::npos);
}

}  // namespace
}  // namespace qv
