// Dialogs from the language's resource library. Unlike a Window, a Dialog is owned by whoever made it.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "base/text.h"
#include "platform/win/controls.h"

namespace qv {

class Dialog {
public:
    // F1, and OnHelp, show the help context when there is one.
    explicit Dialog(const char* templateName, int helpContext = 0);
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;
    // Destroys a modeless dialog that is still there, without calling its handlers.
    virtual ~Dialog();

    // Gives what was passed to End. A template with DS_CENTER is centred on its owner.
    INT_PTR RunModal(HWND owner);
    HWND CreateModeless(HWND parent);
    // Null when the dialog cannot be made, which the caller then reports in its own words.
    HWND TryCreateModeless(HWND parent);

    // Null before WM_INITDIALOG and after the dialog is destroyed.
    HWND window() const { return window_; }
    HWND Item(int id) const { return GetDlgItem(window_, id); }

    std::string Text(int id) const;
    void SetText(int id, const std::string& text) const;
    void LimitText(int id, size_t length) const;
    bool IsChecked(int id) const;
    void SetChecked(int id, bool checked) const;
    // Moves the focus on when it disables the control that has it.
    void Enable(int id, bool enabled) const;
    void Show(int id, bool shown) const;
    // Selects an edit's whole text, too.
    void Focus(int id) const;
    // Warns, and puts the focus on the field at fault. Always false, which is what a check then answers.
    bool Refuse(int id, UINT textId, const FormatArguments& arguments = {}) const;
    ItemList List(int id) const { return ItemList(Item(id)); }

protected:
    // False when it has set the focus itself.
    virtual bool OnInit() { return true; }
    // True when handled. This one ends a modal dialog on IDOK and IDCANCEL, and takes IDHELP.
    virtual bool OnCommand(int id, int notification);
    // Sees every message first, from WM_INITDIALOG on. A result is the message's answer; nullopt passes it on.
    virtual std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void OnHelp();
    void End(INT_PTR result);

    // For dialogs that Windows creates itself, as it does property pages.
    static INT_PTR Dispatch(Dialog* initialised, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    virtual std::optional<LRESULT> Route(UINT message, WPARAM wParam, LPARAM lParam);
    const char* templateName() const { return templateName_; }

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    const char* templateName_;
    int helpContext_;
    HWND window_ = nullptr;
    bool modal_ = false;
};

}  // namespace qv
