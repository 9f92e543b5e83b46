/*
 * Generates the sections of the project document and checks them as a transcript of output calls,
 * in some tests also as RTF text. Recorder logs each call and passes the text and table calls on
 * to a real RtfWriter. FakeEnvironment answers for the shell, the disk and the screen and logs
 * into the same Recorder, so the order between output and environment shows. A test changes the
 * project, the settings or the switches of the fakes, generates, and then reads the transcript
 * with Count() and Between().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "docgen/logic/doc_sections.h"
#include "docwriter/api/rtf_codes.h"
#include "docwriter/logic/rtf_writer.h"
#include "support/texts.h"
#include "unit/records/records_test.h"

namespace qv {
namespace {

// Every call as a line of a transcript, and the document that Pendrel's writer makes of the same calls.
class Recorder : public DocOutput {
public:
    Recorder() { writer.Begin(sink); }

    void Title(const std::string& text) override { Log("Title " + text), writer.Title(text.c_str()); }
    void Text(const std::string& text) override { Log("Text " + text), writer.Text(text.c_str()); }
    void Alignment(int code) override { Log("Align " + std::to_string(code)), writer.Alignment(code); }
    void Paragraph(int count) override { Log("Par " + std::to_string(count)), writer.Paragraph(count); }
    void Row(int layout, uint32_t flags) override {
        Log("Row " + std::to_string(layout) + " " + std::to_string(flags));
        writer.Row(layout, flags, 0, 0);
    }
    // The numbers of inputs and outputs reach the writer but not the transcript, so a check of the
    // lines alone does not notice them.
    void RuleRow(int layout, uint32_t flags, int inputs, int outputs) override {
        Log("RuleRow " + std::to_string(layout) + " " + std::to_string(flags));
        writer.Row(layout, flags, inputs, outputs);
    }
    void Cell(int kind, const std::string& text) override {
        Log("Cell " + std::to_string(kind) + " " + text);
        writer.Cell(kind, text.c_str());
    }
    void Style(int code) override { Log("Style " + std::to_string(code)), writer.Style(code); }
    // Logged only: the writer gets no picture, and pictureWorks sets the answer.
    bool Picture(const std::string& path, bool link) override {
        Log("Picture " + path + (link ? " linked" : ""));
        return pictureWorks;
    }
    bool Insert(const std::string& path) override {
        Log("Insert " + path);
        return true;
    }

    void Log(const std::string& line) { lines.push_back(line); }
    // The lines from the first that starts with `from`, up to the one before `to`.
    Texts Between(const std::string& from, const std::string& to) const {
        Texts part;
        bool in = false;
        for (const std::string& line : lines) {
            // The else keeps the line that opens the part from being tested as its end. A `to`
            // before the opening line is passed over, and with none after it the part runs to the
            // end of the transcript.
            if (!in && line.starts_with(from))
                in = true;
            else if (in && line.starts_with(to))
                break;
            if (in)
                part.push_back(line);
        }
        return part;
    }
    // Counts by prefix, so a short start takes in longer lines: Editor covers the captures of all
    // variables, while Row does not match RuleRow.
    int Count(const std::string& start) const {
        return static_cast<int>(
            std::ranges::count_if(lines, [&](const std::string& l) { return l.starts_with(start); }));
    }

    Texts lines;
    StringSink sink;
    RtfWriter writer;
    bool pictureWorks = true;
};

class FakePicture : public DocPicture {
public:
    explicit FakePicture(bool works) : works_(works) {}
    bool WriteTo(const std::string&) override { return works_; }

private:
    bool works_;
};

class FakeEnvironment : public DocEnvironment {
public:
    explicit FakeEnvironment(Recorder& out) : out_(out) {}
    // A string shows up in the transcript by its number, such as s380, so the tests depend on no
    // language.
    std::string String(unsigned id) override { return "s" + std::to_string(id); }
    void Status(unsigned id) override { out_.Log("Status " + std::to_string(id)); }
    void ShowVariable(const std::string& name) override { out_.Log("Variable " + name); }
    std::string SectionFile(const std::string& name) override { return "SCRIVAN\\ENGLISH\\" + name; }
    std::string ShellName() override { return "Shell"; }
    bool AddonLoaded() override { return false; }
    std::string Today() override { return "29.12.2026"; }
    std::string Created() override { return "01.02.2026"; }
    // The channel line holds a path with single, unescaped backslashes, so the caller has to
    // escape it. An item without a text gives nullopt.
    std::optional<std::string> Summary(OptionSummary item) override {
        if (item == OptionSummary::Channel)
            return "Channel library: C:\\LIB\\CHAN.DLL";
        return item == OptionSummary::FastCmbf || item == OptionSummary::AnyCodeOption ||
                       item == OptionSummary::PublicIo
                   ? std::optional("item" + std::to_string(static_cast<int>(item)))
                   : std::nullopt;
    }
    std::optional<std::string> PictureFile(int index) override {
        if (!folderWorks)
            return std::nullopt;
        return "C:\\DOCS\\PLANT\\P" + std::to_string(index) + ".BMP";
    }
    std::string TemporaryPicture() override { return "C:\\TEMP\\BM" + std::to_string(++temporary) + ".TMP"; }
    void Delete(const std::string& path) override { out_.Log("Delete " + path); }
    bool CaptureWorksheet(const std::string& path) override {
        out_.Log("Capture " + path);
        return captureWorks;
    }
    // The capture yields an object even when editorWorks is false; the failure shows only when the
    // picture is written.
    std::unique_ptr<DocPicture> CaptureEditor(const LingVar& variable) override {
        out_.Log("Editor " + variable.name);
        return std::make_unique<FakePicture>(editorWorks);
    }

    bool folderWorks = true;
    bool captureWorks = true;
    bool editorWorks = true;
    int temporary = 0;

private:
    Recorder& out_;
};

class DocSectionsTest : public RecordsTest {
protected:
    DocSectionsTest() { DocSetDefaults(settings); }

    bool Generate() { return DocWriteSections(doc); }
    // Adds a paragraph before reading the sink, which also leaves a Par 1 in the transcript.
    std::string Rtf() {
        doc.out.Paragraph(1);
        return out.sink.text;
    }

    Recorder out;
    FakeEnvironment env{out};
    DocSettings settings;
    // Declared last, since it is built from the members above it. The constructor body and the
    // tests change settings afterwards and the generation sees those changes, so it must refer to
    // settings and not hold a copy.
    DocGeneration doc{out, env, settings, project};
};

TEST_F(DocSectionsTest, WithEverySectionOffOnlyTheTitleIsWritten) {
    PrjSetTitle(project, "Plant {control}");
    Input("A");
    for (int section = kDocGeneral; section <= kDocSettings; ++section)
        settings.Set(DocSectionFlag(static_cast<DocSection>(section)), false);
    EXPECT_TRUE(Generate());
    EXPECT_EQ(out.lines, (Texts{"Style 11", "Title Plant \\{control\\}"}));
}

TEST_F(DocSectionsTest, ProjectTextIsEscapedOnceEverywhere) {
    PrjSetTitle(project, "T\\{");
    project.info.comment = "a}\\b";
    LingVar& a = Input("A");
    a.comment = "{x}";
    a.explanation = "\\par";
    LingVar& y = Output("Y");
    ItfcSetParamStr(y, "C:\\OUT{1}", false);
    Block({&a}, {&y}, {"1>a1"}).comment = "}{";
    settings.Set(DocFlag::Settings, true);
    settings.Set(DocFlag::SettingsOptions, true);
    ASSERT_TRUE(Generate());
    const std::string rtf = Rtf();
    EXPECT_TRUE(IsBalancedRtf(rtf));
    // The title is T\{ in the project. Escaped once it is T\\\{, and the C++ literal doubles each
    // backslash again.
    EXPECT_TRUE(Contains(rtf, "T\\\\\\{")) << rtf;
    EXPECT_TRUE(Contains(rtf, "a\\}\\\\b"));
    EXPECT_TRUE(Contains(rtf, "\\{x\\}"));
    EXPECT_TRUE(Contains(rtf, "\\\\par"));
    EXPECT_TRUE(Contains(rtf, "C:\\\\OUT\\{1\\}"));
    EXPECT_TRUE(Contains(rtf, "\\}\\{"));
    // The channel library's path, escaped once, reads with single backslashes in the word processor.
    EXPECT_TRUE(Contains(rtf, "C:\\\\LIB\\\\CHAN.DLL"));
    EXPECT_FALSE(Contains(rtf, "C:\\\\\\\\LIB"));
}

TEST_F(DocSectionsTest, CaptionsAreNumberedFieldsAndAProjectWithoutInterfacesUsesNoTableNumberForThem) {
    Intermediate("M");
    ASSERT_TRUE(Generate());
    // The numbers run on without a gap: s31, s33 and s34 get 1, 2 and 3. No caption s32 is
    // written, and no number is lost to it.
    EXPECT_EQ(out.Count("Text s30 {\\field{\\*\\fldinst  SEQ TabNum  \\\\* MERGEFORMAT }{\\fldrslt 1}}: s31"), 1);
    EXPECT_EQ(out.Count("Text s30 {\\field{\\*\\fldinst  SEQ TabNum  \\\\* MERGEFORMAT }{\\fldrslt 2}}: s33"), 1);
    EXPECT_EQ(out.Count("Text s30 {\\field{\\*\\fldinst  SEQ TabNum  \\\\* MERGEFORMAT }{\\fldrslt 3}}: s34"), 1);
    EXPECT_EQ(out.Count("Text s30 {\\field{\\*\\fldinst  SEQ TabNum  \\\\* MERGEFORMAT }{\\fldrslt 4}}: s32"), 0);
    // No interface and no rule block: no system structure either.
    EXPECT_EQ(out.Count("Status 893"), 0);
    EXPECT_EQ(out.Count("Text {\\field\\fldedit{\\*\\fldinst  TOC  \\* MERGEFORMAT }}"), 1);
    EXPECT_EQ(out.Count("Text {\\field\\fldedit{\\*\\fldinst  {\\lang1033  TOC \\\\c \"FigNum\" }}}"), 1);
}

TEST_F(DocSectionsTest, TableRowsTakeTheirBordersByPosition) {
    // Rows: one begun with the bottom line; two with top, bottom; five with top, thin inner, -, -, bottom.
    const std::vector<std::pair<int, Texts>> cases = {
        {1, {"Row 5 8"}}, {2, {"Row 5 4", "Row 5 8"}}, {5, {"Row 5 4", "Row 5 512", "Row 5 8"}}};
    for (const auto& [count, rows] : cases) {
        // Each count gets its own Recorder, while the project is the fixture's and is cleared at
        // the end of the pass, so that the loop below starts from no variables.
        Recorder recorder;
        FakeEnvironment environment(recorder);
        DocGeneration generation{recorder, environment, settings, project};
        while (static_cast<int>(project.variables().size()) < count)
            Intermediate("V" + std::to_string(project.variables().size()));
        // A display input does not count.
        if (count == 2) {
            LingVar& display = Input("D");
            ItfcSetMethod(display, ITFC_IN_DISPLAY);
        }
        settings.Set(DocFlag::VariablesEach, false);
        ASSERT_TRUE(DocWriteVariables(generation));
        Texts begun;
        for (const std::string& line : recorder.Between("Cell 3 s302", "Style 1"))
            if (line.starts_with("Row "))
                begun.push_back(line);
        EXPECT_EQ(begun, rows) << count;
        EXPECT_EQ(recorder.Count("Cell 1 V"), count);
        project.Clear();
    }
}

TEST_F(DocSectionsTest, ASevenPointTermTakesThreeRows) {
    LingVar& a = Input("A", 2);
    // A row holds three points, so seven take 3 + 3 + 1 and the free cells are written empty.
    // Continuation rows repeat neither the name nor s353. The code 65535 is the maximum and
    // appears as 1.
    a.terms[0]->points = {{0, 0}, {10, 65535}, {20, 0}, {30, 0}, {40, 65535}, {50, 0}, {60, 0}};
    a.terms[1]->points = {{0, 0}, {30, 0}, {60, 65535}, {100, 65535}};
    a.minFuzzy = 0;
    a.maxFuzzy = 65535;
    DocWriteDefPoints(doc, a);
    // Here 192 is 64 + 128, with 128 on the rows that the same term continues below, and 72 is 64
    // + 8, the bottom line.
    EXPECT_EQ(out.Between("Row 8", "Style 1"),
              (Texts{"Row 8 192", "Style 5", "Cell 1 t1", "Cell 2 s353", "Cell 2 (0, 0)", "Cell 2 (10, 1)",
                     "Cell 3 (20, 0)", "Row 8 192", "Cell 1 ", "Cell 2 ", "Cell 2 (30, 0)", "Cell 2 (40, 1)",
                     "Cell 3 (50, 0)", "Row 8 64", "Cell 1 ", "Cell 2 ", "Cell 2 (60, 0)", "Cell 2 ", "Cell 3 ",
                     // The last term's continuation row carries the bottom line.
                     "Row 8 192", "Style 5", "Cell 1 t2", "Cell 2 s353", "Cell 2 (0, 0)", "Cell 2 (30, 0)",
                     "Cell 3 (60, 1)", "Row 8 72", "Cell 1 ", "Cell 2 ", "Cell 2 (100, 1)", "Cell 2 ", "Cell 3 "}));
}

TEST_F(DocSectionsTest, DegreesAreScaledByTheMembershipCodes) {
    LingVar& a = Input("A", 1);
    a.minFuzzy = 0;
    // 500 of 1000 gives 0.5; against a fixed maximum of 65535 it would be close to 0.
    a.maxFuzzy = 1000;
    a.minDef = 0;
    a.maxDef = 100;
    a.terms[0]->points = {{0, 500}, {100, 1000}};
    DocWriteDefPoints(doc, a);
    EXPECT_EQ(out.Count("Cell 2 (0, 0.5)"), 1);
    EXPECT_EQ(out.Count("Cell 2 (100, 1)"), 1);
}

TEST_F(DocSectionsTest, LinesBreakAtEachRunOfLineEnds) {
    // The two line ends after a become one Par 2, the lone \r before c stays in the text, and the
    // final line end leaves an empty last text.
    DocWriteLines(doc, "a\r\n\r\nb\rc\r\n");
    EXPECT_EQ(out.lines, (Texts{"Text a", "Par 2", "Text b\rc", "Par 1", "Text "}));
}

TEST_F(DocSectionsTest, RuleTablesEndWithTheBottomLine) {
    LingVar& a = Input("A");
    LingVar& b = Input("B");
    LingVar& y = Output("Y");
    // In 12>a2 the first input is at term 1 and the second at term 2, and the output gets term 2.
    Block({&a, &b}, {&y}, {"11>a1", "12>a2", "21>a3"});
    DocWriteRuleBlocks(doc);
    EXPECT_EQ(out.Count("RuleRow 10 12"), 1);
    // The second rule goes on in the format of the first without a new RuleRow; the third is the
    // last and begins its own with the bottom line, 8.
    EXPECT_EQ(out.Between("RuleRow 11 512", "Style 1"),
              (Texts{"RuleRow 11 512", "Style 5", "Cell 1 t1", "Cell 2 t1", "Cell 2 1.00", "Cell 3 t1", "Cell 1 t1",
                     "Cell 2 t2", "Cell 2 1.00", "Cell 3 t2", "RuleRow 11 8", "Style 5", "Cell 1 t2", "Cell 2 t1",
                     "Cell 2 1.00", "Cell 3 t3"}));
}

TEST_F(DocSectionsTest, AFailedWorksheetPictureEndsTheSectionsAndAFailedEditorPictureIsReplaced) {
    LingVar& a = Input("A");
    Block({&a}, {&Output("Y")}, {"1>a1"});
    env.captureWorks = false;
    EXPECT_FALSE(Generate());
    // The text s380 takes the place of the picture, the temporary file is still deleted, and
    // status 892 never comes because the sections end.
    EXPECT_EQ(out.Count("Text s380"), 1);
    EXPECT_EQ(out.Count("Status 892"), 0);
    EXPECT_EQ(out.Count("Delete C:\\TEMP\\BM1.TMP"), 1);

    out.lines.clear();
    env.editorWorks = false;
    EXPECT_TRUE(DocWriteVariables(doc));
    // One replacement each for A and Y, and the call still succeeds.
    EXPECT_EQ(out.Count("Text s380"), 2);
    EXPECT_EQ(out.Count("Picture"), 0);

    // A folder for picture files that cannot be made ends the variables.
    out.lines.clear();
    settings.Set(DocFlag::PictureFiles, true);
    env.folderWorks = false;
    EXPECT_FALSE(DocWriteVariables(doc));
    // The first variable's editor is captured before the refused folder ends the loop, so exactly
    // one capture is logged.
    EXPECT_EQ(out.Count("Editor"), 1);
}

TEST_F(DocSectionsTest, IntermediatesWithoutCommentGetNoSubsectionWhileCommentsAreAskedFor) {
    Intermediate("M");
    DocWriteVariables(doc);
    EXPECT_EQ(out.Count("Title s14"), 0);
    settings.Set(DocFlag::VariablesComment, false);
    DocWriteVariables(doc);
    EXPECT_EQ(out.Count("Title s14 \"M\""), 1);
    // The transcript holds both calls, so neither of them captured an editor for the intermediate
    // variable.
    EXPECT_EQ(out.Count("Editor"), 0);
}

}  // namespace
}  // namespace qv
