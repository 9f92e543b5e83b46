/*
 * Checks that undoing an edit brings back the earlier project text, the same object addresses and
 * rules whose term numbers still fit. The fixture builds a sample project, makes single random
 * edits and counts how many steps can be taken back. Tests save ProjectText before an edit and
 * compare it after UndoPerform. A push has to come before its change, because the step keeps the
 * state it finds at that moment.
 */
#include <random>

#include "support/project_text.h"
#include "unit/records/records_test.h"

namespace qv {
namespace {

class Undo : public RecordsTest {
protected:
    // The result counts steps as a user sees them: a group is taken back by one UndoPerform and so
    // adds one, however many records it holds.
    int UndoAll() {
        int count = 0;
        for (; UndoIsAvailable(project); ++count)
            UndoPerform(project);
        return count;
    }

    // Pushing after the new name is set would store the new name, and undo would then change
    // nothing.
    void Rename(RuleBlock& block, const std::string& name) {
        RbPushUndo(block);
        RbSetName(block, name);
    }

    // Term numbers in rules start at 1, and 0 in an input column means that the rule does not ask
    // about that input. The fatal assertions leave only this helper, so a caller that must stop as
    // well has to wrap the call in ASSERT_NO_FATAL_FAILURE.
    void ExpectRulesInRange() {
        for (const RuleBlock* block : project.ruleBlocks()) {
            for (const Rule& rule : block->rules) {
                // Columns past the block's inputs are checked too. Their limit is 0, so a number
                // left behind by a removed input is found.
                for (size_t column = 0; column < kRuleColumns; ++column)
                    ASSERT_LE(rule.ifPart[column],
                              column < block->inputs.size() ? block->inputs[column]->terms.size() : 0);
                ASSERT_LE(rule.outputTerm, block->outputs.at(rule.output)->terms.size());
            }
            for (RbSide side : {RbSide::Inputs, RbSide::Outputs}) {
                for (const LingVar* variable : RbGetLvs(*block, side))
                    ASSERT_NE(variable->id, 0);
            }
        }
    }

    // Variable a feeds both blocks and m links them, so deleting a touches several records at
    // once. The first block gets 3 x 2 x 2 = 12 rules: three terms of a, two of b and two of m.
    void BuildSample() {
        project.Clear();
        LingVar& a = Input("a");
        LingVar& middle = Intermediate("m", 2);
        RuleTabGenerateComplete(Block({&a, &Input("b", 2)}, {&middle}), 1);
        RemarkCreate(project, {"note"});
        RuleTabGenerateComplete(Block({&a, &middle}, {&Output("y"), &Output("z", 2)}), 1);
    }

