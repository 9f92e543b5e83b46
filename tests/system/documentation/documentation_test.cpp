// The documentation dialog and the documents it writes, in the real program.
#include <windows.h>

#include <cstdlib>

#include "base/bytes.h"
#include "base/file.h"
#include "base/path.h"
#include "base/scope.h"
#include "base/text.h"
#include "platform/kestil/profile.h"
#include "platform/win/handles.h"
#include "platform/win/registry.h"
#include "resources/ids/documentation.h"
#include "resources/ids/frame.h"
#include "resources/ids/pendrel.h"
#include "resources/ids/scrivan.h"
#include "support/texts.h"
#include "system/harness/system_test.h"

namespace qv::test {
namespace {

constexpr char kCrane[] = "examples/CRANE.QVL";
constexpr char kKey[] = "Software\\Tarrow\\Quorvel\\Documentation";
constexpr int kSectionsInList = 5;

int Occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class Documentation : public SystemTest {
protected:
    Ui OpenDialog() const {
        Command(IDM_DOCUMENTATION);
        return WaitForDialog(IDC_DOC_SECTION_LIST);
    }

    // Generates the document under `name` in the work folder and declines to open it. A copy goes to build/documents,
    // where a word processor can show it.
    std::string Generate(const Ui& dialog, const std::string& name) const {
        dialog[IDC_DOC_GENERATE].Press();
        ChooseFile(WorkPath(name));
        AnswerBox(MBCAP_QUESTION, IDS_DOC_OPEN_DOCUMENT, IDNO);
        const std::string folder = ShippedFolder() + "..\\..\\documents\\";
        CreateDirectoryA(folder.c_str(), nullptr);
        CopyFileA(WorkPath(name).c_str(), (folder + GetFileName(name)).c_str(), FALSE);
        return ReadWorkFile(name);
    }

    static int Option(int number) { return IDC_DOC_OPTION_FIRST + number - 1; }
};

TEST_F(Documentation, TheDialogKeepsItsChoicesAcrossARestartAndCancelDropsThem) {
    Start();
    Ui dialog = OpenDialog();
    EXPECT_EQ(dialog[IDC_DOC_SECTION_LIST].Items().size(), size_t{kSectionsInList});
    EXPECT_FALSE(dialog[IDC_DOC_SECTION_FIRST + 5].IsChecked());
    // Linguistic variables: without a subsection for every variable its parts are off and cannot be chosen.
    dialog[IDC_DOC_SECTION_LIST].Select(3);
    EXPECT_TRUE(dialog[Option(5)].IsChecked());
    dialog[Option(4)].Press();
    EXPECT_FALSE(dialog[Option(5)].IsChecked());
    EXPECT_FALSE(dialog[Option(5)].IsEnabled());
    dialog[Option(4)].Press();
    EXPECT_FALSE(dialog[Option(5)].IsChecked()) << "the parts stay off once read";
    EXPECT_TRUE(dialog[Option(5)].IsEnabled());
    // Turning a section on shows it; the Settings section brings its one option.
    dialog[IDC_DOC_SECTION_FIRST + 5].Press();
    EXPECT_EQ(dialog[IDC_DOC_SECTION_LIST].Items().size(), size_t{kSectionsInList + 1});
    EXPECT_EQ(dialog[IDC_DOC_SECTION_LIST].Selection(), kSectionsInList);
    EXPECT_TRUE(dialog[Option(1)].IsVisible());
    EXPECT_FALSE(dialog[Option(2)].IsVisible());
    dialog[IDC_DOC_LANGUAGE].Select(1);
    Screenshot("documentation_dialog", dialog);
    dialog[IDC_DOC_SAVE].Press();
    dialog.WaitUntilGone();

    EXPECT_EQ(ReadRegistryNumber(HKEY_CURRENT_USER, kKey, "Language"), 1u);
    EXPECT_EQ(ReadRegistryNumber(HKEY_CURRENT_USER, std::string(kKey) + "\\Sections", "Settings"), 1u);
    EXPECT_EQ(ReadRegistryNumber(HKEY_CURRENT_USER, std::string(kKey) + "\\Sections\\Linguistic Variables", "Comments"),
              0u);
    EXPECT_EQ(ReadRegistryText(HKEY_CURRENT_USER, kKey, "Format"), "header.rtf");

    Quit();
    Start();
    dialog = OpenDialog();
    EXPECT_EQ(dialog[IDC_DOC_LANGUAGE].Selection(), 1);
    EXPECT_TRUE(dialog[IDC_DOC_SECTION_FIRST + 5].IsChecked());
    // Cancel reloads what was saved; Defaults turns the Settings section off again.
    dialog[IDC_DOC_SECTION_FIRST].Press();
    dialog[IDCANCEL].Press();
    dialog.WaitUntilGone();
    dialog = OpenDialog();
    EXPECT_TRUE(dialog[IDC_DOC_SECTION_FIRST].IsChecked());
    dialog[IDC_DOC_DEFAULTS].Press();
    EXPECT_FALSE(dialog[IDC_DOC_SECTION_FIRST + 5].IsChecked());
    EXPECT_EQ(dialog[IDC_DOC_LANGUAGE].Selection(), 0);
    EXPECT_EQ(dialog[IDC_DOC_TEMPLATE].Text(), "header.rtf");
    // Closing keeps the changes for this run, unsaved.
    dialog.Send(WM_CLOSE);
    dialog.WaitUntilGone();
    dialog = OpenDialog();
    EXPECT_FALSE(dialog[IDC_DOC_SECTION_FIRST + 5].IsChecked());
    EXPECT_EQ(ReadRegistryNumber(HKEY_CURRENT_USER, std::string(kKey) + "\\Sections", "Settings"), 1u);
    dialog[IDCANCEL].Press();
}

TEST_F(Documentation, TheGermanDialogNamesItsSectionsAndOptionsInGerman) {
    Start({.language = Language::German});
    const Ui dialog = OpenDialog();
    EXPECT_EQ(dialog[IDC_DOC_SECTION_LIST].Items().front(),
              ResourceText(IDS_DOC_SECTION_FIRST, "RQVWIN.DLL", Language::German));
    dialog[IDC_DOC_SECTION_LIST].Select(3);
    EXPECT_EQ(dialog[Option(4)].Text(), ResourceText(IDS_DOC_VARIABLES_EACH, "RQVWIN.DLL", Language::German));
    Screenshot("documentation_dialog_german", dialog);
    dialog[IDCANCEL].Press();
}

TEST_F(Documentation, GeneratesAWholeDocumentWithEmbeddedPictures) {
    Start({.project = CopyIn(kCrane)});
    ChangeAuthor("Tarrow {R&D} \\ test");
    Frame().Child("Quorvel_showrule").Click({5, 5});
    Command(IDM_SPREADSHEET);
    const Ui sheet = Frame().Child("Quorvel_spsheet");
    RECT before;
    GetWindowRect(Frame(), &before);
    const std::string rtf = Generate(OpenDialog(), "CRANE.RTF");
    RECT after;
    GetWindowRect(Frame(), &after);
    EXPECT_TRUE(EqualRect(&before, &after)) << "the pictures move the windows, and the layout puts them back";
    EXPECT_EQ(HWND(Frame().Child("MDIClient").Send(WM_MDIGETACTIVE)), HWND(sheet)) << "and the editor in front";
    EXPECT_TRUE(IsBalancedRtf(rtf));
    EXPECT_TRUE(Contains(rtf, "Tarrow \\{R&D\\} \\\\ test"));
    EXPECT_TRUE(Contains(rtf, "Gantry crane"));
    EXPECT_TRUE(Contains(rtf, "SEQ TabNum"));
    EXPECT_TRUE(Contains(rtf, "SEQ FigNum"));
    EXPECT_TRUE(Contains(rtf, "Distance"));
    // The worksheet and one picture for each variable with membership functions to show.
    EXPECT_GE(Occurrences(rtf, "\\wmetafile8"), 2);
    EXPECT_FALSE(Contains(rtf, ResourceText(IDS_SCR_NO_PICTURE, "RSCRIVAN.DLL")));
    EXPECT_TRUE(Contains(rtf, "From the trolley"));
}

TEST_F(Documentation, PictureFilesGoBesideTheDocumentAndGermanTakesTheGermanTexts) {
    // A dot in a folder's name does not cut the picture folder, and braces in the path do not break the links.
    const std::string folder = "MY.{DOCS}";
    CreateDirectoryA(WorkPath(folder).c_str(), nullptr);
    Start({.project = CopyIn(kCrane, "PLANTCONTROL.QVL")});
    Ui dialog = OpenDialog();
    dialog[IDC_DOC_PICTURE_FILES].Press();
    dialog[IDC_DOC_LANGUAGE].Select(1);
    const std::string rtf = Generate(dialog, folder + "\\PLANT.RTF");
    EXPECT_TRUE(IsBalancedRtf(rtf));
    EXPECT_TRUE(FileExists(WorkPath(folder + "\\PLANT\\PLANTCONTROL.BMP")));
    EXPECT_TRUE(FileExists(WorkPath(folder + "\\PLANT\\PLANTC_1.BMP")));
    EXPECT_TRUE(Contains(rtf, "INCLUDEPICTURE"));
    EXPECT_TRUE(Contains(rtf, "PLANTC_1.BMP"));
    EXPECT_FALSE(Contains(rtf, "\\wmetafile8"));
    EXPECT_TRUE(Contains(rtf, ResourceText(IDS_SCR_VARIABLES, "RSCRIVAN.DLL", Language::German)));
    EXPECT_TRUE(Contains(rtf, "Linguistische Variablen beschreiben"));
}

TEST_F(Documentation, AWorksheetLargerThanATileBecomesOnePicture) {
    // 1280 x 1024 pixels of screen give tiles of 920 x 630; these objects span about 1900 x 800.
    Start({.project =
               CopyInChanged(kCrane, {{"POS = 160, -4;", "POS = 900, 640;"}, {"POS = -270, 34;", "POS = -930, 34;"}})});
    Ui dialog = OpenDialog();
    dialog[IDC_DOC_PICTURE_FILES].Press();
    Generate(dialog, "WIDE.RTF");
    const std::string picture = ReadWorkFile("WIDE\\CRANE.BMP");
    ASSERT_GE(picture.size(), 54u);
    ByteReader header(AsBytes(picture));
    header.Seek(18);
    const int32_t width = header.I32();
    const int32_t height = header.I32();
    EXPECT_GT(width, 920);
    EXPECT_GT(height, 630);
    EXPECT_EQ(picture.size(), 54u + static_cast<size_t>(height) * ((width * 3 + 3) / 4 * 4));
    CopyFileA(WorkPath("WIDE\\CRANE.BMP").c_str(), (ShippedFolder() + "..\\..\\documents\\WIDE.BMP").c_str(), FALSE);
}

// Only the title is written, so that the document is quick to make; the question to open it is answered Yes.
TEST_F(Documentation, ADocumentThatCannotBeOpenedSaysWhy) {
    const auto generateAndOpen = [this](const std::string& name) {
        Ui dialog = OpenDialog();
        for (int section = 0; section < kSectionsInList; ++section)
            dialog[IDC_DOC_SECTION_FIRST + section].Press();
        dialog[IDC_DOC_GENERATE].Press();
        ChooseFile(WorkPath(name));
        AnswerBox(MBCAP_QUESTION, IDS_DOC_OPEN_DOCUMENT, IDYES);
    };
    WriteRegistryText(HKEY_CURRENT_USER, kProfileKey, "Document Program", R"(C:\No Such\writer.exe)");
    Start({.project = CopyIn(kCrane)});
    generateAndOpen("MY DOC.RTF");
    const std::string text = AnswerBox(MBCAP_ERROR, IDS_EDITOR_NOT_STARTED);
    EXPECT_TRUE(Contains(text, R"("C:\No Such\writer.exe" "C:\QVTEST\MY DOC.RTF")")) << text;
    Quit();

    // Without a program of its own the document goes to the shell, whose program for it is missing here.
    WriteRegistryText(HKEY_CURRENT_USER, kProfileKey, "Document Program", "");
    const std::optional<std::string> rtfClass = ReadRegistryText(HKEY_CLASSES_ROOT, ".rtf", "");
    const ScopeExit restore([&rtfClass] {
        if (rtfClass)
            WriteRegistryText(HKEY_CLASSES_ROOT, ".rtf", "", *rtfClass);
        else
            RegDeleteKeyValueA(HKEY_CLASSES_ROOT, ".rtf", nullptr);
        RegDeleteTreeA(HKEY_CLASSES_ROOT, "QvTestMissingReader");
    });
    WriteRegistryText(HKEY_CLASSES_ROOT, ".rtf", "", "QvTestMissingReader");
    WriteRegistryText(HKEY_CLASSES_ROOT, "QvTestMissingReader\\shell\\open\\command", "",
                      R"("C:\No Such\reader.exe" "%1")");
    Start({.project = CopyIn(kCrane)});
    generateAndOpen("SHELL.RTF");
    AnswerBox(MBCAP_ERROR, IDS_DOC_NOT_OPENED);
    EXPECT_TRUE(IsBalancedRtf(ReadWorkFile("SHELL.RTF")));
}

// A file where the picture folder belongs: the worksheet's picture cannot be made, so the sections after it are left
// out, and the document is still closed and offered.
TEST_F(Documentation, APictureFolderThatCannotBeMadeEndsTheDocumentAfterTheSystemStructure) {
    WriteWorkFile("BLOCKED", "not a folder");
    Start({.project = CopyIn(kCrane)});
    Ui dialog = OpenDialog();
    dialog[IDC_DOC_PICTURE_FILES].Press();
    dialog[IDC_DOC_GENERATE].Press();
    ChooseFile(WorkPath("BLOCKED.RTF"));
    EXPECT_TRUE(Contains(AnswerBox(MBCAP_ERROR, IDS_DOC_FOLDER_NOT_MADE), "C:\\QVTEST\\BLOCKED"));
    AnswerBox(MBCAP_QUESTION, IDS_DOC_OPEN_DOCUMENT, IDNO);
    const std::string rtf = ReadWorkFile("BLOCKED.RTF");
    EXPECT_TRUE(IsBalancedRtf(rtf));
    EXPECT_TRUE(Contains(rtf, ResourceText(IDS_SCR_NO_PICTURE, "RSCRIVAN.DLL")));
    EXPECT_TRUE(Contains(rtf, ResourceText(IDS_SCR_STRUCTURE, "RSCRIVAN.DLL")));
    EXPECT_FALSE(Contains(rtf, ResourceText(IDS_SCR_VARIABLES, "RSCRIVAN.DLL")));
    EXPECT_FALSE(Contains(rtf, "INCLUDEPICTURE"));
}

// The old document stands until the new one is whole. One that cannot be replaced, as when a word processor holds it
// open, is named before any work is done.
TEST_F(Documentation, AnOldDocumentGivesWayOnlyToAWholeNewOne) {
    const std::string old = WriteWorkFile("CRANE.RTF", "old");
    Start({.project = CopyIn(kCrane)});
    const Ui dialog = OpenDialog();
    const auto generate = [&] {
        dialog[IDC_DOC_GENERATE].Press();
        ChooseFile(old);
        AnswerAnyBox(IDYES);  // the file dialog asks whether to replace it
    };
    {
        const UniqueHandle reader =
            OwnFile(CreateFileA(old.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(reader);
        generate();
        EXPECT_TRUE(Contains(AnswerBox(IDS_PENDREL_WARNING, IDS_RTF_CANNOT_OPEN), old));
    }
    EXPECT_EQ(ReadWorkFile("CRANE.RTF"), "old");
    EXPECT_FALSE(FileExists(WorkPath("CRANE.$01")));

    generate();
    AnswerBox(MBCAP_QUESTION, IDS_DOC_OPEN_DOCUMENT, IDNO);
    EXPECT_TRUE(IsBalancedRtf(ReadWorkFile("CRANE.RTF")));
    EXPECT_FALSE(FileExists(WorkPath("CRANE.$01")));
}

// The Settings section, off by default, summarises the project's shell options in the real program's texts.
TEST_F(Documentation, TheSettingsSectionSummarisesTheProjectsOptions) {
    Start({.project = CopyIn(kCrane)});
    Ui dialog = OpenDialog();
    for (int section = 0; section < kSectionsInList; ++section)
        dialog[IDC_DOC_SECTION_FIRST + section].Press();
    dialog[IDC_DOC_SECTION_FIRST + 5].Press();
    dialog[Option(1)].Press();
    const std::string rtf = Generate(dialog, "OPTIONS.RTF");
    EXPECT_TRUE(IsBalancedRtf(rtf));
    // In the order of the section: the data width, the code options that are on, the C dialect, the channel.
    size_t at = rtf.find("Gantry crane");
    for (const UINT id :
         {IDS_SCR_SETTINGS, IDS_SCR_SET_WIDTH, IDS_SCR_SET_16BIT, IDS_SCR_SET_SWITCHES, IDS_SCR_SUM_PUBLIC_IO,
          IDS_SCR_SUM_COMMENTS, IDS_SCR_SET_CTYPE, IDS_SCR_SUM_ANSI_C, IDS_SCR_SUM_SERIAL}) {
        const std::string text = ResourceText(id, "RSCRIVAN.DLL");
        ASSERT_FALSE(text.empty()) << id;
        at = at == std::string::npos ? at : rtf.find(text, at);
        EXPECT_NE(at, std::string::npos) << text;
    }
    EXPECT_FALSE(Contains(rtf, ResourceText(IDS_SCR_SUM_ONLINE, "RSCRIVAN.DLL"))) << "online code is off";
}

}  // namespace
}  // namespace qv::test
