/*
 * Turns the answers of a project source into kernel tables, in two walks over the variables and
 * one over the rule blocks. The first walk settles the order of the variables and their term
 * counts, from which slots, offsets and array sizes are laid out. The second fills in names,
 * ranges, terms and methods at places that no longer move. Rule blocks come last, because their
 * terms are turned into slots of that layout. A failed check ends the load without tables. A
 * single block can also be loaded on its own against tables that already exist.
 */
#include "engine/kernel/loader.h"

#include <algorithm>

#include "engine/kernel/argument_checks.h"
#include "engine/kernel/code_values.h"
#include "engine/kernel/rule_compiler.h"
#include "engine/kernel/term_tables.h"
#include "resources/ids/engine.h"

namespace qv {
namespace {

using std::to_string;

constexpr size_t kMaxParameterLength = 32;

// A block's table with degrees of support stays below this many bytes, so its positions fit a signed word. That also
// keeps the rules far below the 65535 that their numbers allow.
constexpr size_t kRuleTableLimit = 32768;

class Loader {
public:
    Loader(ProjectSource& source, EngineSettings& settings, KernelHost& host)
        : source_(source), settings_(settings), host_(host) {}

    std::optional<KernelTables> Load();

private:
    bool ListVariables();
    bool ListVariable(const LvDescRecord& record);
    bool CheckCounts();
    void LayOutTables();
    bool DescribeVariables();
    bool DescribeVariable(KtVariable& variable, const LvDescRecord& record);
    bool CheckTermCount(const LvDescRecord& record, int min, int max);
    bool LoadRuleBlocks(int count);
    void SetUpMonitor();

    // For what is wrong with the project rather than with an answer. Always false.
    bool RefuseProject(int textId, std::vector<std::string> arguments = {}) {
        host_.ShowBox({IDS_CAPTION_COMPILER, textId, std::move(arguments)});
        return false;
    }

