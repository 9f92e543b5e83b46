// Whether the project can be computed, and in which order its rule blocks must then be evaluated.
#pragma once

#include <vector>

namespace qv {

class Project;

enum StructureError : unsigned {
    WSCHK_CYCLE = 0x01,       // a chain of blocks leads back to one of them
    WSCHK_DEADEND = 0x02,     // a chain ends at a block
    WSCHK_NOLV = 0x04,        // an interface without a variable, which the records cannot express
    WSCHK_UNREACHED = 0x08,   // no chain from an input leads to a block
    WSCHK_OPENINPUT = 0x10,   // nothing feeds an input of a block
    WSCHK_OPENOUTPUT = 0x20,  // nothing uses an output of a block
    WSCHK_EMPTY = 0x40,       // no real input, no real output or no block; comes alone
    WSCHK_TOODEEP = 0x80,
};

enum StructureWarning : unsigned {
    WSWARN_UNCONNECTED = 0x01,  // an interface that no block uses
    WSWARN_SHARED = 0x02,       // an interface that several blocks use
};

struct StructureFindings {
    unsigned errors = 0;
    unsigned warnings = 0;
};

// Sorts the evaluation order when there is no error, and numbers the blocks.
StructureFindings WsCheckStructure(Project& project, int chainLimit);

struct StructureReport {
    bool loadable = true;
    std::vector<int> errors;  // string ids, for the error list
    std::vector<int> warnings;
};

// The answer to DBGM_CHECKPRJ: the check with the engine's limit.
StructureReport CheckProject(Project& project);

}  // namespace qv
