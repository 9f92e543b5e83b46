// The configuration sheet of a time plot: its variables, terms and rules, edited on a copy of its curves that replaces
// them only on OK.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "analyzers/time_plot.h"
#include "analyzers/time_plot_record.h"
#include "editors/rules/logic/sheet_rows.h"
#include "model/records/colour_table.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "model/records/rule_block.h"
#include "model/records/term.h"
#include "platform/win/controls.h"
#include "platform/win/module.h"
#include "platform/win/property_sheet.h"
#include "platform/win/window.h"
#include "resources/ids/common.h"
#include "resources/ids/time_plot.h"
#include "shell/services/app.h"

namespace qv {
namespace {

using Items = std::vector<TimePlotItem>;

// A black curve would vanish on a white window.
TimePlotItem Visible(TimePlotItem item) {
    // Colour 0 is black. It turns mid grey (128, 128, 128) on a white window and white on a window
    // of another colour, and other colours pass unchanged.
    if (item.colour == 0)
        item.colour = GetSysColor(COLOR_WINDOW) == RGB(255, 255, 255) ? RGB(128, 128, 128) : RGB(255, 255, 255);
    return item;
}

// The colour takes no part in the comparison, so a recoloured curve is still recognised as the
// same item.
bool Names(const TimePlotItem& a, const TimePlotItem& b) {
    // A rule matches only a rule with the same block, rule number and cell, and it never equals a
    // value or a term.
    if (a.IsRule() || b.IsRule())
        return a.IsRule() && b.IsRule() && a.block == b.block && a.rule == b.rule && a.row == b.row &&
               a.column == b.column;
    // A value entry is built without a term, so a variable's own value and the curves of its terms
    // stay distinct here.
    return a.variable == b.variable && a.term == b.term;
}

// What the pages share: the copy of the curves, and the entries of the lists, whose item data index `entries_`.
class CurvePage : public PropertyPage {
public:
    CurvePage(const char* templateName, int helpContext, Items& items)
        : PropertyPage(templateName, helpContext), items_(items) {}

protected:
    // The item data is the position in `entries_`, not the row in the list. Entries are never
    // erased from `entries_`, so a stored index stays valid when rows are removed or the entry
    // moves to another list.
    int AddEntry(int list, const TimePlotItem& item) {
        entries_.push_back(item);
        return ItemList(Item(list)).Add(TplotItemText(item), static_cast<LPARAM>(entries_.size() - 1));
    }
    // The reference points into `entries_`, and AddEntry may reallocate that vector. Whoever adds
    // an entry while still using this one must copy it first, as ValuePage does.
    const TimePlotItem& EntryAt(int list, int index) const {
        return entries_[static_cast<size_t>(ItemList(Item(list)).Data(index))];
    }
    std::vector<int> Selected(int list) const {
        const int count = static_cast<int>(SendMessageA(Item(list), LB_GETSELCOUNT, 0, 0));
        // The count is 0 with nothing selected and negative on an error, and both give an empty
        // result.
        if (count <= 0)
            return {};
        std::vector<int> selected(static_cast<size_t>(count));
        SendMessageA(Item(list), LB_GETSELITEMS, count, reinterpret_cast<LPARAM>(selected.data()));
        return selected;
    }
    // With LB_SETSEL the index -1 addresses all rows of the list at once.
    void Unselect(int list) const { SendMessageA(Item(list), LB_SETSEL, FALSE, -1); }
    // Only curves added in the sheet pass through Visible. Curves that were already plotted keep
    // their stored colour, even black.
    void Append(const TimePlotItem& item) { items_.push_back(Visible(item)); }
    // Forgetting an item that is not in the copy does nothing.
    void Forget(const TimePlotItem& item) {
        if (const auto found = std::ranges::find_if(items_, [&](const TimePlotItem& i) { return Names(i, item); });
            found != items_.end())
            items_.erase(found);
    }
    // This is more than a query, because a full plot also brings up the message box. Ask it only
    // when something is about to be added.
    bool Full() const {
        if (std::ssize(items_) < kMaxTimePlotItems)
            return false;
        ShowInformation(window(), IDS_TPLOT_TOO_MANY_ITEMS, {kMaxTimePlotItems});
        return true;
    }
    bool Plots(const TimePlotItem& item) const {
        return std::ranges::any_of(items_, [&](const TimePlotItem& i) { return Names(i, item); });
    }

