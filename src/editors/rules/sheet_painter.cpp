// How the spreadsheet looks: the grid, the rows with their terms, degrees of support, value bars and statistics, the
// cell cursor, and the two header lines.
#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "editors/rules/sheet_editor.h"
#include "model/records/ling_var.h"
#include "model/records/project.h"
#include "model/records/rule_table.h"
#include "model/records/term.h"
#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "platform/win/module.h"
#include "resources/ids/spreadsheet.h"
#include "shell/services/app.h"

namespace qv {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kOpenRule = RGB(192, 192, 192);
constexpr COLORREF kHeaderGrey = RGB(192, 192, 192);
constexpr COLORREF kNegativeTerm = RGB(255, 0, 0);
constexpr int kTextIndent = 3;
constexpr int kBarInset = 3;  // of a bar's box from the row's edges

struct Colours {
    COLORREF background;
    COLORREF text;
};

// A selected row wins over an open rule. Its text colour is worked out from the system highlight
// colour, which differs between desktops, so a fixed colour could become unreadable on it.
Colours Scheme(bool selected, bool open) {
    if (selected) {
        const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
        return {highlight, TextColourOn(highlight)};
    }
    return {open ? kOpenRule : kWhite, kBlack};
}

// Fits the text to two pixels less than the rectangle's width and leaves `colour` set in the DC. A
// caller that still needs the earlier text colour has to put it back, as DrawTerm does.
void DrawText(HDC dc, std::string_view text, RECT rect, COLORREF colour, UINT format = DT_LEFT) {
    SetTextColor(dc, colour);
    DrawLabel(dc, FitText(dc, text, Width(rect) - 2), rect, format | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

// `term` counts from 1 and 0 stands for an empty cell, so 3 looks up index 2. Where the lookup
// finds no term, nothing is drawn. Other than negative terms, which are red, a term takes the text
// colour already in the DC: the caller must set it first, and it is restored here so that red does
// not leak into the next cell.
void SheetEditor::DrawTerm(HDC dc, const LingVar& variable, int term, RECT rect) const {
    const Term* shown = term ? LvGetTerm(variable, term - 1) : nullptr;
    if (!shown)
        return;
    const bool negative = shown->shape.kind == SHAPE_LINEAR_NEGATIVE;
    const COLORREF before = GetTextColor(dc);
    DrawText(dc, shown->name, rect, negative ? kNegativeTerm : before);
    SetTextColor(dc, before);
}

// A box filled from the bottom as far as the value goes.
void SheetEditor::DrawBar(HDC dc, int left, int top, int bottom, int width, double value) const {
    const int boxTop = top + kBarInset;
    const int boxBottom = bottom - kBarInset;
    {
        Selected pen(dc, GetStockObject(BLACK_PEN));
        Selected brush(dc, GetStockObject(WHITE_BRUSH));
        Rectangle(dc, left, boxTop, left + width, boxBottom);
    }
    // Zero, within rounding, leaves the box empty, which keeps it distinct from a very small
    // value: that still gets a line further down.
    if (std::fabs(value) <= 2.220446e-16)
        return;
    const RECT inside{left, boxTop, left + width, boxBottom};
    if (std::fabs(value - 1.0) <= std::ldexp(1.0, -52)) {
        FillSolid(dc, inside, kBlack);
        return;
    }
    // The two pixels taken off the height allow for the box's outline. With top 0 and bottom 20
    // the box runs from 3 to 17, and 0.5 gives 17 - 0.5 * 12 - 1 = 10, so rows 10 to 16 turn
    // black. For 0.05 the result is 15, above the limit of 14, and a single line at row 15 is
    // drawn, just clear of the bottom outline.
    const int fill = static_cast<int>(boxBottom - value * (boxBottom - boxTop - 2)) - 1;
    if (fill > boxBottom - 3)
        FillSolid(dc, {left, bottom - 5, left + width, bottom - 4}, kBlack);
    else
        FillSolid(dc, {left, fill, left + width, boxBottom}, kBlack);
}

void SheetEditor::PaintCells(HDC dc, const RECT& clip) const {
    // PaintRow relies on this font and on the transparent mode. With an opaque background, each
    // text would paint a box over the selection and rule colours beneath it.
    Selected font(dc, AppFont());
    SetBkMode(dc, TRANSPARENT);
    FillSolid(dc, clip, kWhite);
    const int H = geometry_.rowHeight;
    // Rows that are scrolled out completely are skipped. With H 20 and vpos_ 50 the first row is
    // 2, painted at 2 * 20 - 50 = -10, so its upper half is cut off. The rows go before the grid
    // because their fills would cover its lines.
    const int first = vpos_ / H;
    for (int row = first; row < model_.rowCount() && row * H - vpos_ < clip.bottom; ++row)
        PaintRow(dc, row, clip);

    // The grid: thin lines between cells, thick ones between the IF part and the outputs and between outputs.
    Selected pen(dc, shadowPen_);
    // Takes x as the geometry gives it, without scrolling, and subtracts hpos_ itself.
    const auto vertical = [&](int x, bool thick) {
        Selected width(dc, thick ? thickPen_.get() : shadowPen_.get());
        DrawLine(dc, {x - hpos_, clip.top}, {x - hpos_, clip.bottom});
    };
    for (int input = 0; input < geometry_.inputs; ++input)
        vertical(geometry_.If(input).left, false);
    // Indexes the last input, so the block must have at least one.
    vertical(geometry_.If(geometry_.inputs - 1).right + 1, true);
    for (int output = 0; output < geometry_.outputs; ++output) {
        vertical(geometry_.Then(output).left, false);
        if (geometry_.statistics)
            vertical(geometry_.Stats(output).left - 1, false);
        if (output + 1 < geometry_.outputs)
            vertical(geometry_.GroupStart(output + 1) - 1, true);
    }
    // Not bounded by rowCount(): the lines go on below the last row, down to the end of the clip.
    for (int row = first; row * H - vpos_ <= clip.bottom; ++row)
        DrawLine(dc, {clip.left, row * H - vpos_}, {clip.right, row * H - vpos_});

    // The cursor frame, while the editor has the focus.
    const SheetCursor& cursor = model_.cursor;
    if (cursor.kind != CellKind::None) {
        // Drawn last, so that neither fills nor grid lines cover it. The top moves down by one
        // pixel to leave the row's upper grid line alone.
        RECT frame = CellRect(cursor.row, cursor.kind, cursor.column);
        frame.top += 1;
        if (cursor.kind == CellKind::RowNumber) {
            // Pulled in to lie inside the button face that PaintRow draws for the row number.
            InflateRect(&frame, -3, -2);
            DrawFocusRect(dc, &frame);
        } else {
            Selected black(dc, GetStockObject(BLACK_PEN));
            // The hollow brush keeps Rectangle from filling the cell and wiping out its contents.
            Selected hollow(dc, GetStockObject(NULL_BRUSH));
            Rectangle(dc, frame.left + 1, frame.top, frame.right, frame.bottom);
        }
    }
}

// Works from back to front: number, selection band, then for each cell the fill, the bars and the
// text. `row` must be below rowCount(), as the loop in PaintCells ensures.
void SheetEditor::PaintRow(HDC dc, int row, const RECT& clip) const {
    const SheetRow& cells = model_.rows[row];
    const RuleBlock& rules = block();
    const bool addon = rules.project.limits().IsAddonLoaded();
    const int H = geometry_.rowHeight;
    const int top = row * H - vpos_;
    const int bottom = top + H;
    const auto rect = [&](SheetSpan span) { return RECT{span.left - hpos_, top, span.right - hpos_, bottom}; };

    // The row number, as a button face.
    {
        RECT number = rect(geometry_.RowNumber());
        Selected pen(dc, shadowPen_);
        Selected brush(dc, GetSysColorBrush(COLOR_BTNFACE));
        // One pixel larger on each side, so that the outline falls on the grid lines and
        // neighbouring numbers share an edge.
        Rectangle(dc, number.left - 1, number.top, number.right + 1, number.bottom + 1);
        DrawText(dc, Format("%d", row + 1), number, GetSysColor(COLOR_BTNTEXT), DT_CENTER);
    }
    const Colours normal = Scheme(cells.selected, false);
    if (cells.selected) {
        // Begins right of the number column, or at pixel 1 once that is scrolled away: with narrow
        // 30, hpos_ 10 gives 21 and hpos_ 50 gives 1. It reaches to the clip's edge, past the last
        // column too.
        RECT band{std::max(0, geometry_.narrow - hpos_) + 1, top, clip.right, bottom};
        FillSolid(dc, band, normal.background);
    }

    for (int input = 0; input < geometry_.inputs; ++input) {
        RECT cell = rect(geometry_.If(input));
        cell.left += kTextIndent;
        // Needed for DrawTerm, which uses the DC's colour; the row number has just left the button
        // text colour there.
        SetTextColor(dc, normal.text);
        DrawTerm(dc, *rules.inputs[input], cells.ifPart[input], cell);
    }
    for (int output = 0; output < geometry_.outputs; ++output) {
        // Rule numbers in a row count from 1. The comparison with the table's size keeps a number
        // beyond its end from being used as an index; such a cell is treated as having no rule.
        const Rule* rule = cells.HasRule(output) && cells.rule[output] <= std::ssize(rules.rules)
                               ? &rules.rules[cells.rule[output] - 1]
                               : nullptr;
        const RECT dos = rect(geometry_.Dos(output));
        const bool marked = addon && rule && cells.rule[output] == markedRule_;
        // The mark takes precedence over the open rule's grey. Both fills start one pixel in,
        // which spares the grid lines.
        if (marked)
            FillSolid(dc, {dos.left + 1, dos.top + 1, dos.right, dos.bottom}, GetSysColor(COLOR_HIGHLIGHT));
        else if (rule && addon && RuleTabIsOpen(*rule))
            FillSolid(dc, {dos.left + 1, dos.top + 1, dos.right, dos.bottom}, kOpenRule);
        if (rule && valuesShown) {
            DrawBar(dc, dos.left + 2, top, bottom, barWidth_, rule->aggrValue);
            DrawBar(dc, dos.right - barWidth_ - 3, top, bottom, barWidth_, rule->compValue);
        }
        // A negative degree of support means that there is none, and the cell stays without text.
        if (cells.dos[output] >= 0.0f) {
            // The text sits between the two bars. With a bar width of 4 and a text width of 20,
            // the left bar covers 2 to 6 from the cell's edge and the text 6 to 28.
            const RECT text{dos.left + barWidth_ + 2, top, dos.left + barWidth_ + 4 + dosTextWidth_, bottom};
            SetTextColor(dc, marked ? TextColourOn(GetSysColor(COLOR_HIGHLIGHT)) : normal.text);
            DrawLabel(dc, Format("%.2f", cells.dos[output]), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
        RECT then = rect(geometry_.Then(output));
        then.left += 2 + kTextIndent / 2;
        SetTextColor(dc, normal.text);
        DrawTerm(dc, *rules.outputs[output], cells.then[output], then);

        if (geometry_.statistics && rule && cells.stats) {
            const RECT stats = rect(geometry_.Stats(output));
            const uint32_t count = cells.stats->count[output];
            // Before the first pass the share is shown as 0.00% instead of dividing by zero. The
            // factor 100.0 makes this a floating-point division: 1 of 3 passes gives 33.33%.
            const std::string text = model_.absolute
                                         ? Format("%u", count)
                                         : Format("%.2f%%", model_.passes ? 100.0 * count / model_.passes : 0.0);
            DrawText(dc, text, stats, normal.text, DT_CENTER);
            // With a count of 0 the stored minimum and maximum are not used, and both boxes stay
            // empty.
            DrawBar(dc, stats.left + 3, top, bottom, barWidth_, count ? cells.stats->min[output] : 0.0);
            DrawBar(dc, stats.right - barWidth_ - 6, top, bottom, barWidth_, count ? cells.stats->max[output] : 0.0);
        }
    }
}

// Uses the geometry and hpos_ of the cell area, so the headings stay above their columns when it
// scrolls sideways; vpos_ plays no part.
void SheetEditor::PaintHeader(HDC dc, const RECT& clip) const {
    Selected font(dc, AppFont());
    SetBkMode(dc, TRANSPARENT);
    FillSolid(dc, clip, kHeaderGrey);
    const int y0 = toolBarHeight();
    const int H = geometry_.rowHeight;
    const RuleBlock& rules = block();
    const auto span = [&](int left, int right, int line) {
        const int top = y0 + 1 + line * (H + 1);
        return RECT{left - hpos_ + kTextIndent, top, right - hpos_, top + H + 1};
    };
    Selected pen(dc, shadowPen_);
    const auto vertical = [&](int x, bool thick) {
        Selected width(dc, thick ? thickPen_.get() : shadowPen_.get());
        DrawLine(dc, {x - hpos_, y0}, {x - hpos_, y0 + 2 * H + 3});
    };
    DrawText(dc, "#", {-hpos_, y0 + 1, geometry_.narrow - hpos_, y0 + 2 * H + 3}, kBlack, DT_CENTER);
    vertical(0, false);
    vertical(geometry_.narrow, false);
    // Starts at the number column's right edge, because the "#" heading takes up both lines.
    DrawLine(dc, {geometry_.narrow - hpos_, y0 + H + 2}, {clip.right, y0 + H + 2});
    DrawLine(dc, {clip.left, y0 + 2 * H + 3}, {clip.right, y0 + 2 * H + 3});

    DrawText(dc, UtLoadString(IDS_SHEET_HEAD_IF), span(geometry_.If(0).left, geometry_.GroupStart(0), 0), kBlack);
    for (int input = 0; input < geometry_.inputs; ++input) {
        const SheetSpan column = geometry_.If(input);
        DrawText(dc, rules.inputs[input]->name, span(column.left, column.right, 1), kBlack);
        if (input > 0)
            DrawLine(dc, {column.left - hpos_, y0 + H + 2}, {column.left - hpos_, y0 + 2 * H + 3});
    }
    // The bar's right edge in unscrolled coordinates, since span() subtracts hpos_ again: a width
    // of 600 scrolled by 150 gives 750, which ends up at 600. The last column's heading may run on
    // to there, having no neighbour to its right.
    const int right = Width(ClientRect(bar_)) + hpos_;
    for (int output = 0; output < geometry_.outputs; ++output) {
        const int start = geometry_.GroupStart(output);
        vertical(start - 1, true);
        DrawText(dc, UtLoadString(IDS_SHEET_HEAD_THEN), span(start, start + geometry_.GroupWidth(), 0), kBlack);
        const SheetSpan dos = geometry_.Dos(output);
        const SheetSpan then = geometry_.Then(output);
        DrawText(dc, UtLoadString(IDS_SHEET_HEAD_DOS), span(dos.left, dos.right, 1), kBlack);
        const bool last = output + 1 == geometry_.outputs;
        DrawText(dc, rules.outputs[output]->name,
                 span(then.left, last && !geometry_.statistics ? right : then.left + geometry_.term, 1), kBlack);
        DrawLine(dc, {then.left - hpos_, y0 + H + 2}, {then.left - hpos_, y0 + 2 * H + 3});
        if (geometry_.statistics) {
            const SheetSpan stats = geometry_.Stats(output);
            DrawText(dc, UtLoadString(model_.absolute ? IDS_SHEET_HEAD_COUNTS : IDS_SHEET_HEAD_PERCENT),
                     span(stats.left, last ? right : stats.right, 1), kBlack);
            DrawLine(dc, {stats.left - 1 - hpos_, y0 + H + 2}, {stats.left - 1 - hpos_, y0 + 2 * H + 3});
        }
    }
}

}  // namespace qv
