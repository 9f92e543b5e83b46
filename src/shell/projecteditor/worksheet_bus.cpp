/*
 * Answers the DBGM_ messages by which a client reads the project and changes the degrees of its
 * rules. The message parameters carry records, which are filled from source_, while changes go to
 * project_. An empty result means that the message is not one of these, which differs from an
 * answer of 0.
 */
#include "shell/projecteditor/worksheet_bus.h"

#include "editors/rules/spreadsheet.h"
#include "engine/api/bus_messages.h"
#include "model/records/project.h"
#include "model/records/rule_table.h"
#include "platform/win/module.h"
#include "resources/ids/worksheet.h"
#include "shell/project/error_list.h"
#include "shell/project/project_file.h"
#include "shell/services/app.h"

namespace qv {
namespace {

// Counts the characters after the dot, so tank.abc becomes tank.MAX or tank.AVG.
constexpr size_t kExtensionLength = 3;

// A learning client keeps the best states it has reached as copies next to the project.
void SaveProjectCopy(WPARAM form) {
    std::string path = PrjGetPathPart(PathPart::FullPath);
    if (path.size() < kExtensionLength) {
        AskYesNo(AppFrame(), IDS_ASK_DELETE_OBJECT);
    } else if (form == PRJCOPY_MAX || form == PRJCOPY_AVG) {
        path.replace(path.size() - kExtensionLength, kExtensionLength, form == PRJCOPY_MAX ? "MAX" : "AVG");
        PrjWriteFile(path, path, {.backup = true});
    }
}

}  // namespace

std::optional<LRESULT> WorksheetBus::Answer(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case DBGM_CHECKPRJ: return CheckProject();
    case DBGM_GETPRJINFO:
        // Set on each request, so the source knows the present name even when no record was
        // passed.
        source_.SetName(PrjGetPathPart(PathPart::Name));
        if (wParam)
            source_.GetProjectInfo(BusRecord<ProjectSummary>(wParam));
        return 0;
    // A null record ends the expression early and answers 0; otherwise the answer is the source's
    // own success.
    case DBGM_GETNEXTITFC: return wParam && source_.GetNextItfc(BusRecord<ItfcDescRecord>(wParam), LOWORD(lParam) != 0);
    case DBGM_GETRBINFO:
        return wParam && lParam &&
               source_.GetRbInfo(BusRecord<RbDescRecord>(wParam), BusRecord<RuleBlockQuery>(lParam));
    case DBGM_GETRULEGROUP:
        return wParam && lParam &&
               source_.GetRuleGroup(BusRecord<RuleGroupSize>(wParam), BusRecord<RuleBlockQuery>(lParam));
    case DBGM_GETRULEDATA:
        if (wParam)
            source_.GetRuleData(BusRecord<RuleGroupData>(wParam));
        return wParam != 0;
    case DBGM_SETRULEDOS: SetRuleDos(wParam, lParam); return 0;
    case DBGM_SAVEPRJCOPY: SaveProjectCopy(wParam); return 0;
    default: return std::nullopt;
    }
}

bool WorksheetBus::CheckProject() {
    const bool loadable = source_.CheckProject();
    for (const int error : source_.report().errors)
        ErrListAddMessage(true, error);
    for (const int warning : source_.report().warnings)
        ErrListAddMessage(false, warning);
    return loadable;
}

// RULEDOS_REFRESH is handled before the record is looked at, since it needs none. RULEDOS_SET
// stores a degree without redrawing, so a client can send many of them and then a single refresh.
void WorksheetBus::SetRuleDos(WPARAM form, LPARAM record) {
    project_.SetModified();
    if (form == RULEDOS_REFRESH)
        return SpsheetRefreshAllValues();
    if (!record)
        return;
    const RuleDosRecord& change = BusRecord<const RuleDosRecord>(record);
    const bool show = form == RULEDOS_SET_AND_SHOW && change.refresh;
    if (form != RULEDOS_SET && !show)
        return;
    // An unknown block number changes no rule.
    if (RuleBlock* block = WsFindRuleBlockByNumber(project_, change.blockNumber))
        RuleTabSetDoS(*block, change.ruleIndex, change.dos);
    if (show)
        SpsheetRefreshAllValues();
}

}  // namespace qv
