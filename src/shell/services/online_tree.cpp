/*
 * Passes each change of the online nodes to the listener set last, and drops it while that
 * function is empty.
 */
#include "shell/services/online_tree.h"

#include <utility>

namespace qv {
namespace {

TreeOnlineListener& Listener() {
    static TreeOnlineListener listener;
    return listener;
}

}  // namespace

void TreeUpdateOnline(TreeOnlineChange change, int target) {
    if (Listener())
        Listener()(change, target);
}

void TreeListenToOnline(TreeOnlineListener listener) {
    Listener() = std::move(listener);
}

}  // namespace qv
