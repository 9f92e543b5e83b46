// Screenshots of every dialog of the rule blocks in both languages, to be looked at.
#include "system/ruleblocks/fixture.h"

namespace qv::test {
namespace {

class Looks : public RuleBlocksTest, public testing::WithParamInterface<Language> {
protected:
    // Keeps the pictures of the two languages apart, as both runs use the same base names.
    std::string Suffix() const { return GetParam() == Language::German ? "_de" : "_en"; }
};

TEST_P(Looks, EveryPageOfTheSheetAndTheWizard) {
    StartWith({}, GetParam());
    const Ui sheet = OpenSheet();
    for (int page = 0; page < 3; ++page) {
        sheet.ShowPage(page);
        Screenshot("rb_sheet" + std::to_string(page) + Suffix(), sheet);
    }
    sheet[IDCANCEL].Press();
    sheet.WaitUntilGone();

    Command(IDM_NEWRULEBLOCK);
    const Ui wizard = WaitForDialog(IDC_RBWIZ_GENERATE);
    Choose(wizard[IDC_RBIO_PROJECT], {"A", "B"});
    wizard[IDC_RBIO_TOINPUTS].Press();
    // Choose clears the list's former selection first, so Z goes alone to the outputs.
    Choose(wizard[IDC_RBIO_PROJECT], {"Z"});
    wizard[IDC_RBIO_TOOUTPUTS].Press();
    // Each page is pictured before Next is pressed, so the loop covers pages 0 to 3 and its fourth
    // press leads to page 4, where the comment is. The check after the loop makes sure the wizard
    // got there.
    for (int page = 0; page < 4; ++page) {
        Screenshot("rb_wizard" + std::to_string(page) + Suffix(), wizard);
        wizard[IDC_RBWIZ_NEXT].Press();
    }
    EXPECT_TRUE(wizard[IDC_RBTEXT_COMMENT].IsVisible());
    Screenshot("rb_wizard4" + Suffix(), wizard);
    wizard[IDCANCEL].Press();
    wizard.WaitUntilGone();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Looks, testing::Values(Language::English, Language::German));

}  // namespace
}  // namespace qv::test
