// The program's dialogs as it fills them, in English and in German: the crane's sheets and their pages, and the
// dialogs of the menus, each with the texts that the program puts in. Each leaves a screenshot in build/screenshots,
// filled_<dialog>_<language>.png.
#include <string>
#include <vector>

#include "base/text.h"
#include "resources/ids/documentation.h"
#include "resources/ids/project_tree.h"
#include "resources/ids/time_plot.h"
#include "resources/ids/variable_editor.h"
#include "system/harness/layout_check.h"
#include "system/harness/project_tree.h"
#include "system/harness/system_test.h"

namespace qv::test {
namespace {

struct Opening {
    const char* name;
    int command;                // of the frame; 0 when `select` leads to the dialog
    int pages = 1;              // of a property sheet
    std::string treePath = {};  // selected before the command, from the project's entry down
    int closeButton = 0;        // for a dialog that its close box does not end; else WM_CLOSE
};

class FilledDialogs : public SystemTest, public ::testing::WithParamInterface<Language> {
protected:
    std::string Text(UINT id) const { return ResourceText(id, "RQVWIN.DLL", GetParam()); }
    std::string Suffix() const { return GetParam() == Language::German ? "_de" : "_en"; }

    void Look(const std::string& name, const Ui& dialog) const {
        Program::Current().Settle();
        const Ui whole = GetAncestor(dialog, GA_ROOT);
        EXPECT_EQ(LayoutFaults(whole), std::vector<std::string>{}) << name;
        Screenshot("filled_" + name + Suffix(), whole);
    }

    void OpenAndLook(const Opening& opening) const {
        if (!opening.treePath.empty())
            ProjectTree(Frame()).Select(opening.treePath);
        Command(opening.command);
        const Ui dialog = GetAncestor(WaitForDialog(), GA_ROOT);
        for (int page = 0; page < opening.pages; ++page) {
            dialog.ShowPage(page);
            Look(opening.pages > 1 ? Format("%s_page%d", opening.name, page + 1) : opening.name, dialog);
        }
        if (opening.closeButton)
            dialog[opening.closeButton].Press();
        else
            dialog.Post(WM_CLOSE);
        dialog.WaitUntilGone();
    }
};

TEST_P(FilledDialogs, EveryTextFitsAsTheProgramFillsIt) {
    Start({.project = CopyIn("examples/CRANE.QVL"), .language = GetParam()});
    const std::string inputs = Text(IDS_TREE_INPUTS);
    const std::string blocks = Text(IDS_TREE_RULEBLOCKS);
    const Opening openings[] = {
        {"options", CMD_OPTIONS, 3},
        {"preferences", IDM_PREFERENCES, 6},
        {"project_information", IDM_PROJECTINFO, 2},
        {"variable", IDM_PROPERTIES, 3, inputs + "/Distance"},
        {"rule_block", IDM_PROPERTIES, 3, blocks + "/Positioning"},
        {"dde_links", IDM_DDELINKS, 2},
        {"revisions", IDM_REVISIONS},
        {"undo_history", IDM_UNDOHISTORY, 1, "", IDOK},
        {"copy_window", IDM_COPYWINDOW},
        {"print_window", IDM_PRINTWINDOW},
    };
    for (const Opening& opening : openings)
        OpenAndLook(opening);

    // The options of each section of the documentation are texts of the program's own.
    Command(IDM_DOCUMENTATION);
    const Ui documentation = WaitForDialog(IDC_DOC_SECTION_LIST);
    const Ui sections = documentation[IDC_DOC_SECTION_LIST];
    const int count = static_cast<int>(sections.Items().size());
    EXPECT_GT(count, 1);
    for (int section = 0; section < count; ++section) {
        sections.Select(section);
        Look(Format("documentation_section%d", section + 1), documentation);
    }
    documentation.Post(WM_CLOSE);
    documentation.WaitUntilGone();

    // A term of the variable editor, and the engine's extended options.
    Frame().All("Quorvel_interface").at(0).DoubleClick({8, 8});
    const Ui editor = Frame().Child("Quorvel_editlv");
    editor[IDC_LVED_TERMLIST].Select(0);
    editor[IDC_LVED_TERMLIST].Focus();
    PressKey(VK_RETURN);
    const Ui term = WaitForDialog(IDC_TERM_NAME);
    Look("term", term);
    term[IDCANCEL].Press();
    term.WaitUntilGone();
    editor.Post(WM_CLOSE);
    editor.WaitUntilGone();
    const Ui extended = OpenExtendedOptions();
    Look("extended_options", extended);
    extended[IDCANCEL].Press();
    extended.WaitUntilGone();

    // The dialogs of debugging, and the sheet of a time plot.
    Command(IDM_DEBUGINTERACTIVE);
    OpenAndLook({"pattern_generator", IDM_PATTERN});
    OpenAndLook({"trace", IDM_TRACE});
    Command(IDM_TIMEPLOT);
    Frame().Child("Quorvel_timeplot")[IDC_TPLOT_CONFIGURE].Press();
    const Ui curves = GetAncestor(WaitForDialog(IDC_CFGTP_PLOTTED), GA_ROOT);
    for (int page = 0; page < 3; ++page) {
        curves.ShowPage(page);
        Look(Format("time_plot_page%d", page + 1), curves);
    }
    curves.Post(WM_CLOSE);
    curves.WaitUntilGone();
    Quit();
}

INSTANTIATE_TEST_SUITE_P(, FilledDialogs, ::testing::Values(Language::English, Language::German),
                         [](const auto& info) { return info.param == Language::German ? "German" : "English"; });

}  // namespace
}  // namespace qv::test
