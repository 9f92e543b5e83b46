/*
 * Checks the revision file as text in memory, its password field, its report and the way a new
 * file takes the place of the old one. The file is a header, an index of records and then the data
 * of the revisions end to end; the header's index length says where the data begins, and record
 * offsets count from there. The helper RevisionFile feeds the result of one edit into the next, as
 * content, password field and rows must stay in step. Damage tests spoil a sound file and look at
 * which rows and data survive. FakeFiles lets one chosen step of a replacement fail and checks the
 * revision file between steps.
 */
#include "docwriter/logic/revision_file.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "base/file.h"

namespace qv {
namespace {

NewRevision Saved(const std::string& data, const std::string& label = "label", const std::string& comment = "note") {
    return {"PLANT.QVL", "03.05.2026", "14:10", label, comment, data};
}

// Keeps the three results of an edit together. Rows from one edit used with the content of another
// would give wrong offsets, so tests change a file through Add and Take.
struct RevisionFile {
    std::string content;
    std::string password;
    std::vector<RevisionRow> rows;

    void Add(const NewRevision& revision) {
        // An empty content stands for a file that does not exist yet and is passed as nullopt;
        // AddRevision then has to make the header itself.
        const std::optional<RevisionFileEdit> edit = AddRevision(
            content.empty() ? std::nullopt : std::optional<std::string_view>(content), password, rows, revision);
        ASSERT_TRUE(edit);
        Take(*edit);
    }
    void Take(const RevisionFileEdit& edit) {
        content = edit.content;
        password = edit.passwordField;
        rows = edit.rows;
    }
    // The value() call throws when the header is refused, so Read suits sound files; the damage
    // tests call the two readers themselves.
    RevisionIndex Read() const { return ReadRevisionIndex(content, ReadRevisionHeader(content).value()); }
};

TEST(RevisionFile, AnEmptyFileIsItsHeader) {
    const std::string header = FormatRevisionHeader("", 0, 27);
    // The count is right-aligned in three columns and the index length in twenty. With the three
    // '#' and the line feed that makes 1 + 3 + 1 + 20 + 1 + 1 = 27 bytes, and the index length
    // counts the header too, so an empty file gives 27.
    EXPECT_EQ(header, "#  0#" + std::string(18, ' ') + "27#\n");
    const RevisionHeader read = ReadRevisionHeader(header).value();
    EXPECT_EQ(read.count, 0);
    EXPECT_EQ(read.indexLength, 27u);
    EXPECT_TRUE(ReadRevisionIndex(header, read).rows.empty());
}

TEST(RevisionFile, SavedRevisionsReadBackAndDeletingOneRenumbersTheLater) {
    RevisionFile file;
    file.Add(Saved("AAAA"));
    // The first record starts right behind the 27 bytes of the header: number 1, offset 0, length
    // 4.
    EXPECT_EQ(file.content.substr(27, 25), "@1#0#4#PLANT.QVL#03.05.20");
    EXPECT_EQ(ReadRevisionHeader(file.content)->indexLength, file.content.size() - 4);
    file.Add(Saved("BBBBBB"));
    file.Add(Saved("CC", "third", "line one\r\nline two"));
    const RevisionIndex read = file.Read();
    ASSERT_EQ(read.state, IndexState::Complete);
    EXPECT_EQ(read.rows, file.rows);
    // The third revision starts behind the 4 and 6 bytes of the first two, so its offset is 10.
    EXPECT_EQ(read.rows[2], (RevisionRow{3, 10, 2, "PLANT", "03.05.2026/14:10", "third", "line one\r\nline two"}));

    // An index length belongs to one state of the content. Deleting a record shortens the index,
    // so the length is read again below before data is taken from the new content.
    const uint32_t before = ReadRevisionHeader(file.content)->indexLength;
    EXPECT_EQ(ExtractRevision(file.content, before, read.rows[1]), "BBBBBB");
    file.Take(DeleteRevision(file.content, file.password, file.rows, 1).value());
    const RevisionIndex after = file.Read();
    ASSERT_EQ(after.rows.size(), 2u);
    EXPECT_EQ(after.rows, file.rows);
    // With the 6 bytes of the second revision gone, the third becomes number 2 and its offset
    // drops from 10 to 4.
    EXPECT_EQ(after.rows[1].number, 2);
    EXPECT_EQ(after.rows[1].offset, 4);
    const uint32_t indexLength = ReadRevisionHeader(file.content)->indexLength;
    EXPECT_EQ(ExtractRevision(file.content, indexLength, after.rows[0]), "AAAA");
    EXPECT_EQ(ExtractRevision(file.content, indexLength, after.rows[1]), "CC");
    // Rewritten records hold the name without extension, and one field of date and time.
    EXPECT_NE(file.content.find("\n@2#4#2#PLANT#03.05.2026/14:10#third#"), std::string::npos);
    EXPECT_EQ(file.content.find("QVL"), std::string::npos);
}

TEST(RevisionFile, SeparatorsInTextsShiftNoField) {
    RevisionFile file;
    // The comment imitates the end of a record followed by a second one, and also ends in '#'.
    // That last '#' can stay: the record's own '#' follows it, so it does not stand at the end of
    // a line.
    file.Add(Saved("A", "a#b", "x #1 done\n@2#9#9#fake#\nend#"));
    file.Add(Saved("B"));
    const RevisionIndex read = file.Read();
    ASSERT_EQ(read.state, IndexState::Complete);
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows, file.rows);
    EXPECT_EQ(read.rows[0].label, "a_b");
    // Only a '#' that ends a line would end the comment, so that one is stored as '_'.
    EXPECT_EQ(read.rows[0].comment, "x #1 done\n@2#9#9#fake_\nend#");
    // The length 1 shows that row 2 is the revision added second and not the imitation, which
    // claims a length of 9.
    EXPECT_EQ(read.rows[1].length, 1);
}

TEST(RevisionFile, ANameFromTheFileNeverNamesAFolder) {
    RevisionFile file;
    NewRevision revision = Saved("A");
    // The folders in front and the extension behind both go, which leaves the bare name.
    revision.projectFileName = "..\\..\\WINDOWS\\EVIL.QVL";
    file.Add(revision);
    EXPECT_EQ(file.Read().rows[0].name, "EVIL");
}

TEST(RevisionFile, AFileWithFewerRecordsThanItsCountKeepsTheRowsRead) {
    RevisionFile file;
    file.Add(Saved("A"));
    file.Add(Saved("B"));
    std::string content = file.content;
    // The replacement is as long as what it replaces, so the index length still fits and the count
    // is the one thing wrong.
    content.replace(content.find("  2#"), 4, "  3#");
    const RevisionIndex read = ReadRevisionIndex(content, ReadRevisionHeader(content).value());
    EXPECT_EQ(read.state, IndexState::Incomplete);
    EXPECT_EQ(read.rows.size(), 2u);
}

TEST(RevisionFile, AHeaderOutOfRangeIsRefused) {
    RevisionFile file;
    file.Add(Saved("AAAA"));
    file.Add(Saved("BB"));
    const std::string sound = file.content;
    const size_t records = sound.find('@');
    // The search for `from` starts here. In the last case it must hit the '#' behind the index
    // length, two bytes before the first '@', and not an earlier '#'. Putting a 9 before it makes
    // the number about ten times as large.
    struct Case {
        std::string from, to;
        size_t at;
    };
    const Case headers[] = {
        {"#  2#", "#abc#", 0},                                    // count not a number
        {"#  2#", "#1000#", 0},                                   // count beyond three digits
        {"#  2#", "#", 0},                                        // no second '#'
        {"#  2#", "\x01\x02\x03#  2#", 0},                        // a password field of no day
        {std::string(1, sound[records - 2]), "9#", records - 2},  // index length past the file
    };
    for (const Case& c : headers) {
        std::string damaged = sound;
        damaged.replace(damaged.find(c.from, c.at), c.from.size(), c.to);
        EXPECT_FALSE(ReadRevisionHeader(damaged)) << c.to;
    }
    // An index length of 5 would end the index inside the header, which alone takes 27 bytes.
    EXPECT_FALSE(ReadRevisionHeader(FormatRevisionHeader("", 0, 5)));
}

// The revisions of a damaged file that can be read are listed, and those whose data is whole come back as they were.
// Such a file is never rewritten.
TEST(RevisionFile, DamageCostsOnlyTheRevisionsItTouches) {
    RevisionFile file;
    file.Add(Saved("AAAA"));
    file.Add(Saved("BB"));
    file.Add(Saved("CCC"));
    // The data part is AAAABBCCC, with offsets 0, 4 and 6. The cases below can be worked out from
    // it: offset 3 with length 2 gives "AB", and offset 6 with length 4 needs 10 bytes where there
    // are 9.
    const std::string sound = file.content;
    const size_t records = sound.find('@');
    const uint32_t indexLength = ReadRevisionHeader(sound)->indexLength;
    struct Case {
        const char* what;
        std::string from, to;  // an empty `from` cuts the file by the length of `to`
        IndexState state;
        std::vector<std::pair<int, std::string>> rows;  // number, and the data that it gives back
    };
    // Two outcomes recur. A record whose numbers cannot be read gives no row. A record that reads
    // well but points outside the data keeps its row, and ExtractRevision gives nothing for it,
    // shown here as an empty string.
    const Case cases[] = {
        {"the last byte cut off", "", "C", IndexState::Damaged, {{1, "AAAA"}, {2, "BB"}, {3, ""}}},
        {"a record's '@' spoiled", "\n@2#", "\nx2#", IndexState::Incomplete, {{1, "AAAA"}, {3, "CCC"}}},
        {"data past the end", "@3#6#3#", "@3#6#4#", IndexState::Damaged, {{1, "AAAA"}, {2, "BB"}, {3, ""}}},
        {"a negative offset", "@2#4#2#", "@2#-1#2#", IndexState::Damaged, {{1, "AAAA"}, {2, ""}, {3, "CCC"}}},
        {"an offset that is no number", "@2#4#2#", "@2#x#2#", IndexState::Damaged, {{1, "AAAA"}, {3, "CCC"}}},
        {"a number beyond 16 bits", "@1#0#4#", "@99999#0#4#", IndexState::Damaged, {{2, "BB"}, {3, "CCC"}}},
        {"numbers out of order", "@2#4#2#", "@3#4#2#", IndexState::Damaged, {{1, "AAAA"}, {3, "BB"}, {3, "CCC"}}},
        {"data that overlaps", "@2#4#2#", "@2#3#2#", IndexState::Damaged, {{1, "AAAA"}, {2, "AB"}, {3, "CCC"}}},
        {"a record beyond the count",
         "#\nAAAA",
         "#\n@4#6#0#x#y#z#w#\nAAAA",
         IndexState::Damaged,
         {{1, "AAAA"}, {2, "BB"}, {3, "CCC"}}},
        {"junk before a record", "#\n@3#", "#\njunk\n@3#", IndexState::Damaged, {{1, "AAAA"}, {2, "BB"}, {3, "CCC"}}},
        {"the last record cut short", "#note#\nAAAA", "#noteAAAA", IndexState::Damaged, {{1, "AAAA"}, {2, "BB"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string damaged = sound;
        if (c.from.empty()) {
            damaged.resize(damaged.size() - c.to.size());
        } else {
            // The search starts at the first record, so that the header is not hit by chance.
            damaged.replace(damaged.find(c.from, records), c.from.size(), c.to);
            // The index length still ends the index where it ends now.
            const std::string before = std::to_string(indexLength);
            // For the last case, where the '#' and the line feed are lost, this is two less than
            // before.
            const std::string after = std::to_string(indexLength + c.to.size() - c.from.size());
            // Blanks on the left keep the number's width, so the header stays as long as it was
            // and the records do not move. This needs a new number with no more digits than the
            // old one.
            damaged.replace(damaged.find(before), before.size(),
                            std::string(before.size() - after.size(), ' ') + after);
        }
        const std::optional<RevisionHeader> header = ReadRevisionHeader(damaged);
        ASSERT_TRUE(header);
        const RevisionIndex read = ReadRevisionIndex(damaged, *header);
        EXPECT_EQ(read.state, c.state);
        ASSERT_EQ(read.rows.size(), c.rows.size());
        for (size_t at = 0; at < c.rows.size(); ++at) {
            EXPECT_EQ(read.rows[at].number, c.rows[at].first) << at;
            const std::optional<std::string_view> data = ExtractRevision(damaged, header->indexLength, read.rows[at]);
            // Refused data and empty data look the same here; no revision in this test was saved
            // empty.
            EXPECT_EQ(data.value_or(""), c.rows[at].second) << at;
            // A label read whole shows that the damage has not shifted the fields of the rows that
            // are left.
            EXPECT_EQ(read.rows[at].label, "label");
        }
    }
}

TEST(RevisionFile, EveryTruncationIsCaught) {
    RevisionFile file;
    file.Add(Saved("AAAA"));
    file.Add(Saved("BB"));
    // Covers each length from zero up to one byte short of the whole file. Either the header is
    // refused, or the index must not claim to be complete. With the last byte gone, for example,
    // the second revision needs bytes 4 and 5 of the data, but five bytes are left.
    for (size_t size = 0; size < file.content.size(); ++size) {
        const std::string_view cut = std::string_view(file.content).substr(0, size);
        const std::optional<RevisionHeader> header = ReadRevisionHeader(cut);
        if (header) {
            EXPECT_NE(ReadRevisionIndex(cut, *header).state, IndexState::Complete) << size;
        }
    }
}

TEST(RevisionFile, TheThousandthRevisionIsRefused) {
    // The header holds the count in three columns and a count of four digits is refused on
    // reading, so one more revision could not be recorded.
    std::string full = FormatRevisionHeader("", kMaxRevisions, 27);
    EXPECT_FALSE(AddRevision(full, "", {}, Saved("A")));
}

TEST(RevisionPassword, ScramblesByTheDayAndReadsBack) {
    const std::string field = ScramblePassword("k", 7).value();
    // One character gives a field of three. UnscramblePassword is told no day, so the field has to
    // carry it.
    EXPECT_EQ(field.size(), 3u);
    EXPECT_EQ(UnscramblePassword(field), "k");
    // The case of letters is kept, so the two spellings stay different passwords.
    EXPECT_NE(UnscramblePassword(ScramblePassword("Secret", 7).value()), "secret");
    EXPECT_NE(ScramblePassword("k", 7), ScramblePassword("k", 8));
    EXPECT_EQ(ScramblePassword("", 7), "");
    // Two characters are fewer than the shortest password gives, so the field cannot be read.
    EXPECT_FALSE(UnscramblePassword("ab"));
}

TEST(RevisionPassword, NoAsciiPasswordGivesACharacterThatTheHeaderCannotHold) {
    for (int day = 1; day <= 31; ++day) {
        for (int c = 1; c < 128; ++c) {
            // A password of full length made of one character brings that character to each
            // position of the table.
            const std::string password(kMaxPasswordLength, static_cast<char>(c));
            const std::string field = ScramblePassword(password, day).value();
            // The length 3 is given so that the zero byte belongs to the set; without it the
            // string would end before that byte. A '#' or a line feed inside the field would be
            // taken for the end of a part of the header.
            EXPECT_EQ(field.find_first_of(std::string("#\n\0", 3)), std::string::npos) << day << ' ' << c;
            EXPECT_EQ(UnscramblePassword(field), password);
        }
    }
}

TEST(RevisionPassword, ADayThatWouldGiveAForbiddenByteGivesWayToTheNext) {
    // On day 5 the first character meets entry 6 of the table, 0xB2, and would become a zero byte.
    const std::string password = "\xB2";
    // Equal fields mean that day 6 was also stored as the day; otherwise reading back would use
    // the wrong part of the table.
    EXPECT_EQ(ScramblePassword(password, 5), ScramblePassword(password, 6));
    EXPECT_EQ(UnscramblePassword(ScramblePassword(password, 5).value()), password);
    // Whatever the day, no stored field holds a zero, a '#' or a line feed, and it always reads back.
    for (int day = 1; day <= 31; ++day) {
        for (int c = 128; c < 256; ++c) {
            const std::string text = std::string(1, static_cast<char>(c)) + "x";
            const std::optional<std::string> field = ScramblePassword(text, day);
            ASSERT_TRUE(field);
            EXPECT_EQ(field->find_first_of(std::string("#\n\0", 3)), std::string::npos);
            EXPECT_EQ(UnscramblePassword(*field), text);
        }
    }
}

TEST(RevisionPassword, ARewrittenFileTakesTheNewPassword) {
    RevisionFile file;
    file.Add(Saved("AAAA"));
    file.Add(Saved("BB"));
    const std::string field = ScramblePassword("open sesame", 12).value();
    // The new field is passed already scrambled. It makes the header longer, so the index length
    // must grow with it, while the rows stay equal because their offsets count from the start of
    // the data.
    file.Take(ChangeRevisionPassword(file.content, field, file.rows).value());
    const RevisionHeader header = ReadRevisionHeader(file.content).value();
    EXPECT_EQ(header.passwordField, field);
    EXPECT_EQ(UnscramblePassword(header.passwordField), "open sesame");
    EXPECT_EQ(file.Read().rows, file.rows);
    EXPECT_EQ(ExtractRevision(file.content, header.indexLength, file.rows[1]), "BB");
}

TEST(RevisionReport, ListsEveryRow) {
    // The texts for label and comment bring their own blank, while a blank is added after the
    // others. The label and the comment are also followed by a blank before the line break.
    const ReportTexts texts = {"File:",    "Date:",  "Revisions:", "Revision",
                               "Project:", "Saved:", "Label: ",    "Comment: "};
    const std::vector<RevisionRow> rows = {{1, 0, 4, "PLANT", "03.05.2026/14:10", "first", "a"}};
    EXPECT_EQ(FormatRevisionReport(texts, "C:\\P.REV", "04.05.2026", "09:00", rows),
              "File: C:\\P.REV\r\nDate: 04.05.2026/09:00\r\nRevisions: 1\r\n\r\n"
              "Revision 1\r\nProject: PLANT\r\nSaved: 03.05.2026/14:10\r\nLabel: first \r\nComment: a \r\n\r\n");
}

// Files in memory, one of whose steps fails. After every step the revision file must hold the old text or the new one.
class FakeFiles : public FileSystem {
public:
    std::map<std::string, std::string> files;
    // Number of the step that fails, counted from 0; with -1 none does.
    int failAt = -1;
    int step = 0;
    // The path checked after the steps. An empty path turns the check off, for a file that does
    // not exist beforehand.
    std::string watched = "C:\\P.REV";

    bool Exists(const std::string& path) override { return files.contains(path); }
    bool Write(const std::string& path, std::string_view content) override {
        // As an existing file is not overwritten, a stale copy has to be removed before the new
        // one can be written.
        if (Exists(path))
            return false;
        // A failing write leaves half of the text behind, as a full disk might: "n" for "new".
        files[path] = Fails() ? std::string(content.substr(0, content.size() / 2)) : std::string(content);
        return Checked(files[path] == content);
    }
    bool Flush(const std::string& path) override {
        // A missing file fails without using up a step number, since the second operand is then
        // not evaluated.
        const bool flushed = Exists(path) && !Fails();
        if (flushed)
            flushedFiles.insert(path);
        return Checked(flushed);
    }
    bool Remove(const std::string& path) override { return Checked(!Fails() && files.erase(path) == 1); }
    bool Replace(const std::string& path, const std::string& replacement, const std::string& backup) override {
        if (Fails() || !files.contains(replacement) || !backup.empty())
            return false;
        // Only what has reached the disk may take the revision file's name.
        EXPECT_TRUE(flushedFiles.contains(replacement));
        // Works whether or not the path exists, so the same call serves a first file.
        files[path] = files[replacement];
        files.erase(replacement);
        return Checked(true);
    }

private:
    bool Fails() { return step++ == failAt; }
    // The operation runs while the argument is evaluated, so the check sees the files as the step
    // left them, whether it succeeded or failed.
    bool Checked(bool succeeded) {
        if (!watched.empty()) {
            const auto revisions = files.find(watched);
            EXPECT_TRUE(revisions != files.end() && (revisions->second == "old" || revisions->second == "new"));
        }
        return succeeded;
    }

    std::set<std::string> flushedFiles;
};

TEST(RevisionReplace, EveryFailingStepKeepsTheOldFileAndLeavesNothingBehind) {
    for (const bool stale : {false, true}) {
        // The loop needs no fixed number of steps. It moves the failure one step further each time
        // until a run ends before reaching it; that run must succeed, and it ends the loop.
        for (int failAt = 0;; ++failAt) {
            SCOPED_TRACE(testing::Message() << "stale " << stale << ", failing step " << failAt);
            FakeFiles files;
            files.files["C:\\P.REV"] = "old";
            if (stale)
                files.files["C:\\P.re!"] = "stale";
            files.failAt = failAt;
            const bool replaced = ReplaceRevisionFile(files, "C:\\P.REV", "new");
            if (failAt >= files.step) {
                EXPECT_TRUE(replaced);
                EXPECT_EQ(files.files, (std::map<std::string, std::string>{{"C:\\P.REV", "new"}}));
                break;
            }
            EXPECT_FALSE(replaced);
            // A failed removal of the half-written copy may leave it; the old file stays either way.
            EXPECT_EQ(files.files["C:\\P.REV"], "old");
            if (files.files.size() > 1) {
                EXPECT_NE(files.files["C:\\P.re!"], "new");
            }
        }
    }
    FakeFiles files;
    // Here C:\P.REV does not exist, so the check after each step would fail.
    files.watched.clear();
    EXPECT_TRUE(ReplaceRevisionFile(files, "C:\\NEW.REV", "new"));
    EXPECT_EQ(files.files, (std::map<std::string, std::string>{{"C:\\NEW.REV", "new"}}));
}

TEST(RevisionReplace, TheDefaultFileSystemReplacesTheFile) {
    const std::string path = ::testing::TempDir() + "replace.REV";
    const std::string copy = ::testing::TempDir() + "replace.re!";
    FileSystem files;
    // The result is ignored, since the file exists only if an earlier run left it.
    files.Remove(path);
    ASSERT_TRUE(files.Write(path, "old"));
    // The copy's name is that of the file with the extension .re!, so this one is in the way of
    // the new copy.
    ASSERT_TRUE(files.Write(copy, "left by a crash"));
    EXPECT_TRUE(ReplaceRevisionFile(files, path, "new"));
    EXPECT_EQ(ReadWholeFile(path), "new");
    EXPECT_FALSE(files.Exists(copy));
    files.Remove(path);
}

}  // namespace
}  // namespace qv
