// A remark on the worksheet: one line in a font and a colour of its own, framed only while it has the focus.
#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/win/gdi.h"
#include "resources/ids/commands.h"
#include "shell/objects/remark_font.h"
#include "shell/projecteditor/object_window.h"
#include "shell/projecteditor/sheet_drawing.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

constexpr int kMargin = 3;
constexpr LONG kTallestFont = 500;    // a file may ask for any height
constexpr int kEmptyCharacters = 32;  // so that a remark without text can still be grasped

// Left to itself, an unsmoothed font may be set wider than it measures, and the window would cut its last letter.
void DrawAsMeasured(HDC dc, POINT corner, const std::string& text) {
    const int length = static_cast<int>(text.size());
    std::vector<int> advances(text.size());
    SIZE size{};
    GetTextExtentExPointA(dc, text.data(), length, 0, nullptr, advances.data(), &size);
    std::adjacent_difference(advances.begin(), advances.end(), advances.begin());
    ExtTextOutA(dc, corner.x, corner.y, 0, nullptr, text.data(), length, advances.data());
}

class RemarkWindow : public ObjectWindow {
public:
    using ObjectWindow::ObjectWindow;

private:
    const Remark& remark() const { return *object().remark; }

    std::string Name() const override { return remark().text; }

    UniqueFont ZoomedFont() const {
        LOGFONTA description = ToLogFont(remark().font, PrefGetZoomFactor());
        description.lfHeight = std::clamp(description.lfHeight, -kTallestFont, kTallestFont);
        return UniqueFont(CreateFontIndirectA(&description));
    }

    SIZE Layout() override {
        const UniqueFont font = ZoomedFont();
        SIZE text{};
        if (remark().text.empty()) {
            const FontMetrics metrics = MeasureFont(font.get());
            text = {kEmptyCharacters * metrics.averageWidth, metrics.height};
        } else {
            const ClientDc dc(window());
            const Selected selected(dc, font);
            text = TextSize(dc, remark().text);
        }
        return {text.cx + 2 * kMargin, text.cy + 2 * kMargin};
    }

    void Draw(HDC dc, const RECT& client) const override {
        FillSolid(dc, client, GetSysColor(COLOR_WINDOW));
        const Selected selected(dc, ZoomedFont());
        SetTextColor(dc, remark().colour);
        SetBkMode(dc, TRANSPARENT);
        DrawAsMeasured(dc, {kMargin - GetSystemMetrics(SM_CXBORDER), kMargin - GetSystemMetrics(SM_CYBORDER)},
                       remark().text);
    }

    COLORREF FrameColour() const override { return GetSysColor(COLOR_WINDOW); }

    void OnDoubleClick() override { SendCommand(IDM_PROPERTIES); }
};

}  // namespace

LRESULT CALLBACK RemarkWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<RemarkWindow>(window, message, wParam, lParam);
}

}  // namespace qv
