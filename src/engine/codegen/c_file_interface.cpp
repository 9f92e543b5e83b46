// The harness of the FILE_CODE option: with qvfi.c it makes the source a program that computes a pattern file.
#include "engine/codegen/c_writer.h"

namespace qv {
namespace {

// Tested before an entry is written, so a line can run past this column by one entry.
constexpr size_t kFullLine = 74;
constexpr int kTargetIntBytes = 4;

void WriteOutputIndices(GenText& out, const GenIoValues& io) {
    out.GenWriteLine(0, "static int oIdx[%d] = {", io.outputCount());
    out.GenWriteFmt("  ");
    // The indices count through ioSection, where the inputs come first: three inputs and two
    // outputs give 3 and 4.
    for (const GenIoValue& value : io.outputs()) {
        if (out.column() > kFullLine) {
            out.EndLine();
            out.GenWriteFmt("  ");
        }
        out.GenWriteFmt("%d%s", value.index, io.IsLast(value) ? "};" : ", ");
    }
    out.EndLine();
}

// Returns the size of the data.
int GenFiData(GenText& out, const CSystem& system) {
    const GenIoValues& io = system.io;
    const int inputs = io.inputCount, outputs = io.outputCount();
    out.GenWriteLine(0, "static char iname[] = \"%s.ptn\";", system.id.c_str());
    out.GenWriteLine(0, "static char oname[] = \"%s.pfi\";", system.id.c_str());
    out.GenWriteLine(0, "static char ProjName[] = \"%s\";", system.context.projectName().c_str());
    out.GenWriteLine(0, "static int nI = %d, nO = %d;", inputs, outputs);
    out.GenWriteLine(0, "static double ioSection[%d+%d];", inputs, outputs);
    out.GenWriteLine(0, "static int NameLen[%d+%d+1];", inputs, outputs);
    out.GenWriteLine(0, "static int iIdx[%d];", inputs);
    WriteOutputIndices(out, io);
    out.GenWriteLine(0, "static char * ioNames[%d+%d] = {", inputs, outputs);
    for (const GenIoValue& value : io.all)
        out.GenWriteLine(1, "\"%s\"%s", value.Name(".").c_str(), io.IsLast(value) ? "};" : ",");

    // The id with its ending counts twice because both file names have the same length. Then come
    // nI and nO, and for each value one double in ioSection, one int in NameLen and one in iIdx or
    // oIdx. An id of 3 letters and a project name of 5 give 14 + 5 + 8 = 27 bytes before the
    // values are added.
    const size_t texts = 2 * (system.id + ".ptn").size() + system.context.projectName().size();
    return static_cast<int>(texts) + 2 * kTargetIntBytes + (kTargetDoubleBytes + 2 * kTargetIntBytes) * io.count();
}

std::string Section(const GenIoValue& value) {
    return Format("ioSection[%d]", value.index);
}

// Used when the controller takes no arguments: the inputs are assigned through the header's macros
// before the call, and the outputs are read through them after it.
void WriteCallThroughDefines(GenText& out, const CSystem& system) {
    // A project that computes in doubles takes shell values as they are, so both conversions are
    // left out.
    const bool scale = !system.context.isDouble();
    for (const GenIoValue& value : system.io.inputs()) {
        const std::string given = scale ? ShellToCode(value, Section(value)) : Section(value);
        out.GenWriteLine(1, "%s = %s;", value.PublicName(system.id).c_str(), given.c_str());
    }
    out.GenWriteLine(1, "flags = %s();", system.id.c_str());
    for (const GenIoValue& value : system.io.outputs()) {
        const std::string name = value.PublicName(system.id);
        out.GenWriteLine(1, "%s = %s;", Section(value).c_str(), (scale ? CodeToShell(value, name) : name).c_str());
    }
}

void WriteCallWithCodes(GenText& out, const CSystem& system) {
    const GenIoValues& io = system.io;
    out.GenWriteLine(0, "PFUZZY pout;");
    out.GenWriteLine(0, "FUZZY  out[%d];", io.outputCount());
    out.GenWriteFmt("flags = %s(", system.id.c_str());
    // Taken before EndLine, while the column still shows the width of the text up to the bracket.
    // The arguments are lined up two columns further in.
    const size_t indentation = out.column() + 2;
    out.EndLine();
    for (const GenIoValue& value : io.all) {
        // Outputs are numbered after the inputs, so subtracting the input count gives the place in
        // the out array. With three inputs, the value with index 4 is passed as &out[1].
        const std::string argument =
            value.isInput() ? ShellToCode(value, Section(value)) : Format("&out[%d]", value.index - io.inputCount);
        out.PadTo(indentation);
        out.GenWriteLine(0, "%s%s", argument.c_str(), io.IsLast(value) ? ");" : ",");
    }
    // In the generated code pout steps through out once per output, so the loop below must keep
    // the order in which the addresses were passed. The text from CodeToShell may name its
    // argument only once, or the pointer would step twice for one value.
    out.GenWriteLine(0, "pout = out;");
    for (const GenIoValue& value : io.outputs())
        out.GenWriteLine(0, "%s = %s;", Section(value).c_str(), CodeToShell(value, "*pout++").c_str());
}

void WriteCallWithDoubles(GenText& out, const CSystem& system) {
    out.GenWriteFmt("flags = %s(", system.id.c_str());
    // Continued lines start under the first argument, just after the bracket.
    const size_t indentation = out.column();
    for (const GenIoValue& value : system.io.all) {
        if (out.column() > kFullLine) {
            out.EndLine();
            out.PadTo(indentation);
        }
        // Inputs are passed by value, outputs as addresses within ioSection, so no line is needed
        // to copy the results back.
        out.GenWriteFmt("%s%s%s", value.isInput() ? "" : "&", Section(value).c_str(),
                        system.io.IsLast(value) ? ");" : ", ");
    }
    out.EndLine();
}

void WriteFuzzyProc(GenText& out, const CSystem& system) {
    out.GenWriteLine(0, "static FLAGS fuzzyproc(%s) {", system.GenVoidList());
    out.GenWriteLine(0, "FLAGS flags;");
    // Public I/O is tested first because the controller then has no parameters, whatever type it
    // computes in.
    if (system.options.publicIo)
        WriteCallThroughDefines(out, system);
    else if (system.context.isDouble())
        WriteCallWithDoubles(out, system);
    else
        WriteCallWithCodes(out, system);
    out.GenWriteLine(0, "return flags;");
    out.GenWriteLine(0, "}");
}

}  // namespace

void GenFileInterface(GenText& out, const CSystem& system) {
    out.GenBlankLine(2);
    if (out.withComments()) {
        out.GenCommentText(" Quorvel file interface ");
        out.GenBlankLine();
    }
    uint16_t dataBytes = GenFiData(out, system);
    // A project in doubles has had its scaling tables and functions written by GenCCode already;
    // writing them here too would define them twice. For the others they must come before
    // fuzzyproc, which calls them.
    if (!system.context.isDouble()) {
        dataBytes += GenBvrTables(out, system);
        GenScaleFunctions(out, system);
    }
    out.GenBlankLine();
    WriteFuzzyProc(out, system);
    out.GenBlankLine();
    // These names must be defined before the include, as qvfi.c is compiled as part of this source
    // and can only see what stands above it. QV_PRJINIT leads to the init function that
    // WriteFunctions produces.
    out.GenDefine("QV_MAIN    main");
    out.GenDefine("QV_PRJINIT init" + system.id);
    out.GenInclude("qvfi.c");
    if (out.withComments()) {
        out.GenBlankLine();
        out.GenWriteLine(0, "/*");
        out.GenWriteLine(0, "%-40s%d", "file interface data size (bytes):", dataBytes);
        out.GenWriteLine(0, "*/");
    }
}

}  // namespace qv
