// The tree-view control, with a TreeItemData behind every item.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/win/picture.h"
#include "shell/tree/logic/tree_items.h"

namespace qv {

class TreeControl {
public:
    explicit TreeControl(HWND parent);
    TreeControl(const TreeControl&) = delete;
    TreeControl& operator=(const TreeControl&) = delete;
    ~TreeControl();

    HWND window() const { return window_; }

    // The picture follows from the data. `after` is a sibling, TVI_FIRST, TVI_LAST or TVI_SORT.
    HTREEITEM Insert(HTREEITEM parent, const TreeItemData& data, const std::string& label, HTREEITEM after = TVI_LAST);
    void Update(HTREEITEM item, const TreeItemData& data, const std::string& label);
    // With everything below it.
    void Delete(HTREEITEM item);

    bool Contains(HTREEITEM item) const { return data_.contains(item); }
    // That of the project for an item that does not exist.
    TreeItemData DataOf(HTREEITEM item) const;
    HTREEITEM ParentOf(HTREEITEM item) const;
    std::string LabelOf(HTREEITEM item) const;
    std::vector<HTREEITEM> ChildrenOf(HTREEITEM item) const;
    // Null when there are fewer children.
    HTREEITEM ChildAt(HTREEITEM item, int index) const;
    int IndexOf(HTREEITEM item) const;

    void SortByLabel(HTREEITEM folder);
    // Puts the variables of a folder into the project's order.
    void SortByVariable(HTREEITEM folder);

    bool IsExpanded(HTREEITEM item) const;
    void Expand(HTREEITEM item, bool expanded = true);

    HTREEITEM Selection() const;
    void Select(HTREEITEM item);
    // The item at a point of the screen; `parts` are the TVHT_ flags that count as a hit.
    HTREEITEM ItemAt(POINT screenPoint, UINT parts) const;

    // True while items are deleted or reselected by the program. A change of selection is then not the user's.
    bool rearranging() const { return rearranging_; }
    void SelectQuietly(HTREEITEM item);

private:
    void Forget(HTREEITEM item);

    UniqueImageList images_;
    HWND window_;
    std::unordered_map<HTREEITEM, TreeItemData> data_;
    bool rearranging_ = false;
};

}  // namespace qv
