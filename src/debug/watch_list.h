// One of the debug window's three lists: an owner-drawn list box with a name and a value in each row.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "model/records/variable_list.h"

namespace qv {

// A value with as many decimals as the preferences ask for.
std::string DbgFormatValue(double value);

// An output whose value the user sets instead of the rules.
bool DbgIsForced(const IoValue& row);

class WatchList {
public:
    // The list box must not outlive this object.
    void Attach(HWND listBox);
    void Fill(std::span<LingVar* const> variables);

    const std::vector<IoValue>& rows() const { return rows_; }
    HWND window() const { return listBox_; }

    // Null when there is none.
    const IoValue* Selected() const;
    const IoValue* RowAt(POINT screenPoint) const;

    // -1 for none.
    int SelectedIndex() const;
    int IndexOf(const LingVar& variable) const;
    void Select(int index) const;

    // The width at which every name fits beside every value that its row can take.
    int NeededWidth() const;

    void Repaint() const;
    void Draw(const DRAWITEMSTRUCT& item) const;

private:
    static LRESULT CALLBACK AnswerTextQueries(HWND listBox, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                              DWORD_PTR list);
    const IoValue* Row(std::size_t index) const { return index < rows_.size() ? &rows_[index] : nullptr; }

    HWND listBox_ = nullptr;
    std::vector<IoValue> rows_;
};

}  // namespace qv
