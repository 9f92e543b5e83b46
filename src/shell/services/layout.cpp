#include "shell/services/layout.h"

#include "platform/win/geometry.h"
#include "shell/services/app.h"
#include "shell/services/app_state.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

bool IsChildWindow(HWND window) {
    return GetWindowLongA(window, GWL_STYLE) & WS_CHILD;
}

// A layout may come from a desk with more screens than this one.
bool IsOutOfSight(HWND window, const RECT& rect) {
    return !IsChildWindow(window) && !MonitorFromRect(&rect, MONITOR_DEFAULTTONULL);
}

}  // namespace

LayoutRect LayoutGetWindowRect(HWND window) {
    if (IsIconic(window))
        return LayoutRect::Minimised();
    if (IsZoomed(window))
        return LayoutRect::Maximised();
    const RECT rect = IsChildWindow(window) ? RectInParent(window) : WindowRect(window);
    return {rect.left, rect.top, Width(rect), Height(rect)};
}

void LayoutPlaceWindow(HWND window, const LayoutRect& rect) {
    if (rect.IsMinimised()) {
        ShowWindow(window, SW_MINIMIZE);
    } else if (rect.IsMaximised()) {
        ShowWindow(window, SW_MAXIMIZE);
    } else if (const RECT place{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
               !IsOutOfSight(window, place)) {
        if (IsIconic(window) || IsZoomed(window))
            ShowWindow(window, SW_SHOWNORMAL);
        PlaceWindow(window, place);
    }
}

bool LayoutIsApplying() {
    return App().layout->IsApplying();
}

std::optional<LayoutRect> LayoutGetRect(LayoutKind kind) {
    return App().layout->GetRect(kind);
}

HWND LayoutCreateMdiChild(LayoutKind kind, const char* className, const std::string& title, WindowPlace place,
                          DWORD style, const void* params) {
    const std::optional<LayoutRect> stored =
        PrefGet(PREF_SAVEWINCONFIG) && LayoutIsApplying() ? LayoutGetRect(kind) : std::nullopt;
    const bool minimised = stored && stored->IsMinimised();
    const bool maximised = stored && stored->IsMaximised();
    if (stored && !minimised && !maximised)
        place = {stored->x, stored->y, stored->width, stored->height};
    const HWND child =
        CreateMdiChild(AppMdiClient(), className, title, place, style | (maximised ? WS_MAXIMIZE : 0), params);
    if (!child)
        return nullptr;
    ActivateMdiChild(child);
    if (minimised)
        ShowWindow(child, SW_MINIMIZE);
    return child;
}

bool LayoutWrite(const std::string& path, LayoutPath meaning) {
    return App().layout->Write(path, meaning);
}

bool LayoutRead(const std::string& path, LayoutPath meaning) {
    return App().layout->Read(path, meaning);
}

void LayoutApplyEditors() {
    App().layout->ApplyEditors();
}

void LayoutApplyDebug() {
    App().layout->ApplyDebug();
}

bool LayoutApplyKind(LayoutKind kind) {
    return App().layout->ApplyKind(kind);
}

void LayoutCollectDebug() {
    App().layout->CollectDebug();
}

void LayoutCollectFileMode() {
    App().layout->CollectFileMode();
}

void LayoutFreeTables(bool all) {
    App().layout->FreeTables(all);
}

}  // namespace qv
