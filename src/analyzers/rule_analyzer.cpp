// Rule analyzers: for one output or intermediate variable, the rules that fired in the last pass, in an MDI child
// around the dialog RULE_ANALYZER.
#include "analyzers/rule_analyzer.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "analyzers/grid_plots.h"
#include "analyzers/logic/rule_analyzer_rows.h"
#include "analyzers/plot_windows.h"
#include "debug/controller.h"
#include "debug/policy.h"
#include "editors/variables/variable_editor.h"
#include "engine/api/bus_messages.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "model/records/variable_list.h"
#include "platform/controls/bitmap_toolbar.h"
#include "platform/kestil/buttons.h"
#include "platform/win/controls.h"
#include "platform/win/dialog_host.h"
#include "platform/win/gdi.h"
#include "platform/win/message_loop.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "resources/ids/rule_analyzer.h"
#include "shell/services/analyzer_tree.h"
#include "shell/services/app.h"
#include "shell/services/class_names.h"
#include "shell/services/engine.h"
#include "shell/services/kernel_updates.h"
#include "shell/services/menus.h"
#include "shell/services/preferences.h"
#include "shell/services/rule_values.h"

namespace qv {
namespace {

// The menu's place when IDM_CONTEXTMENU asks for it, since that command brings no click position.
constexpr POINT kKeyboardMenuPoint = {30, 30};
constexpr SIZE kDefaultSize = {530, 270};
constexpr SIZE kMinimumSize = {330, 200};
constexpr size_t kMaxTitleLength = 25;
constexpr int kColumns = 6;
// The fixed columns below add up to 330, so 15 pixels stay free beside the IF part.
constexpr int kFixedColumns = 345;  // what the IF part leaves to the others
// The 0 in column 2 is never used as a width: OnInit works that one out from the window.
constexpr std::array<int, kColumns> kColumnWidths = {120, 90, 0, 40, 40, 40};
constexpr int kTermColumn = 0;
constexpr int kAggregationColumn = 3;
constexpr int kDosColumn = 4;
constexpr int kCompositionColumn = 5;

constexpr RECT kSelector = {4, 3, 136, 91};
constexpr int kButtonsX = 146;
constexpr int kToolBarRoom = 29;

// The status and tip strings run on from the selector's own: OnInit gives offset 0 to the
// selector, and the buttons take 1 to 3.
const ToolButton kButtons[] = {
    {IDC_RULEANA_SORTAGGR, "BMP_RA_SORTAGGR", IDS_RULEANA_SELECTOR_STATUS + 1, IDS_RULEANA_SELECTOR_TIP + 1},
    {IDC_RULEANA_SORTCOMP, "BMP_RA_SORTRESAGGR", IDS_RULEANA_SELECTOR_STATUS + 2, IDS_RULEANA_SELECTOR_TIP + 2},
    {IDC_RULEANA_HELP, "BMP_HELP", IDS_RULEANA_SELECTOR_STATUS + 3, IDS_RULEANA_SELECTOR_TIP + 3, true},
};

// One open analyzer. `window` is the MDI child, not the dialog inside it, so the dialog's methods
// look themselves up through GetParent. The variable is only pointed to and has to outlive the
// entry. The order is kept here so that menu, toolbar and column headers all work on one state.
struct Entry {
    LingVar* variable;
    HWND window;
    RuleOrder order;
};

// A position in this list is the analyzer's number for the tree and for the RuleAna functions. New
// entries go to the end, and erasing one moves the later numbers down by one. Adding or erasing
// can invalidate pointers got from EntryOf, so don't hold them across either.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

// Null while the window is still being created, because RuleAnaCreate adds the entry only after
// the creation has returned. Callers have to cope with that.
Entry* EntryOf(HWND window) {
    const auto found = std::ranges::find(Entries(), window, &Entry::window);
    return found == Entries().end() ? nullptr : &*found;
}

int IndexOf(HWND window) {
    const auto found = std::ranges::find(Entries(), window, &Entry::window);
    return found == Entries().end() ? -1 : static_cast<int>(found - Entries().begin());
}

// The variables that an analyzer can show: the outputs, then the intermediate variables, none set by force.
std::vector<LingVar*> Choices() {
    // The order matters: menu commands count positions in this list, and SelectChoice takes the
    // same number as a position in the selector. With two outputs and one intermediate variable,
    // none forced, the intermediate one is number 2.
    std::vector<LingVar*> choices;
    for (const auto group : {AppProject().outputs(), AppProject().intermediates()})
        for (LingVar* variable : group)
            if (variable->method != ITFC_OUT_FORCE)
                choices.push_back(variable);
    return choices;
}

// A crisp output without an editor of its own gets its degrees only when asked for them.
void RequestDegrees(const LingVar& variable) {
    if (!LvGetEditorWindow(variable) && ItfcIsCrispOutput(variable))
        LvEdRequestFuzzyValues(variable, DbgGetWindow());
}

// Only the text from the resources is cut, to 25 characters; the variable's name is appended
// whole.
std::string TitleOf(const LingVar& variable) {
    return UtLoadString(IDS_RULEANA_TITLE).substr(0, kMaxTitleLength) + " - " + variable.name;
}

// Reads back the number that RuleAnaGetLayout stores by casting the enumerator, so ByAggregation
// has to stay 1 and ByComposition 2 for a layout to come back as it was. Other numbers give
// AsWritten.
RuleOrder OrderFrom(int mode) {
    return mode == 1 ? RuleOrder::ByAggregation : mode == 2 ? RuleOrder::ByComposition : RuleOrder::AsWritten;
}

// ---- The dialog

class RuleAnalyzerDialog : public Dialog {
public:
    explicit RuleAnalyzerDialog(LingVar& variable) : Dialog("RULE_ANALYZER", HELP_RULEANA), variable_(&variable) {}

