// The 16 default colours of new objects. They are also the custom colours of the colour dialog, so what the user
// defines there lasts until the program ends.
#pragma once

#include <array>

#include "model/records/basic_types.h"

namespace qv {

using ColourTable = std::array<Colour, 16>;

ColourTable& CustomColours();
// Starts again from the first colour after the last.
Colour ColourGetByIndex(int index);

}  // namespace qv
