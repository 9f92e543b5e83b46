/*
 * Joins the kernel to the debug bus, in both directions. Commands come in through Dispatch, which
 * keeps the results fresh and then picks a Run overload by the type of the record. Answers go out
 * as bus messages that carry the address of a record. The dirty_ flag links the two: a command
 * that may alter results sets it, and the next value request clears it and pays for one pass.
 */
#include "engine/bus/engine_core.h"

#include "resources/ids/engine.h"

namespace qv {
namespace {

// Works by exclusion, so a type not named here counts as a change. For such a type the worst
// result is one pass too many, not a stale value.
bool ChangesResults(unsigned type) {
    return !IsValueRequest(type) && type != DBGM_ENDCHANGE && type != DBGM_RULESTATISTICS && type != DBGM_NOOPERATION;
}

}  // namespace

// The members are built in the order the class declares them, and each needs the one before:
// source_ takes bus_, and kernel_ takes source_. The lambda holds the host by reference, so the
// host must outlive this object.
EngineCore::EngineCore(EngineHost& host)
    : host_(host),
      bus_([&host](WindowHandle window, const BusMessage& message) { return host.Deliver(window, message); }, *this),
      source_(bus_),
      kernel_(host, source_) {}

bool EngineCore::LoadKB() {
    // Set before the load is tried, so the results count as stale after a failed load too.
    dirty_ = true;
    if (!kernel_.LoadKB())
        return false;
    bus_.Send({nullptr, DBGM_KBLOADED});
    return true;
}

bool EngineCore::FuzzyTask(bool notify) {
    kernel_.FuzzyTask();
    // The pass has already run here, whatever `notify` says. The result is true only if the
    // message was sent and Send returned true.
    return notify && kernel_.loaded() && bus_.Send({nullptr, DBGM_COMPUTED});
}

template <class Record>
bool EngineCore::Announce(unsigned type, const std::optional<Record>& record) {
    // The address points into the caller's temporary, which is gone once Announce has returned. An
    // empty optional sends nothing.
    if (record)
        bus_.Send({nullptr, type, 0, reinterpret_cast<intptr_t>(&*record)});
    return record.has_value();
}

bool EngineCore::GetCrispValue(LvId id) {
    return Announce(DBGM_CRISPVALUE, kernel_.GetCrispValue(id));
}

bool EngineCore::GetFuzzyValues(LvId id, int termCount) {
    return Announce(DBGM_FUZZYVALUES, kernel_.GetFuzzyValues(id, termCount));
}

bool EngineCore::GetXCoMValues(LvId id, int termCount) {
    return Announce(DBGM_XCOMVALUES, kernel_.GetXCoMValues(id, termCount));
}

bool EngineCore::endCI() {
    // Read once, before the windows hear of it, so the message and the return value agree.
    const bool applied = kernel_.changeApplied();
    bus_.Send({nullptr, applied ? DBGM_CHANGEDONE : DBGM_CHANGEFAILED});
    return applied;
}

void EngineCore::EndRun() {
    kernel_.ExitFuzzyTask();
}

void EngineCore::SetOptions(const ShellOptions& options) {
    ShellOptions& own = kernel_.settings().options;
    own = options;
    // Ends the text even if the options came with an array filled to its last element.
    own.channelLibrary[std::size(own.channelLibrary) - 1] = 0;
    host_.OptionsChanged(own);
}

void EngineCore::Dispatch(const BusMessage& command, const DbgValueBuffer& record) {
    if (ChangesResults(command.type)) {
        dirty_ = true;
    } else if (dirty_ && IsValueRequest(command.type)) {
        // Cleared before the pass, so a change that sets the flag meanwhile is not lost. Set, get,
        // get costs one pass, at the first get.
        dirty_ = false;
        FuzzyTask(true);
    }
    std::visit(
        [&]<class Record>(const Record& typed) {
            // The overload is chosen at compile time: a new record type in DbgValueBuffer does not
            // build until it has its own Run.
            if constexpr (std::is_same_v<Record, std::monostate>)
                RunPlain(command);
            else
                Run(typed);
        },
        record);
}

// Types not listed here do nothing more, though Dispatch may have marked the results stale for
// them.
void EngineCore::RunPlain(const BusMessage& command) {
    if (command.type == DBGM_LOADKB)
        LoadKB();
    else if (command.type == DBGM_RELOADRB)
        kernel_.EditRule({EDITRULE_ALL, static_cast<uint16_t>(command.wParam)});
    else if (command.type == DBGM_ENDCHANGE)
        endCI();
}

void EngineCore::Run(const SetCrispCommand& command) {
    // A list that is too long is refused whole, before the first value is set.
    if (command.values.size() > SetCrispCommand::kMaxValues) {
        kernel_.Checks().Refuse(IDS_KB_TOO_MANY_VALUES, {std::to_string(SetCrispCommand::kMaxValues)});
        return;
    }
    for (const SetCrispCommand::Entry& entry : command.values)
        kernel_.SetCrispValue(entry.lvId, entry.value);
}

void EngineCore::Run(const SetFuzzyCommand& command) {
    for (const SetFuzzyCommand::Entry& entry : command.degrees)
        kernel_.SetFuzzyValue(command.lvId, entry.termIndex, entry.degree);
}

void EngineCore::Run(const SetTermPointsCommand& command) {
    kernel_.SetTermPoints(command.lvId, command.termIndex, command.points, command.shape);
}

// The operators may change the form of the whole table, so the block is read again, and they come with it.
void EngineCore::Run(const SetInferenceCommand& command) {
    kernel_.ReloadRuleBlock(command.blockNumber);
}

void EngineCore::Run(const EditRuleCommand& command) {
    kernel_.EditRule(command);
}

void EngineCore::Run(const SetRangeCommand& command) {
    // The default goes first, and if the kernel refuses it, neither range is touched.
    if (!kernel_.SetDefault(command.lvId, command.defaultValue))
        return;
    kernel_.SetBaseVarRange(command.lvId, command.min, command.max);
    kernel_.SetTargetBaseVarRange(command.lvId, command.minDef, command.maxDef);
}

void EngineCore::Run(const SetDefuzzCommand& command) {
    kernel_.SetDefuzzification(command.lvId, command.method);
}

void EngineCore::Run(const GetCrispRequest& request) {
    GetCrispValue(request.lvId);
}

void EngineCore::Run(const GetXComRequest& request) {
    GetXCoMValues(request.lvId, request.termCount);
}

void EngineCore::Run(const GetFuzzyRequest& request) {
    GetFuzzyValues(request.lvId, request.termCount);
}

}  // namespace qv
