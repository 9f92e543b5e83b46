// The project as the engine's loader asks for it. The tree and the worksheet forward the bus's questions to this.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/api/loader_records.h"
#include "model/records/structure_check.h"

namespace qv {

class Project;
struct LingVar;
struct RuleBlock;

// Ranges, method, parameter string and terms are filled only with `details`.
void LvDescribe(const LingVar& variable, LvDescRecord& record, bool details);
void ItfcDescribe(const LingVar& variable, ItfcDescRecord& record);
void RbDescribe(const RuleBlock& block, RbDescRecord& record);
// The conditions and conclusions of some rules, which must have the same IF part.
RuleGroupData RuleTabGetGroup(const RuleBlock& block, const std::vector<int>& ruleIndexes);

// Holds the positions of the walks, so each answering window keeps one of these.
class ModelSource final : public ProjectSource {
public:
    // `name` is the project's file name without folder and extension.
    explicit ModelSource(Project& project, std::string name = {}) : project_(project), name_(std::move(name)) {}
    void SetName(std::string name) { name_ = std::move(name); }

    bool CheckProject() override;
    // What the last CheckProject found.
    const StructureReport& report() const { return report_; }

    void GetProjectInfo(ProjectSummary& summary) override;
    bool GetLv(LvDescRecord& record, int flags) override;
    bool GetRbInfo(RbDescRecord& record, const RuleBlockQuery& query) override;
    bool GetRuleGroup(RuleGroupSize& size, const RuleBlockQuery& query) override;
    void GetRuleData(RuleGroupData& data) override;

    // DBGM_GETNEXTITFC: the interfaces in worksheet order. After the last one the walk starts again.
    bool GetNextItfc(ItfcDescRecord& record, bool restart);

private:
    const RuleBlock* FindBlock(RuleBlockHandle handle) const;

    Project& project_;
    std::string name_;
    StructureReport report_;
    size_t nextVariable_ = 0;
    size_t nextObject_ = 0;
    size_t nextBlock_ = 0;
    size_t nextGroup_ = 0;
    std::vector<RuleGroupData> groups_;
};

}  // namespace qv
