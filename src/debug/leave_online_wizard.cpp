// The leave-online wizard OLE_WIZARD: the dialog over the pages and steps of LeaveWizard.

#include <string>

#include "base/file.h"
#include "base/path.h"
#include "base/scope.h"
#include "base/text.h"
#include "debug/controller.h"
#include "debug/link_failure_page.h"
#include "debug/online_wizards.h"
#include "engine/api/online_codes.h"
#include "model/records/project.h"
#include "platform/kestil/file_dialog.h"
#include "platform/win/dialog.h"
#include "platform/win/geometry.h"
#include "platform/win/module.h"
#include "platform/win/wizard_pages.h"
#include "resources/ids/frame.h"
#include "resources/ids/leave_online_wizard.h"
#include "resources/ids/online_wizard.h"
#include "shell/project/project_file.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/online_tree.h"

namespace qv {
namespace {

// In the order of kPageOrder.
constexpr WizardPage kPages[] = {
    {IDC_OLEW_CHOICE_FIRST, IDC_OLEW_CHOICE_LAST, IDS_OLEW_PAGE_CHOICE, 0},
    {IDC_OLEW_SAVE_FIRST, IDC_OLEW_SAVE_LAST, IDS_OLEW_PAGE_SAVE, 0},
    {IDC_OLEW_RESTORE_FIRST, IDC_OLEW_RESTORE_LAST, IDS_OLEW_PAGE_RESTORE, 0},
    {IDC_OLEW_KEEP_FIRST, IDC_OLEW_KEEP_LAST, IDS_OLEW_PAGE_KEEP, 0},
    {IDC_LINKFAIL_FIRST, IDC_LINKFAIL_LAST, IDS_LINKFAIL_TITLE, 0},
};
// Must match kPages row by row, since PageIndex finds the position here and the dialog shows the
// row at that position there. RestoreProject stands at 2, and kPages[2] holds the IDC_OLEW_RESTORE
// controls.
constexpr LeavePage kPageOrder[] = {LeavePage::Choice, LeavePage::SaveProject, LeavePage::RestoreProject,
                                    LeavePage::KeepAsIs, LeavePage::LinkFailed};

struct ChoiceButton {
    int id;
    LeavePage page;
};
// Read in both directions: the choice page checks the button of the chosen page, and a click on a
// button chooses its page.
constexpr ChoiceButton kChoices[] = {
    {IDC_OLEW_SAVE, LeavePage::SaveProject},
    {IDC_OLEW_RESTORE, LeavePage::RestoreProject},
    {IDC_OLEW_KEEP, LeavePage::KeepAsIs},
};

// The longest path that the project file functions take.
constexpr size_t kMaxPath = 260;
constexpr int kStepIconSize = 16;

// The page must be listed in kPageOrder, as the search has no other end.
constexpr int PageIndex(LeavePage page) {
    int index = 0;
    while (kPageOrder[index] != page)
        ++index;
    return index;
}

bool ProjectKeepsText() {
    return AppProject().options.qvlBuffer != 0;
}

// Shared icons belong to the system: loading a name again gives the same handle, and none of them
// is to be destroyed here.
HICON StepIcon(const char* name) {
    return static_cast<HICON>(
        LoadImageA(UtGetAppInstance(), name, IMAGE_ICON, kStepIconSize, kStepIconSize, LR_SHARED));
}

// wizard_ holds the page, the choice and the outcome of the steps, and calls back through
// LeaveWizardLink for the actions. The dialog passes user input to it and draws what it reports.
class LeaveOnlineWizard : public Dialog, private LeaveWizardLink {
public:
    explicit LeaveOnlineWizard(LeavePage start) : Dialog("OLE_WIZARD"), wizard_(*this, start) {}

    // Lets LeaveWizShowLinkError reach a running wizard; null while none is shown.
    static HWND open;

private:
    bool OnInit() override;
    bool OnCommand(int id, int notification) override;

    void LeaveWizShowControls();
    void ShowSteps() const;
    void ShowSaveRows() const;
    // The first done icon of the page that shows steps, or 0.
    int FirstDoneIcon() const;
    void PutMarkerOn(int row) const;
    void Browse();
    // The answer travels as the dialog's result, and RunWizard turns it back.
    void Finish() { End(static_cast<INT_PTR>(wizard_.result())); }

