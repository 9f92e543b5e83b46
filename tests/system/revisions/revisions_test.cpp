// The revision control dialog in the real program.
#include <windows.h>

#include <commctrl.h>

#include "base/bytes.h"
#include "base/text.h"
#include "docwriter/logic/revision_file.h"
#include "platform/kestil/profile.h"
#include "platform/lzari/lzari.h"
#include "platform/win/handles.h"
#include "platform/win/registry.h"
#include "platform/win/window.h"
#include "resources/ids/kestil.h"
#include "resources/ids/pendrel.h"
#include "resources/ids/project_file.h"
#include "support/texts.h"
#include "system/harness/system_test.h"

namespace qv::test {
namespace {

// Works the revision dialog of the running program through its controls, keys and mouse, and
// checks both what the windows show and what the .REV file holds. Such a file is a 27-byte header
// with the record count and index length, then one '@' record per revision, then the compressed
// projects. A test starts the program, opens the dialog from the frame and answers sheets and
// boxes in the order they appear, since each one holds up the next step. The program remembers the
// last file it could list and reads it again when the dialog reopens, which decides what later
// steps find.
constexpr char kCrane[] = "examples/CRANE.QVL";

class Revisions : public SystemTest {
protected:
    // The dialog is awaited by a control it holds, as the other dialogs in these tests are.
    Ui OpenDialog() const {
        Command(IDM_REVISIONS);
        return WaitForDialog(IDC_REV_LIST);
    }

    // A new revision file, with the password given or none.
    void NewFile(const Ui& dialog, const std::string& name, const std::string& password = "") const {
        // Fits names that do not exist yet. For an existing file the program asks about replacing
        // it before the password sheet, and that question would have to be answered in between.
        dialog[IDC_REV_NEWFILE].Press();
        ChooseFile(WorkPath(name));
        EnterNewPassword(password);
    }

    void EnterNewPassword(const std::string& password) const {
        // The repeat field tells this sheet from the one that asks for the password of an existing
        // file, which the tests await by its first field.
        const Ui sheet = WaitForDialog(IDC_KESTIL_PASSWORD_AGAIN);
        sheet[IDC_KESTIL_PASSWORD].SetText(password);
        sheet[IDC_KESTIL_PASSWORD_AGAIN].SetText(password);
        sheet[IDOK].Press();
    }

    void Save(const Ui& dialog, const std::string& label, const std::string& comment) const {
        dialog[IDC_REV_SAVE].Press();
        Complete(WaitForDialog(IDC_REVSAVE_COMMENT), label, comment);
    }

    // Separate from Save so that a sheet opened by menu can be filled in too. Waiting for it to go
    // keeps callers from looking at the list or the file too early. A save that fails raises a box
    // first, so such a test must do these steps itself.
    static void Complete(const Ui& save, const std::string& label, const std::string& comment) {
        save[IDC_REVSAVE_LABEL].SetText(label);
        save[IDC_REVSAVE_COMMENT].SetText(comment);
        save[IDC_REVSAVE_SAVE].Press();
        save.WaitUntilGone();
    }

    static int Rows(const Ui& dialog) { return static_cast<int>(dialog[IDC_REV_LIST].Send(LVM_GETITEMCOUNT)); }

    static void SelectRow(const Ui& dialog, int index) {
        LVITEMA item{.state = LVIS_SELECTED | LVIS_FOCUSED, .stateMask = LVIS_SELECTED | LVIS_FOCUSED};
        // The list belongs to another process and Windows does not carry over the structures of
        // list view messages, so the item must lie in the program's own memory.
        const RemoteMemory memory(sizeof item);
        memory.Write(&item, sizeof item);
        dialog[IDC_REV_LIST].Send(LVM_SETITEMSTATE, index, reinterpret_cast<LPARAM>(memory.address()));
    }

    static std::string Cell(const Ui& dialog, int row, int column) {
        constexpr size_t kSize = 256;
        // One remote block holds the item and, right behind it, the text buffer. pszText must
        // therefore be an address in the program, not in the test.
        const RemoteMemory memory(sizeof(LVITEMA) + kSize);
        LVITEMA item{.iSubItem = column, .cchTextMax = kSize};
        item.pszText = memory.address() + sizeof item;
        memory.Write(&item, sizeof item);
        dialog[IDC_REV_LIST].Send(LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(memory.address()));
        std::vector<char> all(sizeof item + kSize);
        memory.Read(all.data(), all.size());
        // The text starts behind the item and ends at its null; with a buffer of 256, a longer
        // cell comes back cut to 255 characters.
        return std::string(all.data() + sizeof item);
    }

