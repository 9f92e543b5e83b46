// The generator commands: each asks for a name, has its texts made, and writes them. Nothing is written unless every
// text could be made, so a failed command does not spoil the files of an earlier one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codegen/gen_context.h"
#include "engine/image/runtime_image.h"

namespace qv {

// What a command has written.
struct GenFileList {
    std::vector<std::string> files;
    uint32_t firstSize = 0;   // the RAM bytes of C code, or the size of a runtime image
    uint32_t secondSize = 0;  // the ROM bytes of C code
};

// What the commands need from the user and the desktop. A kind of file is named by the id of its filter string.
class GenHost {
public:
    enum class Answer { Abort, Retry, Ignore };

    virtual ~GenHost() = default;

    // None when the user cancels.
    virtual std::optional<std::string> AskFileName(int filterId, const std::string& defaultName) = 0;
    virtual Answer AskAboutLongName(const std::string& name, size_t limit) = 0;

    virtual std::string DefaultFolder() = 0;
    virtual std::string FilePattern(int filterId) = 0;  // such as "*.C"

    // Announces that the questions are over and the work begins.
    virtual void BeginWork() = 0;
    virtual bool WriteFile(const std::string& path, std::string_view content) = 0;
    virtual void GenShowFileList(const GenFileList& list) = 0;
};

struct GenRequest {
    int command = 0;     // one of CMD_GEN_
    bool quiet = false;  // name the files after the project, without asking
    std::string folder;  // for quiet naming; empty for the default folder
};

// Runs the command and shows the list of its files, or the failure box. Cancelling is no failure for C and Matlab.
bool GenRunCommand(const GenContext& context, GenHost& host, const GenRequest& request);

// Asks for a name and writes the listing of an image that the caller has built. Cancelling is no failure.
bool GenAskMemListing(const GenContext& context, GenHost& host, TableList list, const RuntimeImage& image);

}  // namespace qv
