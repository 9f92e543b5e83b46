/*
 * Lines up a dialog's owner-drawn buttons as a tool bar and paints them, their pictures and the
 * lines around them. Attach places and subclasses the buttons and must come first, since the other
 * methods work on the list it fills. SetPressed and SetPicture change a button's state and ask for
 * a repaint; DrawItem then loads the bitmap that fits the state.
 */
#include "platform/controls/bitmap_toolbar.h"

#include <algorithm>
#include <utility>

#include "platform/kestil/buttons.h"
#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "platform/win/module.h"
#include "platform/win/picture.h"

namespace qv {
namespace {

constexpr int kButtonSize = 22;
constexpr int kTop = 3;
constexpr int kButtonStep = 23;
// Leaves 10 pixels between groups, against 1 between neighbours. From x = 4, a second button
// stands at 27 and a new group after it at 59.
constexpr int kGroupStep = 32;

}  // namespace

void BitmapToolBar::Attach(HWND dialog, std::span<const ToolButton> buttons, int x) {
    dialog_ = dialog;
    bool first = true;
    for (const ToolButton& button : buttons) {
        const HWND window = GetDlgItem(dialog, button.id);
        if (!window)
            continue;
        // Marks the button before this one, which may come from an earlier Attach call.
        if (!buttons_.empty())
            buttons_.back().endsGroup = button.startsGroup;
        if (!first)
            x += button.startsGroup ? kGroupStep : kButtonStep;
        first = false;
        PlaceWindow(window, {x, kTop, x + kButtonSize, kTop + kButtonSize});
        SubclassButton(window, UtGetResInstance(), button.statusTextId, button.tipTextId);
        buttons_.push_back({window, button.picture});
    }
}

void BitmapToolBar::Show(bool shown) {
    shown_ = shown;
    for (const Button& button : buttons_)
        ShowWindow(button.window, shown ? SW_SHOWNA : SW_HIDE);
}

void BitmapToolBar::SetPressed(int id, bool pressed) {
    // Repaints only on a real change, so repeated calls do not flicker.
    if (Button* button = Find(id); button && std::exchange(button->pressed, pressed) != pressed)
        InvalidateRect(button->window, nullptr, FALSE);
}

void BitmapToolBar::SetPicture(int id, const char* picture) {
    if (Button* button = Find(id); button && std::exchange(button->picture, picture) != picture)
        InvalidateRect(button->window, nullptr, FALSE);
}

bool BitmapToolBar::DrawItem(const DRAWITEMSTRUCT& item) {
    Button* button = Find(static_cast<int>(item.CtlID));
    if (!button)
        return false;

    // A pressed and disabled button "CUT" gives "CUT_PRESSED_GRAY". The bitmap is loaded again
    // only when this name changes.
    const std::string name =
        button->picture + (button->pressed ? "_PRESSED" : "") + (item.itemState & ODS_DISABLED ? "_GRAY" : "");
    if (name != button->loadedName) {
        button->loaded = UtLoadBitmap(name.c_str());
        button->loadedName = name;
    }
    DrawButton(item, GetButtonType(item, ButtonKind::ToolBar, button->pressed), button->loaded.get(),
               ButtonKind::ToolBar);
    return true;
}

void BitmapToolBar::DrawLines(HDC dc) const {
    if (!shown_)
        return;
    ToolBarUnderline(dialog_, dc);
    for (const Button& button : buttons_)
        if (button.endsGroup)
            DrawToolBarLine(dialog_, button.window, dc);
}

BitmapToolBar::Button* BitmapToolBar::Find(int id) {
    // Attach stores no null windows, so an id the dialog lacks finds nothing. The pointer holds
    // until Attach next adds a button.
    const auto found = std::ranges::find(buttons_, GetDlgItem(dialog_, id), &Button::window);
    return found == buttons_.end() ? nullptr : &*found;
}

}  // namespace qv
