/*
 * Observes the project and repeats each reported change in the tree. Variables, rule blocks and
 * remarks have one item each below a fixed folder, found again through a map from the record's
 * address to the item. Terms and the variables listed under a block are not in that map;
 * SetChildren rewrites them by position. Items hold plain pointers to their records, so a removal
 * has to be reported for the item to go as well.
 */
#include "shell/tree/tree_mirror.h"

#include "model/records/interface.h"
#include "model/records/variable_list.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "resources/ids/project_file.h"
#include "resources/ids/project_tree.h"
#include "shell/services/menus.h"

namespace qv {
namespace {

// The order here is the order on screen, since each folder is appended behind the last.
constexpr std::pair<TreeKind, UINT> kFolders[] = {
    {TreeKind::InputsFolder, IDS_TREE_INPUTS},
    {TreeKind::OutputsFolder, IDS_TREE_OUTPUTS},
    {TreeKind::IntermediatesFolder, IDS_TREE_INTERMEDIATES},
    {TreeKind::RuleBlocksFolder, IDS_TREE_RULEBLOCKS},
    {TreeKind::RemarksFolder, IDS_TREE_REMARKS},
};

std::string TitleOf(const Project& project) {
    return project.info.title.empty() ? UtLoadString(IDS_DEFAULT_PROJECT_NAME) : project.info.title;
}

}  // namespace

TreeMirror::TreeMirror(Project& project, TreeControl& tree)
    : project_(project), tree_(tree), root_(tree.Insert(TVI_ROOT, {TreeKind::Project}, TitleOf(project))) {
    for (const auto& [kind, label] : kFolders)
        folders_[kind] = tree_.Insert(root_, {kind}, UtLoadString(label));
    onlineRoot_ = tree_.Insert(TVI_ROOT, {TreeKind::Online}, UtLoadString(IDS_TREE_ONLINE));
    tree_.Expand(root_);
    // Comes last, so that a notification finds the folders already in place.
    project_.Subscribe(*this);
}

TreeMirror::~TreeMirror() {
    project_.Unsubscribe(*this);
}

void TreeMirror::OnInfoChanged() {
    tree_.Update(root_, {TreeKind::Project}, TitleOf(project_));
}

void TreeMirror::OnWholeProjectChanging() {
    // Such changes can nest. Only the outermost one pauses drawing: the count going from 0 to 1
    // pauses, 1 to 2 does nothing, and drawing resumes when it is back at 0.
    if (wholeChanges_++ == 0)
        pause_.emplace(tree_.window());
}

void TreeMirror::OnWholeProjectDone() {
    // The first test keeps an unmatched call from driving the count below zero.
    if (wholeChanges_ > 0 && --wholeChanges_ == 0)
        pause_.reset();
}

// ---- Variables

void TreeMirror::OnVariableAdded(LingVar& variable) {
    const HTREEITEM folder = folders_[TreeFolderOfLv(variable)];
    items_[&variable] = tree_.Insert(folder, {TreeKind::Variable, &variable}, variable.name, PlaceOf(variable));
    // Finds the variable's item through items_, so the entry must have been made before.
    TreeAddTerms(variable);
    // An empty folder cannot be expanded, hence after the insertion.
    tree_.Expand(folder);
}

void TreeMirror::OnVariableChanged(LingVar& variable, unsigned changes) {
    const HTREEITEM item = ItemOf(&variable);
    const HTREEITEM folder = folders_[TreeFolderOfLv(variable)];
    // The new item is built from the current record, so the other change flags need no look
    // afterwards. A variable without an item also lands here, as its parent is null, and is simply
    // added.
    if (tree_.ParentOf(item) != folder)
        return MoveToItsFolder(variable);
    // Update picks the picture anew as well, which is why a change of interface counts though the
    // name stays.
    if (changes & (kLvName | kLvInterface))
        tree_.Update(item, {TreeKind::Variable, &variable}, variable.name);
    // Sorts by id, not by name, so a new name alone does not move the item.
    if (changes & kLvName)
        tree_.SortByVariable(folder);
    if (changes & (kLvTermList | kLvInterface))
        TreeAddTerms(variable);
}

// What a new item of the variable goes behind.
HTREEITEM TreeMirror::PlaceOf(const LingVar& variable) const {
    // Relies on variables of one kind having consecutive ids. If ids 0 and 1 are inputs and 2 is
    // an output, id 1 goes behind the item of 0, while id 2 finds a neighbour of another kind and
    // becomes the first in its folder.
    const LingVar* before = LvListFindById(project_, variable.id - 1);
    return before && before->kind == variable.kind ? ItemOf(before) : TVI_FIRST;
}

void TreeMirror::MoveToItsFolder(LingVar& variable) {
    const HTREEITEM before = ItemOf(&variable);
    // Both states are read now because Remove deletes the item. A selected term counts too, and
    // its selection then passes to the variable, since the term's item is not kept.
    const bool selected = before && (tree_.Selection() == before || tree_.ParentOf(tree_.Selection()) == before);
    const bool expanded = before && tree_.IsExpanded(before);
    Remove(&variable);
    OnVariableAdded(variable);
    if (expanded)
        tree_.Expand(ItemOf(&variable));
    if (selected)
        tree_.SelectQuietly(ItemOf(&variable));
}

void TreeMirror::OnTermRemoved(LingVar& variable, Term& term) {
    // The list is a copy, so deleting while walking through it is possible.
    for (const HTREEITEM item : tree_.ChildrenOf(ItemOf(&variable))) {
        if (tree_.DataOf(item).term == &term)
            tree_.Delete(item);
    }
}

void TreeMirror::TreeAddTerms(LingVar& variable) {
    std::vector<Entry> entries;
    // With such an interface the list stays empty, and SetChildren then deletes the term items
    // already there.
    if (!ItfcIsDisplayOrForce(variable)) {
        for (const std::shared_ptr<Term>& term : variable.terms)
            entries.push_back({{TreeKind::Term, &variable, term.get()}, term->name});
    }
    SetChildren(ItemOf(&variable), entries);
}

void TreeMirror::UpdateDdeLinksCommand() const {
    MenuEnableItem(MENUIDX_EDIT, IDM_DDELINKS, !project_.inputsAndOutputs().empty());
}

// ---- Rule blocks and remarks

void TreeMirror::OnRuleBlockAdded(RuleBlock& block) {
    const HTREEITEM item = items_[&block] = tree_.Insert(
        folders_[TreeKind::RuleBlocksFolder], {.kind = TreeKind::RuleBlock, .block = &block}, block.name, TVI_SORT);
    // TreeGetRbSubfolder finds these two by position, so inputs must be inserted before outputs.
    tree_.Insert(item, {.kind = TreeKind::BlockInputsFolder, .block = &block}, UtLoadString(IDS_TREE_BLOCK_INPUTS));
    tree_.Insert(item, {.kind = TreeKind::BlockOutputsFolder, .block = &block}, UtLoadString(IDS_TREE_BLOCK_OUTPUTS));
    OnRuleBlockChanged(block, kRbVariables);
}

void TreeMirror::OnRuleBlockChanged(RuleBlock& block, unsigned changes) {
    if (changes & kRbName)
        Relabel(&block, block.name);
    if (changes & kRbVariables) {
        ListBlockVariables(block, RbSide::Inputs);
        ListBlockVariables(block, RbSide::Outputs);
    }
}

HTREEITEM TreeMirror::TreeGetRbSubfolder(const RuleBlock& block, RbSide side) const {
    // Null for a block without an item, which SetChildren accepts and ignores.
    return tree_.ChildAt(ItemOf(&block), side == RbSide::Inputs ? 0 : 1);
}

void TreeMirror::ListBlockVariables(RuleBlock& block, RbSide side) {
    const TreeKind kind = side == RbSide::Inputs ? TreeKind::BlockInput : TreeKind::BlockOutput;
    std::vector<Entry> entries;
    for (LingVar* variable : RbGetLvs(block, side))
        entries.push_back({{.kind = kind, .variable = variable, .block = &block}, variable->name});
    SetChildren(TreeGetRbSubfolder(block, side), entries);
}

void TreeMirror::OnRemarkAdded(Remark& remark) {
    items_[&remark] = tree_.Insert(folders_[TreeKind::RemarksFolder], {.kind = TreeKind::Remark, .remark = &remark},
                                   remark.text, TVI_SORT);
}

void TreeMirror::OnRemarkChanged(Remark& remark) {
    Relabel(&remark, remark.text);
}

// ---- Items

// The selection follows its record to wherever that now stands.
void TreeMirror::SetChildren(HTREEITEM parent, const std::vector<Entry>& entries) {
    if (!parent)
        return;
    // Taken before the loop, because Update overwrites the data of the items. With A, B, C listed,
    // C selected and A, C wanted, the second item becomes C and is selected, and only then is the
    // third deleted.
    const TreeItemData selected = tree_.DataOf(tree_.Selection());
    std::vector<HTREEITEM> children = tree_.ChildrenOf(parent);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i < children.size())
            tree_.Update(children[i], entries[i].data, entries[i].label);
        else
            children.push_back(tree_.Insert(parent, entries[i].data, entries[i].label));
        if (entries[i].data == selected)
            tree_.SelectQuietly(children[i]);
    }
    // If a surplus item is still selected, the control picks another one itself, under the flag
    // that Delete raises.
    for (size_t i = entries.size(); i < children.size(); ++i)
        tree_.Delete(children[i]);
}

void TreeMirror::Relabel(const void* record, const std::string& label) {
    if (const HTREEITEM item = ItemOf(record)) {
        tree_.Update(item, tree_.DataOf(item), label);
        // These folders are kept in label order, so a new label may need a new place.
        tree_.SortByLabel(tree_.ParentOf(item));
    }
}

void TreeMirror::Remove(const void* record) {
    // An unknown record gives a null item, which Delete ignores. The entry is erased second
    // because ItemOf still needs it here.
    tree_.Delete(ItemOf(record));
    items_.erase(record);
}

HTREEITEM TreeMirror::ItemOf(const void* record) const {
    const auto found = items_.find(record);
    return found == items_.end() ? nullptr : found->second;
}

}  // namespace qv