    static POINT LabelCentre(const Ui& dialog, int row) {
        // LVM_GETITEMRECT reads from left which part of the row to measure, then overwrites the
        // rectangle. Hence the memory is written first and read back after. The result is in the
        // list's client coordinates.
        RECT label{.left = LVIR_LABEL};
        const RemoteMemory memory(sizeof label);
        memory.Write(&label, sizeof label);
        dialog[IDC_REV_LIST].Send(LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(memory.address()));
        memory.Read(&label, sizeof label);
        return {(label.left + label.right) / 2, (label.top + label.bottom) / 2};
    }

    static void WaitForMenu() {
        WaitUntil("a popup menu", [] {
            for (const HWND window : Program::Current().VisibleTopWindows()) {
                // This is the window class that Windows gives to popup menus.
                if (WindowClassName(window) == "#32768")
                    return true;
            }
            return false;
        });
    }

    // Tells which revision is loaded, as the tests save each one under a different author. The
    // sheet is cancelled so that asking changes nothing. Callers close the revision dialog first.
    std::string Author() const {
        Command(IDM_PROJECTINFO);
        const Ui sheet = WaitForDialog(IDC_INFO_AUTHOR);
        const std::string author = sheet[IDC_INFO_AUTHOR].Text();
        sheet[IDCANCEL].Press();
        return author;
    }

    // The projects that the file keeps, as QVL texts.
    static std::vector<std::string> Projects(const std::string& name) {
        // Goes the way of a restore: header, index, the bytes of each row, then expansion. Any
        // value() without a result throws and fails the test, so this suits undamaged files
        // without a password.
        const std::string file = ReadWorkFile(name);
        const RevisionHeader header = ReadRevisionHeader(file).value();
        std::vector<std::string> projects;
        for (const RevisionRow& row : ReadRevisionIndex(file, header).rows) {
            const std::string_view data = ExtractRevision(file, header.indexLength, row).value();
            projects.emplace_back(AsText(LzariExpand(AsBytes(data)).value()));
        }
        return projects;
    }
};

TEST_F(Revisions, ANewFileWithoutAPasswordIsItsHeaderAlone) {
    for (const Language language : {Language::English, Language::German}) {
        Start({.project = CopyIn(kCrane), .language = language});
        const Ui dialog = OpenDialog();
        EXPECT_FALSE(dialog[IDC_REV_SAVE].IsEnabled());
        EXPECT_FALSE(dialog[IDC_REV_LIST].IsEnabled());
        NewFile(dialog, "PLANT.REV");
        // The index length counts the header itself: 5 characters, 18 spaces, two digits, '#' and
        // the newline make 27.
        EXPECT_EQ(ReadWorkFile("PLANT.REV"), "#  0#" + std::string(18, ' ') + "27#\n");
        EXPECT_TRUE(dialog[IDC_REV_SAVE].IsEnabled());
        // The new file has no revision to restore yet.
        EXPECT_FALSE(dialog[IDC_REV_RESTORE].IsEnabled());
        EXPECT_TRUE(Contains(dialog.Text(), " - PLANT.REV")) << dialog.Text();
        Save(dialog, "First", "The crane as it came");
        Screenshot(language == Language::English ? "revisions_en" : "revisions_de", dialog);
        // This second sheet is opened for its picture alone and cancelled, so the file keeps one
        // revision.
        dialog[IDC_REV_SAVE].Press();
        const Ui save = WaitForDialog(IDC_REVSAVE_COMMENT);
        Screenshot(language == Language::English ? "revisions_save_en" : "revisions_save_de", save);
        save[IDCANCEL].Press();
        SelectRow(dialog, 0);
        dialog[IDC_REV_VIEW].Press();
        const Ui view = WaitForDialog(IDC_REVVIEW_TEXT);
        EXPECT_EQ(view[IDC_REVVIEW_TEXT].Text(), "The crane as it came\r\n\r\n");
        Screenshot(language == Language::English ? "revisions_view_en" : "revisions_view_de", view);
        view[IDC_REVVIEW_CLOSE].Press();
        dialog[IDC_REV_CLOSE].Press();
        Quit();
        // The next language uses the same name, and NewFile expects it to be free.
        DeleteFileA(WorkPath("PLANT.REV").c_str());
    }
}

TEST_F(Revisions, SavedRevisionsAreDeletedAndRestoredExactly) {
    Start({.project = CopyIn(kCrane)});
    const std::vector<std::string> authors = {"Anna", "Bert", "Carla"};
    // A different author in each pass makes the three saved projects distinguishable, both in the
    // file and after a restore.
    for (size_t at = 0; at < authors.size(); ++at) {
        ChangeAuthor(authors[at]);
        const Ui dialog = OpenDialog();
        // In later passes the dialog has already opened the file of the pass before.
        if (at == 0)
            NewFile(dialog, "PLANT.REV");
        Save(dialog, "Label " + authors[at], "By " + authors[at]);
        EXPECT_EQ(Rows(dialog), static_cast<int>(at + 1));
        dialog[IDC_REV_CLOSE].Press();
    }
    const std::string file = ReadWorkFile("PLANT.REV");
    // The first record follows the header line, with number 1 and its data at offset 0.
    EXPECT_EQ(file.substr(file.find('\n') + 1, 5), "@1#0#");
    std::vector<std::string> projects = Projects("PLANT.REV");
    ASSERT_EQ(projects.size(), 3u);
    for (size_t at = 0; at < authors.size(); ++at)
        EXPECT_TRUE(Contains(projects[at], "= " + authors[at] + ";")) << projects[at].substr(0, 300);

    Ui dialog = OpenDialog();
    EXPECT_EQ(Rows(dialog), 3);
    EXPECT_EQ(Cell(dialog, 0, 0), "crane");
    SelectRow(dialog, 1);
    dialog[IDC_REV_DELETE].Press();
    AnswerBox(IDS_PENDREL_WARNING, IDS_REV_ASK_DELETE, IDYES);
    EXPECT_EQ(Rows(dialog), 2);
    EXPECT_EQ(Cell(dialog, 1, 2), "Label Carla");
    const std::string after = ReadWorkFile("PLANT.REV");
    // The revisions are renumbered: the third, by Carla, is now number 2.
    EXPECT_TRUE(Contains(after, "\n@2#")) << after.substr(0, 400);
    // Deleting rewrites the records that stay, and a rewritten one holds the project's name
    // without its extension.
    EXPECT_FALSE(Contains(after, "CRANE.QVL")) << after.substr(0, 400);
    EXPECT_FALSE(Contains(after, "Bert"));
    projects = Projects("PLANT.REV");
    ASSERT_EQ(projects.size(), 2u);
    EXPECT_TRUE(Contains(projects[1], "= Carla;"));

    // Cancelling the frame's question about the changed project loses nothing: the dialog comes back on the row.
    SelectRow(dialog, 0);
    dialog[IDC_REV_RESTORE].Press();
    AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDCANCEL);
    dialog.WaitUntilGone();
    // The restore closed the first dialog, so the variable must take the window of the new one.
    dialog = WaitForDialog(IDC_REV_LIST);
    EXPECT_EQ(Rows(dialog), 2);
    // A search that starts at -1 covers the list from its first row, so 0 means that the row
    // chosen before is selected again.
    EXPECT_EQ(dialog[IDC_REV_LIST].Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 0);
    dialog[IDC_REV_CLOSE].Press();
    dialog.WaitUntilGone();
    EXPECT_EQ(Author(), "Carla");
    dialog = OpenDialog();

