// The 3D plot's MDI child and its dialog: the tool bar, the selectors, the legend, the rotation and the bus.
#include <array>

#include "analyzers/grid_plots.h"
#include "analyzers/logic/plot_variables.h"
#include "analyzers/plot3d.h"
#include "analyzers/plot3d_record.h"
#include "base/text.h"
#include "engine/api/bus_messages.h"
#include "model/records/project.h"
#include "model/records/variable_list.h"
#include "platform/controls/bitmap_toolbar.h"
#include "platform/kestil/buttons.h"
#include "platform/win/dialog.h"
#include "platform/win/dialog_host.h"
#include "platform/win/gdi.h"
#include "platform/win/input.h"
#include "platform/win/message_loop.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "resources/ids/messages.h"
#include "resources/ids/plots.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/layout.h"
#include "shell/services/menus.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

// Runs the window of one 3D plot: an MDI child that hosts a dialog with a tool bar, selectors, a
// drawing area and a colour legend. Clicks, popup commands, timer ticks and bus messages change
// the Plot3d record, then either mark its grid for computing again or drop only its picture, and
// invalidate the area, which paints later. The rotation state decides which buttons are enabled,
// so it must be set before the buttons are refreshed. On closing, the dialog is destroyed before
// the record is removed from the list.
constexpr UINT_PTR kRotationTimer = 0;
// Posted by Plot3dStopRotation, so that the buttons are refreshed only after the paint that is
// under way has returned.
constexpr UINT kShowControls = WM_APP + 1;
// In milliseconds. Windows merges timer messages that wait, so slow drawing makes the plot turn
// more slowly instead of piling up ticks.
constexpr UINT kRotationPeriod = 55;
constexpr int kMargin = 15;
constexpr int kLegendTop = 30;  // above the dialog's bottom
constexpr int kLegendLabelsHeight = 20;

constexpr ToolButton kButtons[] = {
    {IDC_3D_LEFT, "BMP_RO_LEFT", IDS_PLOT3D_FIRST_STATUS + 0, IDS_PLOT3D_FIRST_TIP + 0},
    {IDC_3D_RIGHT, "BMP_RO_RIGHT", IDS_PLOT3D_FIRST_STATUS + 1, IDS_PLOT3D_FIRST_TIP + 1},
    {IDC_3D_UP, "BMP_RO_UP", IDS_PLOT3D_FIRST_STATUS + 2, IDS_PLOT3D_FIRST_TIP + 2},
    {IDC_3D_DOWN, "BMP_RO_DOWN", IDS_PLOT3D_FIRST_STATUS + 3, IDS_PLOT3D_FIRST_TIP + 3},
    {IDC_3D_STOP, "BMP_RO_STOP", IDS_PLOT3D_FIRST_STATUS + 4, IDS_PLOT3D_FIRST_TIP + 4},
    {IDC_3D_INVERT, "BMP_3D_YTOGGLE_CHANGED", IDS_PLOT3D_FIRST_STATUS + 5, IDS_PLOT3D_FIRST_TIP + 5, true},
    {IDC_3D_SELECTORS, "BMP_COMBOBOX", IDS_PLOT3D_FIRST_STATUS + 6, IDS_PLOT3D_FIRST_TIP + 6, true},
    {IDC_3D_CURSOR, "BMP_3D_ARROW", IDS_PLOT3D_FIRST_STATUS + 7, IDS_PLOT3D_FIRST_TIP + 7},
    {IDC_3D_SCHEME, "BMP_PALETTE", IDS_PLOT3D_FIRST_STATUS + 8, IDS_PLOT3D_FIRST_TIP + 8, true},
    {IDC_3D_RECOMPUTE, "BMP_PAINT", IDS_PLOT3D_FIRST_STATUS + 9, IDS_PLOT3D_FIRST_TIP + 9},
    {IDC_3D_BACKGROUND, "BMP_BLIT", IDS_PLOT3D_FIRST_STATUS + 10, IDS_PLOT3D_FIRST_TIP + 10},
    {IDC_3D_TRACE, "BMP_TRACE", IDS_PLOT3D_FIRST_STATUS + 11, IDS_PLOT3D_FIRST_TIP + 11, true},
    {IDC_3D_CLEARTRACE, "BMP_RESET", IDS_PLOT3D_FIRST_STATUS + 12, IDS_PLOT3D_FIRST_TIP + 12},
    {IDC_3D_HELP, "BMP_HELP", IDS_PLOT3D_FIRST_STATUS + 13, IDS_PLOT3D_FIRST_TIP + 13, true},
};
// EnableButtons and OnCommand treat every id from here to kLastButton as a button, so the ids must
// stay consecutive and a new button must fall between these two.
constexpr int kFirstButton = IDC_3D_LEFT;
constexpr int kLastButton = IDC_3D_HELP;
constexpr int kSelectors[] = {IDC_3D_X, IDC_3D_Y, IDC_3D_OUTPUT, IDC_3D_STEP};
// The room after the last button, before the selectors on the same row.
constexpr int kSelectorsAfterBar = 32 + 32;

