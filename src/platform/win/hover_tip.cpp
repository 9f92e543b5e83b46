#include "platform/win/hover_tip.h"

#include "platform/win/input.h"

namespace qv {
namespace {

constexpr UINT kRestMilliseconds = 1500;
constexpr UINT kFollowMilliseconds = 55;
constexpr int kBelowCursor = 20;  // keeps the tip clear of the arrow

}  // namespace

void HoverTip::Arm(HWND window) {
    if (!timerWindow_ && SetTimer(window, kTimerId, kRestMilliseconds, nullptr))
        timerWindow_ = window;
}

void HoverTip::OnTimer() {
    if (!timerWindow_)
        return;
    const POINT cursor = MousePosition();
    const std::optional<std::string> text = textAt_(cursor);
    if (!text)
        return Cancel();
    if (text->empty())
        hide_();
    else
        show_(*text, {cursor.x, cursor.y + kBelowCursor});
    SetTimer(timerWindow_, kTimerId, kFollowMilliseconds, nullptr);
}

void HoverTip::Cancel() {
    if (!timerWindow_)
        return;
    KillTimer(timerWindow_, kTimerId);
    timerWindow_ = nullptr;
    hide_();
}

}  // namespace qv
