// The header of generated C code.
#include "engine/codegen/c_writer.h"

namespace qv {
namespace {

// Column at which the expansions of the macros start, so that they stand under one another.
constexpr size_t kDefineColumn = 51;

// The guard lets a program include the headers of several projects: the first one declares the
// type and the others skip it.
void WriteTypedef(GenText& out, const char* type, const char* name, const char* comment) {
    out.GenWriteLine(0, "#ifndef %sDEFINED", name);
    out.GenCommentLine(comment);
    out.GenWriteLine(0, "typedef %s %s;", type, name);
    out.GenWriteLine(0, "#define %sDEFINED", name);
    out.GenWriteLine(0, "#endif");
    out.GenBlankLine();
}

void WriteTypedefs(GenText& out, bool is8Bit) {
    out.FramedComment("typedefs");
    WriteTypedef(out, is8Bit ? "unsigned char" : "unsigned short", "FUZZY",
                 is8Bit ? "type of data for computation of fuzzy logic system"
                        : "datatype for all computations in the fuzzy logic system");
    WriteTypedef(out, "unsigned long int", "FLAGS",
                 is8Bit ? "type of return value of fuzzy controller" : "datatype of return value of fuzzy controller");
}

// Online code reaches all its values through the single pointer pio. Precompiled code keeps crisp
// values and degrees of terms apart, in pcv and pfv, and each is declared only if some input or
// output needs it. The conditions must match the choice in WriteDefine, or a macro would name a
// pointer that was not declared.
void WritePointers(GenText& out, const CSystem& system) {
    const auto declare = [&](const char* name) {
        out.GenWriteLine(0, "extern %s * %s%s%s;", system.valueType(), system.GenStaticConst(), name,
                         system.id.c_str());
    };
    if (system.options.onlineCode) {
        declare("pio");
    } else {
        out.GenCommentLine("data only used by Quorvel");
        if (HasCrispValue(system.io.all))
            declare("pcv");
        if (HasTermValue(system.io.all))
            declare("pfv");
        out.GenBlankLine();
    }
    out.GenBlankLine();
}

// The macro expands to a dereferenced pointer, so the same form can be assigned to for an input
// and read for an output.
void WriteDefine(GenText& out, const CSystem& system, const GenIoValue& value) {
    out.GenWriteFmt("#define %s ", value.PublicName(system.id).c_str());
    out.PadTo(kDefineColumn);
    // Online, the offset is the value's index among all inputs and outputs. Otherwise a term uses
    // its slot in pfv and a crisp value the index of its variable in pcv. For the id abc and index
    // 3 the online text is (*(pioabc+  3)), padded so that the offsets line up.
    if (system.options.onlineCode)
        out.GenWriteFmt("(*(pio%s+%3d)) ", system.id.c_str(), value.index);
    else if (value.isTerm())
        out.GenWriteFmt("(*(pfv%s+%3d)) ", system.id.c_str(), value.slot());
    else
        out.GenWriteFmt("(*(pcv%s+%3d)) ", system.id.c_str(), value.variableIndex);

    // The comment gives the range in the unit the caller must use: shell values or degrees for
    // doubles, codes in hex for the rest.
    if (system.context.isDouble())
        out.GenWriteLine(0, "/* %s */", value.isTerm() ? "0.0 .. 1.0" : value.Range(RangeStyle::Shell).c_str());
    else
        out.GenWriteLine(0, "/* %04XH .. %04XH */", value.codeMin, value.codeMax);
}

void GenCHeaderIo(GenText& out, const CSystem& system) {
    WritePointers(out, system);
    out.FramedComment("use the following #defines to write the inputs to the fuzzy controller");
    for (const GenIoValue& value : system.io.inputs())
        WriteDefine(out, system, value);
    out.GenBlankLine(2);
    out.FramedComment("use the following #defines to read the outputs from the fuzzy controller");
    for (const GenIoValue& value : system.io.outputs())
        WriteDefine(out, system, value);
}

void WritePrototypes(GenText& out, const CSystem& system) {
    // Joins the name and the project's id, so the functions of two projects can be linked into one
    // program.
    const auto declare = [&](const char* comment, const char* name) {
        out.GenBlankLine();
        out.GenCommentLine(comment);
        out.GenWriteLine(0, "%s%s%s(%s);", system.GenVoidType(), name, system.id.c_str(), system.GenVoidList());
    };
    out.FramedComment("function prototypes");
    declare("for starting up the generated fuzzy logic system, call once", "init");
    out.GenBlankLine();
    out.GenCommentLine("for calling the generated fuzzy logic system");
    // With public I/O the values travel through the macros, and K&R C has no parameter lists in
    // its declarations. In both cases the prototype is written without the arguments.
    if (system.options.publicIo || system.context.isKr())
        out.GenWriteLine(0, "FLAGS %s(%s);", system.id.c_str(), system.GenVoidList());
    else
        GenPrototypeAnsi(out, system, ";");
    // The same condition under which WriteFunctions writes the trace functions. The two must stay
    // in step, or the header would promise functions that the source lacks.
    if (system.options.onlineCode && system.options.traceBuffer) {
        declare("for starting trace by external trigger", "StartTrace");
        declare("for stopping trace by external trigger", "StopTrace");
    }
}

}  // namespace

std::string GenCHeader(const CSystem& system) {
    GenText out(system.context, COMSTYLE_C);
    out.GenFileHeader("C Source Code");
    out.GenBlankLine();
    out.FramedComment("export interface of project " + system.context.projectName());
    out.GenBlankLine(2);
    // The types come before the pointers and prototypes because C needs them declared before they
    // are used.
    WriteTypedefs(out, system.context.is8Bit());
    if (system.options.onlineCode) {
        out.GenCommentLine("project supports online communication");
        out.GenDefine("QV_ONLINE");
        out.GenBlankLine();
    }
    // Without public I/O the values are passed as arguments, and neither the pointers nor the
    // macros appear in the header.
    if (system.options.publicIo)
        GenCHeaderIo(out, system);
    out.GenBlankLine(3);
    WritePrototypes(out, system);
    return out.Take();
}

}  // namespace qv
