// Keeps the items of the tree in step with the records of the project.
#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "platform/win/controls.h"
#include "shell/tree/tree_control.h"

namespace qv {

// Items are changed in place wherever possible, so that what is selected and what is expanded stays so.
class TreeMirror final : private ProjectObserver {
public:
    TreeMirror(Project& project, TreeControl& tree);
    TreeMirror(const TreeMirror&) = delete;
    TreeMirror& operator=(const TreeMirror&) = delete;
    ~TreeMirror();

    HTREEITEM root() const { return root_; }
    HTREEITEM onlineRoot() const { return onlineRoot_; }
    HTREEITEM TreeGetRbSubfolder(const RuleBlock& block, RbSide side) const;

private:
    struct Entry {
        TreeItemData data;
        std::string label;
    };

    void OnVariableAdded(LingVar& variable) override;
    void OnVariableRemoved(LingVar& variable) override { Remove(&variable); }
    void OnVariableChanged(LingVar& variable, unsigned changes) override;
    void OnTermRemoved(LingVar& variable, Term& term) override;
    void OnInterfaceAdded(LingVar&) override { UpdateDdeLinksCommand(); }
    void OnInterfaceRemoved(LingVar&) override { UpdateDdeLinksCommand(); }
    void OnRuleBlockAdded(RuleBlock& block) override;
    void OnRuleBlockRemoved(RuleBlock& block) override { Remove(&block); }
    void OnRuleBlockChanged(RuleBlock& block, unsigned changes) override;
    void OnRemarkAdded(Remark& remark) override;
    void OnRemarkRemoved(Remark& remark) override { Remove(&remark); }
    void OnRemarkChanged(Remark& remark) override;
    void OnInfoChanged() override;
    // Laying the tree out anew for each of a whole project's items would take seconds.
    void OnWholeProjectChanging() override;
    void OnWholeProjectDone() override;

    HTREEITEM PlaceOf(const LingVar& variable) const;
    void MoveToItsFolder(LingVar& variable);
    void TreeAddTerms(LingVar& variable);
    void ListBlockVariables(RuleBlock& block, RbSide side);
    void SetChildren(HTREEITEM parent, const std::vector<Entry>& entries);
    void Relabel(const void* record, const std::string& label);
    void Remove(const void* record);
    HTREEITEM ItemOf(const void* record) const;
    void UpdateDdeLinksCommand() const;

    Project& project_;
    TreeControl& tree_;
    HTREEITEM root_;
    HTREEITEM onlineRoot_ = nullptr;
    std::map<TreeKind, HTREEITEM> folders_;
    std::unordered_map<const void*, HTREEITEM> items_;  // of the variables, rule blocks and remarks
    int wholeChanges_ = 0;
    std::optional<RedrawPause> pause_;
};

}  // namespace qv
