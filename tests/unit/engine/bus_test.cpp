#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/bus/external_links.h"
#include "support/project_maker.h"
#include "support/test_kernel.h"
#include "support/test_project.h"

namespace qv {
namespace {

using Boxes = std::vector<std::string>;
using Messages = std::vector<unsigned>;

// A window on the bus: it notes what it gets, and may react.
struct Listener {
    // The handle is the listener's own address, which Deliver casts back, so a listener must not
    // move while the bus knows it.
    WindowHandle handle() { return reinterpret_cast<WindowHandle>(this); }
    // Empties the notes as it returns them, so that a check sees just the messages since the one
    // before.
    Messages Take() { return std::exchange(received, {}); }

    Messages received;
    // An answer of 0 leaves a message open, so the walk goes on past a listener that has no
    // reaction of its own.
    std::function<intptr_t(const BusMessage&)> react = [](const BusMessage&) { return 0; };
};

// The records travel as addresses in wParam and lParam and are filled in place by the source. Two
// of its calls are given a fixed answer here: 0 for the project information, 1 for the rule data.
intptr_t AnswerLoader(ProjectSource& source, const BusMessage& m) {
    switch (m.type) {
    case DBGM_CHECKPRJ: return source.CheckProject();
    case DBGM_GETPRJINFO: source.GetProjectInfo(BusRecord<ProjectSummary>(m.wParam)); return 0;
    case DBGM_GETLV: return source.GetLv(BusRecord<LvDescRecord>(m.wParam), static_cast<int>(m.lParam));
    case DBGM_GETRBINFO:
        return source.GetRbInfo(BusRecord<RbDescRecord>(m.wParam), BusRecord<RuleBlockQuery>(m.lParam));
    case DBGM_GETRULEGROUP:
        return source.GetRuleGroup(BusRecord<RuleGroupSize>(m.wParam), BusRecord<RuleBlockQuery>(m.lParam));
    case DBGM_GETRULEDATA: source.GetRuleData(BusRecord<RuleGroupData>(m.wParam)); return 1;
    default: return 0;
    }
}

class Bus : public testing::Test, public EngineHost {
protected:
    // Notes the message before the listener reacts, so a message that the reaction sends at once
    // is logged after the one that caused it.
    intptr_t Deliver(WindowHandle window, const BusMessage& message) override {
        Listener& listener = *reinterpret_cast<Listener*>(window);
        listener.received.push_back(message.type);
        order.push_back(&listener);
        if (&listener == &a && message.type == DBGM_CRISPVALUE)
            values.push_back(BusRecord<CrispValueRecord>(message.lParam).value);
        return listener.react(message);
    }
    void ShowBox(const EngineBox& box) override { boxes.Add(box); }
    void PassComputed() override { ++passes; }

    // Loads the project through a window that answers for it, and logs `a` on.
    void StartRun() {
        // The worksheet's non-zero answers end the walk because it has exactly the stop flag; its
        // 0 for other messages lets them pass on to `a`. A test may call this twice: the windows
        // are then still logged on, and the false from Logon is ignored.
        worksheet.react = [&](const BusMessage& message) { return AnswerLoader(source, message); };
        bus.Logon(worksheet.handle(), LOGON_STOPS_WALK);
        Send(DBGM_LOADKB);
        ASSERT_TRUE(engine.kernel().loaded());
        // `a` logs on after the load, so in a first run its notes hold none of the load's
        // messages.
        bus.Logon(a.handle(), 0);
    }
    bool Send(unsigned type, uintptr_t wParam = 0) { return bus.Send({nullptr, type, wParam}); }
    template <class Command>
    void Send(const Command& command) {
        // Callers pass temporaries, so the address is good only until this call returns. A command
        // that has to wait must have been copied by then.
        Send(Command::kMessage, reinterpret_cast<uintptr_t>(&command));
    }
    // Needs `a` on the bus and the request handled before Send returns; inside a delivery the
    // request would wait and back() would give an older value, or have none to give.
    double Y() {
        Send(GetCrispRequest{y});
        return values.back();
    }

