/*
 * Checks a typed label against the model and either carries it out or refuses it. TreeRename
 * chooses the action by the kind of item and marks the project as modified only after a success.
 * The other two functions serve the entries of rule blocks and change nothing: they test the room
 * on one side and whether a named variable fits.
 */
#include "shell/tree/logic/label_edits.h"

#include "base/text.h"
#include "engine/api/profile_codes.h"
#include "model/records/interface.h"
#include "model/records/variable_list.h"
#include "resources/ids/project_tree.h"
#include "resources/ids/records.h"

namespace qv {
namespace {

bool RenameRuleBlock(RuleBlock& block, std::string_view name) {
    Prompter& prompter = block.project.prompter();
    // No warning follows here because CheckIdentifier is given the prompter.
    if (!CheckIdentifier(name, &prompter))
        return false;
    if (!RbIsNameUnique(block, name)) {
        prompter.Warn(IDS_RB_NAME_TAKEN, {name});
        return false;
    }
    // Stands between the checks and the change, so that the undo step holds the old name and a
    // refused name leaves no step behind.
    RbPushUndo(block);
    RbSetName(block, name);
    return true;
}

bool RewriteRemark(Remark& remark, std::string_view text) {
    // Its dialog takes no empty text either: the remark would stand on the worksheet as an empty frame.
    if (text.empty()) {
        remark.project.prompter().Warn(IDS_TREE_REMARK_EMPTY);
        return false;
    }
    // A text of exactly kMaxRemarkLength still passes.
    if (text.size() > kMaxRemarkLength) {
        remark.project.prompter().Warn(IDS_TREE_REMARK_TOO_LONG, {static_cast<int>(kMaxRemarkLength)});
        return false;
    }
    RemarkPushUndo(remark);
    RemarkSetText(remark, text);
    return true;
}

bool Rename(Project& project, const TreeItemData& item, std::string_view text) {
    switch (item.kind) {
    case TreeKind::Project: PrjSetTitle(project, text); return true;
    case TreeKind::Variable: return LvRename(*item.variable, text);
    case TreeKind::Term: return LvRenameTerm(*item.variable, *item.term, text);
    case TreeKind::RuleBlock: return RenameRuleBlock(*item.block, text);
    case TreeKind::Remark: return RewriteRemark(*item.remark, text);
    // Other kinds have no name of their own to change, and the project stays unmodified.
    default: return false;
    }
}

}  // namespace

bool TreeRename(Project& project, const TreeItemData& item, std::string_view text) {
    if (!Rename(project, item, text))
        return false;
    project.SetModified();
    return true;
}

bool TreeCheckBlockHasRoom(const RuleBlock& block, RbSide side) {
    const bool inputs = side == RbSide::Inputs;
    const int limit = block.project.limits().Restriction(inputs ? RESTR_RBINPUTS : RESTR_RBOUTPUTS);
    // With a limit of 8, seven variables leave room and eight do not.
    if (static_cast<int>(RbGetLvs(block, side).size()) < limit)
        return true;
    block.project.prompter().Warn(inputs ? IDS_RB_INPUT_LIMIT : IDS_RB_OUTPUT_LIMIT, {limit});
    return false;
}

LingVar* TreeFindBlockVariable(const TreeItemData& entry, std::string_view name) {
    Prompter& prompter = entry.block->project.prompter();
    LingVar* variable = LvListFindByName(entry.block->project, name);
    // The first test that applies ends the search, and this one has to lead because the others use
    // the variable. The last test runs only when a variable is being replaced: if that one has
    // five terms, a variable with four is refused and one with five is taken.
    if (!variable)
        prompter.Warn(IDS_TREE_NO_SUCH_VARIABLE, {name});
    else if (ItfcIsDisplayOrForce(*variable))
        prompter.Warn(IDS_TREE_DISPLAY_OR_FORCE);
    else if (entry.side() == RbSide::Outputs && variable->kind == ITFC_KIND_INPUT)
        prompter.Inform(IDS_RB_INPUT_AS_OUTPUT);
    else if (entry.variable && LvGetTermCount(*variable) < LvGetTermCount(*entry.variable))
        prompter.Warn(IDS_TREE_TOO_FEW_TERMS, {variable->name, entry.variable->name});
    else
        return variable;
    return nullptr;
}

}  // namespace qv
