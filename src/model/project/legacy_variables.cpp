/*
 * Turns the records of the old variable file into variables with their terms. LvListReadLegacy
 * cuts the file into records, and LvReadLegacy builds one variable from each in a fixed order:
 * names, range, grid, terms. Grid and terms are scaled by the variable's range, so the range has
 * to be set before them. One reader passes through these steps and carries its position along; the
 * two names depend on that, while the later steps seek to their own offsets.
 */
#include "model/project/legacy_variables.h"

#include <algorithm>
#include <bit>

#include "base/bytes.h"
#include "base/numbers.h"
#include "base/text.h"
#include "model/project/usable_range.h"
#include "model/records/colour_table.h"
#include "model/records/grid.h"
#include "model/records/names.h"
#include "model/records/term_layout.h"
#include "model/records/variable_list.h"
#include "resources/ids/project_file.h"

namespace qv {
namespace {

// A record ends with its terms: the count byte at 65 and nine blocks of 65 bytes make 65 + 1 + 585
// = 651.
constexpr size_t kRecordSize = 651;
constexpr size_t kNameSize = 17;
constexpr size_t kGridOffset = 34;
constexpr size_t kRangeOffset = 40;
constexpr size_t kTermCountOffset = 65;
constexpr int kTermsInRecord = 9;

constexpr size_t kTermSize = 65;
constexpr size_t kShapeOffset = 58;
constexpr int kPointsInTerm = 10;
constexpr double kFullScale = 10000;

struct Range {
    double min;
    double max;
    double defaultOutput;
};

std::string ReadName(ByteReader& record, TextConversion fromOem) {
    // Taking the whole field moves the reader to the next one, however short the name is. The
    // length is limited a second time because spelling out umlauts can lengthen the name.
    return LvMakeIdentifier(fromOem(UtCopyPascalString(AsText(record.Take(kNameSize)), kMaxNameLength)),
                            kMaxNameLength);
}

// The project file tells records apart by name, so each needs one of its own.
template <typename IsTaken>
std::string DistinctName(const std::string& name, std::string_view fallback, IsTaken isTaken) {
    // An empty name gets a numbered fallback; a name that is taken gets a number of its own.
    if (name.empty())
        return FreeNumberedName(fallback, 1, isTaken);
    return isTaken(name) ? FreeNumberedName(name, 1, isTaken) : name;
}

std::optional<Range> ReadRange(ByteReader& record) {
    record.Seek(kRangeOffset);
    const auto single = [&] { return double{std::bit_cast<float>(record.U32())}; };
    const auto integer = [&] { return static_cast<double>(record.I32()); };
    // The letter gives the number type of the three values that follow, which the braces read from
    // left to right. Doubles fill bytes 41 to 64, right up to the term count.
    switch (record.U8()) {
    case 'd': return Range{record.F64(), record.F64(), record.F64()};
    case 'f': return Range{single(), single(), single()};
    case 'i':
    // Integers start one byte later, at 42, so a byte is skipped first.
    case 's': record.U8(); return Range{integer(), integer(), integer()};
    default: return std::nullopt;
    }
}

// False when the record's range is unusable; the variable then keeps the one it has.
bool SetRange(LingVar& variable, ByteReader& record) {
    const std::optional<Range> range = ReadRange(record);
    // An unknown type letter leaves the range as it is and is not reported as a bad record.
    if (!range)
        return true;
    const auto [min, max, defaultOutput] = *range;
    if (!IsUsableRange(min, max))
        return false;
    const bool inside = defaultOutput >= min && defaultOutput <= max;
    // A default outside the range, or one that is not a number, gives way to the middle: 12 in a
    // range from 0 to 10 becomes 5.
    LvSetRange(variable, min, max, variable.minDef, variable.maxDef, inside ? defaultOutput : min + (max - min) * 0.5);
    return true;
}

void SetGrid(LingVar& variable, ByteReader& record) {
    record.Seek(kGridOffset);
    const int xLines = record.U16();
    const int ySteps = record.U16();
    // Lines include both ends of the range, so 5 lines over 0 to 100 lie 100 / 4 = 25 apart. The
    // conditions keep counts of 0 and 1 from dividing by zero.
    LvSetResolution(variable, xLines > 1 ? (variable.max - variable.min) / (xLines - 1) : 0.0,
                    ySteps > 1 ? 1.0 / ySteps : ySteps, false, true);
}

// Leaves the points in base units and degrees.
void ReadTerm(Term& term, ByteReader block, TextConversion fromOem) {
    const LingVar& variable = *term.owner;
    TermSetName(term, DistinctName(ReadName(block, fromOem), "term",
                                   [&](const std::string& name) { return LvFindTermByName(variable, name); }));

    term.points.clear();
    // The byte counts coordinates, two to a point, so 8 means four points. A negative count gives
    // none.
    const int count = std::min(static_cast<int8_t>(block.U8()) / 2, kPointsInTerm);
    for (int i = 0; i < count; ++i) {
        // Coordinates are stored as parts of 10000: with a range from 0 to 200, an x of 2500
        // becomes 50.
        const double x = UtInterpolate(0, kFullScale, variable.min, variable.max, block.U16());
        term.points.push_back({x, UtInterpolate(0, kFullScale, 0, 1, block.U16())});
    }
    // Points that run backwards in x are dropped as a whole; the term itself stays, with its name
    // and shape.
    if (!std::ranges::is_sorted(term.points, {}, &TermPoint::x))
        term.points.clear();

    block.Seek(kShapeOffset);
    const ShapeKind kind = block.U8() == SHAPE_S ? SHAPE_S : SHAPE_LINEAR;
    TermSetShape(term, {kind, UtInterpolate(0, kFullScale, 0, 1, block.U16())});
}

void ReadTerms(LingVar& variable, ByteReader& record, TextConversion fromOem) {
    record.Seek(kTermCountOffset);
    const int count = std::min<int>(record.U8(), kTermsInRecord);
    for (int k = 0; k < count; ++k) {
        Term* term = LvAddTerm(variable);
        // When no further term can be added, the rest of the record's terms are left out without a
        // message.
        if (!term)
            break;
        term->colour = ColourGetByIndex(k + 1);
        // Each term gets a reader over its own block, so its offsets count from the block's start
        // and the outer reader moves on by exactly one block.
        ReadTerm(*term, ByteReader(record.Take(kTermSize)), fromOem);
    }
    // The points are converted together, once the terms have been read.
    LvTermPointsToCode(variable);
}

LingVar& LvReadLegacy(Project& project, ByteReader record, TextConversion fromOem, LegacyResult& result) {
    const std::shared_ptr<LingVar> variable = LvCreate(project);
    LvSetName(*variable, DistinctName(ReadName(record, fromOem), "variable",
                                      [&](const std::string& name) { return LvListFindByName(project, name); }));
    if (const std::string baseVar = ReadName(record, fromOem); !baseVar.empty())
        LvSetBaseVar(*variable, baseVar);
    if (!SetRange(*variable, record))
        result.messages.push_back(IDS_LEGACY_BAD_RECORD);
    SetGrid(*variable, record);
    ReadTerms(*variable, record, fromOem);
    // Inserted last, so the search for a free name above compares with the variables already in
    // the list.
    return LvListInsert(variable);
}

}  // namespace

std::vector<LingVar*> LvListReadLegacy(Project& project, std::string_view file, TextConversion fromOem,
                                       LegacyResult& result) {
    std::vector<LingVar*> variables;
    // Reading stops quietly at the engine's limit. Object records that refer to a variable beyond
    // it then find no entry in this list.
    for (size_t offset = 0; offset < file.size() && LvListCheckLimit(project); offset += kRecordSize) {
        // What a short last record lacks counts as zeros.
        std::string record(file.substr(offset, kRecordSize));
        record.resize(kRecordSize);
        variables.push_back(&LvReadLegacy(project, ByteReader(AsBytes(record)), fromOem, result));
    }
    return variables;
}

}  // namespace qv
