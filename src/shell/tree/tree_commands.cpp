/*
 * Runs a menu or keyboard command on the selected item of the project tree. TreeRunCommand packs
 * the tree, the command, the item and its data into a Request and searches the kCommands table for
 * an entry that lists the command and whose test accepts the item. The handler of that entry then
 * does the work, mostly by calling the editors, the worksheet, the frame or the online nodes.
 * Handlers use the record pointers of the item without checking them, so each relies on the test
 * beside it in the table.
 */
#include "shell/tree/tree_commands.h"

#include <algorithm>

#include "debug/controller.h"
#include "debug/dde_links.h"
#include "debug/online_channel.h"
#include "editors/rules/rule_editors.h"
#include "editors/variables/variable_editor.h"
#include "editors/variables/variable_sheet.h"
#include "model/records/variable_list.h"
#include "platform/win/global_memory.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "resources/ids/project_tree.h"
#include "shell/objects/objects.h"
#include "shell/project/project_file.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/services/app.h"
#include "shell/services/frame.h"
#include "shell/services/preferences.h"
#include "shell/tree/online_nodes.h"
#include "shell/tree/tree_window.h"

namespace qv {
namespace {

// A command with what it acts on.
struct Request {
    TreeWindow& tree;
    int command;
    HTREEITEM item;
    // A copy taken when the command starts, so it still describes the item if the handler changes
    // the selection. The records it points to are not kept alive by it.
    TreeItemData data;

