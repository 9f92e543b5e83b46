#include "engine/online/logic/compatibility.h"

#include <algorithm>

#include "base/text.h"

namespace qv {
namespace {

constexpr unsigned kCommonTests = COMPAT_MEMORY | COMPAT_INPUTS | COMPAT_OUTPUTS | COMPAT_STATE | COMPAT_DATA_TYPE;
constexpr unsigned kHighestMark = 126;

struct Mark {
    unsigned test;
    int stringId;
};
constexpr Mark kMarks[] = {
    {COMPAT_MEMORY, 900},  {COMPAT_TRACE, 906}, {COMPAT_INPUTS, 901},    {COMPAT_OUTPUTS, 902},
    {COMPAT_DOUBLES, 904}, {COMPAT_STATE, 905}, {COMPAT_DATA_TYPE, 903},
};

const char* StateText(int index) {
    switch (index) {
    case QVS_HG: return "'Hot Green'";
    case QVS_CR: return "'Cold Red'";
    case QVS_CY: return "'Cold Yellow'";
    case QVS_CG: return "'Cold Green'";
    default: return "";
    }
}

void DescribeType(char type, TargetSide& side) {
    switch (type) {
    case '1':
        side.dataType = "16 Bit";
        side.numberFormat = "-";
        break;
    case '8':
        side.dataType = "8 Bit";
        side.numberFormat = "-";
        break;
    case 'd':
        side.dataType = "'double'";
        side.numberFormat = "IEEE-754";
        break;
    default: break;
    }
}

}  // namespace

unsigned CompatTestFlags(char baseType, bool traceOn) {
    return kCommonTests | (baseType == 'd' ? COMPAT_DOUBLES : 0u) | (traceOn ? COMPAT_TRACE : 0u);
}

unsigned CompatMismatch(unsigned tests, bool channelTakesDoubles, const StateWords& image, const StateWords& target) {
    unsigned mismatch = 0;
    const auto fail = [&](unsigned test, bool failed) {
        if ((tests & test) && failed)
            mismatch |= test;
    };
    fail(COMPAT_MEMORY, target[QVS_KBMSIZE] < image[QVS_KBMUSED]);
    fail(COMPAT_TRACE, target[QVS_TRCSIZE] < image[QVS_TRCSIZE]);
    fail(COMPAT_INPUTS, (target[QVS_IOSZE] >> 8) != (image[QVS_IOSZE] >> 8));
    fail(COMPAT_OUTPUTS, (target[QVS_IOSZE] & 0xFF) != (image[QVS_IOSZE] & 0xFF));
    fail(COMPAT_DOUBLES, !channelTakesDoubles);
    fail(COMPAT_STATE, StateIndex(target) != QVS_CG);
    fail(COMPAT_DATA_TYPE, target[QVS_DTIO] != image[QVS_DTIO]);
    return mismatch;
}

std::optional<int> MismatchMark(unsigned test, unsigned tests, unsigned mismatch) {
    if (!(test & tests) || !(test & mismatch) || test > kHighestMark)
        return std::nullopt;
    for (const Mark& mark : kMarks) {
        if (mark.test == test)
            return mark.stringId;
    }
    return std::nullopt;
}

TargetSide DescribeSide(const std::string& nameText, const StateWords* state, bool bigEndian, char baseType,
                        const SideTexts& texts) {
    TargetSide side;
    side.name = nameText.substr(0, nameText.find(' '));
    side.byteOrder = bigEndian ? "'Big'" : "'Little'";
    if (!state) {
        side.state = side.memoryTotal = side.memoryUsed = side.memoryFree = side.projectText = texts.designMode;
        DescribeType(baseType, side);
        return side;
    }
    const StateWords& words = *state;
    side.inputs = words[QVS_IOSZE] >> 8;
    side.outputs = words[QVS_IOSZE] & 0xFF;
    side.state = StateText(StateIndex(words));
    // A target may report no memory at all, or more used than it has.
    const unsigned size = words[QVS_KBMSIZE];
    const unsigned used = std::min<unsigned>(words[QVS_KBMUSED], size);
    const unsigned freePercent = size == 0 ? 0 : (size - used) * 100 / size;
    side.memoryTotal = Format("%u Bytes (%u %c)", size, 100u, '%');
    side.memoryUsed = Format("%u Bytes (%u %c)", used, 100 - freePercent, '%');
    side.memoryFree = Format("%u Bytes (%u %c)", size - used, freePercent, '%');
    side.trace = Format("%u Bytes", unsigned{words[QVS_TRCSIZE]});
    const std::string& project = words[QVS_QVLSIZE] == 0   ? texts.noProjectRoom
                                 : words[QVS_QVLUSED] != 0 ? texts.projectStored
                                                           : texts.projectNone;
    side.projectText = project.substr(0, 16);
    DescribeType(static_cast<char>(words[QVS_DTIO]), side);
    return side;
}

}  // namespace qv
