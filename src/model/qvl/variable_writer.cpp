// The LVAR and TERM blocks.
#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "model/qvl/text_writer.h"
#include "model/records/grid.h"
#include "model/records/interface.h"
#include "model/records/project.h"

namespace qv {
namespace {

constexpr int kUsualDecimals = 6;
constexpr int kMostDecimals = 330;  // Enough for the smallest double.

bool IsWithin(const std::string& text, double value, double tolerance) {
    return std::abs(ParseReal(text).value_or(value) - value) <= tolerance;
}

std::string WithDecimalsFor(double value, double tolerance) {
    // A range that is symmetric about zero may put its centre a rounding error below it.
    if (std::abs(value) <= tolerance)
        value = 0;
    for (int decimals = kUsualDecimals;; ++decimals) {
        std::string text = Format("%.*f", decimals, value);
        if (decimals == kMostDecimals || IsWithin(text, value, tolerance))
            return text;
    }
}

// Writes values in a variable's base units: with six decimals, and with more only where six would read back as
// another range or another code.
class BaseValues {
public:
    explicit BaseValues(const LingVar& variable)
        : negligible_((variable.max - variable.min) * 1e-13), step_(LvGetGridWork(variable).minXStep) {}

    std::string Bound(double value) const { return WithDecimalsFor(value, negligible_); }

    // The reader snaps to multiples of the smallest step, which makes up for less than half of one.
    std::string Value(double value) const {
        // A grid line may lie exactly between two texts. The nudge keeps rounding errors from choosing, which would
        // change the file at every save.
        const double nudge = std::min(step_ * 1e-4, 1e-9);
        const std::string usual = Format("%f", std::abs(value) <= negligible_ ? 0.0 : value + nudge);
        return IsWithin(usual, value, step_ * 0.45) ? usual : WithDecimalsFor(value, step_ * 1e-3);
    }

private:
    double negligible_;
    double step_;
};

void WriteDde(QvlText& out, const DdeLink& dde, int indent, int keywordWidth) {
    if (dde.connect)
        out.Line("%*s%-*s= ON;", indent, "", keywordWidth, "DDECONNECT");
    for (const auto& [keyword, text] :
         {std::pair{"DDESERVER", dde.server}, {"DDETOPIC", dde.topic}, {"DDEITEM", dde.item}}) {
        if (!text.empty())
            out.Line("%*s%-*s=%s;", indent, "", keywordWidth, keyword, Without(';', text).c_str());
    }
}

void WritePoints(QvlText& out, const Term& term, const BaseValues& values) {
    std::string end = ";";
    if (const LearnRange& range = term.learnRange; range.open)
        end = Format(" : OPEN (%s, %s);", values.Value(range.low).c_str(), values.Value(range.high).c_str());

    for (const TermPoint& code : term.points) {
        const TermPoint point = LvPointFromCode(*term.owner, code);
        out.Line("          %-11s(%s, %f)%s", &code == &term.points.front() ? "POINTS   =" : "",
                 values.Value(point.x).c_str(), point.y, &code == &term.points.back() ? end.c_str() : ",");
    }
}

void QvlWriteTerm(QvlText& out, const Term& term, const BaseValues& values) {
    const LingVar& variable = *term.owner;
    out.Line("        TERM {");
    out.Line("          TERMNAME = %s;", term.name.c_str());
    if (ItfcIsFuzzy(variable) && !term.paramStr.empty())
        out.Line("          PARAMSTR = (%s);", out.Oem(term.paramStr, ')').c_str());
    WritePoints(out, term, values);
    if (term.shape.kind == SHAPE_S)
        out.Line("          SHAPE    = (S_SHAPE, PAR (%f));", term.shape.parameter);
    else
        out.Line("          SHAPE    = %s;", term.shape.kind == SHAPE_LINEAR ? "LINEAR" : "LINEAR_NEGATIVE");
    out.Line("          COLOR    = %s;", ColourText(term.colour).c_str());
    // The link sheet gives the terms of fuzzy outputs links as well as those of fuzzy inputs.
    if (ItfcIsFuzzy(variable))
        WriteDde(out, term.dde, 10, 10);
    if (LvFindInverseTerm(variable, term))
        out.Line("          INVERSE  = ON;");
    out.Line("        }");
}

void QvlWriteLvar(QvlText& out, const LingVar& variable) {
    const BaseValues values(variable);
    out.Line("      LVAR {");
    out.Line("        NAME       = %s;", variable.name.c_str());
    // A comment may follow the unit, so the unit must not seem to start one.
    out.Line("        BASEVAR    = %s;", ReplaceAll(out.Oem(variable.baseVar), "/*", "/x").c_str());
    out.Line("        LVRANGE    = MIN(%s), MAX(%s),", values.Bound(variable.min).c_str(),
             values.Bound(variable.max).c_str());
    out.Line("                     MINDEF(%u), MAXDEF(%u),", variable.minDef, variable.maxDef);
    out.Line("                     DEFAULT_OUTPUT(%s);", values.Value(variable.defaultOutput).c_str());
    out.Line("        RESOLUTION = XGRID(%s), YGRID(%f),", values.Value(variable.xGrid).c_str(), variable.yGrid);
    out.Line("                     SHOWGRID (%s), SNAPTOGRID(%s);", OnOff(variable.showGrid),
             OnOff(variable.snapToGrid));
    out.QvlWriteCommentBlock(variable.explanation, "EXPLANATION", 10);
    out.QvlWriteCommentBlock(variable.comment, "COMMENTTEXT", 10);
    out.Line("        COLOR      = %s;", ColourText(variable.colour).c_str());
    if (!ItfcIsNonCrisp(variable))
        WriteDde(out, variable.dde, 8, 11);
    for (const auto& term : variable.terms) {
        if (!TermIsInverse(*term) && ItfcGetMethod(variable) != ITFC_OUT_FORCE)
            QvlWriteTerm(out, *term, values);
    }
    out.Line("      }  /* LVAR */");
}

}  // namespace

void QvlWriteLvars(QvlText& out, const Project& project) {
    for (const LingVar* variable : project.variables())
        QvlWriteLvar(out, *variable);
}

}  // namespace qv
