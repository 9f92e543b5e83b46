/*
 * Drives the wizard's page flow from page to page against a fake link and a fake dialog, so that
 * routes, refusals and failures can be checked without either. A test sets the targets and the
 * switches of the host, starts the flow, marks radio buttons or list entries in the view and calls
 * Forward or Back. The flow asks the host about targets and reads the choices back from the view.
 * What it did is then found in the recorded calls of the host, in the state of the view, and in
 * page() and end(), which stays empty while the wizard is open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "debug/logic/online_wizard_flow.h"
#include "engine/api/online_codes.h"
#include "resources/ids/online_wizard.h"

namespace qv {
namespace {

// What the fake engine knows of one target: carriesProject answers the name match, holdsText the
// upload query and fits the comparison.
struct Target {
    std::string name;
    bool carriesProject = false;
    bool holdsText = false;
    bool fits = true;
};

// The link as the engine answers it, over a list of targets, and the debug modes as far as the wizard sees them.
class FakeHost : public OnlineWizardHost {
public:
    intptr_t Online(int action, int argument) override {
        const auto known = [&](int target) { return target >= 0 && target < static_cast<int>(targets.size()); };
        switch (action) {
        case ONL_COUNT: return connected ? static_cast<intptr_t>(targets.size()) : 0;
        case ONL_MATCHNAME:
            // The argument -1 asks how many targets carry the project; any other value asks about
            // that one target.
            if (argument == -1)
                return std::ranges::count_if(targets, [](const Target& target) { return target.carriesProject; });
            return known(argument) && targets[static_cast<size_t>(argument)].carriesProject;
        case ONL_GETNAME:
            // The pointer leads into the string held by targets, so it is good only until that
            // list changes.
            return known(argument) ? reinterpret_cast<intptr_t>(targets[static_cast<size_t>(argument)].name.c_str())
                                   : 0;
        case ONL_UPLOAD:
            // Arguments from ONL_UPLOAD_QUERY upwards only ask whether a target holds a project
            // text. They return before the recording below, so uploads lists real attempts,
            // including those that fail.
            if (argument >= ONL_UPLOAD_QUERY)
                return known(argument - ONL_UPLOAD_QUERY) &&
                       targets[static_cast<size_t>(argument - ONL_UPLOAD_QUERY)].holdsText;
            uploads.push_back(argument);
            if (!uploadWorks)
                return 0;
            // Afterwards the targets with the uploaded name carry the project and all others do
            // not. Two targets named OLD therefore both match after one upload.
            for (Target& target : targets)
                target.carriesProject = target.name == targets[static_cast<size_t>(argument)].name;
            return 1;
        case ONL_COMPARE: return known(argument) && targets[static_cast<size_t>(argument)].fits;
        case ONL_LISTCHANGED: return listChanged;
        case ONL_KEEPPASSWORDS: keepPasswords.push_back(argument); return 1;
        default: return 0;
        }
    }
    bool Connect() override {
        connected = channelWorks;
        return connected;
    }
    void Disconnect() override {
        connected = false;
        ++disconnects;
    }
    void StoreChannel(int data) override { storedChannels.push_back(data); }
    bool RunModeCommand(int command) override {
        modeCommands.push_back(command);
        // Runs before the result is returned, so a test can change the flow's page while the
        // Forward that issued the command is still in progress.
        if (duringModeCommand)
            duringModeCommand();
        return modeWorks;
    }
    bool DownloadToTarget(int target, int command) override {
        downloads.push_back({target, command});
        return downloadWorks;
    }
    void SetOnlineTarget(int target) override { onlineTarget = target; }
    bool DebugRunning() override { return debugRunning; }
    bool OnlineCodeOn() override { return onlineCode; }
    void ExplainNoOnlineCode() override { ++explained; }
    bool OpenProjectFile() override { return fileOpens; }
    void PostGoOn() override { ++goOnPosted; }
    void Beep() override { ++beeps; }
    std::string Text(int) override { return "Target"; }

    std::vector<Target> targets;
    bool connected = false;
    bool channelWorks = true;
    bool modeWorks = true;
    bool downloadWorks = true;
    bool uploadWorks = true;
    bool debugRunning = true;
    bool onlineCode = true;
    bool fileOpens = true;
    bool listChanged = false;
    std::function<void()> duringModeCommand;

    int disconnects = 0;
    int explained = 0;
    int goOnPosted = 0;
    int beeps = 0;
    int onlineTarget = -1;
    std::vector<int> storedChannels, modeCommands, uploads, keepPasswords;
    std::vector<std::pair<int, int>> downloads;
};

// Remembers what the dialog would show.
class FakeView : public OnlineWizardView {
public:
    void ShowPage(int first, int last, int title, int button) override {
        shown.clear();
        for (int id = first; id <= last; ++id) {
            shown.insert(id);
            // Only controls from first to last are enabled again. One outside that range stays
            // disabled until the flow enables it, and check marks and lists outlive the change of
            // page.
            disabled.erase(id);
        }
        this->title = title;
        this->button = button;
    }
    void Show(int id, bool visible) override {
        if (visible)
            shown.insert(id);
        else
            shown.erase(id);
    }
    void Enable(int id, bool enabled) override {
        if (enabled)
            disabled.erase(id);
        else
            disabled.insert(id);
    }
    void Check(int id, bool checked) override { this->checked[id] = checked; }
    bool IsChecked(int id) const override { return checked.contains(id) && checked.at(id); }
    void SetText(int id, int stringId) override { texts[id] = stringId; }
    void SetList(int id, const std::vector<WizardListEntry>& entries) override {
        lists[id] = entries;
        // A filled list starts on its first entry; a test that wants another one sets selected
        // after the page has appeared.
        selected[id] = 0;
    }
    // Gives the data of the chosen entry, not its index. A list that was never filled, or whose
    // selection is below zero, has no value.
    std::optional<int> SelectedData(int id) const override {
        if (!selected.contains(id) || selected.at(id) < 0)
            return std::nullopt;
        return lists.at(id).at(static_cast<size_t>(selected.at(id))).data;
    }

    void Choose(int first, int second) {  // a pair of radio buttons, as a click leaves them
        checked[first] = true;
        checked[second] = false;
    }
    std::vector<std::string> Texts(int list) const {
        std::vector<std::string> result;
        for (const WizardListEntry& entry : lists.at(list))
            result.push_back(entry.text);
        return result;
    }
    bool IsEnabled(int id) const { return !disabled.contains(id); }

    std::set<int> shown, disabled;
    std::map<int, bool> checked;
    std::map<int, int> texts;
    std::map<int, std::vector<WizardListEntry>> lists;
    std::map<int, int> selected;
    int title = 0;
    int button = 0;
};

class OnlineWizardFlowTest : public testing::Test {
protected:
    // The link is up before Start, so the flow can look at the targets at once and opens on the
    // matched or the unmatched page.
    void StartConnected(int command = 450) {
        host.connected = true;
        flow.Start(false, command, false);
    }

    FakeHost host;
    FakeView view;
    // Members are built in the order of their declaration, so host and view must stay above the
    // flow that is built from them.
    OnlineWizardFlow flow{host, view};
};

TEST_F(OnlineWizardFlowTest, LeadsFromTheChannelThroughADownloadToMonitoringAndModifying) {
    // Target 1 does not fit and target 2 repeats the name of target 0, which leaves a single entry
    // for the download list later on.
    host.targets = {{"(empty)"}, {"OTHER", false, false, false}, {"(empty)"}};
    flow.Start(true, 306, false);
    EXPECT_EQ(flow.page(), OLWPAGE_WELCOME);
    EXPECT_FALSE(view.IsEnabled(IDC_OLW_BACK));

    flow.Forward();
    EXPECT_EQ(flow.page(), OLWPAGE_CHANNEL);
    // Leaving the welcome page closes the link before a new channel is chosen.
    EXPECT_EQ(host.disconnects, 1);
    // No entry chosen: nothing is stored, and nothing is connected.
    flow.Forward();
    EXPECT_EQ(flow.page(), OLWPAGE_CHANNEL);
    EXPECT_TRUE(host.storedChannels.empty());

    view.lists[IDC_OLW_CHANNELS] = {{"Serial link", 1}, {"Shared folder", 3}, {"Sample", 2 * 65536 + 5}};
    // Entry 1 carries the data 3, and that number is what gets stored and connected.
    view.selected[IDC_OLW_CHANNELS] = 1;
    flow.Forward();
    EXPECT_EQ(host.storedChannels, std::vector{3});
    EXPECT_EQ(flow.page(), OLWPAGE_CONNECT);
    EXPECT_EQ(view.texts[IDC_OLW_FOUND_TEXT], IDS_OLW_NOT_CARRIED);
    EXPECT_TRUE(view.shown.contains(IDC_OLW_LINK));
    EXPECT_FALSE(view.shown.contains(IDC_OLW_FOUND_KEEP));
    EXPECT_EQ(flow.nextPage(), OLWPAGE_UNMATCHED);

    flow.Forward();
    EXPECT_EQ(flow.page(), OLWPAGE_UNMATCHED);
    EXPECT_TRUE(view.IsChecked(IDC_OLW_CHOOSE));
    view.Choose(IDC_OLW_DOWNLOAD, IDC_OLW_CHOOSE);
    flow.Forward();
    // Only targets that fit are offered, each name once.
    EXPECT_EQ(flow.page(), OLWPAGE_DOWNLOAD);
    EXPECT_EQ(view.Texts(IDC_OLW_LOADABLE), std::vector<std::string>{"(empty)"});
    EXPECT_EQ(view.button, IDS_OLW_FINISH);

    flow.Forward();
    // The one name offered leads to target 0, and the command passed to Start, 306, goes along
    // with the download.
    EXPECT_EQ(host.downloads, (std::vector<std::pair<int, int>>{{0, 306}}));
    EXPECT_EQ(flow.end(), OnlineWizEnd::Finished);
}

TEST_F(OnlineWizardFlowTest, RefusesTheDownloadWithoutCodeForOnlineDebuggingOrADebuggableProject) {
    host.targets = {{"(empty)"}};
    host.onlineCode = false;
    StartConnected();
    ASSERT_EQ(flow.page(), OLWPAGE_UNMATCHED);
    view.Choose(IDC_OLW_DOWNLOAD, IDC_OLW_CHOOSE);
    flow.Forward();
    EXPECT_EQ(host.explained, 1);
    EXPECT_EQ(flow.page(), OLWPAGE_UNMATCHED);
    // The refusal also takes the choice back: the mark returns to the other button and the
    // download can no longer be picked.
    EXPECT_TRUE(view.IsChecked(IDC_OLW_CHOOSE));
    EXPECT_FALSE(view.IsChecked(IDC_OLW_DOWNLOAD));
    EXPECT_FALSE(view.IsEnabled(IDC_OLW_DOWNLOAD));
    EXPECT_TRUE(flow.cannotDebug());

    // Interactive debugging that does not start shows the note.
    host.onlineCode = true;
    host.debugRunning = false;
    host.modeWorks = false;
    view.Choose(IDC_OLW_DOWNLOAD, IDC_OLW_CHOOSE);
    // Hidden beforehand, so that finding it visible afterwards proves that this failure showed it.
    view.Show(IDC_OLW_NO_DEBUG, false);
    flow.Forward();
    // Debugging is not running, so 301 is run before the download; as it fails, no download is
    // tried and the page stays.
    EXPECT_EQ(host.modeCommands, std::vector{301});
    EXPECT_TRUE(view.shown.contains(IDC_OLW_NO_DEBUG));
    EXPECT_EQ(flow.page(), OLWPAGE_UNMATCHED);
    EXPECT_TRUE(host.downloads.empty());
}

TEST_F(OnlineWizardFlowTest, StartsAtTheMatchingTargetAndRunsTheChosenMode) {
    host.targets = {{"FIX", true}};
    StartConnected(306);
    EXPECT_EQ(flow.page(), OLWPAGE_MATCHED);
    // The wizard began on this page, so there is nothing to go back to.
    EXPECT_FALSE(view.IsEnabled(IDC_OLW_BACK));
    EXPECT_TRUE(view.IsChecked(IDC_OLW_KEEP));
    flow.Forward();
    EXPECT_EQ(flow.page(), OLWPAGE_START);
    EXPECT_TRUE(view.shown.contains(IDC_OLW_VIEW));
    // With a single matching target there is nothing to pick, so the list stays hidden.
    EXPECT_FALSE(view.shown.contains(IDC_OLW_MATCHING));
    // The command given to Start decides the preselection: 306 marks editing, while 450 marks
    // monitoring in the numbering test below.
    EXPECT_TRUE(view.IsChecked(IDC_OLW_EDIT));

    // A mode that does not start keeps the wizard, and Back leads to where it began.
    host.modeWorks = false;
    flow.Forward();
    EXPECT_EQ(host.modeCommands, std::vector{306});
    EXPECT_FALSE(flow.end());
    flow.Back();
    EXPECT_EQ(flow.page(), OLWPAGE_MATCHED);

    host.modeWorks = true;
    flow.Forward();
    view.Choose(IDC_OLW_VIEW, IDC_OLW_EDIT);
    // Choose only changes the marks in the fake, so the click has to be reported to the flow as
    // well. The next command is then 305 instead of 306.
    flow.Clicked(IDC_OLW_VIEW);
    flow.Forward();
    EXPECT_EQ(host.modeCommands, (std::vector{306, 305}));
    EXPECT_EQ(flow.end(), OnlineWizEnd::Finished);
}

TEST_F(OnlineWizardFlowTest, NumbersTheTargetsOfTheProjectAndFollowsTheirChanges) {
    host.targets = {{"FIX", true}, {"OTHER"}, {"FIX", true}};
    StartConnected();
    flow.Forward();
    ASSERT_EQ(flow.page(), OLWPAGE_START);
    // The numbers count only the targets that carry the project: those at 0 and 2 become Target1
    // and Target2, and OTHER takes no number.
    EXPECT_EQ(view.Texts(IDC_OLW_MATCHING), (std::vector<std::string>{"FIX   Target1", "FIX   Target2"}));
    EXPECT_TRUE(view.IsChecked(IDC_OLW_CHOICE_VIEW)) << "the wizard's own command preselects monitoring";

    view.selected[IDC_OLW_MATCHING] = 1;
    flow.Forward();
    // The second entry stands for the target at index 2; passing on its place in the list would
    // have chosen OTHER.
    EXPECT_EQ(host.onlineTarget, 2);
    EXPECT_EQ(host.modeCommands, std::vector{305});
}

TEST_F(OnlineWizardFlowTest, AListChangeThatLeavesNoTargetDisablesStarting) {
    host.targets = {{"FIX", true}, {"FIX", true}};
    StartConnected();
    flow.Forward();
    host.targets.clear();
    // The page is already open when the targets vanish, so its list must be filled again. It then
    // holds an entry with data -1, which names no target, and Forward is blocked.
    flow.OnlineChanged();
    EXPECT_EQ(view.lists[IDC_OLW_MATCHING].at(0).data, -1);
    EXPECT_FALSE(view.IsEnabled(IDC_OLW_FORWARD));
    // Leaving the page gives the button back.
    flow.Back();
    EXPECT_TRUE(view.IsEnabled(IDC_OLW_FORWARD));
}

TEST_F(OnlineWizardFlowTest, BackFromGettingAProjectReturnsWhereTheWayCameFrom) {
    struct Case {
        std::vector<Target> targets;
        bool carriedAtTheEnd;
        int expected;
    };
    // The way back depends on where the wizard began and on whether a target carries the project
    // by then. The unmatched page would be wrong once one does, so the third case returns to the
    // connect page.
    const Case cases[] = {
        {{{"FIX", true, true}}, true, OLWPAGE_MATCHED},  // began at page 4
        {{{"(empty)", false, true}}, false, OLWPAGE_UNMATCHED},
        {{{"(empty)", false, true}}, true, OLWPAGE_CONNECT},
    };
    for (const Case& test : cases) {
        // Host, view and flow are new for each case and hide those of the fixture, so no page
        // history passes from one case to the next.
        FakeHost host;
        host.targets = test.targets;
        host.connected = true;
        FakeView view;
        OnlineWizardFlow flow(host, view);
        flow.Start(false, 450, false);
        // Only the first case begins on the matched page, where keeping the project is
        // preselected; the others reach the next page with the marks as they are.
        if (flow.page() == OLWPAGE_MATCHED)
            view.Choose(IDC_OLW_OTHER, IDC_OLW_KEEP);
        flow.Forward();
        ASSERT_EQ(flow.page(), OLWPAGE_GET);
        // Changed while the page for getting a project is open, so Back has to ask again and
        // cannot rely on what held on the way in.
        host.targets[0].carriesProject = test.carriedAtTheEnd;
        flow.Back();
        EXPECT_EQ(flow.page(), test.expected);
    }
}

TEST_F(OnlineWizardFlowTest, UploadsAProjectAndMovesOnOnceItIsOpen) {
    host.targets = {{"(empty)"}, {"OLD", false, true}, {"OLD", false, true}};
    StartConnected();
    flow.Forward();
    ASSERT_EQ(flow.page(), OLWPAGE_GET);
    // Entering the page sends 0; each upload attempt below sends 1, which gives 0, 1, 1 after a
    // failed and a successful one.
    EXPECT_EQ(host.keepPasswords, std::vector{0});
    EXPECT_EQ(view.Texts(IDC_OLW_UPLOADABLE), std::vector<std::string>{"OLD"});
    EXPECT_TRUE(view.IsChecked(IDC_OLW_UPLOAD));

    host.uploadWorks = false;
    flow.Forward();
    EXPECT_EQ(flow.page(), OLWPAGE_GET);
    EXPECT_EQ(host.goOnPosted, 0);

    host.uploadWorks = true;
    flow.Forward();
    EXPECT_EQ(host.uploads, (std::vector{1, 1}));
    EXPECT_EQ(host.keepPasswords, (std::vector{0, 1, 1}));
    EXPECT_EQ(flow.page(), OLWPAGE_GET) << "the frame opens the project first";
    // Success only posts the request to go on. The page changes when GoOn arrives, and by then
    // both targets named OLD carry the project.
    EXPECT_EQ(host.goOnPosted, 1);
    flow.GoOn();
    EXPECT_EQ(flow.page(), OLWPAGE_START);
}

TEST_F(OnlineWizardFlowTest, AProjectFileThatRunsNowhereEndsOnThePageThatSaysSo) {
    host.targets = {{"(empty)"}};
    StartConnected();
    flow.Forward();
    ASSERT_EQ(flow.page(), OLWPAGE_GET);
    EXPECT_FALSE(view.IsEnabled(IDC_OLW_UPLOAD)) << "no target holds a project";
    EXPECT_TRUE(view.IsChecked(IDC_OLW_OPEN_FILE));
    host.fileOpens = false;
    flow.Forward();
    EXPECT_EQ(flow.page(), OLWPAGE_GET);
    host.fileOpens = true;
    flow.Forward();
    // Opening a file moves on within the same Forward, unlike an upload. The only target still
    // carries nothing, so the start page is not reached.
    EXPECT_EQ(flow.page(), OLWPAGE_STILL_NONE);
    flow.Forward();
    EXPECT_EQ(flow.end(), OnlineWizEnd::Finished);
}

TEST_F(OnlineWizardFlowTest, ConnectingEndsTheWizardWhenNothingAnswers) {
    // Two ways to end up without targets: the channel does not open, or it opens and the count is
    // 0. Only the first shows the note about closing.
    for (const bool channelWorks : {false, true}) {
        FakeHost host;
        host.channelWorks = channelWorks;
        FakeView view;
        OnlineWizardFlow flow(host, view);
        flow.Start(false, 450, false);  // a channel was open, but no target is left
        ASSERT_EQ(flow.page(), OLWPAGE_CONNECT);
        EXPECT_FALSE(view.IsEnabled(IDC_OLW_BACK));
        EXPECT_EQ(view.button, IDS_OLW_FINISH);
        EXPECT_EQ(view.shown.contains(IDC_OLW_CLOSED_FIRST), !channelWorks);
        flow.Forward();
        EXPECT_EQ(flow.end(), OnlineWizEnd::Finished);
    }
}

TEST_F(OnlineWizardFlowTest, ALinkThatFailsWhileTheModeStartsEndsOnTheFailurePage) {
    host.targets = {{"FIX", true}};
    StartConnected(305);
    flow.Forward();
    host.modeWorks = false;
    // The failure is reported from inside the mode command. Forward then gets false back and must
    // leave the failure page in place instead of staying on the start page.
    host.duringModeCommand = [&] { flow.ShowLinkFailure(); };
    flow.Forward();
    EXPECT_EQ(flow.page(), OLWPAGE_LINK_FAILED);
    EXPECT_FALSE(view.IsEnabled(IDC_OLW_BACK));
    EXPECT_FALSE(view.IsEnabled(2));
    EXPECT_TRUE(view.shown.contains(IDC_OLW_LINK));
    // Forward now only closes the wizard; the single recorded command shows that the mode is not
    // started a second time.
    flow.Forward();
    EXPECT_EQ(host.modeCommands, std::vector{305}) << "not run again";
    EXPECT_EQ(flow.end(), OnlineWizEnd::Finished);
}

TEST_F(OnlineWizardFlowTest, ADownloadWithoutATargetStaysAndBeeps) {
    host.targets = {{"OTHER", false, false, false}};
    StartConnected();
    view.Choose(IDC_OLW_DOWNLOAD, IDC_OLW_CHOOSE);
    flow.Forward();
    ASSERT_EQ(flow.page(), OLWPAGE_DOWNLOAD);
    // The beep comes on entering the page, since the only target does not fit; it is counted
    // before Forward is tried.
    EXPECT_EQ(host.beeps, 1);
    EXPECT_FALSE(view.shown.contains(IDC_OLW_LOAD_NOTE));
    flow.Forward();
    EXPECT_TRUE(host.downloads.empty());
    EXPECT_FALSE(flow.end());
    flow.Cancel();
    EXPECT_EQ(flow.end(), OnlineWizEnd::Cancelled);
}

}  // namespace
}  // namespace qv
