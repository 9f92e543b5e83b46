#include "analyzers/plot_windows.h"

#include "base/text.h"
#include "platform/win/geometry.h"
#include "platform/win/module.h"
#include "shell/services/app.h"
#include "shell/services/preferences.h"

namespace qv {

std::string PlotTitle(UINT titleId, int n) {
    return Format("%s - %d", UtLoadString(titleId).c_str(), n + 1);
}

std::optional<LayoutRect> StoredAnalyzerPlace(LayoutKind kind) {
    return PrefGet(PREF_SAVEWINCONFIG) && LayoutIsApplying() ? LayoutGetRect(kind) : std::nullopt;
}

HWND OpenAnalyzerWindow(const char* className, const std::string& title, LayoutKind kind, const WindowPlace& place,
                        const void* params) {
    const std::optional<LayoutRect> stored = StoredAnalyzerPlace(kind);
    const bool minimised = stored && stored->IsMinimised();
    const bool maximised = stored && stored->IsMaximised();
    WindowPlace at = place;
    if (stored && !minimised && !maximised)
        at = {stored->x, stored->y, stored->width, stored->height};

    const HWND window = CreateMdiChild(AppMdiClient(), className, title, at, maximised ? WS_MAXIMIZE : 0, params);
    if (!window)
        return nullptr;
    ActivateMdiChild(window);
    if (minimised)
        ShowWindow(window, SW_MINIMIZE);
    return window;
}

std::optional<POINT> MenuClickPoint(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_RBUTTONUP || (message == WM_LBUTTONUP && (wParam & MK_SHIFT)))
        return PointFrom(lParam);
    return std::nullopt;
}

bool ForwardMenuClick(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    const std::optional<POINT> point = MenuClickPoint(message, wParam, lParam);
    if (!point)
        return false;
    const HWND window = GetParent(dialog);
    SendMessageA(window, message, wParam, ToLParam(MapPoint(dialog, window, *point)));
    return true;
}

}  // namespace qv
