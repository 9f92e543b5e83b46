// executer.dll, loaded into this process as any client would load it.
#include "base/text.h"
#include "engine/api/executer.h"
#include "model/records/project_source.h"
#include "platform/win/window.h"
#include "support/project_maker.h"
#include "support/test_project.h"
#include "system/harness/system_test.h"

namespace qv::test {
namespace {

class Library : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        module_.reset(
            LoadLibraryExA((ShippedFolder() + "executer.dll").c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
        ASSERT_TRUE(module_);
        ASSERT_TRUE(engine_.Bind([&](int ordinal) { return Export(ordinal); }));
    }

    FARPROC Export(int ordinal) const { return GetProcAddress(module_.get(), MAKEINTRESOURCEA(ordinal)); }

    std::string NodeText() const {
        return reinterpret_cast<const char*>(engine_.TSProjectMessage(PRJMSG_ONLINENODETEXT, 0));
    }

    UniqueModule module_;
    ExecuterTable engine_;
};

// Add-ons are built against these numbers, so they are spelled out here a second time.
TEST_F(Library, KeepsItsOrdinals) {
    const std::pair<int, const char*> runs[] = {
        {5, "LoadKB"},
        {8, "SetBaseVarRange SetTargetBaseVarRange SetDefault SetTermPoints GetXCoMValues"},
        {14, "SetInference"},
        {16, "GetCrispValue GetFuzzyValues GetAggrComp SetCrispValue SetDefuzzification SetFuzzyValue"},
        {27, "FuzzyTask ExitFuzzyTask"},
        {30, "endCI"},
        {46,
         "TSCheckTraceBufferSize TSStartTrace TSStopTrace TSGetTraceInfo TSGetTraceBuffer TSGetSysCapability "
         "TSGetSysRestriction TSCheckShape TSCheckDoS TSCheckAggrComp TSModifyMainMenu TSEvaluateCommand "
         "TSGetShellName TSCheckIOMapping TSInit TSGetFuzzification TSGetShapePeak"},
        {71,
         "TSnose TSTransfer TSSetGlobalOptions TSParserEvent1 TSParserEvent2 TSProjectMessage "
         "TSConfigTrPlotComputation TSComputeTrPlot TSSerialLink TSConfig3DPlot TSCompute3DPlot TSComputeMinGrid "
         "TSGetDefuzPolygon TSInitTerminalPage TSOnline"},
        {90,
         "ExtLinkGetLvIndex ExtLinkGetCrispValue ExtLinkSetCrispValue ExtLinkSetDoS ExtLinkSendMessage "
         "ExtLinkNeuroChange4PMBF ExtLinkGetRange ExtLinkGetTermIndex ExtLinkGetFuzzyValues ExtLinkSetFuzzyValue "
         "ExtLinkIndexConversion"},
        {150, "MCUGetSortedITFC"},
        {201,
         "DBGControlStartSession DBGControlEndSession DBGControlSendMessage DBGControlLogonWindow "
         "DBGControlLogoffWindow DBGControlSetExclusive"},
    };
    for (auto [ordinal, names] : runs) {
        for (const std::string& name : Split(names, " ")) {
            EXPECT_NE(Export(ordinal), nullptr) << name;
            EXPECT_EQ(GetProcAddress(module_.get(), name.c_str()), Export(ordinal++)) << name;
        }
        EXPECT_EQ(Export(ordinal), nullptr) << ordinal;
    }
}

TEST_F(Library, AppendsTheProjectsStampToASavedFile) {
    const std::string path = WriteWorkFile("A.QVL", "text");
    EXPECT_TRUE(engine_.TSnose(NOSE_OPENED, path.c_str()));
    EXPECT_TRUE(engine_.TSnose(NOSE_SAVED, WorkPath("MISSING.QVL").c_str()));
    EXPECT_TRUE(engine_.TSnose(NOSE_SAVED, path.c_str()));
    EXPECT_EQ(ReadWorkFile("A.QVL"), "text\r\nONLINE {\r\n  TIMESTAMP = ?;\r\n}  /* ONLINE */");

    engine_.TSParserEvent1(PARSEREVENT_TIMESTAMP, "20240229231505UT");
    engine_.TSProjectMessage(PRJMSG_LOADED, 0);
    engine_.TSProjectMessage(PRJMSG_PRJNAME, reinterpret_cast<intptr_t>("OLD (A_1) CRANE"));
    EXPECT_EQ(NodeText(), "OLD_A_1_ - 23:15:05 02/29/2024");
    engine_.TSProjectMessage(PRJMSG_MODIFIED, 0);
    EXPECT_NE(NodeText(), "OLD_A_1_ - 23:15:05 02/29/2024");

    engine_.TSParserEvent1(PARSEREVENT_TIMESTAMP, "20230229231505UT");
    engine_.TSnose(NOSE_COPY_SAVED, path.c_str());
    EXPECT_TRUE(engine_.TSEvaluateCommand(CMD_QUERYTIMESTAMP, nullptr)) << "a copy is not the project's file";
    engine_.TSnose(NOSE_SAVED, path.c_str());
    EXPECT_FALSE(engine_.TSEvaluateCommand(CMD_QUERYTIMESTAMP, nullptr));
}

std::vector<std::pair<HWND, UINT>> received;

LRESULT CALLBACK NoteMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_USER)
        received.emplace_back(window, message);
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(Library, SendsAClientsMessagesOverTheBusOrToTheFrame) {
    UtRegisterClass({.lpfnWndProc = NoteMessage, .lpszClassName = "Listener"});
    const Unique<HWND, DestroyWindow> frame(UtCreateWindow("Listener", "", WS_POPUP, {}, nullptr));
    const HWND client = UtCreateWindow("Listener", "", WS_CHILD, {}, frame.get());
    engine_.TSInit(client);
    engine_.DBGControlLogonWindow(client, 0);

    const auto send = FindExport<int (*)(unsigned, uintptr_t, intptr_t)>(module_.get(), "ExtLinkSendMessage");
    for (unsigned message : {DBGM_FIRST - 1, DBGM_FIRST, DBGM_REFRESH, DBGM_LAST, DBGM_LAST + 1})
        send(message, 0, 0);
    EXPECT_EQ(received, (decltype(received){
                            {frame.get(), DBGM_FIRST - 1}, {client, DBGM_REFRESH}, {frame.get(), DBGM_LAST + 1}}));
}

// Answers the loader's questions, as the project tree and the worksheet do.
class ProjectWindow final : public Window {
public:
    struct Params {
        Project* project;
    };
    explicit ProjectWindow(const Params& params) : source_(*params.project) {}

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        const auto query = [&] { return BusRecord<RuleBlockQuery>(lParam); };
        switch (message) {
        case DBGM_CHECKPRJ: return source_.CheckProject();
        case DBGM_GETPRJINFO: source_.GetProjectInfo(BusRecord<ProjectSummary>(wParam)); return 1;
        case DBGM_GETLV: return source_.GetLv(BusRecord<LvDescRecord>(wParam), static_cast<int>(lParam));
        case DBGM_GETRBINFO: return source_.GetRbInfo(BusRecord<RbDescRecord>(wParam), query());
        case DBGM_GETRULEGROUP: return source_.GetRuleGroup(BusRecord<RuleGroupSize>(wParam), query());
        case DBGM_GETRULEDATA: source_.GetRuleData(BusRecord<RuleGroupData>(wParam)); return 1;
        default: return Default(message, wParam, lParam);
        }
    }

