/*
 * Builds a runtime image in three steps: each listed table is made and given its place, the
 * finished places are written into the two tables that describe the others, and everything is
 * encoded to bytes. The running totals live in the header entry of TT_KBM, which serves as the
 * next free place while tables are added. The offset table can stand first because its length is
 * known early and its values are filled in later. An error on the way shows a box and yields no
 * image.
 */
#include "engine/image/runtime_image.h"

#include <algorithm>

#include "base/bytes.h"
#include "resources/ids/engine.h"

namespace qv {
namespace {

// Good for one Build: the totals grow in image_, which Build moves out at the end.
class ImageBuilder {
public:
    ImageBuilder(const ImageContext& context, ImageState state, unsigned flags)
        : context_(context), options_(context.settings.options), state_(state), flags_(flags) {}

    std::optional<RuntimeImage> Build(TableList list);

private:
    bool Place(QvTable table);
    RuntimeTable Make(QvTable table);
    void FillInPlaces();
    void Encode(TableList list);

    int WidthOf(QvTable table) const { return ImgElementWidth(table, context_.tables.codeWidth); }
    // The cast loses nothing for a placed table or the total, since Place lets no image grow to
    // kImageCapacity bytes.
    uint16_t SizeOf(QvTable table) const {
        const TablePlace& place = image_.header[table];
        return static_cast<uint16_t>(flags_ & IMGF_ELEMENTS ? place.count : place.byteSize);
    }

