#pragma once

#include <functional>

#include "editors/variables/logic/interface_choice.h"
#include "editors/variables/range_controls.h"
#include "editors/variables/variable_sheet.h"
#include "platform/win/property_sheet.h"

namespace qv {

// The property sheet's page for the range and the grid.
class RangePage : public PropertyPage {
public:
    // `activated` is called whenever the page comes forward, and tells the interface that the variable is to have.
    RangePage(LingVar& variable, LvSheetMode mode, std::function<InterfaceChoice(HWND page)> activated);

    // After OK: the change cost definition points, and the user would rather have it undone.
    bool regretted() const { return regretted_; }

private:
    bool OnInit() override;
    bool OnCommand(int id, int notification) override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnHelp() override;
    void OnActivate() override;
    bool OnLeave() override;
    bool OnApply() override;

    bool HasGrid() const { return choice_.IsCrisp() && !choice_.IsDisplayOrForce(); }
    void ShowControls(int first, int last, bool shown) const;
    void LvPropShowGridGroup(bool editable) const;
    void LvPropShowGrid();
    void LvPropShowGridCounts() const;
    void TakeLimits();
    bool ConfirmKeepingTerms() const;
    bool LvApplyRangeChange(const RangeValues& before);
    void UpdateKernel(bool rangeChanged, bool gridChanged);

    LingVar& variable_;
    const LvSheetMode mode_;
    const std::function<InterfaceChoice(HWND)> activated_;
    InterfaceChoice choice_;
    RangeControls range_;
    LvGridWork grid_;
    NumberField xStep_;
    NumberField yStep_;
    bool regretted_ = false;
};

}  // namespace qv
