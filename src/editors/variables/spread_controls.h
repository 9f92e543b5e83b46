#pragma once

#include "editors/variables/logic/wizard_plan.h"
#include "platform/win/dialog.h"
#include "platform/win/number_field.h"

namespace qv {

// The wizard's terms page: it keeps the plan's term names and spread in step with its controls and its preview.
class SpreadControls {
public:
    SpreadControls(const Dialog& dialog, LvWizPlan& plan) : dialog_(dialog), plan_(plan), spread_(plan.spread) {}

    void Init();
    // Disables what the plan leaves no choice about.
    void UpdateEnabling() const;
    // Returns whether the command was one of these controls'.
    bool OnCommand(int id);
    void OnScroll(HWND bar, int code, int thumb);

    // Takes what was typed into a field, or warns and puts the last good value back.
    bool TakeField(int id);
    // The same for the whole page.
    bool TakePage();

private:
    bool TakeCount();
    bool TakePercentage(int id, NumberField& field, double& value, int least, int most, int messageId);
    void LvWizFillSchemes();
    void TakeScheme(int line);
    void ShowSpread();

    const Dialog& dialog_;
    LvWizPlan& plan_;
    TermSpread& spread_;
    int scheme_ = 0;
    NumberField count_;
    NumberField margin_;
    NumberField distortion_;
};

}  // namespace qv