// The popup menu's commands and the controls that they stand for.
constexpr std::pair<int, int> kMenuCommands[] = {
    {IDM_3DROTATELEFT, IDC_3D_LEFT},       {IDM_3DROTATERIGHT, IDC_3D_RIGHT},     {IDM_3DTILTUP, IDC_3D_UP},
    {IDM_3DTILTDOWN, IDC_3D_DOWN},         {IDM_3DRECOMPUTE, IDC_3D_RECOMPUTE},   {IDM_3DTRACE, IDC_3D_TRACE},
    {IDM_3DCLEARTRACE, IDC_3D_CLEARTRACE}, {IDM_3DBACKGROUND, IDC_3D_BACKGROUND}, {IDM_3DPALETTE, IDC_3D_SCHEME},
    {IDM_3DSELECTORS, IDC_3D_SELECTORS},   {IDM_3DCURSOR, IDC_3D_CURSOR},
};

void Check(int command, bool checked) {
    CheckMenuItem(MenuGetPopup(POPUP_PLOT3D), command, checked ? MF_CHECKED : MF_UNCHECKED);
}

// The popup is found by its id alone, not by plot, so its ticks are those of whichever plot set
// them last; they have to be set again before it opens for another plot.
void SetMenuStates(const Plot3d& plot) {
    Check(IDM_3DSELECTORS, plot.view.showSelectors);
    Check(IDM_3DCURSOR, plot.view.showCursor);
    Check(IDM_3DRECOMPUTE, plot.autoRecompute);
    Check(IDM_3DBACKGROUND, plot.backgroundDraw);
    Check(IDM_3DTRACE, plot.traceOn);
    EnableMenuItem(MenuGetPopup(POPUP_PLOT3D), IDM_3DCLEARTRACE, plot.traceOn ? MF_ENABLED : MF_GRAYED);
}

int LineHeight() {
    return TextHeight(AppFont()) + 1;
}

class Plot3dDialog : public Dialog, private ProjectObserver {
public:
    explicit Plot3dDialog(Plot3d& plot) : Dialog("3D_PLOT", HELP_PLOT3D), plot_(plot) {}
    // DestroyWindow sends WM_DESTROY at once, and OnMessage is still this class's while this body
    // runs. Left to a base's destructor, the message would no longer reach the WM_DESTROY case
    // here.
    ~Plot3dDialog() override {
        AppProject().Unsubscribe(*this);
        if (window())
            DestroyWindow(window());
    }

    void StopRotation();
    SIZE MinTrackSize() const;

private:
    bool OnInit() override;
    bool OnCommand(int id, int notification) override;
    // A variable may be renamed, or its method changed, during a run.
    void OnVariableChanged(LingVar& variable, unsigned changes) override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::optional<LRESULT> OnBusMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCrispValue(const CrispValueRecord& record);
    void OnSetCrisp(const SetCrispCommand& command);
    void OnSetRange(LvId id);
    void OnRuleBaseChanged();

    void OnSelector(int id);
    void OnButton(int id, int notification);
    void OnTimer();
    void Tilt(int by);
    void StartRotation(Rotation rotation);
    void ViewChanged();
    void ToggleShown(bool& flag, int command);
    void Recompute();

