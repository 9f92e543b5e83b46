#include "editors/variables/plot_labels.h"

#include <algorithm>

#include "base/numbers.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "platform/win/gdi.h"
#include "shell/services/app.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

constexpr int kNameGap = 2;    // above the plot
constexpr int kDegreeGap = 5;  // left of it

std::string LabelOf(const Term& term) {
    return " " + term.name + " ";
}

// The blanks go before any letter does.
std::string FittedLabel(HDC dc, const Term& term, int width) {
    const std::string indented = " " + term.name;
    return TextSize(dc, indented).cx <= width ? indented : std::string(FitText(dc, term.name, width));
}

}  // namespace

PlotLabels::PlotLabels(HWND dialog, const MembershipPlot& plot, int top)
    : scale_(plot.scale()),
      variable_(scale_.variable()),
      client_(ClientRect(dialog)),
      plot_(RectInParent(plot.window())),
      top_(top),
      bottom_(plot_.top - kNameGap),
      selected_(LvGetTermIndex(variable_, variable_.selectedTerm)) {}

// Over the term's peak, or over its bar where there are no curves.
int PlotLabels::Anchor(int index) const {
    if (ItfcIsNonCrisp(variable_)) {
        const int share = Width(plot_) / LvGetOrdinaryTermCount(variable_);
        return plot_.left + index * share + share / 2;
    }
    const int peak = variable_.project.limits().ShapePeak(variable_.terms[index]->points);
    return static_cast<int>(UtInterpolate(variable_.minDef, variable_.maxDef, plot_.left, plot_.right, peak));
}

std::vector<LabelSpan> PlotLabels::Layout(HDC dc) const {
    // Measured in bold, so that no label moves when another one is selected.
    const Selected font(dc, PrefGetFont(PREF_FONTBOLD));
    std::vector<LabelWish> wishes;
    for (int index = 0; index < LvGetOrdinaryTermCount(variable_); ++index)
        wishes.push_back({Anchor(index), static_cast<int>(TextSize(dc, LabelOf(*variable_.terms[index])).cx)});
    return LvEdLayoutLabels(wishes, {0, static_cast<int>(client_.right)}, selected_);
}

void PlotLabels::LvEdDrawLabels(HDC dc, bool active) const {
    const std::vector<LabelSpan> spans = Layout(dc);
    for (int index = 0; index < std::ssize(spans); ++index) {
        const Term& term = *variable_.terms[index];
        const Selected font(dc, active && index == selected_ ? PrefGetFont(PREF_FONTBOLD) : AppFont());
        SetTextColor(dc, term.colour);
        const LabelSpan span = spans[index];
        DrawLabel(dc, FittedLabel(dc, term, span.width()), {span.left, top_, span.right, bottom_},
                  DT_LEFT | DT_VCENTER);
    }
}

void PlotLabels::LvEdDrawAxisLabels(HDC dc) const {
    const Selected font(dc, AppFont());
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    const int height = TextSize(dc, "0").cy;

    for (const Tick& tick : scale_.degreeTicks()) {
        const int top = plot_.top + tick.pixel - (height + 1) / 2;
        if (tick.labelled)
            DrawLabel(dc, DegreeTickLabel(tick.value), {0, top, plot_.left - kDegreeGap, top + height}, DT_RIGHT);
    }
    if (!ItfcIsNonCrisp(variable_))
        DrawBaseLabels(dc);
}

RECT PlotLabels::BaseLabelRect(HDC dc, const Tick& tick) const {
    const SIZE size = TextSize(dc, BaseTickLabel(tick.value));
    const LONG left = std::max(0L, std::min(plot_.left + tick.pixel - (size.cx + 1) / 2, client_.right - size.cx - 1));
    return {left, plot_.bottom, left + size.cx, plot_.bottom + size.cy};
}

// On a narrow plot the inner labels give way to those of the ends.
void PlotLabels::DrawBaseLabels(HDC dc) const {
    const Ticks& ticks = scale_.baseTicks();
    const LONG lastLeft = BaseLabelRect(dc, ticks.back()).left;
    LONG taken = 0;
    for (const Tick& tick : ticks) {
        const RECT rect = BaseLabelRect(dc, tick);
        const bool end = &tick == &ticks.front() || &tick == &ticks.back();
        if (!tick.labelled || !(end || (rect.left > taken && rect.right < lastLeft)))
            continue;
        DrawLabel(dc, BaseTickLabel(tick.value), rect, DT_LEFT);
        taken = rect.right;
    }
}

Term* PlotLabels::TermAt(POINT point) const {
    if (point.y <= top_ || point.y >= bottom_)
        return nullptr;
    return LvGetTerm(variable_, LvEdLabelAtPoint(Layout(ClientDc(nullptr)), point.x, selected_));
}

}  // namespace qv
