/*
 * Checks the rules for single variables: default ranges, order and numbering, limits, names,
 * terms, interfaces, copies and the clean-up after loading. Tests build records through the shared
 * fixture and then compare return values with the message boxes the fake user has collected.
 * TakeBoxes lists them in order as group and message number plus arguments, so it also shows which
 * check refused first. Several tests also require that a refused edit leaves no undo step.
 */
#include "unit/records/records_test.h"

namespace qv {
namespace {

using Variables = RecordsTest;

// Writes each event down as text when it arrives. Names are stored as strings, so the log can
// still be read after the records themselves are gone.
class EventLog final : public ProjectObserver {
public:
    void OnVariableAdded(LingVar& variable) override { events.push_back("+" + variable.name); }
    void OnVariableRemoved(LingVar& variable) override { events.push_back("-" + variable.name); }
    void OnInterfaceAdded(LingVar& variable) override { events.push_back("+itf " + variable.name); }
    void OnInterfaceRemoved(LingVar& variable) override { events.push_back("-itf " + variable.name); }
    void OnTermRemoved(LingVar&, Term& term) override { events.push_back("-term " + term.name); }
    void OnRuleBlockRemoved(RuleBlock& block) override { events.push_back("-" + block.name); }
    void OnCleared() override { events.push_back("cleared"); }