    // After the deletion row 1 is Carla's revision and row 0 Anna's. The frame asks in both
    // passes, because a restored project counts as changed.
    for (const int row : {1, 0}) {
        SelectRow(dialog, row);
        dialog[IDC_REV_RESTORE].Press();
        // The frame asks about the project that the revision replaces.
        AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDNO);
        dialog.WaitUntilGone();
        EXPECT_EQ(Author(), row == 1 ? "Carla" : "Anna");
        // A restored revision is a changed project, to be saved under the name the user wants.
        EXPECT_TRUE(Frame().Text().ends_with(" - CRANE.QVL*")) << Frame().Text();
        dialog = OpenDialog();
    }

    // The last revision takes the file with it.
    for (int left = 2; left > 0; --left) {
        SelectRow(dialog, 0);
        dialog[IDC_REV_DELETE].Press();
        AnswerBox(IDS_PENDREL_WARNING, IDS_REV_ASK_DELETE, IDYES);
    }
    EXPECT_FALSE(FileExists(WorkPath("PLANT.REV")));
    EXPECT_FALSE(dialog[IDC_REV_SAVE].IsEnabled());
    dialog[IDC_REV_CLOSE].Press();
}

TEST_F(Revisions, APasswordIsAskedWhenTheFileIsOpened) {
    Start({.project = CopyIn(kCrane)});
    Ui dialog = OpenDialog();
    NewFile(dialog, "PLANT.REV");
    Save(dialog, "One", "");
    dialog[IDC_REV_PASSWORD].Press();
    EnterNewPassword("Secret7");
    const std::string rewritten = ReadWorkFile("PLANT.REV");
    // A file without a password begins with '#'. Setting one on an existing file rewrites it, and
    // the first byte shows the difference.
    EXPECT_NE(rewritten[0], '#');
    // The rewritten record holds the project's name without its extension.
    EXPECT_TRUE(Contains(rewritten, "#CRANE#")) << rewritten.substr(0, 100);
    EXPECT_FALSE(Contains(rewritten, "CRANE.QVL"));
    dialog[IDC_REV_CLOSE].Press();

    // The same file again, from the command's accelerator: its password is known.
    Frame().Post(WM_COMMAND, MAKEWPARAM(IDM_REVISIONS, 1));
    dialog = WaitForDialog(IDC_REV_LIST);
    EXPECT_EQ(Rows(dialog), 1);

    // The wrong spelling differs in case alone, so this also shows that case counts. It goes
    // first, to check that a refusal empties the list and that the right password then brings the
    // row back.
    for (const std::string typed : {"secret7", "Secret7"}) {
        // Choosing the file through the button asks for the password even though this run of the
        // program knows it already.
        dialog[IDC_REV_OPENFILE].Press();
        ChooseFile(WorkPath("PLANT.REV"));
        const Ui ask = WaitForDialog(IDC_KESTIL_PASSWORD);
        ask[IDC_KESTIL_PASSWORD].SetText(typed);
        ask[IDOK].Press();
        if (typed == "secret7") {
            AnswerBox(IDS_PENDREL_WARNING, IDS_REV_WRONG_PASSWORD);
            EXPECT_EQ(Rows(dialog), 0);
            EXPECT_FALSE(dialog[IDC_REV_SAVE].IsEnabled());
        } else {
            EXPECT_EQ(Rows(dialog), 1);
        }
    }
    dialog[IDC_REV_CLOSE].Press();
    Quit();

    // Named on the command line, the file asks for its password in a program that does not know it yet.
    Start({.project = WorkPath("PLANT.REV")});
    const Ui ask = WaitForDialog(IDC_KESTIL_PASSWORD);
    ask[IDC_KESTIL_PASSWORD].SetText("Secret7");
    ask[IDOK].Press();
    dialog = WaitForDialog(IDC_REV_LIST);
    EXPECT_EQ(Rows(dialog), 1);
    // With the right password the file can be changed, not just read.
    EXPECT_TRUE(dialog[IDC_REV_DELETE].IsEnabled());
    dialog[IDC_REV_CLOSE].Press();
    Quit();
}

