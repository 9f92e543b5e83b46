/*
 * Gives each point of the selected term a small child window on the plot and turns that window's
 * messages into selecting, dragging, inserting, deleting and tabbing. A window's control id, its
 * place in the window list, its place in the selection and its point's index in the term are the
 * same number, so MbfPlaceDefPoints has to run whenever the term, its number of points or the
 * scale changes. A drag moves pixels and windows alone; the term is written once, when the button
 * is released, and whatever interrupts the drag puts the windows back. After a successful edit the
 * term goes to the kernel if a debug session is running.
 */
#include "editors/variables/def_points.h"

#include <algorithm>
#include <utility>

#include "debug/policy.h"
#include "editors/variables/logic/point_edits.h"
#include "editors/variables/variable_editor.h"
#include "model/records/project.h"
#include "platform/win/gdi.h"
#include "platform/win/input.h"
#include "platform/win/module.h"
#include "platform/win/window.h"
#include "resources/ids/variable_editor.h"
#include "shell/services/app.h"
#include "shell/services/class_names.h"
#include "shell/services/frame.h"
#include "shell/services/kernel_updates.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

constexpr int kPointSize = 7;
// An odd size has a true middle pixel: 7 / 2 is 3, with three pixels on either side. A point at
// (50, 40) gets a window whose corner is at (47, 37).
constexpr POINT kPointCentre{kPointSize / 2, kPointSize / 2};
constexpr int kPopupDistance = 5;

// Window properties by which other programs can tell a point's term and whether it is selected.
constexpr char kTermProperty[] = "TH";
constexpr char kStateProperty[] = "PS";
// One bit of the state property; MarkSelection leaves the others as they are.
constexpr UINT_PTR kSelectedState = 1;

// Control wins when both keys are held.
PointClick ClickWith(bool control, bool shift) {
    return control ? PointClick::Toggle : shift ? PointClick::Extend : PointClick::Plain;
}

void UpdateKernel(const Term& term) {
    if (DbgIsRunning())
        LvEdSendTermPoints(*term.owner, term);
}

// The window of one point. Its control id is the point's index.
class DefPoint : public Window {
public:
    struct Params {
        DefPoints* points;
    };
    explicit DefPoint(const Params& params) : points_(*params.points) {}

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Windows expects a window's properties to be removed before it is gone, and WM_DESTROY is
        // the moment for it. The message still goes on to DefPoints.
        if (message == WM_DESTROY) {
            RemovePropA(window(), kTermProperty);
            RemovePropA(window(), kStateProperty);
        }
        const auto answer = points_.OnMessage(GetDlgCtrlID(window()), message, wParam, lParam);
        return answer ? *answer : Default(message, wParam, lParam);
    }

    DefPoints& points_;
};

}  // namespace

LRESULT CALLBACK MbfDefPointWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<DefPoint>(window, message, wParam, lParam);
}

// A negative term is refused in online edit mode with a message of its own; all else is left to
// the general debug policy. With `show` false the answer is silent.
bool MbfCheckTermEditable(const Term& term, bool show) {
    if (!TermIsNegative(term) || DbgGetMode() != DBGMODE_ONLINEEDIT)
        return DbgIsOperationAllowed(DBGOP_EDITMBF, DBGMODE_NONE, show);
    if (show)
        ShowInformation(AppFrame(), IDS_LVED_NEGATIVE_ONLINE);
    return false;
}

void MbfShowPointValues(TermPoint values, POINT screen) {
    // The widths follow the number of digits. With 2 digits the base value takes 10 characters and
    // the degree 4, just enough for "0.50", so the text keeps its length while the values change.
    const int digits = PrefGet(PREF_DIGITS);
    FrameShowComment(Format(" %*.*lf, %*.*lf ", digits + 8, digits, values.x, digits + 2, digits, values.y),
                     {screen.x + kPopupDistance, screen.y + kPopupDistance});
}

void MbfShowHoverValues(HWND window, TermPoint values, POINT client) {
    if (GetActiveWindow() != AppFrame())
        return;
    MbfShowPointValues(values, ToScreen(window, client));
    // Windows delivers WM_MOUSELEAVE once per request, so the tracking is ordered again on each
    // call.
    TRACKMOUSEEVENT tracking{sizeof tracking, TME_LEAVE, window, 0};
    TrackMouseEvent(&tracking);
}

