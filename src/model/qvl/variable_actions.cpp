#include "model/qvl/variable_actions.h"

#include <cmath>

#include "engine/api/profile_codes.h"
#include "model/project/usable_range.h"
#include "model/records/grid.h"
#include "model/records/term_layout.h"
#include "model/records/variable_list.h"
#include "qvl_grammar.h"
#include "resources/ids/project_file.h"
#include "resources/ids/records.h"

namespace qv {
namespace {

constexpr double kDefaultOutput = -10000.0;  // Below the default range, so that it becomes the minimum.
constexpr size_t kMaxPointsInFile = 256;

constexpr double kSmallSParameter = 0.1;

struct CodeRange {
    long long min;
    long long max;
};

CodeRange FitCodeRange(CodeRange codes, CodeRange limits) {
    codes.min = std::clamp(codes.min, limits.min, limits.max);
    if (codes.max <= limits.min || codes.max > limits.max)
        codes.max = limits.max;
    if (codes.min < codes.max)
        return codes;
    return codes.min == 0 ? CodeRange{0, 1} : CodeRange{codes.min - 1, codes.min};
}

// The nudge keeps 0.57, which is stored as 0.56999..., from becoming 0.5699.
double CutToFourDecimals(double value) {
    return std::floor(value * 10000 + 1e-6) / 10000;
}

}  // namespace

void VariableActions::Begin(std::string_view name) {
    state_.context.onProgress(IDS_PROGRESS_VARIABLE, ++count_);
    limitReached_ = limitReached_ || !LvListCheckLimit(state_.project);
    resolution_ = {};
    tally_ = {};
    term_ = nullptr;

    variable_ = LvCreate(state_.project);
    LvSetName(*variable_, state_.NewName(name));
    LvSetRange(*variable_, variable_->minDef, variable_->maxDef, variable_->minDef, variable_->maxDef, kDefaultOutput);
}

void VariableActions::SetBaseVar(std::string_view text) {
    if (text.size() > kMaxNameLength)
        state_.Report(IDS_QVL_NAME_CUT);
    LvSetBaseVar(*variable_, state_.Text(text));
}

void VariableActions::SetRange(double min, double max, long long minDef, long long maxDef, double defaultOutput) {
    if (!IsUsableRange(min, max))
        return state_.Report(IDS_QVL_BAD_VARIABLE);

    // This shell writes only code ranges that fit, so for its own files the fitting changes nothing unless they are
    // damaged.
    const CodeRange codes =
        FitCodeRange({minDef, maxDef}, {state_.Limit(RESTR_MINBVCODE), state_.Limit(RESTR_MAXBVCODE)});
    LvSetRange(*variable_, min, max, static_cast<uint16_t>(codes.min), static_cast<uint16_t>(codes.max), defaultOutput);
}

void VariableActions::End() {
    const std::shared_ptr<LingVar> variable = std::move(variable_);
    if (limitReached_)
        return;
    if (!tally_.anyNonNegative && LvClearNegativeShapes(*variable, false))
        state_.Report(IDS_LAST_POSITIVE_TERM_STAYS);
    if (LvListFindByName(state_.project, variable->name))
        return;

    LvSetResolution(*variable, resolution_.x, resolution_.y, resolution_.snap, resolution_.show);
    LvTermPointsToCode(*variable);
    if (tally_.needsSorting)
        LvSortTerms(*variable);
    LvListInsert(variable);
}

void VariableActions::SetColour(Colour colour) {
    (term_ ? term_->colour : variable_->colour) = colour;
}

void VariableActions::SetDdeConnect(bool on) {
    Dde().SetConnect(on);
}

void VariableActions::SetDdeText(int keyword, std::string_view text) {
    DdeLink& dde = Dde();
    (keyword == TOKEN_DDESERVER  ? dde.server
     : keyword == TOKEN_DDETOPIC ? dde.topic
                                 : dde.item) = text.substr(0, text.find('\0'));
}

void VariableActions::BeginTerm() {
    term_ = tally_.refused || limitReached_ ? nullptr : LvAddTerm(*variable_);
    inverse_ = nullptr;
    if (!term_) {
        tally_.refused = true;
        term_ = &surplusTerm_;
    }
    // A term that is left without points gets the default ones when the others are converted.
    term_->points.clear();
}

void VariableActions::SetTermName(std::string_view name) {
    TermSetName(*term_, state_.NewName(name));
}

void VariableActions::SetTermParamStr(std::string_view text) {
    TermSetParamStr(*term_, state_.Text(text));
}

void VariableActions::SetTermPoints() {
    if (points.size() > kMaxPointsInFile)
        state_.Report(IDS_QVL_TOO_MANY_POINTS);
    if (std::ranges::is_sorted(points, {}, &TermPoint::x))
        term_->points = std::move(points);
    else
        state_.Report(IDS_QVL_BAD_TERM);
}

void VariableActions::SetTermLearnRange(double low, double high) {
    term_->learnRange = {true, low, high};
}

void VariableActions::SetTermShape(ShapeKind kind, double parameter) {
    TermSetShape(*term_, {kind, parameter});
}

void VariableActions::SetTermSShape(double parameter) {
    if (term_ == &surplusTerm_)
        return;
    if (parameter <= 0 || parameter > kMostSParameter) {
        state_.project.prompter().Error(IDS_QVL_BAD_S_PARAMETER, {term_->name, variable_->name});
        parameter = parameter > kMostSParameter ? kMostSParameter : kSmallSParameter;
    }
    SetTermShape(SHAPE_S, CutToFourDecimals(parameter));
}

void VariableActions::AddInverseTerm() {
    if (inverse_ || term_ == &surplusTerm_)
        return;
    inverse_ = LvAddInverseTerm(*variable_, *term_);
    if (inverse_)
        tally_.needsSorting = true;
    else
        state_.Report(IDS_QVL_NO_INVERSE_TERM);
}

void VariableActions::EndTerm() {
    // Without a name, the term could not be written back.
    if (term_->name.empty())
        TermSetName(*term_, LvFreeTermName(*variable_, LvGetOrdinaryTermCount(*variable_)));
    if (term_ != &surplusTerm_)
        TallyShape();

    // The items come in any order, so the inverse term may have been made too early to take after its base.
    if (inverse_) {
        TermSetInverseName(*inverse_, *term_);
        inverse_->colour = term_->colour;
        if (LvFindBaseTerm(*variable_, *inverse_) != term_ || LvFindInverseTerm(*variable_, *term_) != inverse_) {
            LvRemoveTerm(*variable_, *inverse_);
            state_.Report(IDS_QVL_NO_INVERSE_TERM);
        }
    }
    term_ = nullptr;
}

void VariableActions::TallyShape() {
    if (TermIsNegative(*term_)) {
        tally_.anyNegative = true;
    } else {
        tally_.anyNonNegative = true;
        tally_.needsSorting |= tally_.anyNegative;
    }
}

}  // namespace qv
