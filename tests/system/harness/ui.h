// The program's windows as a user meets them. Every action refuses to start while a box is open, and returns when the
// program has settled.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace qv::test {

enum class MouseButton { Left, Right };

class Ui {
public:
    Ui(HWND window = nullptr) : window_(window) {}
    operator HWND() const { return window_; }

    // The nearest control with this id, at any depth, visible ones first. Fails when there is none.
    Ui operator[](int id) const;
    // The visible descendants of a class; the title, when given, must be part of theirs.
    std::vector<Ui> All(const std::string& className, const std::string& title = "") const;
    // Waits for the first of them.
    Ui Child(const std::string& className, const std::string& title = "") const;

    bool Exists() const { return IsWindow(window_); }
    bool IsVisible() const { return IsWindowVisible(window_); }
    bool IsEnabled() const { return IsWindowEnabled(window_); }
    bool IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
    std::string Text() const;
    // Of a list box or combo box.
    std::vector<std::string> Items() const;
    // Of a report list view: the rows, with the texts of the first `columns` cells of each joined by the separator.
    std::vector<std::string> Rows(int columns, const std::string& separator = "\t") const;
    int Selection() const;
    RECT Bounds() const;  // in the parent's client coordinates
    POINT Centre() const;

    // Waits for the answer, so the message must not open a dialog.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void Command(int id, int notification = 0) const;

    // Clicks a button, check box or radio button, which must be visible and enabled.
    void Press() const;
    void SetChecked(bool checked) const;
    // Gives the control the focus, as Tab does.
    void Focus() const;
    // Replaces an edit's text as typing does, but past its filter; Enter also presses that key.
    void SetText(const std::string& text) const;
    void Enter(const std::string& text) const;
    // Selects a line of a list box or combo box and tells the parent.
    void Select(int index) const;
    // Shows a page of this property sheet.
    void ShowPage(int index) const;
    void WaitUntilGone() const;

    // The real mouse, at client coordinates.
    void MoveMouse(POINT point) const;
    void Click(POINT point, MouseButton button = MouseButton::Left) const;
    void DoubleClick(POINT point) const;
    void Drag(POINT from, POINT to) const;

private:
    void NotifyParent(int notification) const;

    HWND window_;
};

// The real keyboard: PressKey('S', {VK_CONTROL}).
void PressKey(int key, const std::vector<int>& modifiers = {});
void SetKey(int key, bool down);
void TypeText(const std::string& text);
void SetMouseButton(bool down, MouseButton button = MouseButton::Left);
Ui FocusedWindow();

}  // namespace qv::test