    void ShowControls();
    bool ButtonEnabled(int id) const;
    void EnableButtons();
    void FillSelectors();
    void Layout();
    void Paint();
    void PaintLegend(HDC dc, const RECT& client) const;
    void UpdateButtons();

    Plot3d& plot_;
    BitmapToolBar bar_;
};

// ---- Opening

bool Plot3dDialog::OnInit() {
    plot_.dialog = window();
    PlotDialogAttach(window(), bar_, kButtons, kSelectors);
    AppProject().Subscribe(*this);
    plot_.area = Plot3dCreateArea(window(), plot_);
    FillSelectors();
    ShowControls();
    UpdateButtons();
    return true;
}

void Plot3dDialog::FillSelectors() {
    FillAxisSelectors(Item(IDC_3D_X), Item(IDC_3D_Y), Item(IDC_3D_OUTPUT), plot_.axes);
    const ItemList steps = List(IDC_3D_STEP);
    steps.Clear();
    // The entries must keep the order of kPlot3dSteps, because OnSelector uses the selected entry
    // as an index into that table.
    for (const double step : kPlot3dSteps) {
        const int entry = steps.Add(Format("%g %%", step));
        if (step == plot_.step)
            steps.Select(entry);
    }
}

// The changes are a set of flags, and those other than the name and the interface are ignored. The
// picture is drawn again from the grid as it stands; no new computation is asked for.
void Plot3dDialog::OnVariableChanged(LingVar&, unsigned changes) {
    if (!(changes & (kLvName | kLvInterface)))
        return;
    FillSelectors();
    Plot3dDropPicture(plot_);
    RedrawWindow(window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Plot3dDialog::ShowControls() {
    // The bar goes first, since ButtonEnabled asks whether it is shown and disables every button
    // when it is not.
    bar_.Show(PrefGet(PREF_TBPLOT3D) != 0);
    EnableButtons();
    for (const int id : kSelectors) {
        Enable(id, plot_.view.showSelectors);
        Show(id, plot_.view.showSelectors);
    }
}

// While the plot turns, only the stop, the colour scheme and help take clicks.
bool Plot3dDialog::ButtonEnabled(int id) const {
    if (!bar_.shown())
        return false;
    if (plot_.rotation != Rotation::None)
        return id == IDC_3D_STOP || id == IDC_3D_SCHEME || id == IDC_3D_HELP;
    switch (id) {
    case IDC_3D_STOP: return false;
    case IDC_3D_CLEARTRACE: return plot_.traceOn;
    case IDC_3D_UP: return plot_.view.tilt < kMaxTilt;
    case IDC_3D_DOWN: return plot_.view.tilt > 0;
    default: return true;
    }
}

// Each button goes straight to its state: one switched on and off again on the way flickers, and for a moment the
// stop button would be off while the tilt buttons still showed the state before.
void Plot3dDialog::EnableButtons() {
    for (int id = kFirstButton; id <= kLastButton; ++id)
        EnableWindow(Item(id), ButtonEnabled(id));
}

void Plot3dDialog::UpdateButtons() {
    bar_.SetPressed(IDC_3D_SELECTORS, plot_.view.showSelectors);
    bar_.SetPressed(IDC_3D_CURSOR, plot_.view.showCursor);
    bar_.SetPressed(IDC_3D_RECOMPUTE, plot_.autoRecompute);
    bar_.SetPressed(IDC_3D_BACKGROUND, plot_.backgroundDraw);
    bar_.SetPressed(IDC_3D_TRACE, plot_.traceOn);
    bar_.SetPicture(IDC_3D_INVERT, plot_.view.invertOutput ? "BMP_3D_YTOGGLE" : "BMP_3D_YTOGGLE_CHANGED");
}

// ---- Layout and painting

void Plot3dDialog::Layout() {
    const RECT client = ClientRect(window());
    const int width = Width(client);
    const RECT selector = WindowRect(Item(IDC_3D_X));
    const int w = Width(selector);
    const int h = Height(selector);
    const int w4 = Width(WindowRect(Item(IDC_3D_STEP)));
    const int fontHeight = TextHeight(AppFont());
    const bool bar = bar_.shown();
    // The gap is at most 10 and shrinks with the dialog. Selectors 100 wide and a step box of 60
    // give, at a width of 405, (405 - 330 - 60) / 3 = 5; at 500 the result of 36 is cut to 10. The
    // 30 is the margin on both sides.
    const int gap = std::min(10, (width - (3 * w + 30) - w4) / 3);

    int x = kMargin;
    int y = 5;
    bool twoRows = false;
    // The selectors share the bar's row only if all fit behind its last button. With the sizes
    // above, a gap of 10 and barEnd at 500, that takes a width of 500 + 300 + 40 + 60 = 900. The
    // choice does not look at showSelectors, so with the bar shown, hiding the selectors leaves
    // the area's size as it was.
    if (bar) {
        const int barEnd = RectInParent(Item(IDC_3D_HELP)).left + kSelectorsAfterBar;
        if (width < 3 * w + 4 * gap + barEnd + w4) {
            twoRows = true;
            y = BitmapToolBar::kHeight - 1;
        } else {
            x = barEnd;
            y = 3;
        }
    }
    if (plot_.view.showSelectors) {
        for (int i = 0; i < 3; ++i)
            PlaceWindow(Item(kSelectors[i]), {x + i * (w + gap), y, x + i * (w + gap) + w, y + h}, false);
        PlaceWindow(Item(IDC_3D_STEP), {x + 3 * (w + gap), y, x + 3 * (w + gap) + w4, y + h}, false);
    }

    int top = fontHeight;
    int height = Height(client) - fontHeight * 5 / 2 - h;
    if (twoRows) {
        // The area then ends 34 pixels above the bottom, 4 above the legend's boxes.
        top = y + h + 4;
        height = Height(client) - top - 34;
    } else if (bar || plot_.view.showSelectors) {
        top = fontHeight + h - 2;
        height = Height(client) - fontHeight * 7 / 2 - h;
    }
    // A very low window can make the height zero or negative, so one pixel is kept. The projection
    // follows because it depends on the area's new size, and the picture goes because it was drawn
    // for the old one.
    PlaceWindow(plot_.area, {kMargin, top, width - kMargin, top + std::max(height, 1)});
    Plot3dSetProjection(plot_);
    Plot3dDropPicture(plot_);
    InvalidateRect(window(), nullptr, TRUE);
}

SIZE Plot3dDialog::MinTrackSize() const {
    const RECT selector = WindowRect(Item(IDC_3D_X));
    // Selectors 100 wide and 24 high give 405 by 216: the margins, three selectors, and three
    // quarters of a selector's width for the step box and the gaps.
    return {30 + Width(selector) * 15 / 4, 9 * Height(selector)};
}

void Plot3dDialog::Paint() {
    const PaintDc dc(window());
    // Realised before anything is drawn, because the legend's brushes name entries of this
    // palette. Declared after dc, it is destroyed before the device context is released.
    const RealisedPalette palette(dc, AppPalette());
    const RECT client = ClientRect(window());
    bar_.DrawLines(dc);
    PaintLegend(dc, client);
}

// Sixteen boxes in the scheme's colours, with the output's values under their edges.
void Plot3dDialog::PaintLegend(HDC dc, const RECT& client) const {
    const Plot3dShared& shared = Plot3dResources();
    const int cw = Width(client);
    const int ch = Height(client);
    // Kept as a fraction so that rounding does not add up. At a client width of 500 a box is
    // 29.375 wide: the first runs from 15 to 45 and the second from 44 to 74. Neighbours share a
    // border line, because Rectangle leaves out its right edge.
    const double boxWidth = (cw - 2 * kMargin) / 16.0;
    const int lineHeight = LineHeight();
    for (int k = 0; k < kPlot3dColours; ++k) {
        const RECT box{static_cast<int>(kMargin + k * boxWidth), ch - kLegendTop,
                       static_cast<int>(kMargin + (k + 1) * boxWidth) + 1, ch - kMargin};
        // Scheme 2 and box 3 take brush 2 * 16 + 3 = 35. The scheme must be below kColourSchemes,
        // which Plot3dSetPalette and the scheme button see to.
        const Selected brush(dc, shared.schemeBrushes[plot_.scheme * kPlot3dColours + k].get());
        Rectangle(dc, box.left, box.top, box.right, box.bottom);
        DrawLine(dc, {box.left, ch - kMargin}, {box.left, ch - kMargin + lineHeight / 2});
    }
    DrawLine(dc, {cw - kMargin, ch - kMargin}, {cw - kMargin, ch - kMargin + lineHeight / 2});

    const LingVar* output = plot_.axes.output;
    if (!output)
        return;
    const double step = (output->max - output->min) / kPlot3dColours;
    std::vector<std::string> labels;
    std::vector<int> lengths;
    for (int k = 0; k <= kPlot3dColours; ++k) {
        labels.push_back(Plot3dFormatLabel(output->min + k * step));
        lengths.push_back(static_cast<int>(labels.back().size()));
    }
    // A variable without a range shows its ends only.
    const int spacing = step == 0 ? kPlot3dColours : Plot3dLegendDensity(lengths, cw);
    const Selected font(dc, AppFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    constexpr int kPixelsPerCharacter = 7;
    // A spacing of 4 draws labels 0, 4, 8, 12 and 16; the upper end gets its label only if the
    // spacing divides 16.
    for (int k = 0; k <= kPlot3dColours; k += spacing) {
        const int centre = static_cast<int>(kMargin + k * boxWidth);
        // The count includes the label's last character, which is cut off below, so a label of six
        // characters reserves 21 pixels on either side of its edge.
        const int half = kPixelsPerCharacter * lengths[k] / 2;
        DrawLabel(dc, std::string_view(labels[k]).substr(0, labels[k].size() - 1),
                  {centre - half, ch - lineHeight, centre + half, ch}, DT_CENTER);
    }
}

// ---- Commands

bool Plot3dDialog::OnCommand(int id, int notification) {
    if (id >= IDC_3D_X && id <= IDC_3D_STEP) {
        if (notification == CBN_SELCHANGE)
            OnSelector(id);
        return true;
    }
    // The buttons that take double clicks also tell of their focus.
    if (id >= kFirstButton && id <= kLastButton && (notification == BN_CLICKED || notification == BN_DOUBLECLICKED))
        OnButton(id, notification);
    return true;
}

// A selection equal to the current variable or step changes nothing.
void Plot3dDialog::OnSelector(int id) {
    bool changed = false;
    if (id == IDC_3D_STEP) {
        const int entry = List(IDC_3D_STEP).Selection();
        changed = entry >= 0 && kPlot3dSteps[entry] != plot_.step;
        if (changed)
            plot_.SetStep(kPlot3dSteps[entry]);
    } else if (LingVar* chosen = SelectedVariable(Item(id))) {
        LingVar*& axis = id == IDC_3D_X ? plot_.axes.x : id == IDC_3D_Y ? plot_.axes.y : plot_.axes.output;
        changed = axis != chosen;
        axis = chosen;
        if (changed && id == IDC_3D_OUTPUT) {
            RECT legend = ClientRect(window());
            legend.top = legend.bottom - kLegendLabelsHeight;
            InvalidateRect(window(), &legend, TRUE);
        }
    }
    if (!changed)
        return;
    if (plot_.trace)
        plot_.trace->Clear();
    // This does not ask autoRecompute: the grid no longer belongs to the chosen variables or step.
    Recompute();
    Plot3dDropPicture(plot_);
}

void Plot3dDialog::OnButton(int id, int notification) {
    switch (id) {
    case IDC_3D_LEFT:
    case IDC_3D_RIGHT:
        // Windows reports the first click of a double click as an ordinary one, so the plot has
        // turned one step already; this starts the timer and turns it another. The focus moves
        // because StartRotation has just disabled the clicked button.
        if (notification == BN_DOUBLECLICKED) {
            StartRotation(id == IDC_3D_LEFT ? Rotation::Left : Rotation::Right);
            SetFocus(Item(IDC_3D_STOP));
        }
        Plot3dRotate(plot_.view, id == IDC_3D_LEFT);
        return ViewChanged();
    case IDC_3D_UP:
    case IDC_3D_DOWN: {
        const bool up = id == IDC_3D_UP;
        // Popup commands arrive here without asking whether the button is enabled, so the limits
        // are tested again to keep the tilt between 0 and kMaxTilt.
        const bool possible = up ? plot_.view.tilt < kMaxTilt : plot_.view.tilt > 0;
        if (notification == BN_DOUBLECLICKED) {
            if (possible)
                StartRotation(up ? Rotation::Up : Rotation::Down);
            return;
        }
        if (possible)
            Tilt(up ? kTiltStep : -kTiltStep);
        return ViewChanged();
    }
    case IDC_3D_STOP: StopRotation(); return;
    case IDC_3D_INVERT:
        plot_.view.invertOutput = !plot_.view.invertOutput;
        UpdateButtons();
        return ViewChanged();
    case IDC_3D_SELECTORS: return ToggleShown(plot_.view.showSelectors, IDM_3DSELECTORS);
    case IDC_3D_CURSOR: return ToggleShown(plot_.view.showCursor, IDM_3DCURSOR);
    case IDC_3D_SCHEME:
        // After the last scheme comes the first again. The grid holds colour numbers that do not
        // depend on the scheme, so a redraw is enough; it covers the whole dialog because the
        // legend uses the same colours.
        plot_.scheme = (plot_.scheme + 1) % kColourSchemes;
        Plot3dDropPicture(plot_);
        RedrawWindow(window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        return;
    case IDC_3D_RECOMPUTE:
        plot_.autoRecompute = !plot_.autoRecompute;
        Check(IDM_3DRECOMPUTE, plot_.autoRecompute);
        // Changes skipped while this was off may have left the grid out of date, so switching it
        // on asks for a computation at once.
        if (plot_.autoRecompute)
            Recompute();
        return UpdateButtons();
    case IDC_3D_BACKGROUND:
        plot_.backgroundDraw = !plot_.backgroundDraw;
        Check(IDM_3DBACKGROUND, plot_.backgroundDraw);
        return UpdateButtons();
    case IDC_3D_TRACE:
        plot_.traceOn = !plot_.traceOn;
        if (plot_.traceOn)
            plot_.trace.emplace();
        else
            plot_.trace.reset();
        SetMenuStates(plot_);
        ShowControls();
        UpdateButtons();
        InvalidateRect(plot_.area, nullptr, FALSE);
        return;
    case IDC_3D_CLEARTRACE:
        // Only a running trace can be cleared: the menu's command comes here even while it is greyed.
        if (plot_.trace) {
            plot_.trace->Clear();
            InvalidateRect(plot_.area, nullptr, FALSE);
        }
        return;
    case IDC_3D_HELP: OnHelp(); return;
    }
}

// Callers first test that there is room. At a limit the button for that direction has just been
// disabled, so the focus moves to the opposite one; otherwise the keyboard could be left on a
// disabled button.
void Plot3dDialog::Tilt(int by) {
    plot_.view.tilt += by;
    EnableWindow(Item(IDC_3D_UP), ButtonEnabled(IDC_3D_UP));
    EnableWindow(Item(IDC_3D_DOWN), ButtonEnabled(IDC_3D_DOWN));
    if (plot_.view.tilt >= kMaxTilt && bar_.shown())
        SetFocus(Item(IDC_3D_DOWN));
    if (plot_.view.tilt <= 0 && bar_.shown())
        SetFocus(Item(IDC_3D_UP));
}

// Turning, tilting and inverting change only how the grid is projected, so the computed values
// stay and the engine is not asked.
void Plot3dDialog::ViewChanged() {
    Plot3dSetProjection(plot_);
    Plot3dDropPicture(plot_);
    InvalidateRect(plot_.area, nullptr, FALSE);
}

void Plot3dDialog::ToggleShown(bool& flag, int command) {
    flag = !flag;
    Check(command, flag);
    ShowControls();
    UpdateButtons();
    Layout();
    // The cursor and the markers are drawn into the area, which a layout of the same size does not repaint.
    InvalidateRect(plot_.area, nullptr, FALSE);
    UpdateWindow(window());
}

// Computes nothing itself: it sets the flag and invalidates the area, so several calls before the
// next paint ask for one computation only.
void Plot3dDialog::Recompute() {
    plot_.recompute = true;
    Plot3dSetProjection(plot_);
    InvalidateRect(plot_.area, nullptr, FALSE);
}

// ---- The automatic rotation

void Plot3dDialog::StartRotation(Rotation rotation) {
    // Its pictures count a press of Esc since the one before; the first, since the rotation started.
    EscapePoll{};
    plot_.rotation = rotation;
    // Must come after rotation is set, because ButtonEnabled reads it to leave just stop, scheme
    // and help.
    EnableButtons();
    SetTimer(window(), kRotationTimer, kRotationPeriod, nullptr);
}

void Plot3dDialog::StopRotation() {
    KillTimer(window(), kRotationTimer);
    plot_.rotation = Rotation::None;
    ShowControls();
}

void Plot3dDialog::OnTimer() {
    switch (plot_.rotation) {
    case Rotation::Left:
    case Rotation::Right: Plot3dRotate(plot_.view, plot_.rotation == Rotation::Left); break;
    case Rotation::Up:
    case Rotation::Down: {
        const bool up = plot_.rotation == Rotation::Up;
        plot_.view.tilt += up ? kTiltStep : -kTiltStep;
        // The last step is still drawn by ViewChanged below. StopRotation comes before SetFocus
        // because it enables the opposite button, which was off while the plot tilted.
        if (up ? plot_.view.tilt >= kMaxTilt : plot_.view.tilt <= 0) {
            StopRotation();
            SetFocus(Item(up ? IDC_3D_DOWN : IDC_3D_UP));
        }
        break;
    }
    // KillTimer does not remove a WM_TIMER that is already queued, so one may still arrive after
    // the stop.
    case Rotation::None: KillTimer(window(), kRotationTimer); return;
    }
    ViewChanged();
}

// ---- The bus

std::optional<LRESULT> Plot3dDialog::OnBusMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case DBGM_CRISPVALUE: OnCrispValue(BusRecord<CrispValueRecord>(lParam)); break;
    case DBGM_SETCRISP: OnSetCrisp(BusRecord<SetCrispCommand>(wParam)); break;
    case DBGM_SETRANGE: OnSetRange(BusRecord<SetRangeCommand>(wParam).lvId); break;
    case DBGM_SETDEFUZZ: OnRuleBaseChanged(); break;
    default:
        if (!PlotGridOutdatedBy(message, wParam))
            return std::nullopt;
        OnRuleBaseChanged();
    }
    return 0;
}

void Plot3dDialog::OnCrispValue(const CrispValueRecord& record) {
    const LingVar* variable = LvListFindById(AppProject(), record.lvId);
    // An unknown id must end here, since a null variable would equal an axis that has none.
    if (!variable)
        return;
    const PlotAxes& axes = plot_.axes;
    if (variable == axes.x || variable == axes.y || variable == axes.output) {
        if (variable != axes.output)
            Plot3dAddTracePoint(plot_);
        Plot3dMoveCursor(plot_);
    } else if (variable->kind == ITFC_KIND_INPUT && plot_.autoRecompute) {
        // The grid varies x and y only, so a new value of another input puts the whole of it out
        // of date.
        Recompute();
    }
}

void Plot3dDialog::OnSetCrisp(const SetCrispCommand& command) {
    if (!plot_.autoRecompute && !plot_.trace)
        return;
    // The first entry for a variable other than x and y decides: values for x and a third input
    // ask for at most one computation and add no trace point, while x and y alone add a point.
    for (const SetCrispCommand::Entry& entry : command.values) {
        if (entry.lvId != plot_.axes.x->id && entry.lvId != plot_.axes.y->id) {
            if (plot_.autoRecompute)
                Recompute();
            return;
        }
    }
    Plot3dAddTracePoint(plot_);
}

void Plot3dDialog::OnSetRange(LvId id) {
    const PlotAxes& axes = plot_.axes;
    const bool output = id == axes.output->id;
    const bool input = id == axes.x->id || id == axes.y->id;
    // The old points no longer fit the new range, so the trace is cleared even with automatic
    // recomputing off. A new output range also repaints the dialog below, because the legend's
    // numbers are worked out from it.
    if (plot_.trace && (input || output))
        plot_.trace->Clear();
    if (plot_.autoRecompute && (input || output)) {
        Recompute();
        if (output)
            InvalidateRect(window(), nullptr, TRUE);
    }
}

void Plot3dDialog::OnRuleBaseChanged() {
    if (plot_.autoRecompute)
        Recompute();
}

// ---- Messages

std::optional<LRESULT> Plot3dDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (auto answer = OnBusMessage(message, wParam, lParam))
        return answer;
    switch (message) {
    case WM_SIZE: Layout(); return 0;
    case WM_PAINT: Paint(); return 0;
    case WM_DRAWITEM: return bar_.DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_TIMER: OnTimer(); return 0;
    case kShowControls: ShowControls(); return 0;
    case WMU_PLOTBKCHANGED:
        Plot3dDropPicture(plot_);
        InvalidateRect(plot_.area, nullptr, FALSE);
        return 0;
    case WMU_TBPLOT3D:
        // The bar takes its new state from the preference first, as Layout asks whether it is
        // shown.
        ShowControls();
        Layout();
        return 0;
    case WM_DESTROY:
        AppProject().Unsubscribe(*this);
        KillTimer(window(), kRotationTimer);
        Engine().DBGControlLogoffWindow(window());
        return std::nullopt;
    default: return PlotDialogMessage(window(), message, wParam, lParam);
    }
}

// ---- The MDI child

class Plot3dWindow : public DialogHost {
public:
    using Params = Plot3dParams;
    explicit Plot3dWindow(const Params& params) : plot_(*params.plot), dialog_(*params.plot) {}

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    friend std::optional<LRESULT> qv::GridPlotWindowMessage<>(Plot3dWindow&, HWND, HMENU, UINT, WPARAM, LPARAM);
    void OnCreate();
    bool OnCommand(int command);
    void ShowMenuStates() const { SetMenuStates(plot_); }

    Plot3d& plot_;
    Plot3dDialog dialog_;
};

LRESULT Plot3dWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (const std::optional<LRESULT> answer =
            GridPlotWindowMessage(*this, window(), MenuGetPopup(POPUP_PLOT3D), message, wParam, lParam))
        return *answer;
    switch (message) {
    // Windows tells a parent of its destruction before its children, so the dialog would otherwise
    // still be alive when its record goes.
    case WM_DESTROY:
        // The dialog and the drawing area use the record, which goes with the plot.
        DestroyWindow(dialog_.window());
        Plot3dRemove(window());
        return 0;
    }
    // The default handling fills in the MDI child's sizes first, and the minimum is then replaced.
    // The message can come before OnCreate has made the dialog, hence the test of its window.
    const LRESULT result = Default(message, wParam, lParam);
    if (message == WM_GETMINMAXINFO && dialog_.window()) {
        const SIZE size = dialog_.MinTrackSize();
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {size.cx, size.cy};
    }
    return result;
}

