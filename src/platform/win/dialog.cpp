#include "platform/win/dialog.h"

#include <commdlg.h>

#include "platform/win/module.h"
#include "platform/win/window.h"

namespace qv {
namespace {

Dialog* ObjectOf(HWND window) {
    return reinterpret_cast<Dialog*>(GetWindowLongPtrA(window, DWLP_USER));
}

// For these a dialog procedure returns the answer itself; for all others, whether it has stored one.
bool IsAnsweredDirectly(UINT message) {
    return (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) || message == WM_INITDIALOG ||
           message == WM_COMPAREITEM || message == WM_VKEYTOITEM || message == WM_CHARTOITEM ||
           message == WM_QUERYDRAGICON;
}

// What the colour and font dialogs send their owner when their Help button is pressed.
UINT CommonDialogHelpMessage() {
    static const UINT message = RegisterWindowMessageA(HELPMSGSTRINGA);
    return message;
}

}  // namespace

Dialog::Dialog(const char* templateName, int helpContext) : templateName_(templateName), helpContext_(helpContext) {}

Dialog::~Dialog() {
    if (!window_)
        return;
    SetWindowLongPtrA(window_, DWLP_USER, 0);
    DestroyWindow(window_);
}

INT_PTR Dialog::RunModal(HWND owner) {
    modal_ = true;
    const ModalOwnerScope modal(owner);
    const INT_PTR result =
        DialogBoxParamA(UtGetResInstance(), templateName_, owner, Procedure, reinterpret_cast<LPARAM>(this));
    if (result == -1)
        UtInternalError(Format("DialogBoxParam(%s)", templateName_));
    return result;
}

HWND Dialog::CreateModeless(HWND parent) {
    if (!TryCreateModeless(parent))
        UtInternalError(Format("CreateDialogParam(%s)", templateName_));
    return window_;
}

HWND Dialog::TryCreateModeless(HWND parent) {
    modal_ = false;
    if (!CreateDialogParamA(UtGetResInstance(), templateName_, parent, Procedure, reinterpret_cast<LPARAM>(this)))
        return nullptr;
    return window_;
}

std::string Dialog::Text(int id) const {
    return WindowText(Item(id));
}

void Dialog::SetText(int id, const std::string& text) const {
    SetDlgItemTextA(window_, id, text.c_str());
}

void Dialog::LimitText(int id, size_t length) const {
    SendDlgItemMessageA(window_, id, EM_LIMITTEXT, length, 0);
}

bool Dialog::IsChecked(int id) const {
    return IsDlgButtonChecked(window_, id) == BST_CHECKED;
}

void Dialog::SetChecked(int id, bool checked) const {
    CheckDlgButton(window_, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

void Dialog::Enable(int id, bool enabled) const {
    const HWND item = Item(id);
    if (item && !enabled && GetFocus() == item)
        SendMessageA(window_, WM_NEXTDLGCTL, 0, FALSE);
    EnableWindow(item, enabled);
}

void Dialog::Show(int id, bool shown) const {
    ShowWindow(Item(id), shown ? SW_SHOWNA : SW_HIDE);
}

void Dialog::Focus(int id) const {
    SendMessageA(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(id)), TRUE);
}

bool Dialog::Refuse(int id, UINT textId, const FormatArguments& arguments) const {
    ShowWarning(window_, textId, arguments);
    Focus(id);
    return false;
}

bool Dialog::OnCommand(int id, int) {
    if (id == IDHELP)
        OnHelp();
    else if (modal_ && (id == IDOK || id == IDCANCEL))
        End(id);
    else
        return false;
    return true;
}

std::optional<LRESULT> Dialog::OnMessage(UINT, WPARAM, LPARAM) {
    return std::nullopt;
}

void Dialog::OnHelp() {
    if (helpContext_)
        UtShowHelp(window_, helpContext_);
}

void Dialog::End(INT_PTR result) {
    EndDialog(window_, result);
}

std::optional<LRESULT> Dialog::Route(UINT message, WPARAM wParam, LPARAM lParam) {
    // A handler may destroy this object along with its window, so nothing may touch it after one has run.
    const HWND window = window_;
    if (const auto answer = OnMessage(message, wParam, lParam); answer || ObjectOf(window) != this)
        return answer;
    switch (message == CommonDialogHelpMessage() ? WM_HELP : message) {
    case WM_INITDIALOG:
        if (modal_ && (GetWindowLongA(window, GWL_STYLE) & DS_CENTER))
            UtCenterWindow(window);
        return OnInit();
    case WM_COMMAND: return OnCommand(LOWORD(wParam), HIWORD(wParam)) ? std::optional<LRESULT>(0) : std::nullopt;
    case WM_HELP:
        // A dialog inside another window leaves it to that one, unless it has a help context of its own.
        if (!helpContext_ && (GetWindowLongA(window, GWL_STYLE) & WS_CHILD))
            return std::nullopt;
        OnHelp();
        return TRUE;
    default: return std::nullopt;
    }
}

INT_PTR Dialog::Dispatch(Dialog* initialised, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (initialised) {
        initialised->window_ = window;
        SetWindowLongPtrA(window, DWLP_USER, reinterpret_cast<LONG_PTR>(initialised));
    }
    Dialog* const dialog = ObjectOf(window);
    if (!dialog)
        return FALSE;
    if (message == WM_NCDESTROY) {
        dialog->window_ = nullptr;
        SetWindowLongPtrA(window, DWLP_USER, 0);
        return FALSE;
    }
    const std::optional<LRESULT> answer = dialog->Route(message, wParam, lParam);
    if (!answer)
        return FALSE;
    if (IsAnsweredDirectly(message))
        return *answer;
    SetWindowLongPtrA(window, DWLP_MSGRESULT, *answer);
    return TRUE;
}

INT_PTR CALLBACK Dialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Dialog* const initialised = message == WM_INITDIALOG ? reinterpret_cast<Dialog*>(lParam) : nullptr;
    return Dispatch(initialised, window, message, wParam, lParam);
}

}  // namespace qv
