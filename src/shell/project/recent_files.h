// The recently used files at the foot of the File menu. They are kept in the user's registry profile.
#pragma once

#include <string>

namespace qv {

// Puts the path at the top of the list.
void PrjAddRecentFile(const std::string& path);

// Makes the File menu show the stored list.
void PrjFillRecentMenu();

// Follows a change of the preferences: entries that no longer fit are forgotten.
void PrjApplyRecentListPrefs(bool wasOn, bool isOn, int oldCount, int newCount);

}  // namespace qv
