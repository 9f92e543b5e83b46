/*
 * Derives the lines afresh on each call and stores nothing. WsListConnections takes input
 * interfaces and block outputs as producers, and ConnectToUsers looks for each of them among the
 * inputs of the blocks. Variables are matched by pointer, not by name.
 */
#include "shell/projecteditor/logic/connections.h"

#include <algorithm>

namespace qv {
namespace {

// Adds a line from `from` to every other block that has the variable among its inputs.
void ConnectToUsers(const ConnectionEnd& from, const LingVar* variable, std::span<RuleBlock* const> blocks,
                    std::vector<WsConnection>& connections) {
    for (RuleBlock* block : blocks) {
        // Finds the first matching slot only, so a block gets at most one line from a producer.
        const auto input = std::ranges::find(block->inputs, variable);
        if (block != from.object.block && input != block->inputs.end())
            connections.push_back({from, {{.block = block}, static_cast<int>(input - block->inputs.begin())}});
    }
}

}  // namespace

std::vector<WsConnection> WsListConnections(const Project& project) {
    const std::vector<RuleBlock*> blocks = project.ruleBlocks();
    std::vector<WsConnection> connections;
    for (LingVar* input : project.inputs())
        ConnectToUsers({{.variable = input}}, input, blocks, connections);
    for (RuleBlock* block : blocks) {
        for (size_t slot = 0; slot < block->outputs.size(); ++slot) {
            LingVar* output = block->outputs[slot];
            const ConnectionEnd from{{.block = block}, static_cast<int>(slot)};
            ConnectToUsers(from, output, blocks, connections);
            // An output variable may also feed other blocks, so the line to its interface comes on
            // top of those.
            if (output->kind == ITFC_KIND_OUTPUT)
                connections.push_back({from, {{.variable = output}}});
        }
    }
    return connections;
}

}  // namespace qv
