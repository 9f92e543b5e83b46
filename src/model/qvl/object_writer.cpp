// The INTERFACE, RULEBLOCK and REMARK blocks.
#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "model/qvl/lexer.h"
#include "model/qvl/text_writer.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "model/records/rule_table.h"

namespace qv {
namespace {

// Pairs a method with the text that stands for it in the file, parameters included.
struct MethodText {
    ItfcMethod method;
    const char* text;
};

constexpr MethodText kMethods[] = {
    {ITFC_IN_DISPLAY, "DISPLAY"},
    {ITFC_IN_FUZZY, "FUZZY"},
    {ITFC_IN_LUT, "LUT, STEPS (256)"},
    {ITFC_IN_CMBF, "CMBF"},
    {ITFC_IN_FCMBF, "FCMBF"},
    {ITFC_OUT_FORCE, "FORCE"},
    {ITFC_OUT_COA, "COA, STEPS (256)"},
    {ITFC_OUT_COABSUM, "COABSUM, STEPS (256)"},
    {ITFC_OUT_COM, "COM"},
    {ITFC_OUT_FCOA, "FCOA, STEPS (256)"},
    {ITFC_OUT_HYPERCOM, "HYPERCOM"},
    {ITFC_OUT_MOM, "MOM"},
    {ITFC_OUT_MOMBSUM, "MOMBSUM, STEPS (256)"},
    {ITFC_OUT_NO, "NO"},
    {ITFC_OUT_FCOABSUM, "FCOABSUM, STEPS (256)"},
};

void QvlWriteInterface(QvlText& out, const LingVar& variable) {
    out.Line("      INTERFACE {");
    // A method that is not in kMethods gets no line, and the block then does not name its
    // variable.
    if (const auto found = std::ranges::find(kMethods, variable.method, &MethodText::method);
        found != std::end(kMethods)) {
        out.Line("        %s = (%s, %s);", variable.kind == ITFC_KIND_INPUT ? "INPUT" : "OUTPUT", variable.name.c_str(),
                 found->text);
    }
    // The lexer takes a PARAMSTR text up to the first ")", which is why Oem is told about that
    // character.
    if (!variable.paramStr.empty())
        out.Line("        PARAMSTR = (%s,%s);", variable.nameHidden ? "HIDE" : "SHOW",
                 out.Oem(variable.paramStr, ')').c_str());
    out.Line("        POS = %d, %d;", variable.placement.x, variable.placement.y);
    out.Line("      }");
}

// "variable = term"; nothing when the file holds no such term.
std::optional<std::string> Proposition(const LingVar& variable, int termNumber) {
    // Rules count terms from 1, as 0 in a condition means that the input is not used; LvGetTerm
    // counts from 0, so term 3 is fetched as 2.
    const Term* term = LvGetTerm(variable, termNumber - 1);
    // A variable with the FORCE method has no proposition, so WriteRule drops the rules that
    // conclude on it.
    if (!term || ItfcGetMethod(variable) == ITFC_OUT_FORCE)
        return std::nullopt;
    std::string name = term->name;
    // The file uses the OEM sign, which the lexer accepts as the start of a word.
    if (name.starts_with(kInverseMarker))
        name[0] = kOemInverseMarker;
    return variable.name + " = " + name;
}

// A rule without a condition or without a conclusion has no form in the file, and is left out.
void WriteRule(QvlText& out, const RuleBlock& block, const Rule& rule) {
    std::vector<std::string> conditions;
    for (size_t input = 0; input < block.inputs.size(); ++input) {
        // ifPart follows the order of the block's inputs; 0 leaves an input out of the condition.
        if (rule.ifPart[input] == 0)
            continue;
        const std::optional<std::string> condition = Proposition(*block.inputs[input], rule.ifPart[input]);
        // The whole rule goes, since leaving out just this condition would let it apply in more
        // cases.
        if (!condition)
            return;
        conditions.push_back(*condition);
    }
    const std::optional<std::string> conclusion = Proposition(*block.outputs[rule.output], rule.outputTerm);
    if (conditions.empty() || !conclusion)
        return;

    // The two limits are written only if the rule is open and the add-on is loaded; otherwise the
    // line ends after the weight, as in "WITH 0.500;". Three decimals are kept, so 0.1234 is
    // written as 0.123.
    const bool open = RuleTabIsOpen(rule) && block.project.limits().IsAddonLoaded();
    out.Line("          IF    %s", Join(conditions, "\r\n            AND ").c_str());
    out.Line("          THEN  %s   WITH %.3f%s;", conclusion->c_str(), rule.dos,
             open ? Format("  :  OPEN (%.2f, %.2f)", rule.openLow, rule.openHigh).c_str() : "");
}

void QvlWriteRules(QvlText& out, const RuleBlock& block) {
    out.Line("        RULES {");
    for (const Rule& rule : block.rules)
        WriteRule(out, block, rule);
    out.Line("        }  /* RULES */");
}

void WriteVariableList(QvlText& out, const char* keyword, const std::vector<LingVar*>& variables) {
    std::vector<std::string> names;
    for (const LingVar* variable : variables)
        names.push_back(variable->name);
    // An empty list gets no line. The keyword is padded to 11 characters, the length of
    // RESULT_AGGR, so the equals signs line up.
    if (!names.empty())
        out.Line("        %-11s = %s; ", keyword, Join(names, ", ").c_str());
}

void QvlWriteRuleBlock(QvlText& out, const RuleBlock& block) {
    // The order must follow the values of the operator's enumeration, as aggregation.op is the
    // index.
    constexpr const char* kOperators[] = {"MIN_MAX", "MIN_AVG", "GAMMA"};
    out.Line("      RULEBLOCK {");
    out.Line("        NAME        = %s;", block.name.c_str());
    WriteVariableList(out, "INPUT", block.inputs);
    WriteVariableList(out, "OUTPUT", block.outputs);
    // An operator or result aggregation of no known kind gets no line, and is read back as the default.
    if (static_cast<size_t>(block.aggregation.op) < std::size(kOperators))
        out.Line("        AGGREGATION = (%s, PAR (%f));", kOperators[block.aggregation.op], block.aggregation.par);
    if (block.resultAggr == RESULT_AGGR_MAX || block.resultAggr == RESULT_AGGR_BSUM)
        out.Line("        RESULT_AGGR = %s;", block.resultAggr == RESULT_AGGR_BSUM ? "BSUM" : "MAX");
    out.Line("        POS         = %d, %d;", block.placement.x, block.placement.y);
    out.QvlWriteCommentBlock(block.comment, "COMMENTTEXT", 10);
    // WriteRule takes an element of outputs for a rule, so there must be one; without inputs no
    // rule would have a condition.
    if (!block.inputs.empty() && !block.outputs.empty())
        QvlWriteRules(out, block);
    out.Line("      }  /* RULEBLOCK */");
}

void QvlWriteRemark(QvlText& out, const Remark& remark) {
    const RemarkFont& font = remark.font;
    out.Line("      REMARK {");
    out.Line("        TEXT = %s; ", out.Oem(remark.text).c_str());
    out.Line("        POS = %d, %d; ", remark.placement.x, remark.placement.y);
    out.Line("        FONTSPEC = %d, %d, %d, %d, %d, %d, %d; ", font.height, font.weight, font.italic, font.underline,
             font.strikeOut, font.pitchAndFamily, font.charSet);
    // No blank follows "=", as the lexer keeps a FONTNAME exactly from there to the ";". A
    // semicolon inside the name would end it early.
    out.Line("        FONTNAME =%s; ", Without(';', font.faceName).c_str());
    out.Line("        COLOR = %s; ", ColourText(remark.colour).c_str());
    out.Line("      }");
}

}  // namespace

void QvlWriteObjects(QvlText& out, const Project& project) {
    // Blocks follow the order of the project's objects. An object with neither a variable nor a
    // block must hold a remark, which is dereferenced directly.
    for (const ProjectObject& object : project.objects()) {
        if (object.variable)
            QvlWriteInterface(out, *object.variable);
        else if (object.block)
            QvlWriteRuleBlock(out, *object.block);
        else
            QvlWriteRemark(out, *object.remark);
    }
}

}  // namespace qv
