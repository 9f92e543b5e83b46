// Pictures of windows: taking, printing and saving them.
#pragma once

#include <optional>
#include <string>

#include "platform/win/handles.h"

namespace qv {

// A device-independent bitmap in global memory, as CF_DIB wants it: a 40-byte header with the image size filled in,
// then uncompressed 24-bit rows from the bottom up.
using Dib = UniqueGlobal;

// The whole window, or the given part of its client area. Null when there is nothing to take.
Dib PrenthCaptureWindow(HWND window, const std::optional<RECT>& clientPart = std::nullopt, HPALETTE palette = nullptr);

enum class PrintResult { Printed, Cancelled, NoPrinter, Failed };
// Prints the picture as large as fits one page. Without a printer's device context the default printer is used.
PrintResult PrenthPrint(const Dib& picture, const std::string& title, HDC printer);

bool PrenthWriteBitmap(const std::string& path, const Dib& picture);

}  // namespace qv
