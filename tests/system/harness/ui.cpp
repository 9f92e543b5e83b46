/*
 * Drives the tested program from the test's own process, by window messages and by real mouse and
 * keyboard input. Messages go either through Send, which waits for an answer and so must not start
 * anything modal, or through Post, which queues the message and then lets the program settle.
 * Presses, commands and notifications build on Post, while queries build on Send or read the
 * window directly. Mouse and key input goes to whatever is under the cursor or has the focus, so
 * the cursor is moved before a button changes. Nothing is cached: a Ui holds just a handle, and
 * controls are searched for again on each call.
 */
#include "system/harness/ui.h"

#include <commctrl.h>
#include <prsht.h>

#include <algorithm>

#include "base/text.h"
#include "platform/win/controls.h"
#include "platform/win/window.h"
#include "system/harness/program.h"

namespace qv::test {
namespace {

// Between processes, Wine fills the buffer with wide characters even for the A form.
std::string ItemText(HWND list, size_t index) {
    // Neither message takes a buffer size, so an item and its terminator must fit in this many
    // characters. If the index is invalid, the zeroed buffer gives an empty string.
    constexpr int kRoom = 2048;
    const bool combo = EqualsNoCase(WindowClassName(list), "ComboBox");
    wchar_t wide[kRoom] = {};
    SendMessageW(list, combo ? CB_GETLBTEXT : LB_GETTEXT, index, reinterpret_cast<LPARAM>(wide));
    char text[kRoom] = {};
    WideCharToMultiByte(CP_ACP, 0, wide, -1, text, kRoom, nullptr, nullptr);
    return text;
}

// Level by level, so nearer windows come first.
std::vector<HWND> Descendants(HWND window) {
    // The vector is both result and work queue. It grows during the loop, so it is walked by
    // index: push_back may move the elements and would invalidate iterators. The window itself
    // sits in front as the seed and is dropped at the end.
    std::vector<HWND> windows{window};
    for (size_t i = 0; i < windows.size(); ++i) {
        for (HWND child = GetWindow(windows[i], GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            windows.push_back(child);
    }
    return {windows.begin() + 1, windows.end()};
}

void Inject(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Program::Current().Settle();
}

INPUT KeyInput(int key, bool down) {
    // Page Up to Delete share their scan codes with the numeric keypad; the extended flag tells
    // the separate keys from those.
    const bool extended = key >= VK_PRIOR && key <= VK_DELETE;
    INPUT input{.type = INPUT_KEYBOARD};
    input.ki.wVk = static_cast<WORD>(key);
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (down ? 0 : KEYEVENTF_KEYUP) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

INPUT ButtonInput(MouseButton button, bool down) {
    INPUT input{.type = INPUT_MOUSE};
    if (button == MouseButton::Left)
        input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    else
        input.mi.dwFlags = down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
    return input;
}

void MoveMouseOnScreen(POINT point) {
    Program::Current().RefuseBox();
    SetCursorPos(point.x, point.y);
    Program::Current().Settle();
}

// The search starts above the control, so a dialog passed in gives the one around it. For a
// control on a property page this is the page, not the sheet. Null when there is none.
HWND DialogOf(HWND control) {
    HWND dialog = GetParent(control);
    while (dialog && WindowClassName(dialog) != "#32770")
        dialog = GetParent(dialog);
    return dialog;
}

}  // namespace

Ui Ui::operator[](int id) const {
    std::vector<HWND> windows = Descendants(window_);
    std::erase_if(windows, [id](HWND window) { return GetDlgCtrlID(window) != id; });
    if (windows.empty())
        Fail(Format("no control %d in \"%s\"", id, WindowText(window_).c_str()));
    // A hidden control is still returned when no visible one has the id, so that tests can ask
    // about its state.
    const auto visible = std::ranges::find_if(windows, IsWindowVisible);
    return visible != windows.end() ? *visible : windows.front();
}

std::vector<Ui> Ui::All(const std::string& className, const std::string& title) const {
    std::vector<Ui> found;
    for (const HWND window : Descendants(window_)) {
        if (IsWindowVisible(window) && EqualsNoCase(WindowClassName(window), className) &&
            WindowText(window).find(title) != std::string::npos)
            found.emplace_back(window);
    }
    return found;
}

Ui Ui::Child(const std::string& className, const std::string& title) const {
    std::vector<Ui> found;
    // The condition keeps its latest result in found, so the window returned is the one that ended
    // the wait.
    WaitUntil("a window " + className + " " + title, [&] { return !(found = All(className, title)).empty(); });
    return found.front();
}

std::string Ui::Text() const {
    std::string text(Send(WM_GETTEXTLENGTH), '\0');
    // The extra character is for the terminator, which falls on the string's own: "abc" has length
    // 3 and is fetched with room for 4. The resize then trims to what was really copied, as the
    // announced length may be larger.
    text.resize(Send(WM_GETTEXT, text.size() + 1, reinterpret_cast<LPARAM>(text.data())));
    return text;
}

std::vector<std::string> Ui::Items() const {
    const ItemList list(window_);
    std::vector<std::string> items(list.Count());
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = ItemText(window_, i);
    return items;
}

std::vector<std::string> Ui::Rows(int columns, const std::string& separator) const {
    std::vector<std::string> rows(static_cast<size_t>(Send(LVM_GETITEMCOUNT)));
    for (size_t row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < columns; ++column) {
            char cell[256] = {};
            // Windows does not carry pointers across processes for list view messages, so both the
            // query and the text buffer it points to must lie in the program's memory.
            const RemoteMemory text(sizeof cell);
            LVITEMA query{.iSubItem = column, .pszText = text.address(), .cchTextMax = sizeof cell};
            const RemoteMemory remoteQuery(sizeof query);
            remoteQuery.Write(&query, sizeof query);
            Send(LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(remoteQuery.address()));
            // Reading 255 of the 256 bytes leaves the last zero in place, so a longer cell is cut
            // there and still ends properly.
            text.Read(cell, sizeof cell - 1);
            rows[row] += (column ? separator : "") + std::string(cell);
        }
    }
    return rows;
}

int Ui::Selection() const {
    return ItemList(window_).Selection();
}

RECT Ui::Bounds() const {
    return RectInParent(window_);
}

POINT Ui::Centre() const {
    const RECT client = ClientRect(window_);
    return {client.right / 2, client.bottom / 2};
}

// The time limit keeps a stuck program from hanging the test. On failure the message tells apart a
// program that ended, a window that was destroyed and one that exists but did not answer.
LRESULT Ui::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    constexpr UINT kTimeLimit = 60'000;
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(window_, message, wParam, lParam, SMTO_NORMAL, kTimeLimit, &answer)) {
        const Program& program = Program::Current();
        if (!program.IsRunning())
            Fail(Format("no answer to message %u: the program ended with code %#lx", message, program.ExitCode()));
        Fail(Format("no answer to message %u: %s", message,
                    IsWindow(window_) ? "the window waits in a dialog" : "the window is gone"));
    }
    return static_cast<LRESULT>(answer);
}

void Ui::Post(UINT message, WPARAM wParam, LPARAM lParam) const {
    Program& program = Program::Current();
    // A window inside the open box may be posted to, or the box could not be answered; any other
    // target has the box refused first.
    if (GetAncestor(window_, GA_ROOT) != program.OpenBox())
        program.RefuseBox();
    // The null check is needed because PostMessage accepts a null window and would put the message
    // in the test's own queue.
    if (!window_ || !PostMessageA(window_, message, wParam, lParam))
        Fail(Format("cannot post message %u: the window is gone", message));
    program.Settle();
}

void Ui::Command(int id, int notification) const {
    Post(WM_COMMAND, MAKEWPARAM(id, notification));
}

// List boxes and combo boxes stay silent when their selection is set by message, so the parent
// gets the WM_COMMAND the control would have sent, with its id, the notification and its handle.
void Ui::NotifyParent(int notification) const {
    Ui(GetParent(window_))
        .Post(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window_), notification), reinterpret_cast<LPARAM>(window_));
}

