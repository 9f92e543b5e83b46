#include "engine/codegen/matlab_generator.h"

#include <algorithm>
#include <array>

#include "engine/codegen/data_table.h"
#include "engine/image/io_values.h"
#include "engine/image/runtime_image.h"

namespace qv {
namespace {

constexpr std::array<QvTable, 12> kMatlabTableList = {
    TT_IO, TT_FUZZYS, TT_4PMBF, TT_MBF, TT_XCOM, TT_WEIGHTS, TT_ICL, TT_FRAT, TT_SHAPES, TT_INFTYPES, TT_RT, TT_DEFUZ,
};

// The bits of ScaleInfo's first entry.
constexpr int kScaleSnapsToGrid = 1;
constexpr int kScaleHasShellValues = 2;

void WriteTableNumbers(GenText& out) {
    const auto name = [](int table) { return table == TT_SIZE ? "TT_SIZE" : ImgTableName(table); };
    for (int table = 0; table <= TT_SIZE; ++table)
        out.GenWriteLine(0, "global %s;", name(table));
    out.GenBlankLine();
    for (int table = 0; table <= TT_SIZE; ++table)
        out.GenWriteLine(0, "%-11s = %2d;", name(table), table);
    out.GenBlankLine();
}

void GenMatlabConst(GenText& out, const char* name, unsigned value) {
    out.GenWriteLine(0, "global %s;", name);
    out.GenWriteLine(0, "%s = %u;", name, value);
}

void WriteLimits(GenText& out, const KernelTables& tables) {
    GenMatlabConst(out, "MAXACPAR", QV_PARAMETER_ONE);
    GenMatlabConst(out, "MAXBVRANGE", tables.maxFuzzy);
    GenMatlabConst(out, "MAXDOS", QV_PARAMETER_ONE);
    GenMatlabConst(out, "MAXFUZZY", tables.maxFuzzy);
    GenMatlabConst(out, "MAXSHAPEPAR", QV_PARAMETER_ONE);
    out.GenBlankLine();
}

void OpenMatrix(GenText& out, const char* name) {
    out.GenWriteLine(0, "global %s;", name);
    out.GenWriteLine(0, "%s = [", name);
}

// One row vector that runs on across the tables.
void WriteKbm(GenText& out, const GenContext& context, const RuntimeImage& image) {
    if (context.withTableComments())
        out.GenCommentLine("knowledge base memory");
    OpenMatrix(out, "kbm");
    for (const QvTable table : kMatlabTableList) {
        if (context.withTableComments()) {
            const TablePlace& place = image.header[table];
            out.GenWriteLine(0, "...");
            out.GenWriteLine(0, "... %% kbm[%5d], TabSze[%s] = %d", place.elementOffset, ImgTableName(table),
                             place.count);
            out.GenWriteLine(0, "...");
        }
        DataTableDesc desc = DataTableSetup(context, TBLSTYLE_MATLAB, ImgTableElement(table));
        desc.blankLineAfter = table == kMatlabTableList.back();
        desc.endText = table == kMatlabTableList.back() ? "];" : desc.rowEnd;
        qvcgDataTableGenerator(out, desc, image.tables[table]);
    }
}

void WriteTabTab(GenText& out, const GenContext& context, const ImageHeader& header) {
    RuntimeTable offsets;
    for (const TablePlace& place : header)
        offsets.values.push_back(static_cast<uint16_t>(place.elementOffset));
    if (context.withTableComments())
        out.GenCommentLine("Table of Tables");
    OpenMatrix(out, "TabTab");
    DataTableDesc desc = DataTableSetup(context, TBLSTYLE_MATLAB, TableElement::Word);
    desc.endText = "];";
    qvcgDataTableGenerator(out, desc, offsets);
}

void GenMatlabBvr(GenText& out, const GenContext& context) {
    OpenMatrix(out, "BVRCode");
    qvcgDataTableGenerator(out, DataTableSetup(context, TBLSTYLE_MATLAB, TableElement::CodeValue),
                           ImgBuildBvrCode(context));
    OpenMatrix(out, "BVRShell");
    qvcgDataTableGenerator(out, DataTableSetup(context, TBLSTYLE_MATLAB, TableElement::Real),
                           ImgBuildBvrShell(context));
}

void GenMatlabScaleInfo(GenText& out, const GenContext& context) {
    const KernelTables& tables = context.tables;
    const auto row = [&](const std::string& values, const std::string& comment) {
        out.GenWriteLine(0, "%s%s", values.c_str(), context.withTableComments() ? (" % " + comment).c_str() : "");
    };
    const int scaling = (context.settings.SuppGetOption(SUPPOPT_GRID_SNAP) ? kScaleSnapsToGrid : 0) |
                        (context.isDouble() ? kScaleHasShellValues : 0);
    OpenMatrix(out, "ScaleInfo");
    row(Format("%5d ...", scaling), "scale functions on/off");
    row(Format("%5d %5d ...", tables.inputCount, tables.outputCount), "nI, NO");
    for (const KtVariable& variable : tables.interfaces()) {
        const char* end = &variable == &tables.interfaces().back() ? "];" : " ...";
        row(Format("%5d%s", variable.hasFuzzyInterface() ? variable.terms.count() : 0, end), variable.name);
    }
    out.GenBlankLine();
}

void WriteValueIndices(GenText& out, const GenContext& context) {
    const GenIoValues io = GenIoEnum(context.tables);
    const std::string id = context.id();
    size_t longest = 0;
    for (const GenIoValue& value : io.all) {
        out.GenWriteLine(0, "global %s;", value.PublicName(id).c_str());
        longest = std::max(longest, value.PublicName(id).size());
    }
    out.GenBlankLine();
    for (const GenIoValue& value : io.all) {
        out.GenWriteFmt("%s", value.PublicName(id).c_str());
        out.PadTo(longest);
        out.GenWriteFmt(" = TabTab(TT_IO + 1) + %5d; %% ", value.index + 1);
        if (context.isDouble())
            out.GenWriteLine(0, "%s", value.isTerm() ? "0.0 .. 1.0" : value.Range(RangeStyle::Shell).c_str());
        else
            out.GenWriteLine(0, "%05u .. %05u", value.codeMin, value.codeMax);
    }
}

}  // namespace

std::optional<std::string> GenMatlabScript(const GenContext& context) {
    const auto image = ImgBuild(context, kMatlabTableList, IMG_STATE_COLDYELLOW, IMGF_ELEMENTS);
    if (!image)
        return std::nullopt;
    GenText out(context, COMSTYLE_MATLAB);
    if (out.withComments())
        out.GenFileHeader("Matlab Source Code");
    WriteTableNumbers(out);
    WriteLimits(out, context.tables);
    WriteKbm(out, context, *image);
    WriteTabTab(out, context, image->header);
    GenMatlabBvr(out, context);
    GenMatlabScaleInfo(out, context);
    WriteValueIndices(out, context);
    return out.Take();
}

}  // namespace qv
