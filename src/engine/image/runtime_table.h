// The runtime tables one by one: what a target needs to know of a loaded knowledge base.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/image/access_code.h"
#include "engine/kernel/engine_box.h"
#include "engine/kernel/engine_settings.h"
#include "engine/kernel/kernel_tables.h"
#include "runtime/qvtables.h"

namespace qv {

// Names the item that ends just before the element at `position`. While SUPPOPT_TABLE_COMMENTS is off, a table has
// either no comments or only their positions, which still break its rows.
struct TableComment {
    int position = 0;
    std::string text;

    bool operator==(const TableComment&) const = default;
};
using TableCommentList = std::vector<TableComment>;

struct RuntimeTable {
    std::vector<uint16_t> values;  // bytes, words or codes: one entry for each
    std::vector<double> reals;     // instead, for TT_BVRSHELL
    TableCommentList comments;

    int count() const { return static_cast<int>(values.size() + reals.size()); }
};

enum class TableElement { Byte, Word, CodeValue, Real };

// "TT_PRJID" and so on; "?" for any other number.
const char* ImgTableName(int table);
TableElement ImgTableElement(QvTable table);
int ImgElementWidth(QvTable table, int codeWidth);

// The state index of QVS_STATE.
enum ImageState {
    IMG_STATE_UNDEFINED,
    IMG_STATE_HOTGREEN,
    IMG_STATE_COLDRED,
    IMG_STATE_COLDYELLOW,
    IMG_STATE_COLDGREEN,
};

// What building needs from the user and from the program.
class ImageHost : public BoxReporter {
public:
    // The code of a new password for the target; none when the user sets no password.
    virtual std::optional<AccessCode> AskAccessCode(TimeStamp stamp) = 0;

    // The project text, compressed; none when that fails.
    virtual std::optional<std::vector<uint8_t>> QvlCompressProject() = 0;
};

struct ImageContext {
    const KernelTables& tables;
    const EngineSettings& settings;
    ImageHost& host;
};

// The largest image. No table may reach this offset.
constexpr int kImageCapacity = 65535;

// The builders make their table whatever the options; leaving a table out is ImgBuild's business.

RuntimeTable ImgBuildPrjId(const ImageContext& context, bool mayAskPassword);
RuntimeTable ImgBuildTrcBuf(const ImageContext& context, bool withRecords);
RuntimeTable ImgBuildMonitor(const ImageContext& context);  // empty where TT_IO serves
RuntimeTable ImgBuildTabOfs(const ImageContext& context);   // zeros, for the caller to fill
RuntimeTable ImgBuildState(const ImageContext& context, int capacity, ImageState state, int qvlUsed, int qvlSize);
RuntimeTable ImgBuildIo(const ImageContext& context, bool zeros);
RuntimeTable ImgBuildFuzzys(const ImageContext& context, bool zeros);
RuntimeTable ImgBuildIoNames(const ImageContext& context);
RuntimeTable ImgBuildShapes(const ImageContext& context);
RuntimeTable ImgBuildDefuz(const ImageContext& context);
RuntimeTable ImgBuildBvrShell(const ImageContext& context);
RuntimeTable ImgBuildBvrCode(const ImageContext& context);

enum class MbfLayout {
    FourPoints,  // TT_4PMBF: four codes for every input term, then the rows of the HYPERCOM outputs
    PointSlots,  // TT_MBF: room for 16 points for every input term
    Packed,      // for generated calls: just what each term's routine reads, then the HYPERCOM rows
};

// Packed reports a term that no routine reads (a negative term of an input) in a box, and goes on without it.
RuntimeTable ImgBuildMbf(const ImageContext& context, MbfLayout layout);

enum class OutputSelection {
    All,
    Defuzzified,  // without FORCE and NO outputs
    Weighted,     // of those, only the ones that read weights
};

// `source` is the kernel's centres or its weights.
RuntimeTable ImgBuildOutTable(const ImageContext& context, std::span<const Code> source, OutputSelection selection);

// These describe the blocks as they are compiled in context.tables. For another compilation, copy the tables and
// replace each block's `compiled`.
RuntimeTable ImgBuildInfTypes(const ImageContext& context);
RuntimeTable ImgBuildIcl(const ImageContext& context);
RuntimeTable ImgBuildRt(const ImageContext& context, std::span<const KtRuleBlock> blocks);
RuntimeTable ImgBuildFrat(std::span<const KtRuleBlock> blocks);

struct QvlZipTable {
    RuntimeTable table;  // a tenth longer than the text, so that a changed project may fit too
    int compressedLength = 0;
};

// Empty, after a box, when the text cannot be had or does not fit into `freeSpace` bytes.
QvlZipTable ImgBuildQvlZip(const ImageContext& context, int freeSpace = kImageCapacity);

}  // namespace qv