void Ui::Press() const {
    if (!IsVisible() || !IsEnabled())
        Fail(Format("button %d is gone, hidden or disabled", GetDlgCtrlID(window_)));
    // Posted, since the click may open a dialog and a sent message would not return until that
    // closed.
    Post(BM_CLICK);
}

void Ui::SetChecked(bool checked) const {
    // A click toggles a check box, so one that is already as wanted must be left alone.
    if (IsChecked() != checked)
        Press();
}

// The dialog is asked to move the focus, which also keeps its default button right. A control
// outside any dialog is left as it is.
void Ui::Focus() const {
    if (const HWND dialog = DialogOf(window_))
        Ui(dialog).Post(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(window_), TRUE);
}

void Ui::SetText(const std::string& text) const {
    if (!IsVisible() || !IsEnabled())
        Fail(Format("edit %d is gone, hidden or disabled", GetDlgCtrlID(window_)));
    Focus();
    // Without selecting everything first, the text would be inserted at the caret instead of
    // replacing the old one.
    Send(EM_SETSEL, 0, -1);
    Send(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
    Program::Current().Settle();
}

void Ui::Enter(const std::string& text) const {
    SetText(text);
    Post(WM_KEYDOWN, VK_RETURN);
}

void Ui::Select(int index) const {
    const bool combo = EqualsNoCase(WindowClassName(window_), "ComboBox");
    ItemList(window_).Select(index);
    NotifyParent(combo ? CBN_SELCHANGE : LBN_SELCHANGE);
}

void Ui::ShowPage(int index) const {
    Post(PSM_SETCURSEL, index);
}

void Ui::WaitUntilGone() const {
    // The title is read before the wait begins, while the window can still give it.
    WaitUntil("\"" + WindowText(window_) + "\" to close", [this] { return !Exists(); });
    Program::Current().Settle();
}

void Ui::MoveMouse(POINT point) const {
    MoveMouseOnScreen(ToScreen(window_, point));
}

void Ui::Click(POINT point, MouseButton button) const {
    MoveMouse(point);
    SetMouseButton(true, button);
    SetMouseButton(false, button);
}

void Ui::DoubleClick(POINT point) const {
    MoveMouse(point);
    const INPUT down = ButtonInput(MouseButton::Left, true);
    const INPUT up = ButtonInput(MouseButton::Left, false);
    // All four events go in one call: settling between them could outlast the double-click time
    // and leave two single clicks.
    Inject({down, up, down, up});
}

void Ui::Drag(POINT from, POINT to) const {
    // The window may move along with the mouse.
    from = ToScreen(window_, from);
    // Both ends are fixed on the screen before the first move, so later movement of the window
    // does not shift the path.
    to = ToScreen(window_, to);
    // A point of a membership plot ignores the first move and takes hold at the second: the third carries it.
    MoveMouseOnScreen(from);
    SetMouseButton(true);
    // The stops lie at thirds of the way: from (0, 0) to (90, 30) they are (30, 10), (60, 20) and
    // the end.
    MoveMouseOnScreen({(2 * from.x + to.x) / 3, (2 * from.y + to.y) / 3});
    MoveMouseOnScreen({(from.x + 2 * to.x) / 3, (from.y + 2 * to.y) / 3});
    MoveMouseOnScreen(to);
    SetMouseButton(false);
}

void PressKey(int key, const std::vector<int>& modifiers) {
    Program::Current().RefuseBox();
    std::vector<INPUT> inputs{KeyInput(key, true), KeyInput(key, false)};
    for (const int modifier : modifiers) {
        // Each modifier wraps what is there already, so keys are released in reverse order:
        // {VK_SHIFT, VK_CONTROL} gives Control down, Shift down, the key, Shift up, Control up.
        inputs.insert(inputs.begin(), KeyInput(modifier, true));
        inputs.push_back(KeyInput(modifier, false));
    }
    Inject(inputs);
}

// The key stays down until a second call releases it, and affects all input in between.
void SetKey(int key, bool down) {
    Inject({KeyInput(key, down)});
}

void TypeText(const std::string& text) {
    // The unsigned type keeps bytes above 127 positive: 0xE4 is posted as 228 and not
    // sign-extended. The focus is looked up for each character, since the one before may have
    // moved it.
    for (const unsigned char character : text)
        FocusedWindow().Post(WM_CHAR, character);
}

void SetMouseButton(bool down, MouseButton button) {
    Inject({ButtonInput(button, down)});
}

Ui FocusedWindow() {
    GUITHREADINFO info{.cbSize = sizeof info};
    // GetFocus sees only the calling thread's windows, so the program's thread is queried. If that
    // fails or nothing has the focus, the handle stays null, which Post reports as a failure.
    GetGUIThreadInfo(Program::Current().threadId(), &info);
    return info.hwndFocus;
}

}  // namespace qv::test
