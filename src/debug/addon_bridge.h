// This program's side of the cooperation with the optional learning add-on.
#pragma once

namespace qv {

// Asks for a data file and hands its samples to the add-on. Returns whether the add-on has them.
bool AddonImportSamples();

}  // namespace qv
