/*
 * Keeps the project's records in several lists at once: records_ owns them, variables_ holds the
 * tree order, evaluationOrder_ the rule blocks and objects_ what stands on the worksheet, by rank.
 * Adding takes ownership, files the record and then notifies; removing goes the other way and
 * gives up ownership last. Refile repeats the filing after a variable's name or kind has changed.
 * Ids are positions in variables_, so they are renumbered whenever that list changes.
 */
#include "model/records/project.h"

#include <algorithm>

namespace qv {
namespace {

int FolderOf(ItfcKind kind) {
    return kind == ITFC_KIND_INPUT ? 0 : kind == ITFC_KIND_OUTPUT ? 1 : 2;
}

// The folder outweighs the name: an input "z" precedes an output "a", and intermediate variables
// come last.
bool PrecedesInTree(const LingVar* a, const LingVar* b) {
    if (FolderOf(a->kind) != FolderOf(b->kind))
        return FolderOf(a->kind) < FolderOf(b->kind);
    return CompareNames(a->name, b->name) < 0;
}

bool PrecedesOnWorksheet(const ProjectObject& a, const ProjectObject& b) {
    return a.placement().rank < b.placement().rank;
}

}  // namespace

// Just one of the three pointers is expected to be set; with neither variable nor block, remark is
// dereferenced.
Placement& ProjectObject::placement() const {
    return variable ? variable->placement : block ? block->placement : remark->placement;
}

std::span<LingVar* const> Project::VariablesOfKind(ItfcKind kind) const {
    // Binary search for the first variable whose folder is not below the given one, which works
    // because variables_ is sorted by folder first. Outputs, folder 1, run from below(1) to
    // below(2). The span points into variables_, so it must not be kept across a change of that
    // list.
    const auto below = [&](int folder) {
        return std::partition_point(variables_.begin(), variables_.end(),
                                    [=](const LingVar* variable) { return FolderOf(variable->kind) < folder; });
    };
    return {below(FolderOf(kind)), below(FolderOf(kind) + 1)};
}

std::span<LingVar* const> Project::inputs() const {
    return VariablesOfKind(ITFC_KIND_INPUT);
}

std::span<LingVar* const> Project::outputs() const {
    return VariablesOfKind(ITFC_KIND_OUTPUT);
}

std::span<LingVar* const> Project::intermediates() const {
    return VariablesOfKind(ITFC_KIND_NONE);
}

std::span<LingVar* const> Project::inputsAndOutputs() const {
    // Intermediate variables are the tail of the list: of 10 variables with 3 intermediates, the
    // first 7 remain.
    return variables().first(variables_.size() - intermediates().size());
}

std::vector<RuleBlock*> Project::ruleBlocks() const {
    // Sorts a copy, so that the evaluation order itself stays as it is.
    std::vector<RuleBlock*> blocks = evaluationOrder_;
    std::sort(blocks.begin(), blocks.end(),
              [](const RuleBlock* a, const RuleBlock* b) { return a->placement.rank < b->placement.rank; });
    return blocks;
}

std::vector<Remark*> Project::remarks() const {
    std::vector<Remark*> found;
    for (const ProjectObject& object : objects_) {
        if (object.remark)
            found.push_back(object.remark);
    }
    return found;
}

void Project::SetModified(bool modified) {
    // Only a repeated false is silent; a repeated true still notifies.
    if (!modified_ && !modified)
        return;
    modified_ = modified;
    Notify(&ProjectObserver::OnModifiedChanged, modified);
}

void Project::Clear() {
    UndoReset(*this);
    // The blocks go before the variables that they point to.
    while (!evaluationOrder_.empty())
        Remove(*evaluationOrder_.front());
    while (!variables_.empty())
        Remove(*variables_.back());
    // With blocks and variables gone, remarks are all that is left on the worksheet, so `remark`
    // is set here.
    while (!objects_.empty())
        Remove(*objects_.back().remark);
    Notify(&ProjectObserver::OnCleared);
}

void Project::Subscribe(ProjectObserver& observer) {
    if (!IsSubscribed(&observer))
        observers_.push_back(&observer);
}

void Project::Unsubscribe(ProjectObserver& observer) {
    std::erase(observers_, &observer);
}

bool Project::IsSubscribed(const ProjectObserver* observer) const {
    return std::find(observers_.begin(), observers_.end(), observer) != observers_.end();
}

void Project::Add(std::shared_ptr<LingVar> variable) {
    records_.push_back(variable);
    FileInTree(*variable);
    // An intermediate variable never reaches PutOnWorksheet and so gets no rank here.
    const bool hasInterface = variable->kind != ITFC_KIND_NONE && PutOnWorksheet({.variable = variable.get()});
    Notify(&ProjectObserver::OnVariableAdded, *variable);
    if (hasInterface)
        Notify(&ProjectObserver::OnInterfaceAdded, *variable);
}

void Project::Add(std::shared_ptr<RuleBlock> block) {
    records_.push_back(block);
    block->inProject = true;
    // A new block goes to the front of the evaluation order, whatever its rank on the worksheet.
    evaluationOrder_.insert(evaluationOrder_.begin(), block.get());
    PutOnWorksheet({.block = block.get()});
    Notify(&ProjectObserver::OnRuleBlockAdded, *block);
}

void Project::Add(std::shared_ptr<Remark> remark) {
    records_.push_back(remark);
    remark->inProject = true;
    PutOnWorksheet({.remark = remark.get()});
    Notify(&ProjectObserver::OnRemarkAdded, *remark);
}

void Project::Remove(LingVar& variable) {
    const bool hadInterface = TakeOffWorksheet({.variable = &variable});
    std::erase(variables_, &variable);
    // LvListRenumber no longer reaches this variable, so its id is cleared by hand. From here on
    // LvNotify and Refile ignore it.
    variable.id = 0;
    LvListRenumber();
    if (hadInterface)
        Notify(&ProjectObserver::OnInterfaceRemoved, variable);
    Notify(&ProjectObserver::OnVariableRemoved, variable);
    // Comes last because this may release the last owner; until then the observers can still use
    // the record.
    Disown(&variable);
}

void Project::Remove(RuleBlock& block) {
    TakeOffWorksheet({.block = &block});
    std::erase(evaluationOrder_, &block);
    block.inProject = false;
    Notify(&ProjectObserver::OnRuleBlockRemoved, block);
    Disown(&block);
}

void Project::Remove(Remark& remark) {
    TakeOffWorksheet({.remark = &remark});
    remark.inProject = false;
    Notify(&ProjectObserver::OnRemarkRemoved, remark);
    Disown(&remark);
}

void Project::Refile(LingVar& variable) {
    if (variable.id == 0)
        return;
    FileInTree(variable);
    if (variable.kind == ITFC_KIND_NONE) {
        // True only if the variable stood on the worksheet, so a mere rename of an intermediate
        // one reports no removal.
        if (TakeOffWorksheet({.variable = &variable}))
            Notify(&ProjectObserver::OnInterfaceRemoved, variable);
    } else if (PutOnWorksheet({.variable = &variable})) {
        Notify(&ProjectObserver::OnInterfaceAdded, variable);
    }
}

void Project::FileInTree(LingVar& variable) {
    // Searches by address, since the name or kind that the order depends on may have changed
    // already. For a new variable it finds nothing.
    std::erase(variables_, &variable);
    variables_.insert(std::upper_bound(variables_.begin(), variables_.end(), &variable, PrecedesInTree), &variable);
    LvListRenumber();
}

void Project::LvListRenumber() {
    LvId id = 0;
    for (LingVar* variable : variables_)
        variable->id = ++id;
}

bool Project::PutOnWorksheet(ProjectObject object) {
    // Rank 0 means never placed. TakeOffWorksheet leaves the rank alone, so an object of rank 3
    // that returns goes back between 2 and 4.
    if (object.placement().rank == 0)
        object.placement().rank = ++lastRank_;
    const auto place = std::lower_bound(objects_.begin(), objects_.end(), object, PrecedesOnWorksheet);
    // Already there, as when an input becomes an output: false keeps Refile from reporting a new
    // interface.
    if (place != objects_.end() && *place == object)
        return false;
    objects_.insert(place, object);
    return true;
}

bool Project::TakeOffWorksheet(ProjectObject object) {
    // Finds the object by its rank, so a rank must not change while the object is in objects_.
    const auto place = std::lower_bound(objects_.begin(), objects_.end(), object, PrecedesOnWorksheet);
    if (place == objects_.end() || *place != object)
        return false;
    objects_.erase(place);
    return true;
}

void Project::Disown(const void* record) {
    // From the back, where Clear takes them from.
    const auto found = std::find_if(records_.rbegin(), records_.rend(),
                                    [=](const std::shared_ptr<void>& owned) { return owned.get() == record; });
    // The base of a reverse iterator lies one past its element, hence the step: for the last of 5
    // records, next(found).base() is index 4.
    if (found != records_.rend())
        records_.erase(std::next(found).base());
}

void PrjSetTitle(Project& project, std::string_view title) {
    project.info.title = title.size() > kMaxTitleLength ? title.substr(0, kMaxTitleLength - 1) : title;
    project.Notify(&ProjectObserver::OnInfoChanged);
}

void PrjClearInfo(Project& project) {
    project.info.author.clear();
    project.info.comment.clear();
    // Set last, so that the one OnInfoChanged it sends covers author and comment too.
    PrjSetTitle(project, "");
}

ModelSize PrjCountModel(const Project& project) {
    ModelSize size;
    for (const LingVar* variable : project.variables()) {
        ++size.variables;
        // Inverse terms count as well.
        size.terms += LvGetTermCount(*variable);
    }
    for (const RuleBlock* block : project.evaluationOrder()) {
        ++size.ruleBlocks;
        size.rules += static_cast<int>(block->rules.size());
    }
    return size;
}

}  // namespace qv
