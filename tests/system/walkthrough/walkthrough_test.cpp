// The whole program as a new user meets it, in English and in German: a project from the wizard, its rules written
// in the spreadsheet and the matrix, debugged with analyzers open and in batch, its documentation and its C. Each step
// leaves a screenshot in build/screenshots, walk_<step>_<language>.png.
#include <string>

#include "base/path.h"
#include "editors/rules/logic/sheet_geometry.h"
#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "base/text.h"
#include "resources/ids/codegen.h"
#include "resources/ids/data_files.h"
#include "resources/ids/debug.h"
#include "resources/ids/documentation.h"
#include "resources/ids/plots.h"
#include "resources/ids/project_tree.h"
#include "resources/ids/project_wizards.h"
#include "resources/ids/project_file.h"
#include "resources/ids/rule_blocks.h"
#include "resources/ids/spreadsheet.h"
#include "support/texts.h"
#include "system/harness/project_tree.h"
#include "system/harness/system_test.h"

namespace qv::test {
namespace {

class Walkthrough : public SystemTest, public ::testing::WithParamInterface<Language> {
protected:
    std::string Suffix() const { return GetParam() == Language::German ? "_de" : "_en"; }
    void Photograph(const std::string& step, HWND window = nullptr) const {
        Program::Current().Settle();
        Screenshot("walk_" + step + Suffix(), window ? window : HWND(Frame()));
    }
    std::string Text(UINT id) const { return ResourceText(id, "RQVWIN.DLL", GetParam()); }

    Ui Watch() const { return Frame().Child("Quorvel_debug"); }
    void Type(int row, const std::string& value) const {
        Frame().Child("MDIClient").Send(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(HWND(Watch())));
        Watch()[IDC_WATCH_INPUTS].Select(row);
        Watch()[IDC_WATCH_VALUE].Enter(value);
    }

    // The middle of the cell, where a click puts the cursor rather than showing the values; the columns measured with
    // the program's font.
    static void ClickFirstDos(const Ui& sheet) {
        const Ui cells = sheet.Child("Quorvel_spsheetstatic");
        const LOGFONTA description{11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"};
        UniqueFont font(CreateFontIndirectA(&description));
        ClientDc dc(cells);
        Selected chosen(dc, font);
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        SheetGeometry geometry = SheetGeometry::Measure(metrics.tmAveCharWidth, metrics.tmHeight, 2, 1, false);
        geometry.Fit(Width(ClientRect(sheet)));
        const SheetSpan dos = geometry.Dos(0);
        cells.Click({(dos.left + dos.right) / 2, geometry.rowHeight / 2});
    }
};

TEST_P(Walkthrough, FromTheWizardToGeneratedC) {
    Start({.language = GetParam()});
    Photograph("start");

    // The wizard with its usual answers: two inputs and an output of three and five terms, and every rule at DoS 0.
    Command(IDM_WIZARD);
    const Ui wizard = WaitForDialog(IDC_WIZ_NEXT);
    Photograph("wizard_first", GetAncestor(wizard, GA_ROOT));
    for (int step = 0; step < 6; ++step) {
        wizard[IDC_WIZ_NEXT].Press();
        if (step == 2)
            Photograph("wizard_variable", GetAncestor(wizard, GA_ROOT));
    }
    Photograph("wizard_rules", GetAncestor(wizard, GA_ROOT));
    wizard[IDC_WIZ_FINISH].Press();
    wizard.WaitUntilGone();
    Photograph("wizard_done");

    // In the spreadsheet three rules get their say: in1 = in2 gives out1 low, medium or high. A click on the first
    // rule's DoS puts the cursor there.
    const ProjectTree tree(Frame());
    tree.Select(Text(IDS_TREE_RULEBLOCKS) + "/RB1");
    Command(IDM_SPREADSHEET);
    const Ui sheet = Frame().Child("Quorvel_spsheet");
    ClickFirstDos(sheet);
    for (const int down : {0, 22, 22}) {
        for (int row = 0; row < down; ++row)
            sheet.Post(WM_KEYDOWN, VK_DOWN);
        sheet.Post(WM_KEYDOWN, VK_F3);
        const Ui dos = WaitForDialog(IDC_DOS_VALUE);
        if (down == 0)
            Photograph("spreadsheet_dos", GetAncestor(dos, GA_ROOT));
        dos[IDC_DOS_VALUE].SetText("1");
        dos[IDOK].Press();
        dos.WaitUntilGone();
    }
    Photograph("spreadsheet");

    Command(IDM_MATRIXEDITOR);
    Photograph("matrix");

    // Debugging with a time plot and a 3D plot open.
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_TIMEPLOT);
    Command(IDM_PLOT3D);
    for (int step = 0; step <= 10; ++step) {
        Type(0, Format("%.1f", step / 10.0));
        Type(1, Format("%.1f", step / 10.0));
    }
    Photograph("debug");
    const Texts outputs = Watch()[IDC_WATCH_OUTPUTS].Items();
    std::printf("Debugger: %s -> %s\n", Join(Watch()[IDC_WATCH_INPUTS].Items(), ", ").c_str(),
                Join(outputs, ", ").c_str());

