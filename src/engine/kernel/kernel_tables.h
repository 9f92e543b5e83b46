// The engine's own copy of a project, in code values: what a pass computes with, and what the runtime image and the
// generated code are made from.
//
// Variables are in kernel order: inputs, outputs, intermediate variables. A term's slot is its place among the terms of
// all variables; its class offset is its place among those of the inputs, or of the outputs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/api/fuzzy_types.h"
#include "engine/api/loader_records.h"
#include "engine/kernel/build_profile.h"
#include "runtime/qvarith.h"

namespace qv {

// A crisp value or a degree as the target holds it.
using Code = uint16_t;

struct KtVarRange {
    Code codeMin = 0;
    Code codeMax = 0;
    double shellMin = 0;
    double shellMax = 0;
    double defaultValue = 0;  // base units
    double grid = 0;          // the resolution in base units

    Code codeSpan() const { return static_cast<Code>(codeMax - codeMin); }
    double shellSpan() const { return shellMax - shellMin; }
};

// How a term gets its degree. The letters are stored in TT_SHAPES.
enum TermKind : char {
    TERM_FOUR_POINT = '4',
    TERM_POLYLINE = 'p',
    TERM_S_SHAPE = 's',
    TERM_INVERSE = 'i',
    TERM_NEGATIVE = 'n',
    TERM_GIVEN = 'o',      // of a FUZZY input or a NO output
    TERM_DISPLAYED = 'V',  // of a DISPLAY input
};

struct KtTermItem {
    std::string name;
    ShapeKind shape = SHAPE_LINEAR;  // as drawn; `kind` also depends on the points and the variable's method
    TermKind kind = TERM_POLYLINE;
    uint8_t parameter = 0;     // S-shape: k of k/128; inverse term: the distance back to its base term
    std::vector<Code> points;  // x, y, x, y, ...

    unsigned pointCount() const { return static_cast<unsigned>(points.size() / 2); }
};

struct KtOutputTerm {
    Code peak = 0;
    Code height = 0;
    Code centroid = 0;
    Code area = 0;  // relative to the code range: the mean degree
};

// The terms of a variable and what follows from them.
struct KtTermSet {
    std::vector<KtTermItem> items;  // inverse and negative terms come last
    int inverseCount = 0;
    bool allFourPoint = false;  // inputs: one call fuzzifies all terms but the inverse ones
    bool weighted = false;      // outputs: the defuzzification reads the weight table

    // HYPERCOM
    int negativeCount = 0;
    std::vector<Code> negativeTable;  // rows of {x, the degree of each negative term at x}
    QvParabola parabola = {};         // of the last pass

    int count() const { return static_cast<int>(items.size()); }
    int ordinaryCount() const { return count() - inverseCount; }
    int negativeRows() const { return static_cast<int>(negativeTable.size()) / (negativeCount + 1); }
};

struct KtVariable {
    LvId id = 0;
    std::string name;
    ItfcKind kind = ITFC_KIND_NONE;
    ItfcMethod method = ITFC_METHOD_NONE;  // COM and MOM carry their weighted letter where that applies
    std::string parameter;
    KtVarRange range;  // inputs and outputs only
    KtTermSet terms;
    int firstSlot = 0;
    int classOffset = 0;  // of its first term; inputs and outputs only

    // A FUZZY input or a NO output: its i/o values are its terms' degrees.
    bool hasFuzzyInterface() const { return IsFuzzyMethod(method); }
    int ioValueCount() const { return hasFuzzyInterface() ? terms.count() : 1; }
};

struct KtRule {
    uint16_t number = 0;  // its index in QVWIN's rule table
    uint8_t dos = 0;      // k of k/128
    uint8_t conclusionSlot = 0;
};

// The rules that share an IF part.
struct KtRuleGroup {
    std::vector<uint8_t> conditionSlots;  // ascending
    std::vector<KtRule> rules;
};

// A rule block as the operator routines read it; runtime/qvarith.h describes the format.
struct CompiledRules {
    QvOperator methodState = QV_OP_MINPROD;
    bool hasDegrees = true;
    std::vector<uint8_t> table;
    std::vector<uint16_t> groupEnds;  // for every group in table order, the position behind it

