// What the debug window sends to the kernel and asks of it. The answers come back over the debug bus.
#pragma once

#include <windows.h>

#include <span>

namespace qv {

struct IoValue;
struct LingVar;

// Asks for the crisp value of each variable that has one, and for the degrees of each of the others.
void DbgRequestListValues(std::span<LingVar* const> variables);

// Asks for the degrees of the crisp variables whose editors or time plots show them.
void DbgRequestShownDegrees();

// Hands the kernel the values of all inputs and FORCE outputs, and asks for the results.
void DbgSendCurrentInputs();

// Makes a data file's record the current inputs. Crisp values that have not changed are sent only with `force`.
void DbgSendInputRecord(HWND sender, std::span<const IoValue> columns, std::span<const double> values, bool force);

}  // namespace qv
