// How the controller function takes its inputs and hands back its outputs.
#include "engine/codegen/c_writer.h"

namespace qv {
namespace {

// Where parameter lists wrap.
constexpr size_t kAnsiFullLine = 65;
constexpr size_t kKrFullLine = 70;
constexpr size_t kKrLongestLine = 80;

// The variable index and the one-based term number keep parameters apart even where names repeat.
// Variable 2 called Temp with term 0 called low gives lv2_t1_low_Temp.
std::string ParameterName(const GenIoValue& value) {
    const char* name = value.variable->name.c_str();
    if (value.isTerm())
        return Format("lv%d_t%d_%s_%s", value.variableIndex, value.term + 1, value.termName().c_str(), name);
    return Format("lv%d_%s", value.variableIndex, name);
}

std::string GenParamDecl(const CSystem& system, const GenIoValue& value) {
    return system.valueType() + std::string(value.isInput() ? " " : " *") + ParameterName(value);
}

void Wrap(GenText& out, size_t indentation) {
    out.EndLine();
    out.PadTo(indentation);
}

// The 2 stands for the separator after the name. At column 60 a name of 18 characters still fits,
// as 60 + 18 + 2 is 80; one of 19 starts a new line.
void WrapBeforeTerm(GenText& out, const std::string& name, size_t indentation) {
    if (out.column() + name.size() + 2 > kKrLongestLine)
        Wrap(out, indentation);
}

// A K&R head lists bare names, so the types follow here. The terms of one variable share a
// declaration, which relies on io.all listing them side by side in term order.
void WriteKrDeclarations(GenText& out, const CSystem& system) {
    size_t indentation = 0;
    for (const GenIoValue& value : system.io.all) {
        const std::string name = ParameterName(value);
        const char* pointer = value.isInput() ? "" : "* ";
        // A crisp value or a variable's first term opens a declaration with the type; the column
        // is kept so that wrapped terms line up under that first name.
        if (value.term <= 0) {
            out.GenWriteFmt("%s %s", system.valueType(), pointer);
            indentation = out.column();
        } else {
            WrapBeforeTerm(out, name, indentation);
            // In C the star belongs to one declarator, so each further output term needs its own.
            out.GenWriteFmt("%s", pointer);
        }
        // The last term closes the declaration: with three terms, 0 and 1 end in a comma and 2 in
        // a semicolon.
        if (value.isTerm() && value.term + 1 < value.variable->terms.count())
            out.GenWriteFmt("%s, ", name.c_str());
        else
            out.GenWriteLine(0, "%s;", name.c_str());
    }
}

void GenPrototypeKr(GenText& out, const CSystem& system) {
    out.GenWriteFmt("FLAGS %s(", system.id.c_str());
    const size_t indentation = out.column();
    for (const GenIoValue& value : system.io.all) {
        const std::string name = ParameterName(value);
        if (value.isTerm())
            WrapBeforeTerm(out, name, indentation);
        out.GenWriteFmt("%s%s", name.c_str(), system.io.IsLast(value) ? ")" : ", ");
        if (!system.io.IsLast(value) && out.column() > kKrFullLine)
            Wrap(out, indentation);
    }
    out.EndLine();
    WriteKrDeclarations(out, system);
    out.GenWriteLine(0, "{");
}

// Where the computation keeps a value's code.
std::string CodePlace(const CSystem& system, const GenIoValue& value) {
    // These places must agree with the code that computes: online code addresses TT_IO by io
    // index, precompiler code reads crispio by variable and fuzvals by slot.
    if (system.options.onlineCode)
        return Format("*(pio+%d)", value.index);
    return value.isTerm() ? Format("fuzvals[%d]", value.slot()) : Format("crispio[%d]", value.variableIndex);
}

// Where the caller has it.
std::string CallerPlace(const CSystem& system, const GenIoValue& value) {
    // Outputs arrive as pointers, hence the star. The public branches below matter only for
    // doubles, because NeedsMapping turns public codes away before this is called.
    if (!system.options.publicIo)
        return (value.isInput() ? "" : "*") + ParameterName(value);
    if (system.options.onlineCode)
        return Format("dio[%d]", value.index);
    return value.isTerm() ? Format("dfvs[%d]", value.slot()) : Format("dcvs[%d]", value.variableIndex);
}

// Public codes need no mapping: the header's defines reach them where they are.
bool NeedsMapping(const CSystem& system) {
    return !system.options.publicIo || system.context.isDouble();
}

}  // namespace

void GenPrototypeAnsi(GenText& out, const CSystem& system, const char* ending) {
    out.GenWriteFmt("FLAGS %s(", system.id.c_str());
    const size_t indentation = out.column();
    for (const GenIoValue& value : system.io.all) {
        // The column is tested before a parameter is written, so a line may run past the limit but
        // a parameter is never split.
        if (out.column() >= kAnsiFullLine)
            Wrap(out, indentation);
        out.GenWriteFmt("%s%s", GenParamDecl(system, value).c_str(), system.io.IsLast(value) ? ")" : ", ");
    }
    out.GenWriteLine(0, "%s", ending);
}

void GenControllerHead(GenText& out, const CSystem& system) {
    if (system.options.publicIo)
        out.GenWriteLine(0, "FLAGS %s(%s) {", system.id.c_str(), system.GenVoidList());
    else if (system.context.isKr())
        GenPrototypeKr(out, system);
    else
        GenPrototypeAnsi(out, system, " {");
}

void GenInputMapping(GenText& out, const CSystem& system) {
    if (!NeedsMapping(system))
        return;
    for (const GenIoValue& value : system.io.inputs()) {
        const std::string given = CallerPlace(system, value);
        const std::string code = system.context.isDouble() ? ShellToCode(value, given) : given;
        out.GenWriteLine(1, "%s = %s;", CodePlace(system, value).c_str(), code.c_str());
    }
    out.GenWriteLine(system.options.publicIo ? 1 : 0, "%s", "");
}

void GenOutputMapping(GenText& out, const CSystem& system) {
    if (!NeedsMapping(system))
        return;
    // The reverse of the input mapping: the code is read, converted for doubles, and stored where
    // the caller looks. It has to be written after the body that computes the codes.
    for (const GenIoValue& value : system.io.outputs()) {
        const std::string code = CodePlace(system, value);
        const std::string result = system.context.isDouble() ? CodeToShell(value, code) : code;
        out.GenWriteLine(1, "%s = %s;", CallerPlace(system, value).c_str(), result.c_str());
    }
    if (!system.options.publicIo)
        out.GenBlankLine();
}

}  // namespace qv
