// What the name page of the property sheet and of the wizard offers, checks and writes.
#pragma once

#include <string>
#include <vector>

#include "model/records/ling_var.h"

namespace qv {

struct InterfaceChoice {
    ItfcKind kind = ITFC_KIND_NONE;
    ItfcMethod method = ITFC_METHOD_NONE;

    bool IsCrisp() const { return kind != ITFC_KIND_NONE && !IsFuzzyMethod(method); }
    bool IsCrispInput() const { return kind == ITFC_KIND_INPUT && IsCrisp(); }
    bool IsDisplayOrForce() const { return IsDisplayOrForceMethod(method); }
    bool operator==(const InterfaceChoice&) const = default;
};

InterfaceChoice LvGetInterfaceChoice(const LingVar& variable);

struct MethodLine {
    ItfcMethod method;
    int textId;
};

// The methods that the variable can have as an interface of that kind. Only a variable that is being created can
// become a DISPLAY or FORCE variable, and none can cease to be one.
std::vector<MethodLine> LvPropMethodLines(const LingVar& variable, ItfcKind kind, bool creating);

// Whether the variable is tied to its kind: by negative terms, or by being a DISPLAY or FORCE variable.
bool LvPropIsKindFixed(const LingVar& variable);

// Whether the project has room for the variable as an interface of that kind. The second warns when it has not.
bool LvPropHasRoomFor(const LingVar& variable, ItfcKind kind);
bool LvPropCheckKind(const LingVar& variable, ItfcKind kind);

struct NameValues {
    std::string name;
    Colour colour = 0;
    InterfaceChoice choice;
    std::string paramStr;
    bool nameHidden = false;
};

NameValues LvGetNameValues(const LingVar& variable);

// Explains what is wrong, and asks before inverse terms are given up.
bool LvPropCheckName(LingVar& variable, const NameValues& values);
void LvPropApplyNamePage(LingVar& variable, const NameValues& values);

}  // namespace qv
