/*
 * Checks the documentation settings and the size estimate that depends on them. The first group
 * pins what DocSetDefaults resets, the table that ties a DocFlag to its key, value, box and
 * parent, and the fallbacks for values out of range. The second passes settings and model facts to
 * DocEstimateSize, compares the result with sums worked out by hand, and then checks when free
 * space counts as short.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "docgen/logic/doc_estimate.h"
#include "docgen/logic/doc_settings.h"

namespace qv {
namespace {

DocSettings Defaults() {
    DocSettings settings;
    DocSetDefaults(settings);
    return settings;
}

TEST(DocSettingsTest, DefaultsTurnOnAllButTheSettingsSectionAndKeepTheTemplate) {
    DocSettings settings;
    // Both fields are changed first, so that a reset can be told from a field left alone: the
    // language goes back to English, the template name survives.
    settings.templateName = "mine.rtf";
    settings.language = kDocGerman;
    DocSetDefaults(settings);
    EXPECT_EQ(settings.templateName, "mine.rtf");
    EXPECT_EQ(settings.language, kDocEnglish);
    for (const DocFlagRow& row : DocFlagRows()) {
        // PictureFiles starts off as well, besides the two flags of the settings section.
        const bool off =
            row.flag == DocFlag::Settings || row.flag == DocFlag::SettingsOptions || row.flag == DocFlag::PictureFiles;
        EXPECT_EQ(settings.On(row.flag), !off) << row.value;
    }
    EXPECT_EQ(DocSettings().templateName, "header.rtf");
}

TEST(DocSettingsTest, TheTableNamesEveryValueOnceAndGivesEachSectionItsBoxes) {
    std::set<std::string> names;
    for (const DocFlagRow& row : DocFlagRows())
        EXPECT_TRUE(names.insert(std::string(row.key) + "|" + row.value).second) << row.value;
    // Value names are compared letter for letter, so a changed spelling in the table fails here.
    EXPECT_STREQ(DocFlagRowOf(DocFlag::GeneralAbbreviations).value, "List of Abreviations");
    EXPECT_STREQ(DocFlagRowOf(DocFlag::VariablesFigure).key, "\\Sections\\Linguistic Variables");
    EXPECT_EQ(DocFlagRowOf(DocFlag::VariablesFigure).box, 126);
    EXPECT_EQ(DocFlagRowOf(DocFlag::RuleBlocksRules).box, 127);
    EXPECT_EQ(DocFlagRowOf(DocFlag::RuleBlocksRules).parent, DocFlag::RuleBlocksEach);
    EXPECT_EQ(DocFlagRowOf(DocFlag::Settings).box, 105);
    EXPECT_EQ(DocSectionFlag(kDocRuleBlocks), DocFlag::RuleBlocks);
    // Registry order: the sections' key before the options' keys.
    EXPECT_STREQ(DocFlagRows()[1].key, "\\Sections");
    EXPECT_STREQ(DocFlagRows().back().value, "Options");
}

TEST(DocSettingsTest, OutOfRangeValuesFallBack) {
    EXPECT_EQ(DocCheckedLanguage(1), kDocGerman);
    EXPECT_EQ(DocCheckedLanguage(2), kDocEnglish);
    EXPECT_EQ(DocCheckedLanguage(-1), kDocEnglish);
    EXPECT_EQ(DocTemplateName(std::string(300, 'a')).size(), 259u);
}

TEST(DocEstimateTest, AddsThePartsThatAreOn) {
    DocSettings settings = Defaults();
    // The title length 5, the comment length 100 and the area 120000 can each be found as a term
    // of the sum below. The sum is cut to whole units of 1024 before scaling: 1135415 / 1024 gives
    // 1108, so the estimate is 1.108.
    const DocModelFacts facts{.variables = 4,
                              .terms = 12,
                              .ruleBlocks = 1,
                              .rules = 9,
                              .titleLength = 5,
                              .commentLength = 100,
                              .worksheetArea = 2 * 300 * 200};
    // 80 + 5 + 20000 + 400 | 100 + 1040 | 750 + 120000 | 200000 + (320 + 560) + (320 + 2020) + (1520 + 80) + 780000
    // + (3840 + 400) | 1600 + 380 + 880 + (720 + 400) = 1135415 bytes.
    EXPECT_DOUBLE_EQ(DocEstimateSize(settings, facts), (1135415 / 1024) * 0.001);

    settings.Set(DocFlag::PictureFiles, true);
    settings.Set(DocFlag::General, false);
    settings.Set(DocFlag::VariablesText, false);
    // Pictures as files: 100 for the worksheet, 100 for each variable; no general texts.
    // 80 + 5 + 20000 | 1140 | 750 + 100 | 880 + 1440 + 1600 + 400 + 4240 | 3980 = 34615.
    EXPECT_DOUBLE_EQ(DocEstimateSize(settings, facts), (34615 / 1024) * 0.001);

    // Without variables the structure and the variables add nothing, even with their options on: 20480 + 1040.
    EXPECT_DOUBLE_EQ(DocEstimateSize(Defaults(), DocModelFacts{}), (21520 / 1024) * 0.001);
    settings = Defaults();
    // The two flags together add 1200 bytes to the 21520 of the empty model, which lifts the
    // result from 0.021 to 0.022.
    settings.Set(DocFlag::Settings, true);
    settings.Set(DocFlag::SettingsOptions, true);
    EXPECT_DOUBLE_EQ(DocEstimateSize(settings, DocModelFacts{}), (22720 / 1024) * 0.001);
}

TEST(DocEstimateTest, AsksOnlyBelowThreeQuartersOfTheEstimate) {
    // For an estimate of 10.0 the limit is 7.5, so 8.0 is enough and 7.0 is not.
    EXPECT_FALSE(DocSpaceIsShort(10.0, 8.0));
    EXPECT_TRUE(DocSpaceIsShort(10.0, 7.0));
    // More than 4 GiB is counted in full.
    EXPECT_DOUBLE_EQ(DocFreeSpaceFromBytes(6'000'000'000ull), 6000.0);
    // The count is cut to full thousands before scaling, hence 1.234 and not 1.234567.
    EXPECT_DOUBLE_EQ(DocFreeSpaceFromBytes(1'234'567), 1.234);
}

}  // namespace
}  // namespace qv
