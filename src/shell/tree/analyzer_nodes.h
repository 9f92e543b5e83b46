// The analyzers folder, which the tree shows while a debug mode runs. An item stands for its analyzer by position.
#pragma once

#include "shell/services/analyzer_tree.h"
#include "shell/tree/project_tree.h"
#include "shell/tree/tree_control.h"

namespace qv {

class AnalyzerNodes {
public:
    AnalyzerNodes(TreeControl& tree, HTREEITEM root) : tree_(tree), root_(root) {}

    void Update(TreeAnalyzerChange change, int number);

    // Null for an item that is no analyzer's.
    HWND TreeAnalyzerWindow(HTREEITEM item) const;

private:
    void Create();
    HTREEITEM FolderOf(TreeKind analyzer) const;
    void Append(TreeKind analyzer, const std::string& label);
    void DeleteLast(TreeKind analyzer);

    TreeControl& tree_;
    const HTREEITEM root_;
    HTREEITEM folder_ = nullptr;
};

}  // namespace qv
