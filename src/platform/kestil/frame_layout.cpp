#include "platform/kestil/frame_layout.h"

#include <commctrl.h>

#include <algorithm>

#include "base/scope.h"
#include "platform/kestil/frame.h"
#include "platform/win/module.h"
#include "platform/win/window.h"

namespace qv {
namespace {

constexpr int kSplitterWidth = 4;
constexpr int kMinPaneWidth = 40;

struct Bar {
    HWND window = nullptr;
    bool shown = true;
};

struct FrameState {
    HWND frame = nullptr;
    HWND mdiClient = nullptr;
    Bar toolBar;
    Bar statusLine;
    HWND tree = nullptr;
    HWND splitter = nullptr;
    TreeViewInfo treeInfo;
    bool arranging = false;
    void (*menuHook)(HMENU, int) = nullptr;
} state;

Bar& BarOf(Furniture which) {
    return which == Furniture::ToolBar ? state.toolBar : state.statusLine;
}

int HeightOf(const Bar& bar) {
    return bar.window && bar.shown ? Height(WindowRect(bar.window)) : 0;
}

// No pixels move along: a neighbour that was placed before may already have drawn over them.
void Place(HWND window, bool shown, const RECT& rect) {
    constexpr UINT kHide = SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE;
    if (IsWindow(window))
        SetWindowPos(window, nullptr, rect.left, rect.top, Width(rect), Height(rect),
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS | (shown ? SWP_SHOWWINDOW : kHide));
}

void ArrangeFrame() {
    if (!state.frame || IsIconic(state.frame))
        return;
    const ScopedValue arranging(state.arranging, true);
    const RECT client = ClientRect(state.frame);
    const int top = HeightOf(state.toolBar);
    const int bottom = std::max<int>(top, client.bottom - HeightOf(state.statusLine));
    Place(state.toolBar.window, state.toolBar.shown, {0, 0, client.right, top});
    Place(state.statusLine.window, state.statusLine.shown,
          {0, bottom, client.right, bottom + HeightOf(state.statusLine)});

    const bool docked = state.treeInfo.shown && IsWindow(state.tree);
    const int treeWidth =
        std::max<int>(kMinPaneWidth, std::min<int>(state.treeInfo.width, client.right - kMinPaneWidth));
    const int left = docked ? treeWidth + kSplitterWidth : 0;
    Place(state.tree, docked, {0, top, treeWidth, bottom});
    Place(state.splitter, docked, {treeWidth, top, left, bottom});
    Place(state.mdiClient, true, {left, top, client.right, bottom});
}

class Splitter : public Window {
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_LBUTTONDOWN: SetCapture(window()); return 0;
        case WM_MOUSEMOVE: return Drag(PointFrom(lParam));
        case WM_LBUTTONUP: ReleaseCapture(); return 0;
        default: return Default(message, wParam, lParam);
        }
    }

    LRESULT Drag(POINT point) {
        if (GetCapture() == window()) {
            const int width = RectInParent(window()).left + point.x - kSplitterWidth / 2;
            SetTreeViewInfo(state.tree, std::max(kMinPaneWidth, width), true);
        }
        return 0;
    }
};

void OnMenuSelect(WPARAM wParam, HMENU menu) {
    const bool closed = HIWORD(wParam) == 0xFFFF && !menu;
    if (state.menuHook)
        state.menuHook(menu, closed ? -1 : LOWORD(wParam));
}

LRESULT CALLBACK WatchFrame(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_SIZE)
        ArrangeFrame();
    else if (message == WM_MENUSELECT)
        OnMenuSelect(wParam, reinterpret_cast<HMENU>(lParam));
    return DefSubclassProc(frame, message, wParam, lParam);
}

}  // namespace

HWND CreateFurniture(const char* className, WNDPROC procedure, const char* cursor, HWND frame, int height,
                     const void* params) {
    if (WNDCLASSA known; !GetClassInfoA(UtGetAppInstance(), className, &known))
        UtRegisterClass({.style = CS_HREDRAW,
                         .lpfnWndProc = procedure,
                         .hInstance = UtGetAppInstance(),
                         .hCursor = UtLoadCursor(nullptr, cursor),
                         .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                         .lpszClassName = className});
    return UtCreateWindow(className, "", WS_CHILD | WS_CLIPSIBLINGS, {0, 0, Width(ClientRect(frame)), height}, frame, 0,
                          params);
}

void AttachFrame(HWND frame, HWND mdiClient) {
    state = {.frame = frame, .mdiClient = mdiClient};
    state.splitter = CreateFurniture("Kestil_splitter", Window::Procedure<Splitter>, IDC_SIZEWE, frame, 0);
    SetWindowSubclass(frame, WatchFrame, 0, 0);
}

void DetachFrame() {
    RemoveWindowSubclass(state.frame, WatchFrame, 0);
    DestroyWindow(state.splitter);
    state = {};
}

void SetFurniture(Furniture which, HWND bar) {
    BarOf(which).window = bar;
    ArrangeFrame();
}

void ShowFurniture(Furniture which, bool shown) {
    BarOf(which).shown = shown;
    ArrangeFrame();
}

void SLSetMenuHook(void (*hook)(HMENU, int)) {
    state.menuHook = hook;
}

void SetTreeViewInfo(HWND tree, int width, bool shown) {
    // The tree reports every size, also one that a narrow frame forced on it; the wanted width must survive that.
    if (state.arranging)
        return;
    state.tree = tree;
    state.treeInfo = {width, shown};
    ArrangeFrame();
}

TreeViewInfo GetTreeViewInfo() {
    return state.treeInfo;
}

void ShowTreeView(bool shown) {
    if (!shown && IsChild(state.tree, GetFocus()))
        SetFocus(state.mdiClient);
    SetTreeViewInfo(state.tree, state.treeInfo.width, shown);
}

}  // namespace qv
