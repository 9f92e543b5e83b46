/*
 * Keeps the list of open time plots and does what concerns them together: opening, closing,
 * finding one by window or number, and sampling rules. A new plot waits as pending while its
 * window is made, then is committed with that window; destroying the window removes it through
 * TplotForget. In a step the running plots ask for rule values in turn, and the last request
 * fetches, stores and scrolls for all. A rule item holds its block, index and cell, so edits to a
 * block's rules must be reported here or the curve would follow another rule.
 */
#include "analyzers/time_plot.h"

#include <algorithm>
#include <set>
#include <utility>

#include "analyzers/plot_windows.h"
#include "analyzers/time_plot_record.h"
#include "debug/controller.h"
#include "debug/file_mode.h"
#include "debug/policy.h"
#include "editors/rules/logic/sheet_rows.h"
#include "model/records/colour_table.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "model/records/term.h"
#include "model/records/variable_list.h"
#include "platform/win/controls.h"
#include "platform/win/gdi.h"
#include "platform/win/module.h"
#include "resources/ids/common.h"
#include "resources/ids/project_tree.h"
#include "resources/ids/time_plot.h"
#include "shell/services/analyzer_tree.h"
#include "shell/services/app.h"
#include "shell/services/class_names.h"
#include "shell/services/rule_values.h"