void MbfHideHoverValues(HWND plot) {
    // WM_MOUSELEAVE also arrives when the mouse passes from a point to the plot or to a
    // neighbouring point, so what lies under the mouse now is what decides.
    const HWND under = WindowFromPoint(MousePosition());
    if (under != plot && !IsChild(plot, under))
        FrameHideComment();
}

void DefPoints::MbfPlaceDefPoints(HWND plot, Term* term) {
    plot_ = plot;
    const size_t count = term ? term->points.size() : 0;
    // The exchange stands first so that term_ is already the new term in either case; the focus
    // messages sent while windows come and go read it.
    if (std::exchange(term_, term) != term || count != windows_.size()) {
        // The drag ends before the windows change. Otherwise a point losing the focus would run
        // AbandonDrag, which moves the windows by the new term's pixels while their number still
        // fits the old one.
        mouse_.End();
        dragged_.clear();
        selection_.Reset(count);
        SetWindowCount(count);
        for (const HWND window : windows_)
            SetPropA(window, kTermProperty, term_);
        MarkSelection();
        Repaint();
        listener_.OnPointSelectionChanged();
    }
    // During a drag the windows stand at the dragged pixels, which the term does not hold yet;
    // placing them by the term would make them jump back.
    if (term_ && dragged_.empty())
        MoveWindows(scale_.PixelsOf(*term_));
}

void DefPoints::SetWindowCount(size_t count) {
    // They all leave the list before the first is destroyed: its focus must not pass to one whose point is gone, too.
    const std::vector<HWND> surplus(windows_.begin() + std::min(count, windows_.size()), windows_.end());
    // With 5 windows and a count of 3, the last two are surplus and the list shrinks to 3. With a
    // count of 7 none are, and ids 5 and 6 are added below.
    windows_.resize(windows_.size() - surplus.size());
    for (const HWND window : surplus) {
        if (GetFocus() == window && count > 0)
            SetFocus(windows_.back());
        DestroyWindow(window);
    }
    const DefPoint::Params params{this};
    // Each new window's id is the list's current size, which is the index it is about to get. It
    // is created hidden at the plot's corner, and MoveWindows shows it once it has a position.
    while (windows_.size() < count)
        windows_.push_back(UtCreateWindow(kDefPointClass, "", WS_CHILD | WS_CLIPSIBLINGS,
                                          {0, 0, kPointSize, kPointSize}, plot_, static_cast<int>(windows_.size()),
                                          &params));
}

