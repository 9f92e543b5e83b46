// The transfer plot's MDI child and its dialog: the tool bar, the selectors, the labels and the bus.
#include <algorithm>

#include "analyzers/grid_plots.h"
#include "analyzers/logic/plot_variables.h"
#include "analyzers/transfer_plot.h"
#include "analyzers/transfer_record.h"
#include "base/text.h"
#include "engine/api/bus_messages.h"
#include "model/records/project.h"
#include "model/records/variable_list.h"
#include "platform/controls/bitmap_toolbar.h"
#include "platform/kestil/buttons.h"
#include "platform/kestil/frame.h"
#include "platform/win/dialog.h"
#include "platform/win/dialog_host.h"
#include "platform/win/gdi.h"
#include "platform/win/message_loop.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "resources/ids/messages.h"
#include "resources/ids/plots.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/menus.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

constexpr COLORREF kLabelBackground = RGB(0xC0, 0xC0, 0xC0);

constexpr ToolButton kButtons[] = {
    {IDC_TR_PANES, "BMP_HIDEWIN", IDS_TRPLOT_FIRST_STATUS + 0, IDS_TRPLOT_FIRST_TIP + 0},
    {IDC_TR_SELECTORS, "BMP_COMBOBOX", IDS_TRPLOT_FIRST_STATUS + 1, IDS_TRPLOT_FIRST_TIP + 1, true},
    {IDC_TR_RECOMPUTE, "BMP_PAINT", IDS_TRPLOT_FIRST_STATUS + 2, IDS_TRPLOT_FIRST_TIP + 2, true},
    {IDC_TR_TRACE, "BMP_TRACE", IDS_TRPLOT_FIRST_STATUS + 3, IDS_TRPLOT_FIRST_TIP + 3, true},
    {IDC_TR_RESTART, "BMP_RESET", IDS_TRPLOT_FIRST_STATUS + 4, IDS_TRPLOT_FIRST_TIP + 4},
    {IDC_TR_HELP, "BMP_HELP", IDS_TRPLOT_FIRST_STATUS + 5, IDS_TRPLOT_FIRST_TIP + 5, true},
};
// OnCommand recognises a selector by the id range from IDC_TR_X to IDC_TR_STEP, so all four ids
// must lie in that range and no button's id may.
constexpr int kSelectors[] = {IDC_TR_X, IDC_TR_Y, IDC_TR_OUTPUT, IDC_TR_STEP};
constexpr int kSelectorsLeft = 180;  // after the tool bar
constexpr int kSelectorGap = 4;

// The buttons and the menu commands that they stand for.
constexpr std::pair<int, int> kButtonCommands[] = {
    {IDC_TR_SELECTORS, IDM_TRPLOTSELECTORS},
    {IDC_TR_RECOMPUTE, IDM_TRPLOTRECOMPUTE},
    {IDC_TR_TRACE, IDM_TRPLOTTRACE},
};

// Sizes in pixels of the application font, the measure for the gaps that Layout leaves and for the
// labels that Paint puts into them.
struct Units {
    int lineHeight;  // TH
    int charWidth;   // M
};

// Measured anew on each call with the font selected into a temporary DC; a font 16 pixels high
// gives a line of 17.
Units UnitsOf(HWND window) {
    const ClientDc dc(window);
    const Selected font(dc, AppFont());
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    return {static_cast<int>(metrics.tmHeight) + 1, static_cast<int>(metrics.tmMaxCharWidth)};
}

void Check(int command, bool checked) {
    CheckMenuItem(MenuGetPopup(POPUP_TRPLOT), command, checked ? MF_CHECKED : MF_UNCHECKED);
}

void Enable(int command, bool enabled) {
    EnableMenuItem(MenuGetPopup(POPUP_TRPLOT), command, enabled ? MF_ENABLED : MF_GRAYED);
}

