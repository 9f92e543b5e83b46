#include "shell/project/file_environment.h"

#include "shell/services/engine.h"

namespace qv {

std::string AnsiFromOem(std::string_view text) {
    std::string result(text);
    OemToCharBuffA(result.data(), result.data(), static_cast<DWORD>(result.size()));
    return result;
}

std::string OemFromAnsi(std::string_view text) {
    std::string result(text);
    CharToOemBuffA(result.data(), result.data(), static_cast<DWORD>(result.size()));
    return result;
}

std::string EngineShellName() {
    char name[17] = {};
    Engine().TSGetShellName(nullptr, 0, name, sizeof name);
    return name;
}

}  // namespace qv