    Texts events;
};

TEST_F(Variables, StartWithTheEnginesRanges) {
    const auto variable = LvCreate(project);
    EXPECT_EQ(variable->colour, MakeColour(255, 0, 0));
    EXPECT_EQ(variable->max, 65535);
    EXPECT_EQ(variable->value, -1);
    EXPECT_DOUBLE_EQ(variable->xGrid, 1);
    EXPECT_DOUBLE_EQ(variable->yGrid, 0.2);

    // The value has to stay below the range even here. Near 1e30 neighbouring doubles lie far more
    // than 1 apart, so min - 1 would equal min.
    LvSetRange(*variable, -1e30, 0, 0, 255, 0);
    EXPECT_LT(variable->value, variable->min);
}

TEST_F(Variables, AreNumberedInTreeOrder) {
    Intermediate("a");
    Output("Out");
    for (const char* name : {"in2", "inA", "In10", "in_z", "in10"})
        Input(name);
    // Inputs come first, then outputs, then intermediates. Within a kind, case counts only to
    // break a tie, the underscore sorts before digits, and digits compare one by one, so in10
    // precedes in2.
    EXPECT_EQ(NamesOf(project.variables()), (Texts{"in_z", "in10", "In10", "in2", "inA", "Out", "a"}));

    LingVar& moved = *LvListFindByName(project, "in2");
    ItfcSetKind(moved, ITFC_KIND_OUTPUT);
    LvSetName(moved, "p");
    EXPECT_EQ(NamesOf(project.outputs()), (Texts{"Out", "p"}));
    // Numbers start at 1 and follow the order: four inputs remain, Out is 5 and p is 6.
    EXPECT_EQ(moved.id, 6);
    EXPECT_EQ(LvListFindById(project, 6), &moved);
    // Unlike sorting, looking up a name is sensitive to case.
    EXPECT_EQ(LvListFindByName(project, "out"), nullptr);
}

TEST_F(Variables, ObserversHearOfEveryRecordThatComesOrGoes) {
    EventLog log;
    project.Subscribe(log);
    LingVar& input = Input("in");
    LingVar& inner = Intermediate("mid");
    Block({&input}, {&inner});
    ItfcCreate(inner, ITFC_KIND_OUTPUT);
    ItfcRemove(input);
    LvRemoveTerm(input, *input.terms[1]);
    project.Clear();
    // Clear removes the block before the variables it points to, and an interface before its
    // variable. The input had lost its interface earlier, so only "-in" follows for it.
    EXPECT_EQ(log.events, (Texts{"+in", "+itf in", "+mid", "+itf mid", "-itf in", "-term t2", "-RB1", "-in", "-itf mid",
                                 "-mid", "cleared"}));
}

TEST_F(Variables, LimitsAreReported) {
    // The interface limit leaves room for one input and one output: after the first input another
    // is refused, while an output is still accepted.
    limits.overrides = {{RESTR_LVS, 3}, {RESTR_TERMS, 3}, {RESTR_ITFCS, 0x0101}};
    LingVar& input = Input("in");
    EXPECT_FALSE(ItfcCanAdd(project, ITFC_KIND_INPUT));
    EXPECT_TRUE(ItfcCanAdd(project, ITFC_KIND_OUTPUT));
    Output("out");
    EXPECT_TRUE(LvListCheckLimit(project));

    EXPECT_FALSE(ItfcCreate(Intermediate("mid"), ITFC_KIND_INPUT));
    EXPECT_FALSE(LvListCheckLimit(project));
    EXPECT_EQ(LvAddTerm(input), nullptr);
    // Three boxes for three refused actions: the ItfcCanAdd queries above answer without a
    // message.
    EXPECT_EQ(user.TakeBoxes(), (Texts{"140/380 2", "140/442 3", "140/451 3"}));
}

// A method that is not on offer is replaced by the preferred one of its kind: ITFC_IN_LUT becomes
// ITFC_IN_CMBF and ITFC_OUT_COA becomes ITFC_OUT_COM. For ITFC_KIND_NONE there is nothing to check
// and the method passes unchanged.
TEST_F(Variables, MethodsFallBackToThePreferredOne) {
    const struct {
        ItfcKind kind;
        ItfcMethod asked, expected;
    } cases[] = {
        {ITFC_KIND_INPUT, ITFC_IN_LUT, ITFC_IN_CMBF},     {ITFC_KIND_INPUT, ITFC_IN_FCMBF, ITFC_IN_CMBF},
        {ITFC_KIND_INPUT, ITFC_IN_FUZZY, ITFC_IN_FUZZY},  {ITFC_KIND_OUTPUT, ITFC_OUT_COA, ITFC_OUT_COM},
        {ITFC_KIND_OUTPUT, ITFC_OUT_FCOA, ITFC_OUT_FCOA}, {ITFC_KIND_NONE, ITFC_OUT_COA, ITFC_OUT_COA},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ItfcCheckMethod(project, test.kind, test.asked), test.expected) << test.asked;
    project.options.fastCoa = 0;
    EXPECT_EQ(ItfcCheckMethod(project, ITFC_KIND_OUTPUT, ITFC_OUT_FCOA), ITFC_OUT_COM);

    LingVar& output = Output("out");
    limits.methodMask = ~METHODBIT_FORCE;
    EXPECT_FALSE(ItfcSetMethod(output, ITFC_OUT_FORCE, true));
    // With no method allowed, the output loses its interface altogether, and its object leaves the
    // project too.
    EXPECT_EQ(output.kind, ITFC_KIND_NONE);
    EXPECT_TRUE(project.objects().empty());
}

TEST_F(Variables, BadNamesChangeNothing) {
    LingVar& variable = Input("in");
    Output("out");
    Term& term = *variable.terms[0];
    LvAddInverseTerm(variable, term);

    EXPECT_FALSE(LvRename(variable, "out"));
    EXPECT_FALSE(LvRename(variable, "1st"));
    EXPECT_FALSE(LvRenameTerm(variable, term, "t2"));
    EXPECT_FALSE(LvRenameTerm(variable, term, "a b"));
    // This name has 16 characters, which the general limit allows. The term has an inverse whose
    // name is derived from it, so here only 15 are accepted.
    EXPECT_FALSE(LvRenameTerm(variable, term, "sixteen_letters_"));
    EXPECT_EQ(user.TakeBoxes(), (Texts{"140/441 out", "140/27 1st 16", "140/486 t2", "140/27 a b 16", "142/460 15"}));
    EXPECT_FALSE(UndoIsAvailable(project));

    EXPECT_TRUE(LvRenameTerm(variable, term, "low"));
    // The inverse follows the new name of its term.
    EXPECT_EQ(NamesOf(variable.terms), (Texts{"low", "t2", "t3", InverseName("low")}));
}

TEST_F(Variables, SomeTermsMustStay) {
    LingVar& single = Input("single", 1);
    EXPECT_FALSE(LvDeleteTerm(single, *single.terms[0]));
    LvAddInverseTerm(single, *single.terms[0]);
    // There are two terms now, but the second is only the inverse of the first and would go with
    // it. The refusal has a message of its own.
    EXPECT_FALSE(LvDeleteTerm(single, *single.terms[0]));

    LingVar& output = Output("out", 2);
    // Deleting the other term would leave this linear shape alone on the output, which is refused.
    output.terms[1]->shape.kind = SHAPE_LINEAR_NEGATIVE;
    EXPECT_FALSE(LvDeleteTerm(output, *output.terms[0]));

    user.confirmations = true;
    // A specific answer takes precedence over the general confirmation, so the question about t2
    // gets a no.
    user.answers[452] = false;
    EXPECT_FALSE(LvDeleteTerm(output, *output.terms[1]));
    // While debugging, the deletion is refused before any question, so 452 appears only once
    // below.
    limits.debugging = true;
    EXPECT_FALSE(LvDeleteTerm(output, *output.terms[1]));
    EXPECT_EQ(user.TakeBoxes(), (Texts{"142/468", "142/470", "142/469", "141/452 t2", "142/453"}));
}

TEST_F(Variables, ACopyHasTermsOfItsOwnAndNoLiveLink) {
    LingVar& source = Input("in");
    // The link is marked as live so that the test can tell the copied address from the connection,
    // which must stay with the source.
    source.dde = {"server", "topic", "item", true, &source};
    source.terms[0]->paramStr = "port";
    const auto copy = LvCopy(source);

    EXPECT_EQ(copy->dde.item, "item");
    EXPECT_FALSE(copy->dde.connect || copy->dde.conversation);
    EXPECT_EQ(copy->terms[0]->points, source.terms[0]->points);
    EXPECT_EQ(copy->terms[0]->owner, copy.get());
    EXPECT_EQ(copy->terms[0]->paramStr, "");
}

TEST_F(Variables, FuzzyInterfacesHaveOneValuePerTerm) {
    ItfcSetMethod(Input("a", 2), ITFC_IN_FUZZY);
    Input("b");
    Output("c");
    Intermediate("d");
    Texts names;
    for (const IoValue& value : LvListIoValues(project.inputsAndOutputs()))
        names.push_back(value.Name());
    // A fuzzy input gives one value for each of its two terms, a crisp variable gives one, and the
    // intermediate gives none.
    EXPECT_EQ(names, (Texts{"a.t1", "a.t2", "b", "c"}));
}

TEST_F(Variables, TheHoverTextAppearsWhenThereIsMoreToSay) {
    LingVar& variable = Input("in");
    EXPECT_EQ(LvGetTooltip(variable, false, "P"), "");
    EXPECT_EQ(LvGetTooltip(variable, true, "P"), "in");
    ItfcSetParamStr(variable, "port", false);
    // A text of 34 characters is not taken over, and the hover text below still shows "port".
    ItfcSetParamStr(variable, std::string(34, 'x'), false);
    variable.explanation = "why";
    variable.comment = "note";
    EXPECT_EQ(LvGetTooltip(variable, false, "P"), "in (P: port)\n(why)\nnote");
}

TEST_F(Variables, LoadingRemovesTermsThatCannotBe) {
    LingVar& input = Input("in");
    LingVar& output = Output("out");
    LingVar& forced = Output("forced");
    LvAddInverseTerm(input, *input.terms[0]);
    LvAddInverseTerm(output, *output.terms[0]);
    ItfcSetMethod(forced, ITFC_OUT_FORCE);
    const RuleBlock& block = Block({&input}, {&forced, &output}, {"4>b1", "1>b4", "2>a1"});

    user.confirmations = true;
    LvListCheckLoaded(project);
    EXPECT_EQ(user.TakeBoxes(), (Texts{"141/452 " + InverseName("t1"), "144/443 out"}));
    EXPECT_EQ(PrjCountModel(project).terms, 4 + 3);
    // An input may keep its inverse term, so "4>b1" stays. The output's fourth term and the terms
    // of the forced output go, along with "1>b4" and "2>a1".
    EXPECT_EQ(RulesOf(block), Texts{"4>b1"});
    EXPECT_FALSE(UndoIsAvailable(project));
}

}  // namespace
}  // namespace qv
