/*
 * Takes a picture of the open windows in the form that a layout file holds. One entry point covers
 * the frame, the project editor and the editors of variables and rule blocks, the other the debug
 * window and the analyzers. Editors are found by asking for the window of each record, analyzers
 * by counting through their numbers. Records are noted by name, not by pointer, so that the result
 * can outlive the project.
 */
#include "shell/app/layout_survey.h"

#include "analyzers/plot3d.h"
#include "analyzers/rule_analyzer.h"
#include "analyzers/time_plot.h"
#include "analyzers/transfer_plot.h"
#include "debug/controller.h"
#include "editors/rules/matrix.h"
#include "editors/rules/spreadsheet.h"
#include "editors/variables/variable_editor.h"
#include "model/records/project.h"
#include "platform/kestil/frame.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/services/app.h"
#include "shell/services/layout.h"

namespace qv {
namespace {

MainPlaces SurveyMainWindows() {
    const POINT scroll = WsGetScrollPos();
    const TreeViewInfo tree = GetTreeViewInfo();
    // The braces fill MainPlaces by position, so the order has to follow the struct. The tree is
    // given even when it is not shown, which keeps its width.
    return {LayoutGetWindowRect(AppFrame()), LayoutGetWindowRect(WsGetEditor()), scroll.x, scroll.y,
            TreePlace{tree.width, tree.shown}};
}

// The missing matrix layout is what marks a spreadsheet editor, and restoring relies on it to
// choose the kind of editor. A block with neither window gives no entry.
std::optional<RuleEditorPlace> SurveyRuleEditor(const RuleBlock& block) {
    if (const HWND editor = RbGetMatrixWindow(block))
        return RuleEditorPlace{LayoutGetWindowRect(editor), block.name, MatrixGetLayout(block)};
    if (const HWND editor = RbGetSpreadsheetWindow(block))
        return RuleEditorPlace{LayoutGetWindowRect(editor), block.name, std::nullopt};
    return std::nullopt;
}

// All three axes must be set, since the pointers are followed without a check.
AxisNames NamesOf(const PlotAxes& axes) {
    return {axes.x->name, axes.y->name, axes.output->name};
}

TimePlotPlace SurveyTimePlot(int n) {
    TimePlotPlace place{LayoutGetWindowRect(TplotGetWindow(n)), TplotGetLayout(n), {}};
    // The items are kept in the order of the plot, because restoring derives the colour of a rule
    // item from its position.
    for (int item = 0; item < TplotGetItemCount(n); ++item)
        place.items.push_back(TplotGetItemText(n, item));
    return place;
}

}  // namespace

EditorLayout SurveyEditors() {
    EditorLayout layout;
    layout.main = SurveyMainWindows();
    for (const LingVar* variable : AppProject().variables()) {
        if (const HWND editor = LvGetEditorWindow(*variable))
            layout.variableEditors.push_back({LayoutGetWindowRect(editor), variable->termListHidden, variable->name});
    }
    for (const RuleBlock* block : AppProject().ruleBlocks()) {
        if (const auto place = SurveyRuleEditor(*block))
            layout.ruleEditors.push_back(*place);
    }
    return layout;
}

DebugLayout SurveyDebugWindows() {
    DebugLayout layout;
    layout.debugWindow = LayoutGetWindowRect(DbgGetWindow());
    // Plots are listed by ascending number, so opening them again in list order gives them the
    // same sequence.
    for (int n = 0; n < TplotGetCount(); ++n)
        layout.timePlots.push_back(SurveyTimePlot(n));
    for (int n = 0; n < TrplotGetCount(); ++n)
        layout.transferPlots.push_back({LayoutGetWindowRect(TrplotGetWindow(n)), TrplotGetHidePanes(n),
                                        TrplotGetStep(n), NamesOf(TrplotGetVariables(n))});
    for (int n = 0; n < Plot3dGetCount(); ++n)
        layout.plots3d.push_back({LayoutGetWindowRect(Plot3dGetWindow(n)), Plot3dGetStep(n),
                                  NamesOf(Plot3dGetVariables(n)), Plot3dGetLayout(n), Plot3dGetPalette(n)});
    for (int n = 0; n < RuleAnaGetCount(); ++n)
        layout.ruleAnalyzers.push_back(
            {LayoutGetWindowRect(RuleAnaGetWindow(n)), RuleAnaGetLvName(n), RuleAnaGetLayout(n)});
    return layout;
}

}  // namespace qv
