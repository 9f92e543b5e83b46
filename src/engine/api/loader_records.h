// What LoadKB asks about a project, and the records that take the answers. The asker owns each record.
// (All our modules allocate from the C run-time's one heap, so either side may grow a string or a vector.)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/api/fuzzy_types.h"

namespace qv {

// DBGM_GETPRJINFO
struct ProjectSummary {
    std::string name;  // without folder and extension
    int variableCount = 0;
    int inputCount = 0;
    int outputCount = 0;
    int ruleBlockCount = 0;
    int termCount = 0;
};

// Flags of DBGM_GETLV.
constexpr int GETLV_FIRST = 1;    // start the walk; otherwise the next variable
constexpr int GETLV_DETAILS = 2;  // the second pass
constexpr int GETLV_END = 4;      // the loader is done; nothing is asked

struct LvDescTerm {
    std::string name;
    std::vector<TermPoint> points;
    TermShape shape;  // of an inverse term, the parameter is the index of its base term
};

// DBGM_GETLV
struct LvDescRecord {
    LvId id = 0;
    std::string name;
    ItfcKind kind = ITFC_KIND_NONE;
    int termCount = 0;  // inverse terms included
    int inverseTermCount = 0;

    // Needed only with GETLV_DETAILS.
    double min = 0;
    double max = 0;
    double defaultValue = 0;
    uint16_t minDef = 0;
    uint16_t maxDef = 0;
    ItfcMethod method = ITFC_METHOD_NONE;
    std::string parameter;
    std::vector<LvDescTerm> terms;
};

// DBGM_GETNEXTITFC
struct ItfcDescRecord {
    ItfcKind kind = ITFC_KIND_NONE;
    LvId id = 0;
    std::string name;
    ItfcMethod method = ITFC_METHOD_NONE;
    std::string parameter;
};

// Whatever tells the answering side which of its rule blocks is meant. The engine only hands it back.
using RuleBlockHandle = const void*;

enum RuleBlockQueryKind : int32_t {
    RBQUERY_NEXT = 0,   // the next block in evaluation order, or the block's next group
    RBQUERY_FIRST = 1,  // the first block, or the block's first group
    RBQUERY_GIVEN = 2,  // DBGM_GETRBINFO only: the block named by the handle
};

struct RuleBlockQuery {
    RuleBlockQueryKind kind = RBQUERY_FIRST;
    RuleBlockHandle block = nullptr;
};

// DBGM_GETRBINFO
struct RbDescRecord {
    std::vector<LvId> inputs;
    std::vector<LvId> outputs;
    RuleOperators operators;
    RuleBlockHandle handle = nullptr;
    int number = 0;  // 0-based, in evaluation order
};

// DBGM_GETRULEGROUP. A group is all rules of a block that have the same IF part.
struct RuleGroupSize {
    int conditionCount = 0;
    int ruleCount = 0;
};

// DBGM_GETRULEDATA: the group that the last DBGM_GETRULEGROUP announced. The lists arrive empty.
struct RuleGroupData {
    struct Conclusion {
        TermRef term;
        double dos = 0;
        int ruleNumber = 0;  // the rule's index in its table
    };
    std::vector<TermRef> conditions;
    std::vector<Conclusion> conclusions;
};

// The loader's questions as calls. In the program they travel over the bus, and the project tree and the worksheet
// answer them. A walk ends with the first false.
class ProjectSource {
public:
    virtual ~ProjectSource() = default;

    virtual bool CheckProject() = 0;
    virtual void GetProjectInfo(ProjectSummary& summary) = 0;
    virtual bool GetLv(LvDescRecord& record, int flags) = 0;
    virtual bool GetRbInfo(RbDescRecord& record, const RuleBlockQuery& query) = 0;
    virtual bool GetRuleGroup(RuleGroupSize& size, const RuleBlockQuery& query) = 0;
    virtual void GetRuleData(RuleGroupData& data) = 0;
};

}  // namespace qv