    // Rebuilds the whole report; it takes variable and order as arguments and doesn't consult the
    // entry.
    void Fill(const LingVar& variable, RuleOrder order);
    void SetOrder(RuleOrder order);
    void SetWidths(const std::array<std::int16_t, 6>& widths) const;
    std::array<std::int16_t, 6> Widths() const;
    // The selector's variable has changed, from the selector itself or from the menu.
    void Switch(LingVar& variable);
    void SelectChoice(int n);

private:
    bool OnInit() override;
    bool OnCommand(int id, int notification) override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Layout();
    HWND ListView() const { return Item(IDC_RULEANA_LIST); }
    RuleOrder CurrentOrder() const;

    // What OnInit shows, at a time when no entry exists yet; afterwards Switch changes it together
    // with the entry's variable.
    LingVar* variable_;
    BitmapToolBar bar_;
};

// Runs while the MDI child handles WM_CREATE, before its entry is added. It therefore relies on
// variable_ and sets up only controls and columns; the rows come from the Fill in RuleAnaCreate.
bool RuleAnalyzerDialog::OnInit() {
    bar_.Attach(window(), kButtons, kButtonsX);
    SubclassButton(Item(IDC_RULEANA_VARIABLE), UtGetResInstance(), IDS_RULEANA_SELECTOR_STATUS,
                   IDS_RULEANA_SELECTOR_TIP, false);
    PlaceWindow(Item(IDC_RULEANA_VARIABLE), kSelector);
    const std::vector<LingVar*> choices = Choices();
    FillVariableSelector(Item(IDC_RULEANA_VARIABLE), choices, variable_);

    const HWND list = ListView();
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
    // Measured on the MDI child, because the dialog is fitted to it only after Host has returned.
    const int width = Width(ClientRect(GetParent(window())));
    for (int column = 0; column < kColumns; ++column) {
        const std::string header = UtLoadString(IDS_RULEANA_FIRST_COLUMN + column);
        LVCOLUMNA description{};
        description.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        description.fmt = LVCFMT_LEFT;
        // The IF part takes what the others leave: a client width of 500 gives it 155, and below
        // 385 it stays at 40.
        description.cx = column == 2 ? std::max(width - kFixedColumns, 40) : kColumnWidths[static_cast<size_t>(column)];
        // The structure wants a non-const pointer, though inserting only reads the text. `header`
        // has to live until the message has been sent.
        description.pszText = const_cast<char*>(header.c_str());
        SendMessageA(list, LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&description));
    }
    SetText(IDC_RULEANA_VALUE, RuleAnaValueLine(*variable_));
    bar_.Show(PrefGet(PREF_TBRULEANA));
    // The selector is not one of the bar's buttons, so it has to be shown or hidden along with
    // them by hand.
    Show(IDC_RULEANA_VARIABLE, PrefGet(PREF_TBRULEANA));
    return true;
}

RuleOrder RuleAnalyzerDialog::CurrentOrder() const {
    const Entry* entry = EntryOf(GetParent(window()));
    return entry ? entry->order : RuleOrder::AsWritten;
}

std::optional<LRESULT> RuleAnalyzerDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Comes first, so that a menu click goes to the MDI child and not to the handling below.
    if (const std::optional<LRESULT> answer = AnalyzerDialogMouse(window(), message, wParam, lParam))
        return answer;
    switch (message) {
    case WM_SIZE:
        // A minimized window has no useful client area to lay out.
        if (wParam != SIZE_MINIMIZED)
            Layout();
        return 0;
    case WM_PAINT: {
        const PaintDc dc(window());
        bar_.DrawLines(dc);
        return 0;
    }
    case WM_DRAWITEM:
        // The pressed states are set again before each drawing, so the buttons match the entry
        // whichever way the order was changed.
        bar_.SetPressed(IDC_RULEANA_SORTAGGR, CurrentOrder() == RuleOrder::ByAggregation);
        bar_.SetPressed(IDC_RULEANA_SORTCOMP, CurrentOrder() == RuleOrder::ByComposition);
        bar_.DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_NOTIFY: {
        // NMHDR is the first member of NMLISTVIEW, so the same lParam may be read as the larger
        // record once the code is known to be LVN_COLUMNCLICK.
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        // The report taking the focus, from the keyboard too, brings its analyzer forward.
        if (header.idFrom == IDC_RULEANA_LIST && header.code == NM_SETFOCUS) {
            if (AppActiveChild() != GetParent(window()))
                ActivateMdiChild(GetParent(window()));
            return 0;
        }
        if (header.idFrom == IDC_RULEANA_LIST && header.code == LVN_COLUMNCLICK) {
            // A header sets its order outright, so a second click on it changes nothing. The
            // buttons and menu items go through RuleAnaToggle instead. The kDosColumn header leads
            // back to the written order.
            switch (reinterpret_cast<const NMLISTVIEW&>(header).iSubItem) {
            case kAggregationColumn: SetOrder(RuleOrder::ByAggregation); break;
            case kDosColumn: SetOrder(RuleOrder::AsWritten); break;
            case kCompositionColumn: SetOrder(RuleOrder::ByComposition); break;
            default: break;
            }
            return 0;
        }
        return std::nullopt;
    }
    // The preference has changed already when this arrives. Layout reads it again to give or take
    // back the toolbar's room, and the repaint with erasing clears what was drawn at the old
    // places.
    case WMU_TBRULEANA:
        bar_.Show(PrefGet(PREF_TBRULEANA));
        Show(IDC_RULEANA_VARIABLE, PrefGet(PREF_TBRULEANA));
        Layout();
        InvalidateRect(window(), nullptr, TRUE);
        return 0;
    default: return std::nullopt;
    }
}

