// The vocabulary that the project model and the engine share.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qv {

// Names a linguistic variable on the bus and in every kernel export: 1..255, in project tree order.
using LvId = int32_t;

// Of variables, base variables and terms.
constexpr size_t kMaxNameLength = 16;

enum ItfcKind : char {
    ITFC_KIND_INPUT = 'i',
    ITFC_KIND_OUTPUT = 'o',
    ITFC_KIND_NONE = 'n',  // an intermediate variable
};

// The letters are stored in runtime images, so they cannot change.
enum ItfcMethod : char {
    ITFC_METHOD_NONE = 0,
    ITFC_IN_DISPLAY = 'D',
    ITFC_IN_FUZZY = 'i',
    ITFC_IN_LUT = 'l',
    ITFC_IN_CMBF = 'r',
    ITFC_IN_FCMBF = 's',
    ITFC_OUT_FORCE = 'F',
    ITFC_OUT_COA = 'a',
    ITFC_OUT_COABSUM = 'b',
    ITFC_OUT_COM = 'c',
    ITFC_OUT_FCOA = 'f',
    ITFC_OUT_HYPERCOM = 'h',
    ITFC_OUT_MOM = 'm',
    ITFC_OUT_MOMBSUM = 'n',
    ITFC_OUT_NO = 'o',
    ITFC_OUT_FCOABSUM = 't',
    // Only the kernel uses these two, for outputs whose terms need the weight table.
    ITFC_OUT_COM_WEIGHTED = 'C',
    ITFC_OUT_MOM_WEIGHTED = 'M',
};

// Such an interface has no crisp value: its i/o values are the degrees of its terms.
constexpr bool IsFuzzyMethod(ItfcMethod method) {
    return method == ITFC_IN_FUZZY || method == ITFC_OUT_NO;
}

// Such an interface takes no part in the inference.
constexpr bool IsDisplayOrForceMethod(ItfcMethod method) {
    return method == ITFC_IN_DISPLAY || method == ITFC_OUT_FORCE;
}

enum ShapeKind : char {
    SHAPE_LINEAR = 'p',
    SHAPE_LINEAR_NEGATIVE = 'n',
    SHAPE_S = 's',
    SHAPE_INVERSE = 'i',
};

// The asymmetry of an S-shape.
constexpr double kLeastSParameter = 0.01;
constexpr double kEvenSParameter = 0.5;
constexpr double kMostSParameter = 0.99;

struct TermShape {
    ShapeKind kind = SHAPE_LINEAR;
    // SHAPE_S: the asymmetry. SHAPE_INVERSE, when handed to the engine: the index of the base term.
    double parameter = kEvenSParameter;

    bool operator==(const TermShape&) const = default;
};

// A definition point in code units: x within MINDEF..MAXDEF, y within 0..RESTR_MAXFUZZY.
struct TermPoint {
    double x = 0;
    double y = 0;

    bool operator==(const TermPoint&) const = default;
};

// A condition or a conclusion of a rule.
struct TermRef {
    LvId lvId = 0;
    int32_t termNumber = 0;  // 1-based

    bool operator==(const TermRef&) const = default;
};

enum AggrOperator : uint8_t {
    AGGR_MIN_MAX = 0,
    AGGR_MIN_AVG = 1,
    AGGR_GAMMA = 2,
};

enum ResultAggregation : uint8_t {
    RESULT_AGGR_MAX = 3,
    RESULT_AGGR_BSUM = 4,
};

struct RuleOperators {
    AggrOperator aggregation = AGGR_MIN_MAX;
    double par = 0;
    ResultAggregation result = RESULT_AGGR_MAX;

    bool operator==(const RuleOperators&) const = default;
};

}  // namespace qv
