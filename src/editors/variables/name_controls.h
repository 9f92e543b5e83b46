#pragma once

#include "editors/variables/logic/interface_choice.h"
#include "platform/win/dialog.h"

namespace qv {

// The name, colour and interface of a variable, on the property sheet's first page and on the wizard's.
class NameControls {
public:
    // `creating` offers the methods that only a new variable can get.
    NameControls(const Dialog& dialog, LingVar& variable, bool creating)
        : dialog_(dialog), variable_(variable), creating_(creating) {}

    void Init(const NameValues& values);
    // Disables what cannot be changed now.
    void UpdateEnabling() const;
    // Returns whether the command was one of these controls'.
    bool OnCommand(int id, int notification);

    InterfaceChoice LvPropGetInterface() const;
    NameValues Read() const;
    // Whether the page may be left; says why not.
    bool LvPropCheckNamePage() const;

private:
    void ChooseKind(ItfcKind kind);
    void CheckKindButton() const;
    void FillMethods();
    void LvPropUpdateParamStr();
    void EnableParamStr() const;

    const Dialog& dialog_;
    LingVar& variable_;
    const bool creating_;
    ItfcKind kind_ = ITFC_KIND_NONE;
    Colour colour_ = 0;
    bool paramStrShown_ = false;
};

}  // namespace qv
