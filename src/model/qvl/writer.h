// Writes a project as the text of a project file.
#pragma once

#include <string>

#include "engine/api/shell_messages.h"
#include "model/project/code_page.h"

namespace qv {

class Project;

struct QvlWriteContext {
    std::string fileName;  // The project's name in the header, and its title if it has none.
    std::string shellName = kShellCode;
    std::string dateFormat = "DD.MM.YYYY";
    TextConversion toOem = KeepText;
};

// The PROJECT block, without a line end: the engine appends the ONLINE block to the saved file.
std::string QvlWriteProject(const Project& project, const QvlWriteContext& context);

}  // namespace qv
