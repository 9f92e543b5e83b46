/*
 * Reads the engine's shell name into a zero-filled buffer of 17 bytes.
 */
#include "shell/project/file_environment.h"

#include "shell/services/engine.h"

namespace qv {

std::string EngineShellName() {
    char name[17] = {};
    Engine().TSGetShellName(nullptr, 0, name, sizeof name);
    return name;
}

}  // namespace qv
