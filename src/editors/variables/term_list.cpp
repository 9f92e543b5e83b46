#include "editors/variables/term_list.h"

#include "base/text.h"
#include "debug/policy.h"
#include "editors/variables/logic/term_edits.h"
#include "platform/win/controls.h"
#include "platform/win/gdi.h"
#include "shell/services/app.h"

namespace qv {
namespace {

constexpr int kTextIndent = 2;

bool ListsTheTerms(const ItemList& list, const LingVar& variable) {
    if (list.Count() != LvGetTermCount(variable))
        return false;
    for (int index = 0; index < list.Count(); ++index)
        if (list.Text(index) != variable.terms[index]->name)
            return false;
    return true;
}

}  // namespace

void LvEdFillTermList(HWND list, const LingVar& variable) {
    const ItemList lines(list);
    // Refilling would lose the scroll position.
    if (!ListsTheTerms(lines, variable)) {
        const RedrawPause pause(list);
        lines.Clear();
        for (const auto& term : variable.terms)
            lines.Add(term->name);
    }
    if (const int selected = LvGetTermIndex(variable, variable.selectedTerm); selected != lines.Selection())
        lines.Select(selected);
    InvalidateRect(list, nullptr, FALSE);
}

void LvEdDrawTermListItem(const DRAWITEMSTRUCT& item, const LingVar& variable) {
    const Term* term = LvGetTerm(variable, static_cast<int>(item.itemID));
    if (!term)
        return;

    const HDC dc = item.hDC;
    const SavedDc saved(dc);
    const Selected font(dc, AppFont());
    const bool selected = item.itemState & ODS_SELECTED;
    FillSolid(dc, item.rcItem, selected ? term->colour : GetSysColor(COLOR_WINDOW));
    SetTextColor(dc, selected ? TextColourOn(term->colour) : term->colour);

    RECT room = item.rcItem;
    InflateRect(&room, -kTextIndent, 0);
    if (DbgIsRunning()) {
        const std::string degree = Format("%.2lf", TermGetFuzzyValue(*term));
        DrawLabel(dc, degree, room, DT_RIGHT | DT_VCENTER);
        room.right -= TextSize(dc, degree).cx * 3 / 2;
    }
    DrawLabel(dc, FitText(dc, LvEdTermListItem(*term), room.right - room.left), room, DT_LEFT | DT_VCENTER);
    if (item.itemState & ODS_FOCUS)
        DrawFocusRect(dc, &item.rcItem);
}

}  // namespace qv
