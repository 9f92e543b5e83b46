/*
 * Carries out a finished plan, placing each object on the worksheet as it is made. The run makes
 * the variables with their terms and interfaces first and the rule blocks after them, because a
 * single block is wired from the lists that the interfaces have filled by then. The host supplies
 * texts and sizes and is told of the progress.
 */
#include "shell/projecteditor/logic/project_generator.h"

#include <algorithm>

#include "engine/api/profile_codes.h"
#include "model/records/colour_table.h"
#include "model/records/grid.h"
#include "model/records/interface.h"
#include "model/records/name_schemes.h"
#include "model/records/rule_table.h"
#include "model/records/term_layout.h"
#include "model/records/variable_list.h"
#include "resources/ids/data_files.h"

namespace qv {
namespace {

constexpr double kGridShare = 0.1;  // of the range and of the full degree

// An entry with sample terms takes a fuzzy method on either side, so meanOfMaximum matters only
// for a crisp output.
ItfcMethod MethodOf(const GenVariable& entry, ItfcKind kind) {
    if (kind == ITFC_KIND_INPUT)
        return entry.fuzzyValued() ? ITFC_IN_FUZZY : ITFC_IN_CMBF;
    if (entry.fuzzyValued())
        return ITFC_OUT_NO;
    return entry.meanOfMaximum ? ITFC_OUT_MOM : ITFC_OUT_COM;
}

// Serves a single run. It holds references to the project, the plan and the host, which must
// outlive it, and asks for the visible area once so that all objects are placed against the same
// rectangle.
class Generator {
public:
    Generator(Project& project, const GenPlan& plan, GeneratorHost& host)
        : project_(project), plan_(plan), host_(host), area_(host.VisibleArea()) {}

    void Run() {
        for (int index = 0; index < plan_.counts.variables(); ++index) {
            host_.OnVariable(index + 1);
            PrjGenCreateLv(index);
        }
        for (int index = 0; index < plan_.ruleBlocks; ++index) {
            host_.OnRuleBlock(index + 1);
            PrjGenCreateRuleBlock(index);
        }
    }

private:
    void PrjGenCreateLv(int index) {
        const GenVariable& entry = plan_.at(index);
        // The project already holds the variables made earlier in this run, so a name that occurs
        // twice in the plan is caught here as well.
        if (LvListFindByName(project_, entry.name))
            return project_.prompter().Warn(IDS_DATA_VARIABLE_TWICE, {entry.name});
        // Leaving one out does not stop the run. Later variables keep their index in the plan, so
        // its place in the column stays empty.
        if (!LvListCheckLimit(project_))
            return;
        std::shared_ptr<LingVar> made = LvCreate(project_);
        LvSetName(*made, entry.name);
        made->min = entry.min;
        made->max = entry.max;
        made->defaultOutput = entry.min + (entry.max - entry.min) / 2;
        made->value = entry.min - 1;  // none yet
        // The first share grows with the range, so 0 to 50 gives 5, while the second is 0.1 for
        // all variables.
        LvSetResolution(*made, (entry.max - entry.min) * kGridShare, kGridShare, false, true);
        AddTerms(*made, TermNames(index));
        PrjGenCreateInterface(*made, index);
        LvDistributeTerms(*made, false);  // only now: the outer terms of an output have a shape of their own
        // Comes last because it gives up ownership of the variable. The reference that
        // LvListInsert returns is the one whose address goes into inputs_ or outputs_.
        PlaceInterface(LvListInsert(std::move(made)), index);
    }

    std::vector<std::string> TermNames(int index) {
        const GenVariable& entry = plan_.at(index);
        if (entry.fuzzyValued())
            return entry.sampleTerms;
        // A generic scheme needs no text, so the host is asked only for the others.
        const std::string text = IsGenericNameScheme(entry.nameScheme) ? "" : host_.SchemeText(entry.nameScheme);
        return NameSchemeTerms(entry.nameScheme, text, plan_.TermCountOf(index));
    }

    static void AddTerms(LingVar& variable, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            // Taken before the term is added, while the count still equals the index of the new
            // term.
            const Colour colour = ColourGetByIndex(LvGetTermCount(variable));
            Term* term = LvAddTerm(variable);
            if (!term)
                return;
            TermSetName(*term, name);
            TermSetShape(*term, {SHAPE_LINEAR});
            term->colour = colour;
        }
    }

