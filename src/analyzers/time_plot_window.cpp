// The window of a time plot: an MDI child around the dialog TIMEPLOT, which holds the tool bar, the plot area, the
// band cursor of file mode and the list of curves, and takes the samples from the debug bus.
#include <algorithm>
#include <iterator>

#include "analyzers/plot_windows.h"
#include "analyzers/time_plot.h"
#include "analyzers/time_plot_record.h"
#include "debug/controller.h"
#include "debug/file_mode.h"
#include "debug/policy.h"
#include "editors/variables/variable_editor.h"
#include "engine/api/bus_messages.h"
#include "model/records/colour_table.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "model/records/term.h"
#include "model/records/variable_list.h"
#include "platform/controls/bitmap_toolbar.h"
#include "platform/kestil/buttons.h"
#include "platform/kestil/frame.h"
#include "platform/win/controls.h"
#include "platform/win/dialog_host.h"
#include "platform/win/gdi.h"
#include "platform/win/message_loop.h"
#include "platform/win/module.h"
#include "platform/win/mouse_drag.h"
#include "platform/win/picture.h"
#include "resources/ids/commands.h"
#include "resources/ids/time_plot.h"
#include "shell/services/analyzer_tree.h"
#include "shell/services/app.h"
#include "shell/services/class_names.h"
#include "shell/services/colour_dialog.h"
#include "shell/services/engine.h"
#include "shell/services/layout.h"
#include "shell/services/menus.h"
#include "shell/services/preferences.h"

namespace qv {

namespace {

// Where the menu opens, in the window's own coordinates, when it is asked for by command and there
// is no mouse position.
constexpr POINT kKeyboardMenuPoint = {30, 30};
constexpr int kBandRoom = 40;               // the plot keeps at least this much above the band of record labels
constexpr int kSmallestBand = 3;            // what a band that fell below nothing becomes
constexpr SIZE kBandCursorSize = {12, 12};  // of its picture
// The part of the dialog that a relayout repaints lies below the tool bar.
constexpr int kToolBarRoom = 28;
constexpr int kMinRows = 12;  // of text, that the window keeps at its smallest

// The status texts and tips are numbered in the order of the buttons over both tables, with this
// one as 0. A button inserted between others shifts the strings of those after it.
const ToolButton kFirstButton[] = {
    {IDC_TPLOT_CONFIGURE, "BMP_TP_CONFIG", IDS_TPLOT_FIRST_STATUS, IDS_TPLOT_FIRST_TIP},
};
// They follow the zoom box.
const ToolButton kOtherButtons[] = {
    {IDC_TPLOT_ZOOMIN, "BMP_TP_ZOOMPLUS", IDS_TPLOT_FIRST_STATUS + 1, IDS_TPLOT_FIRST_TIP + 1, true},
    {IDC_TPLOT_ZOOMOUT, "BMP_TP_ZOOMMINUS", IDS_TPLOT_FIRST_STATUS + 2, IDS_TPLOT_FIRST_TIP + 2},
    {IDC_TPLOT_RESET, "BMP_RESET", IDS_TPLOT_FIRST_STATUS + 3, IDS_TPLOT_FIRST_TIP + 3, true},
    {IDC_TPLOT_FREEZE, "BMP_TP_FREEZE", IDS_TPLOT_FIRST_STATUS + 4, IDS_TPLOT_FIRST_TIP + 4},
    {IDC_TPLOT_SHOWLIST, "BMP_HIDELB", IDS_TPLOT_FIRST_STATUS + 5, IDS_TPLOT_FIRST_TIP + 5},
    {IDC_TPLOT_INPUTS, "BMP_TP_INSERT_IN", IDS_TPLOT_FIRST_STATUS + 6, IDS_TPLOT_FIRST_TIP + 6, true},
    {IDC_TPLOT_OUTPUTS, "BMP_TP_INSERT_OUT", IDS_TPLOT_FIRST_STATUS + 7, IDS_TPLOT_FIRST_TIP + 7},
    {IDC_TPLOT_HELP, "BMP_HELP", IDS_TPLOT_FIRST_STATUS + 8, IDS_TPLOT_FIRST_TIP + 8, true},
};
constexpr int kFirstButtonX = 4;
// One pixel to the right of the zoom box, which ends at 90.
constexpr int kOtherButtonsX = 91;
// The height covers the opened drop-down list too, as is usual for a combo box, and not just the
// visible field.
constexpr RECT kZoomBox = {46, 3, 90, 91};
constexpr int kButtonSize = 22;

// What the buttons send to the MDI window.
constexpr std::pair<int, int> kButtonCommands[] = {
    {IDC_TPLOT_CONFIGURE, IDM_TPLOTCONFIGURE},
    {IDC_TPLOT_RESET, IDM_TPLOTRESET},
    {IDC_TPLOT_HELP, IDM_HELPWINDOW},
};

// The metrics of the shared font, on which the layout rests.
struct FontMetrics {
    int height;
    int charWidth;
    int maxCharWidth;
    int leading;
};
FontMetrics SharedFontMetrics() {
    const ClientDc dc(nullptr);
    // A null window gives the context of the screen, so the metrics can be had before any window
    // of the plot exists.
    const Selected font(dc, AppFont());
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    return {metrics.tmHeight, metrics.tmAveCharWidth, metrics.tmMaxCharWidth, metrics.tmExternalLeading};
}

// Asked anew on each use, but the dialog decides on the band cursor only once, when it is created.
bool FileMode() {
    return DbgGetMode() == DBGMODE_FILE;
}

// ---- The band cursor of file mode, which sets the height of the record labels

class BandCursor : public Window {
private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void BeginDrag(POINT point);
    void Drag(POINT point);
    void EndDrag(POINT point);

