// The tables and variables of precompiler code, and those that online code has too.
#include "engine/codegen/c_writer.h"
#include "engine/codegen/data_table.h"

namespace qv {
namespace {

int ElementBytes(const CSystem& system, TableElement element) {
    switch (element) {
    case TableElement::Byte: return 1;
    // Target sizes count here, not those of the machine that runs the generator. CodeValue follows
    // codeWidth, so with a width of 2 a table of 10 such elements counts as 20 bytes.
    case TableElement::Word: return 2;
    case TableElement::CodeValue: return system.tables.codeWidth;
    case TableElement::Real: return kTargetDoubleBytes;
    }
    return 0;
}

// Gives other C files a way to the i/o values, whose arrays are static. Without double, the
// pointers lead straight to crispio and fuzvals, so GenPrecompilerData must have declared those
// two first.
void WritePublicValues(GenText& out, const CSystem& system, CMemory& memory) {
    const KernelTables& tables = system.tables;
    const bool isDouble = system.context.isDouble();
    const auto publish = [&](const char* pointer, const char* codes, const char* doubles, int inputs, int outputs) {
        if (isDouble) {
            out.GenWriteLine(0, "static double %s[%d+%d];", doubles, inputs, outputs);
            // With 2 inputs and 1 output, dcvs[2+1] adds 8 * 3 = 24 bytes.
            memory.ram += kTargetDoubleBytes * (inputs + outputs);
        }
        out.GenWriteLine(0, "%s * %s%s%s = %s;", system.valueType(), system.GenStaticConst(), pointer,
                         system.id.c_str(), isDouble ? doubles : codes);
        memory.rom += isDouble ? kFarPointerBytes : kNearPointerBytes;
    };
    publish("pcv", "crispio", "dcvs", tables.inputCount, tables.outputCount);
    if (isDouble)
        out.GenBlankLine();
    if (HasTermValue(system.io.all))
        publish("pfv", "fuzvals", "dfvs", tables.inputTermCount(), tables.outputTermCount());
    out.GenBlankLine();
}

}  // namespace

int GenCTable(GenText& out, const CSystem& system, const char* type, const std::string& name, TableElement element,
              const RuntimeTable& table) {
    // C allows no array of length zero, so even the opening line must be left out.
    if (table.count() == 0)
        return 0;
    DataTableDesc desc = DataTableSetup(system.context, TBLSTYLE_C, element);
    // Turns a value such as 65 into 'A'. This has to follow DataTableSetup, which has just set a
    // number format.
    if (std::string_view(type) == "char")
        desc.elementFormat = "'%c'";
    out.GenWriteLine(0, "static %s%s %s[%d] = {", system.GenStaticConst(), type, name.c_str(), table.count());
    qvcgDataTableGenerator(out, desc, table);
    // The caller adds this to its ROM figure: 12 code values at a width of 2 return 24.
    return table.count() * ElementBytes(system, element);
}

void GenPrecompilerData(GenText& out, const CSystem& system, CMemory& memory) {
    const KernelTables& tables = system.tables;
    out.GenWriteLine(0, "static FUZZY crispio[%d+%d];", tables.inputCount, tables.outputCount);
    out.GenBlankLine();
    out.GenWriteLine(0, "static FUZZY fuzvals[%d+%d+%d];", tables.inputTermCount(), tables.outputTermCount(),
                     tables.intermediateTermCount());
    out.GenBlankLine();
    // Covers crispio and fuzvals together: 3 i/o variables and 10 terms at a width of 2 add 26
    // bytes.
    memory.ram += (tables.ioCount() + tables.totalTermCount()) * tables.codeWidth;
    if (system.options.publicIo)
        WritePublicValues(out, system, memory);

    const auto codes = [&](const char* name, const RuntimeTable& table) {
        memory.rom += GenCTable(out, system, "FUZZY", name, TableElement::CodeValue, table);
    };
    codes("tpts", system.termPoints);
    codes("xcom", ImgBuildOutTable(system.context, tables.centres, OutputSelection::Defuzzified));
    codes("weights", ImgBuildOutTable(system.context, tables.weights, OutputSelection::Weighted));
    GenRuleTables(out, system, memory);
}

// Numbers the tables by the position of their rule block, from 0, so two blocks give rt0, frat0,
// rt1 and frat1. If GenCTable leaves out an empty table, its number is not used again.
void GenRuleTables(GenText& out, const CSystem& system, CMemory& memory) {
    const std::span blocks(system.tables.ruleBlocks);
    for (size_t n = 0; n < blocks.size(); ++n) {
        const std::string number = std::to_string(n);
        // The image builders take a span of blocks; a span of one keeps the other blocks out of
        // this pair of tables.
        const std::span block = blocks.subspan(n, 1);
        memory.rom +=
            GenCTable(out, system, "BYTE", "rt" + number, TableElement::Byte, ImgBuildRt(system.context, block));
        memory.rom += GenCTable(out, system, "FRAT", "frat" + number, TableElement::Word, ImgBuildFrat(block));
    }
}

}  // namespace qv
