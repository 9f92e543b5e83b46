// The analyzers folder of the project tree, which is there only during a debug mode. The analyzers and the debug
// controller say here what has changed; the tree, which stands above them, listens and keeps its folder in step.
#pragma once

#include <functional>

namespace qv {

enum TreeAnalyzerChange {
    TREEANA_CREATE = 10,         // adds the analyzers folder with its four sub-folders
    TREEANA_DELETE = 11,         // removes it with everything in it
    TREEANA_SETCAPTION = 12,     // names it after the current debug mode
    TREEANA_ADDTRPLOT = 13,      // appends the transfer plot `number`
    TREEANA_ADDPLOT3D = 14,      // appends the 3D plot `number`
    TREEANA_ADDTIMEPLOT = 15,    // appends the time plot `number`
    TREEANA_ADDRULEANA = 16,     // appends the rule analyzer `number` under the name of its output variable
    TREEANA_DELTRPLOT = 17,      // removes the last transfer plot
    TREEANA_DELPLOT3D = 18,      // removes the last 3D plot
    TREEANA_DELTIMEPLOT = 19,    // removes the last time plot
    TREEANA_DELRULEANA = 20,     // removes the rule analyzer at position `number`, counted from 0
    TREEANA_RENAMERULEANA = 21,  // gives that item the present name of its output variable
};

// Keeps the analyzers folder in step with the analyzer windows. Nothing happens while no tree listens.
void TreeUpdateAnalyzers(TreeAnalyzerChange change, int number = 0);

// The tree's part: what it does with each change, or an empty function once it is gone.
using TreeAnalyzerListener = std::function<void(TreeAnalyzerChange change, int number)>;
void TreeListenToAnalyzers(TreeAnalyzerListener listener);

}  // namespace qv
