/*
 * Builds each variable apart from the project's list and inserts it only in End, once its range,
 * grid and terms are known. Begin starts one, BeginTerm to EndTerm fill its terms through term_,
 * and End turns the points read into codes. What the fitting changed is found by comparing copies
 * of the values read with the values the codes stand for, and is reported with the line it came
 * from. EndRead repeats this for variables already in the project when options arrived after them.
 */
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

constexpr double kSmallSParameter = 0.1;

struct CodeRange {
    long long min;
    long long max;
};

// The result has min below max. With limits 0 to 255, 0 to 65535 becomes 0 to 255, 5 to 5 becomes
// 4 to 5, and 300 to 400 is first clamped to 255 to 255 and then becomes 254 to 255.
CodeRange FitCodeRange(CodeRange codes, CodeRange limits) {
    codes.min = std::clamp(codes.min, limits.min, limits.max);
    // A max at or under the lower limit gives way to the upper one. So a min on the lower limit
    // has room above it, and min - 1 below stays within limits that span more than one code.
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

std::string Number(double value) {
    return Format("%g", value);
}

// Whether fitting moved a value by more than it moves whatever the file holds: to the nearest of the steps that the
// codes can tell apart. A file that this shell wrote is on those steps, give or take what its decimals lose.
bool MovedBeyond(double read, double now, double step) {
    // Written as a negated <=, so a NaN counts as moved. With a step of 0.5, a shift of 0.25
    // passes and one of 0.3 is reported; the last term allows for rounding.
    return !(std::abs(now - read) <= step * 0.5000001 + 1e-12 * (std::abs(now) + std::abs(read)));
}

bool Reshaped(const LingVar& variable, const std::vector<TermPoint>& read, const std::vector<TermPoint>& codes,
              double xStep, double yStep) {
    if (read.size() != codes.size())
        return true;
    for (size_t at = 0; at < read.size(); ++at) {
        const TermPoint now = LvPointFromCode(variable, codes[at]);
        if (MovedBeyond(read[at].x, now.x, xStep) || MovedBeyond(read[at].y, now.y, yStep))
            return true;
    }
    return false;
}

}  // namespace

void VariableActions::Begin(std::string_view name) {
    state_.context.onProgress(IDS_PROGRESS_VARIABLE, ++count_);
    // Once the limit is hit it holds for the rest of the file: later variables are still built, to
    // give the actions an object, but End drops them.
    limitReached_ = limitReached_ || !LvListCheckLimit(state_.project);
    resolution_ = {};
    resolutionLine_ = 0;
    codesFitted_ = false;
    changes_.clear();
    pointLines_.clear();
    tally_ = {};
    term_ = nullptr;

    variable_ = LvCreate(state_.project);
    LvSetName(*variable_, state_.NewName(name));
    // Until SetRange succeeds, values and codes are the same numbers.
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
    codesFitted_ = codes.min != minDef || codes.max != maxDef;
    // Held back in changes_, since End may drop the variable and its messages with it.
    if (codesFitted_)
        changes_.push_back({state_.tokens.line(),
                            IDS_QVL_CODES_FITTED,
                            {variable_->name, Format("%lld", minDef), Format("%lld", maxDef), Format("%lld", codes.min),
                             Format("%lld", codes.max)}});
}

void VariableActions::SetResolution() {
    // Only remembered here; End applies it. The line doubles as a flag, 0 meaning that the file
    // gave no grid.
    resolution_ = grid;
    resolutionLine_ = state_.tokens.line();
}

void VariableActions::End() {
    // Leaves variable_ null; on the early returns below, the variable does not reach the project's
    // list.
    const std::shared_ptr<LingVar> variable = std::move(variable_);
    if (limitReached_)
        return;
    if (!tally_.anyNonNegative && LvClearNegativeShapes(*variable, false))
        state_.Report(IDS_LAST_POSITIVE_TERM_STAYS);
    // The first variable of a name wins; a later one is dropped and its held changes go
    // unreported.
    if (LvListFindByName(state_.project, variable->name))
        return;

    LvSetResolution(*variable, resolution_.x, resolution_.y, resolution_.snap, resolution_.show);
    ReportFittedGrid(*variable);
    for (QvlMessage& change : changes_)
        state_.result.messages.push_back(std::move(change));
    std::vector<PointsRead> read;
    for (const auto& [term, line] : pointLines_) {
        // The conversion below overwrites the points with codes, so the values read are copied
        // first. Terms without points have nothing to compare.
        if (!term->points.empty())
            read.push_back({term, line, term->points});
    }
    const std::vector<const Term*> replaced = LvTermPointsToCode(*variable);
    ReportFittedTerms(*variable, read, replaced);
    if (tally_.needsSorting)
        LvSortTerms(*variable);
    LvListInsert(variable);
}

