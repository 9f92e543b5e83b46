// OL_WIZARD: leads from the project on the PC to online debugging. The pages and the way between them are
// OnlineWizardFlow's; this dialog shows them and reaches the link, the debug modes and the frame for it.
#include <algorithm>

#include "debug/controller.h"
#include "debug/link_failure_page.h"
#include "debug/logic/online_wizard_flow.h"
#include "debug/online_channel.h"
#include "debug/online_directory_dialog.h"
#include "debug/online_wizards.h"
#include "debug/policy.h"
#include "engine/api/online_codes.h"
#include "model/records/project.h"
#include "platform/kestil/profile.h"
#include "platform/win/dialog.h"
#include "platform/win/gdi.h"
#include "platform/win/module.h"
#include "platform/win/wizard_pages.h"
#include "resources/ids/commands.h"
#include "resources/ids/common.h"
#include "resources/ids/messages.h"
#include "resources/ids/online_nodes.h"
#include "resources/ids/online_wizard.h"
#include "shell/services/app.h"
#include "shell/services/channel.h"
#include "shell/services/engine.h"
#include "shell/services/menus.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

// Every form of every page; a page may show fewer controls than its form holds.
constexpr WizardPage kPages[] = {
    {IDC_OLW_WELCOME_FIRST, IDC_OLW_WELCOME_LAST, IDS_OLW_PAGE_WELCOME, HELP_ONLINE_WIZARD},
    {IDC_OLW_CHANNEL_FIRST, IDC_OLW_CHANNEL_LAST, IDS_OLW_PAGE_CHANNEL, HELP_ONLINE_WIZARD},
    {IDC_OLW_CLOSED_FIRST, IDC_OLW_CLOSED_LAST, IDS_OLW_PAGE_CONNECT, HELP_ONLINE_WIZARD},
    {IDC_OLW_LINK, IDC_OLW_NOTARGET_LAST, IDS_OLW_PAGE_CONNECT, HELP_ONLINE_WIZARD},
    {IDC_OLW_FOUND_FIRST, IDC_OLW_FOUND_LAST, IDS_OLW_PAGE_CONNECT, HELP_ONLINE_WIZARD},
    {IDC_OLW_FOUND_FIRST, IDC_OLW_FOUND_KEEP_LAST, IDS_OLW_PAGE_CONNECT, HELP_ONLINE_WIZARD},
    {IDC_OLW_MATCHED_FIRST, IDC_OLW_MATCHED_LAST, IDS_OLW_PAGE_CONNECT, HELP_ONLINE_WIZARD},
    {IDC_OLW_UNMATCHED_FIRST, IDC_OLW_NO_DEBUG, IDS_OLW_PAGE_PROJECT, HELP_ONLINE_WIZARD},
    {IDC_OLW_GET_FIRST, IDC_OLW_GET_LAST, IDS_OLW_PAGE_GET, HELP_ONLINE_WIZARD},
    {IDC_OLW_NONE_FIRST, IDC_OLW_NONE_LAST, IDS_OLW_PAGE_PROJECT, HELP_ONLINE_WIZARD},
    {IDC_OLW_LOAD_FIRST, IDC_OLW_LOAD_LAST, IDS_OLW_PAGE_DOWNLOAD, HELP_ONLINE_WIZARD},
    {IDC_OLW_START_FIRST, IDC_OLW_START_LAST, IDS_OLW_PAGE_START, HELP_ONLINE_WIZARD},
    {IDC_OLW_CHOICE_FIRST, IDC_OLW_CHOICE_LAST, IDS_OLW_PAGE_START, HELP_ONLINE_WIZARD},
    {IDC_LINKFAIL_FIRST, IDC_LINKFAIL_LAST, IDS_LINKFAIL_TITLE, HELP_ONLINE_WIZARD},
};

