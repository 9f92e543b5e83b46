// Dialog DEBUG, which fills the debug window: three lists of values, and a field and a slider to set one of them.
#pragma once

#include <array>

#include "debug/logic/slider_scale.h"
#include "debug/watch_list.h"
#include "platform/controls/bitmap_toolbar.h"
#include "platform/win/dialog.h"
#include "platform/win/hover_tip.h"

namespace qv {

class WatchDialog : public Dialog {
public:
    WatchDialog();
    ~WatchDialog() override;

    void FillLists();
    void Repaint() const;

    // Repaints the list that shows the variable. For a crisp input, `select` also makes it the selected row.
    void ShowChange(const LingVar& variable, bool select = false);
    // Repaints at once, for values that come faster than the program gets round to painting.
    void PaintResults() const;

    // Brings the field and the slider in line with the selected row and the mode.
    void UpdateValueEntry();

    // Follows the preferences for the button bar, the intermediates and the number of digits.
    void ApplyPreferences();

    // Sizes of the client area.
    SIZE MinSize() const;
    SIZE FittingSize(SIZE wanted) const;

    void ShowMenu(POINT point) const;
    void ArmLinkTip();

private:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnInit() override;
    bool OnCommand(int id, int notification) override;

    WatchList* ListOf(int id);
    void OnRowSelected(const WatchList& list);
    void OpenRowEditor(int listId);
    const IoValue* SelectedRow() const;
    bool CanSet(const IoValue& row) const;
    void ShowSelectedValue();
    void SetUpSlider(IoValue::Range range);
    void OnSlide(int code);
    void ApplyEditValue();
    void SetValue(const IoValue& row, double value) const;

    void DrawItem(const DRAWITEMSTRUCT& item);
    void Layout() const;
    std::span<const WatchList> ShownLists() const;
    std::vector<int> ColumnWidths() const;
    int HeightWithoutRows() const;
    int RowHeight() const;
    std::optional<std::string> LinkTextAt(POINT screenPoint) const;

    BitmapToolBar bar_;
    std::array<WatchList, 3> lists_;
    WatchList& inputs_ = lists_[0];
    WatchList& outputs_ = lists_[1];
    WatchList& intermediates_ = lists_[2];
    bool intermediatesShown_ = false;
    int forcedRow_ = -1;  // the FORCE output selected last
    std::optional<IoValue::Range> sliderRange_;
    HoverTip linkTip_;
};

}  // namespace qv
