// The project editor: the MDI child that scrolls the worksheet, on which every interface, rule block and remark of
// the project is a window of its own. The worksheet mirrors AppProject(): nobody adds, removes or refreshes an object
// window, they follow the records.
//
// Worksheet coordinates run 0..2000 on both axes and depend on the zoom; the records keep unzoomed file positions.
#pragma once

#include <windows.h>

namespace qv {

struct LingVar;
struct RuleBlock;
struct Remark;

// The window procedures, for class registration. No class needs window extra bytes of its own.
LRESULT CALLBACK WsProjectWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);    // "Quorvel_projekt"
LRESULT CALLBACK WsWorksheetWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);  // "Quorvel_worksheet"
LRESULT CALLBACK ItfcWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);         // "Quorvel_interface"
LRESULT CALLBACK RbSymbolWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);     // "Quorvel_showrule"
LRESULT CALLBACK RbOpBoxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);      // "Quorvel_opbox"
LRESULT CALLBACK RemarkWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);       // "Quorvel_remark"

// --- The editor window -----------------------------------------------------------------------------------------------

// The worksheet and the MDI child around it; null while the frame has not created them.
HWND WsGetWorksheet();
HWND WsGetEditor();

// Makes the project editor the active MDI child.
void WsActivateEditor();

// Restores the editor when it is minimised, else repaints the worksheet.
void WsRestoreEditor(bool activate);

// The scroll positions, -1000..1000 each; (0, 0) shows the centre of the worksheet.
POINT WsGetScrollPos();
void WsScrollTo(int horizontal, int vertical);

// The rectangle around all objects in worksheet coordinates; (2000, 2000, -2000, -2000) when there is none.
RECT WsGetObjectsRect();

// Maximises the frame and puts the restored editor in front of everything, so that it can be photographed.
void WsBringToForeground();

// Scrolls the corner of `rect` to the corner of the editor. With `resize` the editor first goes to (0, 0) and takes
// the size that shows all of `rect`; a `widthLimit` other than 0 caps its width and its height.
void WsFitEditorToRect(const RECT& rect, bool resize, int widthLimit);

// Lays all objects out for the zoom preference as it is now. Call it after the preference changed.
void WsApplyZoom();

// --- Objects ---------------------------------------------------------------------------------------------------------

// The window that shows a record on the worksheet; null when it has none (a variable without interface).
HWND ItfcGetWindow(const LingVar& variable);
HWND ObjGetWindow(const RuleBlock& block);
HWND ObjGetWindow(const Remark& remark);

// Lets the user place the interface of a variable that has just been given one: it appears in the corner of the
// visible worksheet and follows the mouse or the arrow keys until a click or Enter drops it. IDM_NEWINTERFACE with
// the variable as lParam does the same. Nothing happens for a variable without interface.
void WsPlaceNewObject(LingVar& variable);

// Whether an object is being dragged.
bool WsIsDragging();

// Deleting and the properties of an object, as the worksheet and the project tree both offer them: with the debug
// mode's permission and, where the preferences ask for it, the user's confirmation. True when the project changed.
bool WsDeleteObject(RuleBlock& block);
bool WsDeleteObject(Remark& remark);
bool WsShowObjectProperties(RuleBlock& block);
bool WsShowObjectProperties(Remark& remark);

// Hands the terms and rules that are open for learning to the add-on library. False when there were none or the
// user cancelled.
bool WsSendKbToAddon();

}  // namespace qv
