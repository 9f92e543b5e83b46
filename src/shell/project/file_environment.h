// What reading and writing a project need from the running program.
#pragma once

#include <string>

#include "platform/kestil/frame.h"
#include "platform/win/gdi.h"

namespace qv {

// What the SHELL entry of this program's files says.
std::string EngineShellName();

// Shows the hourglass, and says in the status line what is going on, until the scope ends.
class FileActivity {
public:
    explicit FileActivity(StatusText text) { SLSetDefText(kStatusMain, text); }
    ~FileActivity() { SLSetDefText(); }

private:
    WaitCursor cursor_;
};

}  // namespace qv
