// The tables that say what a target holds: their catalogue, status, identity, trace, monitor and project text.
#include "base/bytes.h"
#include "base/text.h"
#include "engine/image/runtime_table.h"
#include "engine/image/table_writer.h"
#include "engine/image/time_stamp.h"
#include "resources/ids/engine.h"

namespace qv {
namespace {

using enum TableElement;

struct TableType {
    const char* name;
    TableElement element;
};

constexpr TableType kTableTypes[TT_SIZE] = {
    {"TT_PRJID", Byte},        {"TT_TRCBUF", CodeValue}, {"TT_MONITOR", CodeValue}, {"TT_4PMBF", CodeValue},
    {"TT_XCOM", CodeValue},    {"TT_TABOFS", Word},      {"TT_IONAMES", Byte},      {"TT_KBM", Byte},
    {"TT_QVLZIP", Byte},       {"TT_BVRSHELL", Real},    {"TT_BVRCODE", CodeValue}, {"TT_MBF", CodeValue},
    {"TT_WEIGHTS", CodeValue}, {"TT_STATE", Word},       {"TT_ICL", Word},          {"TT_FRAT", Word},
    {"TT_DEFUZ", Byte},        {"TT_SHAPES", Byte},      {"TT_INFTYPES", Byte},     {"TT_RT", Byte},
    {"TT_IO", CodeValue},      {"TT_FUZZYS", CodeValue}, {"TT_PTRCBUF", CodeValue},
};

constexpr const char* kStateTexts[] = {"undefined", "Hot Green", "Cold Red", "Cold Yellow", "Cold Green"};
constexpr int kOnlineCodeBit = 0x8000;  // of QVS_STATE

int TraceSteps(const ImageContext& context) {
    const ShellOptions& options = context.settings.options;
    return options.traceBuffer ? TraceStepCount(context.tables, options) : 0;
}

}  // namespace

const char* ImgTableName(int table) {
    return table >= 0 && table < TT_SIZE ? kTableTypes[table].name : "?";
}

TableElement ImgTableElement(QvTable table) {
    return kTableTypes[table].element;
}

int ImgElementWidth(QvTable table, int codeWidth) {
    switch (ImgTableElement(table)) {
    case Byte: return 1;
    case Word: return 2;
    case Real: return 8;
    default: return codeWidth;
    }
}

RuntimeTable ImgBuildTabOfs(const ImageContext& context) {
    TableWriter writer(context, SilentComments::Drop);
    for (const TableType& type : kTableTypes) {
        writer.Add({0});
        writer.Comment(type.name);
    }
    return writer.Finish();
}

RuntimeTable ImgBuildState(const ImageContext& context, int capacity, ImageState state, int qvlUsed, int qvlSize) {
    const ShellOptions& options = context.settings.options;
    const int inputValues = CountIoValues(context.tables.inputs());
    const int outputValues = CountIoValues(context.tables.outputs());
    const int ioValues = inputValues + outputValues;
    const int steps = TraceSteps(context);
    const bool online = options.onlineCode != 0;

    const std::pair<int, std::string> words[QVS_SIZE] = {
        {int{state} | QVS_VERSION | (online ? kOnlineCodeBit : 0),
         Format("QVS_STATE: %s v%d Online=%d, ", kStateTexts[state], QVS_VERSION >> 8, online)},
        {inputValues * 256 + outputValues, Format("QVS_IOSZE: nI=%d nO=%d", inputValues, outputValues)},
        {options.baseType, Format("QVS_DTIO: %c", options.baseType)},
        {capacity, "QVS_KBMSIZE"},
        {capacity, "QVS_KBMUSED"},
        {qvlSize, "QVS_QVLSIZE"},
        {qvlUsed, "QVS_QVLUSED"},
        {options.traceBuffer ? (steps * ioValues + TRC_SIZE) * context.tables.codeWidth : 0,
         Format("QVS_TRCSIZE: %d*%d", steps, ioValues)},
    };
    TableWriter writer(context, SilentComments::Drop);
    for (const auto& [value, comment] : words) {
        writer.Add({value});
        writer.Comment(comment);
    }
    return writer.Finish();
}

RuntimeTable ImgBuildPrjId(const ImageContext& context, bool mayAskPassword) {
    const EngineSettings& settings = context.settings;
    std::optional<AccessCode> code;
    if (settings.options.password && mayAskPassword)
        code = context.host.AskAccessCode(settings.projectStamp);

    ByteWriter stamp;
    stamp.U32(static_cast<uint32_t>(settings.projectStamp));
    ByteWriter id;
    id.Text(settings.projectId, kProjectIdLength);
    id.U8(0);

    TableWriter writer(context, SilentComments::KeepPositions);
    writer.AddAll(stamp.bytes());
    writer.Comment(StampDisplayText(settings.projectStamp));
    writer.AddAll(id.bytes());
    writer.Comment(settings.projectId);
    writer.AddAll(code.value_or(SuppDefaultCode(settings.projectId, settings.projectStamp)));
    writer.Comment("");
    return writer.Finish();
}

RuntimeTable ImgBuildTrcBuf(const ImageContext& context, bool withRecords) {
    const int steps = TraceSteps(context);
    const std::pair<int, const char*> words[TRC_SIZE] = {
        {TRC_STOP, "TRC_STATUS"},  {steps, "TRC_MAXSTEP"}, {1, "TRC_STEPWIDTH"}, {0, "TRC_ON"},
        {steps, "TRC_STP_CNTDWN"}, {0, "TRC_SW_CNTDWN"},
    };
    TableWriter writer(context, SilentComments::Drop);
    for (const auto& [value, name] : words) {
        writer.Add({value});
        writer.Comment(name);
    }
    if (withRecords)
        writer.AddZeros(steps * CountIoValues(context.tables.interfaces()));
    return writer.Finish();
}

RuntimeTable ImgBuildMonitor(const ImageContext& context) {
    TableWriter writer(context, SilentComments::Drop);
    if (context.tables.monitor.extraBuffer) {
        writer.Add({1});  // the PC has read the values, and the target may write new ones
        writer.AddZeros(context.tables.monitor.valueCount);
    }
    return writer.Finish();
}

QvlZipTable ImgBuildQvlZip(const ImageContext& context, int freeSpace) {
    const std::optional<std::vector<uint8_t>> compressed = context.host.QvlCompressProject();
    if (!compressed) {
        context.host.ShowBox({IDS_CAPTION_GENERATOR, IDS_IMG_NO_TEXT, {}, false});
        return {};
    }
    const int64_t size = std::ssize(*compressed) + std::ssize(*compressed) / 10;
    if (size > freeSpace) {
        context.host.ShowBox(
            {IDS_CAPTION_GENERATOR, IDS_IMG_TEXT_TOO_LARGE, {std::to_string(size - freeSpace)}, false});
        return {};
    }
    TableWriter writer(context, SilentComments::Drop);
    writer.AddAll(*compressed);
    writer.AddZeros(compressed->size() / 10);
    return {writer.Finish(), static_cast<int>(compressed->size())};
}

}  // namespace qv
