#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace qv {

// An edit for a real number, written with '.' whatever the user's separator is. It shows the number rounded but
// remembers it exactly, so merely confirming a dialog changes nothing.
class NumberField {
public:
    // With `reports` the parent gets WMU_EDITCHANGED (see controls.h).
    void Attach(HWND edit, bool reports = false);

    // With six significant digits, or with that many decimals.
    void Show(double value);
    void Show(double value, int decimals);

    // The number that the text begins with; nothing for a text such as "" or "-".
    std::optional<double> Read() const;

private:
    void Set(double value, const std::string& text);

    HWND edit_ = nullptr;
    std::optional<double> shownValue_;
    std::string shownText_;
};

}  // namespace qv
