/*
 * Answers the engine loader's questions by copying project records into the loader's own record
 * types. Free functions describe one variable, interface or block, and ModelSource adds the
 * positions that let repeated calls walk through them. A flag or query kind restarts a walk, and
 * GetRuleData depends on the group that GetRuleGroup last stepped to. The variable, block and
 * object positions are plain indexes into the project's current lists, so a list that changes in
 * mid-walk shifts what comes next.
 */
#include "model/records/project_source.h"

#include "model/records/interface.h"
#include "model/records/project.h"
#include "model/records/rule_table.h"

namespace qv {
namespace {

std::vector<LvId> IdsOf(const std::vector<LingVar*>& variables) {
    std::vector<LvId> ids;
    for (const LingVar* variable : variables)
        ids.push_back(variable->id);
    return ids;
}

}  // namespace

void LvDescribe(const LingVar& variable, LvDescRecord& record, bool details) {
    record.id = variable.id;
    record.name = variable.name;
    record.kind = variable.kind;
    record.termCount = LvGetTermCount(variable);
    record.inverseTermCount = LvGetInverseTermCount(variable);
    // On this early return the fields below keep what the caller passed in, so a reused record
    // still holds the ranges and terms of an earlier variable.
    if (!details)
        return;

    record.min = variable.min;
    record.max = variable.max;
    record.defaultValue = variable.defaultOutput;
    record.minDef = variable.minDef;
    record.maxDef = variable.maxDef;
    record.method = ItfcGetMethod(variable);
    record.parameter = variable.kind == ITFC_KIND_NONE ? "" : variable.paramStr;
    // The loop appends, so without this a reused record would collect the terms of several
    // variables.
    record.terms.clear();
    for (const auto& term : variable.terms)
        record.terms.push_back({term->name, term->points, TermGetKernelShape(*term)});
}

void ItfcDescribe(const LingVar& variable, ItfcDescRecord& record) {
    record = {variable.kind, variable.id, variable.name, variable.method, variable.paramStr};
}

void RbDescribe(const RuleBlock& block, RbDescRecord& record) {
    // The block's address serves as its handle; FindBlock later compares it with the blocks in the
    // evaluation order.
    record = {IdsOf(block.inputs),
              IdsOf(block.outputs),
              {block.aggregation.op, block.aggregation.par, block.resultAggr},
              &block,
              block.number};
}

// Needs at least one index, because the conditions are read from the first rule alone. With three
// inputs, an IF part of 2, 0, 1 gives two conditions: term 2 of the first input and term 1 of the
// third. Each index then adds one conclusion, which keeps that index so that it can be traced back
// to its rule.
RuleGroupData RuleTabGetGroup(const RuleBlock& block, const std::vector<int>& ruleIndexes) {
    RuleGroupData group;
    const IfPart& ifPart = block.rules[ruleIndexes.front()].ifPart;
    for (size_t column = 0; column < block.inputs.size(); ++column) {
        if (ifPart[column] != 0)
            group.conditions.push_back({block.inputs[column]->id, ifPart[column]});
    }
    for (int index : ruleIndexes) {
        const Rule& rule = block.rules[index];
        group.conclusions.push_back({{block.outputs[rule.output]->id, rule.outputTerm}, rule.dos, index});
    }
    return group;
}

bool ModelSource::CheckProject() {
    // The qualifier is needed: inside the class the bare name finds this member, which takes no
    // argument.
    report_ = qv::CheckProject(project_);
    return report_.loadable;
}

void ModelSource::GetProjectInfo(ProjectSummary& summary) {
    const ModelSize size = PrjCountModel(project_);
    summary = {.name = name_,
               .variableCount = size.variables,
               .inputCount = ItfcGetCount(project_, ITFC_KIND_INPUT),
               .outputCount = ItfcGetCount(project_, ITFC_KIND_OUTPUT),
               .ruleBlockCount = size.ruleBlocks,
               .termCount = size.terms};
}

bool ModelSource::GetLv(LvDescRecord& record, int flags) {
    // Tested before the restart flag, so an end call leaves both the record and the position
    // alone.
    if (flags & GETLV_END)
        return true;
    if (flags & GETLV_FIRST)
        nextVariable_ = 0;
    if (nextVariable_ >= project_.variables().size())
        return false;
    LvDescribe(*project_.variables()[nextVariable_++], record, flags & GETLV_DETAILS);
    return true;
}

bool ModelSource::GetRbInfo(RbDescRecord& record, const RuleBlockQuery& query) {
    const RuleBlock* block = nullptr;
    // A restart goes on into the branch below, so the same call already delivers the first block.
    // A query for a given block does not move the position.
    if (query.kind == RBQUERY_FIRST)
        nextBlock_ = 0;
    if (query.kind == RBQUERY_GIVEN)
        block = FindBlock(query.block);
    else if (nextBlock_ < project_.evaluationOrder().size())
        block = project_.evaluationOrder()[nextBlock_++];
    if (block)
        RbDescribe(*block, record);
    return block != nullptr;
}

bool ModelSource::GetRuleGroup(RuleGroupSize& size, const RuleBlockQuery& query) {
    // The first query builds all groups of the block at once, and later ones only step through
    // that copy. An unknown handle leaves the list empty, so the call returns false.
    if (query.kind == RBQUERY_FIRST) {
        groups_.clear();
        nextGroup_ = 0;
        if (const RuleBlock* block = FindBlock(query.block)) {
            for (const std::vector<int>& rules : RuleTabGroupByIfPart(*block))
                groups_.push_back(RuleTabGetGroup(*block, rules));
        }
    }
    if (nextGroup_ >= groups_.size())
        return false;
    const RuleGroupData& group = groups_[nextGroup_++];
    size = {static_cast<int>(group.conditions.size()), static_cast<int>(group.conclusions.size())};
    return true;
}

void ModelSource::GetRuleData(RuleGroupData& data) {
    // The position is one past the group last announced: after the first GetRuleGroup it is 1 and
    // group 0 is delivered. Before any group the data stays untouched.
    if (nextGroup_ > 0)
        data = groups_[nextGroup_ - 1];
}

bool ModelSource::GetNextItfc(ItfcDescRecord& record, bool restart) {
    if (restart)
        nextObject_ = 0;
    // Rule blocks and remarks share this list and have no variable, so the loop passes over them.
    while (nextObject_ < project_.objects().size()) {
        if (const LingVar* variable = project_.objects()[nextObject_++].variable) {
            ItfcDescribe(*variable, record);
            return true;
        }
    }
    nextObject_ = 0;
    return false;
}

// The engine may hand back the handle of a block that is gone, so handles are looked up, never followed.
const RuleBlock* ModelSource::FindBlock(RuleBlockHandle handle) const {
    for (const RuleBlock* block : project_.evaluationOrder()) {
        if (block == handle)
            return block;
    }
    return nullptr;
}

}  // namespace qv
