/*
 * Places the editor's controls for the current window size, working from measurements taken once
 * from the dialog template. Capture has to run before the first Arrange, which derives every
 * position from those measurements, the tool bar height and the variable's state. The plot takes
 * the space left by the term list, the coordinate fields and the value display.
 */
#include "editors/variables/editor_layout.h"

#include <algorithm>

#include "editors/variables/membership_plot.h"
#include "model/records/interface.h"
#include "resources/ids/variable_editor.h"

namespace qv {
namespace {

constexpr int kCaptionLeft = 2;
constexpr int kCaptionGap = 3;
constexpr int kEditControls[] = {IDC_LVED_POINTX, IDC_LVED_POINTY, IDC_LVED_XCAPTION, IDC_LVED_YCAPTION};

void Place(HWND control, LONG left, LONG top, LONG right, LONG bottom) {
    // In a very small window an edge could pass its opposite; left 70 and right 40 then give width
    // 0 instead of -30.
    PlaceWindow(control, {left, top, std::max(left, right), std::max(top, bottom)});
}

}  // namespace

void EditorLayout::Capture(const Dialog& dialog) {
    list_ = RectInParent(dialog.Item(IDC_LVED_TERMLIST));
    const RECT plot = RectInParent(dialog.Item(IDC_LVED_PLOT));
    plotTop_ = plot.top;
    // The template's gap to the right of the plot becomes the unit for all horizontal spacing.
    margin_ = ClientRect(dialog.window()).right - plot.right;
}

void EditorLayout::Arrange(const Dialog& dialog, const LingVar& variable, int top) const {
    const bool listShown = !variable.termListHidden;
    const bool crisp = !ItfcIsNonCrisp(variable);
    for (const int id : {IDC_LVED_LISTCAPTION, IDC_LVED_TERMLIST}) {
        dialog.Enable(id, listShown);
        dialog.Show(id, listShown);
    }
    for (const int id : kEditControls)
        dialog.Show(id, listShown && crisp);
    dialog.Show(IDC_LVED_VALUE, crisp);

    const RECT client = ClientRect(dialog.window());
    const int line = Height(WindowRect(dialog.Item(IDC_LVED_VALUE)));
    // With a margin of 5 and a list ending at 50, the plot starts at 70, or at 15 when the list is
    // hidden.
    const int plotLeft = listShown ? list_.right + 4 * margin_ : 3 * margin_;
    const int plotRight = client.right - margin_;
    // A crisp variable leaves another line and a half for the cursor: with height 300 and lines of
    // 16 the plot ends at 260, otherwise at 284.
    const int plotBottom = client.bottom - line - (crisp ? line * 3 / 2 : 0);
    Place(dialog.Item(IDC_LVED_PLOT), plotLeft, top + plotTop_, plotRight, plotBottom);

    const int valueTop = client.bottom - LvEdTextHeight() - 1;
    Place(dialog.Item(IDC_LVED_VALUE), plotLeft, valueTop, plotRight, valueTop + line);

    // The list ends above the coordinate fields where they apply, else level with the plot.
    const int listBottom = crisp ? ArrangeEdits(dialog, client.bottom) : plotBottom;
    Place(dialog.Item(IDC_LVED_TERMLIST), list_.left, top + list_.top, list_.right, listBottom);
    const HWND caption = dialog.Item(IDC_LVED_LISTCAPTION);
    UtMoveWindow(caption, {list_.left, top + plotTop_ - Height(WindowRect(caption)) - kCaptionGap});
}

// The two edits and their captions move together.
int EditorLayout::ArrangeEdits(const Dialog& dialog, int height) const {
    // Measured before the loop moves this very field; all four controls then shift by the same
    // distance and keep their spacing.
    const RECT first = RectInParent(dialog.Item(IDC_LVED_POINTX));
    const int gap = RectInParent(dialog.Item(IDC_LVED_POINTY)).top - first.bottom;
    // For height 300, a frame of 4 and fields 14 high, the upper field starts at 260; with a gap
    // of 2 the list ends at 258.
    const int top = height - 3 * GetSystemMetrics(SM_CYFRAME) - 2 * Height(first);
    for (const int id : kEditControls) {
        const bool caption = id == IDC_LVED_XCAPTION || id == IDC_LVED_YCAPTION;
        const HWND control = dialog.Item(id);
        UtMoveWindow(control, {caption ? kCaptionLeft : list_.left, RectInParent(control).top + top - first.top});
    }
    return top - gap;
}

}  // namespace qv