// The data of a channel list entry: the channel's kind and, for a library, its number in the registry's list.
constexpr int ChannelData(int kind, int library = 0) {
    return library * 0x10000 + kind;
}
// KindOf and LibraryOf take apart what ChannelData packs. Library 2 with a kind of 1 gives
// 0x20001, whose low half is 1 and whose high half is 2. This holds as long as a kind stays below
// 0x10000.
constexpr int KindOf(int data) {
    return data & 0xFFFF;
}
constexpr int LibraryOf(int data) {
    return data >> 16;
}

// The numbers begin at 1. No value at a number tells the loop that fills the channel list to end.
std::optional<std::string> LibraryPath(int number) {
    return GetRegLocalMachine(MachineSlot::ChannelLibrary, number);
}

// A directory of that name does not count, since only a file can be loaded as a library.
bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Shows the library's own settings dialog, when it has one.
void SetUpChannelLibrary(HWND owner, const std::string& path) {
    using Setup = int(WINAPI*)(HWND owner, HWND parent);
    // Stays loaded until the function returns, thus for as long as the settings dialog runs. A
    // library that cannot be loaded, or that lacks the export, is passed over silently.
    const UniqueModule library(LoadLibraryA(path.c_str()));
    if (const auto setup = library ? FindExport<Setup>(library.get(), "qvoccSetup") : nullptr)
        setup(owner, owner);
}

// Serves the flow in two roles: as host it carries out what the flow decides, and as view it shows
// the flow's pages. Control passes from a button through OnCommand into the flow, which calls back
// through these two interfaces. The flow does not close the dialog; it records an end, which
// EndIfDone looks for after a command. A new command that moves the flow therefore has to reach
// EndIfDone as well.
class OnlineWizardDialog final : public Dialog, OnlineWizardHost, OnlineWizardView {
public:
    OnlineWizardDialog(bool chooseChannel, int command)
        : Dialog("OL_WIZARD"), chooseChannel_(chooseChannel), command_(command) {}

    // The one wizard now shown, or null. It lets code outside the dialog, such as the report of a
    // lost link, find the window.
    static inline OnlineWizardDialog* open = nullptr;

private:
    bool OnInit() override;
    bool OnCommand(int id, int notification) override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnHelp() override { AppHelp(window(), HELP_ONLINE_WIZARD); }
    void EndIfDone();

    void OnlineWizFillChannels();
    void OnlineWizShowChannel();
    void SetUpChannel();

    // OnlineWizardHost
    intptr_t Online(int action, int argument) override { return Engine().TSOnline(window(), action, argument); }
    // Goes through the tree's command rather than straight to the engine, so that the channel
    // flag, the tree and the timing option follow. The wizard may itself have been started by that
    // function, which then runs nested.
    bool Connect() override { return TreeOnlineCommand(window(), IDM_ONLINECONNECT); }
    void Disconnect() override { TreeOnlineCommand(window(), IDM_ONLINEDISCONNECT); }
    void StoreChannel(int data) override;
    bool RunModeCommand(int command) override { return DbgRunModeCommand(command); }
    bool DownloadToTarget(int target, int command) override { return DbgDownloadToTarget(target, command); }
    void SetOnlineTarget(int target) override { DbgSetOnlineTarget(target); }
    bool DebugRunning() override { return DbgIsRunning(); }
    bool OnlineCodeOn() override { return AppProject().options.onlineCode; }
    void ExplainNoOnlineCode() override {
        UtMessageBoxId(window(), MB_ICONINFORMATION, MBCAP_INFORMATION, IDS_TREE_NO_ONLINE_CODE);
    }
    bool OpenProjectFile() override {
        // Sent, not posted: the frame's answer tells whether a project was opened, and the
        // wizard's window goes along as the parameter.
        return SendMessageA(AppFrame(), WM_COMMAND, IDM_OPEN, reinterpret_cast<LPARAM>(window())) != 0;
    }
    // Posted, so that the flow's present step returns to the message loop before OnCommand calls
    // GoOn.
    void PostGoOn() override { PostMessageA(window(), WM_COMMAND, IDC_OLW_GO_ON, 0); }
    void Beep() override { MessageBeep(0); }
    // The number is that of a string here, not of a control as in Dialog::Text. SetText below
    // differs from Dialog's in the same way, which is why calls with finished text name Dialog
    // explicitly.
    std::string Text(int stringId) override { return UtLoadString(stringId); }

