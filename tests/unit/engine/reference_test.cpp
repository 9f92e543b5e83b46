// The kernel against a plain floating-point evaluator, written from the definitions and reading the project's records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "support/project_maker.h"
#include "support/test_kernel.h"
#include "support/test_project.h"

namespace qv {
namespace {

using Degrees = std::map<const Term*, double>;

double Membership(const Term& term, double x) {
    const LingVar& variable = *term.owner;
    if (TermIsInverse(term))
        return 1 - Membership(*LvFindBaseTerm(variable, term), x);
    size_t right = 1;
    while (right + 1 < term.points.size() && term.points[right].x < x)
        ++right;
    TermPoint low = term.points[right - 1];
    TermPoint high = term.points[right];
    if (low.y > high.y)
        std::swap(low, high);
    double share = (x - low.x) / (high.x - low.x);
    if (term.shape.kind == SHAPE_S && share < 1) {
        const double s = term.shape.parameter;
        const double r = share / (1 - share);
        share = (1 - s) * r * r / ((1 - s) * r * r + s);
    }
    return (low.y + share * (high.y - low.y)) / variable.maxFuzzy;
}

// Every step of inference is monotonic. So an evaluation that leans by -1 or +1, taking each step's worst rounding that
// way, bounds what an integer one may give; leaning by 0 is exact. The roundings, in codes of a degree:
//   fuzzification  1; an S-shape 2. FAST_CMBF keeps an edge's slope in halves of a code, and what that rounds off adds
//                  up along the edge.
//   a rule         3: two truncations in the aggregation and one in the composition
//   gamma          its two products are cut to 8 bits before the powers, and the powers are 8 bits wide, 0.6 each.
//                  Where the product of the conditions is below 1/255, the result can therefore be anything down to 0.
//                  The parameter k/128 becomes the exponent 2k/255.
class Evaluator {
public:
    Evaluator(const Project& project, int lean) : project_(project), lean_(lean) {}

    // `given` holds the degrees of the FUZZY inputs' terms, `codes` the other inputs.
    Degrees Infer(const Degrees& given, const std::map<const LingVar*, double>& codes) const {
        Degrees degrees = given;
        for (const auto& [input, x] : codes) {
            for (const auto& term : input->terms)
                degrees[term.get()] = Leaning(Membership(*term, x), FuzzificationError(*term) * code_);
        }
        for (const RuleBlock* block : project_.evaluationOrder()) {
            for (const Rule& rule : block->rules) {
                std::vector<double> conditions;
                for (size_t column = 0; column < block->inputs.size(); ++column) {
                    if (rule.ifPart[column])
                        conditions.push_back(degrees[block->inputs[column]->terms[rule.ifPart[column] - 1].get()]);
                }
                const double result = Leaning(Aggregate(block->aggregation, conditions) * rule.dos, 3 * code_);
                double& merged = degrees[block->outputs[rule.output]->terms[rule.outputTerm - 1].get()];
                merged =
                    block->resultAggr == RESULT_AGGR_BSUM ? std::min(1.0, merged + result) : std::max(merged, result);
            }
        }
        return degrees;
    }

private:
    double Leaning(double degree, double error) const { return std::clamp(degree + lean_ * error, 0.0, 1.0); }

    double FuzzificationError(const Term& term) const {
        const Term& base = TermIsInverse(term) ? *LvFindBaseTerm(*term.owner, term) : term;
        if (base.shape.kind == SHAPE_S)
            return 2;
        double drift = 0;
        for (size_t i = 1; project_.options.fastCmbf && i < base.points.size(); ++i) {
            const double width = base.points[i].x - base.points[i - 1].x;
            const double slope = std::fabs(base.points[i].y - base.points[i - 1].y) / width;
            drift = std::max(drift, std::fabs(std::round(2 * slope) / 2 - slope) * width);
        }
        return 1 + drift;
    }

