// The about box, which is also the picture that shows while the program starts.
#pragma once

#include <string>

namespace qv {

// `writeInformation` runs when the user asks for the program information.
void SuppShowAboutBox(const std::string& title, bool (*writeInformation)());
void SuppShowCredits();

void SuppShowStartPicture(const std::string& title);
void SuppEndStartPicture(unsigned afterMilliseconds);

}  // namespace qv
