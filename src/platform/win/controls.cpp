#include "platform/win/controls.h"

#include <commctrl.h>

#include <algorithm>
#include <map>
#include <optional>

#include "base/scope.h"
#include "base/text.h"
#include "platform/win/gdi.h"
#include "platform/win/module.h"
#include "platform/win/window.h"

namespace qv {
namespace {

struct EditFilterEntry {
    std::optional<EditFilter> filter;
    bool reports = false;
};

std::map<HWND, EditFilterEntry> editEntries;

// While Enter is being reported, a box may take the focus; that must not count as leaving the field.
bool reportingEnter = false;

bool IsAllowed(EditFilter filter, char c) {
    switch (filter) {
    case EDITF_INTEGER: return IsDigit(c);
    case EDITF_REAL: return IsDigit(c) || c == '-' || c == '.' || c == 'E' || c == 'e';
    default: return IsIdentifierCharacter(c);
    }
}

bool IsDecimalSeparator(WPARAM character) {
    const char separator = UtGetDecimalSeparator();
    return separator != '.' && character == static_cast<unsigned char>(separator);
}

void RemoveForbiddenStart(HWND edit, EditFilter filter) {
    const char* forbidden = filter == EDITF_REAL ? "Ee" : filter == EDITF_IDENT ? "0123456789" : "";
    std::string text = WindowText(edit);
    const size_t start = text.find_first_not_of(forbidden);
    if (text.empty() || start == 0)
        return;
    SetWindowTextA(edit, text.erase(0, start).c_str());
    SendMessageA(edit, EM_SETMODIFY, TRUE, 0);
    MessageBeep(MB_OK);
}

// Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z and Backspace are commands, not text.
bool IsEditingKey(WPARAM character) {
    return std::string_view("\x01\x03\x16\x18\x1A\b").find(static_cast<char>(character)) != std::string_view::npos;
}

// The dialog manager asks WM_GETDLGCODE for the key and again for its character.
bool IsEnterQuery(WPARAM key, LPARAM queued) {
    return key == VK_RETURN && (!queued || reinterpret_cast<const MSG*>(queued)->message == WM_KEYDOWN);
}

void Report(HWND control, UINT message, HWND reported) {
    SendMessageA(GetParent(control), message, GetDlgCtrlID(control), reinterpret_cast<LPARAM>(reported));
}

void OnEnter(HWND edit, EditFilterEntry entry) {
    const ScopedValue reporting(reportingEnter, true);
    if (entry.filter)
        RemoveForbiddenStart(edit, *entry.filter);
    if (entry.reports)
        Report(edit, IsEditModified(edit) ? WMU_EDITCHANGED : WMU_EDITENTER, edit);
}

LRESULT CALLBACK UtEditSubclassProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    const EditFilterEntry entry = editEntries[edit];
    switch (message) {
    case WM_CHAR:
        // Numbers are written with a point, but a user whose separator is the comma types that.
        if (entry.filter == EDITF_REAL && IsDecimalSeparator(wParam))
            return DefSubclassProc(edit, message, '.', lParam);
        if (entry.filter && !IsEditingKey(wParam) && (wParam > 127 || !IsAllowed(*entry.filter, wParam))) {
            MessageBeep(MB_OK);
            return 0;
        }
        break;
    case WM_KEYUP:
        if (entry.filter)
            RemoveForbiddenStart(edit, *entry.filter);
        break;
    case WM_GETDLGCODE:
        if (IsEnterQuery(wParam, lParam))
            OnEnter(edit, entry);
        break;
    case WM_KILLFOCUS:
        if (entry.reports && !reportingEnter && IsEditModified(edit))
            Report(edit, WMU_EDITCHANGED, edit);
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(edit, UtEditSubclassProc, 0);
        editEntries.erase(edit);
        break;
    }
    return IsWindow(edit) ? DefSubclassProc(edit, message, wParam, lParam) : 0;
}

EditFilterEntry& EntryOf(HWND edit) {
    SetWindowSubclass(edit, UtEditSubclassProc, 0, 0);
    return editEntries[edit];
}

LRESULT CALLBACK UtListBoxSubclassProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    const bool enterKey = message == WM_KEYDOWN && wParam == VK_RETURN;
    if (enterKey || (message == WM_GETDLGCODE && IsEnterQuery(wParam, lParam)))
        Report(list, WMU_LISTENTER, ItemList(list).Selection() >= 0 ? list : nullptr);
    return enterKey || !IsWindow(list) ? 0 : DefSubclassProc(list, message, wParam, lParam);
}

}  // namespace

