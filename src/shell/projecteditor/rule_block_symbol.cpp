// A rule block on the worksheet: the names of its inputs and outputs, and a box for each of its two operators.
#include <algorithm>
#include <vector>

#include "editors/rules/rule_editors.h"
#include "platform/win/gdi.h"
#include "platform/win/input.h"
#include "shell/projecteditor/object_window.h"
#include "shell/projecteditor/operator_box.h"
#include "shell/projecteditor/sheet_drawing.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/services/app.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

// The names of one side as they are shown.
struct Column {
    std::vector<std::string> names;
    int width = 0;

    NameColumn extent() const { return {static_cast<int>(names.size()), width}; }
};

// Expects the drawing font to be selected in `dc`. The width is measured after shortening, so it
// is that of the widest text really drawn: with a limit of 80, names of 50 and 120 pixels give the
// width of the shortened second one. Without variables it stays 0.
Column RbFormatLvNames(HDC dc, const std::vector<LingVar*>& variables, int widest) {
    Column column;
    for (const LingVar* variable : variables) {
        column.names.push_back(UtFitTextEllipsis(dc, variable->name, widest));
        column.width = std::max<int>(column.width, TextSize(dc, column.names.back()).cx);
    }
    return column;
}

// Layout fits the names and fills font_, the two columns and layout_; drawing and ConnectorY only
// read them. After a change of names, font or zoom, Layout must therefore run before either gives
// a correct result.
class RuleBlockSymbol : public ObjectWindow {
public:
    using ObjectWindow::ObjectWindow;

    int ConnectorY(RbSide side, int slot) const override {
        // NameTop counts from the client area, so the border is added to reach the window's own
        // edge. With a border of 1, a top of 20 and lines of 16, slot 2 gives 1 + 20 + 32 + 8 =
        // 61, the middle of its line.
        return GetSystemMetrics(SM_CYBORDER) + NameTop(side, slot) + font_.height / 2;
    }

private:
    RuleBlock& block() const { return *object().block; }

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CREATE) {
            // Both boxes are created before the base class handles the message, so anything it
            // starts from there already finds their handles.
            upperBox_ = CreateOperatorBox(window(), block(), OperatorCorner::Upper);
            lowerBox_ = CreateOperatorBox(window(), block(), OperatorCorner::Lower);
        }
        return ObjectWindow::OnMessage(message, wParam, lParam);
    }

    std::string Name() const override { return block().name; }

    SIZE Layout() override {
        const SymbolMetrics metrics =
            RbComputeSymbolMetrics(MeasureFont(AppFont()), OperatorPictureHeight(), PrefGetZoomFactor());
        // The names are measured in the same font that Draw selects; with another one they would
        // not fit the columns computed here.
        font_ = MeasureFont(SheetFont());
        const ClientDc dc(window());
        const Selected selected(dc, SheetFont());
        inputs_ = RbFormatLvNames(dc, block().inputs, metrics.widestName);
        outputs_ = RbFormatLvNames(dc, block().outputs, metrics.widestName);
        layout_ = RbLayoutSymbol(metrics, font_, inputs_.extent(), outputs_.extent());

        // The layout covers the whole window, while the boxes are placed in its client area, so
        // both borders come off. With a width of 120, borders of 1 and a box of 30, the right edge
        // is 118 and the box starts at 88.
        const int right = layout_.size.width - 2 * GetSystemMetrics(SM_CXBORDER);
        const int bottom = layout_.size.height - 2 * GetSystemMetrics(SM_CYBORDER);
        RefreshOperatorBox(upperBox_, {right - layout_.box.width, 0, right, layout_.box.height});
        RefreshOperatorBox(lowerBox_, {right - layout_.box.width, bottom - layout_.box.height, right, bottom});
        return {layout_.size.width, layout_.size.height};
    }

    int NameTop(RbSide side, int slot) const {
        return (side == RbSide::Inputs ? layout_.inputsTop : layout_.outputsTop) + slot * font_.height;
    }

    void Draw(HDC dc, const RECT& client) const override {
        FillSolid(dc, client, kObjectColour);
        const Selected selected(dc, SheetFont());
        SetTextColor(dc, kInkColour);
        DrawNames(dc, client, RbSide::Inputs);
        DrawNames(dc, client, RbSide::Outputs);
    }

    void DrawNames(HDC dc, const RECT& client, RbSide side) const {
        const bool inputs = side == RbSide::Inputs;
        // The small fonts are wide for their zoom; long input names then give up their margin.
        const bool crowded = PrefGetZoomFactor() < 1 && font_.averageWidth + inputs_.width > layout_.size.width / 2;
        // At zoom 0.5, with a symbol 100 wide, a margin of 4 and input names of 48, 52 exceeds 50
        // and the left margin goes. Outputs are aligned to the right, where the margin stays.
        const int left = crowded ? 0 : font_.averageWidth;
        int slot = 0;
        for (const std::string& name : (inputs ? inputs_ : outputs_).names) {
            const int top = NameTop(side, slot++);
            DrawLabel(dc, name, {left, top, client.right - font_.averageWidth, top + font_.height},
                      inputs ? DT_LEFT : DT_RIGHT);
        }
    }

    void OnDoubleClick() override {
        // An editor that is already open comes to the front, whatever the preference or the Shift
        // key says.
        if (const HWND editor = RbGetEditorWindow(block())) {
            ActivateMdiChild(editor);
            UtKeepInParent(AppMdiClient(), editor);
        } else if ((PrefGet(PREF_MATRIXDBLCLK) != 0) != IsKeyHeld(VK_SHIFT)) {
            // Shift reverses the preference. The matrix opens when exactly one of the two is set:
            // preference 0 with Shift held, or preference 1 without it.
            RbOpenMatrixEditor(block());
        } else {
            RbOpenSpreadsheetEditor(block());
        }
    }

    // Here Shift leads to the matrix regardless of the preference that governs the double click.
    void OnSpace() override {
        if (IsKeyHeld(VK_SHIFT))
            RbOpenMatrixEditor(block());
        else
            ObjectWindow::OnSpace();
    }

    std::optional<std::string> Comment() const override {
        return block().comment.empty() ? block().name : block().name + "\r\n" + block().comment;
    }

    HWND upperBox_ = nullptr;
    HWND lowerBox_ = nullptr;
    FontMetrics font_;
    Column inputs_;
    Column outputs_;
    SymbolLayout layout_;
};

}  // namespace

LRESULT CALLBACK RbSymbolWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<RuleBlockSymbol>(window, message, wParam, lParam);
}

}  // namespace qv
