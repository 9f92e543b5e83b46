#include "debug/value_traffic.h"

#include <algorithm>
#include <vector>

#include "base/scope.h"
#include "debug/analyzer_calls.h"
#include "debug/debug_state.h"
#include "debug/debug_window.h"
#include "debug/editor_calls.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "model/records/variable_list.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/kernel_updates.h"

namespace qv {
namespace {

void DbgRequestCrispValue(const LingVar& variable) {
    Engine().SendCommand(DbgGetWindow(), GetCrispRequest{variable.id});
}

void RequestDegrees(const LingVar& variable) {
    if (!variable.terms.empty())
        LvEdRequestFuzzyValues(variable, DbgGetWindow());
}

int CountCrisp(std::span<LingVar* const> variables) {
    return static_cast<int>(std::ranges::count_if(variables, [](const LingVar* v) { return !ItfcIsNonCrisp(*v); }));
}

}  // namespace

void DbgRequestListValues(std::span<LingVar* const> variables) {
    for (const LingVar* variable : variables) {
        if (ItfcIsNonCrisp(*variable))
            RequestDegrees(*variable);
        else
            DbgRequestCrispValue(*variable);
    }
    Engine().EndChange(DbgGetWindow());
}

void DbgRequestResults() {
    if (!DbgGetWindow())
        return;
    DbgRequestListValues(AppProject().outputs());
    DbgRequestListValues(AppProject().intermediates());
}

void DbgRequestOutputValues() {
    if (!DbgGetWindow())
        return;
    for (const LingVar* variable : AppProject().variables()) {
        if (variable->kind != ITFC_KIND_INPUT && ItfcIsNonCrisp(*variable))
            RequestDegrees(*variable);
    }
    Engine().EndChange(DbgGetWindow());
}

void DbgRequestShownDegrees() {
    for (const LingVar* input : AppProject().inputs()) {
        if (ItfcIsCrispInput(*input) && (DbgEditors().variableEditor(*input) || DbgAnalyzers().plotsTermOf(*input)))
            RequestDegrees(*input);
    }
    // An output's editor asks for itself.
    for (const LingVar* output : AppProject().outputs()) {
        if (ItfcIsCrispOutput(*output) && !DbgEditors().variableEditor(*output) && DbgAnalyzers().plotsTermOf(*output))
            RequestDegrees(*output);
    }
}

void DbgSendCurrentInputs() {
    LvEdSendCrispInputs(DbgGetWindow(), AppProject().inputs(), AppProject().outputs());
    LvEdSendFuzzyInputs(DbgGetWindow(), AppProject().inputs());
    DbgRequestResults();
}

void DbgSendInputRecord(HWND sender, std::span<const IoValue> columns, std::span<const double> values, bool force) {
    std::vector<const LingVar*> fuzzy;
    std::vector<const LingVar*> crisp;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        LingVar& variable = *columns[i].variable;
        if (Term* term = LvGetTerm(variable, columns[i].termIndex)) {
            TermSetFuzzyValue(*term, values[i]);
            fuzzy.push_back(&variable);
        } else if (LvSetValue(variable, values[i]) || force) {
            crisp.push_back(&variable);
        }
    }

    // A time plot takes a sample for each pass, so a repeated record must still cause one.
    if (crisp.empty() && !columns.back().term && DbgAnalyzers().timePlotCount() > 0)
        crisp.push_back(columns.back().variable);

    {
        const ScopedValue sending(Dbg().sendingRecord, true);
        LvEdSendFuzzyInputs(sender, fuzzy);
        LvEdSendCrispInputs(sender, crisp, {});
    }
    DbgRequestResults();
}

DbgCrispCounts DbgCountCrispIo() {
    return {CountCrisp(AppProject().inputs()), CountCrisp(AppProject().outputs())};
}

}  // namespace qv
