// What the debug modes ask of the analyzer windows. Those stand above the debug modes and depend on them, so they
// answer through these calls, which the frame connects when it is made; until then each call does nothing.
#pragma once

#include <functional>

namespace qv {

struct LingVar;

struct AnalyzerCalls {
    // A debug run ends: every analyzer window goes.
    std::function<void()> closeAll = [] {};
    // A debug mode has started or changed, or file mode has jumped: the time plots drop their samples.
    std::function<void()> resetTimePlots = [] {};
    // File mode has jumped: the transfer plots start their traces afresh.
    std::function<void()> restartTraces = [] {};
    // Whether a time plot shows a term of the variable, whose degrees must then be fetched with every pass.
    std::function<bool(const LingVar& variable)> plotsTermOf = [](const LingVar&) { return false; };
    std::function<int()> timePlotCount = [] { return 0; };
};

void DbgConnectAnalyzers(AnalyzerCalls calls);
const AnalyzerCalls& DbgAnalyzers();

}  // namespace qv