    // A reference to the vector in TplotConfigure, shared by the three pages: what one page adds
    // counts at once towards the limit that the others check.
    Items& items_;

private:
    std::vector<TimePlotItem> entries_;
};

// The variables page and the terms page differ only in what they list.
class ValuePage : public CurvePage {
public:
    ValuePage(bool terms, Items& items)
        : CurvePage(terms ? "CFGTP_TERMS" : "CFGTP_LVS", terms ? HELP_TPLOT_TERMS : HELP_TPLOT_VARIABLES, items),
          terms_(terms) {}

private:
    bool OnInit() override;
    bool OnCommand(int id, int notification) override;
    bool AddFrom(int list);
    void Remove();
    void UpdateButtons() const;
    // A term goes by the kind of its variable. Whatever is not an input belongs to the other list,
    // not outputs alone.
    int HomeOf(const TimePlotItem& item) const {
        return item.variable->kind == ITFC_KIND_INPUT ? IDC_CFGTP_INPUTS : IDC_CFGTP_OTHERS;
    }

    bool terms_;
};

bool ValuePage::OnInit() {
    for (LingVar* variable : AppProject().variables()) {
        if (!terms_) {
            // Variables that are not crisp are left out on the variables page only, and the terms
            // page still offers their terms.
            if (ItfcIsNonCrisp(*variable))
                continue;
            // The entry takes the variable's own colour, not the one in the copy. A curve that is
            // removed and added back in the sheet therefore returns in the variable's colour.
            const TimePlotItem item{.variable = variable, .colour = variable->colour};
            AddEntry(Plots(item) ? IDC_CFGTP_PLOTTED : HomeOf(item), item);
            continue;
        }
        for (const auto& term : variable->terms) {
            if (TermIsInverse(*term))
                continue;
            const TimePlotItem item{.variable = variable, .term = term.get(), .colour = term->colour};
            AddEntry(Plots(item) ? IDC_CFGTP_PLOTTED : HomeOf(item), item);
        }
    }
    UpdateButtons();
    return true;
}

// The handled cases end in UpdateButtons, a plain change of selection included, because the two
// buttons depend on what is selected.
bool ValuePage::OnCommand(int id, int notification) {
    switch (id) {
    case IDC_CFGTP_ADD:
        // Once the plot is full, the other list's entries stay where they are: the box has been shown.
        if (AddFrom(IDC_CFGTP_INPUTS))
            Unselect(IDC_CFGTP_OTHERS);
        else
            AddFrom(IDC_CFGTP_OTHERS);
        break;
    case IDC_CFGTP_REMOVE: Remove(); break;
    case IDC_CFGTP_PLOTTED:
        if (notification == LBN_DBLCLK)
            Remove();
        break;
    case IDC_CFGTP_INPUTS:
    case IDC_CFGTP_OTHERS:
        if (notification == LBN_DBLCLK)
            AddFrom(id);
        break;
    default: return PropertyPage::OnCommand(id, notification);
    }
    UpdateButtons();
    return true;
}

// The selected entries move to the plotted ones while there is room; those that did not fit stay, unselected.
// Whether the plot was found full.
bool ValuePage::AddFrom(int list) {
    // With nothing selected the loop never asks Full, so the result is false even for a full plot,
    // and the Add button goes on to the second list.
    const std::vector<int> selected = Selected(list);
    std::vector<int> moved;
    bool full = false;
    for (const int index : selected) {
        // Asked before each entry: with room for two and three selected, two move and the third
        // brings up the box.
        full = Full();
        if (full)
            break;
        // A copy, because AddEntry below may reallocate the vector that EntryAt refers to.
        const TimePlotItem item = EntryAt(list, index);
        Append(item);
        AddEntry(IDC_CFGTP_PLOTTED, item);
        moved.push_back(index);
    }
    // Rows go from the highest down so that the remaining indices stay right. With rows 2 and 5,
    // removing 2 first would shift the other entry to row 4.
    for (auto index = moved.rbegin(); index != moved.rend(); ++index)
        ItemList(Item(list)).Remove(*index);
    Unselect(list);
    Unselect(IDC_CFGTP_PLOTTED);
    return full;
}

void ValuePage::Remove() {
    const std::vector<int> selected = Selected(IDC_CFGTP_PLOTTED);
    for (const int index : selected) {
        const TimePlotItem item = EntryAt(IDC_CFGTP_PLOTTED, index);
        Forget(item);
        // This adds rows to the home lists only, so the selected indices of the plotted list hold
        // until the loop below removes them.
        AddEntry(HomeOf(item), item);
    }
    for (auto index = selected.rbegin(); index != selected.rend(); ++index)
        ItemList(Item(IDC_CFGTP_PLOTTED)).Remove(*index);
    for (const int list : {IDC_CFGTP_PLOTTED, IDC_CFGTP_INPUTS, IDC_CFGTP_OTHERS})
        Unselect(list);
}

void ValuePage::UpdateButtons() const {
    Enable(IDC_CFGTP_ADD, !Selected(IDC_CFGTP_INPUTS).empty() || !Selected(IDC_CFGTP_OTHERS).empty());
    Enable(IDC_CFGTP_REMOVE, !Selected(IDC_CFGTP_PLOTTED).empty());
}

// ---- Rules, chosen by their cell in the block's spreadsheet

class RulePage : public CurvePage {
public:
    explicit RulePage(Items& items) : CurvePage("CFGTP_RULES", HELP_TPLOT_RULES, items) {}

private:
    bool OnInit() override;
    bool OnCommand(int id, int notification) override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    RuleBlock* Block() const;
    int Row() const;
    void SetRow(int row) const { SetText(IDC_CFGTP_ROW, Format("%d", row)); }
    void ListOutputs() const;
    void CheckRow() const;
    void Add();
    void Remove();
    void UpdateButtons() const;

