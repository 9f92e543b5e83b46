/*
 * Decides where the rule block wizard goes on Next and Back and supplies numbers for term
 * positions and weights. The influence page is shown once for each pair of input and output, so a
 * place holds the pair and a step count beside the page. Next and Back return a new place and
 * leave the old one unchanged.
 */
#include "editors/rules/logic/wizard_steps.h"

#include <algorithm>

#include "editors/rules/logic/scroll_codes.h"
#include "model/records/ling_var.h"

namespace qv {
namespace {

constexpr int kWeightLimit = 100;
constexpr int kWeightLine = 5;
constexpr int kWeightPage = 50;

RbWizPlace At(RbWizPlace place, RbWizPage page) {
    place.page = page;
    return place;
}

}  // namespace

RbWizPlace RbWizNext(const RbWizPlace& place, const RbWizShape& shape) {
    switch (place.page) {
    case RbWizPage::Variables: return At(place, RbWizPage::Operators);
    case RbWizPage::Operators: return At(place, shape.generateRules ? RbWizPage::Influences : RbWizPage::Comment);
    // The input runs fastest: with 3 inputs and 2 outputs, input 2 of output 0 is followed by
    // input 0 of output 1, and input 2 of output 1 by the comment page.
    case RbWizPage::Influences: {
        RbWizPlace next = place;
        if (next.input + 1 < shape.inputs) {
            ++next.input;
        } else if (next.output + 1 < shape.outputs) {
            ++next.output;
            next.input = 0;
        } else {
            return At(place, RbWizPage::Comment);
        }
        ++next.steps;
        return next;
    }
    case RbWizPage::Comment: return place;
    }
    return place;
}

RbWizPlace RbWizBack(const RbWizPlace& place, const RbWizShape& shape) {
    switch (place.page) {
    case RbWizPage::Variables: return place;
    case RbWizPage::Operators: return At(place, RbWizPage::Variables);
    case RbWizPage::Influences: {
        // `steps` counts the moves made between pairs, so at 0 Back leaves the page. The comment
        // page keeps the pair, so Back from there reopens the last one.
        if (place.steps == 0)
            return At(place, RbWizPage::Operators);
        RbWizPlace back = place;
        if (back.input > 0) {
            --back.input;
        } else if (back.output > 0) {
            --back.output;
            back.input = std::max(shape.inputs - 1, 0);
        }
        --back.steps;
        return back;
    }
    case RbWizPage::Comment: return At(place, shape.generateRules ? RbWizPage::Influences : RbWizPage::Operators);
    }
    return place;
}

bool RbWizCanGoBack(const RbWizPlace& place, bool newBlock) {
    if (newBlock)
        return place.page != RbWizPage::Variables;
    return !(place.page == RbWizPage::Influences && place.output == 0 && place.input == 0);
}

std::vector<std::vector<double>> RbWizTermPositions(const RuleBlock& block) {
    std::vector<std::vector<double>> positions;
    for (const LingVar* input : block.inputs) {
        const int count = LvGetTermCount(*input);
        std::vector<double>& row = positions.emplace_back();
        // Spreads the terms evenly over -1 to 1: three give -1, 0, 1. A lone term sits at 0, which
        // also avoids dividing by zero.
        for (int term = 0; term < count; ++term)
            row.push_back(count > 1 ? 2.0 * term / (count - 1) - 1.0 : 0.0);
    }
    return positions;
}

// Each step is limited only on the side it moves to, so `weight` must already lie within the
// limits: 98 plus a line gives 103, cut to 100.
std::optional<int> RbWizWeightScroll(int weight, int code, int thumb) {
    switch (code) {
    case kLineLeft: return std::max(weight - kWeightLine, -kWeightLimit);
    case kLineRight: return std::min(weight + kWeightLine, kWeightLimit);
    case kPageLeft: return std::max(weight - kWeightPage, -kWeightLimit);
    case kPageRight: return std::min(weight + kWeightPage, kWeightLimit);
    case kThumbPosition:
    case kThumbTrack: return thumb;
    case kLeft: return -kWeightLimit;
    case kRight: return kWeightLimit;
    default: return std::nullopt;
    }
}

}  // namespace qv