bool RuleAnalyzerDialog::OnCommand(int id, int notification) {
    switch (id) {
    // The sort buttons send the menu's commands to the MDI child, so that button and menu item
    // share one toggle there.
    case IDC_RULEANA_SORTAGGR: SendMessageA(GetParent(window()), WM_COMMAND, IDM_RASORTAGGREGATION, 0); return true;
    case IDC_RULEANA_SORTCOMP: SendMessageA(GetParent(window()), WM_COMMAND, IDM_RASORTCOMPOSITION, 0); return true;
    case IDC_RULEANA_HELP: AppHelp(window(), HELP_RULEANA); return true;
    case IDC_RULEANA_VARIABLE:
        // A combo box sends CBN_SELCHANGE for the user's choice but not for a selection set by
        // message, which is why SelectChoice calls Switch itself.
        if (notification == CBN_SELCHANGE)
            if (LingVar* variable = SelectedVariable(Item(IDC_RULEANA_VARIABLE)))
                Switch(*variable);
        return true;
    default: return false;
    }
}

// The value line keeps its height h and the report takes the rest below it. With the toolbar shown
// and h = 16, the line runs from 35 to 51 and the report starts at 54; without the toolbar these
// are 6, 22 and 25.
void RuleAnalyzerDialog::Layout() {
    const RECT client = ClientRect(window());
    const int b = PrefGet(PREF_TBRULEANA) ? kToolBarRoom : 0;
    const HWND value = Item(IDC_RULEANA_VALUE);
    const int h = Height(WindowRect(value));
    // The lower limits here and below keep a rectangle from turning inside out when the window is
    // very small.
    PlaceWindow(value, {7, b + 6, std::max<int>(client.right - 7, 7), b + 6 + h});
    PlaceWindow(ListView(),
                {4, b + h + 9, std::max<int>(client.right - 4, 4), std::max<int>(client.bottom - 3, b + h + 9)});
}

