/*
 * Keeps the worksheet's object windows in step with the project. Project notifications arrive at
 * Add, Remove and Refresh, which maintain a map from record address to window; the rest of the
 * program finds windows through that map. Records hold unzoomed positions, and Refresh converts
 * them to worksheet points, while MoveObject converts back. Messages are handled by the worksheet
 * first, then offered to the debug bus, and only then get the default treatment. Lines are not
 * windows but are painted from the project's connections, so a change to an object invalidates the
 * sheet.
 */
#include "shell/projecteditor/worksheet_window.h"

#include "debug/policy.h"
#include "model/records/interface.h"
#include "platform/kestil/frame.h"
#include "platform/win/gdi.h"
#include "resources/ids/commands.h"
#include "resources/ids/worksheet.h"
#include "shell/projecteditor/sheet_drawing.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/projecteditor/worksheet_commands.h"
#include "shell/services/app.h"
#include "shell/services/class_names.h"
#include "shell/services/engine.h"
#include "shell/services/menus.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

// Shared by all object windows, so they are told apart by handle or record, not by child id.
constexpr int kObjectId = 1;

// Set in OnCreate and cleared at WM_NCDESTROY.
Worksheet* theWorksheet = nullptr;

// Gives the key of windows_. An empty object gives null, for which no window is found.
const void* RecordOf(ProjectObject object) {
    if (object.variable)
        return object.variable;
    return object.block ? static_cast<const void*>(object.block) : object.remark;
}

const char* ClassOf(ProjectObject object) {
    return object.variable ? kInterfaceClass : object.block ? kRuleBlockSymbolClass : kRemarkClass;
}

SheetPoint StoredPosition(ProjectObject object) {
    return {object.placement().x, object.placement().y};
}

HWND HandleOf(const void* record) {
    const ObjectWindow* object = theWorksheet ? theWorksheet->WindowOf(record) : nullptr;
    return object ? object->window() : nullptr;
}

}  // namespace

// bus_ is built from project_, which must therefore stay declared before it.
Worksheet::Worksheet() : project_(AppProject()), bus_(project_) {}

Worksheet* Worksheet::Get() {
    return theWorksheet;
}

LRESULT Worksheet::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return OnCreate();
    case WM_DESTROY: return OnDestroy();
    case WM_NCDESTROY: theWorksheet = nullptr; return 0;  // only now have the objects had their last messages
    // Claims the background as erased, because painting fills the whole area itself; erasing first
    // would flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return WsDrawConnections();
    case WM_SETFOCUS: return OnSetFocus();
    case WM_HSCROLL:
    case WM_VSCROLL: return SendMessageA(GetParent(window()), message, wParam, lParam);
    case WM_LBUTTONUP: return wParam & MK_SHIFT ? WsShowContextMenu(*this, PointFrom(lParam)) : 0;
    case WM_RBUTTONUP: return WsShowContextMenu(*this, PointFrom(lParam));
    case WM_COMMAND: return WsRunCommand(*this, LOWORD(wParam), lParam);
    case WMU_SELECTOBJECT: return OnSelectObject(reinterpret_cast<HWND>(wParam));
    default: break;
    }
    // An empty answer means that the bus does not know the message; an answer of 0 is still an
    // answer and ends the handling.
    const std::optional<LRESULT> answer = bus_.Answer(message, wParam, lParam);
    return answer ? *answer : Default(message, wParam, lParam);
}

LRESULT Worksheet::OnCreate() {
    theWorksheet = this;
    Engine().DBGControlLogonWindow(window(), LOGON_STOPS_WALK);
    project_.Subscribe(*this);
    // Each Add makes its object current, so the last one in the project's order remains so.
    for (const ProjectObject& object : project_.objects())
        Add(object);
    return 0;
}

LRESULT Worksheet::OnDestroy() {
    project_.Unsubscribe(*this);
    Engine().DBGControlLogoffWindow(window());
    // The map holds plain pointers, so this destroys nothing. Windows destroys the child windows
    // after this message.
    windows_.clear();
    current_ = nullptr;
    return 0;
}

