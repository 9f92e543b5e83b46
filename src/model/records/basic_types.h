// Small types that several records share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/api/fuzzy_types.h"

namespace qv {

// Laid out like a COLORREF: red in the low byte, then green, then blue.
using Colour = uint32_t;

constexpr Colour MakeColour(uint8_t red, uint8_t green, uint8_t blue) {
    return red | Colour{green} << 8 | Colour{blue} << 16;
}

// Where an object stands on the worksheet.
struct Placement {
    int x = 0;  // file coordinates, -1000..1000
    int y = 0;
    // Its place in the worksheet order, given by the project. A deleted object keeps it for undo.
    uint64_t rank = 0;
};

// The link of a value to another program. Undo leaves it alone.
struct DdeLink {
    std::string server;
    std::string topic;
    std::string item;
    bool connect = false;

    // The DDEML's handles while the link is up. Only the links' client sets and clears them, so that no conversation
    // is left open with nothing to end it.
    void* conversation = nullptr;
    void* itemHandle = nullptr;

    void SetConnect(bool on) { connect = on; }
};

}  // namespace qv
