#include "system/frame/addon/recording_addon.h"
#include "system/frame/frame_test.h"

namespace qv::test {
namespace {

class WithAddon : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        Configure(TestProgramFolder() + kAddonFile);
    }

    static void Configure(const std::string& path) {
        WriteRegistryText(HKEY_LOCAL_MACHINE, kProfileKey, "Add-on Library", path);
    }

    static std::string Calls() { return ReadWholeFile(kAddonLog).value_or(""); }
};

TEST_F(WithAddon, ItStartsJoinsTheMenuAndIsAskedBeforeTheFrame) {
    StartWithCrane();
    EXPECT_TRUE(Calls().starts_with("SetEngine 1\nInit\n")) << Calls();
    EXPECT_TRUE(Contains(Calls(), "ModifyMenu 8\n"));
    EXPECT_TRUE(IsCommandEnabled(IDM_ADDONHELP));
    Command(IDM_UNDOHISTORY);
    EXPECT_TRUE(Frame().IsEnabled());

    // The add-on's menu and a maximised child's system menu both move the View menu.
    Frame().Child("Quorvel_projekt").Post(WM_SYSCOMMAND, SC_MAXIMIZE);
    Command(IDM_THICKLINES);
    EXPECT_TRUE(IsCommandChecked(IDM_THICKLINES));
    EXPECT_TRUE(IsCommandEnabled(IDM_ADDONSETUP));
    Command(IDM_DEBUGFILE);
    ChooseFile(CopyIn("examples/CRANE.PTN"));
    WaitUntil("file mode to grey the add-on's command", [&] { return !IsCommandEnabled(IDM_ADDONSETUP); });
    Quit();
}

TEST_F(WithAddon, OneThatIsMissingIsDoneWithoutButOneThatRefusesEndsTheProgram) {
    ASSERT_TRUE(WriteWholeFile(kAddonRefusal, ""));
    Launch();
    EXPECT_EQ(WaitForExit(), 0u);

    for (const std::string& unusable : {WorkPath("none.dll"), ShippedFolder() + "QVTABLE.DLL"}) {
        Configure(unusable);
        Start();
        EXPECT_FALSE(IsCommandEnabled(IDM_ADDONHELP));
        Quit();
    }
}

TEST_F(WithAddon, ItsRunStartsAndEndsADebugModeOfItsOwn) {
    StartWithCrane();
    Command(IDM_ADDON);
    AnswerAnyBox();  // nothing in this project is open for learning
    EXPECT_TRUE(Contains(Calls(), "SetProject CRANE 2 1\n")) << Calls();
    EXPECT_FALSE(Contains(Calls(), "Command 12002"));
    WaitUntil("the debug mode to end", [&] { return Frame().All("Quorvel_debug").empty(); });
}

TEST_F(WithAddon, AProjectFromATemporaryFileTakesItsNameOnlyOnceItIsLoaded) {
    StartWithCrane();
    EditProject();
    for (const int answer : {IDCANCEL, IDYES}) {
        Command(kAddonSaveCopy);
        ASSERT_TRUE(FileExists(kAddonTemporaryProject));
        EXPECT_TRUE(Title().ends_with("CRANE.QVL*"));
        Command(kAddonLoadCopy);
        AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, answer);
        WaitUntil("the temporary file to go", [] { return !FileExists(kAddonTemporaryProject); });
    }
    EXPECT_TRUE(Contains(Calls(), "ProjectSaved C:\\QVTEST\\CRANE.QVL\n"));
    EXPECT_TRUE(Title().ends_with(" - MODEL.QVL*")) << Title();
    Command(IDM_SAVE);
    EXPECT_TRUE(FileExists(WorkPath("MODEL.QVL")));
}

TEST_F(WithAddon, ADroppedFileIsOpenedWhenItsNameHoldsTheExtensionAnywhere) {
    CopyIn("examples/CRANE.QVL", GetFileName(kAddonDroppedFile));
    Start();
    Command(kAddonDropFile);
    EXPECT_TRUE(Title().ends_with(" - CRANE.QVL.OLD")) << Title();
}

TEST_F(WithAddon, TwoHundredOpeningsLeaveNoMoreWindowsOrGdiObjectsThanOne) {
    StartWithCrane();
    const auto count = [this] {
        Command(kAddonCountObjects);
        const std::string calls = Calls();
        std::pair<int, int> objects;
        std::sscanf(calls.c_str() + calls.rfind("Objects"), "Objects %d %d", &objects.first, &objects.second);
        return objects;
    };
    const int dialogs[] = {IDM_PREFERENCES, IDM_PROJECTINFO, CMD_OPTIONS,   IDM_PRINTWINDOW, IDM_CAPTUREWINDOW,
                           IDM_WIZARD,      IDM_NEWLV,       IDM_NEWREMARK, IDM_PATTERN,     CMD_ABOUT};
    const auto round = [&] {
        for (const int command : dialogs) {
            Command(IDM_RECENTFIRST);
            Command(command);
            WaitForDialog().Command(IDCANCEL);
        }
        for (const int command : {IDM_ARRANGELVS, IDM_DEBUGINTERACTIVE, IDM_NEWEMPTY})
            Command(command);
    };

    round();
    const auto [windows, gdiObjects] = count();
    ASSERT_GT(gdiObjects, 0);
    for (std::size_t opened = 0; opened < 200; opened += std::size(dialogs))
        round();
    EXPECT_LE(count().first, windows);
    EXPECT_LE(count().second, gdiObjects);
}

}  // namespace
}  // namespace qv::test
