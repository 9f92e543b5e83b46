// The spreadsheet rule editor: an MDI child with a button bar (tool bar and header) and a cell area. The rows, the
// cursor and the edits are the SheetModel's; these windows draw them and turn messages into its calls.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "editors/rules/logic/sheet_geometry.h"
#include "editors/rules/live_session.h"
#include "editors/rules/logic/sheet_model.h"
#include "editors/rules/logic/view_steps.h"
#include "engine/api/bus_messages.h"
#include "platform/controls/bitmap_toolbar.h"
#include "platform/win/handles.h"
#include "platform/win/hover_tip.h"
#include "platform/win/window.h"

namespace qv {

class SheetEditor final : public Window {
public:
    struct Params {
        RuleBlock* block;
    };
    explicit SheetEditor(const Params& params);
    ~SheetEditor() override;

    static SheetEditor* Of(const RuleBlock& block);
    static bool valuesShown;  // the rule values come from a loaded debug kernel

    RuleBlock& block() const { return model_.block(); }
    SheetModel& model() { return model_; }
    const SheetGeometry& geometry() const { return geometry_; }
    HWND bar() const { return bar_; }
    HWND cells() const { return cells_; }
    int hpos() const { return hpos_; }
    int vpos() const { return vpos_; }
    int toolBarHeight() const;
    int headerHeight() const { return 2 * geometry_.rowHeight + toolBarHeight(); }

    // After the rules changed from outside the editor.
    void Rebuild(bool keepScroll, bool measure, bool keepChildren, std::optional<double> partialDos = std::nullopt);
    void FetchValues(bool redraw);
    void ScrollToCell(int row, int output);
    void SetOpenRange(double low, double high);
    void SetRuleDos(const RuleDosRecord& record, bool show);

    // ---- Used by the cell area and the bar ----
    // In cell-area coordinates.
    RECT CellRect(int row, CellKind kind, int column) const;
    void InvalidateCell(int row, CellKind kind, int column) const;
    void InvalidateRow(int row) const;
    void InvalidateCells() const;
    void MoveCursor(SheetCursor cursor, bool keepVisible = true, bool jump = false);
    void KeepCursorVisible(bool jump);
    // Sends what an edit left pending to the kernel, refetches the row's values and repaints.
    void FinishEdit(int row, bool keepStatistics);
    void RowsChanged();
    void EnableButtons();
    void UpdatePopupMenu(HMENU menu) const;
    void RunCommand(int id);  // a tool-bar button's command
    void PaintCells(HDC dc, const RECT& clip) const;
    void PaintHeader(HDC dc, const RECT& clip) const;

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnCreate();
    void OnDestroy();
    void OnSize(int width, int height);
    void OnMinMaxInfo(MINMAXINFO& info) const;
    void OnCommand(int command);
    void OnKey(int key);
    bool OnBusMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Measure();
    void CreateChildren();
    void PlaceButtons();
    void InitialPlacement();
    void UpdateScrollRanges();
    LRESULT HScroll(int code, int thumb);
    LRESULT VScroll(int code, int thumb);
    void SetScroll(int h, int v);
    void DeleteSelectedRows();
    void InsertRow();
    void ClickCursorCell();
    void PaintRow(HDC dc, int row, const RECT& clip) const;
    void DrawBar(HDC dc, int left, int top, int bottom, int width, double value) const;
    void DrawTerm(HDC dc, const LingVar& variable, int term, RECT rect) const;

    LiveEditSession session_;
    SheetModel model_;
    SheetGeometry geometry_;
    HWND bar_ = nullptr;
    HWND cells_ = nullptr;
    int hpos_ = 0;
    int vpos_ = 0;
    int hmax_ = 0;
    int vmax_ = 0;
    int barWidth_ = 4;
    int dosTextWidth_ = 20;  // of "0.00"
    StaleValues staleValues_;
    int markedRule_ = 0;  // rule index + 1 of the degree of support set last from outside, 0 none
    bool created_ = false;
    UniquePen shadowPen_;
    UniquePen thickPen_;
    UniquePen facePen_;
};

// The strip across the top: the tool bar and the two header lines.
class SheetBar final : public Window {
public:
    SheetBar();
    ~SheetBar() override;
    BitmapToolBar& toolBar() { return toolBar_; }
    void CancelTip() { tip_.Cancel(); }

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    SheetEditor* editor() const;
    std::optional<std::string> TipAt(POINT screenPoint) const;

    BitmapToolBar toolBar_;
    HoverTip tip_;
};

// The table's body.
class SheetCells final : public Window {
private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    SheetEditor* editor() const;
    void OnButtonDown(POINT point, bool right, WPARAM keys);
    void OnDoubleClick(POINT point);
};

// The cell popups. Each returns when the user has chosen, and runs the choice on the cursor cell.
void SheetCellContextMenu(SheetEditor& editor, POINT clientPoint);
void SheetTrackInfoMenu(SheetEditor& editor, POINT clientPoint, CellKind kind, int row, int column);
// A command of a cell popup, or F3 (the DoS dialog) and Delete (clear), on the cursor cell.
void SheetCellCommand(SheetEditor& editor, int command);
bool SheetPopupOpen();

// RULE_UTILITY, RULE_RANDOM and SP_SORT.
void SheetRuleUtility(SheetEditor& editor, HWND owner);
void SheetSetDos(SheetEditor& editor, HWND owner);
void SheetSort(SheetEditor& editor, HWND owner);

}  // namespace qv
