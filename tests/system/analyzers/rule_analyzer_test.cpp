/*
 * Checks the rule analyzer's report, its sorting, its choice of variable and its place among the
 * MDI windows. The tests start an interactive run, since analyzers open only during one, and
 * compare the report's cells as joined text. The order chosen by a click is read back from the
 * saved layout file instead of from the rows.
 */
#include <windows.h>

#include <commctrl.h>

#include <utility>
#include <vector>

#include "base/text.h"
#include "platform/win/geometry.h"
#include "resources/ids/rule_analyzer.h"
#include "system/debug/debug_test.h"

namespace qv::test {
namespace {

class RuleAnalyzerTest : public DebugTest {
protected:
    Ui Analyzer() const { return Frame().Child("Quorvel_RuleAnalyzer"); }

    // The rows of the report, their cells joined by "|".
    static Texts Rows(const Ui& list) { return list.Rows(6, "|"); }
};

TEST_F(RuleAnalyzerTest, ListsTheFiringRulesOfTheFirstOutputStrongestFirst) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    Type(0, "6.5");
    Command(IDM_RULEANALYZER);
    const Ui analyzer = Analyzer();
    RECT window = WindowRect(analyzer);
    EXPECT_EQ(Width(window), 530);
    EXPECT_EQ(Height(window), 270);
    // Alpha follows Level times ten: 0.7 of mid at 50 and 0.3 of high at 100 give 35 + 30 = 65.
    EXPECT_EQ(analyzer[IDC_RULEANA_VALUE].Text(), "Alpha = 65 Units");
    // Level 6.5 is 0.7 mid and 0.3 high; opened from the menu, the analyzer sorts by aggregation.
    const Texts sorted = {"low = 0.0000|||||", "mid = 0.7000|ToAlpha|Level = mid|0.700|1.000|0.700",
                          "high = 0.3000|ToAlpha|Level = high|0.300|1.000|0.300"};
    // Six cells a row, so five separators: a term without a firing rule keeps its line with five
    // empty cells. The last three cells are the values, as in 0.700, 1.000 and 0.700.
    EXPECT_EQ(Rows(analyzer[IDC_RULEANA_LIST]), sorted);

    Screenshot("rule_analyzer", Frame());
    Quit();
}

TEST_F(RuleAnalyzerTest, SortingTwiceGoesBackToRuleOrderAndTheBoxSwitchesTheVariable) {
    Start({.project = WriteWorkFile("DEMO.QVL", DemoProject().Text()), .language = Language::German});
    Command(IDM_DEBUGINTERACTIVE);
    Type(0, "6.5");
    Command(IDM_RULEANALYZER);
    const Ui analyzer = Analyzer();
    const Ui list = analyzer[IDC_RULEANA_LIST];
    const Texts sorted = Rows(list);
    analyzer.Command(IDM_RASORTAGGREGATION);
    analyzer.Command(IDM_RASORTAGGREGATION);
    Program::Current().Settle();
    EXPECT_EQ(Rows(list), sorted);

    EXPECT_EQ(analyzer[IDC_RULEANA_VARIABLE].Items(), (Texts{"Alpha", "Beta", "Gamma"}));
    analyzer[IDC_RULEANA_VARIABLE].Select(2);
    // Gamma has no crisp value, so the degrees of its three terms stand in place of a number.
    EXPECT_EQ(analyzer[IDC_RULEANA_VALUE].Text(), "Gamma = (0.0000, 0.0000, 0.0000) ");
    EXPECT_NE(analyzer.Text().find("Gamma"), std::string::npos);
    Screenshot("rule_analyzer_german", Frame());
    Quit();
}

// The headers of the three value columns choose the order; what was chosen is what the layout file keeps.
TEST_F(RuleAnalyzerTest, TheValueColumnsHeadersChooseTheOrder) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_RULEANALYZER);
    const Ui list = Analyzer()[IDC_RULEANA_LIST];
    const Ui header = list.Child("SysHeader32");
    // Sums the widths of the columns before the wanted one and adds half its own. The middle is
    // hit because a header takes a press near a divider as the start of a resize.
    const auto clickHeader = [&](int column) {
        int x = 0;
        for (int before = 0; before < column; ++before)
            x += static_cast<int>(list.Send(LVM_GETCOLUMNWIDTH, before));
        header.Click({x + static_cast<int>(list.Send(LVM_GETCOLUMNWIDTH, column)) / 2, Height(ClientRect(header)) / 2});
        Program::Current().Settle();
    };
    // Saves and reads the mode from the first "RA" line: "Alpha  1  120  90  " split at double
    // spaces has it at index 1. Without such a line the answer is "none", which matches no mode.
    const auto savedMode = [&] {
        Command(IDM_SAVE);
        for (const std::string& line : Split(ReadWorkFile("DEMO.CFG"), "\r\n"))
            if (line.starts_with("RA"))
                return Split(line.substr(line.find("Alpha")), "  ").at(1);
        return std::string("none");
    };
    EXPECT_EQ(savedMode(), "1");
    // The columns count from 0. The clicks go 4, 5, 3 so that each has to change the mode; column
    // 3 first would leave the initial 1 and prove nothing.
    for (const auto& [column, mode] : {std::pair{4, "0"}, std::pair{5, "2"}, std::pair{3, "1"}}) {
        clickHeader(column);
        EXPECT_EQ(savedMode(), mode) << column;
    }
    Quit();
}

TEST_F(RuleAnalyzerTest, TheReportTakingTheFocusBringsItsAnalyzerForward) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_RULEANALYZER);
    Command(IDM_RULEANALYZER);
    const std::vector<Ui> analyzers = Frame().All("Quorvel_RuleAnalyzer");
    ASSERT_EQ(analyzers.size(), 2u);
    const Ui client = Frame().Child("MDIClient");
    const HWND active = reinterpret_cast<HWND>(client.Send(WM_MDIGETACTIVE));
    // Which of the two is active is asked, not assumed from the order of the list, so the focus
    // surely goes to the one behind.
    const Ui behind = HWND(analyzers[0]) == active ? analyzers[1] : analyzers[0];
    behind[IDC_RULEANA_LIST].Focus();
    Program::Current().Settle();
    EXPECT_EQ(reinterpret_cast<HWND>(client.Send(WM_MDIGETACTIVE)), HWND(behind));
    Quit();
}

}  // namespace
}  // namespace qv::test
