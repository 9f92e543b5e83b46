// The pictures of the help: each main window of the crane as the program draws it, in English and in German, saved as
// build/screenshots/help-<window>-<language>.png. `./dev pictures` takes them into src/resources/help/pictures.
#include <string>

#include "base/text.h"
#include "resources/ids/debug.h"
#include "resources/ids/project_tree.h"
#include "resources/ids/time_plot.h"
#include "system/harness/project_tree.h"
#include "system/harness/system_test.h"

namespace qv::test {
namespace {

class HelpPictures : public SystemTest, public ::testing::WithParamInterface<Language> {
protected:
    // One window, in front of the others.
    void Photograph(const std::string& name, const Ui& window) const {
        ASSERT_TRUE(window.Exists()) << name;
        if (GetParent(window) == Frame().Child("MDIClient"))
            Frame().Child("MDIClient").Send(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(HWND(window)));
        Program::Current().Settle();
        Screenshot("help-" + name + (GetParam() == Language::German ? "-de" : "-en"), window);
    }

    Ui Watch() const { return Frame().Child("Quorvel_debug"); }

    void Type(int row, const std::string& value) const {
        Frame().Child("MDIClient").Send(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(HWND(Watch())));
        Watch()[IDC_WATCH_INPUTS].Select(row);
        Watch()[IDC_WATCH_VALUE].Enter(value);
    }
};

TEST_P(HelpPictures, OfEachMainWindow) {
    Start({.project = CopyIn("examples/CRANE.QVL"), .language = GetParam()});
    Photograph("frame", Frame());
    Photograph("project_editor", Frame().Child("Quorvel_projekt"));
    Photograph("project_tree", Frame().Child("TREEVIEW_PARENT"));

    // The crane a few metres from its target with the load swinging back: several rules fire at once.
    const ProjectTree tree(Frame());
    const std::string block = ResourceText(IDS_TREE_RULEBLOCKS, "RQVWIN.DLL", GetParam()) + "/Positioning";
    Frame().All("Quorvel_interface").at(0).DoubleClick({8, 8});
    tree.Select(block);
    Command(IDM_SPREADSHEET);
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_TIMEPLOT);
    for (const int curves : {IDC_TPLOT_INPUTS, IDC_TPLOT_OUTPUTS})
        Frame().Child("Quorvel_timeplot")[curves].Press();
    for (int step = 0; step <= 17; ++step) {
        Type(0, Format("%.1f", 12.0 - 0.4 * step));
        Type(1, Format("%.1f", step < 10 ? step * 0.8 : 16.0 - step * 0.8));
    }
    Photograph("spreadsheet", Frame().Child("Quorvel_spsheet"));
    Photograph("variable_editor", Frame().Child("Quorvel_editlv"));
    Photograph("watch", Watch());
    Photograph("time_plot", Frame().Child("Quorvel_timeplot"));

    // A rule block has one rule editor at a time: the matrix takes the spreadsheet's place.
    tree.Select(block);
    Command(IDM_MATRIXEDITOR);
    Photograph("matrix", Frame().Child("Quorvel_editrulehwnd"));
    Command(IDM_TRPLOT);
    Photograph("transfer_plot", Frame().Child("Quorvel_transplot"));
    Command(IDM_PLOT3D);
    Photograph("plot3d", Frame().Child("Quorvel_3dplot"));
    Command(IDM_RULEANALYZER);
    Photograph("rule_analyzer", Frame().Child("Quorvel_RuleAnalyzer"));
    Quit();
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpPictures, ::testing::Values(Language::English, Language::German),
                         [](const auto& info) { return info.param == Language::German ? "German" : "English"; });

}  // namespace
}  // namespace qv::test