    // OnlineWizardView
    void ShowPage(int first, int last, int title, int button) override;
    void Show(int id, bool shown) override;
    void Enable(int id, bool enabled) override { Dialog::Enable(id, enabled); }
    void Check(int id, bool checked) override { SetChecked(id, checked); }
    bool IsChecked(int id) const override { return Dialog::IsChecked(id); }
    void SetText(int id, int stringId) override { Dialog::SetText(id, UtLoadString(stringId)); }
    void SetList(int id, const std::vector<WizardListEntry>& entries) override;
    std::optional<int> SelectedData(int id) const override;

    bool chooseChannel_;
    int command_;
    WizardPages pages_{kPages, IDC_OLW_TITLE};
    OnlineWizardFlow flow_{*this, *this};
};

bool OnlineWizardDialog::OnInit() {
    // Set before the flow starts, so that a link error reported during the start already finds
    // this window.
    open = this;
    CenterOnClientArea(window(), AppFrame());
    // Takes over the verdict of the Debug menu instead of testing the project again. An item
    // missing from the menu gives -1, in which the grayed bit is set, so it counts as grayed.
    const bool cannotDebug = GetMenuState(MenuGetSubmenu(MENUIDX_DEBUG), IDM_DEBUGFILE, MF_BYCOMMAND) & MF_GRAYED;
    // Comes before the start, so that the flow finds a filled list when it asks for the selected
    // channel.
    OnlineWizFillChannels();
    const WaitCursor wait;
    flow_.Start(chooseChannel_, command_, cannotDebug);
    // The flow can reach its end during the start, and then the dialog closes without waiting for
    // a command.
    EndIfDone();
    return true;
}

bool OnlineWizardDialog::OnCommand(int id, int notification) {
    switch (id) {
    case IDC_OLW_CHANNELS:
        // Other notifications of the list, such as those for the focus, leave the description
        // alone.
        if (notification == LBN_SELCHANGE)
            OnlineWizShowChannel();
        return true;
    case IDC_OLW_SETUP: SetUpChannel(); return true;
    case IDC_OLW_HELP: AppHelp(window(), HELP_ONLINE_WIZARD); return true;
    case IDC_OLW_OPEN_FILE:
    case IDC_OLW_UPLOAD:
    case IDC_OLW_VIEW:
    case IDC_OLW_EDIT:
    case IDC_OLW_CHOICE_VIEW:
    // These choices are only passed on to the flow. They return before EndIfDone, so a click on
    // one does not close the dialog.
    case IDC_OLW_CHOICE_EDIT: flow_.Clicked(id); return true;
    case IDC_OLW_BACK:
        if (IsWindowEnabled(Item(id))) {
            const WaitCursor wait;
            flow_.Back();
        }
        break;
    case IDOK:  // Enter goes to the default button, which is the forward one
    case IDC_OLW_FORWARD:
        // IDOK does not prove that the forward button can be used, so the button's own state
        // decides for both commands.
        if (IsWindowEnabled(Item(IDC_OLW_FORWARD))) {
            const WaitCursor wait;
            flow_.Forward();
        }
        break;
    case IDC_OLW_GO_ON: {
        const WaitCursor wait;
        flow_.GoOn();
        break;
    }
    // Arrives from OnlineWizShowLinkError, which may be called while a request of the flow is
    // still on its way.
    case IDC_OLW_LINK_LOST: flow_.ShowLinkFailure(); break;
    case IDCANCEL:
        // Esc, too, which must not leave the page of a failed link other than by its forward button.
        if (IsWindowEnabled(Item(IDCANCEL)))
            flow_.Cancel();
        break;
    default: return Dialog::OnCommand(id, notification);
    }
    EndIfDone();
    return true;
}

std::optional<LRESULT> OnlineWizardDialog::OnMessage(UINT message, WPARAM, LPARAM) {
    // Other messages are left to the base class. This one is answered with 1 once the flow has
    // taken note of the change.
    if (message != CTLM_ONLINECHANGED)
        return std::nullopt;
    flow_.OnlineChanged();
    return 1;
}