TEST_F(Revisions, TheReportGoesBesideTheFileAndARevFileOpensTheDialog) {
    const std::string path = WorkPath("PLANT.REV");
    {
        Start({.project = CopyIn(kCrane)});
        const Ui dialog = OpenDialog();
        NewFile(dialog, "PLANT.REV");
        Save(dialog, "Tuned", "Faster\r\nand smoother");
        dialog[IDC_REV_CLOSE].Press();
        Quit();
    }
    Start({.project = path});
    const Ui dialog = WaitForDialog(IDC_REV_LIST);
    EXPECT_EQ(Rows(dialog), 1);
    dialog[IDC_REV_REPORT].Press();
    AnswerBox(IDS_PENDREL_QUESTION, IDS_REV_ASK_SHOW_REPORT, IDNO);
    // The report takes the file's name with the extension TXT, in the same folder.
    const std::string report = ReadWorkFile("PLANT.TXT");
    EXPECT_TRUE(Contains(report, path + "\r\n")) << report;
    EXPECT_TRUE(Contains(report, "Tuned \r\n")) << report;
    EXPECT_TRUE(Contains(report, "Faster\r\nand smoother \r\n\r\n")) << report;

    // All but the line with the time of the report.
    const auto body = [](const std::string& text) { return text.substr(text.find("\r\n", text.find("\r\n") + 2)); };
    // Declining to overwrite it asks where to write the report instead.
    dialog[IDC_REV_REPORT].Press();
    AnswerBox(IDS_PENDREL_QUESTION, IDS_REV_REPORT_EXISTS, IDNO);
    ChooseFile(WorkPath("OTHER.TXT"));
    AnswerBox(IDS_PENDREL_QUESTION, IDS_REV_ASK_SHOW_REPORT, IDNO);
    // The helper cuts at the second line break, so the first two lines stay out of the comparison.
    EXPECT_EQ(body(ReadWorkFile("OTHER.TXT")), body(report));
    // Overwriting it, and an editor that cannot start.
    WriteWorkFile("PLANT.TXT", "old");
    WriteRegistryText(HKEY_CURRENT_USER, kProfileKey, "Text Editor", "C:\\No Such\\edit.exe");
    dialog[IDC_REV_REPORT].Press();
    AnswerBox(IDS_PENDREL_QUESTION, IDS_REV_REPORT_EXISTS, IDYES);
    AnswerBox(IDS_PENDREL_QUESTION, IDS_REV_ASK_SHOW_REPORT, IDYES);
    // The message must name the report, which has been written although no editor shows it.
    EXPECT_TRUE(Contains(AnswerBox(IDS_PENDREL_ERROR, IDS_REV_NO_EDITOR), WorkPath("PLANT.TXT")));
    EXPECT_EQ(body(ReadWorkFile("PLANT.TXT")), body(report));
    dialog[IDC_REV_CLOSE].Press();
    Quit();
}