void RuleAnalyzerDialog::Fill(const LingVar& variable, RuleOrder order) {
    const HWND list = ListView();
    // Lives until the method returns, so it covers the deletion as well as all the insertions.
    const RedrawPause pause(list);
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    const std::vector<RuleBlock*> blocks = AppProject().ruleBlocks();
    // Handed to RuleAnaRows as a callback, which leaves the row code independent of the rule tab.
    const auto fetch = [](RuleBlock& block, int rule) { RuleTabFetchRuleValues(block, rule); };
    int row = 0;
    for (const RuleAnalyzerRow& cells : RuleAnaRows(variable, blocks, order, fetch)) {
        LVITEMA item{};
        item.mask = LVIF_TEXT;
        // The item has to exist before its other columns can be set, so column 0 is inserted first
        // and columns 1 to 5 follow as sub-items.
        item.iItem = row;
        item.pszText = const_cast<char*>(cells[kTermColumn].c_str());
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        for (int column = 1; column < kColumns; ++column) {
            item.iSubItem = column;
            item.pszText = const_cast<char*>(cells[static_cast<size_t>(column)].c_str());
            SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
        }
        ++row;
    }
    SetText(IDC_RULEANA_VALUE, RuleAnaValueLine(variable));
}

// Does nothing when the order is already set, which saves a refill, or when the window has no
// entry.
void RuleAnalyzerDialog::SetOrder(RuleOrder order) {
    Entry* entry = EntryOf(GetParent(window()));
    if (!entry || entry->order == order)
        return;
    entry->order = order;
    Fill(*entry->variable, order);
    bar_.SetPressed(IDC_RULEANA_SORTAGGR, order == RuleOrder::ByAggregation);
    bar_.SetPressed(IDC_RULEANA_SORTCOMP, order == RuleOrder::ByComposition);
}

void RuleAnalyzerDialog::Switch(LingVar& variable) {
    const HWND mdi = GetParent(window());
    Entry* entry = EntryOf(mdi);
    // Choosing the variable already shown must not request values or rebuild the report again.
    if (!entry || entry->variable == &variable)
        return;
    // Changed before the request, so that values arriving for the new variable pass the id test in
    // the window's DBGM_FUZZYVALUES. The Fill below shows what is known by now, and such a message
    // fills the report again.
    entry->variable = variable_ = &variable;
    RequestDegrees(variable);
    Fill(variable, entry->order);
    SetWindowTextA(mdi, TitleOf(variable).c_str());
    // The tree knows analyzers by number, not by window.
    TreeUpdateAnalyzers(TREEANA_RENAMERULEANA, IndexOf(mdi));
}

// Takes a position in the selector, counted from 0, and ignores one outside it. The variable is
// then read back from the selector, so that what it displays and what is analyzed agree.
void RuleAnalyzerDialog::SelectChoice(int n) {
    const ItemList selector = List(IDC_RULEANA_VARIABLE);
    if (n < 0 || n >= selector.Count())
        return;
    selector.Select(n);
    if (LingVar* variable = SelectedVariable(Item(IDC_RULEANA_VARIABLE)))
        Switch(*variable);
}

