/*
 * Keeps the current project's path, with marks for a default name and for one that came from a
 * target. Each way of naming the project ends in SetPath, which passes the path on and refreshes
 * the frame's title. TitleHold objects suppress the title's star while they exist.
 */
#include "shell/project/project_name.h"

#include "base/path.h"
#include "debug/dde_server.h"
#include "platform/kestil/profile.h"
#include "platform/win/ansi_text.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "resources/ids/project_file.h"
#include "shell/project/project_file.h"
#include "shell/project/recent_files.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/menus.h"

namespace qv {
namespace {

struct {
    std::string path;
    bool isDefault = false;
    bool fromTarget = false;
    // A count and not a flag, because holds nest: Load has one while PrjClose takes its own.
    int titleHolds = 0;
} current;

void SetPath(const std::string& path) {
    current.path = AnsiUpper(path);
    DdeSetFileItem(current.path);
    PrjUpdateTitle(AppIsModified());
}

}  // namespace

std::string PrjNormalPath(const std::string& path) {
    // With no buffer, the call returns the size including the NUL; the second returns the length
    // without it, and resize cuts the rest. "C:\P\A.QVL" gives 11, then 10. If the call fails, the
    // path is used as it was given.
    std::string full(GetFullPathNameA(path.c_str(), 0, nullptr, nullptr), '\0');
    full.resize(GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
    return AnsiUpper(full.empty() ? path : full);
}

std::string PrjGetPathPart(PathPart part) {
    const std::string name = GetFileName(current.path);
    std::string directory = GetPathName(current.path);
    if (directory.empty())
        directory = DefaultGetDir(DirSlot::Projects);

    switch (part) {
    case PathPart::FileName: return name;
    // A name without a dot is taken whole, as find then returns npos; "A.B.QVL" gives "A".
    case PathPart::Name: return name.substr(0, name.find('.'));
    case PathPart::Directory: return directory;
    default: return directory + name;
    }
}

void PrjSetName(const std::string& path) {
    PrjAddRecentFile(path);
    MenuEnableItem(MENUIDX_FILE, IDM_VIEWPROJECT, true);
    current.isDefault = false;
    SetPath(path);
}

void PrjSetDefaultName() {
    const std::string path = DefaultGetDir(DirSlot::Projects) + UtLoadString(IDS_DEFAULT_PROJECT_NAME) + ".QVL";
    // Tested before the flag is set, so the engine is told when a named project gives way to the
    // default one, but not on repeated calls.
    if (!current.isDefault)
        Engine().TSProjectMessage(PRJMSG_LOADED, reinterpret_cast<intptr_t>(path.c_str()));
    current.isDefault = true;
    SetPath(path);
}

bool PrjHasDefaultName() {
    return current.isDefault;
}

void PrjSetNameFromTarget(const std::string& path) {
    current.fromTarget = true;
    SetPath(path);
}

void PrjClearFromTarget() {
    current.fromTarget = false;
}

bool PrjIsFromTarget() {
    return current.fromTarget;
}

void PrjUpdateTitle(bool modified) {
    // A project from a target shows its file name even if the default name was set before it.
    const bool unnamed = current.isDefault && !current.fromTarget;
    const std::string shown =
        unnamed ? "<" + UtLoadString(IDS_DEFAULT_PROJECT_NAME) + ">" : PrjGetPathPart(PathPart::FileName);
    const std::string title = AppTitle() + " - " + shown + (modified && current.titleHolds == 0 ? "*" : "");
    SetWindowTextA(AppFrame(), title.c_str());

    const std::string name = PrjGetPathPart(PathPart::Name);
    Engine().TSProjectMessage(PRJMSG_PRJNAME, reinterpret_cast<intptr_t>(name.c_str()));
}

TitleHold::TitleHold() {
    ++current.titleHolds;
}

TitleHold::~TitleHold() {
    // Lowered before the title is drawn, so the end of the outermost hold can bring the star back.
    --current.titleHolds;
    PrjUpdateTitle(AppIsModified());
}

}  // namespace qv