    // The program and the target, for the steps
    bool UpdateTargetStamp() override { return Online(ONL_STAMPUPDATE, 0); }
    bool TargetListChanged() override { return Online(ONL_LISTCHANGED, 0); }
    bool StoreProjectText() override { return Online(ONL_STORESOURCE, 0); }
    bool TargetTakesSignal() override { return Online(ONL_CHANNELFLAG, 0); }
    bool SignalTarget() override { return Online(ONL_SIGNAL, DbgGetOnlineTarget()); }
    bool KeepsProjectText() override { return ProjectKeepsText(); }
    bool SaveProjectAs(const std::string& path) override { return PrjSaveAs(path); }
    bool DownloadToTarget() override { return DbgDownloadToTarget(DbgGetOnlineTarget(), 0); }
    // Taking the path empties it in Dbg(), so afterwards its taker alone knows the name.
    std::string TakeEarlierProject() override { return DbgTakeTempProject(); }
    // The qualified name is needed, as the member hides the function and would call itself.
    bool FileExists(const std::string& path) override { return qv::FileExists(path); }
    void RemoveFile(const std::string& path) override { DeleteFileA(path.c_str()); }
    bool OpenEarlierProject(const std::string& path) override { return PrjOpen(path, {.keepName = true}); }
    void EndDebugRun() override { DbgEndMode(window(), true); }
    void RefreshTargetNode() override { TreeUpdateOnline(TREEONL_REFRESHONE, DbgGetOnlineTarget()); }
    void StepMarked(int row, bool failed) override;

    // The engine answers with a number, of which 0 means no.
    bool Online(int action, int argument) const { return Engine().TSOnline(window(), action, argument) != 0; }