// A width of 0 or less leaves the column as it is, so an empty view keeps the widths from OnInit.
void RuleAnalyzerDialog::SetWidths(const std::array<std::int16_t, 6>& widths) const {
    for (int column = 0; column < kColumns; ++column)
        if (widths[static_cast<size_t>(column)] > 0)
            SendMessageA(ListView(), LVM_SETCOLUMNWIDTH, column, widths[static_cast<size_t>(column)]);
}

// Asks the control, so columns that the user has dragged are included; narrowed to the 16 bits
// that a view stores.
std::array<std::int16_t, 6> RuleAnalyzerDialog::Widths() const {
    std::array<std::int16_t, 6> widths{};
    for (int column = 0; column < kColumns; ++column)
        widths[static_cast<size_t>(column)] =
            static_cast<std::int16_t>(SendMessageA(ListView(), LVM_GETCOLUMNWIDTH, column, 0));
    return widths;
}

// ---- The MDI window

// The variable submenu of the popup, made afresh for every showing, since the variables may have been renamed.
void PrepareVariableMenu(HMENU popup, const LingVar* current) {
    const HMENU variables = CreatePopupMenu();
    int n = 0;
    for (const LingVar* variable : Choices()) {
        // The command number carries the position: the third choice gets
        // IDM_RULEANA_FIRST_VARIABLE + 2, and OnCommand subtracts the base again.
        AppendMenuA(variables, MF_STRING | (variable == current ? MF_CHECKED : 0), IDM_RULEANA_FIRST_VARIABLE + n,
                    variable->name.c_str());
        ++n;
    }
    // ModifyMenuA replaces the item's text too, so the old caption is read first and handed back;
    // at most 99 characters survive. The item is found by position, so it has to stay first in the
    // popup. Once attached, the submenu belongs to the popup and needs no DestroyMenu here.
    char text[100] = {};
    GetMenuStringA(popup, 0, text, sizeof text, MF_BYPOSITION);
    // The submenu that this one replaces goes with it.
    ModifyMenuA(popup, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(variables), text);
}

// With the last analyzer the menu gets its plain item back.
void RestoreVariableItem() {
    const HMENU popup = MenuGetPopup(POPUP_RULEANALYZER);
    char text[100] = {};
    GetMenuStringA(popup, 0, text, sizeof text, MF_BYPOSITION);
    // The first item has a submenu only if the context menu was shown at least once; otherwise it
    // is still plain.
    if (GetSubMenu(popup, 0))
        ModifyMenuA(popup, 0, MF_BYPOSITION | MF_STRING, IDM_RAVARIABLE, text);
}

// The MDI child: it takes the engine's messages and the menu commands and leaves the controls to
// the dialog that it hosts. Its procedure can run before the entry is added and after it is
// erased, so each handler that needs the entry tests for it.
class RuleAnalyzerWindow : public DialogHost {
public:
    // Travels as an untyped pointer through OpenAnalyzerWindow. It sits on RuleAnaCreate's stack,
    // so only the variable inside may be kept, not the record.
    struct Params {
        LingVar* variable;
    };
    explicit RuleAnalyzerWindow(const Params& params) : dialog_(*params.variable) {}

    RuleAnalyzerDialog& dialog() { return dialog_; }

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(int command);
    void ShowMenu(POINT point);
    void OnDestroy();

    RuleAnalyzerDialog dialog_;
};

