// The project tree as a user meets it. An item is named by its path below the project's root, "Inputs/Sway/zero"; the
// empty path is the root.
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
    bool IsExpanded(const std::string& path) const;
    // Scrolls the item into view and gives the middle of its label.
    POINT PointOf(const std::string& path) const;

    // Also gives the tree the focus, so that it gets the frame's commands.
    void Select(const std::string& path) const;
    // Presses F2 on the item, types the text and presses Enter.
    void Rename(const std::string& path, const std::string& text) const;

private:
    LRESULT Find(const std::string& path) const;
    LRESULT Related(WPARAM relation, LRESULT item) const;
    std::string LabelOf(LRESULT item) const;

    Ui control_;
};

}  // namespace qv::test
