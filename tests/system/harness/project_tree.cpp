/*
 * Reads and drives the program's tree control from outside its process. Structures and texts that
 * the control fills in or reads must lie in the program, so they travel through RemoteMemory, byte
 * for byte, which needs the same pointer size on both sides. Public methods turn a path into an
 * item handle through Find, which repeats Lookup while the program rebuilds its nodes, and then
 * send the control a message about that item. Handles are not kept between calls, as a rebuild
 * makes them stale.
 */
#include "system/harness/project_tree.h"

#include <commctrl.h>

#include "base/text.h"
#include "system/harness/program.h"

namespace qv::test {

LRESULT ProjectTree::Related(WPARAM relation, LRESULT item) const {
    return control_.Send(TVM_GETNEXTITEM, relation, item);
}

std::string ProjectTree::LabelOf(LRESULT item) const {
    char label[MAX_PATH * 2] = {};
    const RemoteMemory text(sizeof label);
    TVITEMA query{.mask = TVIF_TEXT,
                  .hItem = reinterpret_cast<HTREEITEM>(item),
                  .pszText = text.address(),
                  .cchTextMax = sizeof label};
    const RemoteMemory remoteQuery(sizeof query);
    remoteQuery.Write(&query, sizeof query);
    control_.Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(remoteQuery.address()));
    // The last byte of label is not overwritten, so the text is terminated even when it fills the
    // buffer.
    text.Read(label, sizeof label - 1);
    return label;
}

// The program rebuilds a node's children at moments of its own, the online targets at each look at the channel: an
// item missing in the middle of that is there again once the program has settled.
LRESULT ProjectTree::Find(const std::string& path) const {
    if (path.empty())
        return Related(TVGN_ROOT, 0);
    constexpr int kLooks = 20;
    std::string missing;
    for (int look = 0; look < kLooks; ++look) {
        if (const LRESULT item = Lookup(path, missing))
            return item;
        Program::Current().Settle();
    }
    Fail("the tree has no item " + path + missing);
}

LRESULT ProjectTree::Lookup(const std::string& path, std::string& missing) const {
    // "Inputs/Sway/zero" goes down from the root once for each label. "|Online Connection|SFS:
    // C:\QVTEST" looks for its first label among the root and its siblings and goes down only from
    // the second. Among items with equal labels the first one wins.
    LRESULT item = Related(TVGN_ROOT, 0);
    // A path that begins with "|" starts among the items at the top, beside the project's root.
    const bool fromTop = path.starts_with("|");
    bool first = true;
    for (const std::string& label : Split(fromTop ? path.substr(1) : path, fromTop ? "|" : "/")) {
        if (!fromTop || !first)
            item = Related(TVGN_CHILD, item);
        first = false;
        std::string passed;
        while (item && LabelOf(item) != label) {
            passed += " \"" + LabelOf(item) + '"';
            item = Related(TVGN_NEXT, item);
        }
        if (!item) {
            // With "half" and "full" in the place of "zero" this reads: ; where "zero" should be,
            // it has "half" "full".
            missing = "; where \"" + label + "\" should be, it has" + (passed.empty() ? " nothing" : passed);
            return 0;
        }
    }
    return item;
}

int ProjectTree::Image(const std::string& path) const {
    TVITEMA query{.mask = TVIF_IMAGE, .hItem = reinterpret_cast<HTREEITEM>(Find(path))};
    const RemoteMemory remoteQuery(sizeof query);
    remoteQuery.Write(&query, sizeof query);
    control_.Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(remoteQuery.address()));
    remoteQuery.Read(&query, sizeof query);
    return query.iImage;
}

std::vector<std::string> ProjectTree::Children(const std::string& path) const {
    std::vector<std::string> labels;
    // Find throws for a missing item, so an empty list means that the item exists and has no
    // children.
    for (LRESULT item = Related(TVGN_CHILD, Find(path)); item; item = Related(TVGN_NEXT, item))
        labels.push_back(LabelOf(item));
    return labels;
}

std::string ProjectTree::SelectedLabel() const {
    return LabelOf(Related(TVGN_CARET, 0));
}

bool ProjectTree::IsExpanded(const std::string& path) const {
    return control_.Send(TVM_GETITEMSTATE, Find(path), TVIS_EXPANDED) & TVIS_EXPANDED;
}

POINT ProjectTree::PointOf(const std::string& path) const {
    const LRESULT item = Find(path);
    // Must come before the rectangle is asked for, which depends on the scroll position and does
    // not exist for an item in a collapsed node.
    control_.Send(TVM_ENSUREVISIBLE, 0, item);
    RECT label{};
    const RemoteMemory remote(sizeof label);
    // TVM_GETITEMRECT expects the item's handle in the first bytes of the rectangle that it fills.
    // TRUE limits the result to the label, in the tree's client coordinates.
    remote.Write(&item, sizeof item);
    control_.Send(TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(remote.address()));
    remote.Read(&label, sizeof label);
    return {(label.left + label.right) / 2, (label.top + label.bottom) / 2};
}

void ProjectTree::Select(const std::string& path) const {
    control_.Send(TVM_SELECTITEM, TVGN_CARET, Find(path));
    Ui(GetParent(control_)).Post(WM_SETFOCUS);
}

void ProjectTree::Rename(const std::string& path, const std::string& text) const {
    // The keys go to whatever has the focus, so the item must be selected and the tree focused
    // first.
    Select(path);
    PressKey(VK_F2);
    TypeText(text);
    PressKey(VK_RETURN);
}

}  // namespace qv::test
