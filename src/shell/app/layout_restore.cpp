/*
 * Brings back the windows that the entries of a layout describe. The entries hold names, so each
 * overload first looks up the variables or blocks in the open project and returns quietly when
 * they are gone. Variable and rule editors that are already open are moved, while plots and
 * analyzers are opened as additional ones. For the two plots with axes the settings are written to
 * the next free number before the window is opened.
 */
#include "shell/app/layout_restore.h"

#include <cstdlib>

#include "analyzers/logic/plot_variables.h"
#include "analyzers/plot3d.h"
#include "analyzers/rule_analyzer.h"
#include "analyzers/time_plot.h"
#include "analyzers/transfer_plot.h"
#include "base/text.h"
#include "editors/rules/matrix.h"
#include "editors/rules/rule_editors.h"
#include "editors/rules/spreadsheet.h"
#include "editors/variables/variable_editor.h"
#include "model/records/colour_table.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "model/records/variable_list.h"
#include "resources/ids/commands.h"
#include "shell/services/app.h"
#include "shell/services/layout.h"

namespace qv {
namespace {

LingVar* FindVariable(std::string_view name) {
    return LvListFindByName(AppProject(), name);
}

RuleBlock* FindBlock(std::string_view name) {
    for (RuleBlock* block : AppProject().ruleBlocks()) {
        if (block->name == name)
            return block;
    }
    return nullptr;
}

// Only variables that the plot's own selectors offer: the file may be older than a change of their methods.
std::optional<PlotAxes> FindAxes(const AxisNames& names) {
    // A name that is not found goes into the axes as a null pointer, and PlotAxesFit gets it like
    // that.
    const PlotAxes axes{FindVariable(names.x), FindVariable(names.y), FindVariable(names.output)};
    return PlotAxesFit(axes) ? std::optional(axes) : std::nullopt;
}

// Needs at least three parts. atoi gives 0 for a part that is not a number, and the cell lookup
// then decides whether such a row or column leads to a rule.
std::optional<TimePlotItem> FindRuleItem(const std::vector<std::string>& parts, int position) {
    TimePlotItem item;
    item.block = FindBlock(parts[0]);
    item.row = std::atoi(parts[1].c_str());
    item.column = std::atoi(parts[2].c_str());
    const auto rule = item.block ? SpsheetCellToRule(*item.block, item.row, item.column) : std::nullopt;
    if (!rule)
        return std::nullopt;
    item.rule = *rule;
    // Rules have no colour of their own here, so they take one from the table, counted down from
    // kMaxTimePlotItems: position 0 gets that index, position 1 the one below.
    item.colour = ColourGetByIndex(kMaxTimePlotItems - position);
    return item;
}

// The number of parts decides the kind: "Speed" is a variable, "Speed.high" one of its terms, and
// "Heat.3.2" the rule at row 3, column 2 of block Heat.
std::optional<TimePlotItem> FindTimePlotItem(const std::string& text, int position) {
    const std::vector<std::string> parts = Split(text, ".");
    if (parts.size() > 2)
        return FindRuleItem(parts, position);
    TimePlotItem item;
    item.variable = FindVariable(parts.front());
    if (!item.variable)
        return std::nullopt;
    if (parts.size() == 2 && !(item.term = LvFindTermByName(*item.variable, parts.back())))
        return std::nullopt;
    item.colour = item.term ? item.term->colour : item.variable->colour;
    return item;
}

}  // namespace

void RestoreWindow(const VariableEditorPlace& place) {
    LingVar* variable = FindVariable(place.variable);
    if (!variable || ItfcIsDisplayOrForce(*variable))
        return;
    if (const HWND editor = LvGetEditorWindow(*variable)) {
        // The command is sent only when the two states differ, as it switches the term list over
        // rather than setting it.
        if (variable->termListHidden != place.termListHidden)
            SendMessageA(editor, WM_COMMAND, IDM_TERMLIST, 0);
        LayoutPlaceWindow(editor, place.rect);
    } else {
        // Set before the editor is opened, so that the flag is already in place when the window is
        // created.
        variable->termListHidden = place.termListHidden;
        LvListOpen(*variable, AppFrame());
    }
}

void RestoreWindow(const RuleEditorPlace& place) {
    RuleBlock* block = FindBlock(place.block);
    if (!block)
        return;
    // An editor that is open keeps its kind and its matrix layout, and only its place changes.
    if (const HWND editor = RbGetEditorWindow(*block))
        LayoutPlaceWindow(editor, place.rect);
    else if (const auto& matrix = place.matrix; !matrix)
        RbOpenSpreadsheetEditor(*block);
    else if (RbOpenMatrixEditor(*block))
        MatrixSetLayout(*block, *matrix);
}

void RestoreWindow(const TimePlotPlace& place) {
    std::vector<TimePlotItem> items;
    for (const std::string& text : place.items) {
        // The position counts the items found so far, so an entry that is passed over leaves no
        // gap in the rule colours.
        if (const auto item = FindTimePlotItem(text, static_cast<int>(items.size())))
            items.push_back(*item);
    }
    // With no item left no plot is created. The items go to the plot with the highest number,
    // which is the count after creation less one.
    if (!items.empty() && TplotCreate(place.view))
        TplotRestoreItems(TplotGetCount() - 1, items);
}

void RestoreWindow(const TransferPlotPlace& place) {
    // The count before opening is also the number that the new plot will have. At kMaxPlotsOfAKind
    // there is no number left, so the entry is dropped.
    const int plot = TrplotGetCount();
    const auto axes = FindAxes(place.axes);
    if (!axes || plot == kMaxPlotsOfAKind)
        return;
    TrplotSetVariables(plot, *axes, place.step);
    TrplotSetHidePanes(plot, place.hidePanes);
    TrplotOpen(false);
}

void RestoreWindow(const Plot3dPlace& place) {
    const int plot = Plot3dGetCount();
    const auto axes = FindAxes(place.axes);
    if (!axes || plot == kMaxPlotsOfAKind)
        return;
    Plot3dSetVariables(plot, *axes);
    Plot3dSetStep(plot, place.step);
    Plot3dSetLayout(plot, place.view);
    Plot3dSetPalette(plot, place.scheme);
    Plot3dOpen(false);
}

void RestoreWindow(const RuleAnalyzerPlace& place) {
    if (LingVar* variable = FindVariable(place.variable); variable && variable->kind != ITFC_KIND_INPUT)
        RuleAnaOpen(variable, place.view);
}

}  // namespace qv
