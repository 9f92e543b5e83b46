#include "editors/variables/text_controls.h"

#include <utility>

#include "model/records/project.h"
#include "platform/kestil/buttons.h"
#include "resources/ids/variable_sheet.h"

namespace qv {
namespace {

struct TextField {
    int id;
    std::string LvDefinition::*text;
};

constexpr TextField kTextFields[] = {
    {IDC_LVTEXT_EXPLANATION, &LvDefinition::explanation},
    {IDC_LVTEXT_COMMENT, &LvDefinition::comment},
};

}  // namespace

void LvPropInitTexts(const Dialog& dialog, const LingVar& variable) {
    for (const TextField field : kTextFields) {
        SubclassEditBox(dialog.Item(field.id));
        dialog.SetText(field.id, variable.*field.text);
    }
}

void LvPropApplyTexts(const Dialog& dialog, LingVar& variable, bool keepWhenEmpty) {
    for (const TextField field : kTextFields) {
        std::string text = dialog.Text(field.id);
        if (text == variable.*field.text || (text.empty() && keepWhenEmpty))
            continue;
        variable.*field.text = std::move(text);
        // A variable that the wizard is still making may never join the project.
        if (variable.id != 0)
            variable.project.SetModified();
        LvNotify(variable, kLvLabel);
    }
}

}  // namespace qv
