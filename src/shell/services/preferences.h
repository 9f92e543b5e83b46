// The user's preferences. Changes are announced with the WMU_ messages of resources/ids/messages.h.
#pragma once

#include <windows.h>

#include <string>

#include "resources/ids/messages.h"
#include "shell/services/logic/preference_table.h"

namespace qv {

// The value of a preference; the four fonts come from PrefGetFont.
int PrefGet(int number);

// PREF_FONTNORMAL, PREF_FONTBOLD, PREF_FONTITALIC or PREF_FONTPROJECT. Shared: do not delete it, and do not keep
// the last, which changes with the zoom.
HFONT PrefGetFont(Pref number);

// Flips PREF_WATCHCOLORED or PREF_WATCHINTER and saves it.
void PrefToggle(Pref number);

std::string PrefGetTextEditor();

// The program for generated documents; empty means whatever Windows has registered.
std::string PrefGetDocEditor();

enum class Language { German = 1, English = 2 };
Language PrefGetLanguage();

// 1.0, 0.75 or 0.5.
double PrefGetZoomFactor();

// Takes IDM_ZOOM100, IDM_ZOOM75 or IDM_ZOOM50; returns whether the zoom changed. The worksheet is not told.
bool PrefSetZoom(int command);

enum PrefPage { PREFPAGE_MISC, PREFPAGE_SAVE, PREFPAGE_EDITOR, PREFPAGE_MATRIX, PREFPAGE_WATCH, PREFPAGE_TERMINAL };
void PrefShowSheet(HWND owner, PrefPage startPage);

// For start-up, the View menu and the preferences sheet.

struct Preferences {
    PrefValues values;
    bool quickHelp = true;
    std::string textEditor;
    std::string docEditor;
    std::string webAddress;  // of the maker's site; set in the registry only
};

constexpr char kDefaultTextEditor[] = "notepad.exe";

Preferences& PrefEdit();
void PrefLoad();

// Writes all but the settings of the View menu, which PrefSaveValue writes one by one.
void PrefSave();
void PrefSaveValue(Pref number);
void PrefSaveQuickHelp();

void PrefSetThreadLocale();
void PrefFreeResources();

}  // namespace qv
