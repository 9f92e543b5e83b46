/*
 * Decides which variables are inputs, outputs or intermediate, and which method each one uses. A
 * method is checked against what the engine allows and, for the fast variants, against the shell
 * options; the tables of rules give the replacement when it fails. Changes of kind go through
 * ItfcSetKind, which refiles the variable in the project and notifies observers. A variable
 * without an interface may still hold an old method, so queries that start from the method go
 * through ItfcGetMethod, which hides it.
 */
#include "model/records/interface.h"

#include <algorithm>
#include <span>

#include "engine/api/profile_codes.h"
#include "model/records/project.h"
#include "resources/ids/records.h"

namespace qv {
namespace {

// A method is available if the engine sets its bit and the needed option, if there is one, is on.
// A null option means that the bit alone decides.
struct MethodRule {
    ItfcMethod method;
    unsigned bit;
    int32_t ShellOptions::*neededOption = nullptr;
};

// Both in order of preference.
constexpr MethodRule kInputMethods[] = {
    {ITFC_IN_CMBF, METHODBIT_CMBF},       {ITFC_IN_FCMBF, METHODBIT_FCMBF, &ShellOptions::fastCmbf},
    {ITFC_IN_FUZZY, METHODBIT_FUZZY},     {ITFC_IN_LUT, METHODBIT_LUT},
    {ITFC_IN_DISPLAY, METHODBIT_DISPLAY},
};
// ItfcCheckMethod falls back to the first available entry, so moving a row can change which method
// replaces an unavailable one.
constexpr MethodRule kOutputMethods[] = {
    {ITFC_OUT_COM, METHODBIT_COM},
    {ITFC_OUT_MOM, METHODBIT_MOM},
    {ITFC_OUT_NO, METHODBIT_NO},
    {ITFC_OUT_MOMBSUM, METHODBIT_MOMBSUM},
    {ITFC_OUT_FCOA, METHODBIT_FCOA, &ShellOptions::fastCoa},
    {ITFC_OUT_COA, METHODBIT_COA},
    {ITFC_OUT_COABSUM, METHODBIT_COABSUM},
    {ITFC_OUT_FCOABSUM, METHODBIT_FCOABSUM, &ShellOptions::fastCoa},
    {ITFC_OUT_FORCE, METHODBIT_FORCE},
    {ITFC_OUT_HYPERCOM, METHODBIT_HYPERCOM},
};

void MakeIntermediate(LingVar& variable) {
    // Cleared before the kind changes, so that observers told by ItfcSetKind already find both in
    // their final state.
    variable.method = ITFC_METHOD_NONE;
    ItfcSetKind(variable, ITFC_KIND_NONE);
}

}  // namespace

int ItfcGetCount(const Project& project, ItfcKind kind) {
    if (kind == ITFC_KIND_NONE)
        return 0;
    return static_cast<int>((kind == ITFC_KIND_INPUT ? project.inputs() : project.outputs()).size());
}

bool ItfcCanAdd(const Project& project, ItfcKind kind) {
    return kind == ITFC_KIND_NONE || ItfcGetCount(project, kind) < project.limits().InterfaceLimit(kind);
}

bool ItfcCreate(LingVar& variable, ItfcKind kind) {
    const Project& project = variable.project;
    const int limit = project.limits().TotalInterfaceLimit();
    // Only a variable that is still intermediate adds to the total, so turning an input into an
    // output passes even at the limit. This tests the sum of both kinds; ItfcCanAdd tests one
    // kind.
    if (variable.kind == ITFC_KIND_NONE && std::ssize(project.inputsAndOutputs()) >= limit) {
        project.prompter().Warn(IDS_INTERFACE_LIMIT, {limit});
        return false;
    }
    ItfcSetKind(variable, kind);
    return true;
}

void ItfcRemove(LingVar& variable) {
    if (variable.project.limits().IsDebugging())
        return;
    MakeIntermediate(variable);
    variable.project.SetModified();
}

void ItfcSetKind(LingVar& variable, ItfcKind kind) {
    if (variable.kind == kind)
        return;
    // Stored before the project refiles the variable and observers hear of it. The method is left
    // as it was, so a caller that changes the kind has to see to the method itself.
    variable.kind = kind;
    variable.project.Refile(variable);
    LvNotify(variable, kLvInterface);
}

// Returns the method itself if it is available, else the first available one in the table. With
// the fast COA option off, ITFC_OUT_FCOA becomes ITFC_OUT_COM if the engine allows that. If
// nothing is available, the method comes back unchanged, so an unchanged result does not prove
// that the engine allows it.
ItfcMethod ItfcCheckMethod(const Project& project, ItfcKind kind, ItfcMethod method) {
    if (kind != ITFC_KIND_INPUT && kind != ITFC_KIND_OUTPUT)
        return method;
    const bool input = kind == ITFC_KIND_INPUT;
    const unsigned allowed = project.limits().AllowedMethods(input);
    ItfcMethod preferred = ITFC_METHOD_NONE;
    for (const MethodRule& rule : input ? std::span<const MethodRule>(kInputMethods) : kOutputMethods) {
        if (!(allowed & rule.bit) || (rule.neededOption && !(project.options.*rule.neededOption)))
            continue;
        if (rule.method == method)
            return method;
        if (preferred == ITFC_METHOD_NONE)
            preferred = rule.method;
    }
    return preferred == ITFC_METHOD_NONE ? method : preferred;
}

// Swaps a method with its plain or fast partner as the options say: ITFC_OUT_COABSUM becomes
// ITFC_OUT_FCOABSUM while fastCoa is on, and the reverse while it is off. The engine is not asked
// here.
ItfcMethod ItfcFollowFastOptions(ItfcMethod method, const ShellOptions& options) {
    const struct {
        ItfcMethod plain;
        ItfcMethod fast;
        bool useFast;
    } pairs[] = {
        {ITFC_IN_CMBF, ITFC_IN_FCMBF, options.fastCmbf != 0},
        {ITFC_OUT_COA, ITFC_OUT_FCOA, options.fastCoa != 0},
        {ITFC_OUT_COABSUM, ITFC_OUT_FCOABSUM, options.fastCoa != 0},
    };
    for (const auto& pair : pairs) {
        if (method == pair.plain || method == pair.fast)
            return pair.useFast ? pair.fast : pair.plain;
    }
    return method;
}

// True for a method that ItfcCheckMethod would replace, but that the options make out of one the
// engine allows. For example, with fastCoa on and an engine that allows COA but not FCOA,
// ITFC_OUT_FCOA qualifies.
bool ItfcIsFastOptionsMethod(const Project& project, ItfcKind kind, ItfcMethod method) {
    if (kind != ITFC_KIND_INPUT && kind != ITFC_KIND_OUTPUT)
        return false;
    const bool input = kind == ITFC_KIND_INPUT;
    const unsigned allowed = project.limits().AllowedMethods(input);
    const auto rules = input ? std::span<const MethodRule>(kInputMethods) : kOutputMethods;
    return method != ItfcCheckMethod(project, kind, method) && std::ranges::any_of(rules, [&](const MethodRule& rule) {
               return (allowed & rule.bit) && ItfcFollowFastOptions(rule.method, project.options) == method;
           });
}

bool ItfcSetMethod(LingVar& variable, ItfcMethod method, bool check) {
    const ItfcMethod valid = check ? ItfcCheckMethod(variable.project, variable.kind, method) : method;
    // A display or force method that is not available gets no substitute: the variable becomes
    // intermediate instead. Other methods take the replacement. In both cases the result is false,
    // and without the check the method is stored as given.
    if (valid != method && IsDisplayOrForceMethod(method)) {
        MakeIntermediate(variable);
    } else if (variable.method != valid) {
        variable.method = valid;
        LvNotify(variable, kLvInterface);
    }
    return valid == method;
}

ItfcMethod ItfcGetMethod(const LingVar& variable) {
    return variable.kind == ITFC_KIND_NONE ? ITFC_METHOD_NONE : variable.method;
}

void ItfcSetParamStr(LingVar& variable, std::string_view text, bool hideName) {
    // Text that is too long is ignored and the old text stays, while the flag for the name is
    // still applied.
    if (text.size() <= kMaxInterfaceParamLength)
        variable.paramStr = text;
    variable.nameHidden = hideName;
    LvNotify(variable, kLvLabel);
}

void ItfcSetPosition(LingVar& variable, int x, int y) {
    variable.placement.x = x;
    variable.placement.y = y;
    LvNotify(variable, kLvPosition);
}

bool ItfcIsFuzzy(const LingVar& variable) {
    return IsFuzzyMethod(ItfcGetMethod(variable));
}

bool ItfcIsNonCrisp(const LingVar& variable) {
    return variable.kind == ITFC_KIND_NONE || ItfcIsFuzzy(variable);
}

bool ItfcIsCrispInput(const LingVar& variable, bool onlyWhileDebugging) {
    // Every input method but the fuzzy one counts as crisp, display included. This reads the
    // method directly, since the kind has already been tested.
    return variable.kind == ITFC_KIND_INPUT && variable.method != ITFC_IN_FUZZY &&
           (!onlyWhileDebugging || variable.project.limits().IsDebugging());
}

bool ItfcIsCrispOutput(const LingVar& variable) {
    return variable.kind == ITFC_KIND_OUTPUT && variable.method != ITFC_OUT_NO;
}

bool ItfcIsMaximumMethod(const LingVar& variable) {
    const ItfcMethod method = ItfcGetMethod(variable);
    return method == ITFC_OUT_COM || method == ITFC_OUT_HYPERCOM || method == ITFC_OUT_MOM;
}

bool ItfcIsDisplayOrForce(const LingVar& variable) {
    return IsDisplayOrForceMethod(ItfcGetMethod(variable));
}

}  // namespace qv
