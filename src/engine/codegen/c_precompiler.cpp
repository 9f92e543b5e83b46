// The functions of precompiler code: one pass, spelled out as calls of the routines in qvlibc.h.
#include <algorithm>

#include "engine/codegen/c_writer.h"
#include "engine/kernel/code_values.h"

namespace qv {
namespace {

struct OperatorName {
    const char* routine;
    const char* comment;
};

const OperatorName& GenOperatorNames(QvOperator methodState) {
    // Indexed by the operator's value, so the rows must stay in the order of QvOperator.
    static constexpr OperatorName kNames[QV_OP_COUNT] = {
        {"fmin", "min aggregation"},
        {"Min", "min aggregation"},
        {"minprod", "min aggregation, product composition"},
        {"fmax", "max aggregation"},
        {"Max", "max aggregation"},
        {"maxprod", "max aggregation, product composition"},
        {"minmaxprod", "min-max aggregation, product composition"},
        {"minavgprod", "min-avg aggregation, product composition"},
        {"gammaprod", "gamma aggregation, product composition"},
        {"minbsum", "min aggregation, bsum"},
        {"mmpbsum", "min-max aggregation, product composition, bsum"},
        {"mapbsum", "min-avg aggregation, product composition, bsum"},
        {"gpbsum", "gamma aggregation, product composition, bsum"},
    };
    // Written as a call, this text is not valid C, so an operator out of range stops the build of
    // the generated code instead of giving wrong results.
    static constexpr OperatorName kUnknown = {"internal precompiler error", ""};
    return methodState < QV_OP_COUNT ? kNames[methodState] : kUnknown;
}

const char* GenFuzzifyName(const KernelTables& tables) {
    return tables.fastCmbf ? "flmss" : "flms";
}

// The operators whose strength the PAR code gives.
bool TakesParameter(QvOperator methodState) {
    switch (methodState) {
    case QV_OP_MINMAXPROD:
    case QV_OP_MINAVGPROD:
    case QV_OP_GAMMAPROD:
    case QV_OP_MMPBSUM:
    case QV_OP_MAPBSUM:
    case QV_OP_GPBSUM: return true;
    default: return false;
    }
}

const char* GenDefuzzName(ItfcMethod method) {
    // WriteOutput deals with ITFC_OUT_NO and ITFC_OUT_FORCE before it asks for a name, so neither
    // ends up in the default.
    switch (method) {
    case ITFC_OUT_COM: return "com";
    case ITFC_OUT_MOM: return "mom";
    case ITFC_OUT_MOM_WEIGHTED: return "wmom";
    case ITFC_OUT_HYPERCOM: return "hypercom";
    default: return "wcoxx";  // weighted COM and FCOA
    }
}

// Clears a half-open range: endSlot itself is left alone, and equal bounds clear nothing. The
// generated loop has no body; its step expression both clears and advances.
void WriteClearLoop(GenText& out, int firstSlot, int endSlot) {
    out.GenWriteLine(1, "for (fuzptr = &fuzvals[%d];", firstSlot);
    out.GenWriteLine(1, "     fuzptr < &fuzvals[%d];", endSlot);
    out.GenWriteLine(1, "     *fuzptr++ = 0);");
}

// Defuzzifying clears the degrees it reads; these are the ones that nothing reads that way.
void WriteClearing(GenText& out, const CSystem& system) {
    const KernelTables& tables = system.tables;
    // Intermediate degrees lie behind those of the inputs and outputs. With 7 input terms, 5
    // output terms and 16 in all, slots 12 to 15 are cleared.
    if (tables.ruleBlocks.size() > 1 && tables.intermediateTermCount() > 0) {
        WriteClearLoop(out, tables.inputTermCount() + tables.outputTermCount(), tables.totalTermCount());
        out.GenBlankLine();
    }
    // Outputs handed over as terms are passed over by WriteOutput, so no routine resets them. They
    // are cleared at the start of a pass, which leaves the previous results in place until then.
    if (HasTermValue(system.io.outputs())) {
        for (const GenIoValue& value : system.io.outputs()) {
            if (value.isTerm())
                out.GenWriteLine(1, "fuzvals[%d] = 0;", value.slot());
        }
        out.GenBlankLine();
    }
}

void WriteTerm(GenText& out, const KernelTables& tables, const KtTermItem& term) {
    switch (term.kind) {
    case TERM_FOUR_POINT:
        out.GenWriteLine(1, "bTNum = 1;");
        out.GenWriteLine(1, "%s();", GenFuzzifyName(tables));
        break;
    // The parameter counts slots backwards: 1 makes this the complement of the degree just before
    // it. The term it refers to must therefore have been computed earlier in the same pass.
    case TERM_INVERSE:
        // Two statements: in one, C leaves open whether the right side sees fuzptr moved, and compilers do differ.
        out.GenWriteLine(1, "*fuzptr = MAXFUZZY - *(fuzptr-%u); fuzptr++;", term.parameter);
        break;
    case TERM_POLYLINE:
        out.GenWriteLine(1, "lms();");
        // The generated code itself moves tpptr past the term's points, two codes for each: 6
        // points give 12. Without this the next term would read the wrong points.
        out.GenWriteLine(1, "tpptr += %u;", 2 * term.pointCount());
        break;
    case TERM_S_SHAPE:
        out.GenWriteLine(1, "bPar = 0x%X;", term.parameter);
        out.GenWriteLine(1, "sms();");
        out.GenWriteLine(1, "tpptr += %u;", 2 * term.pointCount());
        break;
    default: break;
    }
}

void WriteInput(GenText& out, const CSystem& system, const KtVariable& input) {
    const KernelTables& tables = system.tables;
    // Nothing is computed for these inputs, but their slots must still be skipped, or each later
    // input would write its degrees to the wrong place.
    if (input.method == ITFC_IN_DISPLAY || input.method == ITFC_IN_FUZZY) {
        out.GenWriteLine(1, "fuzptr += %d;", input.terms.count());
        return;
    }
    out.GenWriteLine(1, "crisp = crispio[%d];", tables.IndexOf(input));
    std::span<const KtTermItem> singles = input.terms.items;
    // One call handles all the ordinary terms, and only the rest are written singly. This needs
    // the ordinary terms to come first: of 5 terms with 4 ordinary ones, bTNum is 4 and the loop
    // below sees one.
    if (input.terms.allFourPoint) {
        out.GenWriteLine(1, "bTNum = %d;", input.terms.ordinaryCount());
        out.GenWriteLine(1, "%s();", GenFuzzifyName(tables));
        singles = singles.subspan(input.terms.ordinaryCount());
    } else if (!system.context.isDouble()) {  // scaling has clamped a double already
        const KtVarRange& range = input.range;
        // A limit that coincides with the end of the code range gets no test, as no code could lie
        // beyond it.
        if (range.codeMin > 0)
            out.GenWriteLine(1, "if (crisp < 0x%04X) crisp = 0x%04X;", range.codeMin, range.codeMin);
        if (range.codeMax < tables.maxFuzzy)
            out.GenWriteLine(1, "if (crisp > 0x%04X) crisp = 0x%04X;", range.codeMax, range.codeMax);
    }
    for (const KtTermItem& term : singles)
        WriteTerm(out, tables, term);
}

void WriteFuzzification(GenText& out, const CSystem& system) {
    // Both pointers are set once and then run through all inputs, so the inputs must be written in
    // the order in which their slots and points are laid out.
    out.GenWriteLine(1, "fuzptr = (PFUZZY) fuzvals;");
    if (system.termPoints.count() != 0)
        out.GenWriteLine(1, "tpptr  = (PFUZZY) tpts;");
    out.GenBlankLine();
    for (const KtVariable& input : system.tables.inputs()) {
        WriteInput(out, system, input);
        out.GenBlankLine();
    }
}

void WriteInference(GenText& out, const KernelTables& tables) {
    // Only the setup for partitioned blocks goes with pfuzvals, so it is left out when there are
    // none.
    if (std::ranges::any_of(tables.ruleBlocks, &CompiledRules::partitioned, &KtRuleBlock::compiled))
        out.GenWriteLine(1, "pfuzvals = (PFUZZY) fuzvals;");
    int n = 0;
    for (const KtRuleBlock& block : tables.ruleBlocks) {
        const CompiledRules& rules = block.compiled;
        out.GenWriteLine(1, "rtptr    = (PQVBYTE) rt%d;", n);
        // A partitioned block starts at its own first slot and is given its frat table and number
        // of passes; any other block starts from the beginning of fuzvals.
        if (rules.partitioned()) {
            out.GenWriteLine(1, "fuzptr   = (PFUZZY) &fuzvals[%u];", rules.firstSlot);
            out.GenWriteLine(1, "fratptr  = (PFRAT)  frat%d;", n);
            out.GenWriteLine(1, "bTNum    = %d;", rules.passCount());
        } else {
            out.GenWriteLine(1, "fuzptr  = (PFUZZY) fuzvals;");
        }
        // bPar is shared with the S-shaped terms and hypercom, so it is set right before each call
        // that needs it.
        if (TakesParameter(rules.methodState))
            out.GenWriteLine(1, "bPar    = 0x%02X;", block.parCode);
        const OperatorName& name = GenOperatorNames(rules.methodState);
        out.GenWriteLine(1, "%s(); /* %s */", name.routine, name.comment);
        out.GenBlankLine();
        ++n;
    }
}

void WriteOutput(GenText& out, const KtVariable& output, int v) {
    const KtTermSet& terms = output.terms;
    if (output.method == ITFC_OUT_NO) {
        // No routine runs for this output, so the shift written here keeps its place in
        // invalidflags, with a 0 bit. The slots are skipped to keep fuzptr in step with the next
        // output.
        out.GenWriteLine(1, "invalidflags<<=1;");
        out.GenWriteLine(1, "fuzptr += %d;", terms.count());
        return;
    }
    // The default is stored before any routine is called, so it stands unless the routine
    // overwrites it.
    out.GenWriteLine(1, "crispio[%d] = 0x%X;", v, DefaultCode(output.range));
    if (output.method == ITFC_OUT_FORCE) {
        out.GenWriteLine(1, "invalidflags<<=1;");
        return;
    }
    if (output.method == ITFC_OUT_HYPERCOM) {
        // Negative terms are counted apart: 7 terms with 2 negative ones give bTNum 5 and bPar 2.
        // crisp merely carries the code span here, which is possible because fuzzification is
        // over.
        out.GenWriteLine(1, "bTNum    = %d;", terms.count() - terms.negativeCount);
        out.GenWriteLine(1, "bPar     = %d;", terms.negativeCount);
        out.GenWriteLine(1, "usNumber = %d;", terms.negativeRows());
        out.GenWriteLine(1, "crisp    = %u;", output.range.codeSpan());
        out.GenWriteLine(1, "defuzz   = &crispio[%d];", v);
    } else {
        out.GenWriteLine(1, "bTNum  = %d;", terms.count());
        out.GenWriteLine(1, "defuzz = &crispio[%d];", v);
    }
    out.GenWriteLine(1, "%s();", GenDefuzzName(output.method));
}

void WriteDefuzzification(GenText& out, const KernelTables& tables) {
    const auto hasCentres = [](const KtVariable& output) {
        return output.method != ITFC_OUT_NO && output.terms.count() != 0;
    };
    out.GenWriteLine(1, "invalidflags = 0;");
    // The output degrees begin right behind those of the inputs. From here the pointers run on
    // from output to output, so the order of the loop matters.
    out.GenWriteLine(1, "fuzptr       = &fuzvals[%d];", tables.inputTermCount());
    if (std::ranges::any_of(tables.outputs(), hasCentres))
        out.GenWriteLine(1, "xcomptr      = (PFUZZY) xcom;");
    if (std::ranges::any_of(tables.outputs(), &KtTermSet::weighted, &KtVariable::terms))
        out.GenWriteLine(1, "wptr         = (PFUZZY) weights;");
    out.GenBlankLine();
    for (const KtVariable& output : tables.outputs()) {
        WriteOutput(out, output, tables.IndexOf(output));
        out.GenBlankLine();
    }
}

}  // namespace

void GenPrecompilerBody(GenText& out, const CSystem& system) {
    // Inputs come first because fuzzification reads crispio, and clearing comes before inference
    // so that no degree from the last pass is left to be combined with new ones.
    GenInputMapping(out, system);
    WriteClearing(out, system);
    WriteFuzzification(out, system);
    WriteInference(out, system.tables);
    WriteDefuzzification(out, system.tables);
}

void GenPrecompilerInit(GenText& out, const CSystem& system) {
    // Each pass leaves the output degrees cleared for the next one by defuzzifying; only the first
    // pass has none before it, so they are cleared here.
    const int first = system.tables.inputTermCount();
    WriteClearLoop(out, first, first + system.tables.outputTermCount());
}

}  // namespace qv
