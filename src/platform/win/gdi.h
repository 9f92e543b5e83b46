// Device contexts and selections that undo themselves, and small drawing steps.
#pragma once

#include <string>
#include <string_view>

#include "platform/win/handles.h"

namespace qv {

// Converts to HDC wherever one is asked for.
class DeviceContext {
public:
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;
    operator HDC() const { return dc_; }

protected:
    DeviceContext() = default;
    ~DeviceContext() = default;
    HDC dc_ = nullptr;
};

// For drawing or measuring outside WM_PAINT. A null window is the screen.
class ClientDc : public DeviceContext {
public:
    explicit ClientDc(HWND window);
    ~ClientDc();

private:
    HWND window_;
};

class PaintDc : public DeviceContext {
public:
    explicit PaintDc(HWND window);
    ~PaintDc();
    const RECT& area() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_;
};

// Draws into a bitmap that stays the caller's.
class MemoryDc : public DeviceContext {
public:
    explicit MemoryDc(HBITMAP bitmap);
    ~MemoryDc();

private:
    HGDIOBJ before_;
};

// Painting without flicker: what is drawn appears at once when this ends. Fill the whole area, and answer
// WM_ERASEBKGND with 1.
class BufferedPaintDc : public DeviceContext {
public:
    explicit BufferedPaintDc(HWND window);
    ~BufferedPaintDc();
    const RECT& area() const { return screen_.area(); }

private:
    PaintDc screen_;
    UniqueBitmap bitmap_;
    MemoryDc memory_;
};

// Selects a pen, brush or font until the scope ends. Declare the object's owner first, so that it outlives this.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), before_(SelectObject(dc, object)) {}
    template <typename Object, typename Release>
    Selected(HDC dc, const std::unique_ptr<Object, Release>& object) : Selected(dc, object.get()) {}
    // Takes a temporary over: Selected pen(dc, SolidPen(colour));
    template <typename Object, typename Release>
    Selected(HDC dc, std::unique_ptr<Object, Release>&& object) : Selected(dc, object.get()) {
        owned_.reset(object.release());
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;
    ~Selected() { SelectObject(dc_, before_); }

private:
    HDC dc_;
    HGDIOBJ before_;
    Unique<HGDIOBJ, DeleteObject> owned_;
};

// Restores colours, modes and clipping when the scope ends.
class SavedDc {
public:
    explicit SavedDc(HDC dc) : dc_(dc), state_(SaveDC(dc)) {}
    SavedDc(const SavedDc&) = delete;
    SavedDc& operator=(const SavedDc&) = delete;
    ~SavedDc() { RestoreDC(dc_, state_); }

private:
    HDC dc_;
    int state_;
};

// Selects a palette into the DC and maps it onto the system's until the scope ends, so that colours of the palette
// come out as they are on a screen of 256 colours, memory DCs included.
class RealisedPalette {
public:
    RealisedPalette(HDC dc, HPALETTE palette)
        : dc_(dc),
          before_(palette ? SelectPalette(dc, palette, FALSE) : nullptr),
          changed_(palette ? RealizePalette(dc) : 0) {}
    RealisedPalette(const RealisedPalette&) = delete;
    RealisedPalette& operator=(const RealisedPalette&) = delete;
    ~RealisedPalette() {
        if (before_)
            SelectPalette(dc_, before_, TRUE);
    }
    // How many entries of the system's palette it changed.
    UINT changed() const { return changed_ == GDI_ERROR ? 0 : changed_; }

private:
    HDC dc_;
    HPALETTE before_;
    UINT changed_;
};

// Shows the hourglass until the scope ends.
class WaitCursor {
public:
    WaitCursor() : before_(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor() { SetCursor(before_); }

private:
    HCURSOR before_;
};

UniquePen SolidPen(COLORREF colour, int width = 1);
UniqueBrush SolidBrush(COLORREF colour);
// Black or white, whichever reads better on that background.
COLORREF TextColourOn(COLORREF background);
void FillSolid(HDC dc, const RECT& rect, COLORREF colour);
void FrameSolid(HDC dc, const RECT& rect, COLORREF colour);
void DrawLine(HDC dc, POINT from, POINT to);
SIZE TextSize(HDC dc, std::string_view text);
// Of a line on the screen.
int TextHeight(HFONT font);
// One line in the selected font, without background; `format` adds DT_ flags.
void DrawLabel(HDC dc, std::string_view text, RECT rect, UINT format);

// The text, or as much of its beginning as fits the width with "..." after it; never less than its first character
// and the dots.
std::string UtFitTextEllipsis(HDC dc, std::string_view text, int width);
// As many whole characters as fit, for where there is no room to spare for dots.
std::string_view FitText(HDC dc, std::string_view text, int width);
// Frames the whole window, one border wide.
void UtFrameWindowBorder(HWND window, HBRUSH brush);
// A drag outline: drawing it again removes it.
void UtXorRect(HDC dc, HPEN pen, HBRUSH brush, const RECT& rect);

}  // namespace qv
