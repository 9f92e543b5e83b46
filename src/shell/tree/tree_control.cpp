/*
 * Wraps a Win32 tree-view and keeps a TreeItemData for every inserted item in a map keyed by the
 * item's handle. Insert, Update and Delete change the control and the map together, and Contains,
 * which asks the map, guards most calls that would pass an unknown handle on. The control reports
 * a change of selection from inside the call that causes it, so deletions and quiet reselections
 * raise a flag first, by which the receiver can tell them from the user's.
 */
#include "shell/tree/tree_control.h"

#include <algorithm>

#include "base/scope.h"
#include "platform/win/window.h"
#include "resources/ids/project_tree.h"

namespace qv {
namespace {

constexpr SIZE kImageSize{18, 18};
constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_SHOWSELALWAYS | TVS_EDITLABELS | TVS_LINESATROOT |
                         TVS_HASLINES | TVS_HASBUTTONS;

UniqueImageList LoadImages() {
    UniqueImageList images = CreateImageList(kImageSize);
    // Resource ids count downwards while list indices count upwards: image 2 comes from
    // IDB_TREE_FIRST_IMAGE - 2. The order must match the values of TreeImageOf, which serve as
    // indices into this list.
    for (int image = 0; image < kTreeImageCount; ++image)
        AddPicture(images.get(), MAKEINTRESOURCEA(IDB_TREE_FIRST_IMAGE - image));
    return images;
}

// The control hands an item's lParam to the comparison; we keep the item's variable there.
TVITEMA Describe(HTREEITEM item, const TreeItemData& data, const std::string& label) {
    TVITEMA description{};
    description.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    description.hItem = item;
    // Only borrowed: the description must be used while the label still lives. The cast is needed
    // because the same structure also serves for reading text.
    description.pszText = const_cast<char*>(label.c_str());
    // Both are set, or a selected item would switch to the first picture of the list.
    description.iImage = description.iSelectedImage = static_cast<int>(TreeImageOf(data));
    description.lParam = reinterpret_cast<LPARAM>(data.variable);
    return description;
}

int CALLBACK CompareVariables(LPARAM first, LPARAM second, LPARAM) {
    // Ids 3 and 5 give -2, which puts the first one ahead. Each item compared must carry a
    // variable, as the pointers are followed unchecked.
    return reinterpret_cast<const LingVar*>(first)->id - reinterpret_cast<const LingVar*>(second)->id;
}

}  // namespace

TreeControl::TreeControl(HWND parent)
    : images_(LoadImages()),
      window_(UtCreateWindow(WC_TREEVIEWA, "", kStyle, ClientRect(parent), parent, 0, nullptr, WS_EX_CLIENTEDGE)) {
    // A tree-view does not destroy its image list, so images_ stays the owner and is released
    // after the destructor has destroyed the window.
    TreeView_SetImageList(window_, images_.get(), TVSIL_NORMAL);
}

TreeControl::~TreeControl() {
    // Stays raised, so that selection changes reported during destruction do not pass for the
    // user's.
    rearranging_ = true;
    DestroyWindow(window_);
}

HTREEITEM TreeControl::Insert(HTREEITEM parent, const TreeItemData& data, const std::string& label, HTREEITEM after) {
    TVINSERTSTRUCTA insertion{};
    insertion.hParent = parent;
    insertion.hInsertAfter = after;
    insertion.item = Describe(nullptr, data, label);
    const HTREEITEM item = TreeView_InsertItem(window_, &insertion);
    data_[item] = data;
    return item;
}

void TreeControl::Update(HTREEITEM item, const TreeItemData& data, const std::string& label) {
    if (!Contains(item))
        return;
    data_[item] = data;
    TVITEMA description = Describe(item, data, label);
    TreeView_SetItem(window_, &description);
}

void TreeControl::Delete(HTREEITEM item) {
    if (!Contains(item))
        return;  // for a null item the control would delete everything
    const ScopedValue quiet(rearranging_, true);
    // Must come before the deletion, because Forget finds the descendants by asking the control.
    Forget(item);
    TreeView_DeleteItem(window_, item);
}

void TreeControl::Forget(HTREEITEM item) {
    // Children go first: ChildrenOf returns nothing for an item whose own entry is already erased.
    for (const HTREEITEM child : ChildrenOf(item))
        Forget(child);
    data_.erase(item);
}

TreeItemData TreeControl::DataOf(HTREEITEM item) const {
    const auto found = data_.find(item);
    return found == data_.end() ? TreeItemData{} : found->second;
}

HTREEITEM TreeControl::ParentOf(HTREEITEM item) const {
    return Contains(item) ? TreeView_GetParent(window_, item) : nullptr;
}

std::string TreeControl::LabelOf(HTREEITEM item) const {
    char text[MAX_PATH] = {};
    TVITEMA description{};
    description.mask = TVIF_TEXT;
    description.hItem = item;
    description.pszText = text;
    // Longer labels come back cut to MAX_PATH - 1 characters.
    description.cchTextMax = static_cast<int>(std::size(text));
    return Contains(item) && TreeView_GetItem(window_, &description) ? text : "";
}

std::vector<HTREEITEM> TreeControl::ChildrenOf(HTREEITEM item) const {
    std::vector<HTREEITEM> children;
    if (!Contains(item))
        return children;
    for (HTREEITEM child = TreeView_GetChild(window_, item); child; child = TreeView_GetNextSibling(window_, child))
        children.push_back(child);
    return children;
}

HTREEITEM TreeControl::ChildAt(HTREEITEM item, int index) const {
    const std::vector<HTREEITEM> children = ChildrenOf(item);
    return index >= 0 && index < std::ssize(children) ? children[static_cast<size_t>(index)] : nullptr;
}

int TreeControl::IndexOf(HTREEITEM item) const {
    const std::vector<HTREEITEM> siblings = ChildrenOf(ParentOf(item));
    // An item at the top level, or an unknown one, has no known parent and yields 0, just like a
    // first child.
    return static_cast<int>(std::ranges::find(siblings, item) - siblings.begin());
}

void TreeControl::SortByLabel(HTREEITEM folder) {
    // FALSE limits the sorting to direct children; what lies below them keeps its order.
    TreeView_SortChildren(window_, folder, FALSE);
}

void TreeControl::SortByVariable(HTREEITEM folder) {
    TVSORTCB order{folder, CompareVariables, 0};
    TreeView_SortChildrenCB(window_, &order, FALSE);
}

bool TreeControl::IsExpanded(HTREEITEM item) const {
    return TreeView_GetItemState(window_, item, TVIS_EXPANDED) & TVIS_EXPANDED;
}

void TreeControl::Expand(HTREEITEM item, bool expanded) {
    // The control notifies its parent of the first expansion made this way, but not of later ones,
    // so a caller cannot count on TVN_ITEMEXPANDED.
    TreeView_Expand(window_, item, expanded ? TVE_EXPAND : TVE_COLLAPSE);
}

HTREEITEM TreeControl::Selection() const {
    return TreeView_GetSelection(window_);
}

void TreeControl::Select(HTREEITEM item) {
    TreeView_SelectItem(window_, item);
}

void TreeControl::SelectQuietly(HTREEITEM item) {
    const ScopedValue quiet(rearranging_, true);
    Select(item);
}

HTREEITEM TreeControl::ItemAt(POINT screenPoint, UINT parts) const {
    TVHITTESTINFO hit{ToClient(window_, screenPoint), 0, nullptr};
    const HTREEITEM item = TreeView_HitTest(window_, &hit);
    // The control also names an item for points on its picture or button; the flags decide whether
    // such a point counts here.
    return hit.flags & parts ? item : nullptr;
}

}  // namespace qv