    double Aggregate(Aggregation aggregation, const std::vector<double>& conditions) const {
        const auto [min, max] = std::ranges::minmax(conditions);
        double sum = 0, product = 1, complements = 1;
        for (double degree : conditions) {
            sum += degree;
            product *= degree;
            complements *= 1 - degree;
        }
        const double p = aggregation.par;
        if (aggregation.op == AGGR_MIN_MAX)
            return (1 - p) * min + p * max;
        if (aggregation.op == AGGR_MIN_AVG)
            return (1 - p) * min + p * sum / conditions.size();
        const double cut = 1.0 / 255 + conditions.size() * code_;
        product = Leaning(product, cut);
        if (product == 0)
            return 0;
        const double gamma = std::min(1.0, p * 256 / 255);
        return Leaning(std::pow(product, 1 - gamma) * std::pow(Leaning(1 - complements, cut), gamma), 1.2 / 255);
    }

    const Project& project_;
    int lean_;
    double code_ = 1.0 / MaxCodeOf(project_.options.baseType);
};

struct Shape {
    double peak = 0, height = 0, centroid = 0, area = 0;  // the area as a share of the whole plot
};

Shape Measure(const Term& term) {
    const LingVar& variable = *term.owner;
    Shape shape;
    const double top = std::ranges::max(term.points, {}, &TermPoint::y).y;
    const auto summits = std::ranges::count(term.points, top, &TermPoint::y);
    for (const TermPoint& point : term.points)
        shape.peak += point.y == top ? point.x / summits : 0;
    shape.height = top / variable.maxFuzzy;
    constexpr int kSlices = 256;
    for (int slice = 0; slice < kSlices; ++slice) {
        const double x = variable.minDef + (slice + 0.5) * (variable.maxDef - variable.minDef) / kSlices;
        shape.area += Membership(term, x) / kSlices;
        shape.centroid += Membership(term, x) / kSlices * x;
    }
    shape.centroid /= shape.area;
    return shape;
}

// The area of an S-shape is defined by samples: one for every code, or on 16 bits for every tenth of a segment. Both
// ends of a segment count in full, so that a plateau weighs up to a tenth more than it covers.
Shape Sample(const Term& term) {
    const LingVar& variable = *term.owner;
    Shape shape = Measure(term);
    if (term.shape.kind != SHAPE_S)
        return shape;
    double area = 0, moment = 0;
    for (size_t i = 1; i < term.points.size(); ++i) {
        const double left = term.points[i - 1].x, right = term.points[i].x;
        const double step = variable.maxFuzzy > UINT8_MAX ? std::floor((right - left) / 10) : 1;
        for (double x = left; x <= right; x += step) {
            area += Membership(term, x) * step;
            moment += Membership(term, x) * step * x;
        }
    }
    shape.area = std::min(1.0, area / (variable.maxDef - variable.minDef));
    shape.centroid = moment / area;
    return shape;
}

using Shapes = std::map<const Term*, Shape>;

// The centre of maximum or of area of the positive terms, in codes, with the sum of its weights.
std::pair<double, double> Centre(const LingVar& output, Shapes& shapes, Degrees& degrees) {
    const bool byArea = output.method == ITFC_OUT_FCOA;
    double moment = 0, mass = 0;
    for (const auto& term : output.terms) {
        const Shape& shape = shapes[term.get()];
        const double weight = TermIsNegative(*term) ? 0 : degrees[term.get()] * (byArea ? shape.area : shape.height);
        moment += weight * (byArea ? shape.centroid : shape.peak);
        mass += weight;
    }
    return {moment / mass, mass};
}

// One random project in a kernel, and random inputs for it.
class Trial {
public:
    Trial(uint32_t seed, BaseType baseType, bool fastCmbf, const RandomTraits& traits) : random_(seed) {
        project.options.baseType = baseType;
        project.options.fastCmbf = fastCmbf;
        MakeRandomProject(project, seed, traits);
        EXPECT_TRUE(engine.Load());
        for (const LingVar* output : project.outputs()) {
            for (const auto& term : output->terms) {
                shapes[term.get()] = Measure(*term);
                sampledShapes[term.get()] = Sample(*term);
            }
        }
    }

