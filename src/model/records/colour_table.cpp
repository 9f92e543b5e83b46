/*
 * Holds one table of colours for the whole program, which ColourGetByIndex reads afresh at each
 * call, so a changed entry shows up in the next lookup.
 */
#include "model/records/colour_table.h"

namespace qv {

ColourTable& CustomColours() {
    static ColourTable colours = {
        MakeColour(255, 0, 0),   MakeColour(0, 128, 0), MakeColour(0, 0, 255),     MakeColour(128, 0, 0),
        MakeColour(0, 128, 128), MakeColour(0, 0, 128), MakeColour(255, 0, 128),   MakeColour(255, 0, 255),
        MakeColour(128, 255, 0), MakeColour(0, 0, 0),   MakeColour(128, 128, 128), MakeColour(0, 255, 255),
        MakeColour(255, 255, 0), MakeColour(0, 255, 0), MakeColour(0, 128, 255),   MakeColour(0, 255, 128),
    };
    return colours;
}

// With 16 entries, index 18 gives entry 2, blue unless it was changed.
Colour ColourGetByIndex(int index) {
    const ColourTable& colours = CustomColours();
    return colours[static_cast<size_t>(index) % colours.size()];
}

}  // namespace qv