    const ImageContext& context_;
    const ShellOptions& options_;
    ImageState state_;
    unsigned flags_;
    RuntimeImage image_;
    // An alias into image_, which must therefore be declared before it. A copied builder would
    // still count in the header of the first.
    TablePlace& total_ = image_.header[TT_KBM];
    int compressedLength_ = 0;
};

std::optional<RuntimeImage> ImageBuilder::Build(TableList list) {
    // Tables are placed strictly in list order, and the first failure ends the build.
    if (!std::ranges::all_of(list, [&](QvTable table) { return Place(table); }))
        return std::nullopt;
    // Only the size of the trace buffer goes into the header. The totals stay as they are, and the
    // table made to measure it is dropped.
    if (options_.traceBuffer) {
        TablePlace& trace = image_.header[TT_TRCBUF];
        trace.count = ImgBuildTrcBuf(context_, true).count();
        trace.byteSize = trace.count * WidthOf(TT_TRCBUF);
    }
    // Needs the places of all tables and the compressed length, so it cannot run earlier, and
    // Encode must see its results.
    FillInPlaces();
    Encode(list);
    return std::move(image_);
}

bool ImageBuilder::Place(QvTable table) {
    // TT_KBM holds the totals, so a table placed there would overwrite them.
    if (table == TT_KBM || table > TT_FUZZYS) {
        context_.host.ShowBox({IDS_CAPTION_KERNEL, IDS_IMG_BAD_TABLE, {ImgTableName(table)}});
        return false;
    }
    // Make has to run before the totals move on, because TT_QVLZIP works out its free space from
    // them.
    const int count = (image_.tables[table] = Make(table)).count();
    TablePlace& place = image_.header[table];
    // Elements are counted across tables of different widths. After a first table of 20 words, the
    // next starts at byte 40 and at element 20, or 21 with IMGF_ONEBASED.
    place = {total_.byteSize, total_.count + (flags_ & IMGF_ONEBASED ? 1 : 0), count, count * WidthOf(table)};
    // An empty monitor table shares the place of TT_IO, with count and size zero. TT_IO must come
    // earlier in the list, or its offsets are still zero here.
    if (table == TT_MONITOR && count == 0)
        place = {image_.header[TT_IO].byteOffset, image_.header[TT_IO].elementOffset};

    total_.count += count;
    total_.byteSize += place.byteSize;
    // The limit itself is already too much: 65534 bytes pass and 65535 do not. That keeps byte
    // offsets and sizes within 16 bits.
    if (total_.byteSize < kImageCapacity)
        return true;
    context_.host.ShowBox(
        {IDS_CAPTION_KERNEL, IDS_IMG_TOO_LARGE, {std::to_string(total_.byteSize), std::to_string(kImageCapacity)}});
    return false;
}

// An option that is off yields an empty table, which still gets a place, with count zero.
RuntimeTable ImageBuilder::Make(QvTable table) {
    const KernelTables& tables = context_.tables;
    // The present values go into TT_IO and TT_FUZZYS only along with table comments; otherwise
    // they are zeros of the same length.
    const bool zeros = !context_.settings.SuppGetOption(SUPPOPT_TABLE_COMMENTS);
    const bool doubles = options_.baseType == BTYPE_DOUBLE;
    switch (table) {
    case TT_PRJID: return options_.onlineCode ? ImgBuildPrjId(context_, !(flags_ & IMGF_NOPASSWORD)) : RuntimeTable();
    case TT_MONITOR: return ImgBuildMonitor(context_);
    case TT_4PMBF: return ImgBuildMbf(context_, MbfLayout::FourPoints);
    case TT_XCOM: return ImgBuildOutTable(context_, tables.centres, OutputSelection::All);
    case TT_TABOFS: return ImgBuildTabOfs(context_);
    case TT_IONAMES: return ImgBuildIoNames(context_);
    case TT_BVRSHELL: return doubles ? ImgBuildBvrShell(context_) : RuntimeTable();
    case TT_BVRCODE: return doubles ? ImgBuildBvrCode(context_) : RuntimeTable();
    case TT_MBF: return ImgBuildMbf(context_, MbfLayout::PointSlots);
    case TT_WEIGHTS: return ImgBuildOutTable(context_, tables.weights, OutputSelection::All);
    // The two zeros are sizes not known yet; FillInPlaces sets them.
    case TT_STATE: return ImgBuildState(context_, kImageCapacity, state_, 0, 0);
    case TT_ICL: return ImgBuildIcl(context_);
    case TT_FRAT: return ImgBuildFrat(tables.ruleBlocks);
    case TT_DEFUZ: return ImgBuildDefuz(context_);
    case TT_SHAPES: return ImgBuildShapes(context_);
    case TT_INFTYPES: return ImgBuildInfTypes(context_);
    case TT_RT: return ImgBuildRt(context_, tables.ruleBlocks);
    case TT_IO: return ImgBuildIo(context_, zeros);
    case TT_FUZZYS: return ImgBuildFuzzys(context_, zeros);
    case TT_QVLZIP: {
        if (!options_.qvlBuffer)
            return {};
        // One byte less than the capacity, to pass the check in Place: after 60000 bytes, 5534 are
        // free. No room is kept for tables listed later, so this one belongs at the end.
        QvlZipTable text = ImgBuildQvlZip(context_, kImageCapacity - 1 - total_.byteSize);
        compressedLength_ = text.compressedLength;
        return std::move(text.table);
    }
    default: return {};  // the trace buffer is the target's own
    }
}

// Completes the two tables that describe the others.
void ImageBuilder::FillInPlaces() {
    // Empty when the list has no TT_TABOFS, and then the loop does nothing. A table that was not
    // listed keeps offset 0.
    std::vector<uint16_t>& offsets = image_.tables[TT_TABOFS].values;
    for (size_t table = 0; table < offsets.size(); ++table) {
        const TablePlace& place = image_.header[table];
        offsets[table] = static_cast<uint16_t>(flags_ & IMGF_ELEMENTS ? place.elementOffset : place.byteOffset);
    }
    std::vector<uint16_t>& state = image_.tables[TT_STATE].values;
    if (!state.empty()) {
        state[QVS_KBMUSED] = SizeOf(TT_KBM);
        state[QVS_QVLSIZE] = SizeOf(TT_QVLZIP);
        state[QVS_QVLUSED] = static_cast<uint16_t>(compressedLength_);
    }
}

// Has to walk the list in the order of Place, or the bytes would not lie at the recorded offsets.
void ImageBuilder::Encode(TableList list) {
    ByteWriter writer;
    for (QvTable table : list) {
        const bool bytes = WidthOf(table) == 1;
        for (uint16_t value : image_.tables[table].values)
            bytes ? writer.U8(static_cast<uint8_t>(value)) : writer.U16(value);
        for (double value : image_.tables[table].reals)
            writer.F64(value);
    }
    image_.bytes = writer.bytes();
}

}  // namespace

std::optional<RuntimeImage> ImgBuild(const ImageContext& context, TableList list, ImageState state, unsigned flags) {
    // The program saves the project text for the image, and the run may end meanwhile: build from a copy.
    const KernelTables tables = context.tables;
    // Only the tables are copied; the settings and the host are still the caller's.
    const ImageContext own = {tables, context.settings, context.host};
    return ImageBuilder(own, state, flags).Build(list);
}

}  // namespace qv