    // Blocks without rules are missing here, so an index into this vector is not the block's
    // position in the project.
    std::vector<RuleBlock*> blocks_;
};

bool RulePage::OnInit() {
    // The plotted rules come from the copy of the curves, since the page has no list of all rules
    // from which they could be picked out.
    for (const TimePlotItem& item : items_)
        if (item.IsRule())
            AddEntry(IDC_CFGTP_PLOTTED, item);
    for (RuleBlock* block : AppProject().ruleBlocks()) {
        if (block->rules.empty())
            continue;
        blocks_.push_back(block);
        ItemList(Item(IDC_CFGTP_BLOCKS)).Add(block->name, static_cast<LPARAM>(blocks_.size() - 1));
    }
    UtSubclassEditNotify(Item(IDC_CFGTP_ROW));
    UtSubclassEdit(Item(IDC_CFGTP_ROW), EDITF_REAL);
    SetRow(1);
    ItemList(Item(IDC_CFGTP_BLOCKS)).Select(0);
    // Selecting by program sends no LBN_SELCHANGE, so the outputs are filled by hand, after the
    // selection that Block reads.
    ListOutputs();
    UpdateButtons();
    return true;
}

// Null while no block is selected, for instance when no block of the project has rules.
RuleBlock* RulePage::Block() const {
    const ItemList blocks(Item(IDC_CFGTP_BLOCKS));
    const int selected = blocks.Selection();
    return selected < 0 ? nullptr : blocks_[static_cast<size_t>(blocks.Data(selected))];
}

// A text that does not begin with a number means the first row.
int RulePage::Row() const {
    const std::string text = Text(IDC_CFGTP_ROW);
    char* end = nullptr;
    const long row = std::strtol(text.c_str(), &end, 10);
    // "12abc" gives 12. Zero and negative numbers pass through, to be corrected by CheckRow, and
    // the clamp leaves room for the row + 1 of the spin button.
    return end == text.c_str() ? 1 : static_cast<int>(std::clamp<long>(row, -1000000, 1000000));
}

void RulePage::ListOutputs() const {
    const ItemList outputs(Item(IDC_CFGTP_OUTPUTS));
    outputs.Clear();
    if (const RuleBlock* block = Block()) {
        // The item data is the output's index from 0, which Add turns into a column counted from
        // 1.
        for (size_t i = 0; i < block->outputs.size(); ++i)
            outputs.Add(block->outputs[i]->name, static_cast<LPARAM>(i));
        outputs.Select(0);
    }
}

void RulePage::CheckRow() const {
    const RuleBlock* block = Block();
    if (!block) {
        ShowInformation(window(), IDS_TPLOT_NO_BLOCK);
        return;
    }
    // A row of 15 in a block of 9 rules becomes 9, and 0 becomes 1. The inner max keeps the upper
    // bound from falling below the lower one, which std::clamp requires.
    SetRow(std::clamp(Row(), 1, std::max(static_cast<int>(block->rules.size()), 1)));
}

std::optional<LRESULT> RulePage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WMU_EDITCHANGED) {
        CheckRow();
        return 0;
    }
    if (message == WM_VSCROLL && reinterpret_cast<HWND>(lParam) == Item(IDC_CFGTP_ROWSPIN)) {
        const RuleBlock* block = Block();
        if (!block) {
            ShowInformation(window(), IDS_TPLOT_NO_BLOCK);
            return 0;
        }
        const int row = Row();
        // The up arrow raises the number and the down arrow lowers it, and at the first or last
        // row the press has no effect.
        if (LOWORD(wParam) == SB_LINEUP && row < std::ssize(block->rules))
            SetRow(row + 1);
        else if (LOWORD(wParam) == SB_LINEDOWN && row > 1)
            SetRow(row - 1);
        return 0;
    }
    return std::nullopt;
}