    UniqueBitmap picture_;
    MouseDrag drag_;
    // The mouse's last height in screen coordinates, from which Drag measures the next movement.
    int lastY_ = 0;
};

LRESULT BandCursor::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: picture_ = UtLoadBitmap("BMP_TPLOT_CUR"); return 0;
    case WM_PAINT: {
        const PaintDc dc(window());
        DrawPicture(dc, picture_.get(), {0, 0});
        return 0;
    }
    case WM_LBUTTONDOWN: BeginDrag(PointFrom(lParam)); return 0;
    case WM_MOUSEMOVE: Drag(PointFrom(lParam)); return 0;
    case WM_LBUTTONUP: EndDrag(PointFrom(lParam)); return 0;
    // The system sends this when the window must give up the mouse, for example because a dialog
    // box opens. Without ending the drag, later mouse moves would go on changing the band.
    case WM_CANCELMODE: drag_.End(); return Default(message, wParam, lParam);
    case WM_KEYDOWN: return drag_.OnKeyDown(window(), wParam) ? 0 : Default(message, wParam, lParam);
    case WM_KEYUP: drag_.OnKeyUp(); return 0;
    default: return Default(message, wParam, lParam);
    }
}

void BandCursor::BeginDrag(POINT point) {
    const TimePlot* plot = TplotOfWindow(window());
    if (!plot || !plot->dialog)
        return;
    const RECT area = WindowRect(TplotArea(*plot));
    // How far the mouse grabbed the cursor from its middle. In a cursor 12 high the middle is 6,
    // so a grab at 8 gives 2.
    const int offset = point.y - (Height(ClientRect(window())) + 1) / 2;
    const POINT screen = ToScreen(window(), point);
    // The drag is confined to a rectangle one pixel wide, so it runs only up and down. Shifting
    // the limits by the offset makes the cursor's middle, not the mouse, stop at kBandRoom below
    // the top of the area or at its bottom.
    drag_.Begin(window(), {screen.x, area.top + kBandRoom + offset, screen.x + 1, area.bottom + offset + 1});
    lastY_ = screen.y;
}

// The cursor moves with the mouse, so its own coordinates would not tell how far the mouse went.
void BandCursor::Drag(POINT point) {
    if (!drag_.active())
        return;
    const int y = ToScreen(window(), point).y;
    const int d = y - lastY_;
    TimePlot* plot = TplotOfWindow(window());
    if (d == 0 || !plot || !plot->dialog)
        return;
    // Taken over only once the plot has been found and the mouse has really moved, so each
    // movement is counted exactly once.
    lastY_ = y;
    TplotSetBand(*plot, d);
    const RECT area = RectInParent(TplotArea(*plot));
    const RECT rect = RectInParent(window());
    // Placed by the height that TplotSetBand settled on, not by the mouse. When the height is
    // clamped, the cursor stays on the band's edge.
    UtMoveWindow(window(), {rect.left, area.bottom - Height(rect) / 2 - plot->bandHeight});
}

void BandCursor::EndDrag(POINT point) {
    if (!drag_.active())
        return;
    // The last stretch of the movement is applied before End, because Drag does nothing once the
    // drag is over.
    Drag(point);
    drag_.End();
    InvalidateRect(window(), nullptr, TRUE);
}

}  // namespace

// ---- Band height

void TplotSetBand(TimePlot& plot, int d) {
    const HWND area = TplotArea(plot);
    // An area lower than kBandRoom leaves no room for a band, and the limit is then 0 instead of
    // negative.
    const int limit = std::max(Height(ClientRect(area)) - kBandRoom, 0);
    // Moving down makes `d` positive and the band smaller. In an area 200 high the limit is 160,
    // so a band of 150 dragged up by 20 becomes 160, not 170.
    plot.bandHeight = std::clamp(plot.bandHeight - d, 0, limit);
    // The plot rectangle depends on the band height, so it is fetched after the change, and the
    // curves are then scaled to its new top and bottom.
    const RECT r = TplotGetPlotRect(area, plot);
    plot.Rescale(r.top, r.bottom);
    InvalidateRect(area, nullptr, TRUE);
    const RECT inDialog = RectInParent(area);
    // The axis is painted by the dialog, to the left of the area, so repainting the area alone
    // would leave the old scale standing. The strip also takes in 10 pixels below the area.
    const RECT left{0, inDialog.top, inDialog.left, inDialog.bottom + 10};
    InvalidateRect(plot.dialog, &left, TRUE);
}

namespace {

// ---- The dialog

class TimePlotDialog : public Dialog {
public:
    TimePlotDialog() : Dialog("TIMEPLOT", HELP_TPLOT) {}

    void Layout();
    void ShowList(bool shown);
    void UpdatePressed();

private:
    bool OnInit() override;
    bool OnCommand(int id, int notification) override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::optional<LRESULT> OnBusMessage(TimePlot& plot, UINT message, WPARAM wParam, LPARAM lParam);

    // Looked up on each use and not kept, because a run that ends can close the plots. It can be
    // null, as most callers check.
    TimePlot* Plot() const { return TplotOfWindow(window()); }
    void OnDestroy();
    void DrawListEntry(const DRAWITEMSTRUCT& item) const;
    void ApplyZoom(int index);
    void InsertVariables(bool inputs);
    // SendMessage returns only when the MDI window has carried out the command, so the plot's
    // flags are already the new ones when OnCommand updates the buttons.
    void SendToFrame(int command) const { SendMessageA(GetParent(window()), WM_COMMAND, command, 0); }

    void OnSetCrisp(TimePlot& plot, const SetCrispCommand& command);
    void OnSetFuzzy(TimePlot& plot, const SetFuzzyCommand& command);
    void OnValue(TimePlot& plot, const LingVar& variable);

