/*
 * Decides from a variable's kind and method whether a plot can use it. The lists, the defaults and
 * the check of stored axes all rest on the same two predicates, so a default pair of axes also
 * passes PlotAxesFit.
 */
#include "analyzers/logic/plot_variables.h"

#include <algorithm>

#include "model/records/project.h"

namespace qv {

bool PlotCanSweep(const LingVar& variable) {
    return variable.kind == ITFC_KIND_INPUT && variable.method != ITFC_IN_FUZZY && variable.method != ITFC_IN_DISPLAY;
}

bool PlotCanShow(const LingVar& variable) {
    return variable.kind == ITFC_KIND_OUTPUT && variable.method != ITFC_OUT_NO && variable.method != ITFC_OUT_FORCE;
}

std::vector<LingVar*> PlotSweepableInputs(const Project& project) {
    std::vector<LingVar*> inputs;
    std::ranges::copy_if(project.inputs(), std::back_inserter(inputs),
                         [](const LingVar* v) { return PlotCanSweep(*v); });
    return inputs;
}

std::vector<LingVar*> PlotShowableOutputs(const Project& project) {
    std::vector<LingVar*> outputs;
    std::ranges::copy_if(project.outputs(), std::back_inserter(outputs),
                         [](const LingVar* v) { return PlotCanShow(*v); });
    return outputs;
}

std::optional<PlotAxes> PlotPickDefaults(const Project& project) {
    const std::vector<LingVar*> inputs = PlotSweepableInputs(project);
    const std::vector<LingVar*> outputs = PlotShowableOutputs(project);
    if (inputs.empty() || outputs.empty())
        return std::nullopt;
    // With inputs A, B, C and outputs P, Q this gives A, B and P; with A alone, A, A and P.
    return PlotAxes{inputs.front(), inputs.size() > 1 ? inputs[1] : inputs.front(), outputs.front()};
}

bool PlotAxesFit(const PlotAxes& axes) {
    // The null checks come first because the predicates take references. X and Y may be the same
    // variable, as the defaults allow.
    return axes.x && axes.y && axes.output && PlotCanSweep(*axes.x) && PlotCanSweep(*axes.y) &&
           PlotCanShow(*axes.output);
}

}  // namespace qv