    // One action of a user, who may also be refused.
    void EditAtRandom(std::mt19937& random) {
        // Gives a null pointer for an empty list, which the cases below have to test for before
        // they use a block or remark.
        const auto pick = [&](const auto& list) { return list.empty() ? nullptr : &*list[random() % list.size()]; };
        const std::string name = static_cast<char>('a' + random() % 26) + std::to_string(random() % 100);
        // Question 323 asks whether rules stay when their input goes. A random answer lets the
        // runs take both paths.
        user.answers[323] = random() % 2;
        LingVar* variable = pick(project.variables());
        RuleBlock* block = pick(project.ruleBlocks());
        Remark* remark = pick(project.remarks());
        if (!variable)
            return;
        // Dereferenced without a test, so this relies on a variable having at least one term.
        Term& term = *pick(variable->terms);

        // Numbers 12 to 15 fall to the default, so about a quarter of the edits change the
        // variables or the name of a block.
        switch (random() % 16) {
        case 0: LvListDelete(*variable); break;
        case 1: LvRename(*variable, name); break;
        case 2: LvDeleteTerm(*variable, term); break;
        case 3: LvRenameTerm(*variable, term, name); break;
        case 4: LvDistributeTerms(*variable, true); break;
        case 5:
            // Inserting at the front and sorting both move terms, and rules refer to terms by
            // number. The step therefore has to hold the rules along with the variable.
            LvPushUndoWithRules(*variable);
            LvInsertTerm(*variable, TermCreate(*variable, name, 0, {}), 0);
            LvSortTerms(*variable);
            break;
        case 6: {
            // Without Commit the edit counts as cancelled when it goes out of scope, so nothing
            // would be left to undo.
            LvEdit edit(*variable);
            ItfcSetKind(*variable, std::array{ITFC_KIND_INPUT, ITFC_KIND_OUTPUT, ITFC_KIND_NONE}[random() % 3]);
            LvSetRange(*variable, 0, 200, 0, 100, 0);
            LvRescaleTerms(*variable, true, 0, 100);
            edit.Commit();
            break;
        }
        case 7: {
            const auto copy = LvCopy(*variable);
            LvSetName(*copy, name);
            // A name that is refused leaves the copy outside the project, and the edit then adds
            // no step.
            if (LvListCheckName(project, name, false))
                LvListInsertWithUndo(copy);
            break;
        }
        case 8: RemarkCreateWithUndo(project, {name}); break;
        case 9: remark ? RemarkDelete(*remark) : void(); break;
        case 10: remark ? RemarkChange(*remark, {name}) : void(); break;
        case 11:
            block&& random() % 2 ? RbDelete(*block) : void(RbInsertWithUndo(RbPrepare(project, true, block)));
            break;
        default:
            if (block && !RuleTabFindLv(*block, *variable)) {
                // One push covers both the inserted variable and the regenerated rules, so a
                // single undo has to take back both.
                RbPushUndo(*block);
                RbInsertLv(*block, random() % 2 ? RbSide::Inputs : RbSide::Outputs, *variable);
                RuleTabGenerateComplete(*block, 1);
            } else if (block) {
                Rename(*block, name);
            }
        }
    }
};

TEST_F(Undo, OneStepBringsBackADeletedVariableWithItsInterfaceAndRules) {
    BuildSample();
    const std::string before = ProjectText(project);
    LingVar& variable = *LvListFindByName(project, "a");
    user.confirmations = true;
    ASSERT_TRUE(LvListDelete(variable));
    EXPECT_EQ(user.TakeBoxes(), (Texts{"141/440 a", "141/323 a RB1", "141/323 a RB2"}));
    // With a gone, the 12 rules shrink to the 2 x 2 = 4 distinct ones over b and m, because rules
    // that differed only in a have become equal.
    EXPECT_EQ(RulesOf(*project.ruleBlocks()[0]), (Texts{"1>a1", "1>a2", "2>a1", "2>a2"}));

    // Cleared here so that the check below shows that undo itself marks the project as modified.
    project.SetModified(false);
    EXPECT_EQ(UndoPerform(project).kind, UndoKind::VariableInGroup);
    EXPECT_EQ(ProjectText(project), before);
    // The same object has to return, not an equal copy, since other records refer to variables by
    // pointer.
    EXPECT_EQ(LvListFindByName(project, "a"), &variable);
    EXPECT_TRUE(project.modified());
    EXPECT_EQ(UndoPerform(project).kind, UndoKind::Nothing);
}

TEST_F(Undo, ADeletedTermComesBackWithItsInverseAtTheSameAddress) {
    LingVar& variable = Input("a");
    Term* term = variable.selectedTerm = variable.terms[1].get();
    // The inverse is appended as the fourth term, which is why the rules below can use number 4.
    const Term* inverse = LvAddInverseTerm(variable, *term);
    const RuleBlock& block = Block({&variable}, {&Output("z")}, {"2>a1", "3>a2", "4>a3"});
    LvDeleteTerm(variable, *term);
    // Deleting t2 takes its inverse along, and with them the rules that use 2 and 4. The term t3
    // moves from place 3 to place 2, so "3>a2" turns into "2>a2".
    EXPECT_EQ(RulesOf(block), Texts{"2>a2"});
    EXPECT_EQ(variable.selectedTerm->name, "t3");

    const UndoResult result = UndoPerform(project);
    EXPECT_EQ(result.kind, UndoKind::TermsInGroup);
    EXPECT_EQ(result.variable, &variable);
    EXPECT_EQ(LvGetTerm(variable, 1), term);
    EXPECT_EQ(LvGetTerm(variable, 3), inverse);
    EXPECT_EQ(variable.selectedTerm, term);
    EXPECT_EQ(RulesOf(block), (Texts{"2>a1", "3>a2", "4>a3"}));
}

TEST_F(Undo, EachClientKeepsSixteenActions) {
    RemarkCreateWithUndo(project, {"old"});
    RuleBlock& block = *RbCreate(project);
    for (int change = 1; change <= 17; ++change)
        Rename(block, "n" + std::to_string(change));
    RbSetPos(block, 5, 6);
    // The 17 renames exceed the depth of 16, so the oldest is lost and undo stops at "n1". The
    // remark's step is counted separately and survives, which gives the extra one. RbSetPos adds
    // no step, and the position stays as it was set.
    EXPECT_EQ(UndoAll(), 16 + 1);
    EXPECT_EQ(block.name, "n1");
    EXPECT_EQ(block.placement.x, 5);
    EXPECT_TRUE(project.remarks().empty());
}

TEST_F(Undo, AGroupLargerThanTheDepthStaysWhole) {
    LingVar& input = Input("a");
    LingVar& output = Output("z");
    // Deleting the shared output affects 20 blocks, more than the 16 steps kept. Cutting the group
    // to that depth would bring back only part of the deletion.
    for (int i = 0; i < 20; ++i)
        Block({&input}, {&output}, {"1>a1"});
    const std::string before = ProjectText(project);
    LvListDelete(output);
    EXPECT_EQ(UndoAll(), 1);
    EXPECT_EQ(ProjectText(project), before);
}

TEST_F(Undo, AGroupThatDropsOutTakesAllOlderStepsAlong) {
    BuildSample();
    RemarkCreateWithUndo(project, {"older"});
    LvListDelete(*LvListFindByName(project, "a"));
    for (int change = 0; change < 16; ++change)
        Rename(*project.ruleBlocks()[0], "n");
    // The renames push the block's part of the deletion out, and half a group cannot be restored.
    // The remark's older step goes with it, although remarks are far from their own limit;
    // otherwise the count would be 17.
    EXPECT_EQ(UndoAll(), 16);
    ExpectRulesInRange();
}

TEST_F(Undo, AVariableLeavesTheBlocksWhenItsCreationIsUndone) {
    RuleBlock& block = Block({&Input("a")}, {&Output("z")});
    const auto copy = LvCopy(*block.inputs[0]);
    LvSetName(*copy, "b");
    RbInsertLv(block, RbSide::Inputs, LvListInsertWithUndo(copy));
    // The rule reads "12>a3": term 1 of a and term 2 of b lead to term 3 of the output. Undoing
    // the creation of b drops just its condition, which leaves "1>a3", and the user is not asked.
    RuleTabAddRule(block, {1, 2}, 0, 3, 1);
    EXPECT_EQ(UndoPerform(project).kind, UndoKind::Variable);
    EXPECT_EQ(RulesOf(block), Texts{"1>a3"});
    EXPECT_EQ(user.TakeBoxes(), Texts{});
}

TEST_F(Undo, CancelledDialogsAndEmptyGroupsLeaveEarlierGroupsWhole) {
    BuildSample();
    const std::string before = ProjectText(project);
    LingVar& variable = *LvListFindByName(project, "a");
    RuleBlock& block = *project.ruleBlocks()[0];
    // This rename is the one step that has to be left at the end. The actions that follow either
    // add nothing or take back what they added.
    LvRename(variable, "zz");

    UndoBeginGroup(project);
    UndoEndGroup(project);
    { const LvEdit cancelled(variable); }
    RbEdit sheet(block);
    RuleTabClear(block);
    sheet.Revert();
    Rename(block, "wizard");
    RbUndo(project);
    RbUndo(project);  // the newest step is not a block's any more
    LvPushUndoWithRules(variable);
    // Drops the group just pushed without restoring anything, as when an edit is given up before
    // it has changed the variable.
    UndoDiscardLatest(project);

    EXPECT_EQ(block.rules.size(), 12u);
    // A leftover from an empty group or a cancelled edit would raise this count.
    EXPECT_EQ(UndoAll(), 1);
    EXPECT_EQ(ProjectText(project), before);
}

TEST_F(Undo, PointsComeBackInTheCodesOfThePresentTarget) {
    LingVar& edited = Input("edited");
    LingVar& deleted = Input("deleted");
    LvRename(edited, "renamed");
    LvDistributeTerms(edited, true);
    LvListDelete(deleted);
    project.options.baseType = BTYPE_8_BIT;
    // Adapting converts the variables now in the project, while the steps were stored under the
    // earlier target. The loop below checks that undo converts those too, with 255 as the code of
    // full membership in 8 bits.
    LvListAdaptToTarget(project);

    while (UndoPerform(project).kind != UndoKind::Nothing) {
        for (const LingVar* variable : project.variables())
            EXPECT_EQ(Rounded(variable->terms[1]->points)[2], (TermPoint{50, 255})) << variable->name;
    }
}

// Each pair of edit and switch is run on a fresh project. The variable "untouched" goes through
// the same switch without an edit and serves as the expected result, so no converted values need
// to be written down here.
TEST_F(Undo, WhatComesBackIsAsIfItHadLivedThroughTheChangeOfTarget) {
    const std::function<void(LingVar&)> edits[] = {
        [](LingVar& variable) { LvListDelete(variable); },
        [](LingVar& variable) { LvRename(variable, "renamed"); },
        [](LingVar& variable) { LvDistributeTerms(variable, true); },
    };
    const std::function<void(ShellOptions&)> switches[] = {
        [](ShellOptions& options) { options.baseType = BTYPE_8_BIT; },
        [](ShellOptions& options) { options.baseType = BTYPE_DOUBLE; },
        [](ShellOptions& options) { options.fastCoa = 0; },
    };
    for (const auto& edit : edits) {
        for (const auto& switchTarget : switches) {
            project.Clear();
            project.options = {.baseType = BTYPE_16_BIT};
            LingVar& edited = Output("edited");
            LingVar& untouched = Output("untouched");
            for (LingVar* variable : project.variables()) {
                ItfcSetMethod(*variable, ITFC_OUT_FCOA);
                // The degree 0.3334 falls between codes, for example 0.3334 x 255 = 85.017, so a
                // conversion that rounds differently from the normal one can show up.
                variable->terms[0]->points = {{0, 0}, {40, LvDegreeToCode(*variable, 0.3334)}, {100, 0}};
            }
            edit(edited);
            switchTarget(project.options);
            LvListAdaptToTarget(project);
            // Takes back an edit whose stored state dates from before the switch. With fastCoa at
            // 0, for instance, that state still names ITFC_OUT_FCOA, which the target no longer
            // offers.
            UndoPerform(project);

            EXPECT_EQ(edited.maxDef, untouched.maxDef);
            EXPECT_EQ(edited.method, untouched.method);
            EXPECT_EQ(Rounded(edited.terms[0]->points), Rounded(untouched.terms[0]->points));
        }
    }
}

TEST_F(Undo, TheListingFramesGroups) {
    LingVar& variable = Input("a");
    Block({&variable}, {&Output("y"), &Output("z")});
    LvRenameTerm(variable, *variable.terms[0], "x");
    RemarkCreateWithUndo(project, {"note"});
    LvRename(variable, "b");
    LvRename(*project.outputs()[0], "w");
    LvPushUndo(variable);

    const std::string line(128, '+');
    const std::string block = "Rule with 1 Input-, 2 Outputvariable(s)";
    const std::string list = "And now to something completely differnt... SelectLV !";
    // The newest step comes first and a line of plus signs closes each group. Renaming a term or a
    // variable also lists the block, because its rules are saved with the change.
    EXPECT_EQ(UndoDescribe(project), (Texts{"Linguistic Variable", line, list, block, line, list, block, line, "Remark",
                                            line, "Linguistic Variable", block, line}));
    UndoEnable(project, false);
    EXPECT_FALSE(UndoIsAvailable(project));
}

// Sixteen edits stay within the depth, so no step drops out and the earlier texts can be compared
// one by one.
TEST_F(Undo, SixteenEditsOfAnyKindCanAllBeTakenBack) {
    for (unsigned seed = 0; seed < 150; ++seed) {
        std::mt19937 random(seed);
        BuildSample();
        Texts states;
        for (int edit = 0; edit < 16; ++edit) {
            const std::string state = ProjectText(project);
            const size_t steps = project.undo.steps.size();
            EditAtRandom(random);
            // A refused edit adds no step. Its state must not be recorded, or the later comparison
            // would be off by one.
            if (project.undo.steps.size() > steps)
                states.push_back(state);
        }
        for (; !states.empty(); states.pop_back()) {
            UndoPerform(project);
            ASSERT_EQ(ProjectText(project), states.back()) << "seed " << seed;
        }
    }
}

// With 120 edits old steps do drop out, so exact texts can no longer be expected. What must hold
// after each undo is that the rules still fit their variables.
TEST_F(Undo, LongRunsNeverLeaveARuleThatPointsNowhere) {
    for (unsigned seed = 0; seed < 30; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        BuildSample();
        for (int edit = 0; edit < 120; ++edit)
            EditAtRandom(random);
        while (UndoPerform(project).kind != UndoKind::Nothing)
            ASSERT_NO_FATAL_FAILURE(ExpectRulesInRange());
    }
}

}  // namespace
}  // namespace qv
