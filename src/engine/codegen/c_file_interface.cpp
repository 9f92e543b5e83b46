// The harness of the FILE_CODE option: with qvfi.c it makes the source a program that computes a pattern file.
#include "engine/codegen/c_writer.h"

namespace qv {
namespace {

constexpr size_t kFullLine = 74;
constexpr int kTargetIntBytes = 4;

void WriteOutputIndices(GenText& out, const GenIoValues& io) {
    out.Line(0, "static int oIdx[%d] = {", io.outputCount());
    out.Write("  ");
    for (const GenIoValue& value : io.outputs()) {
        if (out.column() > kFullLine) {
            out.EndLine();
            out.Write("  ");
        }
        out.Write("%d%s", value.index, io.IsLast(value) ? "};" : ", ");
    }
    out.EndLine();
}

// Returns the size of the data.
int GenFiData(GenText& out, const CSystem& system) {
    const GenIoValues& io = system.io;
    const int inputs = io.inputCount, outputs = io.outputCount();
    out.Line(0, "static char iname[] = \"%s.ptn\";", system.id.c_str());
    out.Line(0, "static char oname[] = \"%s.pfi\";", system.id.c_str());
    out.Line(0, "static char ProjName[] = \"%s\";", system.context.projectName().c_str());
    out.Line(0, "static int nI = %d, nO = %d;", inputs, outputs);
    out.Line(0, "static double ioSection[%d+%d];", inputs, outputs);
    out.Line(0, "static int NameLen[%d+%d+1];", inputs, outputs);
    out.Line(0, "static int iIdx[%d];", inputs);
    WriteOutputIndices(out, io);
    out.Line(0, "static char * ioNames[%d+%d] = {", inputs, outputs);
    for (const GenIoValue& value : io.all)
        out.Line(1, "\"%s\"%s", value.Name(".").c_str(), io.IsLast(value) ? "};" : ",");

    const size_t texts = 2 * (system.id + ".ptn").size() + system.context.projectName().size();
    return static_cast<int>(texts) + 2 * kTargetIntBytes + (kTargetDoubleBytes + 2 * kTargetIntBytes) * io.count();
}

std::string Section(const GenIoValue& value) {
    return Format("ioSection[%d]", value.index);
}

void WriteCallThroughDefines(GenText& out, const CSystem& system) {
    const bool scale = !system.context.isDouble();
    for (const GenIoValue& value : system.io.inputs()) {
        const std::string given = scale ? ShellToCode(value, Section(value)) : Section(value);
        out.Line(1, "%s = %s;", value.PublicName(system.id).c_str(), given.c_str());
    }
    out.Line(1, "flags = %s();", system.id.c_str());
    for (const GenIoValue& value : system.io.outputs()) {
        const std::string name = value.PublicName(system.id);
        out.Line(1, "%s = %s;", Section(value).c_str(), (scale ? CodeToShell(value, name) : name).c_str());
    }
}

void WriteCallWithCodes(GenText& out, const CSystem& system) {
    const GenIoValues& io = system.io;
    out.Line(0, "PFUZZY pout;");
    out.Line(0, "FUZZY  out[%d];", io.outputCount());
    out.Write("flags = %s(", system.id.c_str());
    const size_t indentation = out.column() + 2;
    out.EndLine();
    for (const GenIoValue& value : io.all) {
        const std::string argument =
            value.isInput() ? ShellToCode(value, Section(value)) : Format("&out[%d]", value.index - io.inputCount);
        out.PadTo(indentation);
        out.Line(0, "%s%s", argument.c_str(), io.IsLast(value) ? ");" : ",");
    }
    out.Line(0, "pout = out;");
    for (const GenIoValue& value : io.outputs())
        out.Line(0, "%s = %s;", Section(value).c_str(), CodeToShell(value, "*pout++").c_str());
}

void WriteCallWithDoubles(GenText& out, const CSystem& system) {
    out.Write("flags = %s(", system.id.c_str());
    const size_t indentation = out.column();
    for (const GenIoValue& value : system.io.all) {
        if (out.column() > kFullLine) {
            out.EndLine();
            out.PadTo(indentation);
        }
        out.Write("%s%s%s", value.isInput() ? "" : "&", Section(value).c_str(), system.io.IsLast(value) ? ");" : ", ");
    }
    out.EndLine();
}

void WriteFuzzyProc(GenText& out, const CSystem& system) {
    out.Line(0, "static FLAGS fuzzyproc(%s) {", system.GenVoidList());
    out.Line(0, "FLAGS flags;");
    if (system.options.publicIo)
        WriteCallThroughDefines(out, system);
    else if (system.context.isDouble())
        WriteCallWithDoubles(out, system);
    else
        WriteCallWithCodes(out, system);
    out.Line(0, "return flags;");
    out.Line(0, "}");
}

}  // namespace

void GenFileInterface(GenText& out, const CSystem& system) {
    out.BlankLines(2);
    if (out.withComments()) {
        out.CommentText(" Quorvel file interface ");
        out.BlankLines();
    }
    uint16_t dataBytes = GenFiData(out, system);
    if (!system.context.isDouble()) {
        dataBytes += GenBvrTables(out, system);
        GenScaleFunctions(out, system);
    }
    out.BlankLines();
    WriteFuzzyProc(out, system);
    out.BlankLines();
    out.Define("QV_MAIN    main");
    out.Define("QV_PRJINIT init" + system.id);
    out.Include("qvfi.c");
    if (out.withComments()) {
        out.BlankLines();
        out.Line(0, "/*");
        out.Line(0, "%-40s%d", "file interface data size (bytes):", dataBytes);
        out.Line(0, "*/");
    }
}

}  // namespace qv
