#include "model/records/structure_check.h"

#include <algorithm>
#include <map>

#include "engine/api/profile_codes.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "resources/ids/records.h"

namespace qv {
namespace {

// An interface or a rule block. A connection runs to every other node that takes a variable which this one gives;
// interfaces are never connected with one another.
struct Node {
    const LingVar* variable = nullptr;
    RuleBlock* block = nullptr;
    std::vector<const LingVar*> takes;
    std::vector<const LingVar*> gives;
    std::vector<int> fanIn;   // connections per entry of `takes`
    std::vector<int> fanOut;  // connections per entry of `gives`
    std::vector<Node*> targets;

    int level = 0;  // the length of the longest chain from an input to here
    bool onPath = false;

    bool Is(ItfcKind kind) const { return variable && variable->kind == kind; }
};

void Connect(Node& from, Node& to) {
    for (size_t out = 0; out < from.gives.size(); ++out) {
        for (size_t in = 0; in < to.takes.size(); ++in) {
            if (from.gives[out] != to.takes[in])
                continue;
            ++from.fanOut[out];
            ++to.fanIn[in];
            from.targets.push_back(&to);
        }
    }
}

// Newest object first.
std::vector<Node> BuildGraph(const Project& project) {
    std::vector<Node> nodes;
    for (auto object = project.objects().rbegin(); object != project.objects().rend(); ++object) {
        if (object->remark)
            continue;
        Node& node = nodes.emplace_back(Node{object->variable, object->block});
        if (node.block) {
            node.takes.assign(node.block->inputs.begin(), node.block->inputs.end());
            node.gives.assign(node.block->outputs.begin(), node.block->outputs.end());
        } else {
            (node.Is(ITFC_KIND_INPUT) ? node.gives : node.takes).push_back(node.variable);
        }
        node.fanIn.resize(node.takes.size());
        node.fanOut.resize(node.gives.size());
    }
    for (Node& from : nodes) {
        for (Node& to : nodes) {
            if (&from != &to && (from.block || to.block))
                Connect(from, to);
        }
    }
    return nodes;
}

// Follows every chain from the node, which is the `level`th object of the chain so far. Stops at the first error;
// the block at fault is left without a level.
unsigned WsWalkLevels(Node& node, int level, int& longestChain) {
    if (node.onPath) {
        node.level = 0;
        return WSCHK_CYCLE;
    }
    longestChain = std::max(longestChain, level);
    if (level <= node.level)
        return 0;
    if (node.block && node.targets.empty())
        return WSCHK_DEADEND;
    node.level = level;

    unsigned error = 0;
    node.onPath = true;
    for (size_t i = 0; i < node.targets.size() && error == 0; ++i)
        error = WsWalkLevels(*node.targets[i], level + 1, longestChain);
    node.onPath = false;
    return error;
}

bool HasOpenSlot(const std::vector<int>& fan) {
    return std::find(fan.begin(), fan.end(), 0) != fan.end();
}

void Inspect(const Node& node, StructureFindings& findings) {
    if (node.block) {
        if (node.level == 0)
            findings.errors |= WSCHK_UNREACHED;
        if (HasOpenSlot(node.fanIn))
            findings.errors |= WSCHK_OPENINPUT;
        if (HasOpenSlot(node.fanOut))
            findings.errors |= WSCHK_OPENOUTPUT;
        return;
    }
    const bool input = node.Is(ITFC_KIND_INPUT);
    const int connections = input ? node.fanOut[0] : node.level == 0 ? 0 : node.fanIn[0];
    if (connections == 0 && !ItfcIsDisplayOrForce(*node.variable))
        findings.warnings |= WSWARN_UNCONNECTED;
    if (connections > 1)
        findings.warnings |= WSWARN_SHARED;
}

bool TakesPart(std::span<LingVar* const> variables) {
    return std::any_of(variables.begin(), variables.end(),
                       [](const LingVar* variable) { return !ItfcIsDisplayOrForce(*variable); });
}

void WsSortRuleBlocks(Project& project, const std::vector<Node>& nodes) {
    std::map<const RuleBlock*, int> levels;
    for (const Node& node : nodes)
        levels[node.block] = node.level;
    std::vector<RuleBlock*> order(project.evaluationOrder().begin(), project.evaluationOrder().end());
    std::stable_sort(order.begin(), order.end(), [&](RuleBlock* a, RuleBlock* b) { return levels[a] < levels[b]; });
    project.SetEvaluationOrder(std::move(order));
}

std::vector<int> MessagesOf(unsigned bits, int firstId) {
    std::vector<int> ids;
    for (int id = firstId; bits != 0; bits >>= 1, ++id) {
        if (bits & 1)
            ids.push_back(id);
    }
    return ids;
}

}  // namespace

StructureFindings WsCheckStructure(Project& project, int chainLimit) {
    if (!TakesPart(project.inputs()) || !TakesPart(project.outputs()) || project.evaluationOrder().empty())
        return {WSCHK_EMPTY, 0};

    StructureFindings findings;
    std::vector<Node> nodes = BuildGraph(project);
    int longestChain = 0;
    for (Node& node : nodes) {
        if (node.Is(ITFC_KIND_INPUT))
            findings.errors |= WsWalkLevels(node, 1, longestChain);
    }
    for (const Node& node : nodes)
        Inspect(node, findings);

    if (findings.errors == 0)
        WsSortRuleBlocks(project, nodes);
    int number = 0;
    for (RuleBlock* block : project.evaluationOrder())
        block->number = number++;
    if (longestChain > chainLimit + 1)
        findings.errors |= WSCHK_TOODEEP;
    return findings;
}

StructureReport CheckProject(Project& project) {
    const int blocksInChain = project.limits().Restriction(RESTR_CHAINDEPTH);
    StructureFindings findings = WsCheckStructure(project, blocksInChain + 1);
    // Only an engine without chains of blocks cannot share an interface.
    if (blocksInChain != 1)
        findings.warnings &= ~WSWARN_SHARED;
    return {.loadable = findings.errors == 0 && !(findings.warnings & WSWARN_SHARED),
            .errors = MessagesOf(findings.errors, IDS_STRUCTURE_CYCLE),
            .warnings = MessagesOf(findings.warnings, IDS_STRUCTURE_UNCONNECTED)};
}

}  // namespace qv
