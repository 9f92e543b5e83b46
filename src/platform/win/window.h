// One object per window. The window owns it: it is made with the window and goes with it.
//
//     class ValueCursor : public Window {
//     public:
//         struct Params { LingVar* variable; };           // optional; its address is the creation parameter
//         explicit ValueCursor(const Params& params);
//     private:
//         LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
//     };
//     LRESULT CALLBACK LvEdCursorWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
//         return Window::Procedure<ValueCursor>(window, message, wParam, lParam);
//     }
#pragma once

#include <windows.h>

#include <string>

#include "platform/win/geometry.h"

namespace qv {

class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window() = default;

    // Null in the constructor, and once the window is destroyed. The object itself lasts until the last of its
    // handlers has returned, so a handler may destroy its own window.
    HWND window() const { return window_; }

    // The object behind a window, or null when the window is none of that class.
    template <typename Derived>
    static Derived* From(HWND window) {
        return dynamic_cast<Derived*>(Find(window));
    }

    template <typename Derived>
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            if constexpr (requires { typename Derived::Params; })
                Attach(window, new Derived(*static_cast<const typename Derived::Params*>(CreationParameter(lParam))));
            else
                Attach(window, new Derived);
        }
        return Dispatch(window, message, wParam, lParam);
    }

protected:
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // DefMDIChildProc for an MDI child, DefWindowProc for any other.
    virtual LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);
    void Invalidate(bool erase = false) const;

private:
    static Window* Find(HWND window);
    static const void* CreationParameter(LPARAM createStruct);
    static void Attach(HWND window, Window* object);
    static LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    int runningHandlers_ = 0;
};

// Failing at either is an internal error.
void UtRegisterClass(const WNDCLASSA& description);
HWND UtCreateWindow(const char* className, const std::string& title, DWORD style, const RECT& rect, HWND parent,
                    int id = 0, const void* params = nullptr, DWORD extendedStyle = 0);

// Any of x, y, width and height may be CW_USEDEFAULT.
struct WindowPlace {
    int x = CW_USEDEFAULT;
    int y = CW_USEDEFAULT;
    int width = CW_USEDEFAULT;
    int height = CW_USEDEFAULT;
};
// Null when the window refused its WM_CREATE.
HWND CreateMdiChild(HWND mdiClient, const char* className, const std::string& title, const WindowPlace& place = {},
                    DWORD style = 0, const void* params = nullptr);
HWND ActiveMdiChild(HWND mdiClient);
// Restores the child when it is minimised.
void ActivateMdiChild(HWND child);
void DestroyMdiChild(HWND child);

// The owner for a box: the modal dialog that is open over the frame, which must not stay usable, or else the frame.
HWND BoxOwnerOver(HWND frame);

// A modal box or dialog disables only its owner. Over a modeless dialog that would leave the frame that owns the dialog
// usable beneath it, and a command of the frame's could change or close what the box works on; so while the box
// stands, that frame is disabled too. Its end enables its owner whatever the owner was before: a modeless dialog that
// had disabled itself while it waits for work it has begun is disabled again.
class ModalOwnerScope {
public:
    explicit ModalOwnerScope(HWND owner);
    ModalOwnerScope(const ModalOwnerScope&) = delete;
    ModalOwnerScope& operator=(const ModalOwnerScope&) = delete;
    ~ModalOwnerScope();

private:
    HWND frame_ = nullptr;
    HWND disabledDialog_ = nullptr;
};

// A dialog without a modal frame: one that stays open beside the frame.
bool IsModeless(HWND window);

std::string WindowText(HWND window);
std::string WindowClassName(HWND window);

// Sends the message to every descendant.
void UtSendToChildren(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace qv
