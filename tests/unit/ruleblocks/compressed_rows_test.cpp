#include "editors/rules/logic/compressed_rows.h"
#include "unit/records/records_test.h"

namespace qv {
namespace {

using CompressedRows = RecordsTest;

class Compressed : public RecordsTest {
protected:
    void SetUp() override {
        for (LingVar* variable : {&a_, &b_, &z_}) {
            TermSetName(*variable->terms[0], variable == &z_ ? "small" : "low");
            TermSetName(*variable->terms[1], variable == &z_ ? "mid" : "very_low");
            TermSetName(*variable->terms[2], variable == &z_ ? "big" : "high");
        }
    }

    // Each row as its cells joined by " | ".
    Texts Rows(const RuleBlock& block) {
        Texts rows;
        for (const std::vector<int>& rules : SsCompGroupRules(block)) {
            std::string row;
            for (const std::string& cell : SsCompRowCells(block, rules))
                row += (row.empty() ? "" : " | ") + cell;
            rows.push_back(row);
        }
        return rows;
    }

    LingVar& a_ = Input("A");
    LingVar& b_ = Input("B");
    LingVar& z_ = Output("Z");
};

TEST_F(Compressed, RulesThatFormABoxShareARow) {
    RuleBlock& block = Block({&a_, &b_}, {&z_}, {"11>a1", "13>a1", "31>a1"});
    EXPECT_EQ(SsCompGroupRules(block), (std::vector<std::vector<int>>{{0, 2}, {1}}));
    EXPECT_EQ(Rows(block), (Texts{"low v high | low | small", "low | high | small"}));

    // A rule of another degree of support stands alone.
    RuleTabSetDoS(block, 0, 0.5);
    EXPECT_EQ(Rows(block), (Texts{"low | low | small", "low | high | small", "high | low | small"}));
    RuleTabSetDoS(block, 0, 1.0);
    RuleTabSetDoS(block, 2, 0.5);
    EXPECT_EQ(Rows(block), (Texts{"low | low v high | small", "high | low | small"}));
}

TEST_F(CompressedRows, ConclusionsAndSimilarNamesJoinTheirCells) {
    LingVar& a = Input("A");
    LingVar& z = Output("Z");
    TermSetName(*a.terms[0], "low");
    TermSetName(*a.terms[1], "very_low");
    RuleBlock& block = Block({&a}, {&z}, {"1>a1", "2>a1", "1>a2", "2>a2", "3>a2"});
    // A box of two terms and two conclusions; the third term has only one of them.
    EXPECT_EQ(SsCompGroupRules(block), (std::vector<std::vector<int>>{{0, 1, 2, 3}, {4}}));
    EXPECT_EQ(SsCompRowCells(block, {0, 1, 2, 3}), (Texts{"low v very_low", "t1 v t2"}));
}

TEST_F(CompressedRows, OtherOutputsJoinWithADegreeOfTheirOwn) {
    LingVar& a = Input("A");
    LingVar& b = Input("B");
    RuleBlock& block = Block({&a, &b}, {&Output("Y"), &Output("Z")}, {"10>a1", "20>a1", "10>b3", "20>b3", "02>a2"});
    RuleTabSetDoS(block, 2, 0.25);
    RuleTabSetDoS(block, 3, 0.25);
    EXPECT_EQ(SsCompGroupRules(block), (std::vector<std::vector<int>>{{0, 1, 2, 3}, {4}}));
    // A rule that does not ask about an input leaves its cell empty.
    EXPECT_EQ(SsCompRowCells(block, {4}), (Texts{"", "t2", "t2", ""}));
    EXPECT_EQ(SsCompRowCells(block, {0, 1, 2, 3}), (Texts{"t1 v t2", "", "t1", "t3"}));

    // Both of the other output's rules need the same degree.
    RuleTabSetDoS(block, 3, 0.5);
    EXPECT_EQ(SsCompGroupRules(block), (std::vector<std::vector<int>>{{0, 1}, {2}, {3}, {4}}));
}

}  // namespace
}  // namespace qv
