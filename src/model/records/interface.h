// Interfaces connect variables with the outside: an input fuzzifies a value, an output defuzzifies a result.
//
// An interface is part of its variable's record. It stands on the worksheet exactly while its variable is in the
// project and of kind input or output.
#pragma once

#include <string_view>

#include "engine/api/shell_options.h"
#include "model/records/ling_var.h"

namespace qv {

constexpr size_t kMaxInterfaceParamLength = 33;

int ItfcGetCount(const Project& project, ItfcKind kind);
// Whether the engine takes one more interface of that kind.
bool ItfcCanAdd(const Project& project, ItfcKind kind);

// ItfcSetKind with a check: false, after a warning, when a new interface would exceed the total limit.
bool ItfcCreate(LingVar& variable, ItfcKind kind);
// Leaves the variable an intermediate one, without a method. Does nothing while debugging.
void ItfcRemove(LingVar& variable);
// Adds, turns round or removes the interface, and moves the variable to its place in the tree order.
void ItfcSetKind(LingVar& variable, ItfcKind kind);

// The method itself when the engine allows it for the kind, else the preferred one among those it allows.
ItfcMethod ItfcCheckMethod(const Project& project, ItfcKind kind, ItfcMethod method);
// What the fast options make of a method: CMBF and FCMBF, COA and FCOA, COABSUM and FCOABSUM follow them.
ItfcMethod ItfcFollowFastOptions(ItfcMethod method, const ShellOptions& options);
// Whether a method that the check refuses is the one that a change of the fast options gives an allowed method, as
// such a change sets it unchecked.
bool ItfcIsFastOptionsMethod(const Project& project, ItfcKind kind, ItfcMethod method);
// Returns whether the method is the one asked for. With `check`, a refused DISPLAY or FORCE removes the interface.
bool ItfcSetMethod(LingVar& variable, ItfcMethod method, bool check = false);
// ITFC_METHOD_NONE for an intermediate variable.
ItfcMethod ItfcGetMethod(const LingVar& variable);

// A text that is too long is ignored.
void ItfcSetParamStr(LingVar& variable, std::string_view text, bool hideName);
void ItfcSetPosition(LingVar& variable, int x, int y);

bool ItfcIsFuzzy(const LingVar& variable);     // a FUZZY input or a NO output
bool ItfcIsNonCrisp(const LingVar& variable);  // fuzzy, or without an interface
bool ItfcIsCrispInput(const LingVar& variable, bool onlyWhileDebugging = false);
bool ItfcIsCrispOutput(const LingVar& variable);
bool ItfcIsMaximumMethod(const LingVar& variable);  // COM, HYPERCOM or MOM
bool ItfcIsDisplayOrForce(const LingVar& variable);

}  // namespace qv
