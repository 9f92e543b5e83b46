#include "platform/win/window.h"

#include <unordered_map>

#include "platform/win/module.h"

namespace qv {
namespace {

std::unordered_map<HWND, Window*>& Objects() {
    // Never destroyed: windows still get messages while the process ends.
    static auto* objects = new std::unordered_map<HWND, Window*>;
    return *objects;
}

bool IsMdiChild(HWND window) {
    return GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_MDICHILD;
}

LRESULT DefaultProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return (IsMdiChild(window) ? DefMDIChildProcA : DefWindowProcA)(window, message, wParam, lParam);
}

BOOL CALLBACK SendToChild(HWND child, LPARAM context) {
    const MSG& sent = *reinterpret_cast<const MSG*>(context);
    SendMessageA(child, sent.message, sent.wParam, sent.lParam);
    return TRUE;
}

}  // namespace

LRESULT Window::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return window_ ? DefaultProcedure(window_, message, wParam, lParam) : 0;
}

void Window::Invalidate(bool erase) const {
    if (window_)
        InvalidateRect(window_, nullptr, erase);
}

Window* Window::Find(HWND window) {
    const auto found = Objects().find(window);
    return found == Objects().end() ? nullptr : found->second;
}

const void* Window::CreationParameter(LPARAM createStruct) {
    const auto& create = *reinterpret_cast<const CREATESTRUCTA*>(createStruct);
    if (create.dwExStyle & WS_EX_MDICHILD)
        return reinterpret_cast<const void*>(static_cast<const MDICREATESTRUCTA*>(create.lpCreateParams)->lParam);
    return create.lpCreateParams;
}

void Window::Attach(HWND window, Window* object) {
    object->window_ = window;
    Objects()[window] = object;
}

LRESULT Window::Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* const object = Find(window);
    if (!object)
        return DefaultProcedure(window, message, wParam, lParam);
    ++object->runningHandlers_;
    const LRESULT result = object->OnMessage(message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        Objects().erase(window);
        object->window_ = nullptr;
    }
    if (--object->runningHandlers_ == 0 && !object->window_)
        delete object;
    return result;
}

void UtRegisterClass(const WNDCLASSA& description) {
    if (!RegisterClassA(&description))
        UtInternalError("RegisterClass");
}

HWND UtCreateWindow(const char* className, const std::string& title, DWORD style, const RECT& rect, HWND parent, int id,
                    const void* params, DWORD extendedStyle) {
    const HWND window = CreateWindowExA(
        extendedStyle, className, title.c_str(), style, rect.left, rect.top, Width(rect), Height(rect), parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), UtGetAppInstance(), const_cast<void*>(params));
    if (!window)
        UtInternalError("CreateWindow");
    return window;
}

HWND CreateMdiChild(HWND mdiClient, const char* className, const std::string& title, const WindowPlace& place,
                    DWORD style, const void* params) {
    MDICREATESTRUCTA create{className,    title.c_str(), UtGetAppInstance(),
                            place.x,      place.y,       place.width,
                            place.height, style,         reinterpret_cast<LPARAM>(params)};
    return reinterpret_cast<HWND>(SendMessageA(mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
}

HWND ActiveMdiChild(HWND mdiClient) {
    return reinterpret_cast<HWND>(SendMessageA(mdiClient, WM_MDIGETACTIVE, 0, 0));
}

void ActivateMdiChild(HWND child) {
    if (IsIconic(child))
        SendMessageA(GetParent(child), WM_MDIRESTORE, reinterpret_cast<WPARAM>(child), 0);
    SendMessageA(GetParent(child), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
}

void DestroyMdiChild(HWND child) {
    SendMessageA(GetParent(child), WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0);
}

HWND BoxOwnerOver(HWND frame) {
    // Under a box that a modeless dialog owns, the frame would still take commands.
    return frame && !IsWindowEnabled(frame) ? GetLastActivePopup(frame) : frame;
}

ModalOwnerScope::ModalOwnerScope(HWND owner) {
    if (!owner || !IsWindow(owner))
        return;
    const HWND top = GetAncestor(owner, GA_ROOT);
    const HWND frame = GetAncestor(owner, GA_ROOTOWNER);
    if (frame == top || !IsModeless(top))
        return;
    if (!IsWindowEnabled(top))
        disabledDialog_ = top;
    if (IsWindowEnabled(frame)) {
        EnableWindow(frame, FALSE);
        frame_ = frame;
    }
}

ModalOwnerScope::~ModalOwnerScope() {
    if (disabledDialog_ && IsWindow(disabledDialog_))
        EnableWindow(disabledDialog_, FALSE);
    if (frame_ && IsWindow(frame_))
        EnableWindow(frame_, TRUE);
}

bool IsModeless(HWND window) {
    return !(GetWindowLongA(window, GWL_STYLE) & (DS_SYSMODAL | DS_MODALFRAME));
}

std::string WindowText(HWND window) {
    std::string text(GetWindowTextLengthA(window), '\0');
    text.resize(GetWindowTextA(window, text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

std::string WindowClassName(HWND window) {
    char name[257] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

void UtSendToChildren(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG sent{nullptr, message, wParam, lParam};
    EnumChildWindows(window, SendToChild, reinterpret_cast<LPARAM>(&sent));
}

}  // namespace qv