void Plot3dWindow::OnCreate() {
    plot_.window = window();
    Host(dialog_);
    if (!(PrefGet(PREF_SAVEWINCONFIG) && LayoutIsApplying()))
        GrowToHold(dialog_.MinTrackSize());
    PlaceWindow(dialog_.window(), ClientRect(window()));
}

bool Plot3dWindow::OnCommand(int command) {
    if (command == IDM_HELPWINDOW) {
        AppHelp(window(), HELP_PLOT3D);
        return true;
    }
    for (const auto& [menu, control] : kMenuCommands) {
        if (menu == command) {
            // A high word of 0 is BN_CLICKED, so a popup command runs the same code as one click
            // on the button. It goes to the dialog, not to the button, and so works while the
            // button is disabled.
            SendMessageA(dialog_.window(), WM_COMMAND, control, 0);
            return true;
        }
    }
    return false;
}

}  // namespace

LRESULT CALLBACK Plot3dWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<Plot3dWindow>(window, message, wParam, lParam);
}

// Esc may stop the rotation in the middle of a paint, which must not lay the dialog out.
void Plot3dStopRotation(Plot3d& plot) {
    KillTimer(plot.dialog, kRotationTimer);
    plot.rotation = Rotation::None;
    // The buttons keep their rotating state until this message is handled. PostMessageA returns at
    // once, where SendMessageA would run ShowControls within the paint.
    PostMessageA(plot.dialog, kShowControls, 0, 0);
}

}  // namespace qv
