// Keeps others from writing the open project's file, and tells them who has it.
#pragma once

#include <string>

namespace qv {

// Holds the file against writing and puts a hidden lock file with the user's name beside it. PrjUnlockFile ends this.
void PrjLockFile(const std::string& path);

// The file that is held; empty when there is none.
std::string PrjGetLockedPath();

// Whether the file could be written. If it exists and cannot, the user is told who or what is in the way.
bool PrjCheckWritable(const std::string& path);

}  // namespace qv
