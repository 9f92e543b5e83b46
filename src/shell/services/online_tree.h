// The online nodes of the project tree: this PC, the channel and the targets on it. The online channel and the debug
// modes say here what has changed; the tree, which stands above them, listens and keeps its nodes in step.
#pragma once

#include <functional>

namespace qv {

enum TreeOnlineChange {
    TREEONL_BUILD = 23,       // adds the nodes of the open channel
    TREEONL_REMOVE = 27,      // removes them
    TREEONL_REFRESH = 28,     // brings all target nodes up to date
    TREEONL_REFRESHONE = 29,  // brings the nodes of `target` up to date
};

// Keeps the online nodes in step with the channel. Nothing happens while no tree listens.
void TreeUpdateOnline(TreeOnlineChange change, int target = 0);

// The tree's part: what it does with each change, or an empty function once it is gone.
using TreeOnlineListener = std::function<void(TreeOnlineChange change, int target)>;
void TreeListenToOnline(TreeOnlineListener listener);

}  // namespace qv
