// The project: it owns the variables, rule blocks and remarks, and knows their orders. Windows only mirror it.
//
// Records keep their addresses for life. The operations on them are declared with each record.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/date.h"
#include "engine/api/shell_options.h"
#include "model/records/engine_limits.h"
#include "model/records/ling_var.h"
#include "model/records/names.h"
#include "model/records/observer.h"
#include "model/records/prompter.h"
#include "model/records/remark.h"
#include "model/records/rule_block.h"
#include "model/records/undo_history.h"

namespace qv {

struct ProjectInfo {
    std::string title;
    std::string author;
    std::string comment;  // lines end with CR LF
    Date lastChange;
    Date created;
};

// An object on the worksheet. Exactly one of the three is set.
struct ProjectObject {
    LingVar* variable = nullptr;  // its interface
    RuleBlock* block = nullptr;
    Remark* remark = nullptr;

    Placement& placement() const;
    bool operator==(const ProjectObject&) const = default;
};

class Project {
public:
    Project(Prompter& prompter, const EngineLimits& limits) : prompter_(prompter), limits_(limits) {}
    Project(const Project&) = delete;

    Prompter& prompter() const { return prompter_; }
    const EngineLimits& limits() const { return limits_; }

    // The lists below change with the project: copy one before adding, removing or renaming records in a walk.

    // Tree order: inputs, outputs, intermediates, each by name (CompareNames). A variable's id is its place + 1.
    std::span<LingVar* const> variables() const { return variables_; }
    std::span<LingVar* const> inputs() const;
    std::span<LingVar* const> outputs() const;
    std::span<LingVar* const> intermediates() const;
    std::span<LingVar* const> inputsAndOutputs() const;

    // Worksheet order: the order in which the objects were added, and in which they are saved.
    std::span<const ProjectObject> objects() const { return objects_; }
    std::vector<RuleBlock*> ruleBlocks() const;
    std::vector<Remark*> remarks() const;

    // As the last structure check left it; blocks added since then come first.
    std::span<RuleBlock* const> evaluationOrder() const { return evaluationOrder_; }

    bool modified() const { return modified_; }
    void SetModified(bool modified = true);

    // Drops the undo history and all records. Information, options and the modified flag stay.
    void Clear();

    void Subscribe(ProjectObserver& observer);
    void Unsubscribe(ProjectObserver& observer);

    // Calls a member of ProjectObserver on every observer, in the order in which they subscribed.
    template <typename Event, typename... Arguments>
    void Notify(Event event, Arguments&&... arguments) const {
        for (ProjectObserver* observer : std::vector(observers_)) {
            if (IsSubscribed(observer))
                (observer->*event)(arguments...);
        }
    }

    ProjectInfo info;  // after writing to it: Notify(&ProjectObserver::OnInfoChanged)
    ShellOptions options{};
    UndoHistory undo;
    bool ruleBlockLimitReported = false;  // since a block was last made

    // ---- For the record operations only: membership, without rule upkeep or undo. ----

    void Add(std::shared_ptr<LingVar> variable);
    void Add(std::shared_ptr<RuleBlock> block);
    void Add(std::shared_ptr<Remark> remark);
    void Remove(LingVar& variable);
    void Remove(RuleBlock& block);
    void Remove(Remark& remark);
    // Brings the orders, the ids and the worksheet in line with the variable's name and kind.
    void Refile(LingVar& variable);
    void SetEvaluationOrder(std::vector<RuleBlock*> order) { evaluationOrder_ = std::move(order); }

private:
    bool IsSubscribed(const ProjectObserver* observer) const;
    std::span<LingVar* const> VariablesOfKind(ItfcKind kind) const;
    void FileInTree(LingVar& variable);
    void LvListRenumber();
    // Both return whether the worksheet changed.
    bool PutOnWorksheet(ProjectObject object);
    bool TakeOffWorksheet(ProjectObject object);
    void Disown(const void* record);

    Prompter& prompter_;
    const EngineLimits& limits_;
    // Shared with the undo history, in which deleted records live on.
    std::vector<std::shared_ptr<void>> records_;
    std::vector<LingVar*> variables_;
    std::vector<ProjectObject> objects_;
    std::vector<RuleBlock*> evaluationOrder_;
    std::vector<ProjectObserver*> observers_;
    uint64_t lastRank_ = 0;
    bool modified_ = false;
};

constexpr size_t kMaxTitleLength = 500;

// A title that is too long is cut.
void PrjSetTitle(Project& project, std::string_view title);
// Forgets title, author and comment.
void PrjClearInfo(Project& project);

struct ModelSize {
    int variables = 0;
    int terms = 0;  // inverse terms included
    int ruleBlocks = 0;
    int rules = 0;
};

ModelSize PrjCountModel(const Project& project);

}  // namespace qv
