/*
 * Feeds short in-memory texts to the data file reader, the record index, the writer, the replacing
 * of a file and the batch job, and compares what comes out, mostly as text. Errors become strings
 * such as "711 5", so a table of cases can hold an input beside its outcome. A reader takes its
 * header before its records; Open does that step, and ReadAll and Numbered build on it. The
 * fixture loads a demo project before each test, and tests that want other variables clear it and
 * read their own.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "debug/logic/batch_job.h"
#include "debug/logic/record_index.h"
#include "support/failing_files.h"
#include "support/linear_project.h"
#include "support/memory_file.h"
#include "support/project_text.h"
#include "support/texts.h"

namespace qv {
namespace {

using Values = std::vector<double>;
// Level stands alone while Mood has one column per term. A batch header must name all four, in any
// order, as long as the terms of Mood stay side by side.
const std::string kInputNames = "Level Mood.low Mood.mid Mood.high";

// "708 big Mood", or an empty text for no error.
std::string Describe(const std::optional<DataFileError>& error) {
    if (!error)
        return {};
    std::string text = std::to_string(error->textId);
    // Error 715 carries a single character and needs %c. Other arguments, numbers included, go
    // through %s, so error 711 for record 5 reads "711 5".
    for (const FormatArgument& argument : error->arguments)
        text += ' ' + FormatText(error->textId == 715 ? "%c" : "%s", {argument});
    return text;
}

class DataFileTest : public testing::Test, protected TestProject {
protected:
    void SetUp() override { ReadProjectText(project, DemoProject().Text()); }

    // The callback notes each name it is asked about in `asked` and turns down just "Refused".
    // That refusal comes back as an error with text id 0, which Describe shows as "0" and not as
    // the empty text of success.
    std::string HeaderError(DataFileReader& reader, DataFilePurpose purpose) {
        return Describe(reader.ReadHeader(purpose, project, [this](const std::string& name) {
            asked.push_back(name);
            return name != "Refused";
        }));
    }

    // A refused header is reported with EXPECT, since ASSERT cannot be used in a function that
    // returns a value; the test then goes on with the reader it gets.
    DataFileReader Open(const std::string& content, DataFilePurpose purpose = DFH_BATCH) {
        DataFileReader reader(FileHolding(content));
        EXPECT_EQ(HeaderError(reader, purpose), "");
        return reader;
    }

    // The first value of each record, then "end" or "error".
    std::string ReadAll(const std::string& content) {
        // DFH_NAMES takes whatever names the header holds, so the contents can use columns such as
        // a and b that the project lacks.
        DataFileReader reader = Open(content, DFH_NAMES);
        Values values(reader.names().size());
        std::string seen;
        DataRead result;
        // The result outlives the loop because it tells a proper end from a bad record. Plain
        // files have no labels, so two good records give "1 3 end", and labelled ones "one:1 two:3
        // end".
        while ((result = reader.ReadRecord(values)) == DataRead::Record)
            seen += reader.label() + Format("%g ", values[0]);
        return seen + (result == DataRead::End ? "end" : "error");
    }

    // A plain file whose records hold their own numbers.
    IndexedDataFile Numbered(int records, const std::string& lineEnd, const std::string& tail = "") {
        std::string content = "#n" + lineEnd;
        // A blank line goes before every seventh record, and the numbers grow from one digit to
        // several. The place of a record therefore cannot be worked out from its number and has to
        // come from the index.
        for (int n = 1; n <= records; ++n)
            content += (n % 7 == 0 ? lineEnd : "") + std::to_string(n) + lineEnd;
        // SetUp has already loaded the demo project, so it must go before the one with the single
        // input n is read.
        project.Clear();
        ReadProjectText(project, LinearProject().Input("n", 10).Text());
        return IndexedDataFile(Open(content + tail, DFH_FILEMODE));
    }

    Texts asked;
};

TEST_F(DataFileTest, HeaderErrorsNameTheirCause) {
    // Each header breaks one rule. The 704 names have 17 characters, in a variable and in a term
    // alike. Level has no terms and may not be given one (700), while Mood must have one (701).
    // "Level Alpha" lacks Mood and gives 709, and Mood's terms split by Level give 710 although
    // all of them are there.
    const std::pair<std::string, std::string> cases[] = {
        {"", "712"},
        {"title only\n", "712"},
        {"title\n\n---\n", "712"},
        {"title\n" + kInputNames + "\n", "712"},
        {"#\n", "703"},
        {"# __flags__\n", "703"},
        {"#a234567890123456x\n", "704"},
        {"#Mood.a234567890123456x\n", "704"},
        {"#Level;Mood\n", "715 ;"},
        {"#" + kInputNames + " Late,\n", "715 ,"},
        {"#1st\n", "716 1st"},
        {"#Mood.2nd\n", "716 2nd"},
        {"#Level.low\n", "700 Level"},
        {"#Mood\n", "701 Mood"},
        {"#Level Level\n", "706 Level"},
        {"#Mood.low Mood.low Mood.high\n", "707 low Mood"},
        {"#Mood.low Mood.big\n", "708 big Mood"},
        {"#Level Alpha\n", "709"},
        {"#Mood.low Mood.mid Level Mood.high\n", "710 Mood"},
        {"#Refused " + kInputNames + "\n", "0"},
    };
    for (const auto& [content, error] : cases) {
        DataFileReader reader(FileHolding(content));
        EXPECT_EQ(HeaderError(reader, DFH_BATCH), error) << content;
    }
}

TEST_F(DataFileTest, BatchTakesOnlyTheInputsInFileOrder) {
    // The record lines up with the header: Alpha 1, Odd.a 2, Odd.b 3, then the inputs .4, 5e-1,
    // +0.6 and -7. The x under Unread is no number, yet the record is good because that column is
    // not used. Odd is asked about once for its two columns.
    DataFileReader reader =
        Open("#Alpha Odd.a Odd.b\tMood.high Mood.low Mood.mid Level Unread\n1 2 3 .4 5e-1 +0.6 -7 x\n");
    EXPECT_EQ(asked, Texts{"Odd"});
    EXPECT_EQ(reader.names(), (Texts{"Mood.high", "Mood.low", "Mood.mid", "Level"}));
    // Mood.high is the first column kept but the third term of Mood, counted from 0, so the file's
    // order must not be taken for the project's.
    EXPECT_EQ(reader.columns()[0].termIndex, 2);
    // The learning add-on hears of every column, used or not.
    EXPECT_EQ(reader.fileNames(),
              (Texts{"Alpha", "Odd.a", "Odd.b", "Mood.high", "Mood.low", "Mood.mid", "Level", "Unread"}));

    Values values(4);
    ASSERT_EQ(reader.ReadRecord(values), DataRead::Record);
    EXPECT_EQ(values, (Values{0.4, 0.5, 0.6, -7}));
}

TEST_F(DataFileTest, SamplesNeedTheOutputsAndNamesNeedNoProject) {
    // The same four inputs that satisfy a batch are not enough here. The header also lacks a line
    // end and is still read to its last name.
    DataFileReader inputsOnly(FileHolding("#" + kInputNames));
    EXPECT_EQ(HeaderError(inputsOnly, DFH_SAMPLES), "709");

    const DataFileReader reader = Open("#x y.a y.b z __flags__\n", DFH_NAMES);
    EXPECT_EQ(reader.names(), (Texts{"x", "y.a", "y.b", "z"}));
    // y.a and y.b are two columns of one variable, which leaves x, y and z; __flags__ counts
    // neither as a name nor as a variable.
    EXPECT_EQ(reader.variableCount(), 3);
    EXPECT_TRUE(asked.empty());
}

TEST_F(DataFileTest, RecordsEndOrFailAsTheirLinesSay) {
    const std::string commented = "title\r\na b\r\n---\r\n";
    // Lines of blanks are skipped, and a \x1A ends the data. A short record, a decimal comma or
    // "nan" is an error, while 100000 spaces between two values are not. In the commented layout a
    // line without values, such as "cut", ends the data if nothing but blank lines follows, but
    // "bare" with a record after it is an error. A label of 300 characters is kept to its first
    // 99.
    const std::pair<std::string, std::string> cases[] = {
        {"#a b\r\n1 2\r\n3 4", "1 3 end"},
        {"#a b\n1 2\n\n \t\n3 4\n", "1 3 end"},
        {"#a b\r\n1 2\r\n\x1A", "1 end"},
        {"#a b\n1 2\n3\n", "1 error"},
        {"#a b\n1 x\n", "error"},
        {"#a b\n1 0,5\n", "error"},
        {"#a b\n1 nan\n", "error"},
        {"#a b\n1" + std::string(100000, ' ') + "2\n3 4\n", "1 3 end"},
        {commented + "one: 1 2\r\ntwo: 3 4\r\n", "one:1 two:3 end"},
        {commented + "one: 1 2\r\ncut\r\n\r\n", "one:1 end"},
        {commented + "bare\r\ntwo: 3 4\r\n", "error"},
        {commented + std::string(300, 'L') + " 1 2\r\n", std::string(99, 'L') + "1 end"},
    };
    for (const auto& [content, seen] : cases)
        EXPECT_EQ(ReadAll(content), seen) << content.substr(0, 60);
}

TEST_F(DataFileTest, EstimateComesFromTheFirstRecordAndKeepsThePosition) {
    // The first record takes 1 + 97 + 2 = 100 bytes with its line end, so 10000 bytes have room
    // for about 100 like it; the expected 110 is a tenth more.
    std::string content = "#a\r\n7" + std::string(97, ' ') + "\r\n";
    content.resize(10000, ' ');
    DataFileReader reader = Open(content, DFH_NAMES);
    EXPECT_EQ(reader.EstimateRecords(), 110);
    Values values(1);
    EXPECT_EQ(reader.ReadRecord(values), DataRead::Record);
    EXPECT_EQ(values[0], 7);

    // Without a first record to measure there is nothing to divide by, and the estimate is 0.
    for (const char* empty : {"", "#a\n\n", "title\na\n---\n"})
        EXPECT_EQ(DataFileReader(FileHolding(empty)).EstimateRecords(), 0) << empty;
}

TEST_F(DataFileTest, IndexReachesEveryRecordWithEitherLineEnd) {
    for (const char* lineEnd : {"\r\n", "\n"}) {
        IndexedDataFile file = Numbered(5000, lineEnd);
        ASSERT_EQ(Describe(file.BuildIndex([](int) { return true; })), "");
        ASSERT_EQ(file.recordCount(), 5000);
        // The reads jump to the end, back to the start and across neighbours such as 49, 50 and
        // 51, so none may rely on where the one before left the file.
        for (const int n : {5000, 1, 50, 51, 4951, 49, 3333, 100, 101})
            EXPECT_EQ(file.Read(n).value().values, Values{1.0 * n});
        // Records count from 1, so 0 and 5001 are both just outside.
        EXPECT_FALSE(file.Read(0) || file.Read(5001));
    }
}

TEST_F(DataFileTest, IndexKeepsWhatItHasUnlessARecordIsBad) {
    // The file is taken by value, so each call indexes its own. No count equals -1, which lets the
    // default run to the end.
    const auto outcome = [](IndexedDataFile file, int stopAt = -1) {
        const std::string error = Describe(file.BuildIndex([=](int count) { return count != stopAt; }));
        return error + '/' + std::to_string(file.recordCount());
    };
    // The index holds at most 32767 records: one more gives error 702 but keeps those already
    // found. Stopping at 25 is no error and keeps 25. A bad fifth record gives 711 and drops the
    // four good ones before it.
    EXPECT_EQ(outcome(Numbered(32767, "\n")), "/32767");
    EXPECT_EQ(outcome(Numbered(32768, "\n")), "702 32767/32767");
    EXPECT_EQ(outcome(Numbered(100, "\n"), 25), "/25");
    EXPECT_EQ(outcome(Numbered(4, "\n", "oops\n")), "711 5/0");
    EXPECT_EQ(outcome(Numbered(0, "\n")), "712/0");
}

TEST_F(DataFileTest, WriterLaysBothLayoutsOutByTheByte) {
    project.Clear();
    ReadProjectText(project, LinearProject().Input("A", 10).Input("TwelveLetter", 10).Text());
    const auto written = [&](DataFileKind kind, bool commented, const char* label) {
        std::string content;
        DataFileWriter writer(FileWritingTo(content), {kind, commented, "Title", "DEMO"},
                              LvListIoValues(project.inputs()), 1000);
        writer.WriteRecord(label, Values{-1.234567e-5, 1234567}, 5);
        EXPECT_TRUE(writer.Close());
        return content;
    };
    // The dashes are as long as the line of names: 11 + 10 + 1 + 12 + 1 = 35 for patterns, and 45
    // for a batch, whose flags column adds 11 and drops the last space.
    const std::string batchHead = "Title DEMO\r\n" + std::string(11, ' ') + "         A TwelveLetter  __flags__\r\n" +
                                  std::string(45, '-') + "\r\n";

    // An empty label is replaced by the record's number, filled with underscores to one place more
    // than the 1000 announced needs. The first value takes 12 characters in a narrower column and
    // pushes the rest to the right instead of being cut.
    EXPECT_EQ(written(DFW_PATTERN, true, ""), "Title DEMO\r\n" + std::string(11, ' ') + "         A TwelveLetter \r\n" +
                                                  std::string(35, '-') + "\r\n#____1 -1.23457e-05  1.23457e+06 \r\n");
    // A batch label is filled to nine characters and a space. "tenletters" is longer, still gets
    // its space, and moves the values on by one.
    EXPECT_EQ(written(DFW_BATCH, true, "t=1"), batchHead + "t=1       -1.23457e-05  1.23457e+06          5\r\n");
    EXPECT_EQ(written(DFW_BATCH, true, "tenletters"),
              batchHead + "tenletters -1.23457e-05  1.23457e+06          5\r\n");
    EXPECT_EQ(written(DFW_BATCH, true, ""), batchHead + "#____1    -1.23457e-05  1.23457e+06          5\r\n");
    // The plain layout has no title, no dashes and no labels, so "t=1" is dropped and a '#' marks
    // the line of names.
    EXPECT_EQ(written(DFW_BATCH, false, "t=1"),
              "#         A TwelveLetter  __flags__\r\n-1.23457e-05  1.23457e+06          5\r\n");
    EXPECT_EQ(DataFileMakeLabel(1000, 1000), "#_1000 ");

    std::string trace;
    DataFileWriter(FileWritingTo(trace), {DFW_TRACE, true, "Title", "DEMO", "run 2"}, {}, 1).Close();
    EXPECT_TRUE(trace.starts_with("Title DEMO run 2\r\n"));
}

TEST_F(DataFileTest, WriterShowsNumbersAsPrintfDoes) {
    const std::vector<IoValue> level = {{project.inputs()[0]}};
    std::string content;
    std::string expected = "#     Level \r\n";
    DataFileWriter writer(FileWritingTo(content), {DFW_PATTERN, false}, level, 1);
    // %g keeps six digits and turns to an exponent from 1e6 up and below 0.0001. So 999999.5
    // rounds to 1e+06, 999999.4 stays 999999, and -0.0 keeps its sign.
    Values values = {0, -0.0, 1e300, 999999.5, 999999.4, 99999.95, 0.0001, 0.00009999995, 1.0000005, 0.1234565, 100000};
    // Division by 128 is exact and gives true ties, such as 130/128 = 1.015625, halfway between
    // 1.01562 and 1.01563.
    for (int i = -3000; i < 3000; ++i)
        values.insert(values.end(), {i / 128.0, i * 0.1, i * 345.678901, i * 1.23456789e-6, i * 100 / 65535.0});
    for (const double value : values) {
        writer.WriteRecord({}, Values{value});
        expected += Format("%11g \r\n", value);
    }
    ASSERT_TRUE(writer.Close());
    // EXPECT_EQ would print both texts, some 30000 lines each, on a mismatch.
    EXPECT_TRUE(content == expected);
}

TEST_F(DataFileTest, WriterReportsAFullDisk) {
    // On Linux /dev/full opens normally but fails every write with "no space left". The stream
    // buffers such a short record, so the failure may not show before Close.
    DataFileWriter writer(UniqueFile(std::fopen("/dev/full", "wb")), {}, LvListIoValues(project.inputs()), 1);
    writer.WriteRecord({}, Values(4));
    EXPECT_FALSE(writer.Close());
}

TEST_F(DataFileTest, ReplacingAFileLosesTheOldOneAtNoStep) {
    const std::string folder = testing::TempDir();
    const std::string path = folder + "replaced.DAT";
    const std::vector<IoValue> level = {{project.inputs()[0]}};
    const auto fillWith = [&](int records, DataFileFill outcome) {
        // The count and the outcome are copied because the returned function runs after fillWith
        // has ended; the rest belongs to the test and lives long enough.
        return [&, records, outcome](UniqueFile file) {
            DataFileWriter writer(std::move(file), {DFW_PATTERN, true, "Title", "DEMO"}, level, 3);
            for (int record = 0; record < records; ++record)
                writer.WriteRecord({}, Values{static_cast<double>(record)});
            return writer.Close() ? outcome : DataFileFill::Failed;
        };
    };
    const auto leftBeside = [&] {
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            files += entry.path().filename().string().starts_with("replaced.");
        return files;
    };
    // After every step, the data file holds the old records or all the new ones.
    const auto holdsOldOrNew = [&] {
        const std::optional<std::string> content = ReadWholeFile(path);
        // Record 3 of 3 holds the value 2, since values start at 0. A file cut short or missing
        // matches neither side.
        EXPECT_TRUE(content == "old" || (content && content->ends_with("#_3          2 \r\n")))
            << content.value_or("none");
    };
    constexpr int kSteps = 4;  // create, flush, replace, remove what is left
    // Steps 0 to 3 each make one operation fail; with step 4 nothing fails, which checks the plain
    // success.
    for (int step = 0; step <= kSteps; ++step) {
        SCOPED_TRACE(step);
        // An earlier round may have replaced the file, so each starts from the old content again.
        ASSERT_TRUE(WriteWholeFile(path, "old"));
        FailingFiles files(step, holdsOldOrNew);
        const DataFileFill result = DataFileReplace(files, path, fillWith(3, DataFileFill::Written));
        // After a replace that succeeded there is nothing to remove, so a failing removal does no harm.
        EXPECT_EQ(result, step >= 3 ? DataFileFill::Written : DataFileFill::Failed);
        EXPECT_EQ(ReadWholeFile(path) == "old", result != DataFileFill::Written);
        EXPECT_EQ(leftBeside(), 1);
    }
    // A fill that gives up or fails half way, after some records, leaves the old file too.
    for (const DataFileFill outcome : {DataFileFill::GivenUp, DataFileFill::Failed}) {
        ASSERT_TRUE(WriteWholeFile(path, "old"));
        FailingFiles files(-1, holdsOldOrNew);
        EXPECT_EQ(DataFileReplace(files, path, fillWith(2, outcome)), outcome);
        EXPECT_EQ(ReadWholeFile(path), "old");
        EXPECT_EQ(leftBeside(), 1);
    }
    std::filesystem::remove(path);
}

// A kernel whose first output is twice Level, whose second finds no rule below 5, and whose third repeats Mood.
TEST_F(DataFileTest, BatchWritesInputsOutputsAndOneFlagPerOutput) {
    // The lambdas below capture nothing, so what they share must be static.
    static double level, computed, mood[3];
    ExecuterTable engine;
    engine.SetCrispValue = [](LvId, double value) { return level = value, 1; };
    engine.ExtLinkSetFuzzyValue = [](int, int, int term, double degree) { return mood[term] = degree, 1; };
    engine.FuzzyTask = [](int) { return computed = 2 * level, 0; };
    engine.ExtLinkGetFuzzyValues = [](int, int, int term, double* degree, int) { return *degree = mood[term], 1; };
    // Id 4 is Beta, the second output. At Level 4 it answers 7 as a default and sets the flag of
    // value 2; at Level 6 it gives 12 like Alpha, and the flags are 0.
    engine.ExtLinkGetCrispValue = [](int, int id, double* value, int) {
        const bool defaulted = id == 4 && level < 5;
        *value = defaulted ? 7 : computed;
        return defaulted ? EXTLINK_DEFAULT : EXTLINK_VALUE;
    };

    std::string content;
    BatchJob job(engine, project, Open("#Mood.high Mood.mid Mood.low Level\n.3 .2 .1 4\n0 0 1 6\n0 0 x 1\n"),
                 FileWritingTo(content), {DFW_BATCH, false});
    EXPECT_EQ(job.ProcessRecord(), BatchStep::Computed);
    EXPECT_EQ(job.ProcessRecord(), BatchStep::Computed);
    // The x makes the third record bad: it is neither counted nor written, and the two lines
    // before it stay.
    EXPECT_EQ(job.ProcessRecord(), BatchStep::BadRecord);
    EXPECT_EQ(job.recordCount(), 2);
    ASSERT_TRUE(job.Close());
    EXPECT_EQ(content,
              "# Mood.high   Mood.mid   Mood.low      Level      Alpha       Beta  Gamma.low  Gamma.mid Gamma.high  "
              "__flags__\r\n"
              "        0.3        0.2        0.1          4          8          7        0.1        0.2        0.3     "
              "     2\r\n"
              "          0          0          1          6         12         12          1          0          0     "
              "     0\r\n");
}

}  // namespace
}  // namespace qv
