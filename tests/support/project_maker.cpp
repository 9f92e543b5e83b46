/*
 * Builds projects in memory, from single variables, terms, blocks and rules up to whole systems,
 * regular or random. The larger makers work through the small ones, and the order counts: a
 * variable's code range must stand before its terms, whose points are laid out in codes, and the
 * terms before the rules, which name them by number. RandomMaker takes all its choices from one
 * generator, so a draw that is added, dropped or moved changes whatever follows it for the same
 * seed.
 */
#include "support/project_maker.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/kernel/build_profile.h"
#include "model/records/variable_list.h"

namespace qv {

LingVar& AddVariable(Project& project, const std::string& name, ItfcKind kind, ItfcMethod method) {
    const std::shared_ptr<LingVar> variable = LvCreate(project);
    variable->name = name;
    variable->kind = kind;
    variable->method = method;
    variable->min = 0;
    variable->max = 100;
    variable->defaultOutput = 50;
    variable->minDef = 0;
    variable->maxDef = project.options.baseType == BTYPE_8_BIT ? 200 : 1000;
    return LvListInsert(variable);
}

Term& AddTerm(LingVar& variable, const std::string& name, std::vector<TermPoint> points, TermShape shape) {
    // The points are a copy, so the caller's stay in degrees. With a maxFuzzy of 1000, a y of 0.75
    // becomes 750.
    for (TermPoint& point : points)
        point.y = std::round(point.y * variable.maxFuzzy);
    const std::shared_ptr<Term> term = TermCreate(variable, name, 0, shape);
    term->points = std::move(points);
    // The place is the current number of ordinary terms, so these keep the order in which they
    // were added, and rules can count on it.
    return LvInsertTerm(variable, term, LvGetOrdinaryTermCount(variable));
}

void AddEvenTerms(LingVar& variable, int count) {
    const double low = variable.minDef;
    const double high = variable.maxDef;
    // Four terms over 0..1000 peak at 0, 333, 667 and 1000. The max() keeps a single term from
    // dividing by zero; it peaks at the low end and falls to the high one.
    const auto peak = [&](int term) { return std::round(low + (high - low) * term / std::max(count - 1, 1)); };
    for (int term = 0; term < count; ++term) {
        std::vector<TermPoint> points;
        // From the third term on, the peak before lies above the low end, so a level stretch at 0
        // leads up to it. For the second term that peak is the low end itself, and the point would
        // come twice. The third of five terms over 0..1000 gets x = 0, 250, 500, 750 and 1000,
        // with y = 1 at 500 alone.
        if (term > 1)
            points.push_back({low, 0});
        if (term > 0)
            points.push_back({peak(term - 1), 0});
        points.push_back({peak(term), 1});
        if (peak(term) < high)
            points.push_back({peak(term + 1), 0});
        // The outline has to reach the end of the range; it already does where the peak or the
        // foot of the falling side lies there.
        if (points.back().x < high)
            points.push_back({high, 0});
        AddTerm(variable, "t" + std::to_string(term + 1), points);
    }
}

RuleBlock& AddBlock(Project& project, std::vector<LingVar*> inputs, std::vector<LingVar*> outputs) {
    RuleBlock& block = *RbCreate(project);
    RbSetInputs(block, std::move(inputs));
    RbSetOutputs(block, std::move(outputs));
    return block;
}

// The output is an index into the block's outputs and counts from 0, unlike the terms. The term
// number is narrowed to a byte and must fit.
void AddRule(RuleBlock& block, IfPart conditions, int outputTerm, double dos, int output) {
    block.rules.push_back({conditions, output, static_cast<uint8_t>(outputTerm), dos});
}

TwoRuleSystem MakeTwoRuleSystem(Project& project) {
    LingVar& x = AddVariable(project, "X", ITFC_KIND_INPUT, ITFC_IN_CMBF);
    LingVar& y = AddVariable(project, "Y", ITFC_KIND_OUTPUT, ITFC_OUT_COM);
    const double end = x.maxDef;
    // With codes up to 1000 a fifth is 200, so "small" peaks at 200 and "large" at 800, which
    // stand for 20 and 80 in the range 0..100.
    const double fifth = end / 5;
    AddTerm(x, "low", {{0, 1}, {end, 0}});
    AddTerm(x, "high", {{0, 0}, {end, 1}});
    AddTerm(y, "small", {{0, 0}, {fifth, 1}, {2 * fifth, 0}, {end, 0}});
    AddTerm(y, "large", {{0, 0}, {3 * fifth, 0}, {4 * fifth, 1}, {end, 0}});
    RuleBlock& block = AddBlock(project, {&x}, {&y});
    AddRule(block, {1}, 1);
    AddRule(block, {2}, 2);
    return {x, y, block};
}

void MakeCompleteSystem(Project& project, int inputCount, int termCount) {
    std::vector<LingVar*> inputs;
    int ruleCount = 1;
    for (int i = 1; i <= inputCount; ++i) {
        inputs.push_back(&AddVariable(project, "in" + std::to_string(i), ITFC_KIND_INPUT, ITFC_IN_CMBF));
        AddEvenTerms(*inputs.back(), termCount);
        // Ends as termCount to the power of inputCount: three inputs with five terms need 125
        // rules.
        ruleCount *= termCount;
    }
    LingVar& output = AddVariable(project, "out", ITFC_KIND_OUTPUT, ITFC_OUT_COM);
    AddEvenTerms(output, termCount);

    RuleBlock& block = AddBlock(project, inputs, {&output});
    for (int rule = 0; rule < ruleCount; ++rule) {
        IfPart conditions = {};
        int sum = 0;
        // Reads the rule number as digits in base termCount, the last input being the lowest
        // digit. With two inputs of three terms, rule 5 is the digits 1 and 2, so the conditions
        // are 2 and 3. The inputs must not outnumber the columns of an IfPart.
        for (int column = inputCount - 1, rest = rule; column >= 0; --column, rest /= termCount)
            sum += conditions[column] = static_cast<uint8_t>(rest % termCount + 1);
        // The output term is the mean of the conditions, with halves rounded up: 2 and 3 add up to
        // 5, and (5 + 1) / 2 gives 3. A mean of term numbers lies in 1..termCount, so the term
        // exists.
        AddRule(block, conditions, (sum + inputCount / 2) / inputCount);
    }
}

namespace {

// Holds the project and the traits by reference, so both must outlive it.
class RandomMaker {
public:
    RandomMaker(Project& project, uint32_t seed, const RandomTraits& traits)
        : project_(project), traits_(traits), random_(seed) {}

