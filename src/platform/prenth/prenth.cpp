#include "platform/prenth/prenth.h"

#include <commdlg.h>

#include <algorithm>

#include "base/bytes.h"
#include "base/file.h"
#include "base/scope.h"
#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "platform/win/global_memory.h"

namespace qv {
namespace {

class LockedDib {
public:
    explicit LockedDib(const Dib& picture) : memory_(picture.get()) {}

    BITMAPINFO* info() const { return memory_.As<BITMAPINFO>(); }
    BITMAPINFOHEADER& header() const { return info()->bmiHeader; }
    uint8_t* bits() const { return reinterpret_cast<uint8_t*>(&header() + 1); }

private:
    LockedGlobal memory_;
};

Dib ToDib(HDC dc, HBITMAP bitmap, int width, int height) {
    const DWORD imageSize = (width * 3 + 3) / 4 * 4 * height;
    Dib picture(GlobalAlloc(GHND, sizeof(BITMAPINFOHEADER) + imageSize));
    if (!picture)
        return nullptr;
    bool copied = false;
    {
        const LockedDib dib(picture);
        dib.header() = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, imageSize};
        copied = GetDIBits(dc, bitmap, 0, height, dib.bits(), dib.info(), DIB_RGB_COLORS) == height;
    }
    return copied ? std::move(picture) : nullptr;
}

UniqueDc DefaultPrinter() {
    PRINTDLGA request{.lStructSize = sizeof request, .Flags = PD_RETURNDEFAULT | PD_RETURNDC | PD_NOWARNING};
    const bool found = PrintDlgA(&request);
    const UniqueGlobal mode(request.hDevMode);
    const UniqueGlobal names(request.hDevNames);
    return UniqueDc(found ? request.hDC : nullptr);
}

bool DrawOnPage(HDC printer, const LockedDib& dib) {
    constexpr double kPageShare = 0.9;
    const int width = dib.header().biWidth;
    const int height = dib.header().biHeight;
    const int pageWidth = GetDeviceCaps(printer, HORZRES);
    const int pageHeight = GetDeviceCaps(printer, VERTRES);
    // A printer's pixels need not be square.
    const double aspect = static_cast<double>(GetDeviceCaps(printer, LOGPIXELSY)) / GetDeviceCaps(printer, LOGPIXELSX);
    const double scale = kPageShare * std::min(static_cast<double>(pageWidth) / width, pageHeight / (height * aspect));
    const int shownWidth = static_cast<int>(width * scale);
    const int shownHeight = static_cast<int>(height * scale * aspect);
    return StretchDIBits(printer, (pageWidth - shownWidth) / 2, (pageHeight - shownHeight) / 2, shownWidth, shownHeight,
                         0, 0, width, height, dib.bits(), dib.info(), DIB_RGB_COLORS, SRCCOPY) > 0;
}

}  // namespace

Dib PrenthCaptureWindow(HWND window, const std::optional<RECT>& clientPart, HPALETTE palette) {
    const RECT whole = WindowRect(window);
    const RECT area = clientPart.value_or(RECT{0, 0, Width(whole), Height(whole)});
    if (IsRectEmpty(&area))
        return nullptr;
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);

    // Without DCX_CLIPCHILDREN, so that the window's children are in the picture.
    const HDC source = GetDCEx(window, nullptr, DCX_CACHE | (clientPart ? 0 : DCX_WINDOW));
    const ScopeExit release([&] { ReleaseDC(window, source); });
    const UniqueBitmap bitmap(CreateCompatibleBitmap(source, Width(area), Height(area)));
    if (!bitmap ||
        !BitBlt(MemoryDc(bitmap.get()), 0, 0, Width(area), Height(area), source, area.left, area.top, SRCCOPY))
        return nullptr;
    if (palette)
        SelectPalette(source, palette, TRUE);
    return ToDib(source, bitmap.get(), Width(area), Height(area));
}

PrintResult PrenthPrint(const Dib& picture, const std::string& title, HDC printer) {
    const UniqueDc defaultPrinter = printer ? nullptr : DefaultPrinter();
    if (!printer)
        printer = defaultPrinter.get();
    if (!printer)
        return PrintResult::NoPrinter;
    if (!picture)
        return PrintResult::Failed;
    const DOCINFOA document{.cbSize = sizeof document, .lpszDocName = title.c_str()};
    if (StartDocA(printer, &document) <= 0)
        return GetLastError() == ERROR_CANCELLED ? PrintResult::Cancelled : PrintResult::Failed;
    if (StartPage(printer) > 0 && DrawOnPage(printer, LockedDib(picture)) && EndPage(printer) > 0 &&
        EndDoc(printer) > 0)
        return PrintResult::Printed;
    AbortDoc(printer);
    return PrintResult::Failed;
}

bool PrenthWriteBitmap(const std::string& path, const Dib& picture) {
    if (!picture)
        return false;
    const LockedDib dib(picture);
    constexpr uint32_t kHeadersSize = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    ByteWriter file;
    file.Text("BM", 2);
    file.U32(kHeadersSize + dib.header().biSizeImage);
    file.U32(0);
    file.U32(kHeadersSize);
    file.Append({reinterpret_cast<const uint8_t*>(dib.info()), sizeof(BITMAPINFOHEADER) + dib.header().biSizeImage});
    return WriteWholeFile(path, AsText(file.bytes()));
}

}  // namespace qv
