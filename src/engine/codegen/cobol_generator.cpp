/*
 * Writes a COBOL subprogram that holds the runtime image as initialised data, and the copy member
 * that describes its parameters. GenCheckCobolNames should pass before either text is built,
 * because both turn i/o names into data names through GenCobolName without testing them again. The
 * program lays the image out as a list of items, redefines that list as the array QVRTAB-ITEM, and
 * reaches the i/o values by subscript. At run time the inputs are moved into the array, HQUORVEL
 * is called on it, and the outputs are moved back.
 */
#include "engine/codegen/cobol_generator.h"

#include <algorithm>

#include "engine/codegen/cobol_words.h"
#include "engine/codegen/data_table.h"
#include "engine/image/io_values.h"
#include "resources/ids/codegen.h"

namespace qv {
namespace {

// Levels of indentation: columns 9 and 13.
constexpr int kAreaA = 4;
constexpr int kAreaB = 6;

constexpr size_t kLongestDataName = 30;
// A PIC S9(5) BINARY item takes a full word, which is what turns a count of elements into the
// bytes of a PIC X.
constexpr int kItemBytes = 4;

// The program and the copy member both take their field names from here; were they to differ, the
// MOVE statements would name fields that do not exist.
std::string GenCobolName(const GenIoValue& value) {
    return ReplaceAll(ToUpper(value.Name("-")), "_", "-");
}

// The data names of the program itself, which a field of its copy member would make ambiguous.
bool IsProgramName(const std::string& name, const GenContext& context) {
    // COBOL does not distinguish case, so the project's name is compared in upper case, as the
    // result of GenCobolName is.
    const std::string project = ToUpper(context.projectName());
    const std::string taken[] = {
        "FLAGS", "HQUORVEL", "QVRTAB", "QVRTAB-ITEM", project + "-QVRTAB", project + "-IN", project + "-OUT",
    };
    return std::ranges::find(taken, name) != std::end(taken);
}

// Returns the box for the first rule that a name breaks, or nothing if the name can be used. It
// tests the converted name, since names that differ in the project can become equal: a_b and A_B
// both give A-B.
std::optional<EngineBox> Objection(const GenContext& context, const GenIoValue& value,
                                   std::span<const std::string> earlierNames) {
    const std::string name = GenCobolName(value);
    if (name.starts_with('-'))
        return EngineBox{IDS_CAPTION_COBOL, IDS_COBOL_NAME_START, {value.Name("-")}};
    // Nor may it end with a hyphen, which a variable or term whose name ends in "_" would give.
    if (name.ends_with('-'))
        return EngineBox{IDS_CAPTION_COBOL, IDS_COBOL_NAME_END, {value.Name("-")}};
    if (GenIsCobolReservedWord(name) || IsProgramName(name, context))
        return EngineBox{IDS_CAPTION_COBOL, IDS_COBOL_NAME_RESERVED, {name}};
    // A project file may number its variables; a data name of digits alone would be read as a number.
    if (std::ranges::all_of(name, IsDigit))
        return EngineBox{IDS_CAPTION_COBOL, IDS_COBOL_NAME_DIGITS, {name}};
    if (name.size() > kLongestDataName)
        return EngineBox{IDS_CAPTION_COBOL, IDS_COBOL_NAME_LENGTH, {std::to_string(kLongestDataName), name}};
    if (std::ranges::find(earlierNames, name) != earlierNames.end())
        return EngineBox{IDS_CAPTION_COBOL, IDS_COBOL_NAME_TWICE, {name, name}};
    return std::nullopt;
}

void WriteIdentification(GenText& out, const GenContext& context) {
    out.GenCommentLine();
    out.GenWriteLine(kAreaA, "IDENTIFICATION DIVISION.");
    out.GenWriteLine(kAreaA, "PROGRAM-ID.              %s.", context.projectName().c_str());
    out.GenWriteLine(kAreaA, "AUTHOR.                  QUORVEL.");
    out.GenWriteLine(kAreaA, "DATE-WRITTEN.            %s.", ToUpper(context.banner.date).c_str());
    out.GenCommentLine();
    out.GenWriteLine(kAreaA, "ENVIRONMENT DIVISION.");
    out.GenWriteLine(kAreaA, "CONFIGURATION SECTION.");
    out.GenWriteLine(kAreaA, "SPECIAL-NAMES.");
    out.GenWriteLine(kAreaB, "DECIMAL-POINT IS COMMA.");
}

void WriteWorkingStorage(GenText& out, const GenContext& context, const RuntimeImage& image) {
    // This pointer stays valid because projectName returns a reference; id returns a temporary and
    // could not be used in this way.
    const char* project = context.projectName().c_str();
    out.GenCommentLine();
    out.GenWriteLine(kAreaA, "DATA DIVISION.");
    out.GenWriteLine(kAreaA, "WORKING-STORAGE SECTION.");
    out.GenWriteLine(kAreaA, "01  %s-QVRTAB.", project);
    // The items must follow each other in the order of the image, since QVRTAB-ITEM counts
    // straight through them.
    for (const QvTable table : kCobolTableList) {
        const TablePlace& place = image.header[table];
        if (context.withTableComments())
            out.GenCommentText(
                Format("(%5d): TabSze[%s] = 1*%d", place.elementOffset, ImgTableName(table), place.count));
        qvcgDataTableGenerator(out, DataTableSetup(context, TBLSTYLE_COBOL, ImgTableElement(table)),
                               image.tables[table]);
    }
    // Fills the record up to the size of the array that redefines it: 10 unused elements give PIC
    // X(40).
    out.GenWriteLine(kAreaB, "05 PIC X(%d).", (kImageCapacity - image.header[TT_KBM].count) * kItemBytes);
    out.GenWriteLine(kAreaA, "01  QVRTAB REDEFINES %s-QVRTAB.", project);
    out.GenWriteLine(kAreaB, "05 QVRTAB-ITEM OCCURS %d PIC S9(05) BINARY.", kImageCapacity);
    out.GenWriteLine(kAreaA, "01  FLAGS PIC 9(9) BINARY VALUE 0.");
    out.GenWriteLine(kAreaA, "01  HQUORVEL PIC X(8) VALUE 'HQUORVEL'.");
}

// Writes the statements as one sentence, which the full stop behind GOBACK ends; a full stop is
// not needed after each MOVE.
void WriteProcedure(GenText& out, const GenContext& context, int firstItem) {
    const GenIoValues io = GenIoEnum(context.tables);
    const char* project = context.projectName().c_str();
    out.GenCommentLine();
    out.GenWriteLine(kAreaA, "PROCEDURE DIVISION USING %s-IN %s-OUT.", project, project);
    // The item number is fixed when the text is generated: a table that starts at item 20 puts the
    // value with index 2 into QVRTAB-ITEM(22).
    for (const GenIoValue& value : io.inputs())
        out.GenWriteLine(kAreaB, "MOVE %s TO QVRTAB-ITEM(%d)", GenCobolName(value).c_str(), firstItem + value.index);
    out.GenCommentText("");
    // HQUORVEL is a data item that holds the program's name, so COBOL looks the program up at run
    // time.
    out.GenWriteLine(kAreaB, "CALL HQUORVEL USING BY REFERENCE QVRTAB FLAGS");
    out.GenWriteLine(kAreaB, "END-CALL");
    out.GenCommentText("");
    for (const GenIoValue& value : io.outputs())
        out.GenWriteLine(kAreaB, "MOVE QVRTAB-ITEM(%d) TO %s", firstItem + value.index, GenCobolName(value).c_str());
    out.GenWriteLine(kAreaB, "GOBACK.");
}

}  // namespace

bool GenCheckCobolNames(const GenContext& context) {
    std::vector<std::string> names;
    for (const GenIoValue& value : GenIoEnum(context.tables).all) {
        if (const auto box = Objection(context, value, names)) {
            context.host.ShowBox(*box);
            return false;
        }
        // A name joins the list after its own test, or it would count as its own duplicate.
        names.push_back(GenCobolName(value));
    }
    return true;
}

// The image must come from kCobolTableList and kCobolImageFlags: the tables are written in that
// list's order, and the offset of TT_IO is used as a subscript, which in COBOL starts at 1.
std::string GenCobolProgram(const GenContext& context, const RuntimeImage& image, const std::string& copyMember) {
    GenText out(context, COMSTYLE_COBOL);
    // GenFileHeader ends with a blank line that does not depend on the comments option, hence the
    // test.
    if (out.withComments())
        out.GenFileHeader("COBOL Source Code");
    WriteIdentification(out, context);
    WriteWorkingStorage(out, context, image);
    out.GenCommentLine();
    out.GenWriteLine(kAreaA, "LINKAGE SECTION.");
    out.GenWriteLine(kAreaA, "COPY %s.", copyMember.c_str());
    WriteProcedure(out, context, image.header[TT_IO].elementOffset);
    return out.Take();
}

std::string GenCobolCopybook(const GenContext& context) {
    GenText out(context, COMSTYLE_COBOL);
    const auto record = [&](const char* suffix, std::span<const GenIoValue> values) {
        out.GenWriteLine(kAreaA, "01  %s-%s.", context.projectName().c_str(), suffix);
        // The same picture as QVRTAB-ITEM, so that a MOVE between them keeps the value as it is.
        for (const GenIoValue& value : values)
            out.GenWriteLine(kAreaB, "05 %s PIC S9(05) BINARY.", GenCobolName(value).c_str());
    };
    if (out.withComments())
        out.GenFileHeader("COBOL Source Code");
    out.GenCommentLine();
    const GenIoValues io = GenIoEnum(context.tables);
    record("IN", io.inputs());
    record("OUT", io.outputs());
    return out.Take();
}

}  // namespace qv