// ---- The current object

LRESULT Worksheet::OnSetFocus() {
    SetToolBarInfo(IDM_PROPERTIES, ToolState::Enabled);
    if (DbgIsRunning())
        MenuEnableItem(MENUIDX_EDIT, IDM_UNDO, false);
    // The worksheet keeps the focus itself only when no object is current.
    if (current_)
        SetFocus(current_->window());
    return 0;
}

LRESULT Worksheet::OnSelectObject(HWND window) {
    ObjectWindow* object = From<ObjectWindow>(window);
    // A handle that is no object's window selects the first object; a null handle steps to the
    // next one. With ranks 1, 2 and 3 and the last current, null leads back to rank 1.
    if (!object && current_)
        object = window ? WindowOf(project_.objects().front()) : After(current_->object());
    if (object)
        WsSelectObject(*object);
    return 0;
}

void Worksheet::WsSelectObject(ObjectWindow& object) {
    // Set before the focus moves, because SetFocus sends its messages at once and their handlers
    // may ask for the current object.
    current_ = &object;
    SetFocus(object.window());
    BringWindowToTop(object.window());
    UpdateWindow(object.window());
}

// An imported project is shown from the centre with its first object selected, a read one with its last current.
void Worksheet::OnLoaded(bool imported) {
    if (imported)
        WsScrollTo(0, 0);
    if (PrefGetZoomFactor() < 1)
        WsApplyZoom();
    // front() and back() below need at least one object.
    if (project_.objects().empty())
        return;
    if (!imported)
        MakeCurrent(WindowOf(project_.objects().back()));
    else if (ObjectWindow* first = WindowOf(project_.objects().front()))
        WsSelectObject(*first);
}

// With null, the focus falls to the worksheet itself, so it is not left on a window about to be
// destroyed.
void Worksheet::MakeCurrent(ObjectWindow* object) {
    current_ = object;
    if (GetFocus() == window() || IsChild(window(), GetFocus()))
        SetFocus(object ? object->window() : window());
}

// After the last object comes the first. `object` itself need not be on the worksheet any more.
ObjectWindow* Worksheet::After(ProjectObject object) const {
    // Relies on objects() being in ascending rank: the first higher rank is then the next object.
    // After removal of rank 2 from 1, 2 and 3, this finds 3.
    for (const ProjectObject& other : project_.objects()) {
        if (other.placement().rank > object.placement().rank)
            return WindowOf(other);
    }
    return project_.objects().empty() ? nullptr : WindowOf(project_.objects().front());
}

// ---- Following the project

ObjectWindow* Worksheet::WindowOf(const void* record) const {
    const auto found = windows_.find(record);
    return found == windows_.end() ? nullptr : found->second;
}

ObjectWindow* Worksheet::WindowOf(ProjectObject object) const {
    return WindowOf(RecordOf(object));
}

