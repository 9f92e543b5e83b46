// F1 in every property sheet opens the help of the page in front, wherever the focus is: on the tab control, on a
// button of the sheet, on a control of the page, or still on a page that PSM_SETCURSEL has hidden.
#include <windows.h>
#include <prsht.h>
#include <tlhelp32.h>

#include <string>
#include <vector>

#include "resources/ids/dde_links.h"
#include "resources/ids/preferences.h"
#include "resources/ids/project_tree.h"
#include "resources/ids/rule_blocks.h"
#include "resources/ids/serial.h"
#include "resources/ids/time_plot.h"
#include "resources/ids/variable_sheet.h"
#include "system/frame/frame_test.h"
#include "system/harness/project_tree.h"

namespace qv::test {
namespace {

struct Sheet {
    const char* name;
    int command;                // of the frame, or 0 for the time plot's configuration
    std::string treePath;       // selected before the command
    std::vector<int> contexts;  // of the pages, in their order
};

class SheetHelp : public FrameTest, public ::testing::WithParamInterface<Language> {
protected:
    std::string Text(UINT id) const { return ResourceText(id, "RQVWIN.DLL", GetParam()); }

    // Each page that the browser is asked to open becomes a line of URL.TXT.
    void SetUp() override {
        FrameTest::SetUp();
        const std::string browser = WriteWorkFile("BROWSER.BAT", "@echo %~1>>" + WorkPath("URL.TXT") + "\r\n");
        WriteRegistryText(HKEY_CLASSES_ROOT, "http\\shell\\open\\command", "", '"' + browser + R"(" "%1")");
    }

    static std::vector<std::string> Opened() {
        std::vector<std::string> lines = Split(ReadWholeFile(WorkPath("URL.TXT")).value_or(""), "\r\n");
        if (!lines.empty() && lines.back().empty())
            lines.pop_back();
        return lines;
    }

    // The programs that Quorvel has started and that still run.
    static int StartedPrograms() {
        const DWORD parent = GetProcessId(Program::Current().process());
        const UniqueHandle processes(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
        PROCESSENTRY32 entry{.dwSize = sizeof entry};
        int count = 0;
        for (bool more = Process32First(processes.get(), &entry); more; more = Process32Next(processes.get(), &entry))
            count += entry.th32ParentProcessID == parent;
        return count;
    }

    // The last browser may have taken the keyboard while it ran: a click on the sheet's blank corner brings the sheet
    // back, as a user would.
    static void BringForward(const Ui& sheet, const std::string& where) {
        WaitUntil("the browser to end, " + where, [] { return StartedPrograms() == 0; });
        if (GetForegroundWindow() != sheet)
            sheet.Click({2, ClientRect(sheet).bottom - 2});
        WaitUntil("the sheet in front, " + where, [&sheet] { return GetForegroundWindow() == sheet; });
    }

    // Presses F1 and gives the page that the browser was asked to open.
    std::string HelpOnF1(const std::string& where) {
        PressKey(VK_F1);
        ++presses_;
        WaitUntil("the browser, " + where, [this] { return Opened().size() >= presses_; });
        const std::vector<std::string> opened = Opened();
        EXPECT_EQ(opened.size(), presses_) << where << ": one press, one page";
        presses_ = opened.size();
        return opened.back();
    }

    std::string Entry(int context) const {
        return Format("\\Help\\%s\\QVWIN\\%d.html", GetParam() == Language::German ? "German" : "English", context);
    }

    void ExpectEveryPlaceAnswers(const Sheet& sheet, const Ui& window) {
        for (size_t page = 0; page < sheet.contexts.size(); ++page) {
            const std::string where = Format("%s, page %zu", sheet.name, page + 1);
            const std::string entry = Entry(sheet.contexts[page]);
            BringForward(window, where);
            window.ShowPage(static_cast<int>(page));
            Program::Current().Settle();
            EXPECT_TRUE(HelpOnF1(where + ", focus left where it was").ends_with(entry));

            const auto current = reinterpret_cast<HWND>(window.Send(PSM_GETCURRENTPAGEHWND));
            const std::pair<const char*, HWND> places[] = {
                {"tab control", window.Child("SysTabControl32")},
                {"OK", window[IDOK]},
                {"Cancel", window[IDCANCEL]},
                {"Help", window[IDHELP]},
                {"a control of the page", GetNextDlgTabItem(current, nullptr, FALSE)},
            };
            for (const auto& [place, control] : places) {
                BringForward(window, where);
                Ui(control).Focus();
                Program::Current().Settle();
                ASSERT_EQ(FocusedWindow(), control) << where << ", " << place;
                EXPECT_TRUE(HelpOnF1(where + ", focus on " + place).ends_with(entry));
            }
            if (page + 1 == sheet.contexts.size())
                Screenshot(Format("sheet_help_%s_%s", sheet.name, GetParam() == Language::German ? "de" : "en"),
                           window);
        }
        window[IDCANCEL].Press();
        window.WaitUntilGone();
    }

    size_t presses_ = 0;
};

TEST_P(SheetHelp, F1OnEveryPageOfEverySheetOpensThatPagesEntry) {
    Start({.project = CopyIn("examples/CRANE.QVL"), .language = GetParam()});
    const std::string inputs = Text(IDS_TREE_INPUTS);
    const std::string blocks = Text(IDS_TREE_RULEBLOCKS);
    const Sheet sheets[] = {
        {"options", CMD_OPTIONS, "", {HELP_OPTIONS_GLOBAL, HELP_OPTIONS_CODE, HELP_OPTIONS_TIMING}},
        {"preferences",
         IDM_PREFERENCES,
         "",
         {HELP_PREF_MISC, HELP_PREF_SAVE, HELP_PREF_EDITOR, HELP_PREF_MATRIX, HELP_PREF_WATCH, HELP_SERIAL_PORT}},
        {"information", IDM_PROJECTINFO, "", {HELP_INFO_GENERAL, HELP_INFO_COMMENT}},
        // Distance has a crisp range.
        {"variable",
         IDM_PROPERTIES,
         inputs + "/Distance",
         {HELP_VARIABLE_NAME, HELP_VARIABLE_RANGE, HELP_VARIABLE_COMMENT}},
        {"rule_block",
         IDM_PROPERTIES,
         blocks + "/Positioning",
         {HELP_RB_VARIABLES, HELP_RB_OPERATORS, HELP_RB_COMMENT}},
        {"dde_links", IDM_DDELINKS, "", {HELP_DDE_LINKS, HELP_DDE_LINKS}},
    };
    for (const Sheet& sheet : sheets) {
        if (!sheet.treePath.empty())
            ProjectTree(Frame()).Select(sheet.treePath);
        Command(sheet.command);
        ExpectEveryPlaceAnswers(sheet, GetAncestor(WaitForDialog(), GA_ROOT));
    }

    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_TIMEPLOT);
    Frame().Child("Quorvel_timeplot")[IDC_TPLOT_CONFIGURE].Press();
    const Ui curves = GetAncestor(WaitForDialog(IDC_CFGTP_PLOTTED), GA_ROOT);
    ExpectEveryPlaceAnswers({"time_plot", 0, "", {HELP_TPLOT_VARIABLES, HELP_TPLOT_TERMS, HELP_TPLOT_RULES}}, curves);
    Quit();
}

INSTANTIATE_TEST_SUITE_P(, SheetHelp, ::testing::Values(Language::English, Language::German),
                         [](const auto& info) { return info.param == Language::German ? "German" : "English"; });

}  // namespace
}  // namespace qv::test
