// What the files of the C generator share.
#pragma once

#include <cstdint>
#include <string>

#include "engine/codegen/gen_text.h"
#include "engine/image/io_values.h"

namespace qv {

// The tables that the init function of online code copies into kbm.
struct COnlineTables {
    RuntimeTable fourPoints, centres, weights, shapeTypes, methods, operators, projectId, configuration;
    QvlZipTable projectText;
    int traceSteps = 0;
    int kbmBytes = 0;
};

// The system as the C text sees it.
struct CSystem {
    explicit CSystem(const GenContext& context)
        : context(context),
          tables(context.tables),
          options(context.options()),
          id(context.id()),
          io(GenIoEnum(tables)) {}

    const GenContext& context;
    const KernelTables& tables;
    const ShellOptions& options;
    const std::string id;
    const GenIoValues io;

    RuntimeTable termPoints;  // precompiler code only
    COnlineTables online;     // online code only

    // K&R compilers know neither const nor void.
    const char* GenStaticConst() const { return context.isKr() ? "" : "const "; }
    const char* GenVoidType() const { return context.isKr() ? "" : "void "; }
    const char* GenVoidList() const { return context.isKr() ? "" : "void"; }

    // The type in which i/o values are handed over.
    const char* valueType() const { return context.isDouble() ? "double" : "FUZZY"; }
};

// The sizes by which a target's memory is estimated.
constexpr int kTargetDoubleBytes = 8;
constexpr int kNearPointerBytes = 2;
constexpr int kFarPointerBytes = 4;

// Sums wrap, as the 16-bit figures that are shown do.
struct CMemory {
    uint16_t ram = 0;
    uint16_t rom = 0;
};

// c_header.cpp
std::string GenCHeader(const CSystem& system);

// c_tables.cpp
// Writes `static <type> <name>[] = {...};`, or nothing for an empty table. Returns its size in bytes.
int GenCTable(GenText& out, const CSystem& system, const char* type, const std::string& name, TableElement element,
              const RuntimeTable& table);
void GenPrecompilerData(GenText& out, const CSystem& system, CMemory& memory);
void GenRuleTables(GenText& out, const CSystem& system, CMemory& memory);

// c_scaling.cpp
int GenBvrTables(GenText& out, const CSystem& system);  // returns their size
void GenScaleFunctions(GenText& out, const CSystem& system);
// Expressions that convert an i/o value from shell units to its code, and back.
std::string ShellToCode(const GenIoValue& value, const std::string& operand);
std::string CodeToShell(const GenIoValue& value, const std::string& operand);

// c_interface.cpp
// "FLAGS id(parameters)" and the ending, in ANSI style.
void GenPrototypeAnsi(GenText& out, const CSystem& system, const char* ending);
// From the controller's head to its opening brace.
void GenControllerHead(GenText& out, const CSystem& system);
void GenInputMapping(GenText& out, const CSystem& system);
void GenOutputMapping(GenText& out, const CSystem& system);

// c_precompiler.cpp
void GenPrecompilerBody(GenText& out, const CSystem& system);
void GenPrecompilerInit(GenText& out, const CSystem& system);

// c_online.cpp
// False after a box.
bool BuildOnlineTables(CSystem& system);
void GenOnlineData(GenText& out, const CSystem& system, CMemory& memory);
void GenOnlineBody(GenText& out, const CSystem& system);
void GenOnlineInit(GenText& out, const CSystem& system);
void GenTraceFunctions(GenText& out, const CSystem& system);

// c_file_interface.cpp
void GenFileInterface(GenText& out, const CSystem& system);

}  // namespace qv
