// Reads the text of a project file into a project.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/api/shell_messages.h"
#include "model/project/code_page.h"
#include "model/qvl/table/keyword_table.h"

namespace qv {

class Project;

// Only the keywords must be given: QvlParse(project, text, {QvlKeywordTable()}).
struct QvlReadContext {
    const KeywordTable& keywords;
    std::string shellName = kShellCode;     // A file from any other shell is imported, with more checks.
    std::string dateFormat = "DD.MM.YYYY";  // For a file that names none.
    TextConversion fromOem = KeepText;
    bool timingAllowed = true;

    // Called once the file's options are in the project. The engine's limits must follow them before it returns.
    std::function<void()> onOptionsRead = [] {};
    // Called with an IDS_PROGRESS_ string for each object, counting from 1.
    std::function<void(int stringId, int number)> onProgress = [](int, int) {};
    // Called before the box that reports a syntax error.
    std::function<void()> onSyntaxError = [] {};
};

// A line for the error list.
struct QvlMessage {
    unsigned line;
    int id;
    std::vector<std::string> arguments = {};  // for the message's "%s", in their order

    bool operator==(const QvlMessage&) const = default;
};

struct QvlReadResult {
    bool accepted = false;  // False when reading stopped early. What was read until then stays.
    bool foreignShell = false;
    std::vector<QvlMessage> messages;
    std::string timeStamp;  // Of the ONLINE block; empty when there is none.
    // When not 0, the file gave no size for the trace buffer, which is then to hold this many steps.
    uint16_t requestedTraceSteps = 0;
};

// Adds the file's contents to the project, which should be empty. Boxes go through the project's prompter. Follow it
// with LvListCheckLoaded.
QvlReadResult QvlParse(Project& project, std::string_view text, const QvlReadContext& context);

}  // namespace qv
