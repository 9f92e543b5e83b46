// The user's preferences: their numbers, where the registry keeps them, and their values in memory.
#pragma once

#include <array>
#include <span>

namespace qv {

enum Pref {
    PREF_TBMAIN = 1,
    PREF_TBSPSHEET = 3,
    PREF_TBMATRIX = 4,
    PREF_TBVAREDIT = 5,
    PREF_TBWATCH = 6,
    PREF_TBTIMEPLOT = 7,
    PREF_TBTRPLOT = 8,
    PREF_THICKLINES = 9,
    PREF_PLOTBACKGROUND = 10,  // 1 black, 0 white
    PREF_CONFIRM = 11,
    PREF_MATRIXDBLCLK = 12,
    PREF_WATCHICONIZED = 14,
    PREF_WATCHCOLORED = 15,
    PREF_STATUSBAR = 16,
    PREF_SAVEWINCONFIG = 17,
    PREF_PROMPTINFO = 18,
    PREF_TBPLOT3D = 19,
    PREF_BACKUP = 20,
    PREF_BACKUPMINUTES = 21,
    PREF_COMMENTEDFILE = 22,
    PREF_RECENTLIST = 24,
    PREF_RECENTENTRIES = 25,  // reads as 0 while PREF_RECENTLIST is off
    PREF_FONTBOLD = 26,
    PREF_OBJCOMMENTS = 28,
    PREF_TERMLISTBOX = 29,
    PREF_FONTNORMAL = 30,
    PREF_DIGITS = 31,
    PREF_FONTITALIC = 32,
    PREF_LANGUAGE = 33,
    PREF_GRIDLINES = 34,
    PREF_EDITDDEINPUT = 35,
    PREF_WATCHINTER = 36,
    PREF_MATRIXSUPER = 37,
    PREF_MATRIXMINITEM = 38,
    PREF_MATRIXMAXITEM = 39,  // never reads as less than PREF_MATRIXMINITEM
    PREF_MATRIXCOLOR = 40,    // 14 grey scale, 15 term colour, 16 prism
    PREF_FONTPROJECT = 41,
    PREF_ZOOM = 42,  // IDM_ZOOM100, IDM_ZOOM75 or IDM_ZOOM50
    PREF_TBRULEANA = 43,
};

enum class PrefKey { View, Toolbars, Preferences };

struct PrefRange {
    int min;
    int max;

    constexpr bool Holds(long long value) const { return min <= value && value <= max; }
};

constexpr PrefRange kRecentEntriesRange{0, 9};
constexpr PrefRange kBackupMinutesRange{1, 30};
constexpr PrefRange kDigitsRange{0, 9};
constexpr PrefRange kMatrixItemRange{18, 50};
constexpr PrefRange kMatrixColourRange{14, 16};

// A preference that the registry keeps.
struct PrefEntry {
    Pref number;
    PrefKey key;
    const char* valueName;
    int defaultValue;
};

std::span<const PrefEntry> PrefEntries();

// The entry of a number, or null when the registry keeps no such preference.
const PrefEntry* PrefFindEntry(int number);

// The values of the stored preferences, at their defaults to begin with.
class PrefValues {
public:
    PrefValues();

    // Only the low byte of the number counts. A number without a stored preference answers itself.
    int Get(int number) const;

    // The value as it is stored, even if another preference switches it off.
    int Stored(Pref number) const { return values_[number]; }

    // A value outside the preference's range, as from a registry edited by hand, is brought into it.
    void Set(Pref number, int value);

private:
    std::array<int, PREF_TBRULEANA + 1> values_{};
};

}  // namespace qv
