/*
 * Checks that time plots and rule analyzers survive in DEMO.CFG from one program run to the next.
 * The first run opens and sets the windows, saves and quits; the second starts the same project,
 * and beginning the interactive run brings the windows back without their menu commands. The
 * file's text is checked as well as the restored windows, since either could be wrong alone.
 */
#include <windows.h>

#include "base/text.h"
#include "resources/ids/project_tree.h"
#include "resources/ids/rule_analyzer.h"
#include "resources/ids/time_plot.h"
#include "system/debug/debug_test.h"

namespace qv::test {
namespace {

// A plot's record goes on in the line after its keyword, so for "TIMEPLOT" that line is appended
// behind a "|"; other keywords give their own line only. A keyword in the last line gets nothing
// appended.
std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& keyword) {
    std::vector<std::string> lines;
    const std::vector<std::string> all = Split(text, "\r\n");
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].starts_with(keyword))
            lines.push_back(all[i] + (keyword == "TIMEPLOT" && i + 1 < all.size() ? "|" + all[i + 1] : ""));
    }
    return lines;
}

class AnalyzerLayoutTest : public DebugTest {
protected:
    Ui Plot() const { return Frame().Child("Quorvel_timeplot"); }
};

TEST_F(AnalyzerLayoutTest, TheLayoutFileKeepsTimePlotsAndRuleAnalyzers) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_TIMEPLOT);
    Plot()[IDC_TPLOT_INPUTS].Press();
    Plot()[IDC_TPLOT_ZOOMIN].Press();
    Command(IDM_RULEANALYZER);
    Frame().Child("Quorvel_RuleAnalyzer");
    // A plot without curves is written, but not opened again.
    Command(IDM_TIMEPLOT);
    Command(IDM_SAVE);

    const std::string layout = ReadWorkFile("DEMO.CFG");
    const std::vector<std::string> plots = LinesStartingWith(layout, "TIMEPLOT");
    ASSERT_EQ(plots.size(), 2u) << layout;
    // The second line begins with the number of curves: 0 for the empty plot, and 1 before the
    // name Level for the other.
    EXPECT_TRUE(plots[1].ends_with("|             0  ")) << plots[1];
    EXPECT_TRUE(plots[0].find("  4  0  1  50|") != std::string::npos) << plots[0];
    EXPECT_TRUE(plots[0].ends_with("  1  Level  ")) << plots[0];
    const std::vector<std::string> analyzers = LinesStartingWith(layout, "RA");
    ASSERT_EQ(analyzers.size(), 1u) << layout;
    EXPECT_TRUE(analyzers[0].find("  Alpha  1  120  90  ") != std::string::npos) << analyzers[0];
    Quit();

    Start({.project = WorkPath("DEMO.QVL")});
    Command(IDM_DEBUGINTERACTIVE);
    EXPECT_EQ(Plot()[IDC_TPLOT_ITEMS].Items(), (Texts{"Level"}));
    EXPECT_EQ(Plot()[IDC_TPLOT_ZOOM].Text(), "4");
    EXPECT_EQ(Frame().Child("Quorvel_RuleAnalyzer")[IDC_RULEANA_VALUE].Text().substr(0, 7), "Alpha =");
    Command(IDM_SAVE);
    // Saving what was restored must give the same record again, now without the empty plot.
    EXPECT_EQ(LinesStartingWith(ReadWorkFile("DEMO.CFG"), "TIMEPLOT"), Texts{plots[0]});
}

TEST_F(AnalyzerLayoutTest, StoredSettingsOffTheirStepsAreMovedOntoThem) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_TIMEPLOT);
    Plot()[IDC_TPLOT_INPUTS].Press();
    Command(IDM_RULEANALYZER);
    Frame().Child("Quorvel_RuleAnalyzer");
    Command(IDM_SAVE);
    // The program must have ended before its layout file is changed by hand.
    Quit();
    std::string layout = ReadWorkFile("DEMO.CFG");
    const std::string plot = LinesStartingWith(layout, "TIMEPLOT").at(0);
    // Only the record's first line, before the "|", stands in the file in this form, so the joined
    // text could not be replaced there.
    const std::string line = plot.substr(0, plot.find('|'));
    // A width of 7 pixels a step lies between the zooms 5 and 8.
    layout = ReplaceAll(layout, line, ReplaceAll(line, "  3  0  1  50", "  7  0  1  50"));
    WriteWorkFile("DEMO.CFG", layout);

    Start({.project = WorkPath("DEMO.QVL")});
    Command(IDM_DEBUGINTERACTIVE);
    EXPECT_EQ(Plot()[IDC_TPLOT_ZOOM].Text(), "8");
    Quit();
}

}  // namespace
}  // namespace qv::test