void OnlineWizardDialog::EndIfDone() {
    if (const std::optional<OnlineWizEnd> end = flow_.end()) {
        // Cleared before the dialog ends, so that a link error from here on goes to the other
        // wizard instead of a closing window.
        open = nullptr;
        End(static_cast<INT_PTR>(*end));
    }
}

void OnlineWizardDialog::OnlineWizFillChannels() {
    const ItemList list = List(IDC_OLW_CHANNELS);
    list.Clear();
    list.Add(UtLoadString(IDS_OLW_SERIAL_LINE), ChannelData(CHANNEL_RS232));
    list.Add(UtLoadString(IDS_OLW_SHARED_DIR), ChannelData(CHANNEL_SFS));
    // A library keeps its number in the registry's list, also when one before it is gone.
    const ShellOptions& options = AppProject().options;
    // The kind alone does not find a library, whose entry also carries its number. The search
    // starts at -1 for it, and the loop below finds the entry by its path, ignoring case.
    int current = options.channel == CHANNEL_DLL ? -1 : list.FindData(ChannelData(options.channel));
    for (int number = 1; const std::optional<std::string> path = LibraryPath(number); ++number) {
        // Skips the entry but not the number: with the second of three libraries gone, the list
        // holds 1 and 3, and 3 still leads to its own path.
        if (path->empty() || !FileExists(*path))
            continue;
        std::string text;
        AppDescribeChannel(text, CHANNEL_DLL, false, *path);
        const int index = list.Add(text, ChannelData(CHANNEL_DLL, number));
        if (options.channel == CHANNEL_DLL && _stricmp(path->c_str(), options.channelLibrary) == 0)
            current = index;
    }
    // When the project's channel is not in the list, nothing is selected, and the functions that
    // ask for the selection do nothing.
    if (current >= 0) {
        list.Select(current);
        // A selection made by the program sends no LBN_SELCHANGE, so the description has to be
        // shown by hand.
        OnlineWizShowChannel();
    }
}

void OnlineWizardDialog::OnlineWizShowChannel() {
    const std::optional<int> data = SelectedData(IDC_OLW_CHANNELS);
    if (!data)
        return;
    // The entry holds only a number, so the path is read from the registry again whenever it is
    // needed.
    const std::string path = KindOf(*data) == CHANNEL_DLL ? LibraryPath(LibraryOf(*data)).value_or("") : "";
    std::string text;
    const bool hasSetup = AppDescribeChannel(text, KindOf(*data), true, path);
    // A library that leaves the text as it was must not show the one of the channel before.
    Dialog::SetText(IDC_OLW_CHANNEL_TEXT, " ");
    Dialog::SetText(IDC_OLW_CHANNEL_TEXT, text);
    Dialog::Enable(IDC_OLW_SETUP, hasSetup);
}

void OnlineWizardDialog::SetUpChannel() {
    const std::optional<int> data = SelectedData(IDC_OLW_CHANNELS);
    if (!data)
        return;
    // Each kind keeps its settings elsewhere: the serial line on a preferences page, the shared
    // folder in a dialog of its own, a library in whatever dialog it exports.
    switch (KindOf(*data)) {
    case CHANNEL_RS232: PrefShowSheet(window(), PREFPAGE_TERMINAL); break;
    case CHANNEL_SFS: OnlineDirectoryRun(window()); break;
    case CHANNEL_DLL:
        if (const std::optional<std::string> path = LibraryPath(LibraryOf(*data)))
            SetUpChannelLibrary(window(), *path);
        break;
    default: break;
    }
    // The settings may have changed what the description says, so it is built anew.
    OnlineWizShowChannel();
}

void OnlineWizardDialog::StoreChannel(int data) {
    const std::string path = KindOf(data) == CHANNEL_DLL ? LibraryPath(LibraryOf(data)).value_or("") : "";
    // The path is stored rather than the number, which has a meaning only within the registry's
    // list.
    AppSetChannel(KindOf(data), path);
}