LRESULT RuleAnalyzerWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Covers clicks on the window itself and those that the dialog passes on, already in this
    // window's coordinates.
    if (const auto point = MenuClickPoint(message, wParam, lParam)) {
        ShowMenu(*point);
        return 0;
    }
    switch (message) {
    case WM_CREATE:
        // The dialog gets its window here, so Host has to come before the placing.
        Host(dialog_);
        PlaceWindow(dialog_.window(), ClientRect(window()));
        // Paired with the logoff in OnDestroy.
        Engine().DBGControlLogonWindow(window(), 0);
        return 0;
    case WM_DESTROY: OnDestroy(); break;
    case WM_GETMINMAXINFO: {
        // The default handling fills in the sizes for an MDI child, so it goes first and only the
        // minimum is replaced.
        const LRESULT result = Default(message, wParam, lParam);
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {kMinimumSize.cx, kMinimumSize.cy};
        return result;
    }
    case WM_COMMAND:
        if (OnCommand(LOWORD(wParam)))
            return 0;
        break;
    case DBGM_CRISPVALUE:
        // Tests the entry and lParam before the record is read, then the id, since the message may
        // concern another variable. A new crisp value only leads to a request; the report is
        // rebuilt when DBGM_FUZZYVALUES comes.
        if (const Entry* entry = EntryOf(window());
            entry && lParam && BusRecord<CrispValueRecord>(lParam).lvId == entry->variable->id)
            RequestDegrees(*entry->variable);
        return 0;
    case DBGM_FUZZYVALUES:
        // Only the id is taken from the record; Fill gathers the rows anew.
        if (const Entry* entry = EntryOf(window());
            entry && lParam && BusRecord<TermValuesRecord>(lParam).lvId == entry->variable->id)
            dialog_.Fill(*entry->variable, entry->order);
        return 0;
    // Posted and not sent, so that the window is not destroyed while this message is still being
    // handled.
    case DBGM_ENDRUN: PostMessageA(window(), WM_CLOSE, 0, 0); return 1;
    }
    return Default(message, wParam, lParam);
}

bool RuleAnalyzerWindow::OnCommand(int command) {
    Entry* entry = EntryOf(window());
    if (!entry)
        return false;
    switch (command) {
    case IDM_HELPWINDOW: AppHelp(window(), HELP_RULEANA); return true;
    case IDM_CONTEXTMENU: ShowMenu(kKeyboardMenuPoint); return true;
    // RuleAnaToggle works out the new order from the current one, and SetOrder stores it and
    // refills the report.
    case IDM_RASORTAGGREGATION: dialog_.SetOrder(RuleAnaToggle(entry->order, RuleOrder::ByAggregation)); return true;
    case IDM_RASORTCOMPOSITION: dialog_.SetOrder(RuleAnaToggle(entry->order, RuleOrder::ByComposition)); return true;
    default: break;
    }
    // Commands below the base give a negative n and those past the last choice are too large; both
    // return false and go on to the default handling.
    const int n = command - IDM_RULEANA_FIRST_VARIABLE;
    if (n < 0 || n >= std::ssize(Choices()))
        return false;
    dialog_.SelectChoice(n);
    return true;
}

void RuleAnalyzerWindow::ShowMenu(POINT point) {
    const Entry* entry = EntryOf(window());
    if (!entry)
        return;
    // The popup is fetched, not built for this window, so the variable list and both check marks
    // are set afresh from this entry each time.
    const HMENU popup = MenuGetPopup(POPUP_RULEANALYZER);
    PrepareVariableMenu(popup, entry->variable);
    CheckMenuItem(popup, IDM_RASORTAGGREGATION,
                  MF_BYCOMMAND | (entry->order == RuleOrder::ByAggregation ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(popup, IDM_RASORTCOMPOSITION,
                  MF_BYCOMMAND | (entry->order == RuleOrder::ByComposition ? MF_CHECKED : MF_UNCHECKED));
    MenuTrackPopup(window(), popup, point);
}

void RuleAnalyzerWindow::OnDestroy() {
    Engine().DBGControlLogoffWindow(window());
    const int index = IndexOf(window());
    // Negative when the window goes before RuleAnaCreate has added its entry; the tree was never
    // told of it then.
    if (index < 0)
        return;
    // The number was taken before erasing, and the tree gets that old number after the list has
    // already shrunk.
    Entries().erase(Entries().begin() + index);
    TreeUpdateAnalyzers(TREEANA_DELRULEANA, index);
    if (Entries().empty())
        RestoreVariableItem();
}

// The entry follows the successful creation, so a refused window leaves no trace in the list or
// the tree. The tree hears of the last number, and the rows are filled once the entry stands.
HWND RuleAnaCreate(LingVar& variable, RuleOrder order) {
    const RuleAnalyzerWindow::Params params{&variable};
    const HWND window = OpenAnalyzerWindow(kRuleAnalyzerClass, TitleOf(variable), LAYOUT_RULEANA,
                                           {CW_USEDEFAULT, CW_USEDEFAULT, kDefaultSize.cx, kDefaultSize.cy}, &params);
    if (!window)
        return nullptr;
    Entries().push_back({&variable, window, order});
    TreeUpdateAnalyzers(TREEANA_ADDRULEANA, static_cast<int>(Entries().size()) - 1);
    if (auto* analyzer = Window::From<RuleAnalyzerWindow>(window))
        analyzer->dialog().Fill(variable, order);
    return window;
}

}  // namespace

LRESULT CALLBACK RuleAnaWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<RuleAnalyzerWindow>(window, message, wParam, lParam);
}

