#include "platform/win/number_field.h"

#include "base/numbers.h"
#include "base/text.h"
#include "platform/win/controls.h"
#include "platform/win/window.h"

namespace qv {

void NumberField::Attach(HWND edit, bool reports) {
    edit_ = edit;
    UtSubclassEdit(edit, EDITF_REAL);
    if (reports)
        UtSubclassEditNotify(edit);
}

void NumberField::Show(double value) {
    Set(value, Format("%lg", value));
}

void NumberField::Show(double value, int decimals) {
    Set(value, Format("%.*lf", decimals, value));
}

void NumberField::Set(double value, const std::string& text) {
    shownValue_ = value;
    shownText_ = text;
    if (WindowText(edit_) != text)
        SetWindowTextA(edit_, text.c_str());
    ClearEditModified(edit_);
}

std::optional<double> NumberField::Read() const {
    const std::string text = NumberText(edit_);
    return text == shownText_ ? shownValue_ : ParseLeadingReal(text);
}

}  // namespace qv