// `pixels` must have an entry for each window.
void DefPoints::MoveWindows(std::span<const Pixel> pixels) const {
    for (size_t i = 0; i < windows_.size(); ++i)
        SetWindowPos(windows_[i], nullptr, pixels[i].x - kPointCentre.x, pixels[i].y - kPointCentre.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void DefPoints::MarkSelection() const {
    for (size_t i = 0; i < windows_.size(); ++i) {
        // A window without the property yet reads as 0, so the first marking starts with no bits
        // set.
        const auto state = reinterpret_cast<UINT_PTR>(GetPropA(windows_[i], kStateProperty));
        const UINT_PTR marked = selection_.IsSelected(i) ? state | kSelectedState : state & ~kSelectedState;
        SetPropA(windows_[i], kStateProperty, reinterpret_cast<HANDLE>(marked));
    }
}

void DefPoints::Repaint() const {
    for (const HWND window : windows_)
        InvalidateRect(window, nullptr, FALSE);
}

void DefPoints::Paint(size_t index) const {
    const HWND window = windows_[index];
    const bool focused = GetFocus() == window;
    const COLORREF selected = GetSysColor(focused ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    const BufferedPaintDc dc(window);
    // The fill tells selected points from others, the frame shows the focus. During a drag the
    // focused point's frame is black like the rest.
    FillSolid(dc, ClientRect(window), selection_.IsSelected(index) ? selected : RGB(255, 255, 255));
    FrameSolid(dc, ClientRect(window), focused && !mouse_.active() ? GetSysColor(COLOR_ACTIVECAPTION) : RGB(0, 0, 0));
}

bool DefPoints::Focus(bool last) const {
    if (!windows_.empty())
        SetFocus(last ? windows_.back() : windows_.front());
    return !windows_.empty();
}

void DefPoints::Insert(Pixel pixel) {
    if (!scale_.variable().selectedTerm)
        return ShowInformation(plot_, IDS_LVED_NO_TERM_SELECTED);
    // Kept in a local because term_ may point to another term by the time the insertion and the
    // kernel update are done; the focus moves only if it does not.
    Term* const term = term_;
    if (!term || !MbfCheckTermEditable(*term, true) || !MbfInsertPoint(*term, scale_.MbfPixelToCode(pixel)))
        return;
    UpdateKernel(*term);
    // Adds no window itself: windows_ must already have one for the term's current point here.
    if (term == term_)
        SetFocus(windows_[term->currentPoint]);
}

void DefPoints::Delete() {
    Term* const term = term_;
    // Requires the focus to be on a child of the plot, and no drag in progress. The mode is
    // checked first, so that nobody is asked to confirm a deletion that is then refused.
    if (!term || !IsChild(plot_, GetFocus()) || mouse_.active() || !MbfCheckTermEditable(*term, true))
        return;

    Prompter& prompter = term->owner->project.prompter();
    if (selection_.selectedCount() > 1)
        return prompter.Warn(IDS_LVED_DELETE_ONE_POINT);
    if (!prompter.Confirm(IDS_LVED_CONFIRM_DELETE_POINT))
        return;
    // Removes the term's current point, which Select sets, and fails for an end point.
    if (!TermDeletePoint(*term))
        return prompter.Warn(IDS_LVED_END_POINT_STAYS);
    UpdateKernel(*term);
}

std::optional<LRESULT> DefPoints::OnMessage(size_t index, UINT message, WPARAM wParam, LPARAM lParam) {
    // A window that is being created or destroyed is not in the list.
    if (index >= windows_.size())
        return std::nullopt;

    switch (message) {
    // Paint fills the whole window from a buffer, so erasing first would merely flicker.
    case WM_ERASEBKGND: return 1;
    // Keeps the dialog manager from taking Tab for itself; OnKey then has to move the focus on its
    // own.
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
    case WM_PAINT: Paint(index); break;
    case WM_SETFOCUS:
        listener_.MbfShowPointInEdits(MbfPointValues(*term_, index));
        // Repaints all points, not just this one, because the colours depend on which has the
        // focus.
        Repaint();
        break;
    case WM_KILLFOCUS:
    case WM_CANCELMODE:
    case WM_DESTROY: AbandonDrag(); break;
    case WM_KEYDOWN: OnKey(index, wParam); break;
    case WM_KEYUP: mouse_.OnKeyUp(); break;
    case WM_LBUTTONDOWN: BeginDrag(index, wParam); break;
    case WM_MOUSEMOVE:
        // A drag is followed in screen coordinates, since the window moves along with the mouse
        // and its client coordinates would shift under it.
        mouse_.active() ? Drag(index, wParam, ToScreen(windows_[index], PointFrom(lParam))) : Hover(index);
        break;
    case WM_MOUSELEAVE: MbfHideHoverValues(plot_); break;
    case WM_LBUTTONUP: FinishDrag(); break;
    default: return std::nullopt;
    }
    return 0;
}

void DefPoints::OnKey(size_t index, WPARAM key) {
    // The mouse helper sees the key first, as it can work the mouse from the keyboard. While a
    // drag is on, other keys do nothing.
    if (mouse_.OnKeyDown(windows_[index], key) || mouse_.active())
        return;
    if (key == VK_TAB)
        Tab(index, IsKeyHeld(VK_SHIFT));
    if (key == VK_SPACE && MbfCheckTermEditable(*term_, true))
        Select(index, ClickWith(IsKeyHeld(VK_CONTROL), IsKeyHeld(VK_SHIFT)));
}

void DefPoints::Tab(size_t index, bool backwards) const {
    // With 4 points, Tab on index 3 or Shift+Tab on index 0 finds no neighbour and leaves the plot
    // for the dialog's next or previous control.
    if (backwards ? index > 0 : index + 1 < windows_.size()) {
        SetFocus(windows_[backwards ? index - 1 : index + 1]);
        return;
    }
    const HWND dialog = GetParent(plot_);
    // TRUE says that wParam is a window handle. Going through the dialog, unlike a bare SetFocus,
    // also keeps its default button up to date.
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetNextDlgTabItem(dialog, plot_, backwards)), TRUE);
}

// Returns whether the point is selected afterwards.
bool DefPoints::Select(size_t index, PointClick click) {
    // First the focus: a coordinate that is still being typed belongs to the point that was current until now.
    SetFocus(windows_[index]);
    // Taking the focus may have completed an edit elsewhere and changed the number of points, so
    // the index is checked again.
    if (index >= windows_.size())
        return false;
    selection_.Click(index, click);
    term_->currentPoint = static_cast<int>(index);
    MarkSelection();
    Repaint();
    listener_.OnPointSelectionChanged();
    return selection_.IsSelected(index);
}

void DefPoints::Hover(size_t index) const {
    const TermPoint values = MbfPointValues(*term_, index);
    listener_.MbfShowPointInEdits(values);
    // The popup is tied to the point's centre and stays put while the mouse moves within the
    // point.
    MbfShowHoverValues(windows_[index], values, kPointCentre);
}

void DefPoints::BeginDrag(size_t index, WPARAM keys) {
    if (mouse_.active() || !MbfCheckTermEditable(*term_, true))
        return;
    // A Control click that deselects the point starts no drag.
    if (!Select(index, keys & kKeyboardMouse ? PointClick::Keyboard : ClickWith(keys & MK_CONTROL, keys & MK_SHIFT)))
        return;

    // Measured after Select, whose change of focus may have moved the point.
    dragStart_ = ToScreen(windows_[index], kPointCentre);
    dragLimits_ = MbfDragLimits(scale_.PixelsOf(*term_), selection_, scale_.box());
    mouseMoved_ = false;
    // The limits are offsets from the start and include both ends, while a rectangle excludes its
    // right and bottom edge, hence the + 1. A start at x 300 with limits -20 and 45 gives 280 to
    // 346, so the mouse can reach 345.
    mouse_.Begin(windows_[index], {dragStart_.x + dragLimits_.left, dragStart_.y + dragLimits_.top,
                                   dragStart_.x + dragLimits_.right + 1, dragStart_.y + dragLimits_.bottom + 1});
    SetCursor(UtLoadCursor(nullptr, IDC_CROSS));
}

void DefPoints::Drag(size_t index, WPARAM keys, POINT mouse) {
    // A hand seldom clicks without moving a little, nor does it hit the centre: the first move is ignored, the
    // second only takes hold of the points, with the mouse back on the centre, wherever it went meanwhile.
    if (!(keys & kKeyboardMouse) && dragged_.empty()) {
        if (!std::exchange(mouseMoved_, true))
            return;
        mouse = dragStart_;
        SetCursorPos(mouse.x, mouse.y);
    }

    const int dx = std::clamp<int>(mouse.x - dragStart_.x, dragLimits_.left, dragLimits_.right);
    const int dy = std::clamp<int>(mouse.y - dragStart_.y, dragLimits_.top, dragLimits_.bottom);
    // Starts from the term's own pixels on each move, with dx and dy counted from the start of the
    // drag, so that rounding does not add up over many moves.
    dragged_ = scale_.PixelsOf(*term_);
    for (size_t i = 0; i < dragged_.size(); ++i) {
        if (!selection_.IsSelected(i))
            continue;
        const TermPoint codes = MbfMovedPoint(*term_, selection_, i, {dragged_[i].x + dx, dragged_[i].y + dy}, scale_);
        // Converted to a value and back, so that the window shows where the point would really
        // land, not where the mouse is.
        dragged_[i] = scale_.MbfValueToPixel(codes);
    }
    MoveWindows(dragged_);
    // Paints at once; left to WM_PAINT, which waits for an otherwise empty queue, the plot could
    // lag behind the mouse.
    RedrawWindow(plot_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);

    const TermPoint values =
        LvPointFromCode(scale_.variable(), MbfMovedPoint(*term_, selection_, index, dragged_[index], scale_));
    listener_.MbfShowPointInEdits(values);
    MbfShowPointValues(values, dragStart_);
}

void DefPoints::FinishDrag() {
    // Copied first, because AbandonDrag empties dragged_ and puts the windows back. It must run
    // before the term changes: while dragged_ holds pixels, MbfPlaceDefPoints does not move the
    // windows. A plain click has dragged nothing, so the term stays untouched.
    const PixelPath pixels = dragged_;
    Term* const term = term_;
    AbandonDrag();
    if (!pixels.empty() && MbfMovePoints(*term, selection_, pixels, scale_))
        UpdateKernel(*term);
}

// Also runs without a drag, when a point loses the focus; then it just repaints and hides the
// popup.
void DefPoints::AbandonDrag() {
    Repaint();
    FrameHideComment();
    if (!mouse_.active())
        return;
    mouse_.End();
    // If the points were never taken hold of, the windows have not moved and need no restoring.
    if (std::exchange(dragged_, {}).empty())
        return;
    MoveWindows(scale_.PixelsOf(*term_));
    InvalidateRect(plot_, nullptr, FALSE);
    listener_.OnPointSelectionChanged();
}

}  // namespace qv