void VariableActions::EndRead() {
    if (!state_.optionsAfterVariables)
        return;
    const unsigned line = state_.tokens.line();
    for (LingVar* variable : state_.project.variables()) {
        const int minDef = variable->minDef;
        const int maxDef = variable->maxDef;
        // The points are codes already, so they are turned back into values before LvAdaptToTarget
        // can change the code range. The current grid stands in for the one read.
        resolution_ = {.x = variable->xGrid, .y = variable->yGrid};
        std::vector<PointsRead> read;
        for (const auto& term : variable->terms) {
            std::vector<TermPoint> points;
            for (const TermPoint& code : term->points)
                points.push_back(LvPointFromCode(*variable, code));
            read.push_back({term.get(), line, std::move(points)});
        }
        LvAdaptToTarget(*variable);
        if (variable->minDef != minDef || variable->maxDef != maxDef)
            state_.Report(line, IDS_QVL_CODES_FITTED,
                          {variable->name, std::to_string(minDef), std::to_string(maxDef),
                           std::to_string(variable->minDef), std::to_string(variable->maxDef)});
        resolutionLine_ = line;
        // Makes ReportFittedTerms judge by the finest code range rather than the adapted one.
        codesFitted_ = true;
        ReportFittedGrid(*variable);
        ReportFittedTerms(*variable, read, {});
    }
}

void VariableActions::SetColour(Colour colour) {
    (term_ ? term_->colour : variable_->colour) = colour;
}

void VariableActions::SetDdeConnect(bool on) {
    Dde().SetConnect(on);
}

// Keeps the raw bytes up to a NUL; unlike Text, it does not convert them. A keyword other than the
// server's or the topic's sets the item.
void VariableActions::SetDdeText(int keyword, std::string_view text) {
    DdeLink& dde = Dde();
    (keyword == TOKEN_DDESERVER  ? dde.server
     : keyword == TOKEN_DDETOPIC ? dde.topic
                                 : dde.item) = text.substr(0, text.find('\0'));
}

void VariableActions::BeginTerm() {
    // After one refusal the variable's later terms go to surplusTerm_ as well, so the actions for
    // a term need no null check.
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
    // Equal x values pass, which allows a vertical edge. A refused list leaves the term's points
    // as they were.
    if (!std::ranges::is_sorted(points, {}, &TermPoint::x))
        return state_.Report(IDS_QVL_BAD_TERM);
    term_->points = std::move(points);
    if (term_ == &surplusTerm_)
        return;
    // Each term has one entry: a second list of points updates the line and does not lead to a
    // second report.
    const auto known = std::ranges::find(pointLines_, term_, &std::pair<const Term*, unsigned>::first);
    if (known != pointLines_.end())
        known->second = state_.tokens.line();
    else
        pointLines_.emplace_back(term_, state_.tokens.line());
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
    // After an error box, 0 or less becomes 0.1 and anything above kMostSParameter becomes that
    // maximum.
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

// The order matters: the term gets its name first, then the inverse term derives its own from it.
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
        // Base and inverse must find each other; if either lookup leads elsewhere, the inverse
        // term is removed again and reported.
        if (LvFindBaseTerm(*variable_, *inverse_) != term_ || LvFindInverseTerm(*variable_, *term_) != inverse_) {
            LvRemoveTerm(*variable_, *inverse_);
            state_.Report(IDS_QVL_NO_INVERSE_TERM);
        }
    }
    // With no term open, SetColour goes to the variable again.
    term_ = nullptr;
}

void VariableActions::ReportFittedGrid(const LingVar& variable) {
    if (resolutionLine_ == 0)
        return;
    const LvGridWork work = LvGetGridWork(variable);
    // A grid finer than the smallest step is that step in effect.
    const auto fitted = [](double read, double now, double smallest) {
        // With a smallest step of 0.5, a grid read as 0.1 and fitted to 0.5 is not reported.
        return MovedBeyond(std::max(read, smallest), now, smallest);
    };
    if (fitted(resolution_.x, variable.xGrid, work.minXStep) || fitted(resolution_.y, variable.yGrid, work.minYStep))
        state_.Report(resolutionLine_, IDS_QVL_GRID_FITTED,
                      {variable.name, Number(resolution_.x), Number(resolution_.y), Number(variable.xGrid),
                       Number(variable.yGrid)});
}

void VariableActions::ReportFittedTerms(const LingVar& variable, const std::vector<PointsRead>& read,
                                        const std::vector<const Term*>& replaced) {
    const size_t limit = state_.Limit(RESTR_TERMPOINTS);
    const LvGridWork work = LvGetGridWork(variable);
    // Points in a code range that had to be made anew are judged by the finest one.
    const double xStep =
        codesFitted_ ? state_.project.limits().MinGrid(variable.min, variable.max, state_.Limit(RESTR_MINBVCODE),
                                                       state_.Limit(RESTR_MAXBVCODE))
                     : work.minXStep;
    for (const PointsRead& term : read) {
        const std::vector<std::string> names = {term.term->name, variable.name};
        // The first case that holds is the only one reported, so an entry gets at most one
        // message. Replaced points come first, as they no longer derive from those read.
        if (std::ranges::count(replaced, term.term)) {
            state_.Report(term.line, IDS_QVL_TERM_DEFAULT_POINTS, names);
        } else if (term.points.size() > limit) {
            state_.Report(
                term.line, IDS_QVL_TOO_MANY_POINTS,
                {names[0], names[1], std::to_string(term.points.size()), std::to_string(term.term->points.size())});
        } else if (Reshaped(variable, term.points, term.term->points, xStep, work.minYStep)) {
            state_.Report(term.line, IDS_QVL_TERM_FITTED, names);
        }
    }
}

// Sorting is needed once a non-negative term follows a negative one: positive then negative leaves
// the flag alone, negative then positive sets it.
void VariableActions::TallyShape() {
    if (TermIsNegative(*term_)) {
        tally_.anyNegative = true;
    } else {
        tally_.anyNonNegative = true;
        tally_.needsSorting |= tally_.anyNegative;
    }
}

}  // namespace qv
