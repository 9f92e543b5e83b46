// The parser's actions for LVAR and TERM blocks.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/qvl/read_state.h"

namespace qv {

// A variable joins the project at the end of its block. One that is over the limit, or has a name that is taken, is
// read like any other and then dropped.
class VariableActions {
public:
    explicit VariableActions(ReadState& state) : state_(state) {}

    void Begin(std::string_view name);
    void SetBaseVar(std::string_view text);
    void SetRange(double min, double max, long long minDef, long long maxDef, double defaultOutput);
    void SetResolution();
    void SetExplanation(const std::string& text) { variable_->explanation = text; }
    void SetComment(const std::string& text) { variable_->comment = text; }
    void End();
    // Reading stopped, or came to its end. A damaged file can bring its options only after some variables, which
    // are then fitted to them as to any change of the options.
    void EndRead();

    // These three act on the term while a TERM block is open, else on the variable.
    void SetColour(Colour colour);
    void SetDdeConnect(bool on);
    void SetDdeText(int keyword, std::string_view text);

    void BeginTerm();
    void SetTermName(std::string_view name);
    void SetTermParamStr(std::string_view text);
    void SetTermPoints();
    void SetTermLearnRange(double low, double high);
    void SetTermShape(ShapeKind kind, double parameter = kEvenSParameter);
    void SetTermSShape(double parameter);
    void AddInverseTerm();
    void EndTerm();

    // Filled by the grammar for SetResolution and SetTermPoints.
    struct Grid {
        double x = 0;
        double y = 1;
        bool show = false;
        bool snap = false;
    };
    Grid grid;
    std::vector<TermPoint> points;

private:
    // What is known of the terms of the current variable.
    struct TermTally {
        bool refused = false;
        bool anyNegative = false;
        bool anyNonNegative = false;
        bool needsSorting = false;
    };

    // The points of a term as the file gave them.
    struct PointsRead {
        const Term* term;
        unsigned line;
        std::vector<TermPoint> points;
    };

    DdeLink& Dde() { return term_ ? term_->dde : variable_->dde; }
    void TallyShape();
    // The variable's grid and terms, where they had to be fitted, are named in the error list.
    void ReportFittedGrid(const LingVar& variable);
    void ReportFittedTerms(const LingVar& variable, const std::vector<PointsRead>& read,
                           const std::vector<const Term*>& replaced);

    ReadState& state_;
    int count_ = 0;
    bool limitReached_ = false;
    std::shared_ptr<LingVar> variable_;
    Grid resolution_;                  // Applied last, since it must fit the range.
    unsigned resolutionLine_ = 0;      // 0 when the file gave no resolution
    bool codesFitted_ = false;         // The file's code range could not be kept.
    std::vector<QvlMessage> changes_;  // Listed once the variable joins the project.
    std::vector<std::pair<const Term*, unsigned>> pointLines_;
    TermTally tally_;
    Term* term_ = nullptr;
    Term* inverse_ = nullptr;
    Term surplusTerm_;  // Takes the items of the terms that are over the limit.
};

}  // namespace qv