// The popup is looked up by one constant and not per plot, so its checks and greying show the plot
// for which this ran last.
void SetMenuStates(const TransferPlot& plot) {
    Check(IDM_TRPLOTTRACE, plot.tracing());
    Enable(IDM_TRPLOTRESTART, plot.tracing());
    Check(IDM_TRPLOTPANES, plot.panesShown());
    Enable(IDM_TRPLOTPANES, !plot.tracing());
    Check(IDM_TRPLOTSELECTORS, plot.showSelectors);
    Check(IDM_TRPLOTRECOMPUTE, plot.autoRecompute);
}

// Turns bus messages and selector choices into changes of the TransferPlot record, then has the
// panes redrawn or the map recomputed. It holds only a reference to the record, which must outlive
// it.
class TrplotDialog : public Dialog, private ProjectObserver {
public:
    explicit TrplotDialog(TransferPlot& plot) : Dialog("TRPLOT", HELP_TRPLOT), plot_(plot) {}
    // Unsubscribing comes first, so that no project change is reported to a dialog whose window is
    // going away.
    ~TrplotDialog() override {
        AppProject().Unsubscribe(*this);
        if (window())
            DestroyWindow(window());
    }

    SIZE MinTrackSize() const;
    void ShowControls();
    void Layout();
    void UpdateButtons();

private:
    bool OnInit() override;
    bool OnCommand(int id, int notification) override;
    // A variable may be renamed, or its method changed, during a run.
    void OnVariableChanged(LingVar& variable, unsigned changes) override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::optional<LRESULT> OnBusMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void OnSelector(int id);
    void OnCrispValue(const CrispValueRecord& record);
    void OnSetCrisp(const SetCrispCommand& command);
    void OnSetRange(LvId id);
    void Changed();
    void VariablesChanged();

    void FillSelectors();
    void Paint();
    int RowY() const;

    TransferPlot& plot_;
    BitmapToolBar bar_;
};

// The dialog's handle goes into the record first because TrplotCreatePanes gets nothing but the
// record and makes the panes children of that dialog. The tool bar is attached before ShowControls
// and UpdateButtons use it.
bool TrplotDialog::OnInit() {
    plot_.dialog = window();
    PlotDialogAttach(window(), bar_, kButtons, kSelectors);
    AppProject().Subscribe(*this);
    TrplotCreatePanes(plot_);
    TrplotLoadRanges(plot_);
    FillSelectors();
    ShowControls();
    UpdateButtons();
    return true;
}

void TrplotDialog::FillSelectors() {
    FillAxisSelectors(Item(IDC_TR_X), Item(IDC_TR_Y), Item(IDC_TR_OUTPUT), plot_.axes);
    const ItemList steps = List(IDC_TR_STEP);
    steps.Clear();
    for (const double step : kTrplotSteps)
        steps.Add(Format("%d %%", static_cast<int>(step)));
    // A step that is not in the list shows the first entry, while plot_.step keeps its value.
    const auto current = std::ranges::find(kTrplotSteps, plot_.step);
    steps.Select(current == kTrplotSteps.end() ? 0 : static_cast<int>(current - kTrplotSteps.begin()));
}

void TrplotDialog::OnVariableChanged(LingVar&, unsigned changes) {
    // Other changes affect neither the selectors' lists nor the names painted beside the map, so
    // they cost no redraw.
    if (!(changes & (kLvName | kLvInterface)))
        return;
    FillSelectors();
    InvalidateRect(window(), nullptr, TRUE);
}

void TrplotDialog::ShowControls() {
    const bool bar = PrefGet(PREF_TBTRPLOT) != 0;
    bar_.Show(bar);
    for (const ToolButton& button : kButtons)
        EnableWindow(Item(button.id), bar);
    // Has to follow the loop, which enables every button alike: restarting makes sense only during
    // a trace, and the profiles cannot be switched while one runs.
    if (bar) {
        EnableWindow(Item(IDC_TR_RESTART), plot_.tracing());
        EnableWindow(Item(IDC_TR_PANES), !plot_.tracing());
    }
    for (const int id : kSelectors) {
        Enable(id, plot_.showSelectors);
        Show(id, plot_.showSelectors);
    }
}