TEST_F(Revisions, ADamagedFileIsRefusedAndKeptAsItIs) {
    // The header takes 27 bytes and the record 39, so the data starts at 66, the index length
    // given. In the record, 1 is the number, 0 the offset of the data and 4 its length.
    const std::string sound = "#  1#                  66#\n@1#0#4#CRANE.QVL#01.01.2026/10:00#a#b#\nDATA";
    struct Case {
        std::string from, to;
        UINT text;
    };
    const Case cases[] = {
        {"#  1#", "#  x#", IDS_REV_DAMAGED},             // count
        {"  66#", "  99#", IDS_REV_DAMAGED},             // index length
        {"#  1#", "#  2#", IDS_REV_INCOMPLETE},          // one record missing
        {"@1#0#4#", "@1#0#9#", IDS_REV_PARTLY_DAMAGED},  // data past the end
    };
    // The cases depend on this count. If the sample text changes, the index length in its header
    // must change with it.
    ASSERT_EQ(sound.find("DATA"), 66u);
    Start({.project = CopyIn(kCrane)});
    // A file that could be listed is read again when the dialog next opens.
    std::optional<UINT> kept;
    for (const Case& c : cases) {
        const std::string damaged = ReplaceAll(sound, c.from, c.to);
        // The first two cases share a text and so a file name; the second simply writes over the
        // first.
        const std::string name = Format("BAD%u.REV", c.text);
        WriteWorkFile(name, damaged);
        Command(IDM_REVISIONS);
        // The dialog reads the remembered file before it appears, so that file's warning comes
        // first. With these cases that happens once: the fourth pass meets the incomplete file of
        // the third.
        if (kept)
            AnswerBox(IDS_PENDREL_WARNING, *kept);
        const Ui dialog = WaitForDialog(IDC_REV_LIST);
        dialog[IDC_REV_OPENFILE].Press();
        ChooseFile(WorkPath(name));
        AnswerBox(IDS_PENDREL_WARNING, c.text);
        // A file with a damaged header is not listed and so not remembered.
        if (c.text != IDS_REV_DAMAGED)
            kept = c.text;
        if (c.text != IDS_REV_DAMAGED) {
            // What can still be listed may be restored, but anything that would rewrite the file
            // is disabled, since a rewrite could lose what is left of it.
            EXPECT_EQ(Rows(dialog), 1);
            EXPECT_TRUE(dialog[IDC_REV_RESTORE].IsEnabled());
            EXPECT_FALSE(dialog[IDC_REV_SAVE].IsEnabled());
            EXPECT_FALSE(dialog[IDC_REV_DELETE].IsEnabled());
            EXPECT_FALSE(dialog[IDC_REV_PASSWORD].IsEnabled());
        } else {
            EXPECT_EQ(Rows(dialog), 0);
            EXPECT_FALSE(dialog[IDC_REV_RESTORE].IsEnabled());
        }
        dialog[IDC_REV_CLOSE].Press();
        EXPECT_EQ(ReadWorkFile(name), damaged);
    }
    Quit();
}

