// Questions about the engine's build profile, and their answers. QVWIN asks; it never hard-codes a limit.
#pragma once

#include <cstdint>

namespace qv {

// Codes of TSGetSysRestriction. The answer is in the low 16 bits.
constexpr uint32_t RESTR_RBINPUTS = 0x1;
constexpr uint32_t RESTR_RBOUTPUTS = 0x2;
constexpr uint32_t RESTR_LVS = 0x3;
constexpr uint32_t RESTR_RBS = 0x4;
constexpr uint32_t RESTR_ITFCS = 0x8;  // low byte: inputs; high byte: outputs
constexpr uint32_t RESTR_TERMS = 0x10;
constexpr uint32_t RESTR_TOTALTERMS = 0x11;
constexpr uint32_t RESTR_MINFUZZY = 0x20;
constexpr uint32_t RESTR_MAXFUZZY = 0x40;
constexpr uint32_t RESTR_BTYPES = 0x80;  // BTYPEFLAG_ bits
constexpr uint32_t RESTR_DEFYGRID = 0x400;
constexpr uint32_t RESTR_FREEXGRID = 0x800;  // 0 while FAST_CMBF is on, else 1
constexpr uint32_t RESTR_TERMPOINTS = 0x1000;
constexpr uint32_t RESTR_MINBVCODE = 0x8000;
constexpr uint32_t RESTR_MAXBVCODE = 0x10000;
constexpr uint32_t RESTR_MINBVSPAN = 0x10001;
constexpr uint32_t RESTR_CHAINDEPTH = 0x20000;
constexpr uint32_t RESTR_MINREFRESH = 0x40000;
constexpr uint32_t RESTR_RULES = 0x80000;
constexpr uint32_t RESTR_MINTIMEOUT = 0x100000;
constexpr uint32_t RESTR_TRACESIZE = 0x200000;

constexpr uint32_t BTYPEFLAG_8_BIT = 0x1;
constexpr uint32_t BTYPEFLAG_16_BIT = 0x2;
constexpr uint32_t BTYPEFLAG_32_BIT = 0x4;
constexpr uint32_t BTYPEFLAG_DOUBLE = 0x10;

// Codes of TSGetSysCapability: edits that are possible only while no target is connected. Every other code names a
// feature that is present.
constexpr uint32_t CAP_OFFLINERANGE = 0x2000000;
constexpr uint32_t CAP_OFFLINEOPERATOR = 0x4000000;
constexpr uint32_t CAP_OFFLINERULES = 0x9000000;

// Bits of its answer.
constexpr uint32_t CAPBIT_AVAILABLE = 0x1;
constexpr uint32_t CAPBIT_DEFAULT_ON = 0x2;

// Bits of TSGetFuzzification's answer for inputs...
constexpr uint32_t METHODBIT_FUZZY = 0x1;
constexpr uint32_t METHODBIT_CMBF = 0x2;
constexpr uint32_t METHODBIT_LUT = 0x4;
constexpr uint32_t METHODBIT_FCMBF = 0x8;
constexpr uint32_t METHODBIT_DISPLAY = 0x1000;
// ...and for outputs.
constexpr uint32_t METHODBIT_NO = 0x10;
constexpr uint32_t METHODBIT_COM = 0x20;
constexpr uint32_t METHODBIT_MOM = 0x40;
constexpr uint32_t METHODBIT_COA = 0x80;
constexpr uint32_t METHODBIT_COABSUM = 0x100;
constexpr uint32_t METHODBIT_MOMBSUM = 0x200;
constexpr uint32_t METHODBIT_FCOA = 0x400;
constexpr uint32_t METHODBIT_FCOABSUM = 0x800;
constexpr uint32_t METHODBIT_HYPERCOM = 0x1000;
constexpr uint32_t METHODBIT_FORCE = 0x2000;

// Answers of TSCheckDoS, TSCheckAggrComp and TSCheckShape.
constexpr int CHECK_NOT_APPLICABLE = 1;
constexpr int CHECK_CORRECTED = 2;
constexpr int CHECK_ACCEPTED = 4;

// TSCheckAggrComp's operator classes. The kind is an AggrOperator for the first, a ResultAggregation for the second.
constexpr int OPCLASS_AGGREGATION = 0;
constexpr int OPCLASS_RESULT = 2;

}  // namespace qv
