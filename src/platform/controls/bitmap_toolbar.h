#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "platform/win/handles.h"

namespace qv {

struct ToolButton {
    int id;               // of a BS_OWNERDRAW button in the dialog
    const char* picture;  // the bitmap's name; its _GRAY and _PRESSED variants are found by themselves
    int statusTextId;
    int tipTextId;
    bool startsGroup = false;
};

// A row of picture buttons along the top of a dialog.
class BitmapToolBar {
public:
    static constexpr int kHeight = 33;  // the room it takes, with the line below it

    static constexpr int kFirstX = 4;

    // Lines the buttons up from `x` on. One that the dialog does not have (any more) leaves no gap. A second call adds
    // buttons further along, beyond a control that stands between.
    void Attach(HWND dialog, std::span<const ToolButton> buttons, int x = kFirstX);

    void Show(bool shown);
    bool shown() const { return shown_; }
    void SetPressed(int id, bool pressed);
    void SetPicture(int id, const char* picture);

    // For the dialog's WM_DRAWITEM; returns whether the item is one of the buttons.
    bool DrawItem(const DRAWITEMSTRUCT& item);
    // For the dialog's WM_PAINT: the separators and the line below.
    void DrawLines(HDC dc) const;

private:
    struct Button {
        HWND window;
        std::string picture;
        bool endsGroup = false;
        bool pressed = false;
        std::string loadedName = {};
        UniqueBitmap loaded = {};
    };

    Button* Find(int id);

    HWND dialog_ = nullptr;
    std::vector<Button> buttons_;
    bool shown_ = true;
};

}  // namespace qv