void OnlineWizardDialog::ShowPage(int first, int last, int title, int button) {
    // The narrowest form that holds the controls; those of it beyond them stay hidden.
    const WizardPage* form = nullptr;
    for (const WizardPage& page : kPages) {
        // Several pages can begin with the same control, as the two forms from IDC_OLW_FOUND_FIRST
        // do, so the last control has to decide between them.
        if (page.firstControl == first && page.lastControl >= last && (!form || page.lastControl < form->lastControl))
            form = &page;
    }
    // A range that no form covers leaves the page before in place.
    if (!form)
        return;
    pages_.Show(window(), static_cast<int>(form - kPages));
    // Has to follow pages_.Show, which works with the whole form, including the controls this page
    // does not want.
    for (int id = last + 1; id <= form->lastControl; ++id)
        Show(id, false);
    Dialog::SetText(IDC_OLW_TITLE, UtLoadString(title));
    Dialog::SetText(IDC_OLW_FORWARD, UtLoadString(button));
    if (first == IDC_LINKFAIL_FIRST)
        LinkFailurePageSetUp(window());
    else if (first == IDC_OLW_LINK)
        Show(IDC_OLW_LINK, true);
    // The keys must not stay with a control of the page before.
    const HWND focus = GetFocus();
    // WM_NEXTDLGCTL moves the default button's frame along with the focus, which SetFocus alone
    // would not do.
    if (!focus || !IsWindowVisible(focus) || !IsWindowEnabled(focus))
        SendMessageA(window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(IDC_OLW_FORWARD)), TRUE);
}

void OnlineWizardDialog::Show(int id, bool shown) {
    // The description is fetched at the moment of showing, since the channel may have been changed
    // on an earlier page.
    if (id == IDC_OLW_LINK && shown) {
        std::string text;
        AppDescribeChannel(text, AppProject().options.channel, true);
        Dialog::SetText(id, text);
    }
    Dialog::Show(id, shown);
    // A hidden control that stays enabled could still be reached by its mnemonic. Showing one
    // enables it too, so a control meant to be visible but grayed needs its Enable call after this
    // one.
    Dialog::Enable(id, shown);
}

void OnlineWizardDialog::SetList(int id, const std::vector<WizardListEntry>& entries) {
    const ItemList list = List(id);
    const RedrawPause pause(Item(id));
    list.Clear();
    for (const WizardListEntry& entry : entries)
        list.Add(entry.text, entry.data);
    // In an empty list this selects nothing, and SelectedData then gives std::nullopt.
    list.Select(0);
}

std::optional<int> OnlineWizardDialog::SelectedData(int id) const {
    const ItemList list = List(id);
    const int selection = list.Selection();
    if (selection < 0)
        return std::nullopt;
    return static_cast<int>(list.Data(selection));
}

}  // namespace

OnlineWizEnd OnlineWizRun(HWND owner, bool chooseChannel, int command) {
    OnlineWizardDialog wizard(chooseChannel, command);
    const INT_PTR result = wizard.RunModal(owner);
    // Also covers an end that did not pass through EndIfDone; the pointer must not outlive the
    // dialog object, which lives on this stack.
    OnlineWizardDialog::open = nullptr;
    // Any result other than Finished counts as cancelled, also that of a dialog that could not be
    // created.
    return result == static_cast<INT_PTR>(OnlineWizEnd::Finished) ? OnlineWizEnd::Finished : OnlineWizEnd::Cancelled;
}

HWND OnlineWizGetWindow() {
    return OnlineWizardDialog::open ? OnlineWizardDialog::open->window() : nullptr;
}

void OnlineWizShowLinkError() {
    // Sent, so that the flow has dealt with the lost link before the caller goes on. With no
    // wizard open, the leaving wizard reports the error.
    if (const HWND wizard = OnlineWizGetWindow())
        SendMessageA(wizard, WM_COMMAND, IDC_OLW_LINK_LOST, 0);
    else
        LeaveWizShowLinkError();
}

}  // namespace qv
