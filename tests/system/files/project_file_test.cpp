// Opening and saving in the real program.
#include <algorithm>

#include "base/text.h"
#include "platform/win/handles.h"
#include "resources/ids/preferences.h"
#include "resources/ids/project_file.h"
#include "resources/ids/variable_sheet.h"
#include "support/legacy_records.h"
#include "support/texts.h"
#include "system/harness/dde_client.h"
#include "system/harness/system_test.h"

namespace qv::test {
namespace {

constexpr char kFull[] = "tests/fixtures/files/FULL.QVL";
constexpr char kCrane[] = "examples/CRANE.QVL";

// No SetUp starts the program here. Each test calls Start itself, because many must first put
// files, locks or held handles in the work folder.
class ProjectFile : public SystemTest {
protected:
    // Goes through the menu and the file dialog as a user does. It answers no box that the reader
    // raises, so the caller must answer that next.
    void Open(const std::string& path) {
        Command(IDM_OPEN);
        ChooseFile(path);
    }

    // The author's name is what the tests later look for in a saved file to prove that the change
    // reached it.
    void Modify() { ChangeAuthor("Somebody Else"); }

    // Takes what follows the last " - " of the caption, so the caption must have that separator. A
    // trailing star in the result, as in "CRANE.QVL*", means unsaved changes.
    std::string Title() const {
        const std::string text = Frame().Text();
        return text.substr(text.rfind(" - ") + 3);
    }

    // Walks the whole range of ids. Entries that are not in the menu have no text and are skipped,
    // so a list that is switched off comes back empty.
    Texts RecentItems() const {
        Texts items;
        for (int id = IDM_RECENTFIRST; id <= IDM_RECENTLAST; ++id) {
            if (const std::string text = CommandText(id); !text.empty())
                items.push_back(text);
        }
        return items;
    }

