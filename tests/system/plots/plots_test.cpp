/*
 * Reads back what a window shows by copying its rectangle from the screen, so whatever lies on top
 * of it is copied too. PointsOf searches that copy for one colour and returns screen coordinates.
 */
#include "system/plots/plots_test.h"

#include "platform/win/geometry.h"

namespace qv::test {

std::vector<COLORREF> PlotTest::Pixels(Ui window) {
    Program::Current().Settle();
    Sleep(100);
    const RECT area = WindowRect(window);
    const int width = Width(area), height = Height(area);
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    // The negative height stores the rows from the top down, so the pixel at (x, y) has index y *
    // width + x, which PointsOf relies on.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ before = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    GdiFlush();
    std::vector<COLORREF> pixels;
    for (int i = 0; i < width * height; ++i) {
        // Red and blue trade places here: the bitmap's 0x008A0000 becomes RGB(0x8A, 0, 0).
        const DWORD bgr = static_cast<const DWORD*>(bits)[i];
        pixels.push_back(
            RGB(GetRValue(bgr) == 0 ? (bgr >> 16) & 0xFF : (bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF));
    }
    // A bitmap must not be deleted while it is selected into a device context.
    SelectObject(memory, before);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

std::vector<POINT> PlotTest::PointsOf(Ui window, COLORREF colour) {
    const RECT area = WindowRect(window);
    const std::vector<COLORREF> pixels = Pixels(window);
    std::vector<POINT> points;
    // Columns form the outer loop, so front() is a leftmost match.
    for (int x = 0; x < Width(area); ++x) {
        for (int y = 0; y < Height(area); ++y) {
            if (pixels[static_cast<size_t>(y * Width(area) + x)] == colour)
                points.push_back({area.left + x, area.top + y});
        }
    }
    return points;
}

}  // namespace qv::test