TEST_F(Revisions, TheSoundRevisionsOfADamagedFileAreRestored) {
    for (const Language language : {Language::English, Language::German}) {
        const std::string suffix = language == Language::English ? "_en" : "_de";
        Start({.project = CopyIn(kCrane), .language = language});
        const std::vector<std::string> authors = {"Anna", "Bert", "Carla"};
        for (size_t at = 0; at < authors.size(); ++at) {
            ChangeAuthor(authors[at]);
            const Ui dialog = OpenDialog();
            if (at == 0)
                NewFile(dialog, "PLANT.REV");
            Save(dialog, "Label " + authors[at], "By " + authors[at]);
            dialog[IDC_REV_CLOSE].Press();
            dialog.WaitUntilGone();
        }
        const std::string sound = ReadWorkFile("PLANT.REV");
        // The missing byte belongs to the last project, so that record's data now reaches past the
        // end of the file while the index is whole.
        const std::string cut = WriteWorkFile("CUT.REV", sound.substr(0, sound.size() - 1));
        std::string spoilt = sound;
        // The match begins at the newline, so one is added to reach the '@'. Replacing a single
        // byte keeps the lengths and offsets of the rest valid.
        spoilt[spoilt.find("\n@2#") + 1] = 'x';
        WriteWorkFile("SPOILT.REV", spoilt);

        // The file that lost its last byte lists all three; only the third cannot come back.
        Ui dialog = OpenDialog();
        dialog[IDC_REV_OPENFILE].Press();
        ChooseFile(cut);
        // Waits for the box apart from answering it, so that the picture is taken while it is
        // open.
        WaitUntil(
            "the box", [] { return Program::Current().OpenBox() != nullptr; }, Boxes::Allow);
        Screenshot("revisions_partly_damaged" + suffix);
        EXPECT_TRUE(Contains(AnswerBox(IDS_PENDREL_WARNING, IDS_REV_PARTLY_DAMAGED), cut));
        EXPECT_EQ(Rows(dialog), 3);
        EXPECT_FALSE(dialog[IDC_REV_SAVE].IsEnabled());
        EXPECT_FALSE(dialog[IDC_REV_DELETE].IsEnabled());
        SelectRow(dialog, 2);
        dialog[IDC_REV_RESTORE].Press();
        WaitUntil(
            "the box", [] { return Program::Current().OpenBox() != nullptr; }, Boxes::Allow);
        Screenshot("revisions_revision_damaged" + suffix);
        const std::string refused = AnswerBox(IDS_PENDREL_WARNING, IDS_REV_REVISION_DAMAGED);
        // The box must name the revision by its number, 3 for row 2, and the file it is in.
        EXPECT_TRUE(Contains(refused, " 3 ") && Contains(refused, cut)) << refused;
        EXPECT_TRUE(dialog.Exists());
        SelectRow(dialog, 1);
        dialog[IDC_REV_RESTORE].Press();
        AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDNO);
        dialog.WaitUntilGone();
        EXPECT_EQ(Author(), "Bert");

        // The file whose second record lost its '@' lists the first and the third.
        Command(IDM_REVISIONS);
        // Opening the dialog reads the cut file again, so its warning comes before the dialog
        // does.
        AnswerBox(IDS_PENDREL_WARNING, IDS_REV_PARTLY_DAMAGED);
        dialog = WaitForDialog(IDC_REV_LIST);
        dialog[IDC_REV_OPENFILE].Press();
        ChooseFile(WorkPath("SPOILT.REV"));
        AnswerBox(IDS_PENDREL_WARNING, IDS_REV_INCOMPLETE);
        ASSERT_EQ(Rows(dialog), 2);
        EXPECT_EQ(Cell(dialog, 0, 2), "Label Anna");
        EXPECT_EQ(Cell(dialog, 1, 2), "Label Carla");
        // Row 1 is the third revision here. Restoring it shows that its data is found through its
        // own record, not by its place in the list.
        SelectRow(dialog, 1);
        dialog[IDC_REV_RESTORE].Press();
        AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDNO);
        dialog.WaitUntilGone();
        EXPECT_EQ(Author(), "Carla");
        // Nothing was written over.
        EXPECT_EQ(ReadWorkFile("CUT.REV"), sound.substr(0, sound.size() - 1));
        EXPECT_EQ(ReadWorkFile("SPOILT.REV"), spoilt);
        EXPECT_EQ(ReadWorkFile("PLANT.REV"), sound);
        // The restored project counts as changed, so leaving raises the question, which must be
        // answered before the program can end.
        Command(IDM_EXIT);
        AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDNO);
        EXPECT_EQ(WaitForExit(), 0u);
        // The second language makes the same files again and needs the names free.
        for (const char* name : {"PLANT.REV", "CUT.REV", "SPOILT.REV"})
            DeleteFileA(WorkPath(name).c_str());
    }
}