    // The order of declaration matters: the system is built into the project, and the ids and the
    // source are taken from that project, before the engine is made.
    TestProject test;
    TwoRuleSystem system = MakeTwoRuleSystem(test.project);
    const LvId x = system.x.id;
    const LvId y = system.y.id;
    ModelSource source{test.project};
    EngineCore engine{*this};
    DebugBus& bus = engine.bus();
    Listener worksheet, a, b, c;
    std::vector<Listener*> order;
    std::vector<double> values;  // the crisp values that `a` was told
    BoxLog boxes;
    int passes = 0;
};

TEST_F(Bus, WalksTheWindowsInOrderUntilOneWithExactlyTheStopFlagAnswers) {
    for (Listener* listener : {&worksheet, &a, &b, &c})
        listener->react = [](const BusMessage&) { return 1; };
    // `c` goes to the front although it logs on last. Its answer does not end the walk, since its
    // flags are more than the stop flag; the worksheet's does, so `b` is not reached.
    EXPECT_TRUE(bus.Logon(a.handle(), 0));
    EXPECT_TRUE(bus.Logon(worksheet.handle(), LOGON_STOPS_WALK));
    EXPECT_TRUE(bus.Logon(b.handle(), LOGON_STOPS_WALK));
    EXPECT_TRUE(bus.Logon(c.handle(), LOGON_STOPS_WALK | LOGON_FIRST));
    EXPECT_FALSE(bus.Logon(a.handle(), 0));

    EXPECT_TRUE(Send(0x10000 | DBGM_REFRESH));
    EXPECT_EQ(std::exchange(order, {}), (std::vector{&c, &a, &worksheet}));
    EXPECT_TRUE(bus.Logoff(b.handle()));
    EXPECT_FALSE(bus.Logoff(b.handle()));
    // The first field is the sender, which does not get its own message. With `b` gone too, no
    // window is left that could end the walk, hence false.
    EXPECT_FALSE(bus.Send({worksheet.handle(), DBGM_REFRESH}));
    EXPECT_FALSE(Send(DBGM_QUEUEDONE)) << "only the bus itself sends this";
    EXPECT_EQ(order, (std::vector{&c, &a}));
}

// While `a` is being served, the list loses `a` and `b` and gains the worksheet. The same walk
// must still find `c`, leave out `b` and reach the newcomer.
TEST_F(Bus, SurvivesWindowsThatComeAndGoInsideADelivery) {
    a.react = [&](const BusMessage&) {
        bus.Logoff(a.handle());
        bus.Logoff(b.handle());
        bus.Logon(worksheet.handle(), 0);
        return 0;
    };
    for (Listener* listener : {&a, &b, &c})
        bus.Logon(listener->handle(), 0);
    Send(DBGM_REFRESH);
    EXPECT_EQ(order, (std::vector{&a, &c, &worksheet}));
}

// `a` answers 1 but has no stop flag, so DBGM_CHECKPRJ counts as unanswered and the load ends
// there.
TEST_F(Bus, ALoadThatNobodyAnswersFails) {
    bus.Logon(a.handle(), 0);
    a.react = [](const BusMessage&) { return 1; };
    Send(DBGM_LOADKB);
    EXPECT_EQ(a.Take(), (Messages{DBGM_LOADKB, DBGM_CHECKPRJ, DBGM_QUEUEDONE}));
}

TEST_F(Bus, ComputesOnceForAChangeWhenAValueIsAskedFor) {
    StartRun();
    // With x at 25 the rules fire at 0.75 and 0.25 for the terms at 20 and 80: 0.75 * 20 + 0.25 *
    // 80 = 35. After a load x is 0, which gives 20.
    Send(SetCrispCommand{{{x, 25}}});
    Send(DBGM_ENDCHANGE);
    EXPECT_EQ(a.Take(), (Messages{DBGM_SETCRISP, DBGM_QUEUEDONE, DBGM_ENDCHANGE, DBGM_CHANGEDONE, DBGM_QUEUEDONE}));
    EXPECT_NEAR(Y(), 35, 0.1);
    // The pass comes between the request and its answer, not with the change. The two requests
    // that follow find nothing changed and cause no other pass.
    EXPECT_EQ(a.Take(), (Messages{DBGM_GETCRISP, DBGM_COMPUTED, DBGM_CRISPVALUE}));
    Send(GetFuzzyRequest{y, 2});
    Send(GetXComRequest{y, 2});
    EXPECT_EQ(a.Take(), (Messages{DBGM_GETFUZZY, DBGM_FUZZYVALUES, DBGM_GETXCOM, DBGM_XCOMVALUES}));
    EXPECT_EQ(passes, 1);

    Send(DBGM_ENDRUN);
    StartRun();
    EXPECT_NEAR(Y(), 20, 0.1) << "a new load is a change, too";
}

TEST_F(Bus, RunsEveryKindOfChange) {
    StartRun();
    Send(SetCrispCommand{{{x, 25}}});
    // The project is kept in step with the command because the reload further down reads the rules
    // from it again.
    system.block.rules[0].dos = 0.5;
    Send(EditRuleCommand{EDITRULE_DOS, 0, 0, 0.5});
    // The first rule now counts half: (0.375 * 20 + 0.25 * 80) / 0.625 = 44.
    EXPECT_NEAR(Y(), 44, 0.1);
    // The terms keep their codes, 200 and 800, now out of 2000. On the new range up to 1000 they
    // lie at 100 and 400, which gives 220.
    Send(SetRangeCommand{y, 0, 1000, 0, 2000, 7});
    EXPECT_NEAR(Y(), 220, 0.5);
    // From here the strongest term alone decides: 0.375 beats 0.25, so 100. Its new peak at code
    // 600 of 2000 makes that 300; at a support of 0.25 it falls to 0.1875 and the other term wins
    // with 400.
    Send(SetDefuzzCommand{y, ITFC_OUT_MOM});
    EXPECT_NEAR(Y(), 100, 0.5);
    Send(SetTermPointsCommand{y, 0, {{0, 0}, {600, 65535}, {2000, 0}}});
    EXPECT_NEAR(Y(), 300, 0.5);
    system.block.rules[0].dos = 0.25;
    Send(DBGM_RELOADRB, 0);
    EXPECT_NEAR(Y(), 400, 0.5);
    Send(SetDefuzzCommand{x, ITFC_IN_FUZZY});
    // No rule fires any more, so the output falls back to the default 7 that came with the range.
    Send(SetFuzzyCommand{x, {{0, 0.0}, {1, 0.0}}});
    EXPECT_EQ(Y(), 7);
    system.block.aggregation = {AGGR_GAMMA, 0.5};
    Send(SetInferenceCommand{0, {AGGR_GAMMA, 0.5}});
    EXPECT_EQ(engine.kernel().tables().ruleBlocks[0].compiled.methodState, QV_OP_GAMMAPROD);
    EXPECT_EQ(boxes.Take(), Boxes{});
}

TEST_F(Bus, RefusesACommandWithoutItsRecordOrWithTooManyValues) {
    StartRun();
    Send(DBGM_SETCRISP, 0);
    // 101 entries are refused as a whole: had x become 100, the result below would be 80 and not
    // 20.
    Send(SetCrispCommand{std::vector<SetCrispCommand::Entry>(101, {x, 100})});
    EXPECT_EQ(boxes.Take(), Boxes{"350/376 100"});
    EXPECT_NEAR(Y(), 20, 0.1);
}

TEST_F(Bus, KeepsItsOwnCopiesOfAnyNumberOfWaitingMessagesInOrder) {
    StartRun();
    constexpr int kCount = 1000;
    // Each record is gone before its message is delivered, so the right values can come only from
    // copies. The second loop sends the values itself, up to 199.9, past the range of x.
    b.react = [&](const BusMessage& message) {
        for (int i = 0; message.type == DBGM_RULESTATISTICS && i < kCount; ++i) {
            Send(SetCrispCommand{{{x, i / 10.0}}});
            Send(GetCrispRequest{x});
        }
        for (int i = kCount; message.type == DBGM_CHANGEDONE && i < 2 * kCount; ++i) {
            const CrispValueRecord record = {x, i / 10.0};
            bus.Send({nullptr, DBGM_CRISPVALUE, 0, reinterpret_cast<intptr_t>(&record)});
        }
        return 0;
    };
    // `b` hears the outer message before `a` does, so what it sends must not overtake that message
    // on its way to `a`.
    bus.Logon(b.handle(), LOGON_FIRST);
    Send(DBGM_RULESTATISTICS, 1);
    EXPECT_EQ(a.received.front(), DBGM_RULESTATISTICS);
    EXPECT_EQ(std::ranges::count(a.Take(), DBGM_QUEUEDONE), 1);
    Send(DBGM_CHANGEDONE);
    EXPECT_EQ(a.received.front(), DBGM_CHANGEDONE);

    ASSERT_EQ(values.size(), 2u * kCount);
    for (int i = 0; i < 2 * kCount; ++i)
        ASSERT_NEAR(values[i], i / 10.0, 1e-9);
}

TEST_F(Bus, AnExclusiveWindowAloneGetsTheValues) {
    StartRun();
    // `b` never logs on; being exclusive is enough to get the values. `c` is refused while `b`
    // holds the place, and nullptr frees it.
    EXPECT_TRUE(bus.SetExclusive(b.handle()));
    EXPECT_FALSE(bus.SetExclusive(c.handle()));
    Send(SetCrispCommand{{{x, 25}}});
    Send(GetCrispRequest{y});
    Send(DBGM_ENDCHANGE);
    EXPECT_EQ(a.Take(), (Messages{DBGM_QUEUEDONE, DBGM_COMPUTED}));
    EXPECT_EQ(b.Take(), (Messages{DBGM_CRISPVALUE, DBGM_CHANGEDONE}));
    EXPECT_TRUE(bus.SetExclusive(nullptr));
    EXPECT_NEAR(Y(), 35, 0.1);
}

// As in batch mode, which does all its work while the debug window handles DBGM_KBLOADED.
TEST_F(Bus, AWholeRunMayPassInsideTheDeliveryOfItsLoad) {
    StartRun();
    double result = 0;
    b.react = [&](const BusMessage& message) {
        if (message.type != DBGM_KBLOADED)
            return 0;
        // These direct calls work at once, so `result` is there although the request sent below
        // has to wait for the delivery to end.
        engine.kernel().SetCrispValue(x, 25);
        engine.FuzzyTask(false);
        ExternalLinks(engine).ExtLinkGetCrispValue(EXTLINK_BY_ID, y, result, true);
        Send(GetCrispRequest{y});
        Send(DBGM_ENDRUN);
        return 0;
    };
    bus.Logon(b.handle(), LOGON_FIRST);
    bus.Logon(c.handle(), LOGON_AUTO_LOGOFF);
    bus.Send({b.handle(), DBGM_LOADKB});

    EXPECT_NEAR(result, 35, 0.1);
    EXPECT_TRUE(values.empty()) << "the end of a run drops the values that wait";
    EXPECT_EQ(std::ranges::count(a.received, DBGM_ENDRUN), 1);
    EXPECT_EQ(std::ranges::count(c.received, DBGM_ENDRUN), 0);
    EXPECT_EQ(boxes.Take(), Boxes{});
    // Otherwise the reaction of `b` would also end the next run as soon as it is loaded.
    bus.Logoff(b.handle());
    StartRun();
    EXPECT_NEAR(Y(), 20, 0.1);
}

TEST_F(Bus, AResetLetsCommandsRunAlthoughAnEarlierOneIsStillBeingDelivered) {
    StartRun();
    b.react = [&](const BusMessage& message) {
        if (message.type == DBGM_NOOPERATION) {
            // Without the reset the request would wait until this delivery is over, and no value
            // would be there yet.
            EXPECT_TRUE(Send(DBGM_RESETQUEUE));
            Send(GetCrispRequest{y});
            EXPECT_EQ(values.size(), 1u);
        }
        return 0;
    };
    bus.Logon(b.handle(), 0);
    Send(DBGM_NOOPERATION);
    Send(GetCrispRequest{y});
    EXPECT_EQ(values.size(), 2u);
}

TEST_F(Bus, TheKernelHasTheOptionsBeforeTheWindowsHearOfThem) {
    a.react = [&](const BusMessage&) {
        EXPECT_EQ(engine.kernel().settings().options.baseType, BTYPE_8_BIT);
        return 0;
    };
    bus.Logon(a.handle(), 0);
    const ShellOptions options = {.baseType = BTYPE_8_BIT};
    bus.Send({nullptr, DBGM_SETOPTIONS, 1, reinterpret_cast<intptr_t>(&options)});
    // Also proves that the check inside the reaction has run.
    EXPECT_EQ(a.Take(), Messages{DBGM_SETOPTIONS});
}

TEST_F(Bus, OutsideClientsNameVariablesByIdOrByIndex) {
    LingVar& between = AddVariable(test.project, "M", ITFC_KIND_NONE);
    between.min = -5;
    between.max = 7.5;
    AddEvenTerms(between, 2);
    StartRun();
    ExternalLinks links(engine);

    int number = -1;
    int16_t kind = 0;
    EXPECT_TRUE(links.ExtLinkGetLvIndex("Y", EXTLINK_BY_INDEX, number, kind));
    EXPECT_EQ(std::pair(number, kind), std::pair(1, int16_t{'o'}));
    EXPECT_TRUE(links.ExtLinkIndexConversion(1, EXTLINK_BY_ID, number));
    EXPECT_EQ(number, y);
    EXPECT_FALSE(links.ExtLinkGetLvIndex("y", EXTLINK_BY_ID, number, kind));
    EXPECT_FALSE(links.ExtLinkGetLvIndex("M", EXTLINK_BY_ID, number, kind));

    double degrees[2] = {-1, -1};
    // Index 0 is X, and 250 is cut to the upper end of its range.
    EXPECT_TRUE(links.ExtLinkSetCrispValue(EXTLINK_BY_INDEX, 0, 250));
    EXPECT_EQ(values, std::vector{100.0});
    engine.FuzzyTask(false);
    // Number 1 asks for the second term alone, which lands in degrees[0] and leaves degrees[1] as
    // it was. Number 2, the count of terms, asks for both.
    EXPECT_TRUE(links.ExtLinkGetFuzzyValues(EXTLINK_BY_ID, y, 1, degrees, false));
    EXPECT_EQ(std::pair(degrees[0], degrees[1]), std::pair(1.0, -1.0));
    EXPECT_TRUE(links.ExtLinkGetFuzzyValues(EXTLINK_BY_ID, y, 2, degrees, false));
    EXPECT_EQ(std::pair(degrees[0], degrees[1]), std::pair(0.0, 1.0));

    double value = 0;
    // At x = 100 only the second rule fires; with its support at 0 none does, and Y takes its
    // default of 50.
    engine.kernel().SetDoS(0, 1, 0);
    engine.FuzzyTask(false);
    EXPECT_EQ(links.ExtLinkGetCrispValue(EXTLINK_BY_ID, x, value, false), EXTLINK_VALUE);
    EXPECT_EQ(links.ExtLinkGetCrispValue(EXTLINK_BY_ID, y, value, false), EXTLINK_DEFAULT);
    EXPECT_EQ(value, 50);

    // Any variable has a range, an intermediate one too.
    double min = 0;
    double max = 0;
    EXPECT_TRUE(links.ExtLinkGetRange(EXTLINK_BY_ID, between.id, min, max));
    EXPECT_EQ(std::pair(min, max), std::pair(-5.0, 7.5));
    EXPECT_TRUE(links.ExtLinkGetRange(EXTLINK_BY_INDEX, 1, min, max));
    EXPECT_EQ(std::pair(min, max), std::pair(0.0, 100.0));
    EXPECT_FALSE(links.ExtLinkGetRange(EXTLINK_BY_INDEX, 3, min, max));
    EXPECT_FALSE(links.ExtLinkSetFuzzyValue(EXTLINK_BY_INDEX, 3, 0, 1));
    EXPECT_FALSE(links.ExtLinkSetCrispValue(3, x, 0));
    EXPECT_EQ(boxes.Take(), (Boxes{"350/370 3", "350/370 3"}));
}

}  // namespace
}  // namespace qv