    bool Is(TreeKind kind) const { return data.kind == kind; }
};

void PassToFrame(const Request& request) {
    FrameCommand(request.command);
}

// IDM_NEWLV names no kind and so makes an input, just as IDM_NEWINPUT does.
void NewVariable(const Request& request) {
    LvListNew(request.command == IDM_NEWOUTPUT  ? ITFC_KIND_OUTPUT
              : request.command == IDM_NEWINTER ? ITFC_KIND_NONE
                                                : ITFC_KIND_INPUT);
}

// The worksheet shows what became of the blocks that used it.
void DeleteVariable(LingVar& variable) {
    if (LvListDelete(variable))
        WsActivateEditor();
}

void Delete(const Request& request) {
    const TreeItemData& data = request.data;
    // Records stay while the debugger runs. The command still counts as handled, since the table
    // entry was found.
    if (DbgIsRunning())
        return;
    if (request.Is(TreeKind::Variable))
        DeleteVariable(*data.variable);
    else if (request.Is(TreeKind::Term))
        LvEdTermCommand(*data.variable, data.term, AppFrame(), IDM_DELETE);
    else if (request.Is(TreeKind::RuleBlock))
        WsDeleteObject(*data.block);
    else if (request.Is(TreeKind::Remark))
        WsDeleteObject(*data.remark);
    else if (AppProject().prompter().Confirm(IDS_TREE_ASK_REMOVE_FROM_RB))
        RbDlgModifyIo(*data.block, data.side(), data.variable, nullptr);
}

// The command that makes one more of what the item is, or holds; 0 when there is none.
int InsertCommandFor(const Request& request) {
    // A variable is treated like the folder it belongs to, so inserting on an output variable
    // gives IDM_NEWOUTPUT.
    const TreeKind kind = request.Is(TreeKind::Variable) ? TreeFolderOfLv(*request.data.variable) : request.data.kind;
    switch (kind) {
    case TreeKind::InputsFolder: return IDM_NEWINPUT;
    case TreeKind::OutputsFolder: return IDM_NEWOUTPUT;
    case TreeKind::IntermediatesFolder: return IDM_NEWINTER;
    case TreeKind::Term: return IDM_NEWTERM;
    case TreeKind::RuleBlocksFolder:
    case TreeKind::RuleBlock: return IDM_NEWRULEBLOCK;
    case TreeKind::BlockInputsFolder:
    case TreeKind::BlockInput: return IDM_ADDRBINPUT;
    case TreeKind::BlockOutputsFolder:
    case TreeKind::BlockOutput: return IDM_ADDRBOUTPUT;
    case TreeKind::RemarksFolder:
    case TreeKind::Remark: return IDM_NEWREMARK;
    default: return 0;
    }
}

void Insert(const Request& request) {
    // A term is handled here because IDM_NEWTERM run through the table would pass the selected
    // term along, and here none is wanted. The other kinds go through the table again: on a block
    // input the command becomes IDM_ADDRBINPUT, which ends in AddBlockEntry. This nests only once,
    // as InsertCommandFor does not return IDM_INSERT.
    if (request.Is(TreeKind::Term))
        LvEdTermCommand(*request.data.variable, nullptr, request.tree.window(), IDM_NEWTERM);
    else
        TreeRunCommand(request.tree, InsertCommandFor(request));
}

// The last branch takes the item for a remark, which holds because IsRecord admits just the four
// kinds.
void ShowProperties(const Request& request) {
    const TreeItemData& data = request.data;
    if (request.Is(TreeKind::Variable))
        LvListEditProperties(*data.variable, AppFrame());
    else if (request.Is(TreeKind::Term))
        LvEdTermCommand(*data.variable, data.term, AppFrame(), IDM_PROPERTIES);
    else if (request.Is(TreeKind::RuleBlock))
        WsShowObjectProperties(*data.block);
    else
        WsShowObjectProperties(*data.remark);
}

void ShowContextMenu(const Request& request) {
    const HWND control = request.tree.control().window();
    // Stays all zero when nothing is selected, which puts the menu at the top left corner of the
    // control.
    RECT label{};
    if (request.item) {
        // The item has to be scrolled into view first, because the control gives no rectangle for
        // an item hidden in a collapsed branch.
        TreeView_EnsureVisible(control, request.item);
        TreeView_GetItemRect(control, request.item, &label, TRUE);
    }
    const POINT corner = ToScreen(control, {label.right, label.bottom});
    SetCursorPos(corner.x, corner.y);
    request.tree.TreeShowContextMenu(request.item, corner);
}

void ArrangeEditors(const Request& request) {
    // One cursor is handed to the arranging call, and IDM_ARRANGEINTERS is what remains when the
    // other three commands are ruled out.
    ArrangeCursor cursor;
    if (request.command == IDM_ARRANGERULES)
        return RbArrangeEditors(cursor, true);
    LvListArrangeEditors(request.command == IDM_ARRANGEINPUTS    ? EditorsToOpen::Inputs
                         : request.command == IDM_ARRANGEOUTPUTS ? EditorsToOpen::Outputs
                                                                 : EditorsToOpen::Intermediates,
                         cursor);
}

void ShowDdeLinks(const Request& request) {
    // Every item but the outputs folder leads to the page of the inputs, as the command is
    // accepted on any item.
    DdeShowLinkSheet(AppFrame(), request.Is(TreeKind::OutputsFolder) ? kDdeOutputsPage : kDdeInputsPage);
}

void CopyDdeLink(const Request& request) {
    // On a variable the term is null and the link names the variable alone; on a term it names
    // both, as in Temp.low.
    const std::string link = TreeDdeLinkText(PrjGetPathPart(PathPart::Name), *request.data.variable, request.data.term);
    if (PrefGet(PREF_CONFIRM))
        ShowInformation(AppFrame(), IDS_TREE_LINK_COPIED, {link});
    // The extra byte is the terminating zero, which CF_TEXT requires.
    if (!PutOnClipboard(AppFrame(), CF_TEXT, CopyToGlobal(link.c_str(), link.size() + 1)))
        ShowWarning(AppFrame(), IDS_TREE_CLIPBOARD_BUSY);
}

void StopDebugging(const Request&) {
    // IDM_DEBUGMODE does not say which mode is running, so the command of the current mode is
    // looked up and passed on.
    if (DbgIsRunning())
        DbgSwitchMode(DbgCommandOf(DbgGetMode()));
}

void RunOnAnalyzer(const Request& request) {
    // Not null here, since IsAnalyzer made the same lookup before this handler was chosen.
    const HWND analyzer = request.tree.analyzers().TreeAnalyzerWindow(request.item);
    if (request.command == IDM_CLOSEANALYZER)
        DestroyMdiChild(analyzer);
    else
        SendMessageA(analyzer, WM_COMMAND, request.command, 0);
}

void RunOnlineCommand(const Request& request) {
    TreeOnlineUserCommand(request.tree.window(), request.command);
}

void RunTargetCommand(const Request& request) {
    TreeTargetCommand(request.tree.window(), request.command);
}

void ShowHelp(const Request& request) {
    AppHelp(request.tree.window(), HELP_PROJECT_TREE);
}

void EditLabel(const Request& request) {
    request.tree.EditLabel(request.item);
}

void AddBlockEntry(const Request& request) {
    // The block may be the selected item or lie above it, so the command also works on the block's
    // sub-folders and entries.
    request.tree.AddBlockEntry(*request.data.block,
                               request.command == IDM_ADDRBINPUT ? RbSide::Inputs : RbSide::Outputs);
}

// The worksheet makes the copy, since it has to be placed there.
void CopyObject(const Request& request) {
    const TreeItemData& data = request.data;
    // The record travels as a bare pointer in the LPARAM. The command id tells the receiver
    // whether it is a rule block or a remark, so the two must not be mixed up.
    FrameCommand(request.command,
                 data.block ? reinterpret_cast<LPARAM>(data.block) : reinterpret_cast<LPARAM>(data.remark));
}

void CopyVariable(const Request& request) {
    // The original gives both the kind and the pattern for the new variable.
    LvListNew(request.data.variable->kind, request.data.variable);
}

void EditVariable(const Request& request) {
    // On a term this opens the editor of the variable that owns it.
    LvListOpen(*request.data.variable, AppFrame());
}

void RunTermCommand(const Request& request) {
    LvEdTermCommand(*request.data.variable, request.data.term, request.tree.window(), request.command);
}

void OpenRuleEditor(const Request& request) {
    if (request.command == IDM_MATRIXEDITOR)
        RbOpenMatrixEditor(*request.data.block);
    else
        RbOpenSpreadsheetEditor(*request.data.block);
}

// ---- Which items a command fits

bool Any(const Request&) {
    return true;
}

// Each list of kinds makes a plain function of its own, whose address fits the test column of the
// table.
template <TreeKind... Kinds>
bool OneOf(const Request& request) {
    return (request.Is(Kinds) || ...);
}

constexpr auto IsVariableOrTerm = OneOf<TreeKind::Variable, TreeKind::Term>;
constexpr auto IsRecord = OneOf<TreeKind::Variable, TreeKind::Term, TreeKind::RuleBlock, TreeKind::Remark>;

bool IsDeletable(const Request& request) {
    // While a new block entry is being named its variable is still null, and Delete would have
    // nothing to take out of the block.
    return IsRecord(request) || (request.data.isBlockVariable() && request.data.variable);
}

bool IsInBlock(const Request& request) {
    return request.data.block;
}

bool HasInsertCommand(const Request& request) {
    return InsertCommandFor(request) != 0;
}

bool IsAnalyzer(const Request& request) {
    return request.tree.analyzers().TreeAnalyzerWindow(request.item);
}

struct Command {
    std::initializer_list<int> ids;
    // Guards the handler: whatever record pointer run dereferences must be set for every item that
    // this accepts.
    bool (*fits)(const Request&);
    void (*run)(const Request&);
};

// The first entry that matches both command and item wins. A new handler that uses a record needs
// a test that ensures it: CopyVariable reads the variable, so its entry admits variables only,
// while ShowHelp needs no record and takes Any.
const Command kCommands[] = {
    {{IDM_PROJECTINFO, IDM_NEWEMPTY, IDM_SHOWTREE, IDM_TRPLOT, IDM_TIMEPLOT, IDM_PLOT3D, IDM_RULEANALYZER,
      IDM_NEWRULEBLOCK, IDM_NEWREMARK},
     Any,
     PassToFrame},
    {{IDM_DELETE}, IsDeletable, Delete},
    {{IDM_INSERT}, HasInsertCommand, Insert},
    {{IDM_PROPERTIES}, IsRecord, ShowProperties},
    {{IDM_CONTEXTMENU}, Any, ShowContextMenu},
    {{IDM_RENAME, IDM_EXCHANGERBLV}, Any, EditLabel},
    {{IDM_HELPWINDOW}, Any, ShowHelp},
    {{IDM_DDELINKS}, Any, ShowDdeLinks},
    {{IDM_ARRANGEINPUTS, IDM_ARRANGEOUTPUTS, IDM_ARRANGEINTERS, IDM_ARRANGERULES}, Any, ArrangeEditors},
    {{IDM_NEWLV, IDM_NEWINPUT, IDM_NEWOUTPUT, IDM_NEWINTER}, Any, NewVariable},
    {{IDM_COPYLV}, OneOf<TreeKind::Variable>, CopyVariable},
    {{IDM_EDITLV}, IsVariableOrTerm, EditVariable},
    {{IDM_COPYDDELINK}, IsVariableOrTerm, CopyDdeLink},
    {{IDM_NEWTERM, IDM_NEWINVERSETERM}, IsVariableOrTerm, RunTermCommand},
    {{IDM_COPYRULEBLOCK}, OneOf<TreeKind::RuleBlock>, CopyObject},
    {{IDM_COPYREMARK}, OneOf<TreeKind::Remark>, CopyObject},
    {{IDM_MATRIXEDITOR, IDM_SPREADSHEET}, OneOf<TreeKind::RuleBlock>, OpenRuleEditor},
    {{IDM_ADDRBINPUT, IDM_ADDRBOUTPUT}, IsInBlock, AddBlockEntry},
    {{IDM_DEBUGMODE}, Any, StopDebugging},
    {{IDM_CLOSEANALYZER, IDM_TPLOTCONFIGURE}, IsAnalyzer, RunOnAnalyzer},
    {{IDM_ONLINEWIZARD, IDM_ONLINECONNECT, IDM_ONLINEDISCONNECT}, Any, RunOnlineCommand},
    {{IDM_TARGETUPLOAD, IDM_TARGETPASSWORD, IDM_TARGETPROPERTIES, IDM_TARGETVIEW, IDM_TARGETEDIT, IDM_TARGETDOWNLOAD},
     OneOf<TreeKind::ProjectTarget, TreeKind::OtherTarget, TreeKind::SubTarget>,
     RunTargetCommand},
};

}  // namespace

bool TreeRunCommand(TreeWindow& tree, int command) {
    const HTREEITEM item = tree.control().Selection();
    const Request request{tree, command, item, tree.control().DataOf(item)};
    for (const Command& entry : kCommands) {
        // The test runs only for entries that list the command. If it refuses, the search goes on,
        // so IDM_EDITLV on a rule block reaches the end and gives false.
        if (std::ranges::count(entry.ids, command) != 0 && entry.fits(request)) {
            entry.run(request);
            // Means that a handler was run, not that it changed something; a question answered
            // with no also ends here.
            return true;
        }
    }
    return false;
}

}  // namespace qv
