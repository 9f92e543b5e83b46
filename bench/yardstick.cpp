/*
 * Computes a fuzzy controller in the plainest way, as the reference for speed and results. The
 * constructor flattens the project into arrays of triangles, centres and rules, and Run() then
 * goes from input degrees through the rules to a weighted mean. Run() works in buffers that belong
 * to the object, so one object cannot serve two passes at once.
 */
#include "yardstick.h"

#include <algorithm>

namespace qv::bench {

Yardstick::Yardstick(const Project& project) {
    const RuleBlock& block = *project.ruleBlocks().front();
    inputCount_ = static_cast<int>(block.inputs.size());
    // The output's term count also serves as the stride through the input terms, so each input
    // must have as many terms as the output.
    termCount_ = static_cast<int>(block.outputs.front()->terms.size());
    for (const LingVar* input : block.inputs) {
        for (const auto& term : input->terms)
            terms_.push_back(TriangleOf(*term));
    }
    for (const auto& term : block.outputs.front()->terms)
        centres_.push_back(TriangleOf(*term).peak);
    for (const Rule& rule : block.rules) {
        PlainRule& plain = rules_.emplace_back(PlainRule{{}, rule.outputTerm - 1, rule.dos});
        // Terms count from 1 in a rule. With 5 terms, term 3 of input 1 becomes slot 1 * 5 + 3 - 1
        // = 7.
        for (int input = 0; input < inputCount_; ++input)
            plain.conditions[input] = input * termCount_ + rule.ifPart[input] - 1;
    }
    degrees_.resize(terms_.size());
    results_.resize(centres_.size());
}

Yardstick::Triangle Yardstick::TriangleOf(const Term& term) {
    const auto peak = std::ranges::max_element(term.points, {}, &TermPoint::y);
    // A peak at the first or last point has no neighbour there, so that side gets a width of zero.
    return {(peak == term.points.begin() ? peak : peak - 1)->x, peak->x,
            (peak + 1 == term.points.end() ? peak : peak + 1)->x};
}

double Yardstick::Run(const unsigned short* inputs) {
    for (int input = 0, slot = 0; input < inputCount_; ++input) {
        const double x = inputs[input];
        for (int term = 0; term < termCount_; ++term, ++slot) {
            const auto [left, peak, right] = terms_[slot];
            if (x < left || x > right)
                degrees_[slot] = 0;
            else if (x == peak)
                degrees_[slot] = 1;
            else
                degrees_[slot] = x < peak ? (x - left) / (peak - left) : (right - x) / (right - peak);
        }
    }
    // The strengths of the previous pass would otherwise survive in the maximum below.
    std::ranges::fill(results_, 0.0);
    for (const PlainRule& rule : rules_) {
        double degree = 1;
        for (int input = 0; input < inputCount_; ++input)
            degree = std::min(degree, degrees_[rule.conditions[input]]);
        // Among rules with the same conclusion the strongest counts; they do not add up.
        results_[rule.conclusion] = std::max(results_[rule.conclusion], degree * rule.support);
    }
    double moment = 0;
    double weight = 0;
    for (int term = 0; term < termCount_; ++term) {
        moment += results_[term] * centres_[term];
        weight += results_[term];
    }
    // When no rule fires the weight is zero, and the result is 0 instead of a division by zero.
    return weight > 0 ? moment / weight : 0;
}

}  // namespace qv::bench
