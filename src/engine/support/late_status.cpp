#include "engine/support/late_status.h"

#include <vector>

namespace qv {
namespace {

struct LateText {
    StatusField field;
    std::string text;
    COLORREF colour;
    std::function<bool()> stillTrue;
};

struct LateTexts {
    std::vector<LateText> pending;
    UINT_PTR timer = 0;
} late;

// A timer message comes only when nothing else waits in the queue: after the command and all it posted.
void CALLBACK ShowLateTexts(HWND, UINT, UINT_PTR, DWORD) {
    KillTimer(nullptr, late.timer);
    late.timer = 0;
    const std::vector<LateText> texts = std::move(late.pending);
    late.pending.clear();
    for (const LateText& text : texts) {
        if (!text.stillTrue || text.stillTrue())
            SLSetText(text.field, text.text, text.colour);
    }
}

}  // namespace

void SuppShowStatusAfterCommand(StatusField field, const std::string& text, COLORREF colour,
                                std::function<bool()> stillTrue) {
    SLSetText(field, text, colour);
    std::erase_if(late.pending, [field](const LateText& pending) { return pending.field == field; });
    late.pending.push_back({field, text, colour, std::move(stillTrue)});
    if (!late.timer)
        late.timer = SetTimer(nullptr, 0, 0, ShowLateTexts);
}

}  // namespace qv
