// What the program says about itself and its installation.
#pragma once

#include <string>

namespace qv {

// Name, version with the service pack's letter, and edition. The about box has the maker's name in front.
std::string ProgramTitle();
std::string AboutTitle();

// When QVWIN was built, as it tells us.
void SetGuiBuildText(std::string text);

// Writes QVINFO.TXT into the program's folder and opens it in the text editor. False when it cannot be written.
bool WriteProgramInformation();

}  // namespace qv