    void Make();

private:
    // The standard distributions differ between libraries; the engine's raw output does not.
    int Between(int low, int high) { return low + static_cast<int>(random_() % (high - low + 1)); }
    bool OneIn(int count) { return Between(1, count) == 1; }
    // The list must not be empty, as Between(0, -1) would take a remainder by 0; this holds for
    // the lists in the traits too. An item listed twice comes up twice as often.
    template <class Item>
    Item Pick(const std::vector<Item>& items) {
        return items[Between(0, static_cast<int>(items.size()) - 1)];
    }

    LingVar& MakeVariable(const std::string& name, ItfcKind kind, ItfcMethod method);
    void MakeTerms(LingVar& variable);
    std::vector<double> Positions(const LingVar& variable, int count);
    std::vector<TermPoint> Trapezoid(const LingVar& variable, double height);
    std::vector<TermPoint> Polyline(const LingVar& variable);
    std::vector<LingVar*> SomeOf(const std::vector<LingVar*>& variables);
    void MakeBlock(const std::vector<LingVar*>& inputs, const std::vector<LingVar*>& outputs);

    Project& project_;
    const RandomTraits& traits_;
    std::mt19937 random_;
};

void RandomMaker::Make() {
    std::vector<LingVar*> sources;
    for (int i = 1, count = Between(1, 3); i <= count; ++i)
        sources.push_back(&MakeVariable("in" + std::to_string(i), ITFC_KIND_INPUT, Pick(traits_.inputMethods)));

    std::vector<LingVar*> outputs;
    for (int i = 1, count = Between(1, 4); i <= count; ++i) {
        ItfcMethod method = Pick(traits_.outputMethods);
        // Keeps `outputs` from being empty. The blocks below need an output to conclude on, and
        // SomeOf needs one to pick.
        if (i == 1 && method == ITFC_OUT_FORCE)
            method = ITFC_OUT_COM;
        LingVar& output = MakeVariable("out" + std::to_string(i), ITFC_KIND_OUTPUT, method);
        if (method != ITFC_OUT_FORCE)
            outputs.push_back(&output);
    }

    for (int i = 1, count = traits_.chains ? Between(0, 2) : 0; i <= count; ++i) {
        LingVar& intermediate = MakeVariable("mid" + std::to_string(i), ITFC_KIND_NONE, ITFC_METHOD_NONE);
        MakeBlock(SomeOf(sources), {&intermediate});
        // Joins the sources only after its own block is made. A block thus reads inputs and
        // earlier intermediates alone, and no loop can arise.
        sources.push_back(&intermediate);
    }
    // This block reads all the sources and writes all the outputs but the FORCE ones, so none of
    // them is left without a block.
    MakeBlock(sources, outputs);
    if (OneIn(3))
        MakeBlock(SomeOf(sources), SomeOf(outputs));
}

LingVar& RandomMaker::MakeVariable(const std::string& name, ItfcKind kind, ItfcMethod method) {
    LingVar& variable = AddVariable(project_, name, kind, method);
    const int top = MaxCodeOf(project_.options.baseType);
    variable.min = Between(-20, 20) * 2.5;
    variable.max = variable.min + Between(1, 40) * 5;
    variable.defaultOutput = variable.min + (variable.max - variable.min) * Between(0, 4) / 4;
    // Each end of the code range is moved inwards half of the time, the lower by up to an eighth
    // and the upper by up to a quarter. With a top of 255 that is 1..31 and 192..255, so the range
    // stays wide enough for the sixteenths in Positions.
    variable.minDef = static_cast<uint16_t>(OneIn(2) ? 0 : Between(1, top / 8));
    variable.maxDef = static_cast<uint16_t>(OneIn(2) ? top : Between(top - top / 4, top));
    // The terms come last because their points are placed between minDef and maxDef.
    if (method != ITFC_OUT_FORCE)
        MakeTerms(variable);
    return variable;
}

void RandomMaker::MakeTerms(LingVar& variable) {
    const bool isOutput = variable.kind == ITFC_KIND_OUTPUT;
    const bool onlyTrapezoids = OneIn(2);
    // Numbers by the terms already there, so the negative ones further down carry on the count.
    const auto nextName = [&] { return "t" + std::to_string(LvGetTermCount(variable) + 1); };

    for (int count = isOutput && OneIn(8) ? 9 : Between(2, 5); count > 0; --count) {
        TermShape shape;
        if (!onlyTrapezoids && traits_.sShapes && OneIn(3))
            shape = {SHAPE_S, Between(13, 115) / 128.0};
        // Outputs keep to trapezoids, in the second case with a height of 0.5, 0.75 or 1. Other
        // variables, intermediate ones among them, get a free polyline there.
        if (onlyTrapezoids || OneIn(2))
            AddTerm(variable, nextName(), Trapezoid(variable, 1), shape);
        else
            AddTerm(variable, nextName(), isOutput ? Trapezoid(variable, Between(2, 4) / 4.0) : Polyline(variable),
                    shape);
    }
    for (int count = variable.method == ITFC_OUT_HYPERCOM ? Between(0, 2) : 0; count > 0; --count)
        AddTerm(variable, nextName(), Trapezoid(variable, 1), {SHAPE_LINEAR_NEGATIVE});
    if (variable.method == ITFC_IN_CMBF && traits_.inverseTerms && OneIn(2))
        LvAddInverseTerm(variable, *Pick(variable.terms));
}

// The two ends of the code range with `count` places between them, no two closer than a sixteenth of the range.
std::vector<double> RandomMaker::Positions(const LingVar& variable, int count) {
    std::vector<int> marks = {0, 16};
    // A mark that is already taken is drawn again. Only 15 places lie between the ends, so a
    // higher count would loop forever; the callers ask for six at most. Over 0..1000 the marks 0,
    // 4 and 16 become 0, 250 and 1000.
    while (std::ssize(marks) < count + 2) {
        const int mark = Between(1, 15);
        if (std::ranges::count(marks, mark) == 0)
            marks.push_back(mark);
    }
    std::ranges::sort(marks);
    std::vector<double> positions;
    for (int mark : marks)
        positions.push_back(variable.minDef + (variable.maxDef - variable.minDef) * mark / 16);
    return positions;
}

std::vector<TermPoint> RandomMaker::Trapezoid(const LingVar& variable, double height) {
    const std::vector<std::vector<double>> outlines = {{1, 1, 0, 0},    {0, 0, 1, 1},       {0, 1, 0},
                                                       {0, 0, 1, 0, 0}, {0, 0, 1, 1, 0, 0}, {0, 1, 1, 0}};
    const std::vector<double> outline = Pick(outlines);
    std::vector<TermPoint> points;
    // The ends come on top of the count, hence the 2 taken off. The number of points so far is the
    // index of the outline value that belongs to this x.
    for (double x : Positions(variable, static_cast<int>(outline.size()) - 2))
        points.push_back({x, outline[points.size()] * height});
    return points;
}

std::vector<TermPoint> RandomMaker::Polyline(const LingVar& variable) {
    std::vector<TermPoint> points;
    for (double x : Positions(variable, Between(1, 6)))
        points.push_back({x, Between(0, 4) / 4.0});
    // All the draws could be 0, which would leave a term that nothing fulfils. Positions gives at
    // least three places here, so the second point exists.
    points[1].y = 0.75;
    return points;
}

std::vector<LingVar*> RandomMaker::SomeOf(const std::vector<LingVar*>& variables) {
    // One variable is in for certain, so the result is not empty. The others are tossed for, and
    // the order of the list stays.
    const LingVar* certain = Pick(variables);
    std::vector<LingVar*> some;
    for (LingVar* variable : variables) {
        if (variable == certain || OneIn(2))
            some.push_back(variable);
    }
    return some;
}

void RandomMaker::MakeBlock(const std::vector<LingVar*>& inputs, const std::vector<LingVar*>& outputs) {
    RuleBlock& block = AddBlock(project_, inputs, outputs);
    block.aggregation.op = Pick(traits_.operators);
    // A third of the blocks get a parameter strictly between 0 and 1. For the rest the bool turns
    // into 1 or 0, so the two extremes come up often.
    block.aggregation.par = OneIn(3) ? Between(1, 127) / 128.0 : OneIn(3);
    if (traits_.boundedSums && OneIn(4))
        block.resultAggr = RESULT_AGGR_BSUM;

    const bool fullSupport = OneIn(2);
    IfPart conditions = {};
    // Counts attempts, not rules, since repeats are dropped below. The outputs take turns, and the
    // first attempt for an output can't be a repeat, so each gets a rule.
    for (int rule = 0, count = Between(4, 8) * static_cast<int>(outputs.size()); rule < count; ++rule) {
        // Now and then the IF part stays, which makes a group of several conclusions.
        if (rule == 0 || !OneIn(4)) {
            // One column is always asked, so that no rule has an empty IF part.
            const int certain = Between(0, static_cast<int>(inputs.size()) - 1);
            for (int column = 0; column < std::ssize(inputs); ++column) {
                const bool asked = column == certain || OneIn(2);
                conditions[column] = static_cast<uint8_t>(asked ? Between(1, LvGetTermCount(*inputs[column])) : 0);
            }
        }
        const int output = rule % static_cast<int>(outputs.size());
        const int term = Between(1, LvGetTermCount(*outputs[output]));
        const double dos = fullSupport ? 1 : Between(0, 128) / 128.0;
        // The support is left out of the comparison: two rules that differ only in it count as the
        // same, and the first stays.
        const auto same = [&](const Rule& r) {
            return r.ifPart == conditions && r.output == output && r.outputTerm == term;
        };
        if (std::ranges::none_of(block.rules, same))
            AddRule(block, conditions, term, dos, output);
    }
}

}  // namespace

void MakeRandomProject(Project& project, uint32_t seed, const RandomTraits& traits) {
    RandomMaker(project, seed, traits).Make();
}

}  // namespace qv
