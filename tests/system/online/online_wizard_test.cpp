/*
 * Walks the online wizard page by page in the running program and checks what it shows, which page
 * follows, and which online mode or connection it leaves behind. A test sets up registry values
 * and a project file, starts the program, opens the wizard by a menu command and then alternates
 * Forward with WaitForPage, since pressing the button does not itself wait. A target process at
 * the shared folder plays the other end of the link and takes orders that change its inputs or end
 * it. The expected texts and the screenshot names depend on language_, which must match the
 * language the program was started in.
 */
#include <windows.h>

#include <algorithm>
#include <map>

#include "base/path.h"
#include "base/text.h"
#include "platform/kestil/profile.h"
#include "platform/win/registry.h"
#include "resources/ids/debug.h"
#include "resources/ids/engine.h"
#include "resources/ids/online_nodes.h"
#include "resources/ids/online_wizard.h"
#include "resources/ids/project_file.h"
#include "resources/ids/project_tree.h"
#include "resources/ids/variable_sheet.h"
#include "system/harness/project_tree.h"
#include "system/harness/layout_check.h"
#include "system/harness/system_test.h"
#include "system/online/online_fixture.h"

namespace qv::test {
namespace {

// The copies of the project that the debug modes keep in the temporary folder, with their contents.
std::map<std::string, std::string> TempProjectCopies() {
    // GetTempPathA can return a path a little longer than MAX_PATH, and the path ends in a
    // backslash, so names are appended to it without a separator.
    char folder[MAX_PATH + 1] = {};
    GetTempPathA(sizeof folder, folder);
    std::map<std::string, std::string> copies;
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA((std::string(folder) + "QV*.tmp").c_str(), &found);
    // No match is an ordinary result here and gives an empty map; there is no search handle to
    // close then.
    if (search == INVALID_HANDLE_VALUE)
        return copies;
    // FindFirstFileA has already delivered the first entry, so the body runs before the first
    // FindNextFileA.
    do {
        const std::string path = std::string(folder) + found.cFileName;
        // A file that cannot be read stays in the map with empty contents, so it still counts by
        // its name when two results are compared.
        copies[found.cFileName] = ReadWholeFile(path).value_or("");
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return copies;
}

// The fixture for the wizard, run once for each language given as the parameter. Its helpers read
// language_ and not GetParam(), so that derived tests without a parameter can use them too. A test
// that does not go through StartOnline has to see to language_ itself before it calls Text,
// Suffix, WaitForPage or Shot.
class OnlineWizardTest : public OnlineTest, public testing::WithParamInterface<Language> {
protected:
    // Writes the channel settings before Start, so that the program finds them from its first look
    // at the registry. The defaults serve the tests that have no language parameter.
    void StartOnline(const std::string& project = kFixProject, Language language = Language::English) {
        language_ = language;
        WriteRegistryText(HKEY_CURRENT_USER, kProfileKey, "Channel Folder", TargetProcess::Folder());
        // With this value the channel page opens with the shared folder selected, entry 1 of its
        // list, as the download test checks.
        WriteRegistryNumber(HKEY_CURRENT_USER, JoinPath(kProfileKey, "Preferences"), "Online Channel", 3);
        Start({.project = WriteWorkFile("FIX.QVL", project), .language = language});
    }

    // Every language other than English gets the German suffix; a third language would need its
    // own, or its screenshots would share the German names.
    std::string Suffix() const { return language_ == Language::English ? "_en" : "_de"; }
    std::string Text(UINT id) const { return ResourceText(id, "RQVWIN.DLL", language_); }

    // The wizard's title tells its pages apart; the forward button must be there to move on.
    Ui WaitForPage(const Ui& wizard, int title, int control) const {
        // One title can serve several forms of a page, so the title alone is not enough. The
        // connection page, for instance, is awaited with IDC_OLW_FOUND_TEXT, IDC_OLW_KEEP,
        // IDC_OLW_CLOSED_LAST or IDC_OLW_NOTARGET_LAST, depending on what the wizard found.
        WaitUntil(Format("the page with title %d", title),
                  [&] { return wizard[IDC_OLW_TITLE].Text() == Text(title) && wizard[control].IsVisible(); });
        Program::Current().Settle();
        // Handing the dialog back lets a test wrap this call around WaitForDialog and keep the
        // result as its wizard.
        return wizard;
    }
    // Only presses the button, so the caller waits for the next page or for the wizard to go. On a
    // last page the same button carries the text of Finish.
    void Forward(const Ui& wizard) const { wizard[IDC_OLW_FORWARD].Press(); }
    // A page as the wizard fills it must show all its texts.
    void Shot(const std::string& name, const Ui& dialog) const {
        // An expectation and not an assertion, so the screenshot is taken even when the layout has
        // faults, and the message lists them.
        EXPECT_EQ(LayoutFaults(dialog), std::vector<std::string>{}) << name;
        Screenshot(name + Suffix(), dialog);
    }

    // Downloads from the project tree and goes offline again, so that the targets run the project.
    void DownloadAndStop() const {
        // Leaves the online mode but not the connection: a wizard opened afterwards begins on the
        // connection page, and a test that wants the welcome page has to disconnect first.
        Connect();
        Tree().Select(Online() + "|SFS: " + TargetProcess::Folder() + "|" + kEmptyTarget);
        Command(IDM_TARGETDOWNLOAD);
        // The download from the tree ends in the mode for monitoring and modifying without a
        // further command, so the mode must be reached before it can be left.
        WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
        // The command works as a switch: given again while its mode is on, it ends the mode.
        Command(IDM_DEBUGONLINEEDIT);
        WaitForTheEndOf(IDM_DEBUGONLINEEDIT);
    }
};

// The way of a project that no target runs yet: choose the channel, connect, download, and monitor and modify.
TEST_P(OnlineWizardTest, DownloadsThroughTheSharedFolderAndShowsTheTargetsValues) {
    // The target runs before the wizard connects, as connecting to a folder without a target
    // program fails. These arguments give a single empty target, the one entry that the download
    // page lists further down.
    const TargetProcess target("--targets - --period 10");
    StartOnline(kFixProject, GetParam());
    // With no connection yet, the command for the online mode opens the wizard instead. The wizard
    // keeps the mode in mind and ends in monitoring and modifying.
    Command(IDM_DEBUGONLINEEDIT);
    const Ui wizard = WaitForPage(WaitForDialog(IDC_OLW_CHANNELS), IDS_OLW_PAGE_WELCOME, IDC_OLW_WELCOME_FIRST);
    EXPECT_FALSE(wizard[IDC_OLW_BACK].IsEnabled());
    Shot("olwiz_page1", wizard);

    Forward(wizard);
    WaitForPage(wizard, IDS_OLW_PAGE_CHANNEL, IDC_OLW_CHANNELS);
    EXPECT_EQ(wizard[IDC_OLW_CHANNELS].Items(), (Texts{Text(IDS_OLW_SERIAL_LINE), Text(IDS_OLW_SHARED_DIR)}));
    EXPECT_EQ(wizard[IDC_OLW_CHANNELS].Selection(), 1);
    EXPECT_EQ(wizard[IDC_OLW_CHANNEL_TEXT].Text(), "SFS: " + TargetProcess::Folder());
    Shot("olwiz_page2", wizard);

    Forward(wizard);
    WaitForPage(wizard, IDS_OLW_PAGE_CONNECT, IDC_OLW_FOUND_TEXT);
    // The link is open but its target is empty, so the page says that the project is not carried
    // and offers nothing to keep.
    EXPECT_EQ(wizard[IDC_OLW_FOUND_TEXT].Text(), Text(IDS_OLW_NOT_CARRIED));
    EXPECT_FALSE(wizard[IDC_OLW_FOUND_KEEP].IsVisible());
    EXPECT_EQ(wizard[IDC_OLW_LINK].Text(), "SFS: " + TargetProcess::Folder());
    Shot("olwiz_page3", wizard);

    Forward(wizard);
    WaitForPage(wizard, IDS_OLW_PAGE_PROJECT, IDC_OLW_DOWNLOAD);
    EXPECT_TRUE(wizard[IDC_OLW_CHOOSE].IsChecked());
    EXPECT_FALSE(wizard[IDC_OLW_NO_DEBUG].IsVisible());
    // The page opens with the other choice set, which leads to the page for getting a project, so
    // the download has to be chosen before moving on.
    wizard[IDC_OLW_DOWNLOAD].Press();
    Shot("olwiz_page5", wizard);

    Forward(wizard);
    WaitForPage(wizard, IDS_OLW_PAGE_DOWNLOAD, IDC_OLW_LOADABLE);
    EXPECT_EQ(wizard[IDC_OLW_LOADABLE].Items(), Texts{kEmptyTarget});
    EXPECT_EQ(wizard[IDC_OLW_FORWARD].Text(), Text(IDS_OLW_FINISH));
    Shot("olwiz_page8", wizard);

    Forward(wizard);
    wizard.WaitUntilGone();
    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    // The order counts in tenths of what the watch window shows: 250 arrives as 25.0000, and 750
    // in the next test as 75.0000.
    target.Order("input 0 250");
    // Waiting for the input first makes sure that the output read next is not looked at before the
    // order has reached the window.
    WaitUntil("the target's input", [&] { return Watch()[IDC_WATCH_INPUTS].Items().at(0) == "X\t25.0000"; });
    EXPECT_EQ(Watch()[IDC_WATCH_OUTPUTS].Items().at(0), "Y\t35.0000");

    // The copy of the project from before going online outlasts a switch between the online modes.
    const std::map<std::string, std::string> copies = TempProjectCopies();
    // Two empty maps would be equal, so without this the comparison below would pass even if no
    // copy had ever been made.
    ASSERT_FALSE(copies.empty());
    Command(IDM_DEBUGONLINEVIEW);
    WaitUntil("monitoring", [&] { return IsCommandChecked(IDM_DEBUGONLINEVIEW); });
    Command(IDM_DEBUGONLINEEDIT);
    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    // Compares names and contents, so a copy that was deleted, rewritten with other contents or
    // replaced under a new name fails the test.
    EXPECT_EQ(TempProjectCopies(), copies);
    GoOffline(IDM_DEBUGONLINEEDIT);
}

// Two targets run the project: the wizard begins where they are found, and the user picks one of them.
TEST_P(OnlineWizardTest, StartsOnTheChosenOfTwoTargetsOfTheProject) {
    const TargetProcess target("--targets A,A --period 10");
    StartOnline(kFixProject, GetParam());
    DownloadAndStop();
    Command(IDM_ONLINEWIZARD);
    // The link is still open after DownloadAndStop, so the wizard skips the welcome and channel
    // pages. This form of the connection page has its own controls, IDC_OLW_KEEP and
    // IDC_OLW_MATCHED_TEXT, where connecting from within the wizard shows IDC_OLW_FOUND_KEEP and
    // IDC_OLW_FOUND_TEXT.
    const Ui wizard = WaitForPage(WaitForDialog(IDC_OLW_CHANNELS), IDS_OLW_PAGE_CONNECT, IDC_OLW_KEEP);
    EXPECT_EQ(wizard[IDC_OLW_MATCHED_TEXT].Text(), Text(IDS_OLW_CARRIED));
    EXPECT_TRUE(wizard[IDC_OLW_KEEP].IsChecked());
    // The wizard began on this page, so there is none to go back to.
    EXPECT_FALSE(wizard[IDC_OLW_BACK].IsEnabled());
    EXPECT_TRUE(wizard[IDC_OLW_LINK].IsVisible());
    Shot("olwiz_page4", wizard);

    Forward(wizard);
    WaitForPage(wizard, IDS_OLW_PAGE_START, IDC_OLW_MATCHING);
    const Texts targets = wizard[IDC_OLW_MATCHING].Items();
    // An assertion, because the entries 0 and 1 are read next.
    ASSERT_EQ(targets.size(), 2u);
    // Both targets run the same project and so bear the same name, which is taken from the tree.
    // The number behind it, counted from 1, is what tells them apart.
    const std::string name = Tree().Children(Online() + "|SFS: " + TargetProcess::Folder()).at(0);
    EXPECT_EQ(targets[0], name + "   " + Text(IDS_TREE_TARGET) + "1");
    EXPECT_EQ(targets[1], name + "   " + Text(IDS_TREE_TARGET) + "2");
    EXPECT_TRUE(wizard[IDC_OLW_CHOICE_VIEW].IsChecked()) << "the wizard's own command preselects monitoring";
    Shot("olwiz_page9", wizard);

    // Index 1 is the entry that ends in 2; choosing it shows that the wizard does not depend on
    // the first entry.
    wizard[IDC_OLW_MATCHING].Select(1);
    Forward(wizard);
    wizard.WaitUntilGone();
    WaitUntil("monitoring", [&] { return IsCommandChecked(IDM_DEBUGONLINEVIEW); });
    target.Order("input 0 750");
    WaitUntil("the target's input", [&] { return Watch()[IDC_WATCH_INPUTS].Items().at(0) == "X\t75.0000"; });
    EXPECT_EQ(Watch()[IDC_WATCH_OUTPUTS].Items().at(0), "Y\t65.0000");
    GoOffline(IDM_DEBUGONLINEVIEW);
}

// Connecting from the first page finds the target of the project; getting another one leads to that page.
TEST_P(OnlineWizardTest, ConnectingFindsTheTargetOfTheProject) {
    const TargetProcess target("--targets - --period 10");
    StartOnline(kFixProject, GetParam());
    DownloadAndStop();
    // Without this the wizard would begin on the connection page, as in the test before, and the
    // way through the channel page would not be taken.
    Command(IDM_ONLINEDISCONNECT);
    Command(IDM_ONLINEWIZARD);
    const Ui wizard = WaitForPage(WaitForDialog(IDC_OLW_CHANNELS), IDS_OLW_PAGE_WELCOME, IDC_OLW_WELCOME_FIRST);
    Forward(wizard);
    WaitForPage(wizard, IDS_OLW_PAGE_CHANNEL, IDC_OLW_CHANNELS);
    Forward(wizard);
    WaitForPage(wizard, IDS_OLW_PAGE_CONNECT, IDC_OLW_FOUND_KEEP);
    EXPECT_EQ(wizard[IDC_OLW_FOUND_TEXT].Text(), Text(IDS_OLW_CARRIED));
    EXPECT_TRUE(wizard[IDC_OLW_FOUND_KEEP].IsChecked());
    Shot("olwiz_page3_found", wizard);
    wizard[IDC_OLW_FOUND_OTHER].Press();
    Forward(wizard);
    WaitForPage(wizard, IDS_OLW_PAGE_GET, IDC_OLW_OPEN_FILE);
    // Back from here goes to the page of the connection, which connects anew.
    wizard[IDC_OLW_BACK].Press();
    WaitForPage(wizard, IDS_OLW_PAGE_CONNECT, IDC_OLW_FOUND_KEEP);
    // The choice made before survives the way back, although the page has been filled again.
    EXPECT_TRUE(wizard[IDC_OLW_FOUND_OTHER].IsChecked());
    wizard[IDCANCEL].Press();
    wizard.WaitUntilGone();
    // Cancel closes the wizard but keeps the link it opened, so the test ends the connection
    // itself.
    Command(IDM_ONLINEDISCONNECT);
}

// A target that holds the project's text gives it back, and debugging starts on it.
TEST_P(OnlineWizardTest, UploadsTheProjectThatATargetHolds) {
    const TargetProcess target("--targets - --period 10");
    // With this setting on, the target keeps the project's text along with the project, which is
    // what the upload page needs to offer it.
    const std::string stored =
        ReplaceAll(kFixProject, "QVL_BUFFER          = (OFF, PAR(1));", "QVL_BUFFER          = (ON, PAR(1));");
    StartOnline(stored, GetParam());
    DownloadAndStop();
    const std::string other = WriteWorkFile("OTHER.QVL", stored);
    // Opens a project under another name, with the same text as the one in the target. The wizard
    // still begins on the page for choosing a project, as it does for one that no target runs.
    OpenThroughFrame(*this, other);
    WaitUntil("the other project", [&] { return Frame().Text().find("OTHER.QVL") != std::string::npos; });

    Command(IDM_ONLINEWIZARD);
    const Ui wizard = WaitForPage(WaitForDialog(IDC_OLW_CHANNELS), IDS_OLW_PAGE_PROJECT, IDC_OLW_CHOOSE);
    Forward(wizard);
    WaitForPage(wizard, IDS_OLW_PAGE_GET, IDC_OLW_UPLOADABLE);
    const Texts holding = wizard[IDC_OLW_UPLOADABLE].Items();
    ASSERT_EQ(holding.size(), 1u);
    // Only the beginning is checked: the entry names the project that was downloaded, FIX, and not
    // the one that is open now, OTHER.
    EXPECT_TRUE(holding[0].starts_with("FIX - ")) << holding[0];
    EXPECT_TRUE(wizard[IDC_OLW_UPLOAD].IsChecked());
    Shot("olwiz_page6", wizard);

    Forward(wizard);
    // Either outcome may come first: the program asks whether to save the open project, or it goes
    // straight to the uploaded one. Boxes::Allow is given because an open box is an expected
    // result of this wait.
    WaitUntil(
        "the uploaded project or the question",
        [&] { return Program::Current().OpenBox() || Frame().Text().find("FIX") != std::string::npos; }, Boxes::Allow);
    // No drops the changes to the open project, and the upload goes on.
    if (Program::Current().OpenBox())
        AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDNO);
    // With a single target there is no list to pick from, and the choice of the mode is
    // IDC_OLW_VIEW instead of the IDC_OLW_CHOICE_VIEW that stands beside the list.
    WaitForPage(wizard, IDS_OLW_PAGE_START, IDC_OLW_VIEW);
    EXPECT_TRUE(wizard[IDC_OLW_VIEW].IsChecked());
    EXPECT_FALSE(wizard[IDC_OLW_MATCHING].IsVisible()) << "one target runs the project";
    Shot("olwiz_page9_one", wizard);
    Forward(wizard);
    wizard.WaitUntilGone();
    WaitUntil("monitoring", [&] { return IsCommandChecked(IDM_DEBUGONLINEVIEW); });
    GoOffline(IDM_DEBUGONLINEVIEW);
}

// The link that fails while the wizard is open shows why there, and Finish ends the wizard.
TEST_P(OnlineWizardTest, ShowsTheFailedLinkAndEndsOnFinish) {
    const TargetProcess target("--targets - --period 10");
    StartOnline(kFixProject, GetParam());
    // Connects without downloading, so the wizard begins on the project page, with a live link
    // that can then fail under it.
    Connect();
    Command(IDM_ONLINEWIZARD);
    const Ui wizard = WaitForPage(WaitForDialog(IDC_OLW_CHANNELS), IDS_OLW_PAGE_PROJECT, IDC_OLW_CHOOSE);
    target.Order("die");
    // The program reports the broken link in a box of its own; it is answered before the wizard is
    // expected to show its page.
    AnswerBox(IDS_CAPTION_CHANNEL, IDS_CHANNEL_PORT_ERROR);
    WaitForPage(wizard, IDS_LINKFAIL_TITLE, IDC_LINKFAIL_HEADING);
    EXPECT_EQ(wizard[IDC_LINKFAIL_HEADING].Text(), Text(IDS_LINKFAIL_HEADING));
    EXPECT_FALSE(wizard[IDC_LINKFAIL_STAMP].IsVisible()) << "the target held no other project";
    EXPECT_FALSE(wizard[IDC_OLW_BACK].IsEnabled());
    // With Back and Cancel both disabled, the forward button is the way out of this page.
    EXPECT_FALSE(wizard[IDCANCEL].IsEnabled());
    EXPECT_FALSE(wizard[IDC_OLW_CHOOSE].IsVisible());
    Shot("olwiz_page10", wizard);
    Forward(wizard);
    wizard.WaitUntilGone();
    // The failed channel is gone from the tree as well, not just from the wizard.
    EXPECT_EQ(Tree().Children(Online()), Texts{});
}

// Connecting where no target program runs fails, and Back leads to the channels; once a program without targets
// runs, the channel opens with no target on it. Either page names what happened, and Finish ends the wizard.
TEST_P(OnlineWizardTest, ConnectingWithoutTargetsEndsOnTheConnectionPage) {
    // No target process has been started yet, so the test creates the folder itself. What is
    // missing when the wizard connects is then the program and not the folder. The result is
    // ignored, as a folder that already exists will do.
    CreateDirectoryA(TargetProcess::Folder().c_str(), nullptr);
    StartOnline(kFixProject, GetParam());
    Command(IDM_ONLINEWIZARD);
    const Ui wizard = WaitForPage(WaitForDialog(IDC_OLW_CHANNELS), IDS_OLW_PAGE_WELCOME, IDC_OLW_WELCOME_FIRST);
    Forward(wizard);
    WaitForPage(wizard, IDS_OLW_PAGE_CHANNEL, IDC_OLW_CHANNELS);
    Forward(wizard);
    // The text of the box is compared only as far as it must name the folder that was tried.
    EXPECT_NE(AnswerAnyBox().find(TargetProcess::Folder()), std::string::npos);
    WaitForPage(wizard, IDS_OLW_PAGE_CONNECT, IDC_OLW_CLOSED_LAST);
    EXPECT_FALSE(wizard[IDC_OLW_LINK].IsVisible());
    EXPECT_EQ(wizard[IDC_OLW_FORWARD].Text(), Text(IDS_OLW_FINISH));
    Shot("olwiz_page3_closed", wizard);

    // The escaped quotes pass an empty list of targets: the program runs and answers on the
    // channel but has no target to show.
    const TargetProcess target("--targets \"\" --period 10");
    wizard[IDC_OLW_BACK].Press();
    WaitForPage(wizard, IDS_OLW_PAGE_CHANNEL, IDC_OLW_CHANNELS);
    Forward(wizard);
    // The connection page has three sets of texts, for a closed channel, for one without targets
    // and for one with targets. The lines below check that the other two sets are hidden.
    WaitForPage(wizard, IDS_OLW_PAGE_CONNECT, IDC_OLW_NOTARGET_LAST);
    EXPECT_FALSE(wizard[IDC_OLW_CLOSED_FIRST].IsVisible());
    EXPECT_FALSE(wizard[IDC_OLW_FOUND_FIRST].IsVisible());
    EXPECT_EQ(wizard[IDC_OLW_LINK].Text(), "SFS: " + TargetProcess::Folder());
    EXPECT_EQ(wizard[IDC_OLW_FORWARD].Text(), Text(IDS_OLW_FINISH));
    // The button says Finish, yet Back stays enabled, so the user can still try another channel.
    EXPECT_TRUE(wizard[IDC_OLW_BACK].IsEnabled());
    Shot("olwiz_page3_no_target", wizard);
    Forward(wizard);
    wizard.WaitUntilGone();
}

// The settings of the shared folder: shown without the final backslash, stored as the user leaves them.
TEST_P(OnlineWizardTest, SetsTheSharedFolderOfTheChannel) {
    // StartOnline would set the folder to that of the target process, so this test writes its own
    // settings and sets language_ by hand. The final backslash is what the dialog is expected to
    // leave out.
    WriteRegistryText(HKEY_CURRENT_USER, kProfileKey, "Channel Folder", WorkPath("SHARED") + "\\");
    WriteRegistryNumber(HKEY_CURRENT_USER, JoinPath(kProfileKey, "Preferences"), "Online Channel", 3);
    CreateDirectoryA(WorkPath("SHARED").c_str(), nullptr);
    CreateDirectoryA(WorkPath("OTHER").c_str(), nullptr);
    language_ = GetParam();
    Start({.project = WriteWorkFile("FIX.QVL", kFixProject), .language = GetParam()});
    Command(IDM_ONLINEWIZARD);
    const Ui wizard = WaitForPage(WaitForDialog(IDC_OLW_CHANNELS), IDS_OLW_PAGE_WELCOME, IDC_OLW_WELCOME_FIRST);
    Forward(wizard);
    WaitForPage(wizard, IDS_OLW_PAGE_CHANNEL, IDC_OLW_SETUP);
    wizard[IDC_OLW_SETUP].Press();
    const Ui folder = WaitForDialog(IDC_OLDIR_FOLDER);
    EXPECT_EQ(folder[IDC_OLDIR_FOLDER].Text(), WorkPath("SHARED"));
    Shot("online_directory", folder);
    folder[IDC_OLDIR_FOLDER].SetText(WorkPath("OTHER"));
    folder[IDOK].Press();
    folder.WaitUntilGone();
    // The new folder has to reach the wizard's page, not just close the dialog.
    WaitUntil("the new folder", [&] { return wizard[IDC_OLW_CHANNEL_TEXT].Text() == "SFS: " + WorkPath("OTHER"); });
    wizard[IDCANCEL].Press();
    wizard.WaitUntilGone();
}

// Without code for online debugging the project cannot go to a target; a project file that no target runs ends the
// wizard on the page that says so.
TEST_P(OnlineWizardTest, RefusesADownloadWithoutCodeForOnlineDebugging) {
    const TargetProcess target("--targets - --period 10");
    // Only the switch for the online code differs from the usual project, so the refusal below can
    // have no other cause in the project.
    StartOnline(ReplaceAll(kFixProject, "ONLINE_CODE         = ON;", "ONLINE_CODE         = OFF;"), GetParam());
    Connect();
    Command(IDM_ONLINEWIZARD);
    const Ui wizard = WaitForPage(WaitForDialog(IDC_OLW_CHANNELS), IDS_OLW_PAGE_PROJECT, IDC_OLW_DOWNLOAD);
    wizard[IDC_OLW_DOWNLOAD].Press();
    Forward(wizard);
    AnswerBox(MBCAP_INFORMATION, IDS_TREE_NO_ONLINE_CODE);
    // The refusal moves the choice back and disables the download, while the wizard stays on the
    // same page.
    WaitUntil("the choice taken back", [&] { return wizard[IDC_OLW_CHOOSE].IsChecked(); });
    EXPECT_FALSE(wizard[IDC_OLW_DOWNLOAD].IsEnabled());
    EXPECT_FALSE(wizard[IDC_OLW_DOWNLOAD].IsChecked());
    EXPECT_EQ(wizard[IDC_OLW_TITLE].Text(), Text(IDS_OLW_PAGE_PROJECT));

    Forward(wizard);
    // With no project to upload, the page presets the choice of a file, and Forward opens the
    // dialog for it.
    WaitForPage(wizard, IDS_OLW_PAGE_GET, IDC_OLW_OPEN_FILE);
    EXPECT_TRUE(wizard[IDC_OLW_OPEN_FILE].IsChecked()) << "no target holds a project";
    EXPECT_FALSE(wizard[IDC_OLW_UPLOAD].IsEnabled());
    Forward(wizard);
    // This file has its online code on, but nothing was ever downloaded, so no target runs it.
    ChooseFile(WriteWorkFile("OTHER.QVL", kFixProject));
    // The title is that of the page the wizard began on; IDC_OLW_NONE_FIRST tells this closing
    // form from it.
    WaitForPage(wizard, IDS_OLW_PAGE_PROJECT, IDC_OLW_NONE_FIRST);
    Shot("olwiz_page7", wizard);
    Forward(wizard);
    wizard.WaitUntilGone();
}

// Applies to the TEST_P tests above, each of which runs twice. The suite derived below is not
// multiplied.
INSTANTIATE_TEST_SUITE_P(Languages, OnlineWizardTest, testing::Values(Language::English, Language::German));

// Takes over the helpers for tests that run once, in English. There is no parameter here, and
// GoogleTest aborts on GetParam(), so these tests use the defaults of StartOnline or start the
// program themselves.
class OnlineWizardChannelTest : public OnlineWizardTest {};

// The wizard checks the targets against the project; what goes to the target later is the project as it is then.
TEST_F(OnlineWizardChannelTest, DownloadsTheProjectAsItIsAfterTheCompatibilityCheck) {
    const TargetProcess target("--targets - --period 10");
    StartOnline();
    Command(IDM_DEBUGONLINEEDIT);
    const Ui wizard = WaitForPage(WaitForDialog(IDC_OLW_CHANNELS), IDS_OLW_PAGE_WELCOME, IDC_OLW_WELCOME_FIRST);
    Forward(wizard);
    WaitForPage(wizard, IDS_OLW_PAGE_CHANNEL, IDC_OLW_CHANNELS);
    Forward(wizard);
    WaitForPage(wizard, IDS_OLW_PAGE_CONNECT, IDC_OLW_FOUND_TEXT);
    Forward(wizard);
    WaitForPage(wizard, IDS_OLW_PAGE_PROJECT, IDC_OLW_DOWNLOAD);
    wizard[IDC_OLW_DOWNLOAD].Press();
    Forward(wizard);
    WaitForPage(wizard, IDS_OLW_PAGE_DOWNLOAD, IDC_OLW_LOADABLE);
    // Cancels after the targets have been checked against the project but before anything is sent.
    // The link stays open, so the tree can download over it later.
    wizard[IDCANCEL].Press();
    wizard.WaitUntilGone();

    // The mean of maximum takes the plateau of "small" cut at 0.75 for X = 25: from 15 to 25.
    const Ui sheet = OpenVariableSheet("Outputs/Y");
    const Texts methods = sheet[IDC_LVNAME_METHOD].Items();
    const auto mom = std::ranges::find(methods, "Mean of maximum (MoM)");
    // Looked up by its text, so the order of the methods does not matter; without a match the
    // index computed next would lie behind the last entry.
    ASSERT_NE(mom, methods.end());
    sheet[IDC_LVNAME_METHOD].Select(static_cast<int>(mom - methods.begin()));
    sheet[IDOK].Press();
    sheet.WaitUntilGone();

    Tree().Select(Online() + "|SFS: " + TargetProcess::Folder() + "|" + kEmptyTarget);
    Command(IDM_TARGETDOWNLOAD);
    WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
    target.Order("input 0 250");
    WaitUntil("the target's input", [&] { return Watch()[IDC_WATCH_INPUTS].Items().at(0) == "X\t25.0000"; });
    // The middle of 15 and 25 is 20. The unchanged project gives 35 for the same input in the
    // first test, so 20 shows that the target got the project with the new method.
    EXPECT_EQ(Watch()[IDC_WATCH_OUTPUTS].Items().at(0), "Y\t20.0000");
    GoOffline(IDM_DEBUGONLINEEDIT);
}

// The libraries registered for the installation, numbered as registered; a missing one and a free slot are left
// out, and the list goes on behind them.
TEST_F(OnlineWizardChannelTest, ListsTheChannelLibrariesAndSetsUpThoseThatOfferIt) {
    // Set before Start, as a process takes over its parent's environment at the moment it is
    // started.
    SetEnvironmentVariableA("QVCHAN_FOLDER", WorkPath().c_str());
    // Of the four registered values, 1 and 4 lead to a library. Number 2 is the free slot and
    // number 3 names a file that is not there, so the list must reach 4 across both gaps.
    WriteRegistryText(HKEY_LOCAL_MACHINE, kProfileKey, "Channel Library 1", TestProgramFolder() + "qvchan.dll");
    WriteRegistryText(HKEY_LOCAL_MACHINE, kProfileKey, "Channel Library 2", "");
    WriteRegistryText(HKEY_LOCAL_MACHINE, kProfileKey, "Channel Library 3", TestProgramFolder() + "gone.dll");
    WriteRegistryText(HKEY_LOCAL_MACHINE, kProfileKey, "Channel Library 4", TestProgramFolder() + "qvchan_nosetup.dll");
    Start({.project = WriteWorkFile("FIX.QVL", kFixProject)});
    Command(IDM_ONLINEWIZARD);
    const Ui wizard = WaitForPage(WaitForDialog(IDC_OLW_CHANNELS), IDS_OLW_PAGE_WELCOME, IDC_OLW_WELCOME_FIRST);
    Forward(wizard);
    WaitForPage(wizard, IDS_OLW_PAGE_CHANNEL, IDC_OLW_CHANNELS);
    const Ui list = wizard[IDC_OLW_CHANNELS];
    // Both libraries give the same name, so the texts cannot tell them apart.
    EXPECT_EQ(list.Items(), (Texts{"Serial link", "Shared folder", "Sample channel", "Sample channel"}));
    // The high word holds the registered number: the second library in the list still carries 4,
    // not 2, because the gaps before it are counted.
    EXPECT_EQ(list.Send(LB_GETITEMDATA, 3), 4 * 0x10000 + 5);

    list.Select(2);
    WaitUntil("the library's description",
              [&] { return wizard[IDC_OLW_CHANNEL_TEXT].Text() == "Sample channel through " + WorkPath(); });
    EXPECT_TRUE(wizard[IDC_OLW_SETUP].IsEnabled());
    Screenshot("olwiz_library_en", wizard);
    wizard[IDC_OLW_SETUP].Press();
    EXPECT_EQ(AnswerAnyBox(), "The frames go through " + WorkPath() + ".");

    list.Select(3);
    // The button was enabled for the entry before, so waiting for it to go off shows that the new
    // selection has taken effect.
    WaitUntil("no setup", [&] { return !wizard[IDC_OLW_SETUP].IsEnabled(); });
    EXPECT_EQ(wizard[IDC_OLW_CHANNEL_TEXT].Text(), "Sample channel through " + WorkPath());

    // The chosen library becomes the channel, through which no target answers here.
    Forward(wizard);
    EXPECT_NE(AnswerAnyBox().find("The target did not answer in time."), std::string::npos);
    WaitForPage(wizard, IDS_OLW_PAGE_CONNECT, IDC_OLW_CLOSED_FIRST);
    EXPECT_EQ(wizard[IDC_OLW_FORWARD].Text(), "&Finish");
    Screenshot("olwiz_page3_closed_en", wizard);
    // The choice is stored for the user by the path of the library, apart from the numbered values
    // of the installation, and it is stored even though connecting failed.
    EXPECT_EQ(ReadRegistryText(HKEY_CURRENT_USER, kProfileKey, "Channel Library"),
              TestProgramFolder() + "qvchan_nosetup.dll");
    Forward(wizard);
    wizard.WaitUntilGone();
}

}  // namespace
}  // namespace qv::test
