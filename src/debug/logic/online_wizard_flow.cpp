/*
 * Leads the user from the choice of a channel to a running online debug mode. Enter makes a page
 * current and has OnlineWizSetupPage fill it and propose the next one; Forward commits the page's
 * choices, and GoOn settles the next page and enters it, or sets end_. A commit that answers false
 * keeps the wizard from moving on. The choices are held in members, from which a page is set up
 * again when the user comes back to it.
 */
#include "debug/logic/online_wizard_flow.h"

#include <algorithm>

#include "base/text.h"
#include "engine/api/online_codes.h"
#include "resources/ids/common.h"
#include "resources/ids/online_nodes.h"
#include "resources/ids/online_wizard.h"

namespace qv {
namespace {

constexpr int kCancel = 2;  // the cancel button
// Negative, so that the commits' test for target < 0 turns away the empty list entry as well as a
// list without a selection.
constexpr int kNoTarget = -1;

// These must agree with DbgCommandOf in modes.h: 300 plus mode 5, 6 or 1 gives 305, 306 or 301.
constexpr int kViewCommand = 305;  // the online debug modes' commands
constexpr int kEditCommand = 306;
constexpr int kInteractiveCommand = 301;

bool IsOnlineModeCommand(int command) {
    return command == kViewCommand || command == kEditCommand;
}

}  // namespace

int OnlineWizardFlow::MatchCount() {
    return static_cast<int>(host_.Online(ONL_MATCHNAME, -1));
}

// The engine's answer carries a pointer in an integer. Null ends the loops that count targets up
// from 0.
std::optional<std::string> OnlineWizardFlow::TargetName(int target) {
    const auto* name = reinterpret_cast<const char*>(host_.Online(ONL_GETNAME, target));
    if (!name)
        return std::nullopt;
    return std::string(name);
}

// Picks the first page from what the link already offers. SetUpConnect needs first_ to disable the
// back button if the wizard began there, and Back needs startedMatched_ to return from GET to
// MATCHED.
void OnlineWizardFlow::Start(bool chooseChannel, int command, bool cannotDebug) {
    cannotDebug_ = cannotDebug;
    modeCommand_ = command;
    if (chooseChannel)
        first_ = OLWPAGE_WELCOME;
    else if (host_.Online(ONL_COUNT, 0) == 0)
        first_ = OLWPAGE_CONNECT;
    else if (MatchCount() != 0) {
        first_ = OLWPAGE_MATCHED;
        startedMatched_ = true;
    } else
        first_ = OLWPAGE_UNMATCHED;
    Enter(first_);
}

void OnlineWizardFlow::Enter(int page) {
    page_ = page;
    next_ = OnlineWizSetupPage(page);
}

void OnlineWizardFlow::OnlineWizShowControls(int first, int last, int title, int button) {
    // ShowPage enables the whole range, so a control that is to be disabled must be disabled after
    // this call.
    view_.ShowPage(first, last, title, button);
    view_.Enable(IDC_OLW_BACK,
                 first != IDC_OLW_WELCOME_FIRST && first != IDC_OLW_MATCHED_FIRST && first != IDC_LINKFAIL_FIRST);
    view_.Enable(kCancel, first != IDC_LINKFAIL_FIRST);
    // A change of the target list may have disabled it on the page before.
    view_.Enable(IDC_OLW_FORWARD, true);
    // Once connected, every page names the channel.
    if (first > IDC_OLW_FOUND_KEEP_LAST)
        view_.Show(IDC_OLW_LINK, true);
}

// Fills the page and returns the page proposed to follow. A page that returns itself has its
// successor set by its commit or by GoOn, or else is the last, as GoOn finishes when next_ equals
// page_.
int OnlineWizardFlow::OnlineWizSetupPage(int page) {
    switch (page) {
    case OLWPAGE_WELCOME:
        OnlineWizShowControls(IDC_OLW_WELCOME_FIRST, IDC_OLW_WELCOME_LAST, IDS_OLW_PAGE_WELCOME, IDS_OLW_NEXT);
        return page + 1;
    case OLWPAGE_CHANNEL:
        // Returning here with Back closes the link too; page CONNECT opens it again on the way
        // forward.
        host_.Disconnect();
        OnlineWizShowControls(IDC_OLW_CHANNEL_FIRST, IDC_OLW_CHANNEL_LAST, IDS_OLW_PAGE_CHANNEL, IDS_OLW_NEXT);
        return page + 1;
    case OLWPAGE_CONNECT: return SetUpConnect();
    case OLWPAGE_MATCHED: {
        const int matching = MatchCount();
        if (matching == 0)
            keepProject_ = false;
        OnlineWizShowControls(IDC_OLW_MATCHED_FIRST, IDC_OLW_MATCHED_LAST, IDS_OLW_PAGE_CONNECT, IDS_OLW_NEXT);
        view_.Enable(IDC_OLW_KEEP, matching != 0);
        view_.SetText(IDC_OLW_MATCHED_TEXT, matching != 0 ? IDS_OLW_CARRIED : IDS_OLW_NOT_CARRIED);
        view_.Check(IDC_OLW_KEEP, keepProject_);
        view_.Check(IDC_OLW_OTHER, !keepProject_);
        return page;
    }
    case OLWPAGE_UNMATCHED:
        OnlineWizShowControls(IDC_OLW_UNMATCHED_FIRST, IDC_OLW_UNMATCHED_LAST, IDS_OLW_PAGE_PROJECT, IDS_OLW_NEXT);
        view_.Show(IDC_OLW_NO_DEBUG, cannotDebug_);
        if (cannotDebug_)
            view_.Enable(IDC_OLW_DOWNLOAD, false);
        view_.Check(IDC_OLW_CHOOSE, chooseProject_);
        view_.Check(IDC_OLW_DOWNLOAD, !chooseProject_);
        return page;
    case OLWPAGE_GET: {
        host_.Online(ONL_KEEPPASSWORDS, 0);
        const int targets = OnlineWizFillList(IDC_OLW_UPLOADABLE, OLWPAGE_GET);
        OnlineWizShowControls(IDC_OLW_GET_FIRST, IDC_OLW_GET_LAST, IDS_OLW_PAGE_GET, IDS_OLW_NEXT);
        view_.Enable(IDC_OLW_BACK, true);
        view_.Enable(IDC_OLW_UPLOAD, targets != 0);
        // The last Enable for this list decides, after uploadChosen_ is corrected: with 0 targets
        // it is false, so the list stays disabled and opening a file is the choice left.
        view_.Enable(IDC_OLW_UPLOADABLE, targets != 0);
        if (targets == 0)
            uploadChosen_ = false;
        view_.Check(IDC_OLW_OPEN_FILE, !uploadChosen_);
        view_.Check(IDC_OLW_UPLOAD, uploadChosen_);
        view_.Enable(IDC_OLW_UPLOADABLE, uploadChosen_);
        return OLWPAGE_START;
    }
    case OLWPAGE_STILL_NONE:
        OnlineWizShowControls(IDC_OLW_NONE_FIRST, IDC_OLW_NONE_LAST, IDS_OLW_PAGE_PROJECT, IDS_OLW_FINISH);
        return OLWPAGE_START;
    case OLWPAGE_DOWNLOAD: {
        const int targets = OnlineWizFillList(IDC_OLW_LOADABLE, OLWPAGE_DOWNLOAD);
        OnlineWizShowControls(IDC_OLW_LOAD_FIRST, IDC_OLW_LOAD_LAST, IDS_OLW_PAGE_DOWNLOAD, IDS_OLW_FINISH);
        if (targets == 0) {
            view_.Show(IDC_OLW_LOAD_NOTE, false);
            host_.Beep();
        }
        return page;
    }
    case OLWPAGE_START: return SetUpStart();
    default:
        OnlineWizShowControls(IDC_LINKFAIL_FIRST, IDC_LINKFAIL_LAST, IDS_LINKFAIL_TITLE, IDS_OLW_FINISH);
        return OLWPAGE_LINK_FAILED;
    }
}

// Shows one of four forms of the page. A channel that did not open proposes LINK_FAILED, which
// GoOn turns into the end of the wizard; no target at all leaves CONNECT as its own successor,
// which ends it too; a match leads to START, or to GET if the user wants another project; no match
// leads to UNMATCHED.
int OnlineWizardFlow::SetUpConnect() {
    const bool connected = host_.Connect();
    int next = OLWPAGE_CONNECT;
    if (!connected) {
        OnlineWizShowControls(IDC_OLW_CLOSED_FIRST, IDC_OLW_CLOSED_LAST, IDS_OLW_PAGE_CONNECT, IDS_OLW_FINISH);
        next = OLWPAGE_LINK_FAILED;
    } else if (!TargetName(0)) {
        OnlineWizShowControls(IDC_OLW_LINK, IDC_OLW_NOTARGET_LAST, IDS_OLW_PAGE_CONNECT, IDS_OLW_FINISH);
    } else if (MatchCount() != 0) {
        OnlineWizShowControls(IDC_OLW_FOUND_FIRST, IDC_OLW_FOUND_KEEP_LAST, IDS_OLW_PAGE_CONNECT, IDS_OLW_NEXT);
        view_.Enable(IDC_OLW_FOUND_KEEP, true);
        view_.Check(IDC_OLW_FOUND_KEEP, keepProject_);
        view_.Check(IDC_OLW_FOUND_OTHER, !keepProject_);
        view_.SetText(IDC_OLW_FOUND_TEXT, IDS_OLW_CARRIED);
        next = OLWPAGE_START;
    } else {
        OnlineWizShowControls(IDC_OLW_FOUND_FIRST, IDC_OLW_FOUND_LAST, IDS_OLW_PAGE_CONNECT, IDS_OLW_NEXT);
        view_.SetText(IDC_OLW_FOUND_TEXT, IDS_OLW_NOT_CARRIED);
        next = OLWPAGE_UNMATCHED;
    }
    if (connected)
        view_.Show(IDC_OLW_LINK, true);
    // Must come after OnlineWizShowControls, which enables the back button for each form of this
    // page.
    view_.Enable(IDC_OLW_BACK, first_ != OLWPAGE_CONNECT);
    return next;
}

int OnlineWizardFlow::SetUpStart() {
    const bool edit = modeCommand_ == kEditCommand;
    if (MatchCount() <= 1) {
        OnlineWizShowControls(IDC_OLW_START_FIRST, IDC_OLW_START_LAST, IDS_OLW_PAGE_START, IDS_OLW_FINISH);
        view_.Check(IDC_OLW_VIEW, !edit);
        view_.Check(IDC_OLW_EDIT, edit);
    } else {
        OnlineWizFillList(IDC_OLW_MATCHING, OLWPAGE_START);
        OnlineWizShowControls(IDC_OLW_CHOICE_FIRST, IDC_OLW_CHOICE_LAST, IDS_OLW_PAGE_START, IDS_OLW_FINISH);
        view_.Check(IDC_OLW_CHOICE_VIEW, !edit);
        view_.Check(IDC_OLW_CHOICE_EDIT, edit);
    }
    return OLWPAGE_START;
}

// Returns the number of real targets, counted before the placeholder is added, so 0 means that
// nothing can be chosen. An entry's data is the engine's target number, which may differ from its
// row.
int OnlineWizardFlow::OnlineWizFillList(int list, int kind) {
    std::vector<WizardListEntry> entries;
    if (kind == OLWPAGE_START) {
        // Targets of one name are told apart by their number, as in the project tree.
        const std::string word = host_.Text(IDS_TREE_TARGET);
        // Counts matching targets only: if targets 0 and 2 match, their labels end in 1 and 2
        // while their data stays 0 and 2.
        int number = 0;
        for (int target = 0; const std::optional<std::string> name = TargetName(target); ++target) {
            if (host_.Online(ONL_MATCHNAME, target))
                entries.push_back({Format("%s   %s%d", name->c_str(), word.c_str(), ++number), target});
        }
    } else {
        for (int target = 0; const std::optional<std::string> name = TargetName(target); ++target) {
            if (host_.Online(ONL_LISTCHANGED, 0))
                continue;
            // With ONL_UPLOAD_QUERY added the action only asks about the target; the bare number,
            // as in CommitGet, uploads it.
            const bool fits = kind == OLWPAGE_GET ? host_.Online(ONL_UPLOAD, target + ONL_UPLOAD_QUERY) != 0
                                                  : host_.Online(ONL_COMPARE, target) != 0;
            // Of several fitting targets with one name, only the first is listed.
            if (fits &&
                std::ranges::none_of(entries, [&](const WizardListEntry& entry) { return entry.text == *name; }))
                entries.push_back({*name, target});
        }
    }
    const int targets = static_cast<int>(entries.size());
    if (entries.empty())
        entries.push_back({"", kNoTarget});
    view_.SetList(list, entries);
    return targets;
}

// The page one number lower is the default, and the cases name the exceptions. From START the way
// leads to back_, since several pages can come before it.
void OnlineWizardFlow::Back() {
    int page = page_ - 1;
    switch (page_) {
    case OLWPAGE_CONNECT: page = OLWPAGE_CHANNEL; break;
    case OLWPAGE_UNMATCHED: page = OLWPAGE_CONNECT; break;
    case OLWPAGE_GET:
        page = startedMatched_ ? OLWPAGE_MATCHED : MatchCount() == 0 ? OLWPAGE_UNMATCHED : OLWPAGE_CONNECT;
        break;
    case OLWPAGE_STILL_NONE: page = OLWPAGE_GET; break;
    case OLWPAGE_DOWNLOAD: page = OLWPAGE_UNMATCHED; break;
    case OLWPAGE_START: page = back_; break;
    default: break;
    }
    Enter(std::max(page, static_cast<int>(OLWPAGE_WELCOME)));
}

void OnlineWizardFlow::Forward() {
    back_ = page_;
    if (OnlineWizCommitPage())
        GoOn();
}

// Also called on its own after an upload, so it counts the matching targets afresh instead of
// relying on the page's setup.
void OnlineWizardFlow::GoOn() {
    const int matching = MatchCount();
    switch (page_) {
    case OLWPAGE_MATCHED: next_ = keepProject_ ? OLWPAGE_START : OLWPAGE_GET; break;
    case OLWPAGE_CONNECT:
        if (next_ == OLWPAGE_LINK_FAILED) {
            page_ = OLWPAGE_LINK_FAILED;
            end_ = OnlineWizEnd::Finished;
            return;
        }
        if (matching != 0)
            next_ = keepProject_ ? OLWPAGE_START : OLWPAGE_GET;
        break;
    case OLWPAGE_GET: next_ = matching != 0 ? OLWPAGE_START : OLWPAGE_STILL_NONE; break;
    case OLWPAGE_STILL_NONE: end_ = OnlineWizEnd::Finished; return;
    default:
        if (next_ == OLWPAGE_START && IsOnlineModeCommand(modeCommand_)) {
            // START is the one page that gets here, after its commit has settled the mode. If the
            // command fails, the page stays up for another try.
            if (host_.RunModeCommand(modeCommand_)) {
                end_ = OnlineWizEnd::Finished;
                return;
            }
            // The link may have failed meanwhile; that page's forward button ends the wizard.
            if (page_ == OLWPAGE_LINK_FAILED)
                return;
            // Forward has just set back_ to START itself; without this, Back would lead from START
            // to START.
            back_ = startedMatched_ ? OLWPAGE_MATCHED : OLWPAGE_GET;
            return;
        }
        break;
    }
    // A page that is its own successor is the last, such as DOWNLOAD after a successful download.
    // The second test ends the wizard even if a commit set next_ after the link had failed.
    if (next_ == page_ || page_ == OLWPAGE_LINK_FAILED) {
        end_ = OnlineWizEnd::Finished;
        return;
    }
    Enter(next_);
}

void OnlineWizardFlow::ShowLinkFailure() {
    if (page_ == OLWPAGE_LINK_FAILED)
        return;
    Enter(OLWPAGE_LINK_FAILED);
}

void OnlineWizardFlow::OnlineChanged() {
    switch (page_) {
    case OLWPAGE_GET: Enter(OLWPAGE_GET); break;
    case OLWPAGE_DOWNLOAD:
        // The list stays as it is while CommitDownload waits for the host; the flag leaves the
        // refresh to that method.
        if (downloadRunning_)
            refreshPending_ = true;
        else
            OnlineWizFillList(IDC_OLW_LOADABLE, OLWPAGE_DOWNLOAD);
        break;
    case OLWPAGE_START: view_.Enable(IDC_OLW_FORWARD, OnlineWizFillList(IDC_OLW_MATCHING, OLWPAGE_START) != 0); break;
    default: break;
    }
}

void OnlineWizardFlow::Clicked(int id) {
    switch (id) {
    case IDC_OLW_OPEN_FILE:
    case IDC_OLW_UPLOAD:
        uploadChosen_ = view_.IsChecked(IDC_OLW_UPLOAD);
        view_.Enable(IDC_OLW_UPLOADABLE, uploadChosen_);
        break;
    case IDC_OLW_VIEW:
    case IDC_OLW_CHOICE_VIEW:
        if (view_.IsChecked(id))
            modeCommand_ = kViewCommand;
        break;
    case IDC_OLW_EDIT:
    case IDC_OLW_CHOICE_EDIT:
        if (view_.IsChecked(id))
            modeCommand_ = kEditCommand;
        break;
    default: break;
    }
}

// Takes the page's choices into members. On false, Forward does not call GoOn.
bool OnlineWizardFlow::OnlineWizCommitPage() {
    switch (page_) {
    case OLWPAGE_CHANNEL: {
        // Without a chosen channel there is nothing to connect to.
        const std::optional<int> channel = view_.SelectedData(IDC_OLW_CHANNELS);
        if (!channel)
            return false;
        host_.StoreChannel(*channel);
        return true;
    }
    case OLWPAGE_CONNECT:
        // The KEEP button belongs to the form with a match; otherwise the earlier choice stands.
        if (MatchCount() != 0)
            keepProject_ = view_.IsChecked(IDC_OLW_FOUND_KEEP);
        return true;
    case OLWPAGE_MATCHED: keepProject_ = view_.IsChecked(IDC_OLW_KEEP); return true;
    case OLWPAGE_UNMATCHED: return CommitUnmatched();
    case OLWPAGE_GET: return CommitGet();
    case OLWPAGE_DOWNLOAD: return CommitDownload();
    case OLWPAGE_START: return CommitStart();
    default: return true;
    }
}

bool OnlineWizardFlow::CommitUnmatched() {
    if (view_.IsChecked(IDC_OLW_DOWNLOAD)) {
        // A download starts from interactive debugging of code that the target can run.
        bool refused = false;
        if (!host_.OnlineCodeOn()) {
            host_.ExplainNoOnlineCode();
            refused = true;
        } else if (!host_.DebugRunning() && !host_.RunModeCommand(kInteractiveCommand)) {
            view_.Show(IDC_OLW_NO_DEBUG, true);
            refused = true;
        }
        // The refusal is remembered in cannotDebug_, which disables the download choice whenever
        // the page is set up again, until CommitGet clears it. The choice moves to CHOOSE, and the
        // user has to press Forward again.
        if (refused) {
            cannotDebug_ = true;
            view_.Enable(IDC_OLW_DOWNLOAD, false);
            view_.Enable(IDC_OLW_DOWNLOAD_NOTE, false);
            view_.Check(IDC_OLW_CHOOSE, true);
            view_.Check(IDC_OLW_DOWNLOAD, false);
            return false;
        }
    }
    chooseProject_ = view_.IsChecked(IDC_OLW_CHOOSE);
    next_ = chooseProject_ ? OLWPAGE_GET : OLWPAGE_DOWNLOAD;
    return true;
}

bool OnlineWizardFlow::CommitGet() {
    uploadChosen_ = view_.IsChecked(IDC_OLW_UPLOAD);
    if (!uploadChosen_) {
        const bool opened = host_.OpenProjectFile();
        if (opened)
            cannotDebug_ = false;
        return opened;
    }
    const int target = view_.SelectedData(IDC_OLW_UPLOADABLE).value_or(kNoTarget);
    if (target < 0)
        return false;
    host_.Online(ONL_KEEPPASSWORDS, 1);
    const bool uploaded = host_.Online(ONL_UPLOAD, target) != 0;
    if (host_.Online(ONL_LISTCHANGED, 0))
        return false;
    if (!uploaded) {
        OnlineWizFillList(IDC_OLW_UPLOADABLE, OLWPAGE_GET);
        return false;
    }
    // The frame opens the uploaded project from its queue; the wizard moves on after that.
    host_.PostGoOn();
    cannotDebug_ = false;
    // False although the upload worked: true would make Forward run GoOn at once, before the
    // project is open.
    return false;
}

bool OnlineWizardFlow::CommitDownload() {
    const int target = view_.SelectedData(IDC_OLW_LOADABLE).value_or(kNoTarget);
    if (target < 0)
        return false;
    downloadRunning_ = true;
    const bool loaded = host_.DownloadToTarget(target, kEditCommand);
    downloadRunning_ = false;
    // A successful download ends the wizard, so the refresh put off by OnlineChanged is made up
    // only after a failed one.
    if (!host_.Online(ONL_LISTCHANGED, 0) && refreshPending_ && !loaded) {
        refreshPending_ = false;
        OnlineWizFillList(IDC_OLW_LOADABLE, OLWPAGE_DOWNLOAD);
    }
    return loaded;
}

bool OnlineWizardFlow::CommitStart() {
    // Only the form for several matches has a list to read; without a selection in it, -1 is
    // passed on.
    if (MatchCount() > 1)
        host_.SetOnlineTarget(view_.SelectedData(IDC_OLW_MATCHING).value_or(kNoTarget));
    // Reached when the wizard was started by its own command and neither mode button was clicked
    // since.
    if (!IsOnlineModeCommand(modeCommand_)) {
        const bool several = MatchCount() > 1;
        modeCommand_ = view_.IsChecked(several ? IDC_OLW_CHOICE_VIEW : IDC_OLW_VIEW) ? kViewCommand : kEditCommand;
    }
    return true;
}

}  // namespace qv
