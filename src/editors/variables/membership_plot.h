#pragma once

#include <optional>

#include "editors/variables/def_points.h"
#include "platform/win/window.h"

namespace qv {

// The height of a line in the editors' font.
int LvEdTextHeight();

// The window that draws the terms of a variable as curves, and while debugging the result of the inference.
class MembershipPlot : public Window {
public:
    struct Params {
        const LingVar* variable;
        PointListener* listener;
    };
    explicit MembershipPlot(const Params& params);

    static HWND Create(HWND parent, int id, const RECT& rect, const Params& params);

    const PlotScale& scale() const { return scale_; }
    DefPoints& points() { return points_; }

    // Only the plot of the active editor shows definition points.
    void SetActive(bool active);
    // Follows any change of the variable.
    void MbfRefreshPlot();
    // Repaints for new values from the kernel.
    void LvEdShowResult() const { Invalidate(); }
    void LvEdDrawCursorLine(int x);

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint() const;
    void PassFocusOn() const;
    void Press();
    void Hover(POINT mouse) const;

    const LingVar& variable_;
    PlotScale scale_;
    DefPoints points_;
    MouseDrag mouse_;
    std::optional<int> valueLine_;
    bool active_ = false;
};

}  // namespace qv
