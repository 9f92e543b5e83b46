/*
 * Holds a single replaceable callback and passes each analyzer change straight to it, dropping
 * changes while the callback is empty.
 */
#include "shell/services/analyzer_tree.h"

#include <utility>

namespace qv {
namespace {

TreeAnalyzerListener& Listener() {
    static TreeAnalyzerListener listener;
    return listener;
}

}  // namespace

void TreeUpdateAnalyzers(TreeAnalyzerChange change, int number) {
    if (Listener())
        Listener()(change, number);
}

void TreeListenToAnalyzers(TreeAnalyzerListener listener) {
    Listener() = std::move(listener);
}

}  // namespace qv
