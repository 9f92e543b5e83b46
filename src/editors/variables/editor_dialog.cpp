/*
 * Runs the inside of a variable editor: it keeps the controls in line with the variable and turns
 * clicks, keys and typed coordinates into edits. Commands on the variable are sent to the parent
 * window, while selecting, learning and cycling the result view are handled here. LvEdRefresh
 * rebuilds everything and ShowValues only repaints what depends on current values. The plot
 * reports back through the listener methods, which fill the two coordinate fields. A coordinate
 * still being typed has to be applied before the selection moves, since it is written to whichever
 * term is selected then.
 */
#include "editors/variables/editor_dialog.h"

#include <algorithm>

#include "debug/dde_links.h"
#include "debug/policy.h"
#include "editors/variables/editor_commands.h"
#include "editors/variables/logic/point_edits.h"
#include "editors/variables/logic/result_shapes.h"
#include "editors/variables/logic/term_edits.h"
#include "editors/variables/term_list.h"
#include "engine/api/profile_codes.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "platform/win/controls.h"
#include "platform/win/gdi.h"
#include "resources/ids/commands.h"
#include "resources/ids/variable_editor.h"
#include "shell/services/addon.h"
#include "shell/services/frame.h"
#include "shell/services/kernel_updates.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

// One row drives three things: the look of the button, the command sent when it is pressed, and
// whether it is enabled.
struct EditorButton {
    int id;
    const char* picture;
    bool startsGroup;
    int command;  // 0 for those that the dialog handles itself
};

constexpr EditorButton kButtons[] = {
    {IDC_LVED_NEXTTERM, "BMP_NEXT", true, 0},
    {IDC_LVED_NEWTERM, "BMP_CREATE_TERM", true, IDM_NEWTERM},
    {IDC_LVED_NEWINVERSE, "BMP_CREATE_INVERS", false, IDM_NEWINVERSETERM},
    {IDC_LVED_SORT, "BMP_SORTTERMS", false, IDM_SORTTERMS},
    {IDC_LVED_GRID, "BMP_GRID", true, IDM_LVGRID},
    {IDC_LVED_RANGE, "BMP_BV", false, IDM_LVRANGE},
    {IDC_LVED_DISTRIBUTE, "BMP_SMBF", false, IDM_DISTRIBUTETERMS},
    {IDC_LVED_WIZARD, "BMP_WIZARD", false, IDM_LVWIZARD},
    {IDC_LVED_SHOWLIST, "BMP_HIDELB", true, IDM_TERMLIST},
    {IDC_LVED_RESULTVIEW, "BMP_PLUSMINUS", false, 0},
    {IDC_LVED_LEARN, "BMP_NEURO", true, 0},
    {IDC_LVED_HELP, "BMP_HELP", true, IDM_HELPWINDOW},
};

// Indexed by the variable's resultView, so the order here is the order in which the button cycles.
constexpr const char* kResultViewPictures[] = {"BMP_PLUSMINUS", "BMP_PLUSPLUS", "BMP_MINUSMINUS"};

std::vector<ToolButton> ToolButtons() {
    std::vector<ToolButton> buttons;
    for (const EditorButton& button : kButtons) {
        // Status texts and tips are numbered in parallel with the button ids: the button with id
        // IDC_LVED_NEXTTERM + 3 takes the strings at offset 3. A new button needs its strings at
        // the same offset.
        const int number = button.id - IDC_LVED_NEXTTERM;
        buttons.push_back({button.id, button.picture, IDS_LVED_FIRST_STATUS + number, IDS_LVED_FIRST_TIP + number,
                           button.startsGroup});
    }
    return buttons;
}

