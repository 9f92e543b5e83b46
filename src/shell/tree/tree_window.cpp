/*
 * Hosts the tree control in a docked window and turns its notifications into actions on the
 * project and its editors. The control, the mirror and the analyzer nodes exist together between
 * creation and destruction of the window, and theTree is set for that same span, so a message
 * handler that finds it set may use them. A finished label edit is stored and applied by a posted
 * message; the tree then shows the new name once the project reports the change. While a debug run
 * is on, labels cannot be edited.
 */
#include "shell/tree/tree_window.h"

#include <utility>

#include "debug/controller.h"
#include "editors/rules/rule_editors.h"
#include "editors/variables/variable_editor.h"
#include "editors/variables/variable_sheet.h"
#include "engine/api/bus_messages.h"
#include "model/records/term_layout.h"
#include "model/records/variable_list.h"
#include "platform/kestil/frame.h"
#include "platform/win/input.h"
#include "platform/win/module.h"
#include "resources/ids/project_tree.h"
#include "resources/ids/records.h"
#include "shell/objects/objects.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/services/analyzer_tree.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/frame.h"
#include "shell/services/menus.h"
#include "shell/services/online_tree.h"
#include "shell/services/preferences.h"
#include "shell/tree/logic/label_edits.h"
#include "shell/tree/online_nodes.h"
#include "shell/tree/tree_commands.h"

namespace qv {
namespace {

constexpr char kTreeClass[] = "TREEVIEW_PARENT";
constexpr int kNarrowestInFrameWidths = 30;
constexpr int kSelectTermOnly = 0;  // for LvEdTermCommand

// A label is taken over only after the control has finished with its editor: the change may show a box, and it moves
// or deletes the very item that was edited.
constexpr UINT WMU_APPLYLABEL = WM_APP;

// Set after the parts are built and cleared before they go, so non-null also means that control()
// and analyzers() may be called.
TreeWindow* theTree = nullptr;

constexpr WNDPROC TreeParentWndProc = Window::Procedure<TreeWindow>;

// The menu keeps its state between uses, so everything is enabled again before the commands that
// do not apply are greyed. The first loop goes by position, the second by command id.
void GreyCommands(HMENU menu, const std::vector<int>& greyed) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        if (GetMenuItemID(menu, position) != 0)  // a separator
            EnableMenuItem(menu, position, MF_BYPOSITION | MF_ENABLED);
    }
    for (const int command : greyed)
        EnableMenuItem(menu, command, MF_GRAYED);
}

}  // namespace

// source_ is built from project_, which must therefore be declared before it. The tip's callback
// reaches the control through this object, so the tip has to be cancelled before the parts go.
TreeWindow::TreeWindow()
    : project_(AppProject()),
      source_(project_),
      tip_([this](POINT at) { return CommentAt(at); }, FrameShowComment, FrameHideComment) {}

