// Lists, and edits that filter what is typed and report to their parent.
#pragma once

#include <windows.h>

#include <string>

namespace qv {

// All three carry the control's id in wParam and the control in lParam.
constexpr UINT WMU_LISTENTER = 1125;    // Enter in a list box; lParam is 0 when nothing is selected
constexpr UINT WMU_EDITCHANGED = 1126;  // Enter in, or leaving, an edit whose modify flag is set
constexpr UINT WMU_EDITENTER = 1128;    // Enter in an unchanged edit

enum EditFilter {
    EDITF_INTEGER,  // digits
    EDITF_REAL,     // digits, '-', '.' and, not first, 'E' and 'e'; the user's decimal separator is typed as '.'
    EDITF_IDENT,    // letters, '_' and, not first, digits
};

// Refuses other characters with a beep. An edit keeps the first filter it was given.
void UtSubclassEdit(HWND edit, EditFilter filter);
// The text of a number field, with '.' for the user's decimal separator, which a pasted text may hold.
std::string NumberText(HWND edit);
// Makes the edit report. Its owner clears the modify flag when it takes the value.
void UtSubclassEditNotify(HWND edit);
void UtSubclassListBox(HWND listBox);

// An edit's modify flag: set by typing, and until the owner takes the value.
bool IsEditModified(HWND edit);
void ClearEditModified(HWND edit);

HFONT FontOf(HWND control);
void SetFont(HWND control, HFONT font);

// Lets a list box scroll sideways as far as its widest line needs, and gives that width.
int FitScrollWidth(HWND listBox);

// A list box or a combo box. Indexes count from 0; -1 means none.
class ItemList {
public:
    explicit ItemList(HWND control);

    int Add(const std::string& text, LPARAM data = 0) const;
    int Insert(int index, const std::string& text, LPARAM data = 0) const;
    void Remove(int index) const;
    void Clear() const;
    int Count() const;
    std::string Text(int index) const;
    LPARAM Data(int index) const;
    int FindData(LPARAM data) const;
    int Selection() const;
    void Select(int index) const;

private:
    LRESULT Send(UINT listMessage, UINT comboMessage, int index = 0, LPARAM lParam = 0) const;

    HWND control_;
    bool combo_;
};

// The first entry that equals the text, case included, or -1.
int UtListBoxFind(HWND listBox, const std::string& text);

// Holds back a control's painting while it is refilled.
class RedrawPause {
public:
    explicit RedrawPause(HWND control);
    RedrawPause(const RedrawPause&) = delete;
    RedrawPause& operator=(const RedrawPause&) = delete;
    ~RedrawPause();

private:
    HWND control_;
};

}  // namespace qv
