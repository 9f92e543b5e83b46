#include "debug/analyzer_calls.h"

#include <utility>

namespace qv {
namespace {

AnalyzerCalls& Calls() {
    static AnalyzerCalls calls;
    return calls;
}

}  // namespace

void DbgConnectAnalyzers(AnalyzerCalls calls) {
    Calls() = std::move(calls);
}

const AnalyzerCalls& DbgAnalyzers() {
    return Calls();
}

}  // namespace qv