LRESULT TreeWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Has to precede the test below, because theTree is set in OnCreate itself.
    if (message == WM_CREATE)
        return OnCreate();
    if (theTree != this)
        return Default(message, wParam, lParam);  // the control is just being made or destroyed
    switch (message) {
    case WM_DESTROY: return OnDestroy();
    case WM_SIZE: return OnSize();
    case WM_SIZING: return OnSizing(wParam, *reinterpret_cast<RECT*>(lParam));
    case WM_EXITSIZEMOVE:  // the sizing outline was drawn across the other windows, and may have left marks
        return RedrawWindow(AppFrame(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    case WM_GETMINMAXINFO:
        // With a frame 4 pixels wide this allows no less than 30 * 4 = 120 pixels.
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize.x =
            kNarrowestInFrameWidths * GetSystemMetrics(SM_CXFRAME);
        return 0;
    // The window has no use for the keyboard itself and hands the focus on to the tree.
    case WM_SETFOCUS: SetFocus(control().window()); return 0;
    case WM_SETCURSOR: return OnSetCursor(wParam, lParam);
    case WM_TIMER: tip_.OnTimer(); return 0;
    case WMU_HIDECOMMENT: tip_.Cancel(); return 0;
    case WM_NOTIFY: return TreeOnNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_COMMAND: return OnCommand(wParam, lParam);
    case WMU_APPLYLABEL: return ApplyLabelEdit();
    case DBGM_GETLV:
    case DBGM_SETTERMS:
    case DBGM_SETOPTIONS: return OnBusMessage(message, wParam, lParam);
    case CTLM_ONLINECHANGED: TreeOnlineChanged(window(), wParam, lParam); return 0;
    default: return Default(message, wParam, lParam);
    }
}

// ---- The window

LRESULT TreeWindow::OnCreate() {
    Engine().DBGControlLogonWindow(window(), LOGON_STOPS_WALK);
    // The control sends messages to this window while it is being built. theTree is still null
    // then, so they get default handling and do not touch the unfinished parts.
    parts_.emplace(window(), project_);
    theTree = this;
    TreeAttachOnline(&control(), parts_->mirror.onlineRoot());
    return 0;
}

LRESULT TreeWindow::OnDestroy() {
    // The online nodes let go of the control first, while it still exists. With theTree cleared,
    // notifications sent as the control is destroyed get default handling. Within the parts, the
    // mirror unsubscribes before the control goes, as members are destroyed in reverse order.
    TreeAttachOnline(nullptr, nullptr);
    theTree = nullptr;
    tip_.Cancel();
    parts_.reset();
    Engine().DBGControlLogoffWindow(window());
    return 0;
}

LRESULT TreeWindow::OnSize() {
    if (IsWindowVisible(window()))
        SetTreeViewInfo(window(), Width(WindowRect(window())), true);
    // The control fills the client area, whether or not the window is visible.
    PlaceWindow(control().window(), ClientRect(window()));
    return 0;
}

// The window is docked: only its right edge moves.
LRESULT TreeWindow::OnSizing(WPARAM edge, RECT& rect) const {
    // For any other edge the proposed rectangle is replaced by the present one, and TRUE makes
    // Windows use it, so the drag has no effect.
    if (edge != WMSZ_RIGHT)
        rect = WindowRect(window());
    return TRUE;
}

LRESULT TreeWindow::OnSetCursor(WPARAM wParam, LPARAM lParam) {
    // Hit codes can be negative, such as HTERROR, hence the signed conversion.
    const int part = static_cast<short>(LOWORD(lParam));
    // Leaves before the default handling, which would show a sizing arrow on an edge that cannot
    // be dragged.
    if (part >= HTSIZEFIRST && part <= HTSIZELAST && part != HTRIGHT)
        return 0;
    // Moves over the items arrive here too, since the control's default handling offers
    // WM_SETCURSOR to its parent first.
    if (HIWORD(lParam) == WM_MOUSEMOVE && CommentAt(MousePosition()))
        tip_.Arm(window());
    return Default(WM_SETCURSOR, wParam, lParam);
}

LRESULT TreeWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (lParam && IsChild(window(), reinterpret_cast<HWND>(lParam)))
        return 0;  // the control passes the notifications of its label editor on
    // 0 tells the sender that the command was not taken, 1 that it was.
    if (!TreeRunCommand(*this, LOWORD(wParam)))
        return 0;
    // A label being edited, or a new object being placed, needs the keyboard for itself.
    if (theTree == this && IsWindowVisible(window()) && !TreeView_GetEditControl(control().window()) && !WsIsDragging())
        SetFocus(control().window());
    return 1;
}

LRESULT TreeWindow::OnBusMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The record's address comes in wParam here but in lParam for DBGM_SETTERMS. A zero address is
    // answered with 0 and nothing is read.
    if (message == DBGM_GETLV)
        return wParam && source_.GetLv(BusRecord<LvDescRecord>(wParam), static_cast<int>(lParam));
    if (message == DBGM_SETTERMS && lParam)
        LvApplyTermUpdate(project_, BusRecord<const TermUpdateRecord>(lParam));
    else if (message == DBGM_SETOPTIONS && wParam)
        LvListAdaptToTarget(project_);
    return 0;
}

