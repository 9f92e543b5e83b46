#include "shell/services/kernel_updates.h"

#include <algorithm>
#include <vector>

#include "model/records/interface.h"
#include "shell/services/engine.h"

namespace qv {
namespace {

template <typename Command>
void SendAndEnd(HWND sender, const Command& command) {
    Engine().SendCommand(sender, command);
    Engine().EndChange(sender);
}

}  // namespace

void LvEdSendTermPoints(const LingVar& variable, const Term& term) {
    SendAndEnd(nullptr, SetTermPointsCommand{variable.id, LvGetTermIndex(variable, &term), term.points,
                                             TermGetKernelShape(term)});
    if (variable.kind != ITFC_KIND_OUTPUT)
        LvEdRequestFuzzyValues(variable, nullptr);
    else if (ItfcIsMaximumMethod(variable))
        LvEdRequestTermCentres(variable, nullptr);
}

void LvEdSendAllTermPoints(const LingVar& variable) {
    if (variable.terms.empty() || ItfcGetMethod(variable) == ITFC_OUT_FORCE)
        return;

    // Only the last term takes the bus, so that the windows and a connected target see one change.
    for (int index = 0; index + 1 < LvGetTermCount(variable); ++index) {
        const Term& term = *variable.terms[index];
        Engine().SetTermPoints(variable.id, index, static_cast<int>(term.points.size()), term.points.data(),
                               TermGetKernelShape(term));
    }
    LvEdSendTermPoints(variable, *variable.terms.back());
}

void LvEdSendTermValue(HWND sender, const LingVar& variable, const Term& term) {
    Engine().SendCommand(sender,
                         SetFuzzyCommand{variable.id, {{LvGetTermIndex(variable, &term), TermGetFuzzyValue(term)}}});
}

void LvEdSendFuzzyInputs(HWND sender, std::span<const LingVar* const> inputs) {
    const LingVar* previous = nullptr;
    for (const LingVar* variable : inputs) {
        if (variable == previous || variable->method != ITFC_IN_FUZZY)
            continue;
        previous = variable;
        SetFuzzyCommand command{variable->id, {}};
        for (int index = 0; index < LvGetTermCount(*variable); ++index)
            command.degrees.push_back({index, TermGetFuzzyValue(*variable->terms[index])});
        Engine().SendCommand(sender, command);
    }
}

void LvEdSendCrispInputs(HWND sender, std::span<const LingVar* const> inputs, std::span<const LingVar* const> outputs) {
    std::vector<SetCrispCommand::Entry> values;
    for (const LingVar* input : inputs)
        if (input->method != ITFC_IN_FUZZY)
            values.push_back({input->id, input->value});
    for (const LingVar* output : outputs)
        if (output->method == ITFC_OUT_FORCE)
            values.push_back({output->id, output->value});

    for (auto first = values.begin(); first != values.end();) {
        const auto end = first + std::min<ptrdiff_t>(values.end() - first, SetCrispCommand::kMaxValues);
        SendAndEnd(sender, SetCrispCommand{{first, end}});
        first = end;
    }
}

void LvEdSendCrispValue(const LingVar& variable, HWND sender, double value) {
    SendAndEnd(sender, SetCrispCommand{{{variable.id, value}}});
}

void LvEdSendCrispPair(HWND sender, const LingVar& first, double firstValue, const LingVar& second,
                       double secondValue) {
    SendAndEnd(sender, SetCrispCommand{{{first.id, firstValue}, {second.id, secondValue}}});
    for (const LingVar* variable : {&first, &second})
        if (variable->kind == ITFC_KIND_INPUT)
            LvEdRequestFuzzyValues(*variable, sender);
}

void LvEdSendRange(const LingVar& variable) {
    SendAndEnd(nullptr, SetRangeCommand{variable.id, variable.min, variable.max, variable.minDef, variable.maxDef,
                                        variable.defaultOutput});
}

void LvEdSendDefuzz(const LingVar& variable) {
    SendAndEnd(nullptr, SetDefuzzCommand{variable.id, variable.method});
}

void LvEdRequestValue(const LingVar& variable) {
    if (variable.kind == ITFC_KIND_OUTPUT)
        SendAndEnd(nullptr, GetCrispRequest{variable.id});
    else
        LvEdRequestFuzzyValues(variable, nullptr);
}

void LvEdRequestTermCentres(const LingVar& variable, HWND sender) {
    SendAndEnd(sender, GetXComRequest{variable.id, LvGetTermCount(variable)});
}

void LvEdRequestFuzzyValues(const LingVar& variable, HWND sender) {
    SendAndEnd(sender, GetFuzzyRequest{variable.id, LvGetTermCount(variable)});
}

}  // namespace qv