    ProjectSource& source_;
    EngineSettings& settings_;
    KernelHost& host_;
    KernelTables tables_;
    // Has to be declared after tables_ and host_: members are initialised in the order of their
    // declaration, and this one is made from both.
    ArgumentChecks checks_{tables_, &host_};
};

std::optional<KernelTables> Loader::Load() {
    if (!source_.CheckProject())
        return std::nullopt;
    ProjectSummary summary;
    source_.GetProjectInfo(summary);
    // Goes straight into the caller's settings, so it stays there even if the load fails further
    // on.
    settings_.projectId = MakeProjectId(summary.name);

    const ShellOptions& options = settings_.options;
    tables_.maxFuzzy = MaxCodeOf(options.baseType);
    tables_.codeWidth = CodeWidthOf(options.baseType);
    tables_.fastCmbf = options.fastCmbf != 0;
    tables_.membershipGrid = *TSComputeMinGrid(0, 1, 0, tables_.maxFuzzy);

    if (!ListVariables() || !CheckCounts())
        return std::nullopt;
    // Find works only from here on, because this fills indexOfId. It must wait until the list is
    // complete, as a later insertion would shift the indexes.
    LayOutTables();
    if (!DescribeVariables() || !LoadRuleBlocks(summary.ruleBlockCount))
        return std::nullopt;
    SetUpMonitor();
    return std::move(tables_);
}

bool Loader::ListVariables() {
    LvDescRecord record;
    for (int flags = GETLV_FIRST; source_.GetLv(record, flags); flags = 0) {
        host_.LoadingVariable(record.name);
        if (!ListVariable(record))
            return false;
    }
    return true;
}

bool Loader::ListVariable(const LvDescRecord& record) {
    if (record.id < 1 || record.id > kMaxLvId)
        return checks_.Refuse(IDS_KB_BAD_LV_ID);
    // No terms at all is still allowed here. Only the second walk looks at the method, and a
    // forced output must have none.
    if (!CheckTermCount(record, 0, kMaxTermsPerVariable))
        return false;
    std::vector<KtVariable>& variables = tables_.variables;
    // The list itself is searched, since indexOfId is still empty during this walk.
    if (std::ranges::count(variables, record.id, &KtVariable::id) > 0)
        return checks_.Refuse(IDS_KB_DUPLICATE_LV_ID, {to_string(record.id)});

    KtVariable variable;
    variable.id = record.id;
    variable.name = record.name.substr(0, kMaxNameLength);
    variable.kind = record.kind;
    variable.terms.items.resize(record.termCount);
    // A count outside the range would make ordinaryCount() negative or larger than the set. The
    // term count was checked above, so the upper bound is not below 0.
    variable.terms.inverseCount = std::clamp(record.inverseTermCount, 0, record.termCount);

    // Keeps inputs, outputs and intermediate variables together, each class in the source's order.
    // With one of each in the list, a new input goes to index 1 and moves the output to 2 and the
    // intermediate variable to 3; an output after that goes to 2 + 1 = 3.
    auto place = variables.end();
    if (record.kind == ITFC_KIND_INPUT)
        place = variables.begin() + tables_.inputCount++;
    else if (record.kind == ITFC_KIND_OUTPUT)
        place = variables.begin() + tables_.inputCount + tables_.outputCount++;
    else if (record.kind != ITFC_KIND_NONE)
        return checks_.Refuse(IDS_KB_BAD_LV_KIND);
    variables.insert(place, std::move(variable));
    return true;
}

bool Loader::CheckTermCount(const LvDescRecord& record, int min, int max) {
    return (record.termCount >= min && record.termCount <= max) ||
           checks_.Refuse(IDS_KB_BAD_TERM_COUNT,
                          {record.name, to_string(record.termCount), to_string(min), to_string(max)});
}

// There cannot be too many inputs: each has an id of its own.
bool Loader::CheckCounts() {
    static_assert(kMaxInputs >= kMaxLvId);
    // Missing inputs get their box at once but do not end the check yet, so a project with neither
    // inputs nor outputs shows both boxes.
    const bool hasInputs = tables_.inputCount > 0 || RefuseProject(IDS_KB_NO_INPUTS);
    if (tables_.outputCount == 0)
        return RefuseProject(IDS_KB_NO_OUTPUTS);
    if (tables_.outputCount > kMaxOutputs)
        return checks_.Refuse(IDS_KB_TOO_MANY_OUTPUTS, {to_string(tables_.outputCount), to_string(kMaxOutputs)});
    if (!hasInputs)
        return false;

    // Intermediate variables count as well, since their terms take slots like the others.
    int terms = 0;
    for (const KtVariable& variable : tables_.variables)
        terms += variable.terms.count();
    return terms <= kMaxTotalTerms || RefuseProject(IDS_KB_TOO_MANY_TERMS, {to_string(kMaxTotalTerms)});
}

// Running sums over the final order give every variable its places. For inputs of 3 and 2 terms,
// an output of 4 and an intermediate variable of 3, the first slots are 0, 3, 5 and 9 and the
// class offsets of the first three are 0, 3 and 0. That makes 12 slots, 20 corner codes and 4
// output terms.
void Loader::LayOutTables() {
    int slots = 0;
    int inputTerms = 0;
    int outputTerms = 0;
    for (KtVariable& variable : tables_.variables) {
        tables_.indexOfId[variable.id] = static_cast<uint8_t>(tables_.IndexOf(variable));
        variable.firstSlot = slots;
        slots += variable.terms.count();
        if (variable.kind != ITFC_KIND_NONE) {
            int& classTerms = variable.kind == ITFC_KIND_INPUT ? inputTerms : outputTerms;
            variable.classOffset = classTerms;
            classTerms += variable.terms.count();
        }
    }
    tables_.corners.resize(inputTerms * 4);
    tables_.fastSlopes.resize(inputTerms * 4);
    tables_.outputTerms.resize(outputTerms);
    tables_.centres.resize(outputTerms);
    tables_.weights.resize(outputTerms);
    tables_.crispValues.resize(tables_.ioCount());
    tables_.fuzzyValues.resize(slots);
    tables_.outputFuzzyValues.resize(outputTerms);
}

// The second walk must name exactly the variables of the first. An unknown id or a repeated one is
// refused on the spot, and one that was left out is found by the count at the end.
bool Loader::DescribeVariables() {
    std::vector<bool> described(tables_.variables.size());
    LvDescRecord record;
    bool sound = true;
    for (int first = GETLV_FIRST; sound && source_.GetLv(record, GETLV_DETAILS | first); first = 0) {
        KtVariable* variable = tables_.Find(record.id);
        if (!variable || described[tables_.IndexOf(*variable)]) {
            sound = checks_.Refuse(IDS_KB_BAD_LV_ID);
        } else {
            described[tables_.IndexOf(*variable)] = true;
            sound = DescribeVariable(*variable, record);
        }
    }
    // Sent after a refusal too, so that the source is told of the end however the loop was left.
    source_.GetLv(record, GETLV_END);
    return sound && (std::ranges::count(described, false) == 0 || checks_.Refuse(IDS_KB_BAD_LV_ID));
}

bool Loader::DescribeVariable(KtVariable& variable, const LvDescRecord& record) {
    // A forced output takes its value from outside and not from rules, so it must have 0 terms.
    // Every other variable needs at least 1.
    const bool forced = variable.kind == ITFC_KIND_OUTPUT && record.method == ITFC_OUT_FORCE;
    if (!CheckTermCount(record, forced ? 0 : 1, forced ? 0 : kMaxTermsPerVariable))
        return false;
    const int termCount = variable.terms.count();
    // The slots and arrays were sized by the first walk's count. A different one now would write
    // into a neighbour's places or past the end.
    if (record.termCount != termCount || std::ssize(record.terms) != termCount)
        return checks_.Refuse(IDS_KB_BAD_TERM);
    for (int term = 0; term < termCount; ++term)
        variable.terms.items[term].name = record.terms[term].name.substr(0, kMaxNameLength);
    if (variable.kind == ITFC_KIND_NONE) {
        // The kernel computes an intermediate variable by its terms alone; its range is kept for outside callers.
        StoreShellRange(variable.range, record.min, record.max);
        return true;
    }

    variable.parameter = record.parameter.substr(0, kMaxParameterLength);
    variable.range.defaultValue = record.defaultValue;
    if (!StoreShellRange(variable.range, record.min, record.max) ||
        !StoreCodeRange(variable.range, record.minDef, record.maxDef))
        return false;
    for (int term = 0; term < termCount; ++term) {
        const LvDescTerm& description = record.terms[term];
        host_.LoadingTerm(variable.name, description.name);
        if (!CheckTerm(checks_, variable, term, description.points.size(), description.shape))
            return false;
        StoreTerm(tables_, variable, term, description.points, description.shape);
        // Its outcome is not looked at: the term is stored already and the load goes on.
        ReportLimitedShape(checks_, description.shape);
    }
    // Follows the loop because the kind of a term depends on its points as well as on the method.
    StoreMethod(tables_, variable, record.method);
    if (forced)  // until somebody sets it, as on a target
        tables_.crispValues[tables_.IndexOf(variable)] = DefaultCode(variable.range);
    return true;
}

bool Loader::LoadRuleBlocks(int count) {
    if (count > kMaxRuleBlocks)
        return checks_.Refuse(IDS_KB_BAD_RULE_BLOCK);
    for (int number = 0; number < count; ++number) {
        host_.LoadingRuleBlock(number + 1);
        // The first query starts the sequence and the others continue it, so the blocks are stored
        // in the order in which they are evaluated.
        const RuleBlockQuery query = {number == 0 ? RBQUERY_FIRST : RBQUERY_NEXT};
        std::optional<KtRuleBlock> block = LoadRuleBlock(source_, query, number, tables_, settings_, host_);
        if (!block)
            return false;
        tables_.ruleBlocks.push_back(std::move(*block));
    }
    return true;
}

void Loader::SetUpMonitor() {
    const auto monitored = settings_.SuppGetOption(SUPPOPT_MONITOR_OUTPUTS) ? tables_.interfaces() : tables_.inputs();
    KtMonitor& monitor = tables_.monitor;
    monitor.valueCount = CountIoValues(monitored);
    // 64 values of 2 bytes fill a transfer of 128 bytes exactly; 65 need 130 and so the extra
    // buffer.
    monitor.extraBuffer = monitor.valueCount * tables_.codeWidth > kChannelBlockSize;
    // A fuzzy interface sends one degree per term, which has no place among the crisp values.
    monitor.distribute = monitor.extraBuffer || std::ranges::any_of(monitored, &KtVariable::hasFuzzyInterface);
}

// Translates a group from term references to slots, and fails on the first reference that the
// checks refuse. A group without conclusions is no failure; it comes back with no rules.
std::optional<KtRuleGroup> MakeGroup(const RuleGroupData& data, const ArgumentChecks& checks) {
    if (!checks.ConditionCount(data.conditions.size()))
        return std::nullopt;
    KtRuleGroup group;
    for (TermRef condition : data.conditions) {
        const std::optional<uint8_t> slot = checks.Slot(condition);
        if (!slot)
            return std::nullopt;
        group.conditionSlots.push_back(*slot);
    }
    // The source may name the conditions in any order, but the kernel keeps them ascending.
    std::ranges::sort(group.conditionSlots);
    for (const RuleGroupData::Conclusion& conclusion : data.conclusions) {
        const std::optional<uint8_t> slot = checks.Slot(conclusion.term);
        if (!slot)
            return std::nullopt;
        // The degree of support is kept in steps of 1/128, so 0.5 becomes 64.
        group.rules.push_back({static_cast<uint16_t>(conclusion.ruleNumber), DegreeToK(conclusion.dos), *slot});
    }
    return group;
}

bool LoadGroups(ProjectSource& source, KtRuleBlock& block, const ArgumentChecks& checks) {
    size_t length = 2;  // the group count
    RuleGroupSize size;
    // GetRuleData takes no query of its own, so it has to be called for a group before the next
    // one is asked for.
    for (auto kind = RBQUERY_FIRST; source.GetRuleGroup(size, {kind, block.handle}); kind = RBQUERY_NEXT) {
        RuleGroupData data;
        source.GetRuleData(data);
        std::optional<KtRuleGroup> group = MakeGroup(data, checks);
        if (!group)
            return false;
        // A group takes 2 bytes of its own, 1 for each condition and 2 for each rule, its degree
        // and its conclusion. With 3 conditions and 2 rules that is 2 + 3 + 4 = 9.
        length += 2 + group->conditionSlots.size() + 2 * group->rules.size();
        if (length >= kRuleTableLimit || group->rules.size() > UINT8_MAX)
            return checks.Refuse(IDS_KB_BLOCK_TOO_LARGE);
        // The bytes of a group that is dropped here have been counted already, so the length is an
        // upper bound.
        if (!group->rules.empty())
            block.groups.push_back(std::move(*group));
    }
    return true;
}

}  // namespace

std::optional<KernelTables> LoadKernelTables(ProjectSource& source, EngineSettings& settings, KernelHost& host) {
    return Loader(source, settings, host).Load();
}

// Needs tables whose variables are laid out, since it resolves terms to slots, but does not change
// them. The caller decides where the block goes, and after a failure still has its old one.
std::optional<KtRuleBlock> LoadRuleBlock(ProjectSource& source, const RuleBlockQuery& query, int number,
                                         const KernelTables& tables, const EngineSettings& settings,
                                         BoxReporter& reporter) {
    const ArgumentChecks checks(tables, &reporter);
    RbDescRecord record;
    // The source's own number must agree with the caller's count from 0, or the blocks would be
    // evaluated in another order than the project's.
    if (!source.GetRbInfo(record, query) || record.number != number) {
        checks.Refuse(IDS_KB_BLOCK_ORDER);
        return std::nullopt;
    }

    KtRuleBlock block;
    block.handle = record.handle;
    block.aggregation = record.operators.aggregation;
    block.parCode = DegreeToK(record.operators.par);
    block.resultAggregation = record.operators.result;
    if (!LoadGroups(source, block, checks))
        return std::nullopt;
    // Reached when the source has no groups for the block or when none of them has a conclusion.
    if (block.groups.empty()) {
        reporter.ShowBox({IDS_CAPTION_COMPILER, IDS_KB_NO_RULES});
        return std::nullopt;
    }
    block.compiled = CompileRules(block, settings.options.onlineCode || settings.addonMissing);
    return block;
}

}  // namespace qv