// The panes button is down while the profiles are visible, so a running trace lifts it even if
// hidePanes is false.
void TrplotDialog::UpdateButtons() {
    bar_.SetPressed(IDC_TR_PANES, plot_.panesShown());
    bar_.SetPressed(IDC_TR_SELECTORS, plot_.showSelectors);
    bar_.SetPressed(IDC_TR_RECOMPUTE, plot_.autoRecompute);
    bar_.SetPressed(IDC_TR_TRACE, plot_.tracing());
}

// The selectors' row: under the tool bar when the window is too narrow for them beside it.
int TrplotDialog::RowY() const {
    const Units units = UnitsOf(window());
    const int w6 = Width(WindowRect(Item(IDC_TR_X)));
    const int w9 = Width(WindowRect(Item(IDC_TR_STEP)));
    // With X 100 and the step 60 pixels wide the selectors need 3 * 100 + 60 + 180 + 16 = 556
    // pixels; a client width of 555 gives two rows.
    const bool twoRows = bar_.shown() && plot_.showSelectors &&
                         Width(ClientRect(window())) < 3 * w6 + w9 + kSelectorsLeft + 4 * kSelectorGap;
    // The result is also the offset by which Layout and Paint push everything below the selectors
    // down: with lines of 17 pixels it is 3 for one row and 37 for two.
    return twoRows ? 2 * units.lineHeight + 3 : 3;
}

void TrplotDialog::Layout() {
    const RECT client = ClientRect(window());
    const int cw = Width(client);
    const int ch = Height(client);
    // An empty client area leaves the previous sizes in the record, so no cell size is derived
    // from it.
    if (cw <= 0 || ch <= 0)
        return;
    const Units units = UnitsOf(window());
    const int th = units.lineHeight;
    const int m = units.charWidth;
    const RECT x = WindowRect(Item(IDC_TR_X));
    const int w6 = Width(x);
    const int h6 = Height(x);
    const int w9 = Width(WindowRect(Item(IDC_TR_STEP)));
    const int barHeight = Height(WindowRect(plot_.bar));
    const int rowY = RowY();
    const bool bar = bar_.shown();

    if (plot_.showSelectors) {
        const int left = bar ? kSelectorsLeft : 4;
        const auto place = [&](int id, int at, int y, int width) {
            PlaceWindow(Item(id), {at, y, at + width, y + h6}, false);
        };
        place(IDC_TR_X, left, 3, w6);
        place(IDC_TR_Y, left + w6 + kSelectorGap, 3, w6);
        // In the narrow case only the output and the step move to the second row; X and Y stay
        // where they are.
        if (rowY == 3) {
            place(IDC_TR_OUTPUT, left + 2 * (w6 + kSelectorGap), 3, w6);
            place(IDC_TR_STEP, left + 3 * (w6 + kSelectorGap), 3, w9);
        } else {
            place(IDC_TR_OUTPUT, left, rowY, w6);
            place(IDC_TR_STEP, left + w6 + kSelectorGap, rowY, w9);
        }
    }

    // With neither tool bar nor selectors, the two text lines reserved for them go to the map: its
    // top rises by 2 * th and its height grows by as much. Paint makes the same shift with its
    // variable `up`.
    const bool bars = bar || plot_.showSelectors;
    int top = 0;
    if (!plot_.panesShown()) {
        // Zero sizes let Paint place its labels with the same formulas whether the profiles are
        // shown or not.
        plot_.profile1Height = plot_.profile2Width = 0;
        plot_.paneWidth = cw - 6 * m;
        plot_.paneHeight = ch - 5 * th - th / 2 - barHeight - rowY;
        top = th * 7 / 2 + rowY;
        if (!bars) {
            top -= 2 * th;
            plot_.paneHeight += 2 * th;
        }
    } else {
        // Of the width, one m is margin on each side and 4 * m lie between map and right profile
        // for Y's labels. The rest is split 3 to 1: 400 pixels give a map of 300 and a profile of
        // 100.
        plot_.profile2Width = (cw - 6 * m) / 4;
        plot_.paneWidth = 3 * plot_.profile2Width;
        plot_.profile1Height = (ch - 5 * th - barHeight - rowY) / 4;
        plot_.paneHeight = 3 * plot_.profile1Height - th / 2;
        top = plot_.profile1Height + rowY + th * 7 / 2;
        int profileTop = rowY + 2 * th;
        if (!bars) {
            profileTop = rowY;
            top -= 2 * th;
            plot_.paneHeight += 2 * th;
        }
        // The upper profile shares the map's left edge and width, the right one its top and
        // height, so that a profile's positions line up with the map's columns and rows.
        PlaceWindow(plot_.profileX, {m, profileTop, m + plot_.paneWidth, profileTop + plot_.profile1Height});
        PlaceWindow(plot_.profileY, {plot_.paneWidth + 5 * m, top, plot_.paneWidth + 5 * m + plot_.profile2Width,
                                     top + std::max(1, plot_.paneHeight)});
    }
    // Small windows can make the differences above zero or negative; the panes keep at least one
    // pixel.
    plot_.paneWidth = std::max(1, plot_.paneWidth);
    plot_.paneHeight = std::max(1, plot_.paneHeight);
    PlaceWindow(plot_.map, {m, top, m + plot_.paneWidth, top + plot_.paneHeight});
    // The map spans the pane within its border, so that a click can reach both ends of the ranges.
    const RECT inside = ClientRect(plot_.map);
    plot_.paneWidth = std::max(1, Width(inside));
    plot_.paneHeight = std::max(1, Height(inside));
    // Below the bar, 5/4 of a line stays free for the output's range and value, which Paint writes
    // in the lowest line.
    const int barTop = ch - th * 5 / 4 - barHeight;
    PlaceWindow(plot_.bar, {m, barTop, cw - m, barTop + barHeight});
    // The step is a percentage of the range, so a step of 5 on a pane 410 pixels wide gives cells
    // of 20.5 pixels. The fraction is kept, or the cells would drift from the pane's far edge.
    plot_.cellWidth = plot_.paneWidth * plot_.step * 0.01;
    plot_.cellHeight = plot_.paneHeight * plot_.step * 0.01;
    // The cached bitmap was drawn for the old cell and pane sizes.
    plot_.picture.reset();
    // The panes' classes keep what a resize leaves in place, and every pane is drawn anew for its new size.
    for (const HWND pane : {plot_.map, plot_.profileX, plot_.profileY, plot_.bar})
        InvalidateRect(pane, nullptr, FALSE);
    InvalidateRect(window(), nullptr, TRUE);
}