    LeaveWizard wizard_;
    WizardPages pages_{kPages, IDC_OLW_TITLE};
    bool acting_ = false;  // an action shows boxes and windows of its own, whose messages reach this dialog
};

HWND LeaveOnlineWizard::open = nullptr;

bool LeaveOnlineWizard::OnInit() {
    open = window();
    CenterOnClientArea(window(), AppFrame());
    const std::string path = ToUpper(PrjGetPathPart(PathPart::FullPath));
    // Both pages start from the present project path, and Browse later keeps the two fields alike.
    for (const int field : {IDC_OLEW_SAVE_PATH, IDC_OLEW_RESTORE_PATH}) {
        LimitText(field, kMaxPath);
        SetText(field, path);
    }
    SendDlgItemMessageA(window(), IDC_OLEW_FAILED, STM_SETICON, reinterpret_cast<WPARAM>(StepIcon("IDI_STEP_FAILED")),
                        0);
    // In each group the ids of the pending icons lie kSteps below those of the done icons. For row
    // 1 these are done + 1 and done - kSteps + 1, an order of ids that ShowSteps and StepMarked
    // rely on as well.
    for (int row = 0; row < LeaveWizard::kSteps; ++row) {
        for (const int done : {IDC_OLEW_SAVE_DONE, IDC_OLEW_RESTORE_DONE}) {
            SendDlgItemMessageA(window(), done + row, STM_SETICON, reinterpret_cast<WPARAM>(StepIcon("IDI_STEP_DONE")),
                                0);
            SendDlgItemMessageA(window(), done - LeaveWizard::kSteps + row, STM_SETICON,
                                reinterpret_cast<WPARAM>(StepIcon("IDI_STEP_PENDING")), 0);
        }
    }
    // The wizard prepares its page first, because LeaveWizShowControls draws from its state.
    wizard_.LeaveWizSetupPage();
    LeaveWizShowControls();
    return true;
}

// Draws everything anew from the wizard's state, so it has to follow each change of page. The page
// as a whole comes first; the later calls then correct single controls.
void LeaveOnlineWizard::LeaveWizShowControls() {
    const LeavePage page = wizard_.page();
    pages_.Show(window(), PageIndex(page));
    Show(IDC_OLEW_LINE, true);
    // Hidden at first; ShowSteps brings it back if a step on this page has failed.
    Show(IDC_OLEW_FAILED, false);
    Enable(IDC_OLW_BACK, wizard_.backEnabled());
    Enable(IDCANCEL, wizard_.cancelEnabled());
    SetText(IDC_OLW_FORWARD, UtLoadString(wizard_.forwardFinishes() ? IDS_OLW_FINISH : IDS_OLW_NEXT));
    ShowSteps();

    switch (page) {
    case LeavePage::Choice:
        for (const ChoiceButton& choice : kChoices)
            SetChecked(choice.id, wizard_.choice() == choice.page);
        break;
    case LeavePage::SaveProject: ShowSaveRows(); break;
    case LeavePage::RestoreProject: SetText(IDC_OLEW_RESTORE_NOTE, UtLoadString(IDS_OLEW_RESTORE_NOTE)); break;
    case LeavePage::KeepAsIs: break;
    case LeavePage::LinkFailed: LinkFailurePageSetUp(window()); break;
    }
    // Makes the forward button the default one for Enter.
    SendMessageA(window(), DM_SETDEFID, IDC_OLW_FORWARD, 0);
}

// PutMarkerOn needs an answer other than 0, so its callers make sure that the page has steps.
int LeaveOnlineWizard::FirstDoneIcon() const {
    switch (wizard_.page()) {
    case LeavePage::SaveProject: return IDC_OLEW_SAVE_DONE;
    case LeavePage::RestoreProject: return IDC_OLEW_RESTORE_DONE;
    default: return 0;
    }
}

// A step that has run shows its outcome; a failed one leaves its place to the marker.
void LeaveOnlineWizard::ShowSteps() const {
    const int done = FirstDoneIcon();
    if (done == 0)
        return;
    const int pending = done - LeaveWizard::kSteps;
    for (int row = 0; row < LeaveWizard::kSteps; ++row) {
        // Icons count from 0 and steps from 1: the icon at done + 0 belongs to step(1). That
        // leaves 0 free for failedRow() to mean that none has failed.
        const LeaveWizard::Step& step = wizard_.step(row + 1);
        Show(done + row, step.done);
        Show(pending + row, !step.ran());
    }
    if (wizard_.failedRow() != 0)
        PutMarkerOn(wizard_.failedRow());
}

// Without the project's text on the target there is no step to store it, and the signal moves up a row.
void LeaveOnlineWizard::ShowSaveRows() const {
    if (!ProjectKeepsText()) {
        // The hidden text label keeps its place, so moving the signal label there again on a later
        // visit changes nothing.
        UtMoveWindow(Item(IDC_OLEW_SIGNAL_LABEL),
                     {RectInParent(Item(IDC_OLEW_TEXT_LABEL)).left, RectInParent(Item(IDC_OLEW_TEXT_LABEL)).top});
        Show(IDC_OLEW_TEXT_LABEL, false);
        // With the signal moved up, the third row has no label left, so its pending icon goes as
        // well; + 2 counts from the first row at 0.
        Show(IDC_OLEW_SAVE_PENDING + 2, false);
    }
    SetText(IDC_OLEW_SIGNAL_LABEL,
            UtLoadString(Engine().TSOnline(window(), ONL_CHANNELFLAG, 0) ? IDS_OLEW_SIGNAL : IDS_OLEW_NO_SIGNAL));
}

// There is one marker, which is moved onto the place of the row's done icon. Rows count from 1, so
// row 2 takes the place of the icon at FirstDoneIcon() + 1.
void LeaveOnlineWizard::PutMarkerOn(int row) const {
    const RECT place = RectInParent(Item(FirstDoneIcon() + row - 1));
    UtMoveWindow(Item(IDC_OLEW_FAILED), {place.left, place.top});
    Show(IDC_OLEW_FAILED, true);
}

// The outcome shows at once, while the next step may take a while.
void LeaveOnlineWizard::StepMarked(int row, bool failed) {
    if (FirstDoneIcon() == 0)
        return;  // the link-failure page came up meanwhile
    const int done = FirstDoneIcon() + row - 1;
    // The step has run, so its pending icon goes whatever the outcome.
    Show(done - LeaveWizard::kSteps, false);
    if (failed) {
        PutMarkerOn(row);
        UpdateWindow(Item(IDC_OLEW_FAILED));
    } else {
        Show(done, true);
        UpdateWindow(Item(done));
    }
}

bool LeaveOnlineWizard::OnCommand(int id, int notification) {
    // While an action runs, other commands are swallowed, so a second press of forward or cancel
    // cannot start a step or end the dialog within the first. The report of a lost link still gets
    // through.
    if (acting_ && id != IDC_OLEW_LINK_LOST)
        return true;
    switch (id) {
    case IDC_OLW_BACK:
        wizard_.Back();
        LeaveWizShowControls();
        return true;
    case IDC_OLW_FORWARD: {
        // Pages without a path of their own pass on the save path.
        const int field = wizard_.page() == LeavePage::RestoreProject ? IDC_OLEW_RESTORE_PATH : IDC_OLEW_SAVE_PATH;
        const std::string path = Text(field).substr(0, kMaxPath);
        bool ends = false;
        {
            // The mark is reset at the end of this block, before the dialog is ended or drawn
            // anew.
            const ScopedValue acting(acting_, true);
            ends = wizard_.Forward(path);
        }
        if (ends)
            Finish();
        else
            LeaveWizShowControls();
        return true;
    }
    case IDC_OLEW_LINK_LOST:
        // May arrive in the middle of Forward, so the page can change under a running step;
        // StepMarked allows for that.
        if (wizard_.ShowLinkFailure())
            LeaveWizShowControls();
        return true;
    case IDCANCEL: Finish(); return true;
    case IDC_OLEW_SAVE_BROWSE:
    case IDC_OLEW_RESTORE_BROWSE: Browse(); return true;
    default: break;
    }
    for (const ChoiceButton& choice : kChoices) {
        // The notification and the check mark are both tested, so other messages of the button do
        // not alter the choice.
        if (id == choice.id && notification == BN_CLICKED && IsChecked(id))
            wizard_.Choose(choice.page);
    }
    return false;
}

void LeaveOnlineWizard::Browse() {
    const std::string path = Text(IDC_OLEW_RESTORE_PATH);
    // The suggested name ends before the first dot: "pump.old.ext" gives "pump". Without a dot
    // find returns npos, and the whole name is kept.
    const std::string name = GetFileName(path);
    const std::optional<std::string> chosen = SelectFile({.owner = window(),
                                                          .resources = UtGetResInstance(),
                                                          .save = true,
                                                          .filterId = IDS_FILTER_SAVE_PROJECT,
                                                          .title = UtLoadString(IDS_TITLE_SAVE_AS),
                                                          .folder = GetPathName(path),
                                                          .name = name.substr(0, name.find('.'))});
    // Cancelling leaves both fields as they were.
    if (!chosen)
        return;
    // Both fields take the path, so it still holds if the user goes back and picks the other page.
    SetText(IDC_OLEW_RESTORE_PATH, *chosen);
    SetText(IDC_OLEW_SAVE_PATH, *chosen);
}

LeaveOnlineAnswer RunWizard(LeavePage start) {
    LeaveOnlineWizard wizard(start);
    const INT_PTR result = wizard.RunModal(AppFrame());
    // Cleared once the dialog has ended, so a later link failure opens a wizard of its own.
    LeaveOnlineWizard::open = nullptr;
    // A negative result is no answer of the wizard, as when Windows could not create the dialog,
    // and counts as cancelled.
    return result < 0 ? LeaveOnlineAnswer::Cancelled : static_cast<LeaveOnlineAnswer>(result);
}

}  // namespace

LeaveOnlineAnswer OnlineWizRunLeave() {
    return RunWizard(LeavePage::Choice);
}

// An open wizard is told by a sent message, so it has dealt with the failure before this returns.
// Otherwise a new one starts on the failure page, and its answer is not used.
void LeaveWizShowLinkError() {
    if (LeaveOnlineWizard::open)
        SendMessageA(LeaveOnlineWizard::open, WM_COMMAND, IDC_OLEW_LINK_LOST, 0);
    else
        RunWizard(LeavePage::LinkFailed);
}

}  // namespace qv
