// The matrix rule editor: an MDI child whose client area is the dialog MATRIX. The dialog shows the model's cells and
// turns clicks, popups and buttons into the model's calls; the child routes the debug bus and its own popup menu.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>

#include "editors/rules/live_session.h"
#include "editors/rules/logic/matrix_geometry.h"
#include "editors/rules/logic/matrix_model.h"
#include "editors/rules/logic/view_steps.h"
#include "platform/controls/bitmap_toolbar.h"
#include "platform/win/dialog.h"
#include "platform/win/dialog_host.h"
#include "platform/win/handles.h"
#include "platform/win/hover_tip.h"

namespace qv {

class MatrixEditor;

// The drawing resources and the measures that every matrix editor shares, made by the first dialog and freed with the
// last.
struct MatrixShared {
    UniqueFont small;
    UniqueFont rotated;  // reads upwards
    UniquePen grid;
    std::array<UniqueBrush, 16> grey;
    std::array<UniqueBrush, 32> prism;
    MatrixMetrics metrics;
};
MatrixShared& MatrixResources();

COLORREF MatrixGreyColour(int index);
COLORREF MatrixPrismColour(int index);

class MatrixDialog final : public Dialog, private MatrixKernel {
public:
    MatrixDialog(MatrixEditor& editor, RuleBlock& block);
    ~MatrixDialog() override;

    MatrixModel& model() { return model_; }
    const MatrixGeometry& geometry() const { return geometry_; }

    // Shows the model as it is: combo boxes, axis buttons, tool bar, cell size and the whole grid.
    void Rebuild();
    // After the block's variables or terms changed.
    void Reload();
    void SetLayout(const MatrixLayout& layout);
    void UpdateToolBar();
    void ToolBarPreferenceChanged();
    void Relayout(bool repaint = true);
    void FetchValues();
    void ValueArrived(bool fromTargetInput);
    void KernelChanged() { stale_.KernelChanged(); }
    void RunEditorCommand(int command);  // 10-19, also from the child's popup menu
    void UpdatePopupMenu(HMENU menu) const;
    void CancelTip() { tip_.Cancel(); }

    // ---- Painting, matrix_painter.cpp ----
    void Paint();
    void DrawComboItem(const DRAWITEMSTRUCT& item) const;
    void MeasureComboItem(MEASUREITEMSTRUCT& item) const;

private:
    bool OnInit() override;
    bool OnCommand(int id, int notification) override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void SendDos(int rule, double dos) override;
    void ReloadBlock() override;

    void PlaceControls();
    void FillTermCombos();
    void SyncControls();
    void PlaceOutputTitles();
    void DrawAxisButton(const DRAWITEMSTRUCT& item) const;
    void OnButtonDown(POINT point, WPARAM keys);
    void OnDoubleClick(POINT point);
    void OnRightDown(POINT point, WPARAM wParam);
    void OnScroll(bool horizontal, int code, int thumb);
    void RunPopup(const MatrixPopup& popup, POINT point);
    std::optional<std::string> TipAt(POINT screenPoint) const;
    void AxisCommand(int id, bool yAxis, bool force);
    int SelectedOutputTerm() const;

    // ---- Invalidation ----
    enum class Area { All = 0, LabelsAndBlocks = 1, HeaderAndBlocks = 2, Blocks = 3 };
    void InvalidateArea(Area area, bool currentBlockOnly = false) const;
    void InvalidateRow(int row) const;
    void InvalidateColumn(int column) const;
    void InvalidateCell(const MatrixModel::Cell& cell) const;
    void InvalidateCells(const std::vector<MatrixModel::Cell>& cells) const;

    // ---- Drawing, matrix_painter.cpp ----
    void DrawRowLabels(HDC dc, const RECT& update) const;
    void DrawColumnLabels(HDC dc, const RECT& update) const;
    void DrawBlock(HDC dc, int block, const RECT& update);
    void DrawCell(HDC dc, int block, int column, int row, const MatrixCellPlace& place);
    PixelSize ClientSize() const;

    MatrixEditor& editor_;
    LiveEditSession session_;
    MatrixModel model_;
    MatrixGeometry geometry_;
    BitmapToolBar toolBar_;
    HoverTip tip_;
    StaleValues stale_;
    bool sizing_ = false;
    UniquePen markPen_;
    std::array<double, kMatrixOutputSlots> cornerValue_{};
    std::array<COLORREF, kMatrixOutputSlots> cornerColour_{};
};

class MatrixEditor final : public DialogHost {
public:
    struct Params {
        RuleBlock* block;
    };
    explicit MatrixEditor(const Params& params);
    ~MatrixEditor() override;

    static MatrixEditor* Of(const RuleBlock& block);
    RuleBlock& block() const { return *block_; }
    MatrixDialog& dialog() { return dialog_; }
    void ShowMenu(POINT point);

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    HWND FirstControl() const override;
    bool OnBusMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void InitialPlacement();

    RuleBlock* block_;
    MatrixDialog dialog_;
};

}  // namespace qv
