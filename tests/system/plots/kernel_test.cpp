#include "resources/ids/rule_analyzer.h"
#include "system/plots/plots_test.h"

namespace qv::test {
namespace {

// A grid leaves the kernel at its last point, A = B = 10, where only the rule of "high" fires. A rule analyzer that
// opens afterwards asks the kernel without a change that would compute the inputs as typed again.
TEST_F(PlotTest, AfterAGridTheKernelHoldsTheResultsOfTheInputsAsTyped) {
    Debug();
    Type(0, "2");
    Type(1, "3");
    const auto rules = [&] {
        Command(IDM_RULEANALYZER);
        const Ui analyzer = Frame().Child("Quorvel_RuleAnalyzer");
        const Texts rows = analyzer[IDC_RULEANA_LIST].Rows(6, "|");
        analyzer.Post(WM_CLOSE);
        Program::Current().Settle();
        return rows;
    };
    const Texts typed = rules();
    ASSERT_FALSE(typed.empty());
    for (const int plot : {IDM_PLOT3D, IDM_TRPLOT}) {
        Command(plot);
        EXPECT_EQ(rules(), typed) << plot;
    }
}

}  // namespace
}  // namespace qv::test
