/*
 * Keeps the analyzers folder and its four subfolders in step with the analyzers that open, close
 * or change their names. Changes come in through Update, which turns them into insertions,
 * deletions and new labels. Two positions carry the design: that of a subfolder among its siblings
 * gives the kind, and that of an item in its subfolder leads to the window.
 */
#include "shell/tree/analyzer_nodes.h"

#include <algorithm>
#include <utility>

#include "analyzers/plot3d.h"
#include "analyzers/rule_analyzer.h"
#include "analyzers/time_plot.h"
#include "analyzers/transfer_plot.h"
#include "debug/controller.h"
#include "platform/win/module.h"
#include "resources/ids/project_tree.h"

namespace qv {
namespace {

struct AnalyzerKind {
    TreeKind item;
    TreeKind folder;
    UINT folderLabel;
    HWND (*windowAt)(int position);
};

// In the order of their folders.
constexpr AnalyzerKind kAnalyzerKinds[] = {
    {TreeKind::TransferPlot, TreeKind::TransferPlotsFolder, IDS_TREE_TRPLOTS, TrplotGetWindow},
    {TreeKind::Plot3d, TreeKind::Plots3dFolder, IDS_TREE_PLOTS3D, Plot3dGetWindow},
    {TreeKind::TimePlot, TreeKind::TimePlotsFolder, IDS_TREE_TIMEPLOTS, TplotGetWindow},
    {TreeKind::RuleAnalyzer, TreeKind::RuleAnalyzersFolder, IDS_TREE_RULEANALYZERS, RuleAnaGetWindow},
};

// Gives the end of the table, not null, for a kind that is no analyzer's; TreeAnalyzerWindow tests
// for that.
const AnalyzerKind* FindKind(TreeKind item) {
    return std::ranges::find(kAnalyzerKinds, item, &AnalyzerKind::item);
}

std::string Numbered(UINT title, int number) {
    return Format("%s %d", UtLoadString(title).c_str(), number);
}

}  // namespace

void AnalyzerNodes::Update(TreeAnalyzerChange change, int number) {
    // Without the folder there is nothing to change, so everything but its creation is dropped.
    if (!folder_ && change != TREEANA_CREATE)
        return;
    switch (change) {
    case TREEANA_CREATE: return Create();
    // folder_ is already null when the deletion starts, so a change that arrives during or after
    // it is dropped by the test above.
    case TREEANA_DELETE: return tree_.Delete(std::exchange(folder_, nullptr));
    case TREEANA_SETCAPTION:
        return tree_.Update(folder_, {TreeKind::AnalyzersFolder}, DbgFormatModeCaption(DbgGetMode(), false));
    case TREEANA_ADDTRPLOT: return Append(TreeKind::TransferPlot, Numbered(IDS_TRPLOT_TITLE, number));
    case TREEANA_ADDPLOT3D: return Append(TreeKind::Plot3d, Numbered(IDS_PLOT3D_TITLE, number));
    case TREEANA_ADDTIMEPLOT: return Append(TreeKind::TimePlot, Numbered(IDS_TIMEPLOT_TITLE, number));
    case TREEANA_ADDRULEANA: return Append(TreeKind::RuleAnalyzer, RuleAnaGetLvName(number));
    case TREEANA_DELTRPLOT: return DeleteLast(TreeKind::TransferPlot);
    case TREEANA_DELPLOT3D: return DeleteLast(TreeKind::Plot3d);
    case TREEANA_DELTIMEPLOT: return DeleteLast(TreeKind::TimePlot);
    // Here the number is a position. Rule analyzers are labelled by name, so the very item that
    // closed has to go, not the last one as with the plots.
    case TREEANA_DELRULEANA: return tree_.Delete(tree_.ChildAt(FolderOf(TreeKind::RuleAnalyzer), number));
    case TREEANA_RENAMERULEANA:
        if (const HTREEITEM item = tree_.ChildAt(FolderOf(TreeKind::RuleAnalyzer), number))
            tree_.Update(item, {TreeKind::RuleAnalyzer}, RuleAnaGetLvName(number));
        return;
    }
}

HWND AnalyzerNodes::TreeAnalyzerWindow(HTREEITEM item) const {
    const AnalyzerKind* kind = FindKind(tree_.DataOf(item).kind);
    return kind == std::end(kAnalyzerKinds) ? nullptr : kind->windowAt(tree_.IndexOf(item));
}

void AnalyzerNodes::Create() {
    // A second creation keeps the folder that is there.
    if (folder_)
        return;
    folder_ = tree_.Insert(root_, {TreeKind::AnalyzersFolder}, UtLoadString(IDS_TREE_ANALYZERS));
    // The order of insertion fixes the positions that FolderOf counts on.
    for (const AnalyzerKind& kind : kAnalyzerKinds)
        tree_.Insert(folder_, {kind.folder}, UtLoadString(kind.folderLabel));
    tree_.Expand(folder_);
}

HTREEITEM AnalyzerNodes::FolderOf(TreeKind analyzer) const {
    // The place in the table is also the place under the folder: TimePlot is the third entry, so
    // its offset of 2 finds the time plots. The kind has to be one from the table.
    return tree_.ChildAt(folder_, static_cast<int>(FindKind(analyzer) - kAnalyzerKinds));
}

void AnalyzerNodes::Append(TreeKind analyzer, const std::string& label) {
    tree_.Insert(FolderOf(analyzer), {analyzer}, label);
    // Follows the insertion, since a tree view does not expand an item without children.
    tree_.Expand(FolderOf(analyzer));
}

// The items are numbered by position, so whichever plot closed, it is the last number that goes.
void AnalyzerNodes::DeleteLast(TreeKind analyzer) {
    // With items 1, 2 and 3, closing any of the plots leaves 1 and 2. An empty folder is left as
    // it is.
    const std::vector<HTREEITEM> items = tree_.ChildrenOf(FolderOf(analyzer));
    if (!items.empty())
        tree_.Delete(items.back());
}

}  // namespace qv