    BitmapToolBar bar_;
    ItemList zoom_{nullptr};
};

bool TimePlotDialog::OnInit() {
    TimePlot* plot = Plot();
    // This comes first because TplotArea, TplotFitList and the other functions reach the controls
    // through this handle and treat a plot without it as one that has no window.
    plot->dialog = window();
    Engine().DBGControlLogonWindow(window(), LOGON_AUTO_LOGOFF);

    // The size is only a placeholder until Layout puts the area in its place.
    UtCreateWindow(kTimePlotAreaClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_BORDER, {0, 0, 100, 100},
                   window(), IDC_TPLOT_AREA);
    UtCreateWindow(kTimePlotBandClass, "", WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP, {}, window(), IDC_TPLOT_BAND);
    if (!FileMode()) {
        // Being disabled is what counts later: Layout reads the enabled state to decide whether
        // the cursor gets any room.
        Show(IDC_TPLOT_BAND, false);
        EnableWindow(Item(IDC_TPLOT_BAND), FALSE);
    }
    const FontMetrics font = SharedFontMetrics();
    // TplotFitList reads this row height back to tell whether the list needs a scroll bar, so it
    // has to be set before the call at the end.
    SendMessageA(Item(IDC_TPLOT_ITEMS), LB_SETITEMHEIGHT, 0, font.height + font.leading);
    SetFont(Item(IDC_TPLOT_ITEMS), AppFont());
    UtSubclassListBox(Item(IDC_TPLOT_ITEMS));

    bar_.Attach(window(), kFirstButton, kFirstButtonX);
    bar_.Attach(window(), kOtherButtons, kOtherButtonsX);
    SubclassButton(Item(IDC_TPLOT_ZOOM), UtGetResInstance(), IDS_TPLOT_ZOOM_STATUS, IDS_TPLOT_ZOOM_TIP, false);
    PlaceWindow(Item(IDC_TPLOT_ZOOM), kZoomBox);
    zoom_ = List(IDC_TPLOT_ZOOM);
    for (const int step : kTimePlotZooms)
        zoom_.Add(Format("%d", step));
    // The box shows the step that the plot already has, so the plot itself is left unchanged here.
    zoom_.Select(TplotZoomIndex(plot->xStep()));
    bar_.Show(PrefGet(PREF_TBTIMEPLOT));
    Show(IDC_TPLOT_ZOOM, PrefGet(PREF_TBTIMEPLOT));
    UpdatePressed();
    TplotFitList(*plot);
    return true;
}

std::optional<LRESULT> TimePlotDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    TimePlot* plot = Plot();
    // Messages can arrive while the window has no plot, and they are then left unanswered.
    if (!plot)
        return std::nullopt;
    if (message >= DBGM_FIRST && message <= DBGM_LAST)
        return OnBusMessage(*plot, message, wParam, lParam);
    if (const std::optional<LRESULT> answer = AnalyzerDialogMouse(window(), message, wParam, lParam))
        return answer;
    switch (message) {
    case WM_SIZE:
        // A minimised window has no useful client area to lay out.
        if (wParam != SIZE_MINIMIZED)
            Layout();
        return 0;
    case WM_PAINT: {
        const PaintDc dc(window());
        bar_.DrawLines(dc);
        TplotPaintAxis(*plot, dc);
        return 0;
    }
    case WM_ERASEBKGND: return std::nullopt;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // Apart from the list, the owner-drawn controls of this dialog belong to the tool bar.
        if (item.CtlID == IDC_TPLOT_ITEMS)
            DrawListEntry(item);
        else
            bar_.DrawItem(item);
        return TRUE;
    }
    case WM_MOUSEMOVE: SLSetDefText(); return std::nullopt;
    case WMU_LISTENTER: SendToFrame(IDM_TPLOTCOLOUR); return 0;
    case WMU_PLOTBKCHANGED:
        // The brush belongs to the window class, so this changes the background of the areas of
        // all plots, though only this plot's area is redrawn here.
        SetClassLongPtrA(
            TplotArea(*plot), GCLP_HBRBACKGROUND,
            reinterpret_cast<LONG_PTR>(GetStockObject(PrefGet(PREF_PLOTBACKGROUND) ? BLACK_BRUSH : WHITE_BRUSH)));
        RedrawWindow(TplotArea(*plot), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return 0;
    case WMU_THICKLINESCHANGED:
    case WMU_GRIDCHANGED:
        RedrawWindow(TplotArea(*plot), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return 0;
    case WMU_TBTIMEPLOT:
        bar_.Show(PrefGet(PREF_TBTIMEPLOT));
        Show(IDC_TPLOT_ZOOM, PrefGet(PREF_TBTIMEPLOT));
        // Showing or hiding the tool bar moves everything below it, so the whole dialog is
        // repainted, the tool bar's strip included.
        TplotRelayout(*plot, true);
        return 0;
    case WM_DESTROY: OnDestroy(); return std::nullopt;
    default: return std::nullopt;
    }
}

void TimePlotDialog::OnDestroy() {
    if (DbgIsRunning())
        Engine().DBGControlLogoffWindow(window());
    // From here on the other functions see a plot without a window: TplotArea gives null and
    // TplotRelayout returns at once. The plot itself lives on until the MDI window drops it.
    if (TimePlot* plot = Plot())
        plot->dialog = nullptr;
    TreeUpdateAnalyzers(TREEANA_DELTIMEPLOT, 0);
}

bool TimePlotDialog::OnCommand(int id, int notification) {
    TimePlot* plot = Plot();
    if (!plot)
        return true;
    // Buttons with a command of their own go straight to the MDI window, so the menu and the
    // button run the same code.
    const auto button = std::ranges::find(kButtonCommands, id, &std::pair<int, int>::first);
    if (button != std::end(kButtonCommands)) {
        SendToFrame(button->second);
        return true;
    }
    switch (id) {
    case IDC_TPLOT_ZOOMIN:
        // The zoom stops at the last step. Without a selection, -1 + 1 gives the first entry.
        ApplyZoom(std::min(zoom_.Selection() + 1, static_cast<int>(kTimePlotZooms.size()) - 1));
        break;
    case IDC_TPLOT_ZOOMOUT: ApplyZoom(std::max(zoom_.Selection() - 1, 0)); break;
    case IDC_TPLOT_ZOOM:
        if (notification == CBN_SELCHANGE)
            ApplyZoom(zoom_.Selection());
        break;
    case IDC_TPLOT_FREEZE: SendToFrame(IDM_TPLOTFREEZE); break;
    case IDC_TPLOT_SHOWLIST: SendToFrame(IDM_TPLOTLIST); break;
    case IDC_TPLOT_INPUTS: InsertVariables(true); break;
    case IDC_TPLOT_OUTPUTS: InsertVariables(false); break;
    case IDC_TPLOT_ITEMS:
        if (notification == LBN_SELCHANGE) {
            // The axis depends on the selected curve, and Layout reads its width, so it is
            // recomputed before the relayout.
            TplotRecomputeAxis(*plot);
            TplotRelayout(*plot, false);
        } else if (notification == LBN_DBLCLK) {
            SendToFrame(IDM_TPLOTCOLOUR);
        }
        break;
    case IDM_DELETE: SendToFrame(IDM_DELETE); break;
    default: return false;
    }
    UpdatePressed();
    return true;
}

void TimePlotDialog::UpdatePressed() {
    if (const TimePlot* plot = Plot()) {
        bar_.SetPressed(IDC_TPLOT_FREEZE, plot->frozen);
        bar_.SetPressed(IDC_TPLOT_SHOWLIST, !plot->listHidden);
    }
}

void TimePlotDialog::ApplyZoom(int index) {
    TimePlot* plot = Plot();
    // Also turns away the -1 of an empty selection.
    if (index < 0 || index >= std::ssize(kTimePlotZooms))
        return;
    // Keeps the box in step when the change came from a zoom button. Selecting by program sends no
    // CBN_SELCHANGE, so this does not come back here.
    zoom_.Select(index);
    plot->SetXStep(kTimePlotZooms[static_cast<size_t>(index)]);
    InvalidateRect(TplotArea(*plot), nullptr, TRUE);
}

// The variables of the inputs or the outputs that the plot does not show yet, as value curves.
void TimePlotDialog::InsertVariables(bool inputs) {
    TimePlot* plot = Plot();
    const ItfcMethod excluded = inputs ? ITFC_IN_FUZZY : ITFC_OUT_NO;
    bool added = false;
    for (LingVar* variable : inputs ? AppProject().inputs() : AppProject().outputs()) {
        // A variable counts as shown even if only one of its terms has a curve, and then no value
        // curve is added for it.
        if (variable->method == excluded || plot->HasAnyOf(*variable))
            continue;
        // False means that the plot is full and the user has been told. The curves added before
        // that stay and are still laid out below.
        if (!TplotAddItem(*plot, {.variable = variable, .colour = variable->colour}))
            break;
        added = true;
    }
    if (!added)
        return;
    // The order matters: the axis follows the selection, which is why that comes first, and the
    // relayout uses both the list width and the axis width.
    TplotFitList(*plot);
    List(IDC_TPLOT_ITEMS).Select(0);
    TplotRecomputeAxis(*plot);
    // The older curves lose their samples too, so that old and new curves start together.
    TplotClearSamples(*plot);
    TplotRelayout(*plot, false);
}

void TimePlotDialog::ShowList(bool shown) {
    for (const int id : {IDC_TPLOT_CAPTION, IDC_TPLOT_ITEMS}) {
        Show(id, shown);
        EnableWindow(Item(id), shown);
    }
}

// Every length comes from the shared font, so that the plot fits any font the user has.
void TimePlotDialog::Layout() {
    TimePlot* plot = Plot();
    const RECT client = ClientRect(window());
    const FontMetrics font = SharedFontMetrics();
    const int th = font.height;
    const int cw = font.charWidth;
    // Half a text line and the height of a button. With a text height of 16 that makes 30, or 0
    // when the tool bar is hidden.
    const int tb = PrefGet(PREF_TBTIMEPLOT) ? th / 2 + kButtonSize : 0;

    const HWND band = Item(IDC_TPLOT_BAND);
    const bool bandShown = IsWindowEnabled(band);
    const SIZE bandSize = kBandCursorSize;
    // Example: a client 300 high with a text height of 16 and the tool bar shown gives 300 - 32 -
    // 4 - 30 = 234. The area then runs from 54 to 288 and leaves 12 below it. A tiny window still
    // gets one pixel.
    const int ph = std::max(Height(client) - 2 * th - th / 4 - tb, 1);
    int pw = Width(client) - 2 * cw - plot->axisWidth;
    if (!plot->listHidden)
        pw -= cw + plot->listWidth;
    // The list and the band cursor each take their own width and one character width from the
    // plot, and only while they are shown.
    if (bandShown)
        pw -= bandSize.cx + cw;
    pw = std::max(pw, 1);

    const int y = th + th / 2 + tb;
    PlaceWindow(TplotArea(*plot), {plot->axisWidth + cw, y, plot->axisWidth + cw + pw, y + ph});
    // Measured only after the area has been placed, since the rectangle follows from the area's
    // new size.
    const RECT r = TplotGetPlotRect(TplotArea(*plot), *plot);
    plot->Rescale(r.top, r.bottom);

    // Two character widths to the right of the area. When the list is shown and the width was not
    // raised to 1, the sums cancel out so that the list ends exactly at the right edge of the
    // client.
    int x = plot->axisWidth + 3 * cw + pw;
    if (bandShown) {
        // A window made lower squeezes the band. With an area 30 high the limit is -10, which the
        // next test turns into kSmallestBand.
        if (plot->bandHeight > ph - kBandRoom)
            plot->bandHeight = ph - kBandRoom;
        if (plot->bandHeight < 0)
            plot->bandHeight = kSmallestBand;
        // Puts the middle of the cursor on the band's upper edge. With the area's bottom at 288, a
        // band of 60 and a cursor 12 high, the top is 222 and the middle 228.
        const int top = y + ph - bandSize.cy / 2 - plot->bandHeight;
        PlaceWindow(band, {x, top, x + bandSize.cx, top + bandSize.cy});
        x += cw + bandSize.cx;
    }
    if (!plot->listHidden) {
        PlaceWindow(Item(IDC_TPLOT_ITEMS), {x, y, x + plot->listWidth, y + ph});
        UtMoveWindow(Item(IDC_TPLOT_CAPTION), {x, y - th - th / 4});
    }
}

// A selected entry in its curve's colour; the text in the colour that reads best on it.
void TimePlotDialog::DrawListEntry(const DRAWITEMSTRUCT& draw) const {
    const TimePlot* plot = Plot();
    // The number is -1 when an empty list is drawn for its focus. A row can also be beyond the
    // curves for a moment, because TplotAddItem adds the text to the list before the curve to the
    // plot.
    if (!plot || draw.itemID == static_cast<UINT>(-1) || static_cast<int>(draw.itemID) >= plot->size()) {
        if (draw.itemAction & ODA_FOCUS)
            DrawFocusRect(draw.hDC, &draw.rcItem);
        return;
    }
    // The row number serves as the curve's index, so list and plot must keep the same order.
    // TplotAddItem and TplotRemoveItem see to that.
    const TimePlotItem& item = plot->curves()[draw.itemID].item;
    const COLORREF colour = TplotItemColour(item);
    const bool selected = draw.itemState & ODS_SELECTED;
    const SavedDc saved(draw.hDC);
    const COLORREF background = selected ? colour : GetSysColor(COLOR_WINDOW);
    FillSolid(draw.hDC, draw.rcItem, background);
    // A rough brightness in which green counts most and blue least, with white at 2040. The limit
    // of 1020 is half of that: pure green gives 1275 and black text, pure red 510 and white text.
    const int weight = 2 * GetRValue(colour) + 5 * GetGValue(colour) + GetBValue(colour);
    SetTextColor(draw.hDC, selected ? (weight < 1020 ? RGB(255, 255, 255) : RGB(0, 0, 0)) : colour);
    SetBkMode(draw.hDC, TRANSPARENT);
    const Selected font(draw.hDC, AppFont());
    RECT text = draw.rcItem;
    text.left += 2;
    DrawTextA(draw.hDC, TplotItemText(item).c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (draw.itemAction & ODA_FOCUS || draw.itemState & ODS_FOCUS)
        DrawFocusRect(draw.hDC, &draw.rcItem);
}

// ---- The sample cycle

std::optional<LRESULT> TimePlotDialog::OnBusMessage(TimePlot& plot, UINT message, WPARAM wParam, LPARAM lParam) {
    // A frozen plot acknowledges the bus message but drops it, so what happens meanwhile is
    // missing from its curves.
    if (plot.frozen)
        return 1;
    switch (message) {
    case DBGM_SETCRISP: OnSetCrisp(plot, BusRecord<SetCrispCommand>(wParam)); break;
    case DBGM_SETFUZZY: OnSetFuzzy(plot, BusRecord<SetFuzzyCommand>(wParam)); break;
    case DBGM_COMPUTED:
        // A step is opened here if no set command has done so before.
        plot.OpenStepUnlessOpen();
        // A plot of inputs alone has nothing to wait for.
        if (plot.size() > 0 && plot.Count(ItemCategory::Computed) == 0 && plot.Count(ItemCategory::Rule) == 0 &&
            !DbgGetAddonRun() && DbgIsOperationAllowed(DBGOP_PCVALUES))
            TplotScroll(plot);
        break;
    case DBGM_CRISPVALUE:
    case DBGM_FUZZYVALUES: {
        // Without a record there is no variable to look up.
        if (!lParam)
            break;
        // Both messages carry the variable's id, but in different records, so the message decides
        // how the memory is read.
        const LvId id = message == DBGM_CRISPVALUE ? BusRecord<CrispValueRecord>(lParam).lvId
                                                   : BusRecord<TermValuesRecord>(lParam).lvId;
        const LingVar* variable = LvListFindById(AppProject(), id);
        if (!variable)
            break;
        // In an add-on run the first value that arrives opens the step, and those that follow join
        // it.
        if (DbgGetAddonRun())
            plot.OpenStepUnlessOpen();
        if (message == DBGM_CRISPVALUE) {
            if (const auto curve = plot.FindValue(*variable))
                plot.Store(*curve, BusRecord<CrispValueRecord>(lParam).value, true);
        } else {
            const TermValuesRecord& record = BusRecord<TermValuesRecord>(lParam);
            // Bounded by both counts, because the record and the project's variable need not agree
            // on the number of terms.
            for (int t = 0; t < record.count && t < std::ssize(variable->terms); ++t) {
                if (const auto curve = plot.FindTerm(*variable->terms[static_cast<size_t>(t)]))
                    plot.Store(*curve, record.values[t], true);
            }
        }
        // Reached even if the plot shows no curve of this variable, since a reported value can
        // still complete the step or release the pending rule values.
        OnValue(plot, *variable);
        break;
    }
    case DBGM_SETTERMPOINTS:
    case DBGM_SETINFERENCE:
    case DBGM_EDITRULE:
    case DBGM_SETDEFUZZ:
    case DBGM_RELOADRB:
        // The edit shows as a step of its own with a mark.
        plot.changedInStep = true;
        // Opened without asking whether a step is already open, and scrolled at once, so that the
        // mark does not wait for computed values.
        plot.OpenStep();
        TplotScroll(plot);
        break;
    case DBGM_SETRANGE:
        // Samples taken on the old range would not fit the new scale, so they go before the axis
        // is recomputed.
        TplotClearSamples(plot);
        TplotRecomputeAxis(plot);
        TplotRelayout(plot, false);
        break;
    default: return std::nullopt;
    }
    return 1;
}

void TimePlotDialog::OnSetCrisp(TimePlot& plot, const SetCrispCommand& command) {
    plot.OpenStepUnlessOpen();
    for (const SetCrispCommand::Entry& entry : command.values) {
        // Values of variables that are unknown or have no value curve are skipped. Store gets
        // false here for values that were set and true above for values that were reported.
        if (const LingVar* variable = LvListFindById(AppProject(), entry.lvId))
            if (const auto curve = plot.FindValue(*variable))
                plot.Store(*curve, entry.value, false);
    }
}

void TimePlotDialog::OnSetFuzzy(TimePlot& plot, const SetFuzzyCommand& command) {
    // The step is opened even if this plot shows nothing of the variable, as OnSetCrisp does too.
    plot.OpenStepUnlessOpen();
    const LingVar* variable = LvListFindById(AppProject(), command.lvId);
    if (!variable || !plot.HasAnyOf(*variable))
        return;
    for (const SetFuzzyCommand::Entry& entry : command.degrees) {
        // An index outside the variable's terms is skipped, and the other degrees are still
        // stored.
        if (entry.termIndex < 0 || entry.termIndex >= std::ssize(variable->terms))
            continue;
        if (const auto curve = plot.FindTerm(*variable->terms[static_cast<size_t>(entry.termIndex)]))
            plot.Store(*curve, entry.degree, false);
    }
}

void TimePlotDialog::OnValue(TimePlot& plot, const LingVar& variable) {
    TplotCheckScroll(plot);
    if (variable.kind != ITFC_KIND_INPUT && plot.rulesPending) {
        // Cleared before the fetch, so that the rule values are asked for once per request, at the
        // first value of a variable that is not an input.
        plot.rulesPending = false;
        TplotFetchRuleValues();
    }
}

// ---- The MDI window

class TimePlotWindow : public DialogHost {
private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCreate();
    bool OnCommand(int command);
    void ShowMenu(POINT point);
    void ChooseColour(TimePlot& plot);
    void CheckMenu(const TimePlot& plot) const;

    TimePlotDialog dialog_;
};

LRESULT TimePlotWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Tested before the switch, because a click that opens the menu can arrive as different
    // messages.
    if (const auto point = MenuClickPoint(message, wParam, lParam)) {
        ShowMenu(*point);
        return 0;
    }
    switch (message) {
    case WM_CREATE: OnCreate(); return 0;
    case WM_DESTROY:
        // Windows destroys child windows only after the parent's WM_DESTROY. Destroying the dialog
        // here lets its OnDestroy still find the plot, which TplotForget then removes.
        if (dialog_.window())
            DestroyWindow(dialog_.window());
        TplotForget(window());
        break;
    case WM_COMMAND:
        // A command that is not handled here goes on to the default procedure.
        if (OnCommand(LOWORD(wParam)))
            return 0;
        break;
    case WM_GETMINMAXINFO: {
        // The default handling fills in the structure first, and then only the smallest size is
        // replaced.
        const LRESULT result = Default(message, wParam, lParam);
        if (dialog_.window()) {
            const FontMetrics font = SharedFontMetrics();
            // Twice the width of the list's caption with one widest character added, so the
            // smallest window grows with the font.
            const int width = 2 * (Width(WindowRect(dialog_.Item(IDC_TPLOT_CAPTION))) + font.maxCharWidth);
            reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {width, kMinRows * font.height};
        }
        return result;
    }
    case WM_MDIACTIVATE:
        // `lParam` is the window being activated. The plots share one popup menu, so its check
        // marks are set anew for the plot that comes to the front.
        if (reinterpret_cast<HWND>(lParam) == window())
            if (const TimePlot* plot = TplotOfWindow(window()))
                CheckMenu(*plot);
        break;
    case WMU_GRIDCHANGED:
        if (const TimePlot* plot = TplotOfWindow(window()))
            InvalidateRect(TplotArea(*plot), nullptr, TRUE);
        return 0;
    }
    return Default(message, wParam, lParam);
}

void TimePlotWindow::OnCreate() {
    // The plot must already be registered for this window when WM_CREATE arrives, because the
    // pointer is used without a test.
    TimePlot* plot = TplotOfWindow(window());
    plot->changedInStep = false;
    Host(dialog_);
    // While a saved layout is being applied the window keeps its size. Otherwise it is fitted to
    // the dialog template.
    if (!(PrefGet(PREF_SAVEWINCONFIG) && LayoutIsApplying())) {
        const SIZE size = WindowSizeFor(templateSize());
        UtResizeWindow(window(), size.cx, size.cy);
    }
    dialog_.ShowList(!plot->listHidden);
    PlaceWindow(dialog_.window(), ClientRect(window()));
    // A relayout on top of the placement, so that the controls are arranged even if placing the
    // dialog did not change its size.
    TplotRelayout(*plot, false);
}

void TimePlotWindow::CheckMenu(const TimePlot& plot) const {
    const HMENU menu = MenuGetPopup(POPUP_TIMEPLOT);
    CheckMenuItem(menu, IDM_TPLOTFREEZE, MF_BYCOMMAND | (plot.frozen ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(menu, IDM_TPLOTLIST, MF_BYCOMMAND | (plot.listHidden ? MF_UNCHECKED : MF_CHECKED));
}

void TimePlotWindow::ShowMenu(POINT point) {
    const TimePlot* plot = TplotOfWindow(window());
    if (!plot || !dialog_.window())
        return;
    CheckMenu(*plot);
    const HWND list = dialog_.Item(IDC_TPLOT_ITEMS);
    // The click is in the coordinates of this window, so the list's rectangle is mapped into them
    // before the two are compared.
    const RECT listRect = MapRect(list, window(), ClientRect(list));
    // A hidden list keeps its rectangle, so its visibility has to be tested as well, or a click
    // there would open the wrong menu.
    if (!plot->listHidden && PtInRect(&listRect, point)) {
        const HMENU menu = MenuGetPopup(POPUP_TIMEPLOTITEM);
        // Colour and delete need a curve, so both are greyed while the plot has none.
        const UINT state = MF_BYCOMMAND | (plot->size() == 0 ? MF_GRAYED : MF_ENABLED);
        EnableMenuItem(menu, IDM_TPLOTCOLOUR, state);
        EnableMenuItem(menu, IDM_DELETE, state);
        MenuTrackPopup(window(), menu, point);
    } else {
        MenuTrackPopup(window(), MenuGetPopup(POPUP_TIMEPLOT), point);
    }
}

bool TimePlotWindow::OnCommand(int command) {
    TimePlot* plot = TplotOfWindow(window());
    if (!plot || !dialog_.window())
        return false;
    switch (command) {
    case IDM_TPLOTCONFIGURE:
    case IDM_PROPERTIES: TplotConfigure(window(), TplotNumberOfWindow(window())); break;
    case IDM_CONTEXTMENU: ShowMenu(kKeyboardMenuPoint); break;
    case IDM_TPLOTRESET: TplotClearSamples(*plot); break;
    case IDM_TPLOTLIST:
        plot->listHidden = !plot->listHidden;
        dialog_.ShowList(!plot->listHidden);
        TplotRelayout(*plot, false);
        break;
    // Only the flag changes here. OnBusMessage reads it before it handles a message.
    case IDM_TPLOTFREEZE: plot->frozen = !plot->frozen; break;
    case IDM_TPLOTCOLOUR: ChooseColour(*plot); break;
    case IDM_DELETE:
        // Nothing selected gives a negative number, and the command then does nothing.
        if (const int item = TplotSelectedItem(*plot); item >= 0)
            TplotRemoveItem(*plot, item);
        break;
    case IDM_HELPWINDOW: AppHelp(window(), HELP_TPLOT); break;
    default: return false;
    }
    CheckMenu(*plot);
    dialog_.UpdatePressed();
    return true;
}

void TimePlotWindow::ChooseColour(TimePlot& plot) {
    const int selected = TplotSelectedItem(plot);
    if (selected < 0)
        return;
    // A cancelled choice leaves the item, and its variable or term, as they were: black stays black, though the list
    // draws it grey.
    const std::optional<COLORREF> choice = ColourChoose(dialog_.window(), plot.ItemAt(selected).colour);
    // The box is modal, and the run may have ended meanwhile, closing every plot.
    TimePlot* still = TplotOfWindow(window());
    // Also covers a plot that holds fewer curves than before, where the remembered index would
    // point past the end.
    if (!choice || !still || selected >= still->size())
        return;
    const COLORREF chosen = *choice;
    TimePlotItem& item = still->ItemAt(selected);
    item.colour = chosen;
    // The colour goes back to the term or variable in the project, and the others that show it are
    // notified. A rule has neither, so its colour stays with the curve alone.
    if (item.IsTerm()) {
        item.term->colour = chosen;
        LvNotify(*item.variable, kLvTermShapes);
    } else if (item.IsValue()) {
        item.variable->colour = chosen;
        LvNotify(*item.variable, kLvLabel);
    }
    if (item.variable)
        if (const HWND editor = LvGetEditorWindow(*item.variable))
            InvalidateRect(editor, nullptr, TRUE);
    // The debug window needs repainting only if it exists and the preferences have it show
    // variables in their colours.
    if (item.variable && PrefGet(PREF_WATCHCOLORED) && DbgGetWindow())
        RedrawWindow(DbgGetWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    RedrawWindow(window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

}  // namespace

LRESULT CALLBACK TplotWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Before WM_CREATE there is no plot to measure.
    return Window::Procedure<TimePlotWindow>(window, message, wParam, lParam);
}

LRESULT CALLBACK TplotCursorWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<BandCursor>(window, message, wParam, lParam);
}

// Null without a dialog. InvalidateRect takes a null window to mean all windows, which is why
// TplotRemoveItem and TplotClearSamples test the dialog first.
HWND TplotArea(const TimePlot& plot) {
    return plot.dialog ? GetDlgItem(plot.dialog, IDC_TPLOT_AREA) : nullptr;
}

void TplotRelayout(const TimePlot& plot, bool full) {
    if (!plot.dialog)
        return;
    RECT client = ClientRect(plot.dialog);
    // The partial repaint spares the tool bar and a strip at the right as wide as the list's
    // caption, which reduces flicker.
    if (!full) {
        client.top = PrefGet(PREF_TBTIMEPLOT) ? kToolBarRoom : 0;
        client.right -= Width(WindowRect(GetDlgItem(plot.dialog, IDC_TPLOT_CAPTION)));
    }
    InvalidateRect(plot.dialog, &client, TRUE);
    const RECT size = ClientRect(plot.dialog);
    // Sent by hand because Windows reports only real changes of size, while here the list, the
    // axis or the tool bar may have changed inside the same window.
    SendMessageA(plot.dialog, WM_SIZE, SIZE_RESTORED, MAKELPARAM(Width(size), Height(size)));
}

int TplotSelectedItem(const TimePlot& plot) {
    return plot.dialog ? ItemList(GetDlgItem(plot.dialog, IDC_TPLOT_ITEMS)).Selection() : -1;
}

void TplotFitList(TimePlot& plot) {
    if (!plot.dialog)
        return;
    const HWND list = GetDlgItem(plot.dialog, IDC_TPLOT_ITEMS);
    // The caption stands above the list, so its width is the least the list can have.
    int width = Width(WindowRect(GetDlgItem(plot.dialog, IDC_TPLOT_CAPTION)));
    const ClientDc dc(list);
    const Selected font(dc, AppFont());
    for (const TimePlotCurve& curve : plot.curves())
        width = std::max<int>(width, TextSize(dc, TplotItemText(curve.item)).cx + 6);
    const int rows = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0)) * plot.size();
    // Compared with the list's present height: 12 rows of 16 make 192, so a list 180 high needs
    // room for the scroll bar as well.
    if (rows > Height(ClientRect(list)))
        width += GetSystemMetrics(SM_CXVSCROLL);
    // Only stored here. The list takes this width at the next layout, so callers follow up with
    // TplotRelayout or something that leads to it.
    plot.listWidth = width;
}

bool TplotAddItem(TimePlot& plot, const TimePlotItem& item) {
    if (plot.full()) {
        // A plot may be filled before it has a dialog, and then the main window owns the box.
        ShowInformation(plot.dialog ? plot.dialog : AppFrame(), IDS_TPLOT_TOO_MANY_ITEMS, {kMaxTimePlotItems});
        return false;
    }
    int position = plot.size();
    // The list decides the row, and the curve is inserted at that same position, which keeps row
    // number and curve index equal whatever order the list uses.
    if (plot.dialog)
        position = ItemList(GetDlgItem(plot.dialog, IDC_TPLOT_ITEMS)).Add(TplotItemText(item));
    plot.Insert(position, item);
    return true;
}

void TplotRemoveItem(TimePlot& plot, int item) {
    if (item < 0 || item >= plot.size())
        return;
    plot.Remove(item);
    if (plot.dialog) {
        const ItemList list(GetDlgItem(plot.dialog, IDC_TPLOT_ITEMS));
        list.Remove(item);
        // The selection moves to the entry that took the place, or to the new last one: removing
        // row 4 of five selects row 3. After the only entry it is -1, no selection.
        list.Select(std::min(item, list.Count() - 1));
    }
    TplotRecomputeAxis(plot);
    TplotFitList(plot);
    TplotRelayout(plot, false);
    if (plot.dialog)
        InvalidateRect(TplotArea(plot), nullptr, TRUE);
}

void TplotRestoreItems(int number, std::span<const TimePlotItem> items) {
    TimePlot* plot = number < TimePlots().count() ? TimePlots().At(number) : nullptr;
    if (!plot || !plot->dialog)
        return;
    const ItemList list(GetDlgItem(plot->dialog, IDC_TPLOT_ITEMS));
    // List and curves are emptied together, so that the rows and indices built up below match
    // again.
    list.Clear();
    plot->RemoveAll();
    for (const TimePlotItem& item : items) {
        if (!TplotAddItem(*plot, item))
            break;
    }
    // Selected by program, which sends no notification. The message at the end of this function
    // makes up for it.
    list.Select(0);
    TplotClearSamples(*plot);
    TplotFitList(*plot);
    // Runs the dialog's own handling of a new selection, which recomputes the axis and lays out
    // the window. It comes last because the layout needs the list width just computed.
    SendMessageA(plot->dialog, WM_COMMAND, MAKEWPARAM(IDC_TPLOT_ITEMS, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(plot->dialog, IDC_TPLOT_ITEMS)));
}

void TplotClearSamples(TimePlot& plot) {
    if (!plot.dialog) {
        // Without a window only the step in progress is dropped.
        plot.ForgetStep();
        return;
    }
    plot.Clear(TplotCurrentValue, FileModeGetRecordNo());
    InvalidateRect(TplotArea(plot), nullptr, TRUE);
}

void TplotScroll(TimePlot& plot) {
    const HWND area = TplotArea(plot);
    const bool fileMode = FileMode();
    // The samples advance even if the plot has no window. The jump flag counts only in file mode.
    plot.Scroll(FileModeGetRecordNo(), fileMode && FileModeGetJumpFlag());
    if (!area)
        return;
    const RECT client = ClientRect(area);
    if (fileMode && plot.xStep() < 4 && plot.bandHeight > 0) {
        // Labels narrower than a step would be cut where the scrolled part meets the new one.
        const RECT strip{client.right + plot.xStep() - 6, client.bottom - plot.bandHeight, client.right, client.bottom};
        InvalidateRect(area, &strip, TRUE);
    }
    // The picture moves left by one step, and Windows marks the uncovered strip at the right for
    // painting.
    ScrollWindow(area, -plot.xStep(), 0, nullptr, nullptr);
    // Painted at once, so that the new sample shows without waiting for the message queue and the
    // next scroll moves finished pixels.
    UpdateWindow(area);
}

COLORREF TplotItemColour(const TimePlotItem& item) {
    // Black would vanish on a white list.
    if (item.colour != 0)
        return item.colour;
    // The substitute is for display only and the item keeps its 0, so the colour dialog still
    // starts from black.
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    return window == RGB(255, 255, 255) ? RGB(128, 128, 128) : RGB(255, 255, 255);
}

}  // namespace qv