TEST_F(Revisions, TheListAndTheCommentTakeTheirKeys) {
    Start({.project = CopyIn(kCrane)});
    const Ui dialog = OpenDialog();
    NewFile(dialog, "PLANT.REV");
    dialog[IDC_REV_LIST].Focus();
    // Insert in the list does what the save button does.
    PressKey(VK_INSERT);
    const Ui save = WaitForDialog(IDC_REVSAVE_COMMENT);
    save[IDC_REVSAVE_COMMENT].Focus();
    TypeText("line");
    // Return must start a new line in the comment and not press the sheet's default button.
    PressKey(VK_RETURN);
    TypeText("two");
    EXPECT_EQ(save[IDC_REVSAVE_COMMENT].Text(), "line\r\ntwo");
    // Tab must move on instead of going into the text; the comment is compared again below to show
    // that it stayed unchanged.
    PressKey(VK_TAB);
    EXPECT_EQ(FocusedWindow(), save[IDC_REVSAVE_SAVE]);
    PressKey(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(FocusedWindow(), save[IDC_REVSAVE_COMMENT]);
    EXPECT_EQ(save[IDC_REVSAVE_COMMENT].Text(), "line\r\ntwo");
    save[IDC_REVSAVE_SAVE].Press();
    ASSERT_EQ(Rows(dialog), 1);

    SelectRow(dialog, 0);
    dialog[IDC_REV_LIST].Focus();
    PressKey(VK_TAB);
    EXPECT_EQ(FocusedWindow(), dialog[IDC_REV_NEWFILE]);
    dialog[IDC_REV_LIST].Focus();
    // Delete asks first, and declining keeps the row for the Return key below.
    PressKey(VK_DELETE);
    AnswerBox(IDS_PENDREL_WARNING, IDS_REV_ASK_DELETE, IDNO);
    EXPECT_EQ(Rows(dialog), 1);
    dialog[IDC_REV_LIST].Focus();
    PressKey(VK_RETURN);
    // Return restores the selected revision. Either the dialog goes at once or the frame first
    // asks about the project, so the wait ends on both and the box is answered if it is there.
    WaitUntil(
        "the dialog to go", [&] { return !dialog.Exists() || Program::Current().OpenBox(); }, Boxes::Allow);
    if (Program::Current().OpenBox())
        AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDNO);
    dialog.WaitUntilGone();
}

TEST_F(Revisions, TheMouseOpensTheMenusAndDoubleClickRestores) {
    for (const Language language : {Language::English, Language::German}) {
        const bool english = language == Language::English;
        Start({.project = CopyIn(kCrane), .language = language});
        const Ui dialog = OpenDialog();
        NewFile(dialog, "PLANT.REV");
        // Beside the list, the file's commands.
        const RECT list = dialog[IDC_REV_LIST].Bounds();
        // Four pixels below the list the click lands on the dialog itself, which has a different
        // menu from a row.
        dialog.Click({list.left + 20, list.bottom + 4}, MouseButton::Right);
        WaitForMenu();
        Screenshot(english ? "revisions_file_menu_en" : "revisions_file_menu_de");
        // The same letter chooses the save command in both languages, whereas the view command
        // further down needs a different one in each.
        PressKey('S');
        Complete(WaitForDialog(IDC_REVSAVE_COMMENT), "Menu", "From the menu");
        ASSERT_EQ(Rows(dialog), 1);

        // On the selected row, the row's commands.
        const POINT label = LabelCentre(dialog, 0);
        dialog[IDC_REV_LIST].Click(label, MouseButton::Right);
        WaitForMenu();
        Screenshot(english ? "revisions_row_menu_en" : "revisions_row_menu_de");
        PressKey(english ? 'V' : 'A');
        const Ui view = WaitForDialog(IDC_REVVIEW_TEXT);
        EXPECT_EQ(view[IDC_REVVIEW_TEXT].Text(), "From the menu\r\n\r\n");
        view[IDC_REVVIEW_CLOSE].Press();

        // The point measured before still holds, as the list has not changed since.
        dialog[IDC_REV_LIST].DoubleClick(label);
        WaitUntil(
            "the dialog to go", [&] { return !dialog.Exists() || Program::Current().OpenBox(); }, Boxes::Allow);
        if (Program::Current().OpenBox())
            AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDNO);
        dialog.WaitUntilGone();
        EXPECT_TRUE(Contains(Frame().Text(), "CRANE.QVL")) << Frame().Text();
        DeleteFileA(WorkPath("PLANT.REV").c_str());
    }
}

