// Remarks, deleting and undo in the real program.
#include <algorithm>

#include "resources/ids/objects.h"
#include "resources/ids/records.h"
#include "system/harness/system_test.h"

namespace qv::test {
namespace {

using Texts = std::vector<std::string>;

class Objects : public SystemTest {
protected:
    void OpenCrane(Language language = Language::English) {
        Start({.project = CopyIn("examples/CRANE.QVL"), .language = language});
    }

    std::string SavedModel() {
        Command(IDM_SAVE);
        const std::string text = ReadWorkFile("CRANE.QVL");
        const size_t start = text.find("MODEL {");
        return text.substr(start, text.find("/* MODEL */") - start);
    }

    std::vector<Ui> Remarks() const { return Frame().All("Quorvel_remark"); }

    void Select(Ui object) const { object.Click({5, 5}); }

    Ui OpenProperties(Ui remark) const {
        Select(remark);
        Command(IDM_PROPERTIES);
        return WaitForDialog(IDC_REMARK_TEXT);
    }

    Texts History() const {
        Command(IDM_UNDOHISTORY);
        const Ui dialog = WaitForDialog(IDC_UNDO_STEPS);
        const Texts lines = dialog[IDC_UNDO_STEPS].Items();
        dialog[IDOK].Press();
        return lines;
    }
};

TEST_F(Objects, ANewRemarkNeedsATextAndIsOneUndoStep) {
    OpenCrane();
    const std::string before = SavedModel();
    const size_t remarks = Remarks().size();

    Command(IDM_NEWREMARK);
    Ui dialog = WaitForDialog(IDC_REMARK_TEXT);
    EXPECT_FALSE(dialog[IDOK].IsEnabled());
    dialog[IDC_REMARK_TEXT].SetText("dropped");
    dialog[IDCANCEL].Press();
    EXPECT_EQ(Remarks().size(), remarks);
    EXPECT_FALSE(IsCommandEnabled(IDM_UNDO));

    Command(IDM_NEWREMARK);
    dialog = WaitForDialog(IDC_REMARK_TEXT);
    dialog[IDC_REMARK_TEXT].SetText("Hoist");
    dialog[IDOK].Press();
    PressKey(VK_RETURN);  // drops it on the worksheet
    EXPECT_EQ(Remarks().size(), remarks + 1);
    const std::string saved = SavedModel();
    EXPECT_NE(saved.find("FONTSPEC = -16, 700, 0, 0, 0, 34, 0;", saved.find("Hoist")), std::string::npos) << saved;
    EXPECT_EQ(History(), Texts{"Remark"});

    Command(IDM_UNDO);
    EXPECT_EQ(SavedModel(), before);
    EXPECT_FALSE(IsCommandEnabled(IDM_UNDO));
}

TEST_F(Objects, CancelPutsARemarkBackAndUndoTakesOkBack) {
    OpenCrane();
    const std::string before = SavedModel();
    for (const int button : {IDCANCEL, IDOK}) {
        const Ui dialog = OpenProperties(Remarks().front());
        dialog[IDC_REMARK_TEXT].SetText("Changed");
        dialog[button].Press();
        EXPECT_EQ(SavedModel().find("Changed") != std::string::npos, button == IDOK);
        EXPECT_EQ(IsCommandEnabled(IDM_UNDO), button == IDOK);
    }
    Command(IDM_UNDO);
    EXPECT_EQ(SavedModel(), before);
}

TEST_F(Objects, ADeletedInputComesBackWithOneUndo) {
    OpenCrane();
    const std::string before = SavedModel();
    const auto interfaces = [&] { return Frame().All("Quorvel_interface"); };
    const auto leftmost = [](Ui a, Ui b) { return a.Bounds().left < b.Bounds().left; };

    for (const int keepRules : {IDYES, IDNO}) {
        const std::vector<Ui> all = interfaces();
        Select(*std::min_element(all.begin(), all.end(), leftmost));
        Command(IDM_DELETE);
        AnswerBox(MBCAP_QUESTION, IDS_CONFIRM_DELETE_LV, IDYES);
        AnswerBox(MBCAP_QUESTION, IDS_KEEP_RULES_OF_INPUT, keepRules);
        EXPECT_EQ(interfaces().size(), 2u);
        EXPECT_EQ(SavedModel().find("THEN") != std::string::npos, keepRules == IDYES);

        const std::string separator(128, '+');
        EXPECT_EQ(History(), (Texts{separator, "And now to something completely differnt... SelectLV !",
                                    "Rule with 2 Input-, 1 Outputvariable(s)", separator}));
        Command(IDM_UNDO);
        EXPECT_EQ(interfaces().size(), 3u);
        EXPECT_EQ(SavedModel(), before);
        EXPECT_FALSE(IsCommandEnabled(IDM_UNDO));
    }
}

TEST_F(Objects, DebuggingNeedsARuleBlock) {
    OpenCrane();
    EXPECT_TRUE(IsCommandEnabled(IDM_DEBUGINTERACTIVE));
    Select(Frame().Child("Quorvel_showrule"));
    Command(IDM_DELETE);
    AnswerAnyBox(IDYES);
    EXPECT_FALSE(IsCommandEnabled(IDM_DEBUGINTERACTIVE));
    Command(IDM_UNDO);
    EXPECT_TRUE(IsCommandEnabled(IDM_DEBUGINTERACTIVE));
}

}  // namespace
}  // namespace qv::test