    Command(IDM_SAVEAS);
    ChooseFile(WorkPath("WALK.QVL"));
    Photograph("project_info", GetAncestor(WaitForDialog(), GA_ROOT));
    WaitForDialog()[IDOK].Press();
    EXPECT_TRUE(FileExists(WorkPath("WALK.QVL")));

    // A pattern file in batch, while the interactive mode goes on.
    std::string patterns = "# in1 in2\r\n";
    for (int step = 0; step <= 10; ++step)
        patterns += Format("%.1f %.1f\r\n", step / 10.0, 1.0 - step / 10.0);
    WriteWorkFile("WALK.PTN", patterns);
    Command(IDM_DEBUGBATCH);
    ChooseFile(WorkPath("WALK.PTN"));
    ChooseFile(WorkPath("WALK.OUT"));
    const Ui offer = WaitForDialog(IDC_LOADFILE_PATH);
    Photograph("batch_offer", GetAncestor(offer, GA_ROOT));
    EXPECT_EQ(offer[IDC_LOADFILE_RECORDS].Text(), "11");
    offer[IDCANCEL].Press();
    Command(IDM_DEBUGINTERACTIVE);

    // The documentation, which a word processor then shows.
    Command(IDM_DOCUMENTATION);
    const Ui documentation = WaitForDialog(IDC_DOC_SECTION_LIST);
    Photograph("documentation", GetAncestor(documentation, GA_ROOT));
    documentation[IDC_DOC_GENERATE].Press();
    ChooseFile(WorkPath("WALK.RTF"));
    AnswerBox(MBCAP_QUESTION, IDS_DOC_OPEN_DOCUMENT, IDNO);

    // C with its test program.
    Command(CMD_OPTIONS);
    const Ui options = WaitForDialog();
    options.ShowPage(1);
    options[IDC_OPT_FILE_CODE].SetChecked(true);
    options[IDOK].Press();
    Command(CMD_GEN_C);
    ChooseFile(WorkPath("WALK.C"));
    const Ui files = WaitForDialog(IDC_GENFILES_BEEP);
    Photograph("generated", GetAncestor(files, GA_ROOT));
    files[IDC_GENFILES_CLOSE].Press();
    Command(IDM_SAVE);

    // What was made goes to build/documents, where a word processor and a compiler can take it.
    const std::string folder = ShippedFolder() + "..\\..\\documents\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    for (const char* extension : {"QVL", "PTN", "OUT", "RTF", "C", "H"})
        CopyFileA(WorkPath(std::string("WALK.") + extension).c_str(),
                  (folder + "WALK" + Suffix() + "." + extension).c_str(), FALSE);
    Quit();
}

INSTANTIATE_TEST_SUITE_P(, Walkthrough, ::testing::Values(Language::English, Language::German),
                         [](const auto& info) { return info.param == Language::German ? "German" : "English"; });

}  // namespace
}  // namespace qv::test