    ModelSource source_;
};

TEST_F(Library, LoadsAProjectOverTheBusAndFollowsItsChanges) {
    TestProject test;
    test.project.options.baseType = BTYPE_16_BIT;
    const TwoRuleSystem system = MakeTwoRuleSystem(test.project);
    const LvId x = system.x.id, y = system.y.id;
    const ProjectWindow::Params params = {&test.project};
    UtRegisterClass({.lpfnWndProc = Window::Procedure<ProjectWindow>, .lpszClassName = "Project"});
    const Unique<HWND, DestroyWindow> window(UtCreateWindow("Project", "", WS_POPUP, {}, nullptr, 0, &params));
    engine_.DBGControlLogonWindow(window.get(), LOGON_STOPS_WALK);
    engine_.TSSetGlobalOptions(&test.project.options);
    engine_.DBGControlSendMessage(DBGM_LOADKB, nullptr, 0, 0);

    const auto expectResult = [&](int answer, double expected) {
        double value = 0;
        engine_.SendCommand(nullptr, GetCrispRequest{y});
        EXPECT_EQ(engine_.ExtLinkGetCrispValue(EXTLINK_BY_ID, y, &value, false), answer) << expected;
        EXPECT_NEAR(value, expected, 0.1);
    };
    const auto editDos = [&](int rule, double dos) {
        system.block.rules[rule].dos = dos;
        engine_.SendCommand(nullptr, EditRuleCommand{EDITRULE_DOS, 0, rule, dos});
    };
    engine_.SendCommand(nullptr, SetCrispCommand{{{x, 25}}});
    expectResult(EXTLINK_VALUE, 35);
    engine_.SendCommand(nullptr, SetDefuzzCommand{y, ITFC_OUT_MOM});
    expectResult(EXTLINK_VALUE, 20);
    engine_.SendCommand(nullptr, SetDefuzzCommand{y, ITFC_OUT_COM});
    editDos(0, 0.5);
    expectResult(EXTLINK_VALUE, 44);

    const TermRef low = {x, 1};
    const AggrCompQuery query = {&low, &system.block.rules[0].dos};
    double degrees[2] = {};
    EXPECT_TRUE(engine_.GetAggrComp(AGGRCOMP_RULE_VALUES, 0, 1, 1, &query, degrees));
    EXPECT_NEAR(degrees[0], 0.75, 1e-4);
    EXPECT_NEAR(degrees[1], 0.375, 1e-4);

    editDos(0, 0);
    editDos(1, 0);
    expectResult(EXTLINK_DEFAULT, 50);
    engine_.DBGControlSendMessage(DBGM_ENDRUN, nullptr, 0, 0);
    EXPECT_FALSE(engine_.SetCrispValue(x, 0));
}

}  // namespace
}  // namespace qv::test