// The Z order of a dialog's controls is also their tab order, so this gives a control created in
// code its place in the tab sequence.
void PutAfter(HWND control, HWND predecessor) {
    SetWindowPos(control, predecessor, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace

// Only a reference is kept, so the variable has to outlive the dialog.
EditorDialog::EditorDialog(LingVar& variable) : Dialog("EDITLV", HELP_VARIABLE_EDITOR), variable_(variable) {}

// Looked up by control id on each call, so no stored pointer can outlast the window.
MembershipPlot* EditorDialog::plot() const {
    return Window::From<MembershipPlot>(Item(IDC_LVED_PLOT));
}

ValueCursor* EditorDialog::cursor() const {
    return Window::From<ValueCursor>(Item(IDC_LVED_CURSOR));
}

bool EditorDialog::OnInit() {
    // The template's positions are the base for all later layouts, so they are read before
    // anything is moved or replaced.
    layout_.Capture(*this);
    // Buttons without a use here are destroyed before the tool bar attaches to the rest.
    if (!Addon())
        DestroyWindow(Item(IDC_LVED_LEARN));
    if (!(variable_.project.limits().AllowedMethods(false) & METHODBIT_HYPERCOM))
        DestroyWindow(Item(IDC_LVED_RESULTVIEW));
    toolBar_.Attach(window(), ToolButtons());

    UtSubclassListBox(Item(IDC_LVED_TERMLIST));
    // One pixel more than the text height for each owner-drawn row.
    SendMessageA(Item(IDC_LVED_TERMLIST), LB_SETITEMHEIGHT, 0, LvEdTextHeight() + 1);
    pointX_.Attach(Item(IDC_LVED_POINTX), true);
    pointY_.Attach(Item(IDC_LVED_POINTY), true);
    CreatePlotAndCursor();
    LvEdRefresh();
    return false;
}

// The template's plot control is only a placeholder: its rectangle is read, it is destroyed, and
// the real plot takes over its id. The cursor is created second because it is handed the plot.
void EditorDialog::CreatePlotAndCursor() {
    const RECT place = RectInParent(Item(IDC_LVED_PLOT));
    DestroyWindow(Item(IDC_LVED_PLOT));
    PutAfter(MembershipPlot::Create(window(), IDC_LVED_PLOT, place, {&variable_, this}), Item(IDC_LVED_TERMLIST));
    PutAfter(ValueCursor::Create(window(), IDC_LVED_CURSOR, {&variable_, plot()}), Item(IDC_LVED_VALUE));
}

void EditorDialog::LvEdRefresh() {
    // Refreshes that come before the plot exists are dropped; OnInit calls this once it does.
    if (!plot())
        return;
    // The selected term may have been deleted since the last refresh, in which case the first term
    // takes its place.
    if (LvGetTermIndex(variable_, variable_.selectedTerm) < 0)
        variable_.selectedTerm = LvGetTerm(variable_, 0);
    if (ItfcIsNonCrisp(variable_))
        LvEdSpreadTermCentres(variable_);

    // Comes before Arrange, because top() reserves room only for a tool bar that is shown.
    toolBar_.Show(PrefGet(PREF_TBVAREDIT));
    LvEdFillTermList(Item(IDC_LVED_TERMLIST), variable_);
    plot()->MbfRefreshPlot();
    Arrange();
    LvEdUpdateControls();
    OnPointSelectionChanged();
    LvEdShowValue();
}

void EditorDialog::Arrange() {
    // The cursor is created last, so once it exists the plot does too. Size messages that arrive
    // earlier are ignored.
    if (!cursor())
        return;
    layout_.Arrange(*this, variable_, top());
    // The cursor is positioned after the layout, since the plot it belongs to may have moved.
    cursor()->LvEdMoveValueCursor();
    InvalidateRect(window(), nullptr, FALSE);
}

void EditorDialog::LvEdUpdateControls() {
    const bool crisp = !ItfcIsNonCrisp(variable_);
    // Buttons with command 0 have no entry in the command test, so those that can be disabled are
    // set below.
    for (const EditorButton& button : kButtons)
        if (button.command)
            Enable(button.id, LvEdIsCommandEnabled(variable_, button.command, false));

    const bool hasViews = DbgIsRunning() && ItfcGetMethod(variable_) == ITFC_OUT_HYPERCOM;
    Enable(IDC_LVED_RESULTVIEW, hasViews);
    // Without views the first picture is shown, whatever resultView still holds from an earlier
    // run.
    toolBar_.SetPicture(IDC_LVED_RESULTVIEW, kResultViewPictures[hasViews ? variable_.resultView : 0]);
    Enable(IDC_LVED_LEARN, crisp);
    toolBar_.SetPressed(IDC_LVED_LEARN, LvEdAllTermsOpen(variable_));
    toolBar_.SetPressed(IDC_LVED_SHOWLIST, !variable_.termListHidden);

    Enable(IDC_LVED_PLOT, crisp);
    LvEdEnableValueCursor();
    Show(IDC_LVED_CURSOR, crisp && DbgIsRunning());
}

void EditorDialog::ShowValues() {
    if (!cursor())
        return;
    plot()->LvEdShowResult();
    InvalidateRect(Item(IDC_LVED_TERMLIST), nullptr, FALSE);
    cursor()->LvEdMoveValueCursor();
    LvEdShowValue();
}

// With two digits, a value of 21.5 and the base variable "Celsius" this gives "21.50 Celsius";
// when not debugging, just "Celsius".
void EditorDialog::LvEdShowValue() const {
    std::string text = variable_.baseVar;
    if (DbgIsRunning() && !ItfcIsNonCrisp(variable_))
        text.insert(0, Format("%.*lf ", PrefGet(PREF_DIGITS), variable_.value));
    // Rewriting the same text would repaint the display for nothing at every new value.
    if (text != Text(IDC_LVED_VALUE))
        SetText(IDC_LVED_VALUE, text);
}

void EditorDialog::LvEdEnableValueCursor() const {
    // An input fed by a DDE link can be set by hand only if the preference allows it.
    const bool byHand = !DdeGetLinkConv(variable_, nullptr) || PrefGet(PREF_EDITDDEINPUT);
    Enable(IDC_LVED_CURSOR, ItfcIsCrispInput(variable_, true) && byHand && DbgIsOperationAllowed(DBGOP_SETINPUT));
}

void EditorDialog::SetActive(bool active) {
    TakeTypedCoordinate();
    active_ = active;
    if (plot())
        plot()->SetActive(active);
    InvalidateRect(window(), nullptr, FALSE);
}

void EditorDialog::SelectTerm(Term* term) {
    // A click beside the labels arrives as null and keeps the current selection. Selecting the
    // same term again skips the refresh.
    if (!term || term == variable_.selectedTerm)
        return;
    // Has to precede the assignment, or the typed coordinate would go to a point of the new term.
    TakeTypedCoordinate();
    variable_.selectedTerm = term;
    LvEdRefresh();
}

void EditorDialog::LvEdDelete() {
    // With the focus in the list but no term selected, the deletion goes to the plot's points
    // instead.
    if (HasFocus(IDC_LVED_TERMLIST) && variable_.selectedTerm)
        LvDeleteTerm(variable_, *variable_.selectedTerm);
    else if (plot())
        plot()->points().Delete();
}

void EditorDialog::ShowPopup(POINT point) const {
    FrameHideComment();
    // The parent is the menu's owner, so the chosen command reaches the editor window directly.
    LvEdShowPopup(GetParent(window()), variable_, point, HasFocus(IDC_LVED_TERMLIST));
}

bool EditorDialog::OnCommand(int id, int notification) {
    // Table buttons with a command are forwarded; the switch below sees only the remaining
    // controls.
    if (const auto button = std::ranges::find(kButtons, id, &EditorButton::id);
        button != std::end(kButtons) && button->command) {
        SendToEditor(button->command);
        return true;
    }
    const int selected = List(IDC_LVED_TERMLIST).Selection();
    switch (id) {
    case IDC_LVED_TERMLIST:
        if (notification == LBN_SELCHANGE)
            SelectTerm(LvGetTerm(variable_, selected));
        if (notification == LBN_DBLCLK)
            SendToEditor(IDM_PROPERTIES);
        return true;
    case IDC_LVED_NEXTTERM:
        // Wraps around: with four terms, index 3 is followed by index 0.
        SelectTerm(LvGetTerm(variable_, selected + 1 < LvGetTermCount(variable_) ? selected + 1 : 0));
        return true;
    case IDC_LVED_RESULTVIEW:
        // The view cycles 0, 1, 2, 0 and only while debugging runs. The refresh follows in either
        // case and puts the right picture back on the button.
        if (DbgIsRunning())
            variable_.resultView = (variable_.resultView + 1) % std::ssize(kResultViewPictures);
        LvEdRefresh();
        return true;
    case IDC_LVED_LEARN: LvEdToggleLearning(variable_); return true;
    default: return false;
    }
}

// An empty result leaves the message to the default handling, while a value ends it here.
std::optional<LRESULT> EditorDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // Paint fills the whole area through a buffer, so erasing first would only add flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(); break;
    case WM_DRAWITEM: DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_SIZE: Arrange(); break;
    case WM_MOUSEMOVE: FrameHideComment(); break;
    case WM_RBUTTONUP: ShowPopup(PointFrom(lParam)); break;
    case WM_LBUTTONUP:
        // Shift with the left button stands in for the right one.
        if (wParam & MK_SHIFT)
            ShowPopup(PointFrom(lParam));
        else
            Click(PointFrom(lParam), false);
        break;
    case WM_LBUTTONDBLCLK: Click(PointFrom(lParam), true); break;
    case WMU_EDITCHANGED: LvEdApplyPoint(static_cast<int>(wParam)); break;
    case WMU_LISTENTER:
        if (lParam)
            SendToEditor(IDM_PROPERTIES);
        break;
    default: return std::nullopt;
    }
    return 0;
}