std::optional<std::string> TreeWindow::CommentAt(POINT screenPoint) {
    // No comment is offered while the focus is elsewhere, the label editor included.
    if (!PrefGet(PREF_OBJCOMMENTS) || GetFocus() != control().window())
        return std::nullopt;
    const HTREEITEM item = control().ItemAt(screenPoint, TVHT_ONITEMLABEL);
    if (!item)
        return std::nullopt;
    switch (const TreeItemData data = control().DataOf(item); data.kind) {
    case TreeKind::Project: return project_.info.comment;
    case TreeKind::Variable: return LvGetTooltip(*data.variable, false, UtLoadString(IDS_PARAMETER_CAPTION));
    case TreeKind::RuleBlock: return data.block->comment;
    default: return std::nullopt;
    }
}

// ---- The control's notifications

LRESULT TreeWindow::TreeOnNotify(const NMHDR& notification) {
    // The header is the first member of a larger structure whose type depends on the code, so the
    // casts below hold only for the case they stand in.
    if (notification.hwndFrom != control().window())
        return 0;
    switch (notification.code) {
    case TVN_KEYDOWN: return OnKeyDown(reinterpret_cast<const NMTVKEYDOWN&>(notification).wVKey);
    case TVN_ITEMEXPANDEDA:
        ExpandBlockFolders(reinterpret_cast<const NMTREEVIEWA&>(notification).itemNew.hItem);
        return 0;
    case TVN_SELCHANGEDA: FollowSelection(); return 0;
    case NM_RCLICK: return OnRightClick();
    case NM_DBLCLK: return OnDoubleClick();
    case NM_RETURN: return OpenSelection();
    case TVN_BEGINLABELEDITA: return OnBeginLabelEdit(reinterpret_cast<const NMTVDISPINFOA&>(notification).item);
    case TVN_ENDLABELEDITA: return OnEndLabelEdit(reinterpret_cast<const NMTVDISPINFOA&>(notification).item);
    default: return 0;
    }
}

LRESULT TreeWindow::OnKeyDown(WORD key) {
    if (key == VK_TAB)
        SetFocus(AppMdiClient());
    else if (key == VK_F2)
        EditLabel(control().Selection());
    return key == VK_TAB;  // else the control beeps, having searched its labels for the character
}

void TreeWindow::ExpandBlockFolders(HTREEITEM item) {
    // The control reports folding with the same notification as unfolding, hence the second test.
    if (control().DataOf(item).kind != TreeKind::RuleBlock || !control().IsExpanded(item))
        return;
    // Shows the inputs and outputs of a block at once, without two more clicks.
    for (const HTREEITEM folder : control().ChildrenOf(item))
        control().Expand(folder);
}

