// The libraries that the program loads anew in every pass of its restart loop.
#pragma once

#include <windows.h>

namespace qv {

// Each tells the user what is missing, where that is worth a box, and returns false when the program cannot go on.
bool AppLoadLanguage(HINSTANCE program);
bool AppLoadEngine();
bool AppLoadAddon();
bool AppStartDebugBus();
bool AppLoadLexerTables();

// A start-up error: there is no window yet that could own the box.
void AppShowStartError(UINT textId, const char* argument = "");

void AppFreeAddon();
void AppFreeLibraries();

}  // namespace qv
