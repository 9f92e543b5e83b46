// The engine's two dialogs about a target: its properties, and why a download cannot go to it.
#pragma once

#include <windows.h>

#include "engine/online/logic/compatibility.h"
#include "engine/online/logic/target_list.h"

namespace qv {

struct OnlineDlgParams {
    const StateWords* imageState = nullptr;  // null: the PC's side is the project in design mode
    const StateWords* targetState = nullptr;
    std::string pcName;
    const TargetRecord* target = nullptr;
    unsigned tests = 0;
    unsigned mismatch = 0;
    bool holdsProjectText = false;
    bool sameProject = false;
};

// What the dialogs show of the channel.
struct ChannelFacts {
    int targets = 0;
    bool bigEndian = false;
    bool doubles = false;
    bool textRoom = false;  // the channel's second property
    char baseType = '1';    // of the PC's options
};

void ShowTargetProperties(HWND owner, const OnlineDlgParams& params, const ChannelFacts& channel);
void ShowDownloadMismatch(HWND owner, const OnlineDlgParams& params, const ChannelFacts& channel);

}  // namespace qv
