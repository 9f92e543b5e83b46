/*
 * Checks what the project tree lets a user do with an item: rename it, type a variable into a
 * block, or choose a command from its menu. The fixture generates a small project and clears its
 * modified flag, so a test can tell a refused edit from one that took effect. Each TreeItemData
 * points into that project and says by its kind which pointers matter.
 */
#include <algorithm>

#include "model/records/interface.h"
#include "resources/ids/commands.h"
#include "shell/tree/logic/label_edits.h"
#include "unit/projecteditor/generated_project.h"

namespace qv {
namespace {

struct Tree : GeneratedProject {
    Tree() {
        Generate(PlanFor({.inputs = 2, .outputs = 2, .intermediates = 1, .intermediateTerms = 2}));
        project.SetModified(false);
    }

    // A command is available when it is missing from the list of greyed ones.
    bool IsGreyed(int command, const TreeItemData& item, bool debugging = false) const {
        return std::ranges::count(TreeGreyedCommands(project, item, debugging), command) != 0;
    }
};

TEST_F(Tree, RenamesABlockOnlyToAFreeIdentifierAndUndoably) {
    RbCreate(project);
    const TreeItemData item{.kind = TreeKind::RuleBlock, .block = &Block()};
    EXPECT_FALSE(TreeRename(project, item, "two words"));
    // The second block is called RB2, so names are compared without regard to case.
    EXPECT_FALSE(TreeRename(project, item, "rb2"));
    EXPECT_EQ(user.TakeBoxes(), (Texts{"140/27 two words 16", "140/311 rb2"}));
    EXPECT_FALSE(project.modified());

    EXPECT_TRUE(TreeRename(project, item, "Heating"));
    EXPECT_EQ(Block().name, "Heating");
    EXPECT_TRUE(project.modified());
    UndoPerform(project);
    EXPECT_EQ(Block().name, "RB1");
}

TEST_F(Tree, RefusesARemarkThatWouldBeCutOrEmpty) {
    Remark& remark = RemarkCreate(project, {.text = "old"});
    const TreeItemData item{.kind = TreeKind::Remark, .remark = &remark};
    // 128 characters are the most a remark holds. A longer text is refused whole instead of being
    // shortened, and the old one stays.
    EXPECT_FALSE(TreeRename(project, item, std::string(129, 'x')));
    EXPECT_FALSE(TreeRename(project, item, ""));
    EXPECT_EQ(user.TakeBoxes(), (Texts{"140/62 128", "140/69"}));
    EXPECT_EQ(remark.text, "old");
    EXPECT_FALSE(project.modified());
    EXPECT_TRUE(TreeRename(project, item, std::string(128, 'x')));
    UndoPerform(project);
    EXPECT_EQ(remark.text, "old");
}

TEST_F(Tree, ChecksTheVariableTypedIntoABlock) {
    ItfcSetMethod(Variable("out2"), ITFC_OUT_FORCE);
    const TreeItemData input{.kind = TreeKind::BlockInput, .variable = &Variable("in1"), .block = &Block()};
    // Has no variable, as on a line where a new output is being typed.
    const TreeItemData newOutput{.kind = TreeKind::BlockOutput, .block = &Block()};
    EXPECT_FALSE(TreeFindBlockVariable(input, "IN2"));
    EXPECT_FALSE(TreeFindBlockVariable(input, "out2"));
    // inter1 has two terms and in1 three. It is refused in place of in1 but accepted below as a
    // new output, where it replaces nothing.
    EXPECT_FALSE(TreeFindBlockVariable(input, "inter1"));
    EXPECT_FALSE(TreeFindBlockVariable(newOutput, "in2"));
    EXPECT_EQ(user.TakeBoxes(), (Texts{"140/63 IN2", "140/66", "140/64 inter1 in1", "142/316"}));
    EXPECT_EQ(TreeFindBlockVariable(newOutput, "inter1"), &Variable("inter1"));
}

TEST_F(Tree, OffersADdeLinkWhereThereIsAValue) {
    LingVar& variable = Variable("in1");
    const TreeItemData item{TreeKind::Variable, &variable};
    const TreeItemData term{TreeKind::Term, &variable, variable.terms[1].get()};
    EXPECT_FALSE(IsGreyed(IDM_COPYDDELINK, item));
    EXPECT_TRUE(IsGreyed(IDM_COPYDDELINK, term));
    // A fuzzy input has a value for each term instead of one for the variable, so the link moves
    // from the variable's item to its terms.
    ItfcSetMethod(variable, ITFC_IN_FUZZY);
    EXPECT_TRUE(IsGreyed(IDM_COPYDDELINK, item));
    EXPECT_FALSE(IsGreyed(IDM_COPYDDELINK, term));
    EXPECT_EQ(TreeDdeLinkText("PLANT", variable, term.term), "=QVWIN|PLANT!in1.term2");
}

TEST_F(Tree, AnInverseTermKeepsItsName) {
    LingVar& variable = Variable("in1");
    const TreeItemData base{TreeKind::Term, &variable, variable.terms[0].get()};
    // Adding a term leaves base.term valid, since the variable holds its terms through pointers
    // and only those can move.
    const TreeItemData inverse{TreeKind::Term, &variable, LvAddInverseTerm(variable, *base.term)};
    EXPECT_TRUE(TreeCanEditLabel(base));
    EXPECT_FALSE(IsGreyed(IDM_RENAME, base));
    EXPECT_TRUE(IsGreyed(IDM_RENAME, base, true));
    EXPECT_FALSE(TreeCanEditLabel(inverse));
    EXPECT_TRUE(IsGreyed(IDM_RENAME, inverse));
}

}  // namespace
}  // namespace qv
