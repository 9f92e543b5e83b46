// The docked window around the tree control: what the user does to the items with mouse and keyboard.
#pragma once

#include <optional>
#include <string>

#include "model/records/project_source.h"
#include "platform/win/hover_tip.h"
#include "platform/win/window.h"
#include "shell/tree/analyzer_nodes.h"
#include "shell/tree/tree_mirror.h"

namespace qv {

class TreeWindow : public Window {
public:
    TreeWindow();

    TreeControl& control() { return parts_->control; }
    AnalyzerNodes& analyzers() { return parts_->analyzers; }

    void EditLabel(HTREEITEM item);
    // Appends an empty entry to one side of the block and lets the user type the name of a variable into it.
    void AddBlockEntry(RuleBlock& block, RbSide side);
    void TreeShowContextMenu(HTREEITEM item, POINT screenPoint);

private:
    struct Parts {
        Parts(HWND parent, Project& project)
            : control(parent), mirror(project, control), analyzers(control, mirror.root()) {}

        TreeControl control;
        TreeMirror mirror;
        AnalyzerNodes analyzers;
    };

    struct LabelEdit {
        HTREEITEM item;
        TreeItemData data;                // when the editing began
        std::optional<std::string> text;  // nothing when the user cancelled
    };

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnCreate();
    LRESULT OnDestroy();
    LRESULT OnSize();
    LRESULT OnSizing(WPARAM edge, RECT& rect) const;
    LRESULT OnSetCursor(WPARAM wParam, LPARAM lParam);
    LRESULT OnCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnBusMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT TreeOnNotify(const NMHDR& notification);
    LRESULT OnKeyDown(WORD key);
    LRESULT OnRightClick();
    LRESULT OnDoubleClick();
    LRESULT OpenSelection();
    void ExpandBlockFolders(HTREEITEM item);
    void FollowSelection();
    HWND WindowShowing(HTREEITEM item);
    LRESULT OnBeginLabelEdit(const TVITEMA& item);
    LRESULT OnEndLabelEdit(const TVITEMA& item);
    LRESULT ApplyLabelEdit();
    std::optional<std::string> CommentAt(POINT screenPoint);

    Project& project_;
    ModelSource source_;
    HoverTip tip_;
    std::optional<Parts> parts_;  // from WM_CREATE to WM_DESTROY
    TreeItemData beingEdited_;
    std::string labelBefore_;
    std::optional<LabelEdit> labelEdit_;  // ended, and not yet applied
};

}  // namespace qv