void UtSubclassEdit(HWND edit, EditFilter filter) {
    EditFilterEntry& entry = EntryOf(edit);
    entry.filter = entry.filter.value_or(filter);
}

std::string NumberText(HWND edit) {
    std::string text = WindowText(edit);
    if (const char separator = UtGetDecimalSeparator(); separator != '.')
        std::ranges::replace(text, separator, '.');
    return text;
}

void UtSubclassEditNotify(HWND edit) {
    EntryOf(edit).reports = true;
}

void UtSubclassListBox(HWND listBox) {
    SetWindowSubclass(listBox, UtListBoxSubclassProc, 0, 0);
}

bool IsEditModified(HWND edit) {
    return SendMessageA(edit, EM_GETMODIFY, 0, 0);
}

void ClearEditModified(HWND edit) {
    SendMessageA(edit, EM_SETMODIFY, FALSE, 0);
}

HFONT FontOf(HWND control) {
    return reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
}

void SetFont(HWND control, HFONT font) {
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

int FitScrollWidth(HWND listBox) {
    const ItemList list(listBox);
    const ClientDc dc(listBox);
    const Selected font(dc, FontOf(listBox));
    int widest = 0;
    for (int index = 0, count = list.Count(); index < count; ++index)
        widest = std::max<int>(widest, TextSize(dc, list.Text(index) + ' ').cx);
    SendMessageA(listBox, LB_SETHORIZONTALEXTENT, widest, 0);
    return widest;
}

ItemList::ItemList(HWND control) : control_(control), combo_(EqualsNoCase(WindowClassName(control), "ComboBox")) {}

LRESULT ItemList::Send(UINT listMessage, UINT comboMessage, int index, LPARAM lParam) const {
    return SendMessageA(control_, combo_ ? comboMessage : listMessage, index, lParam);
}

int ItemList::Add(const std::string& text, LPARAM data) const {
    const int index = static_cast<int>(Send(LB_ADDSTRING, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
    Send(LB_SETITEMDATA, CB_SETITEMDATA, index, data);
    return index;
}

int ItemList::Insert(int index, const std::string& text, LPARAM data) const {
    index = static_cast<int>(Send(LB_INSERTSTRING, CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str())));
    if (index >= 0)
        Send(LB_SETITEMDATA, CB_SETITEMDATA, index, data);
    return index;
}

void ItemList::Remove(int index) const {
    Send(LB_DELETESTRING, CB_DELETESTRING, index);
}

void ItemList::Clear() const {
    Send(LB_RESETCONTENT, CB_RESETCONTENT);
}

int ItemList::Count() const {
    return static_cast<int>(Send(LB_GETCOUNT, CB_GETCOUNT));
}

std::string ItemList::Text(int index) const {
    const LRESULT length = Send(LB_GETTEXTLEN, CB_GETLBTEXTLEN, index);
    if (length <= 0)
        return {};
    std::string text(length, '\0');
    text.resize(Send(LB_GETTEXT, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data())));
    return text;
}

LPARAM ItemList::Data(int index) const {
    return Send(LB_GETITEMDATA, CB_GETITEMDATA, index);
}

int ItemList::FindData(LPARAM data) const {
    for (int index = 0, count = Count(); index < count; ++index) {
        if (Data(index) == data)
            return index;
    }
    return -1;
}

int ItemList::Selection() const {
    return static_cast<int>(Send(LB_GETCURSEL, CB_GETCURSEL));
}

void ItemList::Select(int index) const {
    Send(LB_SETCURSEL, CB_SETCURSEL, index);
}

int UtListBoxFind(HWND listBox, const std::string& text) {
    const ItemList list(listBox);
    for (int index = 0, count = list.Count(); index < count; ++index) {
        if (list.Text(index) == text)
            return index;
    }
    return -1;
}

// WM_SETREDRAW would make a hidden control visible, and has nothing to hold back there.
RedrawPause::RedrawPause(HWND control) : control_(IsWindowVisible(control) ? control : nullptr) {
    if (control_)
        SendMessageA(control_, WM_SETREDRAW, FALSE, 0);
}

RedrawPause::~RedrawPause() {
    if (!control_)
        return;
    SendMessageA(control_, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(control_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

}  // namespace qv
