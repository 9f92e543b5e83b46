#include "shell/services/logic/preference_table.h"

#include <algorithm>

#include "resources/ids/commands.h"

namespace qv {
namespace {

constexpr PrefEntry kEntries[] = {
    {PREF_TBMAIN, PrefKey::Toolbars, "Main Window", 1},
    {PREF_TBSPSHEET, PrefKey::Toolbars, "Spreadsheet Editor", 1},
    {PREF_TBMATRIX, PrefKey::Toolbars, "Matrix Editor", 1},
    {PREF_TBVAREDIT, PrefKey::Toolbars, "Variable Editor", 1},
    {PREF_TBWATCH, PrefKey::Toolbars, "Watch Window", 1},
    {PREF_TBTIMEPLOT, PrefKey::Toolbars, "Time Plot", 1},
    {PREF_TBTRPLOT, PrefKey::Toolbars, "Transfer Plot", 1},
    {PREF_TBPLOT3D, PrefKey::Toolbars, "3D Plot", 1},
    {PREF_TBRULEANA, PrefKey::Toolbars, "Rule Analyzer", 1},

    {PREF_THICKLINES, PrefKey::View, "Thick Lines", 0},
    {PREF_PLOTBACKGROUND, PrefKey::View, "Plot Background", 1},
    {PREF_STATUSBAR, PrefKey::View, "Status Bar", 1},
    {PREF_OBJCOMMENTS, PrefKey::View, "Object Comments", 1},
    {PREF_TERMLISTBOX, PrefKey::View, "Term List Box", 1},
    {PREF_GRIDLINES, PrefKey::View, "GridLines", 1},

    {PREF_CONFIRM, PrefKey::Preferences, "Enable Confirm", 1},
    {PREF_MATRIXDBLCLK, PrefKey::Preferences, "Matrix Editor DblClk", 0},
    {PREF_WATCHICONIZED, PrefKey::Preferences, "Watch Window Iconized", 0},
    {PREF_WATCHCOLORED, PrefKey::Preferences, "Watch Window Colored", 0},
    {PREF_SAVEWINCONFIG, PrefKey::Preferences, "Save Window Config", 1},
    {PREF_PROMPTINFO, PrefKey::Preferences, "Prompt Project Infos", 1},
    {PREF_BACKUP, PrefKey::Preferences, "Project Backup", 0},
    {PREF_BACKUPMINUTES, PrefKey::Preferences, "Project Backup Minutes", 10},
    {PREF_COMMENTEDFILE, PrefKey::Preferences, "Commented File Format", 1},
    {PREF_RECENTLIST, PrefKey::Preferences, "Recent File List", 1},
    {PREF_RECENTENTRIES, PrefKey::Preferences, "Recent File List Entries", 9},
    {PREF_DIGITS, PrefKey::Preferences, "Digits After Decimal", 4},
    {PREF_EDITDDEINPUT, PrefKey::Preferences, "Edit DDE Input", 0},
    {PREF_WATCHINTER, PrefKey::Preferences, "Watch Intermediate", 0},
    {PREF_MATRIXSUPER, PrefKey::Preferences, "Matrix Super Feature", 0},
    {PREF_MATRIXMINITEM, PrefKey::Preferences, "Min Matrix Item Size", 28},
    {PREF_MATRIXMAXITEM, PrefKey::Preferences, "Max Matrix Item Size", 50},
    {PREF_MATRIXCOLOR, PrefKey::Preferences, "Matrix Default Color", kMatrixColourRange.min},
    {PREF_ZOOM, PrefKey::Preferences, "Zoom Project Editor", IDM_ZOOM100},
};

int Clamp(int value, PrefRange range) {
    return std::clamp(value, range.min, range.max);
}

int IntoRange(Pref number, int value) {
    switch (number) {
    case PREF_BACKUPMINUTES: return Clamp(value, kBackupMinutesRange);
    case PREF_RECENTENTRIES: return Clamp(value, kRecentEntriesRange);
    case PREF_DIGITS: return Clamp(value, kDigitsRange);
    case PREF_MATRIXMINITEM:
    case PREF_MATRIXMAXITEM: return Clamp(value, kMatrixItemRange);
    case PREF_MATRIXCOLOR: return Clamp(value, kMatrixColourRange);
    case PREF_ZOOM: return PrefRange{IDM_ZOOM100, IDM_ZOOM50}.Holds(value) ? value : IDM_ZOOM100;
    default: return value;
    }
}

}  // namespace

std::span<const PrefEntry> PrefEntries() {
    return kEntries;
}

const PrefEntry* PrefFindEntry(int number) {
    const auto* found = std::ranges::find(kEntries, number, &PrefEntry::number);
    return found == std::end(kEntries) ? nullptr : found;
}

PrefValues::PrefValues() {
    for (const PrefEntry& entry : kEntries)
        values_[entry.number] = entry.defaultValue;
}

int PrefValues::Get(int number) const {
    const PrefEntry* entry = PrefFindEntry(number & 0xFF);
    if (!entry)
        return number;
    if (entry->number == PREF_RECENTENTRIES && !values_[PREF_RECENTLIST])
        return 0;
    if (entry->number == PREF_MATRIXMAXITEM)
        return std::max(values_[PREF_MATRIXMINITEM], values_[PREF_MATRIXMAXITEM]);
    return values_[entry->number];
}

void PrefValues::Set(Pref number, int value) {
    values_[number] = IntoRange(number, value);
}

}  // namespace qv