void EditorDialog::Paint() const {
    const BufferedPaintDc dc(window());
    FillSolid(dc, dc.area(), GetSysColor(COLOR_BTNFACE));
    toolBar_.DrawLines(dc);
    // The labels are placed relative to the plot, so without one only the background and the tool
    // bar lines are drawn.
    if (!plot())
        return;
    const PlotLabels labels(window(), *plot(), top());
    labels.LvEdDrawAxisLabels(dc);
    labels.LvEdDrawLabels(dc, active_);
}

void EditorDialog::DrawItem(const DRAWITEMSTRUCT& item) {
    // The tool bar is asked first; an item it does not claim is taken for a row of the term list.
    if (!toolBar_.DrawItem(item))
        LvEdDrawTermListItem(item, variable_);
}

void EditorDialog::Click(POINT point, bool doubleClick) {
    // A double-click on the value display opens the range and leaves the selected term alone.
    if (const RECT display = RectInParent(Item(IDC_LVED_VALUE)); doubleClick && PtInRect(&display, point))
        return SendToEditor(IDM_LVRANGE);
    Term* const term = PlotLabels(window(), *plot(), top()).TermAt(point);
    SelectTerm(term);
    if (term && doubleClick)
        SendToEditor(IDM_PROPERTIES);
}

void EditorDialog::MbfShowPointInEdits(TermPoint values) {
    // The mouse passing over a point must not wipe out what is being typed.
    const auto isTyping = [this](int id) { return HasFocus(id) && IsEditModified(Item(id)); };
    // Each field is judged by itself, so typing in X does not stop Y from following the mouse.
    if (!isTyping(IDC_LVED_POINTX))
        pointX_.Show(values.x, PrefGet(PREF_DIGITS));
    if (!isTyping(IDC_LVED_POINTY))
        pointY_.Show(values.y, PrefGet(PREF_DIGITS));
}

