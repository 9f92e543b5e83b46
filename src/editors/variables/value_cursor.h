#pragma once

#include "editors/variables/membership_plot.h"
#include "platform/win/handles.h"

namespace qv {

// The arrow under the plot that points at a variable's current value while debugging. Dragging it sets an input.
class ValueCursor : public Window {
public:
    struct Params {
        LingVar* variable;
        MembershipPlot* plot;
    };
    explicit ValueCursor(const Params& params);

    // Hidden at first.
    static HWND Create(HWND parent, int id, const Params& params);

    // Follows the variable's value and the plot's place.
    void LvEdMoveValueCursor();

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint() const;
    void MoveTo(int x);
    void BeginDrag(POINT mouse);
    void Drag(POINT mouse);
    void LvSetValueFromPlot() const;
    void FinishDrag();
    void AbandonDrag();

    LingVar& variable_;
    MembershipPlot& plot_;
    UniqueBitmap arrow_;
    int x_ = 0;  // of the tip, in the plot

    MouseDrag mouse_;
    int grabOffset_ = 0;  // the mouse's x on the screen less x_
    double valueBefore_ = 0;
};

}  // namespace qv