// This is a client size, to which callers add the frame. For a selector 100 and a character 20
// pixels wide the width is 452 with the tool bar and 380 without; at 452 the selectors already
// need two rows.
SIZE TrplotDialog::MinTrackSize() const {
    const Units units = UnitsOf(window());
    const RECT x = WindowRect(Item(IDC_TR_X));
    const int width =
        PrefGet(PREF_TBTRPLOT) ? 2 * (Width(x) + 3 * units.charWidth + 66) : 3 * Width(x) + 4 * units.charWidth;
    const int barHeight = Height(WindowRect(plot_.bar));
    return {width, units.lineHeight * 13 / 2 + 6 * Height(x) + barHeight};
}

void TrplotDialog::Paint() {
    // Created before any return, since a paint message whose area is never validated would be sent
    // again and again.
    const PaintDc dc(window());
    const RECT client = ClientRect(window());
    const Units units = UnitsOf(window());
    const int th = units.lineHeight;
    const int m = units.charWidth;
    const int cw = Width(client);
    const int ch = Height(client);
    const bool noBars = !bar_.shown() && !plot_.showSelectors;
    const int rowY = RowY();
    const int up = noBars ? 2 * th : 0;
    const Selected font(dc, AppFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    const PlotAxes& axes = plot_.axes;
    // Until all three variables are chosen there are no names or ranges to write.
    if (!axes.x || !axes.y || !axes.output)
        return;

    // The line ends just above the map. With th 17, rowY 3 and no profiles it covers 41 to 58, and
    // Layout puts the map's top at 62.
    const int xTop = plot_.profile1Height + th * 9 / 4 + rowY - up;
    const RECT xLine{m, xTop, m + plot_.paneWidth, xTop + th};
    DrawLabel(dc, Format("%.6g", plot_.xMin), xLine, DT_LEFT);
    DrawLabel(dc, axes.x->name, xLine, DT_CENTER);
    DrawLabel(dc, Format("%.6g", plot_.xMax), xLine, DT_RIGHT);

    // Y's labels fill the strip of 4 * m right of the map, with MIN at its top and MAX at its
    // bottom, so Y grows downwards.
    const int column = plot_.paneWidth + m;
    const int yTop = plot_.profile1Height + rowY + th * 7 / 2 - up;
    DrawLabel(dc, Format("%.6g", plot_.yMin), {column, yTop, column + 4 * m, yTop + th}, DT_CENTER);
    // Y's name is written downwards, one char to a line, and centred between the MIN and MAX
    // labels. With th 17, a pane of 300 and four letters it starts (300 - 34 - 68) / 2 = 99 pixels
    // below the MIN label; a name too long for the gap starts directly below it.
    const int nameHeight = th * static_cast<int>(axes.y->name.size());
    int letterTop =
        plot_.profile1Height + rowY + th * 9 / 2 - up + std::max(0, plot_.paneHeight - 2 * th - nameHeight) / 2;
    for (const char letter : axes.y->name) {
        DrawLabel(dc, std::string(1, letter), {column, letterTop, column + 4 * m, letterTop + th}, DT_CENTER);
        letterTop += th;
    }
    const int yBottom = rowY + plot_.profile1Height + plot_.paneHeight + th * 5 / 2 - up;
    DrawLabel(dc, Format("%.6g", plot_.yMax), {column, yBottom, column + 4 * m, yBottom + th}, DT_CENTER);

    const RECT outLine{m, ch - th, cw - m, ch};
    DrawLabel(dc, Format("%.6g", plot_.outMin), outLine, DT_LEFT);
    DrawLabel(dc, Format("%.6g", plot_.outMax), outLine, DT_RIGHT);
    // The clamp keeps a stored preference outside 0 to 15 from reaching the format as its
    // precision.
    const int digits = std::clamp(PrefGet(PREF_DIGITS), 0, 15);
    DrawLabel(dc, axes.output->name + ": " + Format("%.*f", digits, axes.output->value), outLine, DT_CENTER);
    bar_.DrawLines(dc);
}

bool TrplotDialog::OnCommand(int id, int notification) {
    if (id >= IDC_TR_X && id <= IDC_TR_STEP) {
        if (notification == CBN_SELCHANGE)
            OnSelector(id);
        return true;
    }
    if (notification != BN_CLICKED)
        return true;
    const HWND parent = GetParent(window());
    // The buttons only send the menu's commands to the MDI child, so that state, menu checks,
    // pressed buttons and layout are changed in one place, TrplotWindow::OnCommand.
    for (const auto& [button, command] : kButtonCommands) {
        if (button == id)
            SendMessageA(parent, WM_COMMAND, command, 0);
    }
    // These two commands depend on the trace, so the button answers with a beep where the command
    // would do nothing.
    switch (id) {
    case IDC_TR_PANES:
        if (plot_.tracing())
            MessageBeep(MB_OK);
        else
            SendMessageA(parent, WM_COMMAND, IDM_TRPLOTPANES, 0);
        break;
    case IDC_TR_RESTART:
        if (plot_.tracing())
            SendMessageA(parent, WM_COMMAND, IDM_TRPLOTRESTART, 0);
        else
            MessageBeep(MB_OK);
        break;
    case IDC_TR_HELP: OnHelp(); break;
    }
    return true;
}

void TrplotDialog::OnSelector(int id) {
    if (id == IDC_TR_STEP) {
        const int entry = List(IDC_TR_STEP).Selection();
        // Picking the entry that is already in force must not trigger a costly recomputation.
        if (entry < 0 || kTrplotSteps[entry] == plot_.step)
            return;
        plot_.step = kTrplotSteps[entry];
        // The panes keep their size and Layout does not run here, so the cell size has to follow
        // the new step at once.
        plot_.cellWidth = plot_.paneWidth * plot_.step * 0.01;
        plot_.cellHeight = plot_.paneHeight * plot_.step * 0.01;
        return VariablesChanged();
    }
    LingVar* chosen = SelectedVariable(Item(id));
    // A reference to the pointer in the record, so that one comparison and one assignment serve
    // all three axes.
    LingVar*& axis = id == IDC_TR_X ? plot_.axes.x : id == IDC_TR_Y ? plot_.axes.y : plot_.axes.output;
    if (!chosen || chosen == axis)
        return;
    axis = chosen;
    VariablesChanged();
}

// The trace is restarted because its points belong to the old axes.
void TrplotDialog::VariablesChanged() {
    if (plot_.tracing())
        TrplotRestartTrace(plot_);
    TrplotLoadRanges(plot_);
    // Set even when autoRecompute is off, because the old map does not fit the new variables or
    // step. The computation waits for the map's next paint, which the redraw below brings about.
    plot_.recompute = true;
    InvalidateRect(window(), nullptr, TRUE);
    RedrawWindow(window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// ---- The bus

std::optional<LRESULT> TrplotDialog::OnBusMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The crisp value's record comes in lParam, those of the commands in wParam. A handled message
    // answers 0, and nullopt hands it on to OnMessage's own switch.
    switch (message) {
    case DBGM_CRISPVALUE: OnCrispValue(BusRecord<CrispValueRecord>(lParam)); break;
    case DBGM_SETCRISP: OnSetCrisp(BusRecord<SetCrispCommand>(wParam)); break;
    case DBGM_SETRANGE: OnSetRange(BusRecord<SetRangeCommand>(wParam).lvId); break;
    // Another output's defuzzification method has no effect on the plotted one.
    case DBGM_SETDEFUZZ:
        if (plot_.axes.output && BusRecord<SetDefuzzCommand>(wParam).lvId == plot_.axes.output->id)
            Changed();
        break;
    default:
        if (!PlotGridOutdatedBy(message, wParam))
            return std::nullopt;
        Changed();
    }
    return 0;
}

// Only notes that the map is outdated; OnCrispValue computes it once ValueArrived says so. While
// autoRecompute is off nothing is noted, and switching it on computes the map in any case.
void TrplotDialog::Changed() {
    if (plot_.autoRecompute)
        plot_.recomputation.Changed();
}

void TrplotDialog::OnCrispValue(const CrispValueRecord& record) {
    const LingVar* variable = LvListFindById(AppProject(), record.lvId);
    if (!variable)
        return;
    using Variable = TrplotRecomputation::Variable;
    Variable kind = Variable::Other;
    if (variable == plot_.axes.output) {
        kind = Variable::Output;
        // Only the lowest line, which holds the output's value, is repainted, and at once, so that
        // the number keeps up with the run.
        RECT line = ClientRect(window());
        line.top = line.bottom - UnitsOf(window()).lineHeight;
        InvalidateRect(window(), &line, TRUE);
        UpdateWindow(window());
        InvalidateRect(plot_.map, nullptr, FALSE);
    } else if (variable == plot_.axes.x || variable == plot_.axes.y) {
        kind = variable == plot_.axes.x ? Variable::X : Variable::Y;
        if (plot_.tracing()) {
            TrplotAddTracePoint(plot_);
        } else {
            TrplotSetCrossCell(plot_);
            TrplotInvalidateProfiles(plot_);
            InvalidateRect(plot_.map, nullptr, FALSE);
        }
    } else if (variable->kind == ITFC_KIND_INPUT) {
        // Reached only for inputs that are not on an axis, as the branch above has taken X and Y.
        kind = Variable::OtherInput;
    } else if (variable->kind == ITFC_KIND_OUTPUT) {
        kind = Variable::Output;
    }
    // Comes last, so that value, cross-hair and trace are up to date before a computation that may
    // take a while.
    if (plot_.recomputation.ValueArrived(kind, plot_.autoRecompute))
        TrplotCompute(plot_);
}

void TrplotDialog::OnSetCrisp(const SetCrispCommand& command) {
    bool axis = false;
    for (const SetCrispCommand::Entry& entry : command.values) {
        // The map already covers the full ranges of X and Y, so setting them only moves the
        // cross-hair or trace. Any other variable is a constant of the map, and setting it makes
        // the map outdated.
        if (plot_.axes.x && (entry.lvId == plot_.axes.x->id || entry.lvId == plot_.axes.y->id))
            axis = true;
        else
            Changed();
    }
    // The flag gathers the whole command first, so that one setting both X and Y adds a single
    // trace point and not two.
    if (!axis)
        return;
    if (plot_.tracing()) {
        TrplotAddTracePoint(plot_);
    } else {
        TrplotSetCrossCell(plot_);
        TrplotInvalidateProfiles(plot_);
    }
}

void TrplotDialog::OnSetRange(LvId id) {
    // Without automatic recomputation the labels keep the ranges for which the visible map was
    // computed.
    if (!plot_.autoRecompute)
        return;
    TrplotLoadRanges(plot_);
    const PlotAxes& axes = plot_.axes;
    if (id == axes.x->id || id == axes.y->id || id == axes.output->id) {
        if (plot_.tracing())
            TrplotRestartTrace(plot_);
        // The cells no longer stand where the new labels say.
        plot_.recomputation.Changed();
        InvalidateRect(window(), nullptr, TRUE);
    }
}

std::optional<LRESULT> TrplotDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (auto answer = OnBusMessage(message, wParam, lParam))
        return answer;
    switch (message) {
    case WM_SIZE:
        // A minimised window has no useful client size to lay out.
        if (wParam != SIZE_MINIMIZED)
            Layout();
        return 0;
    case WM_PAINT: Paint(); return 0;
    case WM_DRAWITEM: return bar_.DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    // Showing the tool bar can raise the minimum width, so a window now too narrow is widened at
    // its present height. Layout is called in any case, because a window that is wide enough gets
    // no WM_SIZE.
    case WMU_TBTRPLOT: {
        ShowControls();
        const SIZE least = MinTrackSize();
        const RECT rect = WindowRect(plot_.window);
        if (Width(ClientRect(window())) < least.cx)
            UtResizeWindow(plot_.window, least.cx + 2 * GetSystemMetrics(SM_CXFRAME), Height(rect));
        Layout();
        UpdateWindow(window());
        return 0;
    }
    case WM_MOUSEMOVE: SLSetDefText(); return std::nullopt;
    // Ends both sources of notifications, project and engine, while the handle is still valid,
    // then lets the default handling go on.
    case WM_DESTROY:
        AppProject().Unsubscribe(*this);
        Engine().DBGControlLogoffWindow(window());
        return std::nullopt;
    default: return PlotDialogMessage(window(), message, wParam, lParam);
    }
}

// ---- The MDI child

class TrplotWindow : public DialogHost {
public:
    using Params = TransferPlotParams;
    // Window and dialog work on the same record, which belongs to neither of them.
    explicit TrplotWindow(const Params& params) : plot_(*params.plot), dialog_(*params.plot) {}

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    friend std::optional<LRESULT> qv::GridPlotWindowMessage<>(TrplotWindow&, HWND, HMENU, UINT, WPARAM, LPARAM);
    void OnCreate();
    bool OnCommand(int command);
    void ShowMenuStates() const { SetMenuStates(plot_); }
    void ToggleTrace();
    void ShowPanes();

    TransferPlot& plot_;
    TrplotDialog dialog_;
};

LRESULT TrplotWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (const std::optional<LRESULT> answer =
            GridPlotWindowMessage(*this, window(), MenuGetPopup(POPUP_TRPLOT), message, wParam, lParam))
        return *answer;
    switch (message) {
    case WM_PARENTNOTIFY:
        // Told before the MDI client activates this window, and before the map sees the button.
        if (LOWORD(wParam) == WM_LBUTTONDOWN && AppActiveChild() != window())
            plot_.activatingClick = true;
        break;
    // The dialog has to be gone before TrplotRemove, which also renumbers the later plots. The
    // menu is reset with constants, so nothing reads the record after its removal.
    case WM_DESTROY:
        plot_.trace.reset();
        DestroyWindow(dialog_.window());
        TrplotRemove(window());
        Check(IDM_TRPLOTTRACE, false);
        Enable(IDM_TRPLOTRESTART, false);
        return 0;
    }
    const LRESULT result = Default(message, wParam, lParam);
    // Windows sends this message before WM_CREATE too, when there is no dialog yet to measure. The
    // default handling has run by now, so it cannot overwrite the minimum.
    if (message == WM_GETMINMAXINFO && dialog_.window()) {
        const SIZE least = WindowSizeFor(dialog_.MinTrackSize());
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {least.cx, least.cy};
    }
    return result;
}