void RuleAnaOpen(LingVar* variable, const std::optional<RuleAnalyzerView>& view) {
    // The values come from the run, which closes the analyzers when it ends.
    if (!DbgIsRunning())
        return;
    // A stored view decides the order, unless no variable was given.
    RuleOrder order = view ? OrderFrom(view->mode) : RuleOrder::AsWritten;
    if (!variable) {
        const auto outputs = AppProject().outputs();
        // Without a variable the first output not set by force is taken, sorted by aggregation
        // even if a view asked for something else. If there is none, no window opens.
        const auto first = std::ranges::find_if(outputs, [](const LingVar* v) { return v->method != ITFC_OUT_FORCE; });
        if (first == outputs.end())
            return;
        variable = *first;
        order = RuleOrder::ByAggregation;
    }
    // A variable that the user sets, or that no rule concludes to, has nothing to analyse.
    if (variable->kind == ITFC_KIND_INPUT || variable->method == ITFC_OUT_FORCE)
        return;
    RequestDegrees(*variable);
    const HWND window = RuleAnaCreate(*variable, order);
    // Stored widths need both a window and a view. They come after the creation because OnInit has
    // to have inserted the columns first.
    if (auto* analyzer = window && view ? Window::From<RuleAnalyzerWindow>(window) : nullptr)
        analyzer->dialog().SetWidths(view->columnWidths);
}

void RuleAnaCloseAll() {
    // Destroying a window brings its WM_DESTROY, where OnDestroy erases the entry; that is what
    // ends the loop. Starting from the back leaves the numbers of the others unchanged.
    while (!Entries().empty())
        DestroyMdiChild(Entries().back().window);
}

int RuleAnaGetCount() {
    return static_cast<int>(Entries().size());
}

HWND RuleAnaGetWindow(int analyzer) {
    return analyzer >= 0 && analyzer < RuleAnaGetCount() ? Entries()[static_cast<size_t>(analyzer)].window : nullptr;
}

// A number out of range gives an empty name.
std::string RuleAnaGetLvName(int analyzer) {
    return analyzer >= 0 && analyzer < RuleAnaGetCount() ? Entries()[static_cast<size_t>(analyzer)].variable->name
                                                         : std::string();
}

int RuleAnaFindIndex(HWND window) {
    const int index = IndexOf(window);
    // Turns the internal -1 into the value that callers know.
    return index < 0 ? kNoRuleAnalyzer : index;
}

LingVar* RuleAnaGetLv(HWND window) {
    const Entry* entry = EntryOf(window);
    return entry ? entry->variable : nullptr;
}

void RuleAnaSwitch(HWND window, LingVar& variable) {
    if (auto* analyzer = Window::From<RuleAnalyzerWindow>(window))
        analyzer->dialog().Switch(variable);
}

// A number out of range gives an empty view. The mode is the enumerator's number, which OrderFrom
// reads back when the view is opened again.
RuleAnalyzerView RuleAnaGetLayout(int analyzer) {
    if (analyzer < 0 || analyzer >= RuleAnaGetCount())
        return {};
    const Entry& entry = Entries()[static_cast<size_t>(analyzer)];
    RuleAnalyzerView view{static_cast<int>(entry.order), {}};
    // Without the window object the widths stay 0, which SetWidths passes over.
    if (auto* window = Window::From<RuleAnalyzerWindow>(entry.window))
        view.columnWidths = window->dialog().Widths();
    return view;
}

}  // namespace qv
