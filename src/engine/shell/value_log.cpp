// The value log: after every pass of the PC, the time and the i/o and fuzzy values, appended to a text file.
#include <optional>
#include <string>

#include "engine/codegen/data_table.h"
#include "engine/image/time_stamp.h"
#include "engine/online/logic/online_cycle.h"
#include "engine/online/trace.h"
#include "engine/shell/engine.h"
#include "engine/support/support.h"
#include "resources/ids/codegen.h"
#include "resources/ids/trace.h"

namespace qv {
namespace {

struct ValueLog {
    std::optional<std::string> path;
    bool created = false;
    // Asked once for each load: a user who cancelled is not asked again at every pass.
    bool refused = false;
};

ValueLog& TheLog() {
    static ValueLog log;
    return log;
}

std::string ValueLogText() {
    EngineCore& engine = TheEngine();
    const GenContext context{{engine.kernel().tables(), engine.kernel().settings(), DesktopImageHost()}, {}};
    GenText out(context, COMSTYLE_ASM);
    const DataTableDesc desc = DataTableSetup(context, TBLSTYLE_ASM, TableElement::CodeValue);
    out.GenWriteLine(0, "i/o Values:");
    qvcgDataTableGenerator(out, desc, ImgBuildIo(context, false));
    out.GenWriteLine(0, "Fuzzy Values:");
    qvcgDataTableGenerator(out, desc, ImgBuildFuzzys(context, false));
    return ReportTimeLine(LocalDateText()) + out.Take();
}

}  // namespace

void WriteValueLog() {
    ValueLog& log = TheLog();
    if (log.refused)
        return;
    if (!log.path) {
        log.path = SuppFileDialog(IDS_VALUE_LOG_TITLE, IDS_FILTER_LISTING, TheEngine().kernel().settings().projectId);
        log.refused = !log.path;
        log.created = false;
        if (!log.path)
            return;
    }
    const HFILE file = SuppOpenFile(*log.path, log.created ? SUPPFILE_WRITE : SUPPFILE_CREATE);
    if (file == HFILE_ERROR)
        return;
    log.created = true;
    const std::string text = ValueLogText();
    _llseek(file, 0, FILE_END);
    _lwrite(file, text.data(), static_cast<UINT>(text.size()));
    _lclose(file);
}

void ForgetValueLog() {
    TheLog() = ValueLog();
}

}  // namespace qv