    void PrjGenCreateInterface(LingVar& variable, int index) {
        const ItfcKind kind = plan_.KindOf(index);
        // Intermediate variables get no interface. The wanted method passes through
        // ItfcCheckMethod first, so the project has a say in which one is set.
        if (kind != ITFC_KIND_NONE && ItfcCreate(variable, kind))
            ItfcSetMethod(variable, ItfcCheckMethod(project_, kind, MethodOf(plan_.at(index), kind)));
    }

    void PlaceInterface(LingVar& variable, int index) {
        // Read from the variable and not from the plan, so that the interface it really has
        // decides.
        const ItfcKind kind = variable.kind;
        if (kind == ITFC_KIND_NONE)
            return;
        const bool input = kind == ITFC_KIND_INPUT;
        (input ? inputs_ : outputs_).push_back(&variable);
        // NumberOf counts from 1 within the kind, the places in a column from 0.
        const SheetPoint place = Place({.variable = &variable}, input ? SheetColumn::Inputs : SheetColumn::Outputs,
                                       plan_.NumberOf(index) - 1, plan_.counts.CountOf(kind));
        ItfcSetPosition(variable, place.x, place.y);
    }

    void PrjGenCreateRuleBlock(int index) {
        std::shared_ptr<RuleBlock> made = RbPrepare(project_, false);
        if (!made)
            return;
        // Several blocks, or one that lacks inputs or outputs to choose from, stay without
        // variables and rules. The variables go in before the rules, which are generated from the
        // block.
        if (plan_.ruleBlocks == 1 && !inputs_.empty() && !outputs_.empty()) {
            RbSetInputs(*made, FirstByName(inputs_, RESTR_RBINPUTS));
            RbSetOutputs(*made, FirstByName(outputs_, RESTR_RBOUTPUTS));
            GenerateRules(*made);
        }
        RuleBlock& block = RbInsert(std::move(made));
        const SheetPoint place = Place({.block = &block}, SheetColumn::RuleBlocks, index, plan_.ruleBlocks);
        RbSetPos(block, place.x, place.y);
    }

    // Blocks keep their variables in order of name, and the columns of their rules with them.
    std::vector<LingVar*> FirstByName(std::vector<LingVar*> variables, unsigned restriction) const {
        // Cut before sorting, so that the limit keeps the variables made first and not those first
        // by name. With a limit of 2, the order c, a, b leaves a and c. The vector is a copy, so
        // the member lists keep their order.
        variables.resize(std::min(variables.size(), static_cast<size_t>(project_.limits().Restriction(restriction))));
        std::ranges::sort(variables, [](LingVar* a, LingVar* b) { return CompareNames(a->name, b->name) < 0; });
        return variables;
    }

    void GenerateRules(RuleBlock& block) const {
        if (plan_.rules == GenRules::None)
            return;
        const bool random = plan_.rules == GenRules::RandomDos;
        // A fixed degree is first brought to one that the project's limits allow; kRandomDos is
        // passed on as it is.
        RuleTabGenerateComplete(block, random ? kRandomDos : project_.limits().QuantiseDos(plan_.fixedDos));
        if (!plan_.openRules)
            return;
        for (Rule& rule : block.rules) {
            rule.openLow = 0.0;
            rule.openHigh = 1.0;
        }
    }

    SheetPoint Place(ProjectObject object, SheetColumn column, int index, int count) {
        // The column is reckoned in worksheet pixels, but the records hold file positions. Area
        // and size are unzoomed, so the default zoom is right here.
        return WsPosToFile(PlaceInColumn(area_, column, index, count, host_.SizeOf(object)));
    }

    Project& project_;
    const GenPlan& plan_;
    GeneratorHost& host_;
    const SheetRect area_;
    std::vector<LingVar*> inputs_;  // in the order of their making
    std::vector<LingVar*> outputs_;
};

}  // namespace

void PrjGenerate(Project& project, const GenPlan& plan, GeneratorHost& host) {
    Generator(project, plan, host).Run();
    // Follows the run, so that nothing recorded during it stays in the history either.
    UndoReset(project);
    project.SetModified();
}

}  // namespace qv
