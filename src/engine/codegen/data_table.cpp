/*
 * Turns a RuntimeTable into rows of text for C, assembler, Matlab, listings and COBOL.
 * DataTableSetup copies the marks of a notation and picks the number format; the caller may adjust
 * the result and hands it to qvcgDataTableGenerator. That function fills rows until a comment, the
 * row length or the end of the table stops them, and reads the current column back from GenText to
 * measure them.
 */
#include "engine/codegen/data_table.h"

namespace qv {
namespace {

constexpr size_t kFullRow = 74;
constexpr const char* kDecimalByte = "%3u";
constexpr const char* kDecimalWord = "%5u";

// The entries of kNotations are found by the value of TableStyle, so both lists must keep the same
// order.
struct Notation {
    DataTableDesc desc;
    const char* hexByte;  // null: always decimal
    const char* hexWord;
};

// By TableStyle.
const Notation kNotations[] = {
    {{"  ", ", ", ", ", "};", " /* %s */"}, "0x%02X", "0x%04X"},
    {{"", ", ", "", "", " ; %s"}, "%03XH", "%05XH"},
    {{"     ", " ", " ...", "];  ", " %% %s"}, nullptr, nullptr},
    {{": ", " ", "", "", " ; %s"}, "%02X", "%04X"},
    {{"            05 PIC S9(5) BINARY VALUE ", ".", ".", ".", nullptr}, nullptr, nullptr},
};

// A table with reals ignores elementFormat, which suits integers and would misread a double.
void WriteElement(GenText& out, const DataTableDesc& desc, const RuntimeTable& table, int index) {
    if (table.reals.empty())
        out.GenWriteFmt(desc.elementFormat, table.values[index]);
    else if (desc.exactReals)
        out.GenWriteFmt("%s", ExactNumber(table.reals[index]).c_str());
    else
        out.GenWriteFmt("%g", table.reals[index]);
}

}  // namespace

// CodeValue counts as a byte in 8-bit systems and as a word otherwise. A byte of 255 becomes 0xFF
// in C but 0FFH for assembler, where a number has to start with a digit.
DataTableDesc DataTableSetup(const GenContext& context, TableStyle style, TableElement element) {
    const Notation& notation = kNotations[style];
    const bool isByte = element == TableElement::Byte || (element == TableElement::CodeValue && context.is8Bit());
    DataTableDesc desc = notation.desc;
    if (notation.hexByte && !context.settings.SuppGetOption(SUPPOPT_DECIMAL))
        desc.elementFormat = isByte ? notation.hexByte : notation.hexWord;
    else
        desc.elementFormat = isByte && style != TBLSTYLE_COBOL ? kDecimalByte : kDecimalWord;
    desc.exactReals = style != TBLSTYLE_LISTING;  // a listing is only for reading
    desc.onePerRow = style == TBLSTYLE_COBOL;
    desc.blankLineAfter = style != TBLSTYLE_COBOL;
    return desc;
}

void qvcgDataTableGenerator(GenText& out, const DataTableDesc& desc, const RuntimeTable& table) {
    auto comment = table.comments.begin();
    for (int written = 0; written < table.count();) {
        if (desc.addressStep != 0)
            out.GenWriteFmt("%04X", desc.addressBase + written * desc.addressStep);
        // The address is that of the row's first element: base 0x100 and step 2 give 0110 for a
        // row that starts at element 8.
        out.GenWriteFmt("%s", desc.lead);

        const TableComment* rowComment = nullptr;
        for (;;) {
            WriteElement(out, desc, table, written++);
            // A position counts the elements written so far, so position 4 ends the row behind the
            // fourth element. Comments must be sorted by position; of several that one element
            // reaches, the first is kept.
            for (; comment != table.comments.end() && comment->position <= written; ++comment)
                rowComment = rowComment ? rowComment : &*comment;
            // The length is tested behind an element, so a row may run past kFullRow by part of
            // one.
            if (written == table.count() || rowComment || desc.onePerRow || out.column() > kFullRow)
                break;
            out.GenWriteFmt("%s", desc.separator);
        }

        out.GenWriteFmt("%s", written == table.count() ? desc.endText : desc.rowEnd);
        // A comment without text still ends its row, as does one that the notation or the options
        // suppress.
        if (rowComment && !rowComment->text.empty() && desc.commentFormat && out.withComments())
            out.GenWriteFmt(desc.commentFormat, rowComment->text.c_str());
        out.EndLine();
    }
    if (table.count() != 0 && desc.blankLineAfter)
        out.GenBlankLine();
}

}  // namespace qv
