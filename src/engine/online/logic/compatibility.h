// Whether a target can take the PC's image, and the texts with which the dialogs set the two side by side.
#pragma once

#include <optional>
#include <string>

#include "engine/online/logic/target_access.h"

namespace qv {

// The tests, one bit each.
enum CompatTest : unsigned {
    COMPAT_MEMORY = 1,
    COMPAT_TRACE = 2,
    COMPAT_INPUTS = 4,
    COMPAT_OUTPUTS = 8,
    COMPAT_DOUBLES = 0x10,
    COMPAT_STATE = 0x20,
    COMPAT_DATA_TYPE = 0x40,
};

unsigned CompatTestFlags(char baseType, bool traceOn);

// The tests of `tests` that fail; 0 means compatible.
unsigned CompatMismatch(unsigned tests, bool channelTakesDoubles, const StateWords& image, const StateWords& target);

// The string id that marks a failed test in a row of the download dialog; none for "Ok".
std::optional<int> MismatchMark(unsigned test, unsigned tests, unsigned mismatch);

// Texts of the dialogs that the resource library holds.
struct SideTexts {
    std::string noProjectRoom;  // 978: the target keeps no project text
    std::string projectStored;  // 983
    std::string projectNone;    // 979
    std::string designMode;     // the PC side
};

// One side of the properties or download dialog.
struct TargetSide {
    std::string name;
    unsigned inputs = 0;
    unsigned outputs = 0;
    std::string state;
    std::string memoryTotal;
    std::string memoryUsed;
    std::string memoryFree;
    std::string trace;
    std::string projectText;
    std::string dataType;
    std::string numberFormat;
    std::string byteOrder;
};

// Without state words, the PC's side in design mode, of the base type of the options.
TargetSide DescribeSide(const std::string& nameText, const StateWords* state, bool bigEndian, char baseType,
                        const SideTexts& texts);

}  // namespace qv
