/*
 * Supplies the captions, creation and context-menu clicks that analyzer windows share; a dialog's
 * mouse messages are tested by MenuClickPoint, and those that pass are sent on to the parent
 * window.
 */
#include "analyzers/plot_windows.h"

#include "base/text.h"
#include "platform/win/geometry.h"
#include "platform/win/module.h"
#include "shell/services/app.h"

namespace qv {

std::string PlotTitle(UINT titleId, int n) {
    return Format("%s - %d", UtLoadString(titleId).c_str(), n + 1);
}

HWND OpenAnalyzerWindow(const char* className, const std::string& title, LayoutKind kind, const WindowPlace& place,
                        const void* params) {
    return LayoutCreateMdiChild(kind, className, title, place, 0, params);
}

std::optional<POINT> MenuClickPoint(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_RBUTTONUP || (message == WM_LBUTTONUP && (wParam & MK_SHIFT)))
        return PointFrom(lParam);
    return std::nullopt;
}

std::optional<LRESULT> AnalyzerDialogMouse(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = GetParent(dialog);
    const std::optional<POINT> point = MenuClickPoint(message, wParam, lParam);
    if (!point)
        return std::nullopt;
    // The point in lParam is relative to the dialog, so it is mapped first; the parent reads it as
    // its own coordinate.
    SendMessageA(window, message, wParam, ToLParam(MapPoint(dialog, window, *point)));
    return 0;
}

}  // namespace qv
