#include "engine/codegen/runtime_documents.h"

#include "engine/codegen/data_table.h"
#include "engine/image/io_values.h"

namespace qv {

std::string GenIoDoc(const GenContext& context, const std::string& title) {
    GenText out(context, COMSTYLE_ASM);
    const auto bar = [&] {
        out.GenWriteLine(0, "+-----+-------+-----------------------------------+--------------------------");
    };
    if (out.withComments())
        out.GenFileHeader("Documentation");
    out.Template(R"(
This file contains some helpful information for human beings programming the:
  - Quorvel Runtime DLL (Qvrun32.dll or Qvrun.dll)
  - Quorvel Runtime Control (ActiveX)

This file is definitely NOT required at runtime.

)");
    bar();
    out.GenWriteLine(0, "|");
    out.GenWriteLine(0, "| i/o Interface of Fuzzy Logic System %s", title.c_str());
    out.GenWriteLine(0, "|");
    bar();
    out.GenWriteLine(0, "| i/o | Index | %-33s | %s", "Name",
                     context.isDouble() ? "Shell Values (double)" : "Code Values (16 Bit, unsigned)");
    bar();

    const GenIoValues io = GenIoEnum(context.tables);
    const RangeStyle style = context.isDouble() ? RangeStyle::Shell : RangeStyle::CodesWithHex;
    for (const std::span<const GenIoValue> values : {io.inputs(), io.outputs()}) {
        for (const GenIoValue& value : values) {
            out.GenWriteLine(0, "|  %c  | %5d | %-33s | %s", value.isInput() ? 'i' : 'o', value.index,
                             value.Name(".").c_str(), value.Range(style).c_str());
        }
        bar();
    }
    return out.Take();
}

std::string GenMemListing(const GenContext& context, TableList list, const RuntimeImage& image,
                          ListingAddresses addresses) {
    GenText out(context, COMSTYLE_ASM);
    if (out.withComments())
        out.GenFileHeader("Documentation");
    if (context.withTableComments())
        out.GenCommentLine("Fuzzy Logic System Memory");
    const bool inBytes = addresses == ListingAddresses::Bytes;
    for (const QvTable table : list) {
        const TablePlace& place = image.header[table];
        DataTableDesc desc = DataTableSetup(context, TBLSTYLE_LISTING, ImgTableElement(table));
        desc.addressBase = inBytes ? place.byteOffset : place.elementOffset;
        desc.addressStep = inBytes ? ImgElementWidth(table, context.tables.codeWidth) : 1;
        if (context.withTableComments()) {
            out.GenWriteLine(0, ";%04XH(%5d): TabSze[%s] = %d*%d", desc.addressBase, desc.addressBase,
                             ImgTableName(table), desc.addressStep, place.count);
        }
        qvcgDataTableGenerator(out, desc, image.tables[table]);
    }
    return out.Take();
}

}  // namespace qv
