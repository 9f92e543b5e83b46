// Hands the project to the add-on library for learning.

#include "debug/debug_window.h"
#include "model/records/project.h"
#include "platform/kestil/frame.h"
#include "platform/win/gdi.h"
#include "platform/win/global_memory.h"
#include "platform/win/module.h"
#include "resources/ids/worksheet.h"
#include "shell/objects/addon_handover.h"
#include "shell/project/project_file.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/services/addon.h"
#include "shell/services/app.h"

namespace qv {
namespace {

constexpr size_t kNameBufferSize = 262;  // an add-on may copy the whole buffer

void AnnounceProject(const AddonApi& addon) {
    std::string name = PrjHasDefaultName() ? "*" : PrjGetPathPart(PathPart::Name);
    // Pads the name with nulls, or cuts it, to 261 characters; the terminator makes up the 262
    // bytes that may be read.
    name.resize(kNameBufferSize - 1);
    const DbgCrispCounts counts = DbgCountCrispIo();
    const AddonProject record{name.data(), static_cast<int16_t>(counts.inputs), static_cast<int16_t>(counts.outputs)};

    // Only the record is copied. It points into name, which therefore has to live until the call
    // returns.
    addon.AddonSetProject(CopyToGlobal(&record, sizeof record).get(), AppFont());
}

AddonHandover HandOver(const AddonApi& addon) {
    const WaitCursor waiting;
    SLSetResText(UtGetResInstance(), kStatusMain, IDS_STATUS_HANDOVER);
    AnnounceProject(addon);
    // The flag sent ends up true if the variables or at least one rule block were sent; completed
    // comes from the variables alone.
    AddonHandover handover = LvListSendToAddon();
    for (const RuleBlock* block : AppProject().ruleBlocks())
        handover.sent |= RbSendRulesToAddon(*block);
    SLSetDefText();
    return handover;
}

}  // namespace

// Without an add-on, or when something was sent but not completed, the result is false and no
// warning is shown here.
bool WsSendKbToAddon() {
    if (!Addon())
        return false;
    const AddonHandover handover = HandOver(*Addon());
    if (!handover.sent)
        ShowWarning(AppFrame(), IDS_NOTHING_TO_LEARN);
    return handover.sent && handover.completed;
}

}  // namespace qv
