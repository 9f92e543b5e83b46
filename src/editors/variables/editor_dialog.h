#pragma once

#include "editors/variables/editor_layout.h"
#include "editors/variables/plot_labels.h"
#include "editors/variables/value_cursor.h"
#include "model/records/grid.h"
#include "platform/controls/bitmap_toolbar.h"
#include "platform/win/number_field.h"

namespace qv {

// The dialog that fills a variable editor: tool bar, term list, plot, coordinate fields, value cursor and display.
// Its commands go to its parent.
class EditorDialog : public Dialog, private PointListener {
public:
    explicit EditorDialog(LingVar& variable);

    // Brings everything in line with the variable, the preferences and the debug mode.
    void LvEdRefresh();
    // The cheaper refresh for new values from the kernel.
    void ShowValues();
    void LvEdShowValue() const;
    void LvEdEnableValueCursor() const;

    void SetActive(bool active);
    void SelectTerm(Term* term);
    // Deletes the selected term while the list has the focus, else the current definition point.
    void LvEdDelete();
    void ShowPopup(POINT point) const;

private:
    bool OnInit() override;
    bool OnCommand(int id, int notification) override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void MbfShowPointInEdits(TermPoint values) override;
    void OnPointSelectionChanged() override;

    void CreatePlotAndCursor();
    void Arrange();
    void LvEdUpdateControls();
    void Paint() const;
    void DrawItem(const DRAWITEMSTRUCT& item);
    void Click(POINT point, bool doubleClick);
    void TakeTypedCoordinate();
    void LvEdApplyPoint(int id);
    void SendToEditor(int command) const;

    // Null before they are created and after they are destroyed.
    MembershipPlot* plot() const;
    ValueCursor* cursor() const;
    int top() const { return toolBar_.shown() ? BitmapToolBar::kHeight : 0; }
    bool HasFocus(int id) const { return GetFocus() == Item(id); }

    LingVar& variable_;
    EditorLayout layout_;
    BitmapToolBar toolBar_;
    NumberField pointX_;
    NumberField pointY_;
    bool active_ = false;
};

}  // namespace qv
