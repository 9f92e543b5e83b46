/*
 * Checks how PrefValues answers for stored, unknown and out-of-range preferences.
 */
#include "shell/services/logic/preference_table.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(PrefValues, OnlyTheLowByteCountsAndUnknownNumbersAnswerThemselves) {
    PrefValues values;
    values.Set(PREF_PLOTBACKGROUND, 0);
    // The low byte of 0x10A is 0x0A, the number of the preference set above.
    EXPECT_EQ(values.Get(0x10A), 0);
    for (const int unknown : {0, 2, 13, 23, 27, 44, 200})
        EXPECT_EQ(values.Get(unknown), unknown);
}

TEST(PrefValues, RecentEntriesReadAsNoneWhileTheListIsOffButAreKept) {
    PrefValues values;
    values.Set(PREF_RECENTLIST, 0);
    EXPECT_EQ(values.Get(PREF_RECENTENTRIES), 0);
    // Stored passes by the switch and shows the 9 that was there all along.
    EXPECT_EQ(values.Stored(PREF_RECENTENTRIES), 9);
}

TEST(PrefValues, ValuesFromAnEditedRegistryAreBroughtIntoRange) {
    const struct {
        Pref number;
        int stored;
        int loaded;
    } cases[] = {{PREF_BACKUPMINUTES, 0, 1},  {PREF_BACKUPMINUTES, 45, 30}, {PREF_ZOOM, 280, 277},
                 {PREF_ZOOM, 279, 279},       {PREF_DIGITS, 400, 9},        {PREF_RECENTENTRIES, 50, 9},
                 {PREF_MATRIXMINITEM, 0, 18}, {PREF_MATRIXMAXITEM, 20, 28}};
    // A bad value does not always go to the nearest limit: 45 minutes become 30, but a zoom of 280
    // becomes 277 although 279 is accepted.
    for (const auto& [number, stored, loaded] : cases) {
        PrefValues values;
        values.Set(number, stored);
        EXPECT_EQ(values.Get(number), loaded) << "preference " << number;
    }
}

}  // namespace
}  // namespace qv