// Host comes before GrowToHold because the minimum size is measured from the dialog's own
// controls.
void TrplotWindow::OnCreate() {
    plot_.window = window();
    Host(dialog_);
    GrowToHold(dialog_.MinTrackSize());
    PlaceWindow(dialog_.window(), ClientRect(window()));
    ShowPanes();
}

void TrplotWindow::ShowPanes() {
    for (const HWND pane : {plot_.profileX, plot_.profileY}) {
        // SW_SHOWNA shows the pane without activating it.
        ShowWindow(pane, plot_.panesShown() ? SW_SHOWNA : SW_HIDE);
        EnableWindow(pane, plot_.panesShown());
    }
}

// Setting or clearing the trace changes the answer of panesShown(), so panes, menu, buttons and
// layout are all renewed afterwards. hidePanes stays as it was, and the profiles return after the
// trace if they were shown before.
void TrplotWindow::ToggleTrace() {
    if (plot_.tracing())
        plot_.trace.reset();
    else
        TrplotRestartTrace(plot_);
    ShowPanes();
    SetMenuStates(plot_);
    dialog_.ShowControls();
    dialog_.UpdateButtons();
    dialog_.Layout();
}

bool TrplotWindow::OnCommand(int command) {
    switch (command) {
    case IDM_HELPWINDOW: AppHelp(window(), HELP_TRPLOT); return true;
    case IDM_TRPLOTTRACE: ToggleTrace(); return true;
    case IDM_TRPLOTRESTART:
        // The menu's command comes here even while it is greyed.
        if (plot_.tracing()) {
            TrplotRestartTrace(plot_);
            InvalidateRect(plot_.map, nullptr, FALSE);
        }
        return true;
    case IDM_TRPLOTPANES:
        if (plot_.tracing())
            return true;
        plot_.hidePanes = !plot_.hidePanes;
        ShowPanes();
        SetMenuStates(plot_);
        dialog_.UpdateButtons();
        dialog_.Layout();
        UpdateWindow(dialog_.window());
        return true;
    case IDM_TRPLOTSELECTORS:
        plot_.showSelectors = !plot_.showSelectors;
        SetMenuStates(plot_);
        dialog_.ShowControls();
        dialog_.UpdateButtons();
        dialog_.Layout();
        return true;
    case IDM_TRPLOTRECOMPUTE:
        plot_.autoRecompute = !plot_.autoRecompute;
        SetMenuStates(plot_);
        dialog_.UpdateButtons();
        // Changes were not noted while the switch was off, so the map may be outdated and is
        // computed without waiting for one.
        if (plot_.autoRecompute)
            TrplotCompute(plot_);
        return true;
    default: return false;
    }
}

}  // namespace

LRESULT CALLBACK TrplotWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<TrplotWindow>(window, message, wParam, lParam);
}

}  // namespace qv
