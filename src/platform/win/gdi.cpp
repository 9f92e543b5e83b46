#include "platform/win/gdi.h"

#include <algorithm>

#include "platform/win/geometry.h"
#include "platform/win/module.h"

namespace qv {

ClientDc::ClientDc(HWND window) : window_(window) {
    dc_ = GetDC(window);
    if (!dc_)
        UtInternalError("GetDC");
}

ClientDc::~ClientDc() {
    ReleaseDC(window_, dc_);
}

PaintDc::PaintDc(HWND window) : window_(window) {
    dc_ = BeginPaint(window, &paint_);
    if (!dc_)
        UtInternalError("BeginPaint");
}

PaintDc::~PaintDc() {
    EndPaint(window_, &paint_);
}

MemoryDc::MemoryDc(HBITMAP bitmap) {
    dc_ = CreateCompatibleDC(nullptr);
    before_ = SelectObject(dc_, bitmap);
}

MemoryDc::~MemoryDc() {
    SelectObject(dc_, before_);
    DeleteDC(dc_);
}

BufferedPaintDc::BufferedPaintDc(HWND window)
    : screen_(window),
      bitmap_(CreateCompatibleBitmap(screen_, std::max(1, Width(area())), std::max(1, Height(area())))),
      memory_(bitmap_.get()) {
    dc_ = memory_;
    SetWindowOrgEx(dc_, area().left, area().top, nullptr);
}

BufferedPaintDc::~BufferedPaintDc() {
    BitBlt(screen_, area().left, area().top, Width(area()), Height(area()), dc_, area().left, area().top, SRCCOPY);
}

UniquePen SolidPen(COLORREF colour, int width) {
    return UniquePen(CreatePen(PS_SOLID, width, colour));
}

UniqueBrush SolidBrush(COLORREF colour) {
    return UniqueBrush(CreateSolidBrush(colour));
}

COLORREF TextColourOn(COLORREF background) {
    const bool dark = 2 * GetRValue(background) + 5 * GetGValue(background) + GetBValue(background) < 8 * 255 / 2;
    return dark ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

void FillSolid(HDC dc, const RECT& rect, COLORREF colour) {
    FillRect(dc, &rect, SolidBrush(colour).get());
}

void FrameSolid(HDC dc, const RECT& rect, COLORREF colour) {
    FrameRect(dc, &rect, SolidBrush(colour).get());
}

void DrawLine(HDC dc, POINT from, POINT to) {
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
}

SIZE TextSize(HDC dc, std::string_view text) {
    SIZE size{};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    return size;
}

int TextHeight(HFONT font) {
    const ClientDc screen(nullptr);
    const Selected selected(screen, font);
    return TextSize(screen, "0").cy;
}

void DrawLabel(HDC dc, std::string_view text, RECT rect, UINT format) {
    const int mode = SetBkMode(dc, TRANSPARENT);
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &rect, format | DT_SINGLELINE | DT_NOPREFIX);
    SetBkMode(dc, mode);
}

std::string_view FitText(HDC dc, std::string_view text, int width) {
    while (!text.empty() && TextSize(dc, text).cx > width)
        text.remove_suffix(1);
    return text;
}

std::string UtFitTextEllipsis(HDC dc, std::string_view text, int width) {
    std::string shown(text);
    // At least the first character stays before the dots: "..." alone would not say what was cut.
    while (text.size() > 1 && TextSize(dc, shown).cx > width) {
        text.remove_suffix(1);
        shown = std::string(text) + "...";
    }
    return shown;
}

void UtFrameWindowBorder(HWND window, HBRUSH brush) {
    const RECT bounds = WindowRect(window);
    const UniqueRegion region(CreateRectRgn(0, 0, Width(bounds), Height(bounds)));
    const HDC dc = GetWindowDC(window);
    FrameRgn(dc, region.get(), brush, GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER));
    ReleaseDC(window, dc);
}

void UtXorRect(HDC dc, HPEN pen, HBRUSH brush, const RECT& rect) {
    const SavedDc saved(dc);
    SelectObject(dc, pen);
    SelectObject(dc, brush);
    SetROP2(dc, R2_NOTXORPEN);
    Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
}

}  // namespace qv
