#pragma once

#include "model/records/project.h"

namespace qv {

// The project behind AppProject(), for as long as this object lives. Its changes reach the frame's title and the
// engine.
class OpenProject final : private ProjectObserver {
public:
    OpenProject();
    ~OpenProject();

private:
    void OnModifiedChanged(bool modified) override;

    Project project_;
    bool titleHasMark_ = false;
};

}  // namespace qv
