/*
 * Checks which page the help commands and F1 ask for, and what the program says when a page or
 * browser fails. The tests write their own browser commands to the registry: one starts a harmless
 * program that can be counted, the others name a file that does not exist. EndStartedPrograms
 * finds the children of the running program, so it needs that program to be still alive.
 */
#include <windows.h>
#include <tlhelp32.h>

#include "system/frame/frame_test.h"

namespace qv::test {
namespace {

using HelpMenu = FrameTest;

// Ends the programs that Quorvel has started, and says how many they were.
int EndStartedPrograms() {
    const DWORD parent = GetProcessId(Program::Current().process());
    const UniqueHandle processes(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    // Process32First fails unless dwSize is set beforehand.
    PROCESSENTRY32 entry{.dwSize = sizeof entry};
    int count = 0;
    for (bool more = Process32First(processes.get(), &entry); more; more = Process32Next(processes.get(), &entry)) {
        // The parent's number is compared, so programs started by a child are not counted.
        if (entry.th32ParentProcessID != parent)
            continue;
        const UniqueHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ProcessID));
        TerminateProcess(process.get(), 0);
        // TerminateProcess returns before the process is gone. Without the wait, the next snapshot
        // could still hold it and count it twice.
        WaitForSingleObject(process.get(), INFINITE);
        ++count;
    }
    return count;
}

TEST_F(HelpMenu, F1StartsTheBrowserOnceWhereverTheFocusIs) {
    // Any program that stays will do.
    WriteRegistryText(HKEY_CLASSES_ROOT, "http\\shell\\open\\command", "", "C:\\windows\\system32\\winver.exe %1");
    StartWithCrane();
    // The preferences come last, as nothing in the loop closes their dialog again.
    for (const int command : {IDM_FOCUSTREE, IDM_ARRANGEOUTPUTS, IDM_DEBUGINTERACTIVE, IDM_PREFERENCES}) {
        Command(command);
        PressKey(VK_F1);
        // A count of 0 means that F1 did nothing here, 2 that it was handled twice. Ending the
        // program also clears the way for the next round.
        EXPECT_EQ(EndStartedPrograms(), 1) << "after command " << command;
    }
}

TEST_F(HelpMenu, APageThatCannotBeOpenedIsNamed) {
    Start();
    Command(IDM_WEBNEWS);
    AnswerBox(MBCAP_INFORMATION, IDS_NO_WEB_ADDRESS);

    WriteRegistryText(HKEY_CURRENT_USER, JoinPath(kProfileKey, "Preferences"), "Web Address", "http://example.invalid");
    WriteRegistryText(HKEY_CLASSES_ROOT, ".htm", "", "TestPage");
    WriteRegistryText(HKEY_CLASSES_ROOT, "TestPage\\shell\\open\\command", "", R"("C:\No Such\Browser.EXE" -new %1)");
    Start({.language = Language::German});
    Command(IDM_WEBNEWS);
    const std::string text = AnswerBox(MBCAP_INFORMATION, IDS_BROWSER_NOT_STARTED);
    // The box names the program alone, in small letters, without the quotes and "-new %1" of its
    // command.
    EXPECT_TRUE(Contains(text, "\nc:\\no such\\browser.exe\n")) << text;
    EXPECT_TRUE(text.ends_with("\nhttp://example.invalid/d_news.htm")) << text;

    Command(IDM_LOCALSUPPORT);
    EXPECT_TRUE(Contains(AnswerBox(MBCAP_INFORMATION, IDS_PAGE_NOT_FOUND), ":\\fuzzy\\www\\d_qvedsp.htm"));
}

// The help is a page of the shipped folder, opened by whatever browser Windows has: either may fail.
TEST_F(HelpMenu, AHelpPageThatIsMissingOrThatNoBrowserOpensIsNamed) {
    // The page is deleted from a copy, so the shipped folder stays whole for the second half,
    // where the page exists and the browser is what fails.
    const std::string folder = CopyProgramFolder("QUORVEL");
    ASSERT_TRUE(DeleteFileA((folder + "Help\\German\\QVWIN.html").c_str()));
    Start({.language = Language::German, .programFolder = folder});
    Command(IDM_HELPCONTENTS);
    const std::string missing = AnswerBox(MBCAP_INFORMATION, IDS_HELP_MISSING);
    EXPECT_TRUE(Contains(ToLower(missing), "\\quorvel\\help\\german\\qvwin.html\n")) << missing;
    Quit();

    // Both ways to a browser are blocked, the one for addresses and the one for page files, so it
    // does not matter which the program takes.
    for (const char* kind : {"http", "htmlfile"})
        WriteRegistryText(HKEY_CLASSES_ROOT, Format("%s\\shell\\open\\command", kind), "",
                          R"("C:\No Such\Browser.EXE" %1)");
    WriteRegistryText(HKEY_CLASSES_ROOT, ".html", "", "htmlfile");
    Start({.language = Language::German});
    Command(IDM_HELPKEYS);
    const std::string unopened = AnswerBox(MBCAP_INFORMATION, IDS_HELP_NOT_OPENED);
    EXPECT_TRUE(Contains(unopened, "\\Quorvel\\Help\\German\\QVWIN\\102.html\n")) << unopened;
    EXPECT_EQ(EndStartedPrograms(), 0);
}

}  // namespace
}  // namespace qv::test
