// The matrix editor's drawing: the axis labels, the blocks of cells, the bars of the don't-care rules, the marks, and
// the output combo boxes' items with their colour swatches.
#include <algorithm>

#include "editors/rules/matrix_editor.h"
#include "model/records/ling_var.h"
#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "resources/ids/matrix.h"
#include "shell/services/app.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

constexpr COLORREF kAxisNameColour = RGB(0, 0, 128);
constexpr COLORREF kDontCareColour = RGB(128, 128, 128);
constexpr COLORREF kNegativeColour = RGB(255, 0, 0);
constexpr COLORREF kCutColour = RGB(192, 192, 192);
constexpr COLORREF kMarkerColour = RGB(220, 0, 0);
constexpr char kDontCare[] = "don\xB4t care";  // with the acute accent of the ANSI code page

bool Meets(const RECT& a, const RECT& b) {
    RECT both{};
    return IntersectRect(&both, &a, &b) != 0;
}

RECT ToRect(const PixelBox& box) {
    return {box.left, box.top, box.right, box.bottom};
}

// Writes a text upwards with its start at (x, y).
void TextUp(HDC dc, int x, int y, std::string_view text) {
    TextOutA(dc, x, y, text.data(), static_cast<int>(text.size()));
}

void FitAndDraw(HDC dc, std::string_view text, RECT rect, UINT format) {
    const std::string_view fitted = FitText(dc, text, Width(rect));
    DrawTextA(dc, fitted.data(), static_cast<int>(fitted.size()), &rect, format | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

void MatrixDialog::Paint() {
    BufferedPaintDc dc(window());
    const RECT update = dc.area();
    FillRect(dc, &update, GetSysColorBrush(COLOR_BTNFACE));
    if (geometry_.metrics.toolBar)
        toolBar_.DrawLines(dc);
    Selected font(dc, AppFont());
    SetBkMode(dc, TRANSPARENT);
    DrawRowLabels(dc, update);
    DrawColumnLabels(dc, update);
    const MatrixDims dims = model_.Dimensions();
    if (dims.columns <= 0 || dims.rows <= 0)
        return;  // an axis variable without terms leaves nothing to draw
    for (int block = 0; block < model_.BlockCount(); ++block)
        DrawBlock(dc, model_.axes() == MatrixAxes::Inputs ? block : model_.currentOutput, update);
    const MatrixCellPlace cursor =
        geometry_.CellPlace(model_, model_.currentOutput, model_.cursorColumn, model_.cursorRow, ClientSize());
    if (cursor.cut != MatrixCut::Hidden)
        DrawCell(dc, model_.currentOutput, model_.cursorColumn, model_.cursorRow, cursor);
}

void MatrixDialog::DrawRowLabels(HDC dc, const RECT& update) const {
    const MatrixMetrics& m = geometry_.metrics;
    const int W = m.panelWidth;
    const int N = m.labelWidth;
    const int Y0 = m.top();
    const int c = geometry_.cellSize;
    const RECT column{W + 80, Y0 - 16, W + 92 + N, Height(ClientRect(window()))};
    if (!Meets(column, update))
        return;
    const LingVar& variable = model_.yVariable();
    {
        Selected rotated(dc, MatrixResources().rotated);
        SetTextColor(dc, kAxisNameColour);
        const std::string_view name = FitText(dc, variable.name, geometry_.blockHeight);
        const int width = TextSize(dc, name).cx;
        const int y = std::min(Y0 + geometry_.blockHeight, Y0 + geometry_.blockHeight / 2 + width / 2);
        TextUp(dc, W + 80 - m.labelHeight / 2 + 2, y, name);
    }
    const int bottom = update.bottom - (geometry_.hRange ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    RECT box{W + 84, Y0 - geometry_.vPos, W + 84 + N + 8, Y0 - geometry_.vPos + c};
    for (const auto& term : variable.terms) {
        if (box.top >= bottom)
            return;
        if (box.top >= Y0) {
            SetTextColor(dc, TermIsNegative(*term) ? kNegativeColour : GetSysColor(COLOR_WINDOWTEXT));
            FitAndDraw(dc, term->name, box, DT_RIGHT | DT_VCENTER);
        }
        OffsetRect(&box, 0, c);
    }
    if (model_.inputCount() > 1 && model_.axes() != MatrixAxes::OutputY && box.top + 2 >= Y0 && box.top < bottom) {
        RECT dontCare{box.left, box.top + 2, box.right, box.top + 2 + c / 2};
        SetTextColor(dc, kDontCareColour);
        FitAndDraw(dc, kDontCare, dontCare, DT_RIGHT | DT_VCENTER);
    }
}

void MatrixDialog::DrawColumnLabels(HDC dc, const RECT& update) const {
    const MatrixMetrics& m = geometry_.metrics;
    const int X0 = m.left();
    const int Y0 = m.top();
    const int LH = m.labelHeight;
    const int c = geometry_.cellSize;
    const int bandTop = Y0 + geometry_.blockHeight - geometry_.vPos + 4;
    const int bandHeight = 4 * LH + 16;
    if (update.right <= X0 || update.bottom <= bandTop - 4)
        return;
    const RECT client = ClientRect(window());
    const int right = client.right - (geometry_.vRange ? m.vScrollWidth : 0);
    const int bottom = client.bottom - (geometry_.hRange ? m.hScrollHeight : 0);
    const LingVar& variable = model_.xVariable();
    const bool dontCare = model_.inputCount() > 1 && model_.axes() != MatrixAxes::OutputX;
    for (int k = 0; k < model_.BlockCount(); ++k) {
        const int blockLeft = X0 + k * geometry_.blockPitch - geometry_.hPos;
        if (blockLeft + geometry_.blockWidth < X0)
            continue;
        Selected rotated(dc, MatrixResources().rotated);
        int x = blockLeft + (c - LH) / 2;
        for (const auto& term : variable.terms) {
            if (x >= X0 - LH / 2 && x < right && bandTop < bottom) {
                SetTextColor(dc, TermIsNegative(*term) ? kNegativeColour : GetSysColor(COLOR_WINDOWTEXT));
                const std::string_view name = FitText(dc, term->name, bandHeight);
                TextUp(dc, x, bandTop + TextSize(dc, name).cx, name);
            }
            x += c;
        }
        if (dontCare && x - c / 4 + 3 >= X0 && x < right) {
            SetTextColor(dc, kDontCareColour);
            const std::string_view text = FitText(dc, kDontCare, bandHeight);
            TextUp(dc, x - c / 4 + 3 - c / 4, bandTop + TextSize(dc, text).cx, text);
        }
        Selected normal(dc, AppFont());
        SetTextColor(dc, kAxisNameColour);
        RECT name{std::max(blockLeft, X0), bandTop + bandHeight, blockLeft + geometry_.blockWidth,
                  bandTop + bandHeight + LH};
        if (name.right > name.left)
            FitAndDraw(dc, variable.name, name, DT_CENTER | DT_TOP);
    }
}

namespace {

// The fill of a value: a grey step, the term's colour or its prism colour.
struct CellFill {
    HBRUSH brush = nullptr;
    COLORREF colour = 0;
    UniqueBrush owned;
};

CellFill FillFor(HDC dc, const MatrixModel& model, int block, int term, double value) {
    CellFill fill;
    MatrixShared& shared = MatrixResources();
    if (value < 0.0 || term <= 0) {
        fill.brush = shared.grey[kMatrixNoRuleGrey].get();
        return fill;
    }
    const LingVar& output = *model.SlotVariable(kMatrixFirstOutputSlot + model.OutputOf(block));
    switch (model.colourMode) {
    case kMatrixTermColour:
        fill.colour = GetNearestColor(dc, output.terms[term - 1]->colour);
        fill.owned = SolidBrush(fill.colour);
        fill.brush = fill.owned.get();
        break;
    case kMatrixPrism: {
        const int index = MatrixPrismIndex(output, term);
        fill.brush = shared.prism[index].get();
        fill.colour = MatrixPrismColour(index);
        break;
    }
    default: {
        const int index = MatrixGreyIndex(value);
        fill.brush = shared.grey[index].get();
        fill.colour = MatrixGreyColour(index);
        break;
    }
    }
    return fill;
}

}  // namespace

void MatrixDialog::DrawBlock(HDC dc, int block, const RECT& update) {
    const MatrixDims dims = model_.Dimensions();
    cornerValue_[block] = -1.0;
    cornerColour_[block] = 0;
    CellFill background = FillFor(dc, model_, block, 0, -1.0);
    if (model_.axes() == MatrixAxes::Inputs) {
        // The rule whose only conditions are the slice lies under the whole block.
        if (const MatrixBest corner = model_.BestRule(block, model_.xTerms(), model_.yTerms()); corner.rule >= 0) {
            cornerValue_[block] = model_.RuleValue(corner.rule);
            if (cornerValue_[block] >= 0.0) {
                background = FillFor(dc, model_, block, corner.term, cornerValue_[block]);
                cornerColour_[block] = background.colour;
            }
        }
    }
    const bool darkFrames =
        model_.colourMode == kMatrixGreyScale && cornerValue_[block] >= 0.0 && cornerValue_[block] < 0.5;
    const PixelSize client = ClientSize();
    {
        Selected pen(dc, darkFrames ? GetStockObject(BLACK_PEN) : MatrixResources().grid.get());
        Selected brush(dc, background.brush);
        for (int row = dims.rows - 1; row >= 0; --row)
            for (int column = dims.columns - 1; column >= 0; --column) {
                const MatrixCellPlace place = geometry_.CellPlace(model_, block, column, row, client);
                const RECT rect = ToRect(place.box);
                if (place.cut != MatrixCut::Hidden && Meets(rect, update))
                    Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
            }
    }
    for (int row = dims.rows - 1; row >= 0; --row)
        for (int column = dims.columns - 1; column >= 0; --column) {
            const MatrixCellPlace place = geometry_.CellPlace(model_, block, column, row, client);
            // A don't-care cell's bar may reach anywhere into the block.
            const bool edge = column == dims.columns - 1 || row == dims.rows - 1;
            if (edge || (place.cut != MatrixCut::Hidden && Meets(ToRect(place.box), update)))
                DrawCell(dc, block, column, row, place);
        }
}

void MatrixDialog::DrawCell(HDC dc, int block, int column, int row, const MatrixCellPlace& place) {
    const MatrixMetrics& m = geometry_.metrics;
    const int X0 = m.left();
    const int Y0 = m.top();
    const int c = geometry_.cellSize;
    const int LH = m.labelHeight;
    const MatrixCut cut = place.cut;
    const MatrixBest best = model_.BestRule(block, column, row);
    const double value = best.rule >= 0 ? model_.RuleValue(best.rule) : -1.0;
    const bool hasValue = value >= 0.0;
    const bool marked = block == model_.currentOutput && model_.IsMarked(block, column, row);
    const bool greyScale = model_.colourMode == kMatrixGreyScale;
    const bool darkFrames = greyScale && cornerValue_[block] >= 0.0 && cornerValue_[block] < 0.5;
    const HGDIOBJ framePen = marked       ? markPen_.get()
                             : darkFrames ? GetStockObject(BLACK_PEN)
                                          : MatrixResources().grid.get();
    const bool dcColumn = column >= model_.xTerms();
    const bool dcRow = row >= model_.yTerms();
    const bool dontCare = dcColumn || dcRow;
    CellFill fill = FillFor(dc, model_, block, best.term, value);
    const COLORREF textBackground = !hasValue || dontCare ? cornerColour_[block] : fill.colour;
    const int L = place.box.left;
    const int T = place.box.top;
    const int R = place.box.right;
    const int Bt = place.box.bottom;
    RECT inner{L + 2, T + 2, R - 2, Bt - 2};
    if (marked) {
        inner.left = L + 3;
        inner.top = T + 3;
    }
    const bool cutLeft = cut == MatrixCut::Left || cut == MatrixCut::Both;
    const bool cutTop = cut == MatrixCut::Top || cut == MatrixCut::Both;
    const bool moreThanOne = best.count > 1 && !PrefGet(PREF_MATRIXSUPER);
    const LingVar& output = *model_.SlotVariable(kMatrixFirstOutputSlot + model_.OutputOf(block));
    const Term* term = best.term > 0 ? output.terms[best.term - 1].get() : nullptr;
    auto labelText = [&](bool full) -> std::string {
        if (!term)
            return {};
        if (!greyScale)
            return moreThanOne ? "***" : "";
        std::string text = full ? term->name : term->name.substr(0, 2);
        return moreThanOne ? text + "*" : text;
    };
    auto setLabelColour = [&](COLORREF background) {
        SetTextColor(dc, greyScale && term && TermIsNegative(*term) ? kNegativeColour : TextColourOn(background));
    };
    const int B = model_.axes() == MatrixAxes::Inputs ? block : 0;
    if (dontCare) {
        if (!(dcColumn && dcRow) && hasValue) {
            // The bar of a rule that covers the whole row or column.
            const int margin = 3 * c / 10;
            RECT bar{};
            if (dcColumn)
                bar = {std::max(X0, X0 + B * geometry_.blockPitch - geometry_.hPos), std::max(T, Bt - c + margin),
                       L - 1, Bt - margin};
            else
                bar = {std::max(L, R - c + margin), Y0, R - margin, T - 1};
            if (bar.right > X0 && bar.bottom > Y0) {
                Selected pen(dc, darkFrames ? GetStockObject(BLACK_PEN) : MatrixResources().grid.get());
                Selected brush(dc, fill.brush);
                Rectangle(dc, bar.left, bar.top, bar.right, bar.bottom);
                const std::string text = labelText(true);
                if (!text.empty() && bar.right - LH / 2 > X0 && bar.bottom - LH / 2 > Y0) {
                    setLabelColour(fill.colour);
                    if (dcColumn) {
                        Selected small(dc, MatrixResources().small);
                        RECT box{bar.left, Bt - c + margin, bar.right, bar.bottom};
                        FitAndDraw(dc, text, box, DT_CENTER | DT_VCENTER);
                    } else {
                        Selected rotated(dc, MatrixResources().rotated);
                        const std::string_view fitted = FitText(dc, text, bar.bottom - bar.top - 2);
                        const SIZE size = TextSize(dc, fitted);
                        const int x = (R - c + margin + bar.right) / 2 - size.cy / 2;
                        TextUp(dc, x, (bar.top + bar.bottom) / 2 + size.cx / 2, fitted);
                    }
                }
            }
        }
        if (cut != MatrixCut::Hidden && (hasValue || marked)) {
            POINT points[4];
            if (dcRow && !dcColumn)
                points[0] = {R - c / 2, Bt - c / 2 + 1}, points[1] = {R - c / 2 + 4, Bt - 3},
                points[2] = {R - c / 2 - 4, Bt - 3};
            else if (dcColumn && !dcRow)
                points[0] = {R - c / 2 + 1, Bt - c / 2}, points[1] = {R - 3, Bt - c / 2 - 4},
                points[2] = {R - 3, Bt - c / 2 + 4};
            else
                points[0] = {R - c / 2 + 1, Bt - c / 2 + 1}, points[1] = {R - 3, Bt - c / 3 + 1},
                points[2] = {R - c / 3 + 1, Bt - 3};
            points[3] = points[0];
            const bool shown = dcRow && !dcColumn ? points[2].x >= X0 - 5 : points[0].y > Y0;
            UniquePen markerPen = SolidPen(kMarkerColour);
            Selected pen(dc, marked ? (model_.colourMode == kMatrixTermColour ? GetStockObject(WHITE_PEN)
                                                                              : static_cast<HGDIOBJ>(markerPen.get()))
                                    : MatrixResources().grid.get());
            if (hasValue && shown) {
                Selected brush(dc, fill.brush);
                Polygon(dc, points, 4);
            } else if (marked) {
                Polyline(dc, points, 4);
            }
        }
    } else {
        Selected pen(dc, framePen);
        if (hasValue && cut != MatrixCut::Hidden) {
            Selected brush(dc, fill.brush);
            Rectangle(dc, inner.left - (cutLeft ? 2 : 0), inner.top - (cutTop ? 2 : 0), inner.right, inner.bottom);
        } else if (marked && cut != MatrixCut::Hidden) {
            const POINT topLeft{cutLeft ? L : inner.left, cutTop ? T : inner.top};
            const POINT topRight{inner.right - 1, topLeft.y};
            const POINT bottomRight{inner.right - 1, inner.bottom - 1};
            const POINT bottomLeft{topLeft.x, inner.bottom - 1};
            if (!cutTop)
                DrawLine(dc, topLeft, topRight);
            DrawLine(dc, topRight, bottomRight);
            DrawLine(dc, bottomRight, bottomLeft);
            if (!cutLeft)
                DrawLine(dc, bottomLeft, topLeft);
        }
        if (hasValue && cut != MatrixCut::Hidden) {
            const std::string text = labelText(false);
            if (!text.empty()) {
                setLabelColour(fill.colour);
                RECT box = cut == MatrixCut::Whole ? inner : RECT{R - c, Bt - c, R, Bt};
                if (cut == MatrixCut::Whole || (R - c > X0 - 10 && Bt - LH / 2 > Y0)) {
                    const std::string_view fitted = FitText(dc, text, c - 2);
                    DrawTextA(dc, fitted.data(), static_cast<int>(fitted.size()), &box,
                              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
                }
            }
        }
    }
    if (PrefGet(PREF_MATRIXSUPER) && cut != MatrixCut::Hidden) {
        const int n = static_cast<int>(model_.CoveringRules(block, column, row).size());
        if (n > 0) {
            RECT box = inner;
            if (hasValue && !dontCare)
                InflateRect(&box, -2, -2);
            Selected small(dc, MatrixResources().small);
            SetTextColor(dc, TextColourOn(textBackground));
            const std::string count = std::to_string(n);
            DrawTextA(dc, count.c_str(), -1, &box, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        }
    }
    if (cut != MatrixCut::Whole && cut != MatrixCut::Hidden) {
        Selected pen(dc, SolidPen(kCutColour, 2));
        if (cutLeft) {
            const int top = dcRow ? Y0 : T;
            DrawLine(dc, {L, top}, {L, Bt});
            DrawLine(dc, {L - 2, top}, {L - 2, Bt});
        }
        if (cutTop) {
            const int x = dcColumn ? X0 + B * geometry_.blockPitch : L;
            DrawLine(dc, {x - 1, T}, {R + 1, T});
            DrawLine(dc, {x - 1, T - 2}, {R + 1, T - 2});
        }
    }
}

void MatrixDialog::MeasureComboItem(MEASUREITEMSTRUCT& item) const {
    ClientDc dc(window());
    Selected font(dc, AppFont());
    item.itemHeight = static_cast<UINT>(TextSize(dc, "Xy").cy + 2);
}

void MatrixDialog::DrawComboItem(const DRAWITEMSTRUCT& item) const {
    if (item.itemID == static_cast<UINT>(-1))
        return;
    const int output = static_cast<int>(item.CtlID) - IDC_MATRIX_FIRST_OUTPUT_COMBO;
    const LingVar* variable = model_.SlotVariable(kMatrixFirstOutputSlot + output);
    if (!variable || item.itemID >= variable->terms.size())
        return;
    const Term& term = *variable->terms[item.itemID];
    const HDC dc = item.hDC;
    const bool selected = item.itemState & ODS_SELECTED;
    const COLORREF text = item.itemState & ODS_DISABLED ? GetSysColor(COLOR_GRAYTEXT)
                          : selected                    ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                                        : GetSysColor(COLOR_WINDOWTEXT);
    FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const COLORREF oldText = SetTextColor(dc, text);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    RECT textRect = item.rcItem;
    textRect.left += 2;
    if (model_.colourMode != kMatrixGreyScale) {
        const COLORREF swatch = model_.colourMode == kMatrixTermColour
                                    ? GetNearestColor(dc, term.colour)
                                    : MatrixPrismColour(MatrixPrismIndex(*variable, static_cast<int>(item.itemID) + 1));
        const RECT box{item.rcItem.left + 1, item.rcItem.top + 1, item.rcItem.left + 14, item.rcItem.bottom - 1};
        Selected pen(dc, GetStockObject(WHITE_PEN));
        Selected brush(dc, SolidBrush(swatch));
        Rectangle(dc, box.left, box.top, box.right, box.bottom);
        textRect.left = item.rcItem.left + 15;
    }
    const std::string name = TermIsNegative(term) ? "-" + term.name : term.name;
    DrawTextA(dc, name.c_str(), -1, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetBkMode(dc, oldMode);
    SetTextColor(dc, oldText);
}

}  // namespace qv
