#include "analyzers/plot_windows.h"

#include "base/text.h"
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

}  // namespace qv