    // Serves two ends. A handle that is kept lets others read the file but not write, replace or
    // delete it. A handle asked for with GENERIC_WRITE probes whether the program holds the file,
    // for then the open fails and the result tests false; as a temporary it closes again at the
    // end of the statement.
    static UniqueHandle Hold(const std::string& path, DWORD access = GENERIC_READ) {
        return OwnFile(CreateFileA(path.c_str(), access, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    }

    static std::string UserName() {
        char name[256];
        DWORD size = sizeof name;
        GetUserNameA(name, &size);
        return name;
    }
};

// Erases from the first occurrence of the keyword up to the line's '\n', which stays, as does any
// indent before the keyword: "  LASTCHANGE = x\r\n" becomes "  \n". A text without the keyword
// comes back unchanged.
std::string WithoutLine(std::string text, std::string_view keyword) {
    const size_t start = text.find(keyword);
    return start == text.npos ? text : text.erase(start, text.find('\n', start) - start);
}

TEST_F(ProjectFile, SavingReproducesTheFileAndKeepsTheOldOne) {
    const std::string original = ReadWholeFile(kFull).value();
    // An older backup is already there, so the save has to replace it and not merely create one.
    WriteWorkFile("FULL.BAK", "older");
    Start();
    Command(IDM_ZOOM50);  // must not touch the positions
    Open(CopyIn(kFull));
    EXPECT_EQ(Title(), "FULL.QVL");
    EXPECT_FALSE(IsCommandEnabled(IDM_UNDO));
    Command(IDM_SAVE);

    // A save writes a new LASTCHANGE, so that line is taken out on both sides. The next check,
    // that the whole files differ, proves that the save wrote at all; without it a save that did
    // nothing would pass.
    EXPECT_EQ(WithoutLine(ReadWorkFile("FULL.QVL"), "LASTCHANGE"), WithoutLine(original, "LASTCHANGE"));
    EXPECT_NE(ReadWorkFile("FULL.QVL"), original);
    EXPECT_EQ(ReadWorkFile("FULL.BAK"), original);
    Quit();
}

TEST_F(ProjectFile, AnOpenProjectIsLockedUntilItIsClosed) {
    const std::string path = CopyIn(kCrane);
    Start({.project = path});
    Command(IDM_SAVE);
    // The lock file holds the user's name with its terminating zero, which a comparison with the
    // bare name would miss.
    EXPECT_EQ(ReadWorkFile("CRANE.QV~"), UserName() + '\0');
    EXPECT_TRUE(GetFileAttributesA(WorkPath("CRANE.QV~").c_str()) & FILE_ATTRIBUTE_HIDDEN);
    // Besides the lock file, the program keeps the project itself open, so nobody else gets write
    // access.
    EXPECT_FALSE(Hold(path, GENERIC_WRITE));

    // Opening another project must give up both locks of the first, the hidden file and the open
    // handle.
    Open(CopyIn(kFull));
    EXPECT_FALSE(FileExists(WorkPath("CRANE.QV~")));
    EXPECT_TRUE(Hold(path, GENERIC_WRITE));
    Quit();
    EXPECT_FALSE(FileExists(WorkPath("FULL.QV~")));
}

TEST_F(ProjectFile, AFileThatSomebodyElseHoldsIsRefused) {
    const std::string path = CopyIn(kCrane);
    // Others may still read the file, so the program can load it, but it cannot get the write
    // access that it needs to keep the project.
    const UniqueHandle held = Hold(path);
    Start();
    Open(path);
    AnswerBox(MBCAP_WARNING, IDS_PROJECT_NOT_WRITABLE);

    // The length is given because a string built from the bare literal would end before the zero.
    // The handle from above is still held, yet the box now speaks of the lock: the lock file is
    // looked at first.
    WriteWorkFile("CRANE.QV~", std::string("Kim\0", 4));
    Open(path);
    EXPECT_NE(AnswerBox(MBCAP_WARNING, IDS_PROJECT_LOCKED).find("by Kim."), std::string::npos);
    EXPECT_EQ(Title(), "<Untitled>");
    Quit();
    // The lock belongs to somebody else, so neither the refusal nor the program's exit may remove
    // it.
    EXPECT_TRUE(FileExists(WorkPath("CRANE.QV~")));
}

TEST_F(ProjectFile, AFailedSaveKeepsTheFileTheLockAndTheChanges) {
    const std::string path = CopyIn(kCrane);
    // The save has to replace the backup, and this handle prevents that, which makes the save
    // fail. The handle must live until the end of the test, since the save on exit has to fail as
    // well.
    const UniqueHandle heldBak = Hold(WriteWorkFile("CRANE.BAK", "older"));
    // Makes the second way out, saving under another name, fail too: the file can be chosen but
    // not overwritten.
    const UniqueHandle heldOther = Hold(WriteWorkFile("OTHER.QVL", "theirs"));
    Start({.project = path});
    Modify();

    Command(IDM_SAVE);
    AnswerBox(MBCAP_WARNING, IDS_SAVE_FAILED);
    Command(IDM_SAVEAS);
    ChooseFile(WorkPath("OTHER.QVL"));
    AnswerAnyBox(IDYES);  // replace it?
    AnswerBox(MBCAP_WARNING, IDS_CANNOT_CREATE_FILE);

    // The program must not end on a save that failed.
    Command(IDM_EXIT);
    AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDYES);
    AnswerBox(MBCAP_WARNING, IDS_SAVE_FAILED);

    EXPECT_EQ(Title(), "CRANE.QVL*");
    // The comparison is with an optional string, so it also fails if the example itself cannot be
    // read.
    EXPECT_EQ(ReadWorkFile("CRANE.QVL"), ReadWholeFile(kCrane));
    EXPECT_EQ(ReadWorkFile("OTHER.QVL"), "theirs");
    // The failed Save As must not have moved the project: the old file is still held and locked,
    // and no lock is left beside the other name.
    EXPECT_FALSE(Hold(path, GENERIC_WRITE));
    EXPECT_TRUE(FileExists(WorkPath("CRANE.QV~")));
    EXPECT_FALSE(FileExists(WorkPath("OTHER.QV~")));
}

TEST_F(ProjectFile, ADamagedFileFillsTheErrorListAndKeepsWhatIsSound) {
    // Three faults: an unknown C type, an unknown term, and a foreign shell name with a stray
    // question mark after it. None adds a line, so the line numbers expected below are those of
    // FULL.QVL.
    std::string text = ReplaceAll(ReadWholeFile(kFull).value(), "= KR;", "= C99;");
    text = ReplaceAll(ReplaceAll(text, "temp = warm", "temp = hot"), "= QUORVEL;", "= OTHER; ?");
    Start();
    Open(WriteWorkFile("BAD.QVL", text));
    AnswerBox(MBCAP_WARNING, IDS_FOREIGN_SHELL);
    EXPECT_NE(AnswerBox(MBCAP_WARNING, IDS_QVL_SYNTAX_ERROR).find("line 27 "), std::string::npos);

    const Ui list = Frame().Child("Quorvel_errscan");
    EXPECT_EQ(list[1].Items(), (Texts{"Line 0008: " + ResourceText(IDS_QVL_UNEXPECTED_CHARACTER),
                                      "Line 0027: " + ResourceText(IDS_QVL_BAD_CTYPE),
                                      "Line 0178: " + ResourceText(IDS_QVL_UNKNOWN_TERM)}));
    EXPECT_EQ(Frame().All("Quorvel_interface").size(), 4u);
    // What was read differs from the file, so the project counts as changed at once, and the next
    // open has to ask about saving.
    EXPECT_EQ(Title(), "BAD.QVL*");

    // Open cannot be used here, because the question about the changes comes between the command
    // and the file dialog.
    Command(IDM_OPEN);
    AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDNO);
    ChooseFile(CopyIn(kCrane));
    list.WaitUntilGone();
    EXPECT_EQ(Title(), "CRANE.QVL");
}

TEST_F(ProjectFile, TheNextSaveTakesBackWhatASaveCutShortLeft) {
    const std::string path = CopyIn(kCrane);
    // A piece of a project under a temporary name, as an interrupted save leaves it. It must
    // neither block the next save nor outlast it.
    WriteWorkFile("CRANE.$01", "PROJECT { NAME = CRANE.QVL;");
    Start({.project = path});
    Modify();
    Command(IDM_SAVE);
    // The star goes once the save is done. Only then is it of use to look for leftover files.
    WaitUntil("the save", [&] { return Title() == "CRANE.QVL"; });
    EXPECT_FALSE(FileExists(WorkPath("CRANE.$01")));
    EXPECT_FALSE(FileExists(WorkPath("CRANE.$02")));
    EXPECT_TRUE(Contains(ReadWorkFile("CRANE.QVL"), "Somebody Else"));
    Quit();
}

TEST_F(ProjectFile, AFileCutInsideItsRulesKeepsTheRulesBeforeTheCut) {
    const std::string crane = ReadWholeFile(kCrane).value();
    // Each round moves past the next WITH, so after five rounds the position lies behind the
    // fifth. The step to the following line end makes the cut fall between two rules and not
    // inside one.
    size_t cut = 0;
    for (int rule = 0; rule < 5; ++rule)
        cut = crane.find("WITH", cut) + 4;
    cut = crane.find('\n', cut) + 1;
    Start();
    Open(WriteWorkFile("CUT.QVL", crane.substr(0, cut)));
    AnswerBox(MBCAP_WARNING, IDS_QVL_SYNTAX_ERROR);
    Command(IDM_SAVEAS);
    ChooseFile(WorkPath("SAVED.QVL"));
    WaitUntil("the save", [] { return FileExists(WorkPath("SAVED.QVL")); });
    const std::string saved = ReadWorkFile("SAVED.QVL");
    // The five rules, each as the file had it.
    EXPECT_EQ(CountOf(saved, "WITH"), 5u) << saved;
    // From the first IF after the word RULES up to the cut, the text must come back character for
    // character, not just in the right number of rules.
    const size_t firstRule = crane.find("IF ", crane.find("RULES"));
    EXPECT_TRUE(Contains(saved, crane.substr(firstRule, cut - firstRule))) << saved;
    Quit();
}

TEST_F(ProjectFile, TheErrorListNamesWhatTheReaderFitted) {
    std::string text = ReadWholeFile(kCrane).value();
    // Distance's grid, wider than its range, and Sway's term plumb, of one point.
    text.replace(text.find("XGRID(1.000000)"), 15, "XGRID(1e308)");
    const size_t plumb = text.find("POINTS", text.find("TERMNAME = plumb;"));
    // Replaces the list of points up to its semicolon, which stays, so the statement remains well
    // formed and only its content is odd.
    text.replace(plumb, text.find(';', plumb) - plumb, "POINTS = (0.000000, 1.000000)");
    for (const Language language : {Language::English, Language::German}) {
        Start({.language = language});
        Open(WriteWorkFile("FITTED.QVL", text));
        const Ui list = Frame().Child("Quorvel_errscan");
        // Six entries: one for the grid, four for Distance's terms and one for plumb.
        WaitUntil("the list", [&] { return list[1].Items().size() == 6; });
        const std::string suffix = language == Language::English ? "_en" : "_de";
        list.Send(WM_SYSCOMMAND, SC_MAXIMIZE);
        Screenshot("error_list_fitted" + suffix);
        // The messages can be wider than the window, so a second picture shows their right ends.
        list[1].Send(WM_HSCROLL, SB_RIGHT);
        Screenshot("error_list_fitted_ends" + suffix);
        const Texts items = list[1].Items();
        // Builds the message as the program should word it in this run's language and counts the
        // entries that end with it. Only the end is compared, because each entry starts with its
        // line number.
        const auto listed = [&](UINT id, const FormatArguments& arguments) {
            const std::string line = FormatText(ResourceText(id, "RQVWIN.DLL", language), arguments);
            return std::ranges::count_if(items, [&](const std::string& item) { return item.ends_with(line); });
        };
        EXPECT_EQ(listed(IDS_QVL_GRID_FITTED, {"Distance", "1e+308", "0.2", "25", "0.2"}), 1) << Join(items, "\n");
        for (const char* term : {"overshot", "at_target", "near", "far"})
            EXPECT_EQ(listed(IDS_QVL_TERM_FITTED, {term, "Distance"}), 1) << term;
        EXPECT_EQ(listed(IDS_QVL_TERM_DEFAULT_POINTS, {"plumb", "Sway"}), 1) << Join(items, "\n");
        Quit();
    }
}

TEST_F(ProjectFile, TheErrorListKeepsLineOrderBeyondFourDigits) {
    const std::string text =
        ReadWholeFile(kFull).value() + std::string(2000, '\n') + "?" + std::string(10000, '\n') + "?";
    Start();
    Open(WriteWorkFile("LONG.QVL", text));

    const std::string found = ": " + ResourceText(IDS_QVL_UNEXPECTED_CHARACTER);
    EXPECT_EQ(Frame().Child("Quorvel_errscan")[1].Items(), (Texts{"Line 2206" + found, "Line 12206" + found}));
}

TEST_F(ProjectFile, NothingSavesOrClosesAProjectThatIsHalfRead) {
    Start({.project = CopyIn(kCrane)});
    const Ui frame = Frame();
    // The conversation is set up before the file is opened, while no box is up yet.
    DdeClient client("System");
    Open(WriteWorkFile("BAD.QVL", ReplaceAll(ReadWholeFile(kFull).value(), "= BSUM;", "= SUM;")));

    // The reader waits at its box, in the middle of a rule block.
    frame.Send(WM_COMMAND, IDM_SAVE);
    // A modal box shuts out mouse and keyboard, but a sent message still reaches the frame, so the
    // frame itself has to turn this down.
    frame.Send(WM_CLOSE);
    EXPECT_FALSE(client.Execute("[Exit]"));
    AnswerBox(MBCAP_WARNING, IDS_QVL_SYNTAX_ERROR);

    // A save carried out now would have written the half-read project or spoilt the one before it.
    // Once the box is answered, reading goes on to the end and all four interfaces are there.
    EXPECT_EQ(ReadWorkFile("CRANE.QVL"), ReadWholeFile(kCrane));
    EXPECT_EQ(Title(), "BAD.QVL");
    EXPECT_EQ(frame.All("Quorvel_interface").size(), 4u);
    Quit();
}

TEST_F(ProjectFile, AnOldProjectIsImportedUnderTheNewExtension) {
    // The byte \x94 is an o with two dots in the DOS code page. The import spells it out, so the
    // variable is called "hoehe" below.
    WriteWorkFile("OLD.LVB", legacy::Variable("h\x94he") + legacy::Variable("out"));
    WriteWorkFile("OLD.RLS",
                  legacy::Interface('i', 1, 'c') + legacy::RuleBlock(1, 1, {1, 2}) + legacy::Interface('o', 2, 'c'));
    // The third entry, 5000, comes back at the end of the test as the rule from high to low WITH
    // 0.500, so 10000 stands for a weight of 1.
    WriteWorkFile("OLD.R01", legacy::RuleFile({0, 10000, 5000, 0}));
    Start();
    // The project file itself is empty. What is imported comes from the files of the same name
    // beside it.
    Open(WriteWorkFile("OLD.qvp", ""));
    AnswerBox(MBCAP_WARNING, IDS_LEGACY_CONVERSION);
    EXPECT_EQ(Title(), "OLD.QVL");
    // The title already shows the new name, but no file exists under it until the user saves.
    EXPECT_FALSE(FileExists(WorkPath("OLD.QVL")));
    // Unlike a read project, whose last object is current, an imported one starts with its first.
    Frame().Child("Quorvel_projekt").Post(WM_COMMAND, IDM_PROPERTIES);
    // The command above is posted, not sent, so the test does not wait for its handler and can go
    // on to the sheet that it opens.
    const Ui sheet = WaitForDialog(IDC_LVNAME_NAME);
    EXPECT_EQ(sheet[IDC_LVNAME_NAME].Text(), "hoehe");
    sheet[IDCANCEL].Press();

    Command(IDM_SAVE);
    EXPECT_NE(ReadWorkFile("OLD.QVL").find("IF    hoehe = high\r\n          THEN  out = low   WITH 0.500;"),
              std::string::npos);
}

TEST_F(ProjectFile, TheRecentListPutsTheLastOpenedFileFirst) {
    Start();
    for (const char* name : {"a.qvl", "b.qvl", "c.qvl"})
        Open(CopyIn(kCrane, name));
    // Opening a, b and c leaves the order C, B, A. The third entry, A, then moves to the front and
    // gives A, C, B. Opening the first entry again must change nothing and add no duplicate.
    Command(IDM_RECENTFIRST + 2);
    Command(IDM_RECENTFIRST);
    const Texts expected = {"&1 " + WorkPath("A.QVL"), "&2 " + WorkPath("C.QVL"), "&3 " + WorkPath("B.QVL")};
    EXPECT_EQ(RecentItems(), expected);
    Quit();

    DeleteFileA(WorkPath("c.qvl").c_str());
    Start();
    EXPECT_EQ(RecentItems(), expected);
    Command(IDM_RECENTFIRST + 1);
    AnswerBox(MBCAP_WARNING, IDS_FILE_NOT_FOUND);
    // The missing file keeps its place in the list until here, so the third entry is still B.
    Command(IDM_RECENTFIRST + 2);
    EXPECT_EQ(Title(), "B.QVL");
}

TEST_F(ProjectFile, TheRecentListFollowsThePreferences) {
    const auto editPreferences = [this](auto edit) {
        Command(IDM_PREFERENCES);
        const Ui sheet = WaitForDialog();
        edit(sheet);
        sheet[IDOK].Press();
    };
    Start();
    for (const char* name : {"a.qvl", "b.qvl", "c.qvl"})
        Open(CopyIn(kCrane, name));
    editPreferences([](Ui sheet) { sheet[IDC_PREF_RECENT_ENTRIES].SetText("2"); });
    EXPECT_EQ(RecentItems(), (Texts{"&1 " + WorkPath("C.QVL"), "&2 " + WorkPath("B.QVL")}));

    // While the list is off, an opened file is not noted, and the old entries are dropped.
    // Switched on again, the list therefore starts with B alone.
    editPreferences([](Ui sheet) { sheet[IDC_PREF_RECENT_LIST].SetChecked(false); });
    Open(WorkPath("a.qvl"));
    EXPECT_EQ(RecentItems(), Texts{});
    editPreferences([](Ui sheet) { sheet[IDC_PREF_RECENT_LIST].SetChecked(true); });
    Open(WorkPath("b.qvl"));
    EXPECT_EQ(RecentItems(), Texts{"&1 " + WorkPath("B.QVL")});
    // The menu's entries after the list must survive its removal and return.
    EXPECT_NE(CommandText(IDM_EXIT), "");
}

TEST_F(ProjectFile, ABackupIsWrittenOnlyOfAChangedProject) {
    constexpr int kBackupTimer = 3;
    constexpr int kLongestInterval = 30;
    // Sends the timer's message once for each minute of the longest interval, so the test need not
    // wait and does not depend on the interval that is set.
    const auto passTime = [this] {
        for (int minute = 0; minute < kLongestInterval; ++minute)
            Frame().Send(WM_TIMER, kBackupTimer);
    };
    // Backups go into a folder below the program's own, so the test runs a copy of the program
    // folder inside its work folder.
    Start({.project = CopyIn(kCrane), .programFolder = CopyProgramFolder("APP")});
    passTime();
    EXPECT_FALSE(FolderExists(WorkPath("APP\\BACKUP")));

    Modify();
    passTime();
    const std::string backup = ReadWorkFile("APP\\BACKUP\\CRANE.QV!");
    // The start with the changed author and the closing brace of the last section together show
    // that the backup is current and complete.
    EXPECT_NE(backup.find("NAME       = CRANE.QVL;\r\n  TITLE      =Gantry crane;\r\n  AUTHOR     = Somebody Else;"),
              std::string::npos);
    EXPECT_TRUE(backup.ends_with("}  /* ONLINE */"));
    EXPECT_FALSE(FileExists(WorkPath("APP\\BACKUP\\CRANE.BAK")));
    // A backup is not a save: the project still counts as changed.
    EXPECT_EQ(Title(), "CRANE.QVL*");
}

}  // namespace
}  // namespace qv::test