TEST_F(Revisions, AFileThatCannotBeReplacedStaysAsItWas) {
    Start({.project = CopyIn(kCrane)});
    const Ui dialog = OpenDialog();
    NewFile(dialog, "PLANT.REV");
    Save(dialog, "One", "first");
    Save(dialog, "Two", "second");
    const std::string path = WorkPath("PLANT.REV");
    const std::string before = ReadWorkFile("PLANT.REV");
    {
        // Another program reads the file, and lets no one rename it meanwhile.
        const UniqueHandle held =
            OwnFile(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(held);
        // Done step by step because the failure box comes up before the sheet goes, and Save would
        // wait for the sheet without answering it.
        dialog[IDC_REV_SAVE].Press();
        const Ui save = WaitForDialog(IDC_REVSAVE_COMMENT);
        save[IDC_REVSAVE_LABEL].SetText("Three");
        save[IDC_REVSAVE_SAVE].Press();
        AnswerBox(IDS_PENDREL_WARNING, IDS_REV_ADD_FAILED);
        save.WaitUntilGone();
        SelectRow(dialog, 0);
        dialog[IDC_REV_DELETE].Press();
        AnswerBox(IDS_PENDREL_WARNING, IDS_REV_ASK_DELETE, IDYES);
        AnswerBox(IDS_PENDREL_WARNING, IDS_REV_DELETE_FAILED);
        // This rewrite fails too, so the file must stay without a password; the projects read from
        // it at the end depend on that.
        dialog[IDC_REV_PASSWORD].Press();
        EnterNewPassword("Secret7");
        AnswerBox(IDS_PENDREL_WARNING, IDS_REV_PASSWORD_FAILED);
        EXPECT_EQ(Rows(dialog), 2);
    }
    EXPECT_EQ(ReadWorkFile("PLANT.REV"), before);
    // The failed attempts must not leave a file of this name behind.
    EXPECT_FALSE(FileExists(WorkPath("PLANT.re!")));
    // Once the file is free, the same steps succeed.
    Save(dialog, "Three", "third");
    EXPECT_EQ(Rows(dialog), 3);
    EXPECT_EQ(Projects("PLANT.REV").size(), 3u);
    dialog[IDC_REV_CLOSE].Press();
}

TEST_F(Revisions, ANewFileInThePlaceOfOneThatCannotBeReplacedLeavesItAsItWas) {
    Start({.project = CopyIn(kCrane)});
    const Ui dialog = OpenDialog();
    NewFile(dialog, "PLANT.REV");
    Save(dialog, "One", "first");
    const std::string path = WorkPath("PLANT.REV");
    const std::string before = ReadWorkFile("PLANT.REV");
    {
        const UniqueHandle held =
            OwnFile(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(held);
        // NewFile does not fit here: the question about the existing file comes between the file
        // box and the password sheet.
        dialog[IDC_REV_NEWFILE].Press();
        ChooseFile(path);
        AnswerBox(IDS_PENDREL_WARNING, IDS_REV_FILE_EXISTS, IDYES);
        EnterNewPassword("");
        EXPECT_TRUE(Contains(AnswerBox(IDS_PENDREL_WARNING, IDS_REV_CANNOT_OPEN), path));
    }
    EXPECT_EQ(ReadWorkFile("PLANT.REV"), before);
    EXPECT_FALSE(FileExists(WorkPath("PLANT.re!")));
    // After the failure the dialog has no file open, not even the one it showed before.
    EXPECT_FALSE(dialog[IDC_REV_SAVE].IsEnabled());
    // Once the file is free, it can be begun anew.
    dialog[IDC_REV_NEWFILE].Press();
    ChooseFile(path);
    AnswerBox(IDS_PENDREL_WARNING, IDS_REV_FILE_EXISTS, IDYES);
    EnterNewPassword("");
    // The old revision is gone and the header alone is left, as in a file made from nothing.
    EXPECT_EQ(ReadWorkFile("PLANT.REV"), "#  0#" + std::string(18, ' ') + "27#\n");
    dialog[IDC_REV_CLOSE].Press();
}

TEST_F(Revisions, HelpOpensTheDialogsPage) {
    // A browser that notes what it was asked to show.
    WriteRegistryText(HKEY_CLASSES_ROOT, "http\\shell\\open\\command", "",
                      "C:\\windows\\system32\\cmd.exe /c echo %1> " + WorkPath("SHOWN.TXT"));
    Start({.project = CopyIn(kCrane), .language = Language::German});
    const Ui dialog = OpenDialog();
    dialog[IDC_REV_HELP].Press();
    WaitUntil("the browser", [] { return FileExists(WorkPath("SHOWN.TXT")); });
    // The redirection creates the file before echo has written to it, so its existence alone does
    // not mean that the address can be read.
    WaitUntil("the browser to finish", [] { return Contains(ReadWorkFile("SHOWN.TXT"), "html"); });
    const std::string shown = ReadWorkFile("SHOWN.TXT");
    // Compared in upper case, so that the spelling of the path does not matter; the folder must
    // follow the program's language.
    EXPECT_TRUE(Contains(ToUpper(shown), "\\HELP\\GERMAN\\QVWIN\\300.HTML")) << shown;
    dialog[IDC_REV_CLOSE].Press();
}

TEST_F(Revisions, ATextLibraryThatDoesNotLoadIsNamed) {
    // The library is spoilt in a copy, which leaves the shipped folder whole for the other tests.
    const std::string folder = CopyProgramFolder("Damaged");
    const std::string library = folder + "Language\\English\\RPENDREL.DLL";
    // Plain text under the library's name: the file is found, but Windows cannot load it.
    ASSERT_TRUE(WriteWholeFile(library, "no library at all"));
    Launch({.programFolder = folder});
    EXPECT_TRUE(Contains(AnswerAnyBox(), library));
    // Once the box is answered the program ends by itself, with exit code 0.
    EXPECT_EQ(WaitForExit(), 0u);
}

}  // namespace
}  // namespace qv::test
