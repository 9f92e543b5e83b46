#include "shell/services/engine.h"

namespace qv {
namespace {

ExecuterTable table;

}  // namespace

const ExecuterTable& Engine() {
    return table;
}

bool AppBindExecuter(HMODULE module) {
    return table.Bind([module](int ordinal) { return GetProcAddress(module, MAKEINTRESOURCEA(ordinal)); });
}

}  // namespace qv
