// The timing of a tip that appears once the mouse has rested on something, follows the mouse, and goes when the mouse
// leaves. What the tip says and how it is shown is up to its owner.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

namespace qv {

class HoverTip {
public:
    // The text for the mouse at a screen point, or nothing when no tip belongs there (any more).
    using TextAt = std::function<std::optional<std::string>(POINT screenPoint)>;
    using Show = void (*)(std::string_view text, POINT screenPoint);
    using Hide = void (*)();

    static constexpr UINT_PTR kTimerId = 1;

    HoverTip(TextAt textAt, Show show, Hide hide) : textAt_(std::move(textAt)), show_(show), hide_(hide) {}

    // Call when the mouse moves over something that has a tip. Starts the timer kTimerId of `window`, unless it runs.
    void Arm(HWND window);

    // Call on WM_TIMER for kTimerId.
    void OnTimer();

    // Hides the tip and stops the timer. Call it before a menu opens and when the window is destroyed.
    void Cancel();

private:
    TextAt textAt_;
    Show show_;
    Hide hide_;
    HWND timerWindow_ = nullptr;  // null while the timer is not running
};

}  // namespace qv