namespace qv {
namespace {

constexpr COLORREF kEditMarkColour = RGB(255, 255, 0);
constexpr COLORREF kGridColour = RGB(128, 128, 128);
constexpr COLORREF kJumpMarkColour = RGB(255, 0, 0);
constexpr int kVerticalFontHeight = 12;
constexpr int kUpwards = 900;  // tenths of a degree

TimePlotList& List() {
    static TimePlotList plots;
    return plots;
}

// Empty until MakePens fills it. TplotForget resets it, so the drawing objects last no longer than
// the plots that use them.
std::unique_ptr<TimePlotPens>& Pens() {
    static std::unique_ptr<TimePlotPens> pens;
    return pens;
}

UniquePen DashDotPen(COLORREF colour) {
    return UniquePen(CreatePen(PS_DASHDOT, 1, colour));
}

// Returns at once while the objects exist, so TplotPens can call it each time before it hands out
// a reference.
void MakePens() {
    if (Pens())
        return;
    LOGFONTA font{};
    font.lfHeight = kVerticalFontHeight;
    font.lfEscapement = kUpwards;
    font.lfOrientation = kUpwards;
    font.lfPitchAndFamily = FIXED_PITCH;
    // The initializers follow the member order of TimePlotPens: edit, grid, jump, vertical. The
    // three pens share one type, so a swap would compile and show only as wrong colours.
    Pens() = std::make_unique<TimePlotPens>(TimePlotPens{DashDotPen(kEditMarkColour), SolidPen(kGridColour),
                                                         DashDotPen(kJumpMarkColour),
                                                         UniqueFont(CreateFontIndirectA(&font))});
}

// The inputs' values then come as answers too: from a target, or from the add-on.
bool InputsAreAnswers() {
    return DbgGetAddonRun() || !DbgIsOperationAllowed(DBGOP_PCVALUES);
}

// A frozen plot adds 0. TplotFetchRuleValues takes the sum as the number of requests that complete
// a step.
int RunningCount() {
    int running = 0;
    List().ForEach([&running](int, TimePlot& plot) { running += plot.frozen ? 0 : 1; });
    return running;
}

// The list box keeps the text each entry was added with. A rule item renumbered since has its entry written again in
// place, so that the list and its width name the rule's cell as it is now. The order stays: moving entries would part
// them from their curves.
void RefreshTexts(TimePlot& plot) {
    if (!plot.dialog)
        return;
    const ItemList list(GetDlgItem(plot.dialog, IDC_TPLOT_ITEMS));
    const int selected = list.Selection();
    bool changed = false;
    // Entry i of the list belongs to curve i. A changed entry is removed and inserted at the same
    // index, so the pairing holds throughout the loop.
    for (int i = 0; i < plot.size() && i < list.Count(); ++i) {
        const std::string text = TplotItemText(plot.ItemAt(i));
        if (list.Text(i) == text)
            continue;
        list.Remove(i);
        list.Insert(i, text);
        changed = true;
    }
    if (!changed)
        return;
    // Removing the selected entry drops the list box's selection, so the one read at the start is
    // set again.
    list.Select(selected);
    TplotFitList(plot);
    TplotRelayout(plot, false);
}

// Visits the plots that show rules of the block; returns whether any did.
template <typename Visit>
bool ForRulesOf(const RuleBlock& block, Visit visit) {
    bool found = false;
    List().ForEach([&](int, TimePlot& plot) {
        bool inPlot = false;
        for (int i = 0; i < plot.size(); ++i) {
            TimePlotItem& item = plot.ItemAt(i);
            if (item.IsRule() && item.block == &block) {
                visit(item);
                inPlot = true;
            }
        }
        if (inPlot)
            RefreshTexts(plot);
        found |= inPlot;
    });
    return found;
}

// The first plot with a rule of the block that passes the test, after telling the user when asked to.
template <typename Test>
bool IsPlotted(const RuleBlock& block, bool ask, Test test) {
    for (int n = 0; n < List().count(); ++n) {
        const TimePlot& plot = *List().At(n);
        const bool holds = std::any_of(plot.curves().begin(), plot.curves().end(), [&](const TimePlotCurve& curve) {
            return curve.item.IsRule() && curve.item.block == &block && test(curve.item);
        });
        if (holds) {
            // The return that follows ends the search, so the user gets one message even when
            // several plots show the rule.
            if (ask)
                ShowInformation(List().WindowAt(n), IDS_TPLOT_RULE_PLOTTED);
            return true;
        }
    }
    return false;
}

int fetchCalls = 0;

}  // namespace

TimePlotList& TimePlots() {
    return List();
}

const TimePlotPens& TplotPens() {
    MakePens();
    return *Pens();
}

// Climbs through the parents to the MDI window, so the dialog and the plot area lead to the same
// plot. A window that is not in the list gives the count, one past the last number; TplotOfWindow
// hands that to At to reach the plot being opened.
int TplotNumberOfWindow(HWND window) {
    for (HWND w = window; w; w = GetParent(w)) {
        if (WindowClassName(w) == kTimePlotClass)
            return List().Find(w);
    }
    return List().count();
}

TimePlot* TplotOfWindow(HWND window) {
    return List().At(TplotNumberOfWindow(window));
}

// ---- Opening and closing

bool TplotCreate(const TimePlotView& view) {
    // A plot samples a run and closes with it; without one it would outlive the project.
    if (!DbgIsRunning())
        return false;
    TimePlotList& plots = List();
    if (plots.full()) {
        ShowInformation(AppFrame(), IDS_TPLOT_TOO_MANY_PLOTS, {kMaxPlotsOfAKind});
        return false;
    }
    MakePens();
    // The record must be in place before the window is made: creation messages arrive inside
    // OpenAnalyzerWindow, and until Commit a lookup by window finds the plot as the pending one.
    plots.Pending() = TimePlot(view);
    const int number = plots.count();
    const HWND window = OpenAnalyzerWindow(kTimePlotClass, PlotTitle(IDS_TIMEPLOT_TITLE, number), LAYOUT_TIMEPLOT);
    if (!window) {
        plots.DropPending();
        return false;
    }
    plots.Commit(window);
    // Plots are numbered from 0 here, but the tree is given numbers from 1: plot 0 is passed as 1.
    TreeUpdateAnalyzers(TREEANA_ADDTIMEPLOT, number + 1);
    return true;
}

// For the MDI window's WM_DESTROY.
void TplotForget(HWND window) {
    TimePlotList& plots = List();
    const int number = plots.Find(window);
    // A window that is destroyed while its plot is still pending is not in the list; TplotCreate
    // drops that record itself.
    if (number == plots.count())
        return;
    plots.Remove(number);
    // The later plots have moved down by one, so titles are renewed from the freed number on. When
    // plot 1 of four closes, the old 2 and 3 become 1 and 2.
    RetitlePlots(plots, IDS_TIMEPLOT_TITLE, number);
    // A pending plot keeps the pens too, since it is about to draw with them.
    if (plots.empty() && !plots.HasPending())
        Pens().reset();
}

void TplotCloseAll() {
    // Destroying the window sends WM_DESTROY, on which TplotForget takes the plot off the list, so
    // the next one is at index 0 again. Without that removal the loop would not end.
    while (const HWND window = List().WindowAt(0))
        DestroyMdiChild(window);
    // A step may have been cut short with some requests counted. Carried over, they would make the
    // first fetch of the next run come too early.
    fetchCalls = 0;
}

int TplotGetCount() {
    return List().count();
}

HWND TplotGetWindow(int plot) {
    return List().WindowAt(plot);
}

TimePlotView TplotGetLayout(int plot) {
    // The test against the count keeps out the pending plot, which At gives for the index just
    // past the end.
    const TimePlot* record = plot < List().count() ? List().At(plot) : nullptr;
    return record ? record->view() : TimePlotView{};
}

int TplotGetItemCount(int plot) {
    const TimePlot* record = plot < List().count() ? List().At(plot) : nullptr;
    return record ? record->size() : 0;
}

std::string TplotGetItemText(int plot, int item) {
    TimePlot* record = plot < List().count() ? List().At(plot) : nullptr;
    return record && item >= 0 && item < record->size() ? TplotItemText(record->ItemAt(item)) : std::string();
}

void TplotResetAll() {
    const bool fileMode = DbgGetMode() == DBGMODE_FILE;
    List().ForEach([fileMode](int, TimePlot& plot) {
        TplotClearSamples(plot);
        if (!plot.dialog)
            return;
        const HWND band = GetDlgItem(plot.dialog, IDC_TPLOT_BAND);
        // SW_SHOWNA shows the control without activating it. The relayout comes afterwards, as
        // file mode takes the band's height from the plot.
        ShowWindow(band, fileMode ? SW_SHOWNA : SW_HIDE);
        EnableWindow(band, fileMode);
        TplotRelayout(plot, false);
    });
}

bool TplotHasLvItem(const LingVar& variable, int plot, bool valueOnly) {
    const TimePlot* record = plot < List().count() ? List().At(plot) : nullptr;
    return record && (valueOnly ? record->FindValue(variable).has_value() : record->HasAnyOf(variable));
}

bool TplotHasTermItem(const Term& term, int plot) {
    const TimePlot* record = plot < List().count() ? List().At(plot) : nullptr;
    return record && record->FindTerm(term).has_value();
}

bool TplotHasLvTerm(const LingVar& variable) {
    bool found = false;
    List().ForEach([&](int, TimePlot& plot) {
        // The pointer to the term tells a term's item from one that shows the variable's own
        // value.
        for (const TimePlotCurve& curve : plot.curves())
            found |= curve.item.variable == &variable && curve.item.term;
    });
    return found;
}

// ---- The values of the items

double TplotCurrentValue(const TimePlotItem& item) {
    if (item.IsTerm())
        return TermGetFuzzyValue(*item.term);
    if (item.IsValue())
        return item.variable->value;
    // A missing block or a rule index outside the table gives 0.0 rather than a read past the end.
    if (item.block && item.rule >= 0 && item.rule < std::ssize(item.block->rules))
        return item.block->rules[static_cast<size_t>(item.rule)].aggrValue;
    return 0.0;
}

void TplotCheckScroll(TimePlot& plot) {
    if (plot.ReadyToScroll(InputsAreAnswers()))
        TplotScroll(plot);
}

void TplotSampleRules() {
    List().ForEach([](int, TimePlot& plot) {
        // A frozen plot keeps its samples and one without rule items has nothing to take, so
        // neither is checked for scrolling here.
        if (plot.frozen || plot.Count(ItemCategory::Rule) == 0)
            return;
        for (int i = 0; i < plot.size(); ++i) {
            const TimePlotItem& item = plot.ItemAt(i);
            if (item.IsRule() && item.block && item.rule < std::ssize(item.block->rules))
                plot.Store(i, item.block->rules[static_cast<size_t>(item.rule)].compValue, true);
        }
        TplotCheckScroll(plot);
    });
}

void TplotFetchRuleValues() {
    // With three running plots the first two calls return and the third does the work for all.
    // Because the test is "less than", freezing a plot in mid-step, which lowers the running
    // count, cannot make the counter miss its goal.
    if (++fetchCalls < RunningCount())
        return;
    fetchCalls = 0;
    // Also the rules of a block whose editor is open: the editor fetches its values when the same answer reaches it,
    // which may be after the plots have sampled, and would leave them a step behind.
    std::set<std::pair<RuleBlock*, int>> rules;
    // The set holds each pair of block and rule once, so a rule shown in two plots is fetched once
    // a step.
    List().ForEach([&rules](int, TimePlot& plot) {
        if (plot.frozen)
            return;
        for (const TimePlotCurve& curve : plot.curves()) {
            const TimePlotItem& item = curve.item;
            if (item.IsRule() && item.block)
                rules.insert({item.block, item.rule});
        }
    });
    for (const auto& [block, rule] : rules)
        RuleTabFetchRuleValues(*block, rule);
    // Sampling reads the blocks' rule tables, so it has to follow the last fetch.
    TplotSampleRules();
}

// ---- What the rule editors ask

bool TplotIsRulePlotted(const RuleBlock& block, int rule, bool ask) {
    return IsPlotted(block, ask, [rule](const TimePlotItem& item) { return item.rule == rule; });
}

bool TplotIsAnyRulePlotted(const RuleBlock& block, std::span<const int> rules, bool ask) {
    return IsPlotted(block, ask, [rules](const TimePlotItem& item) {
        return std::find(rules.begin(), rules.end(), item.rule) != rules.end();
    });
}

bool TplotIsRowPlotted(const RuleBlock& block, int row, bool ask) {
    return IsPlotted(block, ask, [row](const TimePlotItem& item) { return item.row == row; });
}

void TplotAddRule(int plot, RuleBlock& block, int rule, int row, int column) {
    TimePlot* record = plot < List().count() ? List().At(plot) : nullptr;
    if (!record)
        return;
    if (record->FindRule(block, rule)) {
        ShowInformation(List().WindowAt(plot), IDS_TPLOT_RULE_IN_PLOT);
        return;
    }
    // Colour indexes run downwards: the first item takes kMaxTimePlotItems, the second one less. A
    // full plot gets this far too, and TplotAddItem then refuses the item.
    const TimePlotItem item{.block = &block,
                            .rule = rule,
                            .row = row,
                            .column = column,
                            .colour = ColourGetByIndex(kMaxTimePlotItems - record->size())};
    if (TplotAddItem(*record, item)) {
        TplotFitList(*record);
        TplotRelayout(*record, false);
    }
}

// Every rule item of the block takes the cell in which the spreadsheet shows its rule now.
void TplotUpdateRuleCells(const RuleBlock& block) {
    ForRulesOf(block, [&block](TimePlotItem& item) {
        const SheetCell cell = SpsheetRuleToCell(block, item.rule);
        item.row = cell.row;
        item.column = cell.column;
    });
}

void TplotRemapRules(const RuleBlock& block, std::span<const int> map) {
    // Each item is visited once, so a swap comes out right: with the map {1, 0} the item of rule 0
    // becomes 1 and that of rule 1 becomes 0.
    ForRulesOf(block, [map](TimePlotItem& item) {
        // An index outside the map stays as it is. The mask keeps 16 bits, so an entry of -1 would
        // become 65535, which the bounds tests on any shorter rule table turn away.
        if (item.rule >= 0 && item.rule < std::ssize(map))
            item.rule = map[static_cast<size_t>(item.rule)] & 0xFFFF;
    });
    // Cells are looked up by rule index, so they are renewed after the indexes.
    TplotUpdateRuleCells(block);
}

void TplotShiftRuleIndexes(const RuleBlock& block, int index, RuleShift how) {
    ForRulesOf(block, [index, how](TimePlotItem& item) { item.rule = TplotShiftedRule(item.rule, index, how); });
    TplotUpdateRuleCells(block);
}

void TplotShiftRows(const RuleBlock& block, int row) {
    // An insertion before row 4 turns 4 into 5 and leaves 3 alone. The rule index is untouched;
    // TplotShiftRuleIndexes deals with that.
    ForRulesOf(block, [row](TimePlotItem& item) {
        if (item.row >= row)
            ++item.row;
    });
}

}  // namespace qv
