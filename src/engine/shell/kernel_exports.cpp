// The exports of the kernel and its bus: from plain arguments to the engine's own operations.
#include "engine/bus/external_links.h"
#include "engine/kernel/defuz_polygon.h"
#include "engine/kernel/plots.h"
#include "engine/shell/engine.h"
#include "engine/shell/exports.h"
#include "engine/support/support.h"

namespace qv::exports {
namespace {

Kernel& TheKernel() {
    return TheEngine().kernel();
}

// One object for all calls, because a plot is configured by one export and computed by another.
// Its constructor argument makes the engine first, so the engine is also destroyed after it.
Plots& ThePlots() {
    static Plots plots(TheKernel());
    return plots;
}

// Made anew for each call, so what must last between calls has to live in the engine.
ExternalLinks Links() {
    return ExternalLinks(TheEngine());
}

// Empty for a null address or a negative count.
template <class Item>
std::span<Item> Items(Item* first, int count) {
    // The sign is tested before the cast, which would turn -1 into a huge size. A count of 3 gives
    // a span of three items, or of none when the address is null.
    return {first, first && count > 0 ? static_cast<size_t>(count) : 0};
}

}  // namespace

// ---- The bus

// The lists make themselves as they are needed.
int DBGControlStartSession(intptr_t) {
    return 1;
}
void DBGControlEndSession() {
    TheEngine().bus().EndSession();
}
int DBGControlLogonWindow(WindowHandle window, uint32_t flags) {
    return TheEngine().bus().Logon(window, flags);
}
int DBGControlLogoffWindow(WindowHandle window) {
    return TheEngine().bus().Logoff(window);
}
int DBGControlSetExclusive(WindowHandle window) {
    return TheEngine().bus().SetExclusive(window);
}
int DBGControlSendMessage(unsigned type, WindowHandle sender, uintptr_t wParam, intptr_t lParam) {
    // The order changes here: the export takes the type first, the message begins with its sender.
    return TheEngine().bus().Send({sender, type, wParam, lParam});
}

// ---- The knowledge base

int LoadKB() {
    return TheEngine().LoadKB();
}
int ExitFuzzyTask() {
    TheKernel().ExitFuzzyTask();
    // Reports success whatever the kernel did, since its result is not looked at.
    return 1;
}
int SetBaseVarRange(LvId id, double min, double max) {
    return TheKernel().SetBaseVarRange(id, min, max);
}
int SetTargetBaseVarRange(LvId id, uint16_t minDef, uint16_t maxDef) {
    return TheKernel().SetTargetBaseVarRange(id, minDef, maxDef);
}
int SetDefault(LvId id, double value) {
    return TheKernel().SetDefault(id, value);
}
int SetTermPoints(LvId id, int term, int pointCount, const TermPoint* points, TermShape shape) {
    // Null points arrive as an empty span, so it is left to the kernel to accept or refuse a term
    // without points.
    return TheKernel().SetTermPoints(id, term, Items(points, pointCount), shape);
}
int SetDefuzzification(LvId id, ItfcMethod method) {
    return TheKernel().SetDefuzzification(id, method);
}

// The operators come from the project, with the block's rules.
int SetInference(int block, RuleOperators) {
    return TheKernel().ReloadRuleBlock(block);
}

// ---- Values

int FuzzyTask(int notify) {
    return TheEngine().FuzzyTask(notify);
}
int endCI() {
    return TheEngine().endCI();
}
int SetCrispValue(LvId id, double value) {
    const bool set = TheKernel().SetCrispValue(id, value);
    // The plots hear of the input only once the kernel has taken the value; a refused value leaves
    // them as they were.
    if (set)
        ThePlots().InputSetBack(id);
    return set;
}
int SetFuzzyValue(LvId id, int term, double degree) {
    return TheKernel().SetFuzzyValue(id, term, degree);
}
// This getter and the next two go to the engine, not straight to the kernel. They have no output
// parameter, so the returned int is all that the caller gets directly.
int GetCrispValue(LvId id) {
    return TheEngine().GetCrispValue(id);
}
int GetFuzzyValues(LvId id, int termCount) {
    return TheEngine().GetFuzzyValues(id, termCount);
}
int GetXCoMValues(LvId id, int termCount) {
    return TheEngine().GetXCoMValues(id, termCount);
}
int GetAggrComp(int kind, int block, int conditionCount, int conclusionCount, const AggrCompQuery* query,
                double* degrees) {
    // Only rule values are served; any other kind, or a null query, gives 0 before the query is
    // read.
    if (kind != AGGRCOMP_RULE_VALUES || !query)
        return 0;
    // The result needs one place more than there are conclusions: with conclusionCount 3 the
    // caller must provide four doubles. Nothing here can check the real size of the array.
    return TheKernel().GetAggrComp(block, Items(query->conditions, conditionCount), Items(query->dos, conclusionCount),
                                   Items(degrees, conclusionCount + 1));
}

// ---- The build profile

uint32_t TSGetSysRestriction(uint32_t code) {
    // The export has the same name as the function in qv and hides it within this namespace, so
    // the qv:: is needed in these wrappers.
    return qv::TSGetSysRestriction(TheKernel().settings().options, code);
}
uint32_t TSGetSysCapability(uint32_t code) {
    // Answers from the kernel's connected() state, whereas the restrictions above come from the
    // options.
    return qv::TSGetSysCapability(TheKernel().connected(), code);
}
uint32_t TSGetFuzzification(int forInputs) {
    // Without qv:: this would compile and call itself without end, as the export takes the same
    // argument.
    return qv::TSGetFuzzification(forInputs);
}
int TSCheckDoS(double* dos) {
    return dos ? qv::TSCheckDoS(*dos) : CHECK_NOT_APPLICABLE;
}
int TSCheckAggrComp(int operatorClass, int kind, double* parameter) {
    double unused = 0;
    // Both branches are variables of type double, so the expression stands for the caller's own
    // variable and not for a copy. With a null parameter the local takes its place, and whatever
    // becomes of it is lost on return.
    return qv::TSCheckAggrComp(operatorClass, kind, parameter ? *parameter : unused);
}
uint16_t TSGetShapePeak(int pointCount, const TermPoint* points) {
    return qv::TSGetShapePeak(Items(points, pointCount));
}
uint32_t TSCheckTraceBufferSize(int reset, uint32_t size, uint16_t* steps, BaseType baseType, int valueCount) {
    return qv::TSCheckTraceBufferSize(reset, size, steps, baseType, valueCount);
}
int TSComputeMinGrid(double min, double max, int codeMin, int codeMax, double* step) {
    const std::optional<double> grid = qv::TSComputeMinGrid(min, max, codeMin, codeMax);
    // Without a grid, or without a place to put it, the result is 0 and the caller's step stays
    // untouched.
    if (!grid || !step)
        return 0;
    *step = *grid;
    return 1;
}

// This edition takes every shape and every parameter string.
int TSCheckShape(int, int, int, int, int, int) {
    return CHECK_ACCEPTED;
}
int TSCheckIOMapping(WindowHandle, const char*, int*) {
    return 1;
}

// ---- Plots

int TSConfig3DPlot(LvId x, LvId y, LvId output, int steps, int colourCount, int stride, int reverseY) {
    return ThePlots().TSConfig3DPlot(x, y, output, steps, colourCount, stride, reverseY);
}
// Takes neither variables nor sizes: they come from the last TSConfig3DPlot on the shared plots
// object, so that call has to be made first. The Tr plot below is split in the same way.
int TSCompute3DPlot(uint8_t* colours, uint8_t* valid, uint16_t* values) {
    // A missing buffer ends the test before the plots are asked. The && also makes every result 0
    // or 1.
    return colours && valid && values && ThePlots().TSCompute3DPlot(colours, valid, values);
}
int TSConfigTrPlotComputation(LvId x, LvId y, LvId output, int xSteps, int ySteps, int colourCount) {
    return ThePlots().TSConfigTrPlotComputation(x, y, output, xSteps, ySteps, colourCount);
}
int TSComputeTrPlot(uint8_t* colours) {
    return colours && ThePlots().TSComputeTrPlot(colours);
}
int TSGetDefuzPolygon(DefuzPolygonQuery* query, int view) {
    return query && qv::TSGetDefuzPolygon(TheKernel(), *query, view);
}

// ---- Outside clients

int ExtLinkGetLvIndex(const char* name, int by, int* variable, int16_t* kind) {
    // The last two are handed on as references, which must not be made from null, so all pointers
    // are tested first. The other ExtLink wrappers with pointers follow the same pattern.
    return name && variable && kind && Links().ExtLinkGetLvIndex(name, by, *variable, *kind);
}
int ExtLinkIndexConversion(int value, int to, int* converted) {
    return converted && Links().ExtLinkIndexConversion(value, to, *converted);
}
int ExtLinkGetRange(int by, int variable, double* min, double* max) {
    return min && max && Links().ExtLinkGetRange(by, variable, *min, *max);
}
int ExtLinkGetCrispValue(int by, int variable, double* value, int announce) {
    // Written with ?: so that the number returned by the link reaches the client as it is; &&
    // would flatten it to 0 or 1.
    return value ? Links().ExtLinkGetCrispValue(by, variable, *value, announce) : 0;
}
int ExtLinkGetFuzzyValues(int by, int variable, int term, double* degrees, int announce) {
    return degrees && Links().ExtLinkGetFuzzyValues(by, variable, term, degrees, announce);
}
int ExtLinkSetCrispValue(int by, int variable, double value) {
    return Links().ExtLinkSetCrispValue(by, variable, value);
}
int ExtLinkSetFuzzyValue(int by, int variable, int term, double degree) {
    return Links().ExtLinkSetFuzzyValue(by, variable, term, degree);
}
int ExtLinkSetDoS(int block, int rule, double dos) {
    // Goes straight to the kernel: block and rule are passed as given, with no "by" argument to
    // say how they are numbered.
    return TheKernel().SetDoS(block, rule, dos);
}
int ExtLinkNeuroChange4PMBF(double value, int by, int variable, int leftTerm, int centreTerm, int rightTerm) {
    return Links().ExtLinkNeuroChange4PMBF(value, by, variable, leftTerm, centreTerm, rightTerm);
}
int ExtLinkSendMessage(unsigned message, uintptr_t wParam, intptr_t lParam) {
    // Only the low 16 bits count, so 0x10400 is treated as 0x0400. The range test decides between
    // the bus, where the message has no sender, and the main window.
    const unsigned number = LOWORD(message);
    if (number >= DBGM_FIRST && number <= DBGM_LAST)
        DBGControlSendMessage(number, nullptr, wParam, lParam);
    else
        SendMessageA(SuppGetMainWindow(), number, wParam, lParam);
    // The same answer on both ways; what the bus or the window returned is not passed on.
    return 1;
}

// Without effect; older clients expect their ordinals to be there.
int ExtLinkGetTermIndex(int, int, int, int, int, int) {
    return 0;
}
int MCUGetSortedITFC(int, int, int) {
    return 0;
}

}  // namespace qv::exports
