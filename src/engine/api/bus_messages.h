// The debug bus: message numbers and the records that travel with them.
//
// A logged-on window receives every bus message as a window message of the same number. A record always stays its
// sender's: where a message has to wait in a queue, the bus keeps a copy, which receivers may read while they handle
// the message. So a record on the sender's stack will do.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/api/fuzzy_types.h"

struct HWND__;

namespace qv {

// The same type as HWND, for headers that must do without <windows.h>.
using WindowHandle = HWND__*;

// Flags of DBGControlLogonWindow.
constexpr uint32_t LOGON_STOPS_WALK = 1;   // a nonzero answer hides the message from later windows; only on its own
constexpr uint32_t LOGON_AUTO_LOGOFF = 2;  // logged off at DBGM_ENDRUN and at the end of the session
constexpr uint32_t LOGON_FIRST = 4;        // ahead of the windows that are logged on already

// Numbers in this range go over the bus when an outside client sends them (ExtLinkSendMessage).
constexpr unsigned DBGM_FIRST = 11024;
constexpr unsigned DBGM_LAST = 22023;

// Notifications, delivered at once. The loader's questions and their records are in loader_records.h.
constexpr unsigned DBGM_GETRULEDATA = 11025;   // wParam: RuleGroupData*
constexpr unsigned DBGM_GETNEXTITFC = 11026;   // wParam: ItfcDescRecord*; lParam: low word nonzero restarts the walk
constexpr unsigned DBGM_GETRBINFO = 11027;     // wParam: RbDescRecord*; lParam: const RuleBlockQuery*
constexpr unsigned DBGM_GETRULEGROUP = 11028;  // wParam: RuleGroupSize*; lParam: const RuleBlockQuery*
constexpr unsigned DBGM_GETLV = 11029;         // wParam: LvDescRecord*; lParam: GETLV_ flags
constexpr unsigned DBGM_GETPRJINFO = 11030;    // wParam: ProjectSummary*
constexpr unsigned DBGM_CHECKPRJ = 11031;      // a nonzero answer allows the load
constexpr unsigned DBGM_COMPUTED = 11032;
constexpr unsigned DBGM_SETRULEDOS = 11052;   // wParam: RULEDOS_ form; lParam: const RuleDosRecord*
constexpr unsigned DBGM_SETTERMS = 11053;     // wParam: redraw; lParam: const TermUpdateRecord*
constexpr unsigned DBGM_REFRESH = 11054;      // wParam: nonzero to refresh
constexpr unsigned DBGM_SAVEPRJCOPY = 11060;  // wParam: PRJCOPY_ form

// Window messages, delivered one after the other, or at once to the exclusive window alone.
constexpr unsigned DBGM_CRISPVALUE = 11035;   // lParam: const CrispValueRecord*
constexpr unsigned DBGM_FUZZYVALUES = 11036;  // lParam: const TermValuesRecord*, degrees 0..1
constexpr unsigned DBGM_XCOMVALUES = 11040;   // lParam: const TermValuesRecord*, peaks in code units
constexpr unsigned DBGM_KBLOADED = 11048;
constexpr unsigned DBGM_CHANGEFAILED =
    11050;  // wParam: from the serial link, the values of a telegram that did not fit
constexpr unsigned DBGM_CHANGEDONE = 11051;

// Kernel commands, run one after the other. The windows see each before it runs.
constexpr unsigned DBGM_SETCRISP = 11057;       // wParam: const SetCrispCommand*
constexpr unsigned DBGM_SETTERMPOINTS = 11058;  // wParam: const SetTermPointsCommand*
constexpr unsigned DBGM_SETINFERENCE = 11059;   // wParam: const SetInferenceCommand*
constexpr unsigned DBGM_EDITRULE = 11061;       // wParam: const EditRuleCommand*
constexpr unsigned DBGM_SETRANGE = 11062;       // wParam: const SetRangeCommand*
constexpr unsigned DBGM_SETDEFUZZ = 11063;      // wParam: const SetDefuzzCommand*
constexpr unsigned DBGM_LOADKB = 11064;
constexpr unsigned DBGM_SETFUZZY = 11066;        // wParam: const SetFuzzyCommand*
constexpr unsigned DBGM_RELOADRB = 11067;        // wParam: the rule block's number
constexpr unsigned DBGM_RULESTATISTICS = 11068;  // wParam: 1 on, 0 off; only the windows act on it
constexpr unsigned DBGM_GETCRISP = 11087;        // wParam: const GetCrispRequest*; answer: DBGM_CRISPVALUE
constexpr unsigned DBGM_GETXCOM = 11088;         // wParam: const GetXComRequest*; answer: DBGM_XCOMVALUES
constexpr unsigned DBGM_GETFUZZY = 11089;        // wParam: const GetFuzzyRequest*; answer: DBGM_FUZZYVALUES
constexpr unsigned DBGM_NOOPERATION = 11105;
constexpr unsigned DBGM_ENDCHANGE = 11106;  // answer: DBGM_CHANGEDONE or DBGM_CHANGEFAILED

// Messages with a handling of their own.
constexpr unsigned DBGM_RESETQUEUE = 11055;  // wParam: the requested debug mode
constexpr unsigned DBGM_ENDRUN = 11056;
constexpr unsigned DBGM_SETOPTIONS = 11065;   // wParam: nonzero when the codes may have changed; lParam: ShellOptions*
constexpr unsigned DBGM_MODECHANGED = 11076;  // wParam: the new debug mode
constexpr unsigned DBGM_QUEUEDONE = 11077;    // sent by the bus itself when the commands have run

// The record that a message parameter points to: BusRecord<CrispValueRecord>(lParam).
template <class Record, class Parameter>
Record& BusRecord(Parameter parameter) {
    return *reinterpret_cast<Record*>(parameter);
}

// ---- Kernel commands. SendCommand (executer.h) sends any of them under its kMessage.

struct SetCrispCommand {
    static constexpr unsigned kMessage = DBGM_SETCRISP;
    static constexpr unsigned kMaxValues = 100;  // a longer command is refused: send several
    struct Entry {
        LvId lvId = 0;
        double value = 0;  // base units
    };
    std::vector<Entry> values;
};

struct SetFuzzyCommand {
    static constexpr unsigned kMessage = DBGM_SETFUZZY;
    struct Entry {
        int termIndex = 0;  // 0-based
        double degree = 0;
    };
    LvId lvId = 0;
    std::vector<Entry> degrees;
};

struct SetTermPointsCommand {
    static constexpr unsigned kMessage = DBGM_SETTERMPOINTS;
    LvId lvId = 0;
    int termIndex = 0;  // 0-based
    std::vector<TermPoint> points;
    TermShape shape;
};

struct SetInferenceCommand {
    static constexpr unsigned kMessage = DBGM_SETINFERENCE;
    int blockNumber = 0;
    RuleOperators operators;
};

enum RuleEditKind : uint8_t {
    EDITRULE_DOS = 1,
    EDITRULE_CONCLUSION = 2,
    EDITRULE_ALL = 3,
};

struct EditRuleCommand {
    static constexpr unsigned kMessage = DBGM_EDITRULE;
    RuleEditKind kind = EDITRULE_ALL;
    int blockNumber = 0;
    int ruleNumber = 0;       // the rule's index in its table
    double dos = 0;           // EDITRULE_DOS
    TermRef conclusion = {};  // EDITRULE_CONCLUSION
};

struct SetRangeCommand {
    static constexpr unsigned kMessage = DBGM_SETRANGE;
    LvId lvId = 0;
    double min = 0;
    double max = 0;
    uint16_t minDef = 0;
    uint16_t maxDef = 0;
    double defaultValue = 0;
};

struct SetDefuzzCommand {
    static constexpr unsigned kMessage = DBGM_SETDEFUZZ;
    LvId lvId = 0;
    ItfcMethod method = ITFC_METHOD_NONE;
};

struct GetCrispRequest {
    static constexpr unsigned kMessage = DBGM_GETCRISP;
    LvId lvId = 0;
};

struct GetXComRequest {
    static constexpr unsigned kMessage = DBGM_GETXCOM;
    LvId lvId = 0;
    int termCount = 0;
};

struct GetFuzzyRequest {
    static constexpr unsigned kMessage = DBGM_GETFUZZY;
    LvId lvId = 0;
    int termCount = 0;
};

// ---- Values. Outside clients send and read these too, so their layouts are fixed.

struct CrispValueRecord {
    LvId lvId = 0;
    double value = 0;   // base units
    int32_t valid = 0;  // 0: no rule fired and the value is the default
};

struct TermValuesRecord {
    static constexpr int kCapacity = 64;
    LvId lvId = 0;
    uint8_t count = 0;
    double values[kCapacity] = {};
};

// ---- What a learning client reports.

constexpr unsigned RULEDOS_SET = 0;
constexpr unsigned RULEDOS_SET_AND_SHOW = 1;
constexpr unsigned RULEDOS_REFRESH = 2;

struct RuleDosRecord {
    uint8_t refresh = 0;
    uint16_t blockNumber = 0;
    int32_t ruleIndex = 0;
    double dos = 0;
};

constexpr uint8_t TERMUPDATE_LEFT_SHOULDER = 1;
constexpr uint8_t TERMUPDATE_RIGHT_SHOULDER = 2;  // any other type is a triangle

// Up to three neighbouring terms; entry i takes its corners from corners[i..i + 2].
struct TermUpdateRecord {
    uint16_t lvId = 0;
    uint8_t reserved1[6] = {};
    int32_t termIndexes[3] = {-1, -1, -1};  // -1: entry not used
    double corners[5] = {};                 // base codes
    uint8_t reserved2 = 0;
    uint8_t types[3] = {};
};

constexpr unsigned PRJCOPY_MAX = 1;
constexpr unsigned PRJCOPY_AVG = 2;

static_assert(sizeof(CrispValueRecord) == 24 && sizeof(TermValuesRecord) == 520);
static_assert(sizeof(RuleDosRecord) == 16 && sizeof(TermUpdateRecord) == 72);

}  // namespace qv