void Worksheet::Add(ProjectObject object) {
    const ObjectWindow::Params params{object};
    const HWND created = UtCreateWindow(ClassOf(object), "", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER,
                                        {}, window(), kObjectId, &params);
    // Entered before Refresh, which looks the window up in the map and would otherwise do nothing.
    ObjectWindow* added = windows_[RecordOf(object)] = From<ObjectWindow>(created);
    SetWindowPos(created, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Refresh(object);
    MakeCurrent(added);
}

void Worksheet::Remove(ProjectObject object) {
    const ObjectWindow* removed = WindowOf(object);
    if (!removed)
        return;
    // The order matters: once out of the map the object can't be found again, then the focus moves
    // to its successor, and only then is the window destroyed.
    windows_.erase(RecordOf(object));
    if (current_ == removed)
        MakeCurrent(After(object));
    DestroyWindow(removed->window());
    Invalidate();
}

void Worksheet::Refresh(ProjectObject object) {
    if (ObjectWindow* shown = WindowOf(object)) {
        const SheetPoint place = WsPosFromFile(StoredPosition(object), zoom());
        shown->Refresh({place.x, place.y});
        // The whole sheet is repainted, since lines to other objects may move too.
        Invalidate();
    }
}

void Worksheet::OnVariableChanged(LingVar& variable, unsigned changes) {
    if (changes & (kLvName | kLvInterface | kLvLabel | kLvPosition))
        Refresh({.variable = &variable});
}

void Worksheet::OnRuleBlockChanged(RuleBlock& block, unsigned changes) {
    if (changes & (kRbName | kRbVariables | kRbOperators | kRbPosition))
        Refresh({.block = &block});
}

// ---- Places

SheetZoom Worksheet::zoom() const {
    return {PrefGetZoomFactor(), zoomOrigin_};
}

void Worksheet::ApplyZoom() {
    std::vector<SheetPoint> positions;
    for (const ProjectObject& object : project_.objects())
        positions.push_back(StoredPosition(object));
    // Computed from the stored positions, not from the windows, so repeated zooming does not add
    // up. It must be set before the refreshes, which read it through zoom().
    zoomOrigin_ = ZoomAround(positions, PrefGetZoomFactor()).origin;
    for (const ProjectObject& object : project_.objects())
        Refresh(object);
}

// The inverse of the conversion in Refresh. `object` must not be empty: the last branch
// dereferences the remark unchecked.
void Worksheet::MoveObject(ProjectObject object, POINT place) const {
    const SheetPoint stored = WsPosToFile({place.x, place.y}, zoom());
    if (object.variable)
        ItfcSetPosition(*object.variable, stored.x, stored.y);
    else if (object.block)
        RbSetPos(*object.block, stored.x, stored.y);
    else
        RemarkSetPos(*object.remark, stored.x, stored.y);
}

// ---- Lines

LRESULT Worksheet::WsDrawConnections() {
    const BufferedPaintDc dc(window());
    FillSolid(dc, dc.area(), GetSysColor(COLOR_WINDOW));
    const Selected pen(dc, SolidPen(GetSysColor(COLOR_WINDOWTEXT), GetSystemMetrics(SM_CXBORDER)));
    for (const WsConnection& line : WsListConnections(project_)) {
        // ConnectorPoint dereferences both windows without a test, so a line with an end not shown
        // is skipped here.
        if (WindowOf(line.from.object) && WindowOf(line.to.object))
            DrawLine(dc, ConnectorPoint(line.from, RbSide::Outputs), ConnectorPoint(line.to, RbSide::Inputs));
    }
    return 0;
}

// Lines run from a right edge to a left edge. For a window from x 100 to 180 with top 40 and a
// connector at 12, an output is at (180, 52) and an input at (100, 52).
POINT Worksheet::ConnectorPoint(const ConnectionEnd& end, RbSide side) const {
    const ObjectWindow& object = *WindowOf(end.object);
    const RECT rect = RectInParent(object.window());
    return {side == RbSide::Inputs ? rect.left : rect.right, rect.top + object.ConnectorY(side, end.slot)};
}

// ---- For the rest of the program

LRESULT CALLBACK WsWorksheetWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<Worksheet>(window, message, wParam, lParam);
}

HWND WsGetWorksheet() {
    return theWorksheet ? theWorksheet->window() : nullptr;
}

// The search is by address, so `variable` must be the project's own record; a copy finds nothing.
HWND ItfcGetWindow(const LingVar& variable) {
    return HandleOf(&variable);
}

HWND ObjGetWindow(const RuleBlock& block) {
    return HandleOf(&block);
}

HWND ObjGetWindow(const Remark& remark) {
    return HandleOf(&remark);
}

// Covers the windows as now shown, zoom included; objects without a window are left out.
RECT WsGetObjectsRect() {
    std::vector<SheetRect> rects;
    for (const ProjectObject& object : AppProject().objects()) {
        if (const HWND window = HandleOf(RecordOf(object)))
            rects.push_back(ToSheet(RectInParent(window)));
    }
    return ToRect(BoundingRect(rects));
}

}  // namespace qv