void TreeWindow::FollowSelection() {
    // Without this, an item deleted or reselected by the program would bring another window to the
    // front.
    if (control().rearranging())
        return;
    const HTREEITEM item = control().Selection();
    const HWND shown = WindowShowing(item);
    if (!shown)
        return;
    // The editor is known to be open at this point, so the term is selected in it and no editor is
    // opened just by moving through the tree.
    if (const TreeItemData data = control().DataOf(item); data.kind == TreeKind::Term)
        LvEdTermCommand(*data.variable, data.term, window(), kSelectTermOnly);
    if (shown != AppActiveChild())
        SendMessageA(AppMdiClient(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(shown), 0);
    // Activating the MDI child takes the focus away; it is fetched back so that the arrow keys
    // keep moving through the tree.
    SetFocus(control().window());
}

// The MDI child that belongs to the item; null when that one is not open.
HWND TreeWindow::WindowShowing(HTREEITEM item) {
    const TreeItemData data = control().DataOf(item);
    // Tested before the variable, because a variable listed under a block carries both pointers
    // and belongs to the block's editor.
    if (data.block)
        return RbGetEditorWindow(*data.block);
    if (data.variable)
        return LvGetEditorWindow(*data.variable);
    if (const HWND analyzer = analyzers().TreeAnalyzerWindow(item))
        return analyzer;
    return data.isOfDebugRun() ? DbgGetWindow() : WsGetEditor();
}

LRESULT TreeWindow::OnRightClick() {
    const POINT mouse = MousePosition();
    const HTREEITEM item = control().ItemAt(mouse, TVHT_ONITEM);
    // A right click does not select by itself, and the menu's commands should meet the item that
    // was clicked. Beside the items nothing is selected anew, and the menu is the one for the data
    // of a null item.
    if (item)
        control().Select(item);
    TreeShowContextMenu(item, mouse);
    return TRUE;
}

void TreeWindow::TreeShowContextMenu(HTREEITEM item, POINT screenPoint) {
    tip_.Cancel();
    const TreeItemData data = control().DataOf(item);
    if (data.isOnline())
        return TreeShowOnlineMenu(window(), ToClient(window(), screenPoint));
    const HMENU menu = MenuGetTreePopup(static_cast<int>(data.kind));
    GreyCommands(menu, TreeGreyedCommands(project_, data, DbgIsRunning()));
    MenuTrackPopup(window(), menu, ToClient(window(), screenPoint));
}

LRESULT TreeWindow::OnDoubleClick() {
    const HTREEITEM hit = control().ItemAt(MousePosition(), TVHT_ONITEM | TVHT_ONITEMBUTTON);
    // The first click normally selects the item, so a hit on another one is left to the control;
    // this covers a fold button, which does not select. Otherwise TRUE from OpenSelection keeps
    // the control from toggling the item a second time.
    return hit && hit != control().Selection() ? FALSE : OpenSelection();
}

// Opening an item unfolds it and shows its editor; opening it again folds it.
LRESULT TreeWindow::OpenSelection() {
    const HTREEITEM item = control().Selection();
    if (!item)
        return TRUE;
    const TreeItemData data = control().DataOf(item);
    const bool leaf = control().ChildrenOf(item).empty();
    // Settled before Expand changes the state, as the branches below depend on it. A folded
    // variable with terms unfolds and opens its editor; the next time unfolds and leaf are both
    // false, and it just folds.
    const bool unfolds = !leaf && !control().IsExpanded(item);
    control().Expand(item, unfolds);
    // Called directly because the control does not report repeated expansions by the program.
    ExpandBlockFolders(item);

    if (data.kind == TreeKind::Variable && unfolds) {
        LvListOpen(*data.variable, AppFrame());
    } else if (data.kind == TreeKind::Variable && leaf) {
        // A variable without term items has nothing to unfold, so its properties are shown
        // instead.
        LvListEditProperties(*data.variable, AppFrame(), LvSheetMode::Range);
    } else if (data.kind == TreeKind::Term) {
        // Opening the term goes through the same call as selecting it, but with the application
        // frame as the parent.
        LvEdTermCommand(*data.variable, data.term, AppFrame(), kSelectTermOnly);
    } else if (data.kind == TreeKind::RuleBlock && unfolds && !RbGetEditorWindow(*data.block)) {
        PrefGet(PREF_MATRIXDBLCLK) ? RbOpenMatrixEditor(*data.block) : RbOpenSpreadsheetEditor(*data.block);
    } else if (data.kind == TreeKind::Remark) {
        WsShowObjectProperties(*data.remark);
    } else if (const HWND analyzer = analyzers().TreeAnalyzerWindow(item)) {
        ActivateMdiChild(analyzer);
        UtKeepInParent(AppMdiClient(), analyzer);
    }
    return TRUE;
}

// ---- Label editing

void TreeWindow::EditLabel(HTREEITEM item) {
    if (!item)
        return;
    // The control starts its label editor only while it has the focus.
    SetFocus(control().window());
    TreeView_EditLabel(control().window(), item);
}

void TreeWindow::AddBlockEntry(RuleBlock& block, RbSide side) {
    if (DbgIsRunning() || !TreeCheckBlockHasRoom(block, side))
        return;
    const TreeKind kind = side == RbSide::Inputs ? TreeKind::BlockInput : TreeKind::BlockOutput;
    // Carries a block but no variable, by which ApplyLabelEdit knows it as a placeholder. The
    // mirror has no record for it, so it has to be deleted by hand.
    const HTREEITEM entry =
        control().Insert(parts_->mirror.TreeGetRbSubfolder(block, side), {.kind = kind, .block = &block}, "");
    control().SelectQuietly(entry);
    EditLabel(entry);
    // OnBeginLabelEdit may have refused. No end of editing would follow then, and the empty entry
    // would stay behind.
    if (!TreeView_GetEditControl(control().window()))
        control().Delete(entry);
}

// Nonzero refuses.
LRESULT TreeWindow::OnBeginLabelEdit(const TVITEMA& item) {
    tip_.Cancel();
    // A copy, because the item may stand for another record by the time the text is applied.
    beingEdited_ = control().DataOf(item.hItem);
    labelBefore_ = item.pszText ? item.pszText : "";
    return DbgIsRunning() || !TreeCanEditLabel(beingEdited_);
}

LRESULT TreeWindow::OnEndLabelEdit(const TVITEMA& item) {
    // There is room for one edit only, so an earlier one is applied before it is overwritten.
    ApplyLabelEdit();  // one that is still waiting
    // The text is null after a cancel. An unchanged label is treated alike, so neither leads to a
    // renaming.
    const bool changed = item.pszText && item.pszText != labelBefore_;
    labelEdit_ = LabelEdit{item.hItem, beingEdited_, changed ? std::optional<std::string>(item.pszText) : std::nullopt};
    // Posted after a cancel as well, since a placeholder entry still has to be removed.
    PostMessageA(window(), WMU_APPLYLABEL, 0, 0);
    return FALSE;  // the label changes when the record does
}

LRESULT TreeWindow::ApplyLabelEdit() {
    // Emptied before anything else happens, so a message handled while a box is open cannot apply
    // the edit twice. After two quick edits the first of the two posted messages applies the
    // second edit, and the other finds nothing.
    const std::optional<LabelEdit> edit = std::exchange(labelEdit_, std::nullopt);
    // An undo may meanwhile have taken the item away, or given it to a neighbour of its record.
    if (!edit || !control().Contains(edit->item) || control().DataOf(edit->item) != edit->data)
        return 0;
    const TreeItemData& data = edit->data;
    if (data.isBlockVariable() && !data.variable)
        control().Delete(edit->item);  // the block lists the variable itself, if it takes it
    // Comes after the deletion, so a cancelled placeholder is gone by now.
    if (!edit->text || DbgIsRunning())
        return 0;
    if (!data.isBlockVariable()) {
        TreeRename(project_, data, *edit->text);
    } else if (LingVar* variable = TreeFindBlockVariable(data, *edit->text); variable && variable != data.variable) {
        // For a placeholder data.variable is null, so there is no variable to be replaced.
        if (RbDlgModifyIo(*data.block, data.side(), data.variable, variable))
            project_.SetModified();
    }
    return 0;
}

// ---- For the rest of the program

HWND TreeCreate(HWND frame, int width) {
    WNDCLASSA description{};
    description.style = CS_HREDRAW | CS_VREDRAW;
    description.lpfnWndProc = TreeParentWndProc;
    description.hInstance = UtGetAppInstance();
    description.hCursor = UtLoadCursor(nullptr, IDC_ARROW);
    description.lpszClassName = kTreeClass;
    UtRegisterClass(description);
    // Created without WS_VISIBLE and with no height. WM_CREATE is handled within this call, so the
    // tree is filled with its folders on return.
    const HWND window = UtCreateWindow(kTreeClass, "", WS_CHILD | WS_THICKFRAME | WS_CLIPCHILDREN, {0, 0, width, 0},
                                       frame, 0, nullptr, WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW);
    SetTreeViewInfo(window, width, true);
    // Looks theTree up at each call and captures nothing, so a change reported when there is no
    // tree is dropped.
    TreeListenToAnalyzers([](TreeAnalyzerChange change, int number) {
        if (theTree)
            theTree->analyzers().Update(change, number);
    });
    return window;
}

void TreeDestroy(HWND window) {
    TreeListenToAnalyzers({});
    // Has to happen while the window and its control still exist.
    TreeUpdateOnline(TREEONL_REMOVE);
    ShowTreeView(false);
    DestroyWindow(window);
    // A window class cannot be unregistered while one of its windows exists, so this comes last.
    UnregisterClassA(kTreeClass, UtGetAppInstance());
}

HWND TreeGetWindow() {
    return theTree ? theTree->window() : nullptr;
}

bool TreeHasFocus() {
    // True for the control and its label editor, but not for the outer window itself, which
    // IsChild does not count.
    return theTree && IsChild(theTree->window(), GetFocus());
}

}  // namespace qv