bool RulePage::OnCommand(int id, int notification) {
    switch (id) {
    case IDC_CFGTP_ADD: Add(); break;
    case IDC_CFGTP_REMOVE: Remove(); break;
    case IDC_CFGTP_PLOTTED:
        if (notification == LBN_DBLCLK)
            Remove();
        break;
    case IDC_CFGTP_BLOCKS:
        if (notification == LBN_SELCHANGE) {
            // The new block may have fewer rules than the row shown, so the row is brought into
            // range before the outputs change.
            CheckRow();
            ListOutputs();
        } else if (notification == LBN_DBLCLK) {
            Add();
        }
        break;
    default: return PropertyPage::OnCommand(id, notification);
    }
    UpdateButtons();
    return true;
}

void RulePage::Add() {
    if (Full())
        return;
    RuleBlock* block = Block();
    if (!block)
        return;
    const ItemList outputs(Item(IDC_CFGTP_OUTPUTS));
    const int output = outputs.Selection();
    int row = Row();
    // Without a selected output the first column is taken. Output index 2 gives column 3.
    int column = (output < 0 ? 0 : static_cast<int>(outputs.Data(output))) + 1;
    // Formed before SpsheetCellToRule, which may change `row` and `column`. Comparing it with the
    // item's text afterwards shows whether another cell was taken, so both texts must have the
    // same form.
    const std::string requested = Format("%s.%d.%d", block->name.c_str(), row, column);
    const std::optional<int> rule = SpsheetCellToRule(*block, row, column);
    if (!rule)
        return;
    // The colour index counts down as the list fills: kMaxTimePlotItems for the first rule, three
    // less once three rules are plotted.
    const TimePlotItem item{.block = block,
                            .rule = *rule,
                            .row = row,
                            .column = column,
                            .colour = ColourGetByIndex(kMaxTimePlotItems - ItemList(Item(IDC_CFGTP_PLOTTED)).Count())};
    const std::string taken = TplotItemText(item);
    if (taken != requested)
        ShowInformation(window(), IDS_TPLOT_CELL_MOVED, {requested, taken});
    const ItemList plotted(Item(IDC_CFGTP_PLOTTED));
    for (int i = 0; i < plotted.Count(); ++i) {
        const TimePlotItem& entry = EntryAt(IDC_CFGTP_PLOTTED, i);
        // The test goes by rule, not by cell as in Names, because two cells can lead to the same
        // rule, whose curve would then appear twice.
        if (entry.block == block && entry.rule == *rule) {
            ShowInformation(window(), IDS_TPLOT_RULE_IN_PLOT);
            return;
        }
    }
    Append(item);
    AddEntry(IDC_CFGTP_PLOTTED, item);
}

void RulePage::Remove() {
    const std::vector<int> selected = Selected(IDC_CFGTP_PLOTTED);
    // A removed rule goes to no other list. It can be chosen again by its cell.
    for (const int index : selected)
        Forget(EntryAt(IDC_CFGTP_PLOTTED, index));
    for (auto index = selected.rbegin(); index != selected.rend(); ++index)
        ItemList(Item(IDC_CFGTP_PLOTTED)).Remove(*index);
    Unselect(IDC_CFGTP_PLOTTED);
}

void RulePage::UpdateButtons() const {
    Enable(IDC_CFGTP_ADD, Block() != nullptr);
    Enable(IDC_CFGTP_REMOVE, !Selected(IDC_CFGTP_PLOTTED).empty());
}

}  // namespace

void TplotConfigure(HWND window, int plot) {
    const TimePlot* record = TimePlots().At(plot);
    if (!record || plot >= TimePlots().count())
        return;
    // Only the items are copied, not their samples. Cancelling the sheet simply drops the copy.
    Items items;
    for (const TimePlotCurve& curve : record->curves())
        items.push_back(curve.item);

    ValuePage variables(false, items);
    ValuePage terms(true, items);
    RulePage rules(items);
    if (!RunPropertySheet(window, UtLoadString(IDS_TPLOT_SHEET_CAPTION), {&variables, &terms, &rules}))
        return;
    // The sheet is modal: the run may have ended meanwhile and closed every plot.
    const int now = TimePlots().Find(window);
    // The number is looked up again because it may have changed while the sheet was open. One at
    // or beyond the count means that the window no longer has a plot.
    if (now < TimePlots().count())
        TplotRestoreItems(now, items);
}

}  // namespace qv
