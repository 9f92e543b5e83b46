// Hands changes of variables to the running kernel and asks it for values, over the debug bus.
//
// None of these looks whether a debug mode is active: that is for the caller. `sender` is the window that need not
// hear of its own command, or null. Unless noted, every command is followed by DBGM_ENDCHANGE.
#pragma once

#include <windows.h>

#include <span>

namespace qv {

struct LingVar;
struct Term;

// Sends a term's points and shape, then asks for the values that depend on them.
void LvEdSendTermPoints(const LingVar& variable, const Term& term);
// The same for every term, as one change.
void LvEdSendAllTermPoints(const LingVar& variable);

// Sends a term's degree. No DBGM_ENDCHANGE: the caller's next request brings one.
void LvEdSendTermValue(HWND sender, const LingVar& variable, const Term& term);
// Sends all degrees of the FUZZY inputs among `inputs`; a variable listed several times in a row counts once.
// No DBGM_ENDCHANGE.
void LvEdSendFuzzyInputs(HWND sender, std::span<const LingVar* const> inputs);

// Sends the current values of the crisp variables among `inputs` and of the FORCE outputs among `outputs`, however
// many they are.
void LvEdSendCrispInputs(HWND sender, std::span<const LingVar* const> inputs, std::span<const LingVar* const> outputs);
void LvEdSendCrispValue(const LingVar& variable, HWND sender, double value);
// Sends two values as one change, then asks for the degrees of those of the two variables that are inputs.
void LvEdSendCrispPair(HWND sender, const LingVar& first, double firstValue, const LingVar& second, double secondValue);

// Send the variable's range, code range and default value, and its output method.
void LvEdSendRange(const LingVar& variable);
void LvEdSendDefuzz(const LingVar& variable);

// Asks for the crisp value of an output, or for the degrees of any other variable.
void LvEdRequestValue(const LingVar& variable);
// Answered by DBGM_XCOMVALUES.
void LvEdRequestTermCentres(const LingVar& variable, HWND sender);
// Answered by DBGM_FUZZYVALUES.
void LvEdRequestFuzzyValues(const LingVar& variable, HWND sender);

}  // namespace qv
