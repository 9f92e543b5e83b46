/*
 * Turns a project's name into a short identifier by filtering and cutting it: "Pump 2-b control"
 * gives "Pump_2b_".
 */
#include "engine/kernel/engine_settings.h"

#include "base/text.h"

namespace qv {

std::string MakeProjectId(std::string_view projectName) {
    std::string id;
    for (char c : projectName) {
        if (id.size() < kProjectIdLength && (IsIdentifierCharacter(c) || c == ' '))
            id += c == ' ' ? '_' : c;
    }
    return id;
}

}  // namespace qv
