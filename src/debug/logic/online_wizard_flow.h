// The pages of the online wizard and the way between them, free of windows: the dialog shows what this decides, and
// the link, the debug modes and the frame are reached through OnlineWizardHost.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// The wizard's pages, numbered as the user meets them.
enum OnlineWizPage {
    OLWPAGE_WELCOME = 1,
    OLWPAGE_CHANNEL,
    OLWPAGE_CONNECT,
    OLWPAGE_MATCHED,    // targets run the PC's project
    OLWPAGE_UNMATCHED,  // none does
    OLWPAGE_GET,        // a project from a file or from a target
    OLWPAGE_STILL_NONE,
    OLWPAGE_DOWNLOAD,
    OLWPAGE_START,
    OLWPAGE_LINK_FAILED = 10,
};

// How the wizard ended.
enum class OnlineWizEnd { Finished = 1, Cancelled = 2 };

struct WizardListEntry {
    std::string text;
    int data;  // for the target lists the engine's target number, -1 for the entry that stands for none
};

class OnlineWizardHost {
public:
    virtual ~OnlineWizardHost() = default;
    // The engine's online actions (ONL_*), with their answers.
    virtual intptr_t Online(int action, int argument) = 0;
    // Open or close the channel as the project tree does; Connect answers whether it is open.
    virtual bool Connect() = 0;
    virtual void Disconnect() = 0;
    // The data of an entry of the channel list.
    virtual void StoreChannel(int data) = 0;
    virtual bool RunModeCommand(int command) = 0;
    virtual bool DownloadToTarget(int target, int command) = 0;
    virtual void SetOnlineTarget(int target) = 0;
    virtual bool DebugRunning() = 0;
    virtual bool OnlineCodeOn() = 0;
    virtual void ExplainNoOnlineCode() = 0;
    // The frame's File Open; whether a project was opened.
    virtual bool OpenProjectFile() = 0;
    // Queues the command that moves on once an upload is done.
    virtual void PostGoOn() = 0;
    virtual void Beep() = 0;
    virtual std::string Text(int stringId) = 0;
};

// The dialog as the pages see it, by control id.
class OnlineWizardView {
public:
    virtual ~OnlineWizardView() = default;
    // Shows and enables the controls first..last and hides those of all other pages; puts the title and the forward
    // button's text.
    virtual void ShowPage(int first, int last, int title, int button) = 0;
    virtual void Show(int id, bool shown) = 0;
    virtual void Enable(int id, bool enabled) = 0;
    virtual void Check(int id, bool checked) = 0;
    virtual bool IsChecked(int id) const = 0;
    virtual void SetText(int id, int stringId) = 0;
    // Replaces the entries and selects the first.
    virtual void SetList(int id, const std::vector<WizardListEntry>& entries) = 0;
    // Nothing when no entry is selected.
    virtual std::optional<int> SelectedData(int id) const = 0;
};

class OnlineWizardFlow {
public:
    OnlineWizardFlow(OnlineWizardHost& host, OnlineWizardView& view) : host_(host), view_(view) {}

    // `chooseChannel` begins with the welcome page; otherwise a channel is open and the wizard begins where the
    // targets found leave it. `command` is the mode command or the wizard's own command that led here.
    void Start(bool chooseChannel, int command, bool cannotDebug);

    void Back();
    void Forward();
    // Forward without committing the page, as after an upload.
    void GoOn();
    void ShowLinkFailure();
    void Cancel() { end_ = OnlineWizEnd::Cancelled; }
    // The target list has changed.
    void OnlineChanged();
    // A radio button of a page was clicked.
    void Clicked(int id);

    std::optional<OnlineWizEnd> end() const { return end_; }
    int page() const { return page_; }
    int nextPage() const { return next_; }
    int modeCommand() const { return modeCommand_; }
    bool cannotDebug() const { return cannotDebug_; }

private:
    int MatchCount();
    std::optional<std::string> TargetName(int target);
    void OnlineWizShowControls(int first, int last, int title, int button);
    void Enter(int page);
    int OnlineWizSetupPage(int page);
    int SetUpConnect();
    int SetUpStart();
    int OnlineWizFillList(int list, int kind);
    bool OnlineWizCommitPage();
    bool CommitUnmatched();
    bool CommitGet();
    bool CommitDownload();
    bool CommitStart();

    OnlineWizardHost& host_;
    OnlineWizardView& view_;
    int page_ = OLWPAGE_WELCOME;
    int next_ = OLWPAGE_WELCOME;
    int first_ = OLWPAGE_WELCOME;
    int back_ = OLWPAGE_WELCOME;  // where forward was last pressed
    int modeCommand_ = 0;
    bool keepProject_ = true;
    bool downloadRunning_ = false;
    bool uploadChosen_ = true;
    bool refreshPending_ = false;
    bool chooseProject_ = true;
    bool startedMatched_ = false;
    bool cannotDebug_ = false;
    std::optional<OnlineWizEnd> end_;
};

}  // namespace qv
