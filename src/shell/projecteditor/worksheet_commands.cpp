/*
 * Turns menu and keyboard commands into work on one object: the current one, or the one whose
 * record lParam names. WsRunCommand picks the object, and the helpers check what the debug state
 * allows before they open a dialog or change the project. The object windows are neither made nor
 * destroyed here: the worksheet observes the project and does that itself. A new object is
 * therefore looked up by its record after creation, then moved, selected and handed to a keyboard
 * drag.
 */
#include "shell/projecteditor/worksheet_commands.h"

#include "debug/policy.h"
#include "editors/rules/rule_editors.h"
#include "editors/variables/variable_editor.h"
#include "editors/variables/variable_sheet.h"
#include "model/records/variable_list.h"
#include "resources/ids/commands.h"
#include "resources/ids/worksheet.h"
#include "shell/objects/objects.h"
#include "shell/project/info_sheet.h"
#include "shell/projecteditor/sheet_drawing.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/projecteditor/worksheet_window.h"
#include "shell/services/app.h"
#include "shell/services/menus.h"

namespace qv {
namespace {

// Where a context menu that was called by key opens, from the corner of the object or of the visible worksheet.
constexpr int kMenuInsetInObject = 10;
constexpr int kMenuInsetInSheet = 30;

// With nothing current, the result has all its pointers null, so callers test the member they
// need.
ProjectObject CurrentObject(const Worksheet& sheet) {
    return sheet.current() ? sheet.current()->object() : ProjectObject{};
}

// The object whose record a command's lParam names; an empty one for any other value.
ProjectObject NamedObject(const Worksheet& sheet, LPARAM record) {
    // The value serves only as a search key, so a plain flag such as 1 in lParam finds no window
    // and is never dereferenced.
    const ObjectWindow* window = sheet.WindowOf(reinterpret_cast<const void*>(record));
    return window ? window->object() : ProjectObject{};
}

// ---- Creating

void PlaceNewObject(ProjectObject object) {
    Worksheet* sheet = Worksheet::Get();
    // The window exists only if the worksheet has already been told of the object. Without one
    // there is nothing to place.
    ObjectWindow* window = sheet ? sheet->WindowOf(object) : nullptr;
    if (!window)
        return;
    ActivateMdiChild(WsGetEditor());
    UtKeepInParent(AppMdiClient(), WsGetEditor());
    // Measured after the editor has been activated and brought into view, since both can change
    // what is visible.
    const RECT visible = WsGetVisibleArea();
    sheet->MoveObject(object, {visible.left, visible.top});
    sheet->WsSelectObject(*window);
    window->BeginKeyboardDrag(object.variable ? "IDC_CREATEINTERFACE"
                              : object.block  ? "IDC_CREATERULE"
                                              : "IDC_CREATEREMARK");
}

// `created` is empty when the dialog was cancelled.
bool PlaceOrRefocus(const Worksheet& sheet, ProjectObject created) {
    // After a cancelled dialog the focus goes back to the current object.
    if (created != ProjectObject{})
        PlaceNewObject(created);
    else if (sheet.current())
        SetFocus(sheet.current()->window());
    return created != ProjectObject{};
}

bool NewRuleBlock(const Worksheet& sheet, const RuleBlock* source) {
    // The debug test comes first, so that no dialog opens during a run. A null `source` means that
    // no block serves as the pattern.
    return !DbgIsRunning() && PlaceOrRefocus(sheet, {.block = RbCreateInteractive(AppFrame(), source)});
}

bool NewRemark(const Worksheet& sheet, const Remark* source) {
    return DbgIsOperationAllowed(DBGOP_EDITPROJECT) &&
           PlaceOrRefocus(sheet, {.remark = RemarkCreateInteractive(AppFrame(), source)});
}

// ---- Deleting and properties

bool ConfirmDelete() {
    // No question is asked during a debug run. Delete has refused rule blocks by then, so this
    // concerns remarks only.
    return DbgIsRunning() || AppProject().prompter().Confirm(IDS_ASK_DELETE_OBJECT);
}

// Variables go straight to LvListDelete, and `ask` has no effect on them. An empty object ends up
// as not allowed and gives false.
bool Delete(ProjectObject object, bool ask) {
    if (object.variable)
        return !DbgIsRunning() && LvListDelete(*object.variable);
    const bool allowed = object.block ? !DbgIsRunning() : object.remark && DbgIsOperationAllowed(DBGOP_EDITPROJECT);
    // Permission is tested before the question, so the user is not asked about a deletion that
    // would be refused.
    if (!allowed || (ask && !ConfirmDelete()))
        return false;
    if (object.block)
        RbDelete(*object.block);
    else
        RemarkDelete(*object.remark);
    return true;
}

bool ShowCurrentProperties(const Worksheet& sheet) {
    if (!DbgIsOperationAllowed(DBGOP_EDITPROJECT))
        return false;
    // A minimized editor or an empty worksheet counts as handled, although no sheet opens.
    if (IsIconic(WsGetEditor()) || !sheet.current())
        return true;
    // The worksheet passes the focus on to its current object, see Worksheet::OnSetFocus.
    SetFocus(sheet.window());
    const ProjectObject object = CurrentObject(sheet);
    if (object.block)
        WsShowObjectProperties(*object.block);
    else if (object.remark)
        WsShowObjectProperties(*object.remark);
    else if (DbgIsAllowedOrExplained(DBGOP_PROPERTIES))
        LvListEditProperties(*object.variable, sheet.window());
    return true;
}

// ---- Context menus

PopupMenu MenuFor(const Worksheet& sheet, POINT point) {
    // Only the current object is compared with the point, whatever else may lie there. Both are in
    // worksheet coordinates.
    if (!sheet.current())
        return POPUP_WORKSHEET;
    const RECT rect = RectInParent(sheet.current()->window());
    // All four edges belong to the object: with left 100 and right 180, an x of 180 still gives
    // the object's menu.
    if (point.x < rect.left || point.x > rect.right || point.y < rect.top || point.y > rect.bottom)
        return POPUP_WORKSHEET;
    const ProjectObject object = CurrentObject(sheet);
    return object.variable ? POPUP_INTERFACE : object.block ? POPUP_RULEBLOCK : POPUP_REMARK;
}

// The point must suit MenuFor, which decides by position. An object at (200, 120) gives (210,
// 130), which is inside it if it is larger than the inset, so its own menu opens.
POINT KeyboardMenuPoint(const Worksheet& sheet) {
    const RECT rect = sheet.current() ? RectInParent(sheet.current()->window()) : WsGetVisibleArea();
    const int inset = sheet.current() ? kMenuInsetInObject : kMenuInsetInSheet;
    return {rect.left + inset, rect.top + inset};
}

}  // namespace

LRESULT WsShowContextMenu(Worksheet& sheet, POINT point) {
    WsActivateEditor();
    const PopupMenu which = MenuFor(sheet, point);
    const HMENU menu = MenuGetPopup(which);
    // A debug run fixes the structure of the project. Remarks are no part of that.
    const UINT state = DbgIsRunning() && which != POPUP_REMARK ? MF_GRAYED : MF_ENABLED;
    // The state is written on each call, also when it is MF_ENABLED, so that graying from a debug
    // run does not stay behind. A command that a menu lacks is ignored by EnableMenuItem.
    for (const UINT command : {IDM_NEWLV, IDM_COPYLV, IDM_NEWRULEBLOCK, IDM_COPYRULEBLOCK, IDM_DELETE})
        EnableMenuItem(menu, command, state);
    MenuTrackPopup(sheet.window(), menu, point);
    return 0;
}

LRESULT WsRunCommand(Worksheet& sheet, int command, LPARAM lParam) {
    const ProjectObject current = CurrentObject(sheet);
    const ProjectObject named = NamedObject(sheet, lParam);
    // A named object wins even if it is of the wrong kind: when lParam names a variable,
    // IDM_COPYRULEBLOCK finds no block and gives 0 instead of copying the current one.
    const ProjectObject original = named != ProjectObject{} ? named : current;
    switch (command) {
    case IDM_PROJECTINFO: return PrjShowInfoSheet(AppFrame());
    case IDM_HELPWINDOW: AppHelp(sheet.window(), HELP_PROJECT_EDITOR); return 1;
    case IDM_CONTEXTMENU: return WsShowContextMenu(sheet, KeyboardMenuPoint(sheet));
    case IDM_DELETE: return Delete(current, lParam == 0);  // a caller skips the question with any other lParam
    case IDM_PROPERTIES: return ShowCurrentProperties(sheet);
    // The variable exists already and is only placed. If lParam names none, the focus returns to
    // the current object and the answer is 0.
    case IDM_NEWINTERFACE: return !DbgIsRunning() && PlaceOrRefocus(sheet, {.variable = named.variable});
    case IDM_NEWRULEBLOCK: return NewRuleBlock(sheet, named.block);
    case IDM_COPYRULEBLOCK: return original.block && NewRuleBlock(sheet, original.block);
    case IDM_NEWREMARK: return NewRemark(sheet, named.remark);
    case IDM_COPYREMARK: return original.remark && NewRemark(sheet, original.remark);
    case IDM_NEWLV: return LvListNew(ITFC_KIND_INPUT) != nullptr;
    // Unlike the copies of rule blocks and remarks, this takes the current object and ignores
    // lParam.
    case IDM_COPYLV: return current.variable && LvListNew(current.variable->kind, current.variable);
    case IDM_EDITLV: return current.variable && LvListOpen(*current.variable, sheet.window());
    case IDM_MATRIXEDITOR: return current.block && RbOpenMatrixEditor(*current.block);
    case IDM_SPREADSHEET: return current.block && RbOpenSpreadsheetEditor(*current.block);
    default: return 0;
    }
}

void WsPlaceNewObject(LingVar& variable) {
    PlaceNewObject({.variable = &variable});
}

bool WsDeleteObject(RuleBlock& block) {
    return Delete({.block = &block}, true);
}

bool WsDeleteObject(Remark& remark) {
    return Delete({.remark = &remark}, true);
}

bool WsShowObjectProperties(RuleBlock& block) {
    if (!DbgIsOperationAllowed(DBGOP_EDITPROJECT))
        return false;
    // Opened as from an editor, the sheet leaves the block's variables alone.
    const RbOpener opener = DbgIsOperationAllowed(DBGOP_STRUCTURE) ? RbOpener::Worksheet : RbOpener::Spreadsheet;
    return RbShowProperties(AppFrame(), block, RbPage::Variables, opener);
}

bool WsShowObjectProperties(Remark& remark) {
    return DbgIsAllowedOrExplained(DBGOP_EDITPROJECT) && RemarkShowOptions(AppFrame(), remark);
}

}  // namespace qv
