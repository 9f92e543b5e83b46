// The one writer of tables of numbers, in every notation that is generated.
#pragma once

#include "engine/codegen/gen_text.h"
#include "engine/image/runtime_table.h"

namespace qv {

enum TableStyle { TBLSTYLE_C, TBLSTYLE_ASM, TBLSTYLE_MATLAB, TBLSTYLE_LISTING, TBLSTYLE_COBOL };

struct DataTableDesc {
    const char* lead;           // starts every row
    const char* separator;      // between the elements of a row
    const char* rowEnd;         // behind every row but the last
    const char* endText;        // behind the last
    const char* commentFormat;  // null where the notation has no room for comments
    const char* elementFormat = nullptr;
    bool exactReals = true;  // see ExactNumber
    bool onePerRow = false;
    bool blankLineAfter = true;

    // With a step, each row begins with the address of its first element.
    int addressBase = 0;
    int addressStep = 0;
};

// The defaults of a notation, which the caller may then change.
DataTableDesc DataTableSetup(const GenContext& context, TableStyle style, TableElement element);

// Writes the rows and the end text; the line that opens the table is the caller's. A row ends at a comment's position
// or once it is too long. An empty table gives nothing.
void qvcgDataTableGenerator(GenText& out, const DataTableDesc& desc, const RuntimeTable& table);

}  // namespace qv