    // Partitioned blocks only.
    std::vector<uint16_t> passTable;  // the offset of the first group, then the length of every pass
    uint8_t firstSlot = 0;            // the condition of the first pass

    // By rule number: the position of the rule's conclusion in `table`, or 0. Its degree is the byte before.
    std::vector<uint16_t> conclusionPositions;

    bool partitioned() const { return !passTable.empty(); }
    int passCount() const { return partitioned() ? static_cast<int>(passTable.size()) - 1 : 0; }
};

struct KtRuleBlock {
    RuleBlockHandle handle = nullptr;
    AggrOperator aggregation = AGGR_MIN_MAX;
    uint8_t parCode = 0;  // k of k/128
    ResultAggregation resultAggregation = RESULT_AGGR_MAX;
    std::vector<KtRuleGroup> groups;
    CompiledRules compiled;
};

// The values that the online cycle reads from a target.
struct KtMonitor {
    int valueCount = 0;
    bool extraBuffer = false;  // they exceed one transfer, so the target collects them in TT_MONITOR
    bool distribute = false;   // they cannot be read straight into the crisp values
};

struct KernelTables {
    // The target, as the options were at the load.
    Code maxFuzzy = 0;  // also the highest code of a base variable
    int codeWidth = 0;
    bool fastCmbf = false;
    double membershipGrid = 0;

    std::vector<KtVariable> variables;
    int inputCount = 0;
    int outputCount = 0;
    std::array<std::optional<uint8_t>, kMaxLvId + 1> indexOfId = {};
    std::vector<KtRuleBlock> ruleBlocks;  // in evaluation order
    KtMonitor monitor;

    // Four codes for every input term, by class offset; only those of four-point terms mean anything.
    std::vector<Code> corners;     // left foot, left shoulder, right shoulder, right foot
    std::vector<Code> fastSlopes;  // left foot, rising slope * 2, right shoulder, falling slope * 2

    // One entry for every output term, by class offset.
    std::vector<KtOutputTerm> outputTerms;
    std::vector<Code> centres;
    std::vector<Code> weights;

    // The state of the run.
    std::vector<Code> crispValues;        // by kernel index; inputs and outputs
    std::vector<Code> fuzzyValues;        // by slot; those of the outputs are 0 between passes
    std::vector<Code> outputFuzzyValues;  // by class offset
    uint32_t invalidFlags = 0;            // a bit for every output that no rule reached, the last output in bit 0

    int ioCount() const { return inputCount + outputCount; }
    std::span<const KtVariable> inputs() const { return std::span(variables).first(inputCount); }
    std::span<const KtVariable> outputs() const { return std::span(variables).subspan(inputCount, outputCount); }
    std::span<const KtVariable> interfaces() const { return std::span(variables).first(ioCount()); }
    std::span<const KtVariable> intermediates() const { return std::span(variables).subspan(ioCount()); }

    int inputTermCount() const { return static_cast<int>(corners.size() / 4); }
    int outputTermCount() const { return static_cast<int>(centres.size()); }
    int totalTermCount() const { return static_cast<int>(fuzzyValues.size()); }
    int intermediateTermCount() const { return totalTermCount() - inputTermCount() - outputTermCount(); }

    // The table that four-point terms are fuzzified with.
    const std::vector<Code>& fourPointTable() const { return fastCmbf ? fastSlopes : corners; }

    // The kernel index of one of `variables`.
    int IndexOf(const KtVariable& variable) const { return static_cast<int>(&variable - variables.data()); }

    // Null for an id that was not loaded.
    const KtVariable* Find(LvId id) const;
    KtVariable* Find(LvId id);

    // The degrees of a variable's terms after the last pass.
    std::span<const Code> DegreesOf(const KtVariable& variable) const;

    // False only for an output that no rule reached in the last pass.
    bool IsValid(const KtVariable& variable) const;
};

// The i/o values of some inputs and outputs: one for each, or one per term of a fuzzy interface.
int CountIoValues(std::span<const KtVariable> variables);

// The steps that the trace buffer of the options holds, whether or not the trace is on.
int TraceStepCount(const KernelTables& tables, const ShellOptions& options);

}  // namespace qv
