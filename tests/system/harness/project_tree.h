// The project tree as a user meets it. An item is named by its path below the project's root, "Inputs/Sway/zero"; the
// empty path is the root. A path that begins with "|" names an item at the top, and "|" parts its labels, which may
// hold slashes: "|Online Connection|SFS: C:\\QVTEST|FIX - 10:00:00 12/29/2026".
#pragma once

#include <string>
#include <vector>

#include "system/harness/ui.h"

namespace qv::test {

class ProjectTree {
public:
    explicit ProjectTree(const Ui& frame) : control_(frame.Child("SysTreeView32")) {}

    const Ui& control() const { return control_; }

    std::string Label(const std::string& path) const { return LabelOf(Find(path)); }
    std::vector<std::string> Children(const std::string& path) const;
    std::string SelectedLabel() const;
    // Its position in the tree's image list.
    int Image(const std::string& path) const;
    bool IsExpanded(const std::string& path) const;
    // Scrolls the item into view and gives the middle of its label.
    POINT PointOf(const std::string& path) const;

    // Also gives the tree the focus, so that it gets the frame's commands.
    void Select(const std::string& path) const;
    // Presses F2 on the item, types the text and presses Enter.
    void Rename(const std::string& path, const std::string& text) const;

private:
    LRESULT Find(const std::string& path) const;
    // 0 when the item is missing, and then says what stands where it should be.
    LRESULT Lookup(const std::string& path, std::string& missing) const;
    LRESULT Related(WPARAM relation, LRESULT item) const;
    std::string LabelOf(LRESULT item) const;

    Ui control_;
};

}  // namespace qv::test
