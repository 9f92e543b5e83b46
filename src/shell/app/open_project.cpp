#include "shell/app/open_project.h"

#include <utility>

#include "editors/rules/editor_follower.h"
#include "shell/objects/model_link.h"
#include "shell/project/project_file.h"
#include "shell/services/app_state.h"
#include "shell/services/engine.h"

namespace qv {

OpenProject::OpenProject() : project_(UserPrompter(), ExecuterLimits()) {
    App().project = &project_;
    project_.Subscribe(*this);
    ConnectModel(project_);
    project_.Subscribe(RuleEditorFollower());
}

OpenProject::~OpenProject() {
    project_.Unsubscribe(RuleEditorFollower());
    DisconnectModel(project_);
    project_.Unsubscribe(*this);
    App().project = nullptr;
}

void OpenProject::OnModifiedChanged(bool modified) {
    if (std::exchange(titleHasMark_, modified) != modified)
        PrjUpdateTitle(modified);
    // Every edit renews the time stamp by which a target is known to run this very project.
    if (modified && !App().keepTimeStamp)
        Engine().TSProjectMessage(PRJMSG_MODIFIED, 0);
}

}  // namespace qv