    void NextPass() {
        for (const LingVar* input : project.inputs()) {
            if (input->method != ITFC_IN_FUZZY) {
                const int span = input->maxDef - input->minDef;
                const int offset = random_() % (span + 1);
                codes_[input] = input->minDef + offset;
                engine.kernel.SetCrispValue(input->id, input->min + (input->max - input->min) * offset / span);
                continue;
            }
            for (size_t term = 0; term < input->terms.size(); ++term) {
                const double degree = given_[input->terms[term].get()] = random_() % 6 / 5.0;
                engine.kernel.SetFuzzyValue(input->id, static_cast<int>(term), degree);
            }
        }
        engine.kernel.FuzzyTask();
    }

    Degrees Reference(int lean) const { return Evaluator(project, lean).Infer(given_, codes_); }

    Degrees KernelDegrees() const {
        Degrees degrees;
        for (const LingVar* variable : project.variables()) {
            const auto codes = engine.tables().DegreesOf(*engine.tables().Find(variable->id));
            for (size_t term = 0; term < codes.size(); ++term)
                degrees[variable->terms[term].get()] = codes[term] / top();
        }
        return degrees;
    }

    double top() const { return engine.tables().maxFuzzy; }

    TestProject test;
    Project& project = test.project;
    TestKernel engine{project};
    Shapes shapes;
    Shapes sampledShapes;

private:
    std::mt19937 random_;
    Degrees given_;
    std::map<const LingVar*, double> codes_;
};

TEST(Reference, SixteenBitComIsWithinATenthOfAPercentWhereARuleFiresClearly) {
    const RandomTraits traits = {
        .outputMethods = {ITFC_OUT_COM}, .operators = {AGGR_MIN_MAX, AGGR_MIN_AVG}, .sShapes = false};
    int compared = 0;
    for (uint32_t seed = 0; seed < 100; ++seed) {
        Trial trial(seed, BTYPE_16_BIT, false, traits);
        for (int pass = 0; pass < 20; ++pass) {
            trial.NextPass();
            Degrees degrees = trial.Reference(0);
            for (const LingVar* output : trial.project.outputs()) {
                const auto [code, mass] = Centre(*output, trial.shapes, degrees);
                const CrispValueRecord result = trial.engine.Result(*output);
                const double range = output->max - output->min;
                if (mass == 0) {
                    ASSERT_FALSE(result.valid) << seed;
                    ASSERT_EQ(result.value, output->defaultOutput) << seed;
                } else if (mass >= 0.05) {
                    const double expected =
                        output->min + range * (code - output->minDef) / (output->maxDef - output->minDef);
                    ASSERT_TRUE(result.valid) << seed;
                    ASSERT_NEAR(result.value, expected, range / 1000) << seed << " " << output->name;
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 3000);
}

// The warning of a HYPERCOM output is the polygon that the variable editor draws: the strongest negative term wherever
// one of them has a point, and straight from there to the next such place.
double HyperWarning(const LingVar& output, Degrees& degrees, double x) {
    double left = output.minDef, right = output.maxDef;
    for (const auto& term : output.terms) {
        for (const TermPoint& point : term->points) {
            if (TermIsNegative(*term) && point.x > left && point.x < right)
                (point.x <= x ? left : right) = point.x;
        }
    }
    const auto strongestAt = [&](double place) {
        double strongest = 0;
        for (const auto& term : output.terms) {
            if (TermIsNegative(*term))
                strongest = std::max(strongest, degrees[term.get()] * Membership(*term, place));
        }
        return strongest;
    };
    return std::lerp(strongestAt(left), strongestAt(right), (x - left) / (right - left));
}

// How far the recommendation exceeds the warning at x.
double HyperMargin(Trial& trial, const LingVar& output, Degrees& degrees, double x) {
    double height = 0;
    for (const auto& term : output.terms) {
        if (!TermIsNegative(*term))
            height = std::max(height, degrees[term.get()] * trial.shapes[term.get()].height);
    }
    const double distance = 2 * (x - Centre(output, trial.shapes, degrees).first) / (output.maxDef - output.minDef);
    return height * (1 - distance * distance) - HyperWarning(output, degrees, x);
}

// Defuzzifies the kernel's own degrees. The bounds:
//   COM       3 codes: the peak is truncated, and its product with a height of at least a half is rounded
//   MOM       the peak of a term that is the strongest but for a rounding
//   FCOA      as COM, but an area can be a small weight, which magnifies its rounding. Sampling the S-shapes moves
//             the result by up to 3 % of the range from their true centre of area.
//   HYPERCOM  no place has a margin that is better by more than 4 codes of a degree
void ExpectDefuzzified(Trial& trial, const LingVar& output, Degrees& degrees) {
    const KernelTables& tables = trial.engine.tables();
    const double code = tables.crispValues[*tables.indexOfId[output.id]];
    const double span = output.maxDef - output.minDef;
    const auto [centre, mass] = Centre(output, trial.shapes, degrees);
    const bool valid = trial.engine.Result(output).valid;
    if (output.method == ITFC_OUT_NO || output.method == ITFC_OUT_FORCE) {
        ASSERT_TRUE(valid);
    } else if (mass == 0) {
        ASSERT_FALSE(valid);
    } else if (output.method == ITFC_OUT_COM) {
        ASSERT_NEAR(code, centre, 3);
    } else if (output.method == ITFC_OUT_MOM) {
        double strongest = 0, chosen = 0;
        for (const auto& term : output.terms) {
            const Shape& shape = trial.shapes[term.get()];
            strongest = std::max(strongest, degrees[term.get()] * shape.height);
            if (code == std::floor(shape.peak))
                chosen = std::max(chosen, degrees[term.get()] * shape.height);
        }
        ASSERT_NEAR(chosen, strongest, 1e-9);
    } else if (output.method == ITFC_OUT_FCOA) {
        double bound = 0;
        for (const auto& term : output.terms)
            bound = std::max(bound, 2 + 1 / trial.shapes[term.get()].area);
        const double sampledCentre = Centre(output, trial.sampledShapes, degrees).first;
        ASSERT_NEAR(code, sampledCentre, bound);
        ASSERT_NEAR(sampledCentre, centre, 0.03 * span);
    } else {
        double best = 0;
        for (int step = 0; step <= 64; ++step)
            best = std::max(best, HyperMargin(trial, output, degrees, output.minDef + span * step / 64));
        ASSERT_GE(valid ? HyperMargin(trial, output, degrees, code) : 0, best - 4 / trial.top());
    }
}

TEST(Reference, EveryShapeOperatorAndMethodStaysWithinItsRoundings) {
    int degreeCount = 0;
    int tightCount = 0;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        Trial trial(seed, seed % 4 == 3 ? BTYPE_8_BIT : BTYPE_16_BIT, seed % 5 == 4, {});
        for (int pass = 0; pass < 10; ++pass) {
            trial.NextPass();
            Degrees degrees = trial.KernelDegrees();
            Degrees lowest = trial.Reference(-1);
            Degrees highest = trial.Reference(+1);
            for (const auto& [term, degree] : degrees) {
                ASSERT_GE(degree, lowest[term] - 1e-9) << seed << " " << term->owner->name << "." << term->name;
                ASSERT_LE(degree, highest[term] + 1e-9) << seed << " " << term->owner->name << "." << term->name;
                ++degreeCount;
                tightCount += highest[term] - lowest[term] < 0.05;
            }
            for (const LingVar* output : trial.project.outputs())
                ASSERT_NO_FATAL_FAILURE(ExpectDefuzzified(trial, *output, degrees)) << seed << " " << output->name;
        }
    }
    EXPECT_GT(tightCount, degreeCount * 5 / 6) << "bounds that are mostly wide would prove nothing";
}

}  // namespace
}  // namespace qv
