/*
 * Holds the preferences and four fonts in memory and moves the values to and from the current
 * user's part of the registry. PrefLoad resets everything, reads what is stored and then makes the
 * fonts. PrefToggle and PrefSetZoom change the value in memory first and then save. The language
 * is not part of that state: it is worked out from a registry entry of its own at each call.
 */
#include "shell/services/preferences.h"

#include "base/path.h"
#include "base/text.h"
#include "platform/kestil/profile.h"
#include "platform/win/registry.h"
#include "resources/ids/commands.h"
#include "shell/services/app_state.h"
#include "shell/services/menus.h"

namespace qv {
namespace {

constexpr char kQuickHelpValue[] = "Quick Help";
constexpr char kWebAddressValue[] = "Web Address";
constexpr char kSansSerif[] = "MS Sans Serif";
constexpr int kTextHeight = 14;

struct Zoom {
    double factor;
    const char* face;
    int fontHeight;
};

// In the order of the zoom commands, because CurrentZoom uses the distance from IDM_ZOOM100 as the
// index.
constexpr Zoom kZooms[] = {{1.0, kSansSerif, 11}, {0.75, "Arial", 10}, {0.5, "Arial", 6}};

struct Fonts {
    UniqueFont normal;
    UniqueFont bold;
    UniqueFont italic;
    UniqueFont project;
};

Preferences preferences;
Fonts fonts;

std::string PathOf(PrefKey key) {
    switch (key) {
    case PrefKey::View: return GetRegKeyBeforeEdition("View");
    case PrefKey::Toolbars: return GetRegKeyBeforeEdition("View") + "\\Toolbars";
    default: return GetRegKeyBeforeEdition("Preferences");
    }
}

std::optional<DWORD> ReadDword(PrefKey key, const char* name) {
    return ReadRegistryNumber(HKEY_CURRENT_USER, PathOf(key), name);
}

void PrefWriteDword(PrefKey key, const char* name, int value) {
    WriteRegistryNumber(HKEY_CURRENT_USER, PathOf(key), name, value);
}

const Zoom& CurrentZoom() {
    // IDM_ZOOM100 + 1 gives index 1, the entry with the factor 0.75. The preference has to hold
    // one of the three zoom commands.
    return kZooms[PrefGet(PREF_ZOOM) - IDM_ZOOM100];
}

UniqueFont MakeFont(const char* face, int height, int weight = FW_NORMAL, bool italic = false) {
    // The heights passed here are positive, so Windows matches them against the height of the
    // character cell, not of the character alone.
    return UniqueFont(CreateFontA(height, 0, 0, 0, weight, italic, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, face));
}

UniqueFont MakeProjectFont() {
    return MakeFont(CurrentZoom().face, CurrentZoom().fontHeight);
}

}  // namespace

int PrefGet(int number) {
    // Only the low byte is compared, so a number that carries more in its higher bits still asks
    // for the language.
    if (LOBYTE(number) == PREF_LANGUAGE)
        return static_cast<int>(PrefGetLanguage());
    return preferences.values.Get(number);
}

HFONT PrefGetFont(Pref number) {
    switch (number) {
    case PREF_FONTBOLD: return fonts.bold.get();
    case PREF_FONTITALIC: return fonts.italic.get();
    case PREF_FONTPROJECT: return fonts.project.get();
    default: return fonts.normal.get();
    }
}

void PrefToggle(Pref number) {
    // Writes back 0 or 1 whatever nonzero value was there: 2 becomes 0, and 0 becomes 1.
    preferences.values.Set(number, !PrefGet(number));
    PrefSave();
}

std::string PrefGetTextEditor() {
    return preferences.textEditor;
}

std::string PrefGetDocEditor() {
    return preferences.docEditor;
}

Language PrefGetLanguage() {
    const std::string folder = GetRegCurrentUser(UserSlot::LanguageFolder).value_or("");
    // The last part of the path decides, in upper or lower case. Anything but "German", a missing
    // entry included, means English.
    return EqualsNoCase(GetFileName(folder), "German") ? Language::German : Language::English;
}

double PrefGetZoomFactor() {
    return CurrentZoom().factor;
}

bool PrefSetZoom(int command) {
    if (command == PrefGet(PREF_ZOOM))
        return false;
    // Has to come before the menu and the font, which both read the zoom back through PrefGet.
    preferences.values.Set(PREF_ZOOM, command);
    MenuCheckRadioItem(MENUIDX_VIEW, IDM_ZOOM100, IDM_ZOOM50, PrefGet(PREF_ZOOM));
    fonts.project = MakeProjectFont();
    PrefSave();
    return true;
}

void PrefShowSheet(HWND owner, PrefPage startPage) {
    App().hooks.showPreferences(owner, startPage);
}

// This is the live object: a change counts at once, but it reaches the registry only through one
// of the save functions, and no font is made anew.
Preferences& PrefEdit() {
    return preferences;
}

void PrefLoad() {
    // Values missing from the registry are skipped below, so without this reset they would keep
    // what an earlier load left.
    preferences = {};
    for (const PrefEntry& entry : PrefEntries()) {
        if (const auto value = ReadDword(entry.key, entry.valueName))
            preferences.values.Set(entry.number, static_cast<int>(*value));
    }
    preferences.quickHelp = ReadDword(PrefKey::Preferences, kQuickHelpValue).value_or(1) != 0;
    preferences.textEditor = GetRegCurrentUser(UserSlot::TextEditor).value_or("");
    // Covers a missing entry as well as an empty one.
    if (preferences.textEditor.empty())
        preferences.textEditor = kDefaultTextEditor;
    preferences.docEditor = GetRegCurrentUser(UserSlot::DocumentProgram).value_or("");
    preferences.webAddress =
        ReadRegistryText(HKEY_CURRENT_USER, PathOf(PrefKey::Preferences), kWebAddressValue).value_or("");

    // Comes last because MakeProjectFont needs the zoom read above.
    fonts = {MakeFont(kSansSerif, kTextHeight), MakeFont(kSansSerif, kTextHeight, FW_BOLD),
             MakeFont(kSansSerif, kTextHeight, FW_NORMAL, true), MakeProjectFont()};
}

void PrefSave() {
    for (const PrefEntry& entry : PrefEntries()) {
        if (entry.key == PrefKey::Preferences)
            PrefSaveValue(entry.number);
    }
    PrefSaveQuickHelp();
    SetRegCurrentUser(UserSlot::TextEditor, preferences.textEditor);
    SetRegCurrentUser(UserSlot::DocumentProgram, preferences.docEditor);
}

void PrefSaveValue(Pref number) {
    // A number without an entry in the table writes nothing.
    if (const PrefEntry* entry = PrefFindEntry(number))
        PrefWriteDword(entry->key, entry->valueName, preferences.values.Stored(number));
}

void PrefSaveQuickHelp() {
    PrefWriteDword(PrefKey::Preferences, kQuickHelpValue, preferences.quickHelp);
}

void PrefSetThreadLocale() {
    const WORD language = PrefGetLanguage() == Language::German ? MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN)
                                                                : MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    // Holds for the calling thread alone, so each thread that needs the locale has to make this
    // call itself.
    SetThreadLocale(MAKELCID(language, SORT_DEFAULT));
}

void PrefFreeResources() {
    // Deletes the fonts, so PrefGetFont returns null until they are made again.
    fonts = {};
}

}  // namespace qv
