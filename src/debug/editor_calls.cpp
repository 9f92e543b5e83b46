/*
 * Holds one set of editor calls, which connecting replaces as a whole and DbgEditors lends by
 * reference.
 */
#include "debug/editor_calls.h"

#include <utility>

namespace qv {
namespace {

EditorCalls& Calls() {
    static EditorCalls calls;
    return calls;
}

}  // namespace

void DbgConnectEditors(EditorCalls calls) {
    Calls() = std::move(calls);
}

const EditorCalls& DbgEditors() {
    return Calls();
}

}  // namespace qv