void EditorDialog::OnPointSelectionChanged() {
    const Term* const term = plot() ? plot()->points().term() : nullptr;
    const size_t selected = term ? plot()->points().MbfCountSelectedPoints() : 0;
    // With several points selected the fields show the current one, but stay locked.
    if (selected > 0)
        MbfShowPointInEdits(MbfPointValues(*term, term->currentPoint));

    // The count of 1 implies a term, so the pointer may be dereferenced at the end of this chain.
    const bool editable = selected == 1 && !variable_.termListHidden && MbfCheckTermEditable(*term, false);
    for (const int id : {IDC_LVED_POINTX, IDC_LVED_POINTY}) {
        if (selected == 0)
            SetText(id, "");
        Enable(id, editable);
    }
}

// For when the selected point goes before its field has lost the focus.
void EditorDialog::TakeTypedCoordinate() {
    for (const int id : {IDC_LVED_POINTX, IDC_LVED_POINTY})
        if (IsEditModified(Item(id)))
            LvEdApplyPoint(id);
}

void EditorDialog::LvEdApplyPoint(int id) {
    // Cleared first, because MbfShowPointInEdits leaves a focused, modified field alone and the
    // final update below would then not reach it.
    ClearEditModified(Item(id));
    Term* const term = variable_.selectedTerm;
    const std::optional<double> typed = (id == IDC_LVED_POINTX ? pointX_ : pointY_).Read();
    if (!term || Text(id).empty() || !IsWindowEnabled(Item(id)))
        return;

    // Text that is not a number gives no value and changes nothing. The kernel gets the points
    // only after a successful edit during debugging.
    if (typed && LvEdApplyPointValue(*term, id == IDC_LVED_POINTX ? kAxisX : kAxisY, *typed) && DbgIsRunning())
        LvEdSendTermPoints(variable_, *term);
    // Whatever was typed, the field shows what the point has now.
    OnPointSelectionChanged();
}

void EditorDialog::SendToEditor(int command) const {
    // SendMessage returns after the command has run, dialogs included, so the variable may have
    // changed by then.
    SendMessageA(GetParent(window()), WM_COMMAND, command, 0);
}

}  // namespace qv
