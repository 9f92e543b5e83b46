/*
 * Builds the lists of methods that a variable can be given, checks the edited values of a name
 * page and writes them to the variable. LvGetNameValues supplies the values to edit and
 * LvPropMethodLines the list to choose from. LvPropApplyNamePage checks nothing itself, so
 * LvPropCheckName has to pass first. Offers are filtered twice: the offer tables look at project
 * options and state, then LvPropMethodLines applies the mask of allowed methods from the project's
 * limits.
 */
#include "editors/variables/logic/interface_choice.h"

#include "engine/api/profile_codes.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "model/records/term_layout.h"
#include "model/records/variable_list.h"
#include "resources/ids/project_wizards.h"
#include "resources/ids/variable_sheet.h"

namespace qv {
namespace {

// One row of an offer table: the line to show, the bit to test against the allowed methods, and
// whether options and state permit the method apart from that test.
struct MethodOffer {
    MethodLine line;
    uint32_t engineBit;
    bool offered;
};

bool IsInProject(const LingVar& variable) {
    return variable.id != 0;
}

std::vector<MethodOffer> InputOffers(const Project& project, bool creating) {
    // The fast variant needs both the option and the permission. Exactly one of the first two rows
    // is offered, so with the option set but METHODBIT_FCMBF not allowed, the offer falls back to
    // CMBF.
    const bool fast = project.options.fastCmbf && (project.limits().AllowedMethods(true) & METHODBIT_FCMBF);
    return {
        {{ITFC_IN_FCMBF, IDS_METHOD_FCMBF}, METHODBIT_FCMBF, fast},
        {{ITFC_IN_CMBF, IDS_METHOD_CMBF}, METHODBIT_CMBF, !fast},
        {{ITFC_IN_LUT, IDS_METHOD_LUT}, METHODBIT_LUT, true},
        {{ITFC_IN_FUZZY, IDS_METHOD_FUZZY}, METHODBIT_FUZZY, true},
        {{ITFC_IN_DISPLAY, IDS_METHOD_DISPLAY}, METHODBIT_DISPLAY, creating},
    };
}

std::vector<MethodOffer> OutputOffers(const Project& project, ItfcMethod current, bool creating) {
    const bool fast = project.options.fastCoa != 0;
    // A running kernel cannot switch to a method that needs other tables.
    const bool idle = !project.limits().IsDebugging();
    // While debugging, the HYPERCOM and NO rows are offered only to a variable that has that
    // method already, so that its present choice can stay in the list.
    return {
        {{ITFC_OUT_COM, IDS_METHOD_COM}, METHODBIT_COM, true},
        {{ITFC_OUT_MOM, IDS_METHOD_MOM}, METHODBIT_MOM, true},
        {{ITFC_OUT_MOMBSUM, IDS_METHOD_MOMBSUM}, METHODBIT_MOMBSUM, true},
        {{ITFC_OUT_FCOA, IDS_METHOD_FCOA}, METHODBIT_FCOA, fast},
        {{ITFC_OUT_FCOABSUM, IDS_METHOD_FCOABSUM}, METHODBIT_FCOABSUM, fast},
        {{ITFC_OUT_COA, IDS_METHOD_COA}, METHODBIT_COA, !fast},
        {{ITFC_OUT_COABSUM, IDS_METHOD_COABSUM}, METHODBIT_COABSUM, !fast},
        {{ITFC_OUT_HYPERCOM, IDS_METHOD_HYPERCOM}, METHODBIT_HYPERCOM, idle || current == ITFC_OUT_HYPERCOM},
        {{ITFC_OUT_NO, IDS_METHOD_FUZZY}, METHODBIT_NO, idle || current == ITFC_OUT_NO},
        {{ITFC_OUT_FORCE, IDS_METHOD_FORCE}, METHODBIT_FORCE, creating},
    };
}

}  // namespace

InterfaceChoice LvGetInterfaceChoice(const LingVar& variable) {
    return {variable.kind, ItfcGetMethod(variable)};
}

std::vector<MethodLine> LvPropMethodLines(const LingVar& variable, ItfcKind kind, bool creating) {
    if (kind == ITFC_KIND_NONE)
        return {{ITFC_METHOD_NONE, IDS_METHOD_FUZZY}};

    const Project& project = variable.project;
    const bool input = kind == ITFC_KIND_INPUT;
    // The method counts as current only if the variable already is of the kind asked about. For an
    // output that is asked for input lines, this is ITFC_METHOD_NONE.
    const ItfcMethod current = variable.kind == kind ? variable.method : ITFC_METHOD_NONE;
    const bool fixed = variable.kind == kind && LvPropIsKindFixed(variable);

    std::vector<MethodLine> lines;
    for (const MethodOffer& offer : input ? InputOffers(project, creating) : OutputOffers(project, current, creating)) {
        const bool available = offer.offered && (project.limits().AllowedMethods(input) & offer.engineBit);
        // A fixed variable gets the line of its own method alone, even where the table or the mask
        // excludes it. With creating false the DISPLAY row is not offered, yet an existing DISPLAY
        // variable still finds its line here.
        if (fixed ? offer.line.method == current : available)
            lines.push_back(offer.line);
    }
    return lines;
}

bool LvPropIsKindFixed(const LingVar& variable) {
    // Negative terms tie only a HYPERCOM output; under other methods they are not even counted.
    return ItfcIsDisplayOrForce(variable) ||
           (ItfcGetMethod(variable) == ITFC_OUT_HYPERCOM && LvCountTermsBySign(variable, TermSign::Negative) > 0);
}

bool LvPropHasRoomFor(const LingVar& variable, ItfcKind kind) {
    // A copy has its kind already, but is not counted yet.
    const bool counted = IsInProject(variable) && variable.kind == kind;
    // When the inputs are at their limit, a variable that already counts as an input still passes
    // for ITFC_KIND_INPUT, because keeping its kind adds nothing.
    return kind == ITFC_KIND_NONE || counted || ItfcCanAdd(variable.project, kind);
}

bool LvPropCheckKind(const LingVar& variable, ItfcKind kind) {
    if (LvPropHasRoomFor(variable, kind))
        return true;

    variable.project.prompter().Warn(kind == ITFC_KIND_INPUT ? IDS_LVPROP_INPUT_LIMIT : IDS_LVPROP_OUTPUT_LIMIT,
                                     {variable.project.limits().InterfaceLimit(kind)});
    return false;
}

NameValues LvGetNameValues(const LingVar& variable) {
    return {variable.name, variable.colour, LvGetInterfaceChoice(variable), variable.paramStr, variable.nameHidden};
}

bool LvPropCheckName(LingVar& variable, const NameValues& values) {
    if (values.name.empty()) {
        variable.project.prompter().Warn(IDS_WIZ_NAME_MISSING);
        return false;
    }
    // Keeping the name skips the list check only for a variable with a nonzero id. A copy with id
    // 0 has to pass it even under an unchanged name.
    const bool ownName = IsInProject(variable) && values.name == variable.name;
    if (!ownName && !LvListCheckName(variable.project, values.name, true))
        return false;
    if (!LvPropCheckKind(variable, values.choice.kind))
        return false;
    // Comes last, so that inverse terms are dealt with only once name and kind are acceptable. The
    // conversion check runs only for a crisp input that is to become something else.
    return !ItfcIsCrispInput(variable) || values.choice.IsCrispInput() || LvCanConvertInverseTerms(variable);
}

void LvPropApplyNamePage(LingVar& variable, const NameValues& values) {
    if (values.name != variable.name)
        LvSetName(variable, values.name);
    variable.colour = values.colour;
    ItfcSetParamStr(variable, values.paramStr, values.nameHidden);
    // Sent before the early return below, so that a new name, colour or parameter string is
    // announced even if the interface stays the same.
    LvNotify(variable, kLvLabel);

    if (values.choice == LvGetInterfaceChoice(variable))
        return;
    // Only a crisp input can have inverse terms.
    if (ItfcIsCrispInput(variable) && !values.choice.IsCrispInput())
        LvConvertInverseTerms(variable);
    // The conversion above has to come first: its condition reads the present kind and method,
    // which these two calls replace.
    ItfcSetKind(variable, values.choice.kind);
    ItfcSetMethod(variable, values.choice.method);

    // Nor can the add-on learn the terms of a variable without a crisp value.
    if (!values.choice.IsCrisp() && variable.project.limits().IsAddonLoaded()) {
        for (const auto& term : variable.terms)
            term->learnRange.open = false;
        LvNotify(variable, kLvTermShapes);
    }
}

}  // namespace qv
