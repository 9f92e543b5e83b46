/*
 * Builds the font, the colour palette, the table of engine limits and the decimal separator that
 * the windows share. The functions do not depend on one another and keep no state. Font and
 * palette come back in owning handles, so their lifetime is up to the caller. The order of the
 * ramp table fixes the palette indices, so moving a ramp changes the colours behind them.
 */
#include "shell/app/shared_resources.h"

#include <algorithm>
#include <array>

#include "model/records/engine_limits.h"
#include "platform/win/registry.h"
#include "shell/objects/model_link.h"

namespace qv {
namespace {

using Channel = std::array<BYTE, 16>;

// Equal positions in the three channels make one colour. Values left out of an initialiser are 0,
// so a blue channel of {140, 70} colours just the first two steps.
struct Ramp {
    Channel red;
    Channel green;
    Channel blue;
};

constexpr Channel kFull{255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
constexpr Channel kEarlyFall{175, 143, 111, 79, 47, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr Channel kLateFall{255, 255, 255, 255, 255, 255, 239, 223, 207, 191, 175, 159, 143, 127, 111, 95};
constexpr Channel kGrey{255, 240, 224, 208, 192, 176, 160, 144, 128, 112, 96, 80, 64, 48, 32, 16};
constexpr Channel kHue{255, 255, 255, 255, 255, 255, 255, 255, 240, 227, 220, 210, 210, 179, 155, 138};
constexpr Channel kLongTint{207, 191, 175, 159, 143, 127, 111, 95, 60, 30, 27, 15, 0, 0, 0, 0};
constexpr Channel kShortTint{207, 191, 175, 159, 143, 127, 111, 95, 60, 0, 0, 0, 0, 0, 0, 0};

// The colour schemes of the plots, each from light to dark.
constexpr Ramp kRamps[] = {
    {{255, 255, 255, 255, 255, 255, 255, 255, 255, 227, 220, 210, 210, 179, 155, 138},
     {255, 255, 235, 210, 180, 150, 120, 90, 60, 30, 27, 15, 0, 0, 0, 0},
     {140, 70}},
    {{},
     {255, 255, 255, 255, 255, 255, 255, 231, 207, 183, 159, 135, 90, 0, 0, 0},
     {111, 135, 159, 183, 207, 231, 255, 255, 255, 255, 255, 255, 255, 255, 192, 128}},
    {kFull, kEarlyFall, kLateFall},
    {kEarlyFall, kLateFall, kFull},
    {kGrey, kGrey, kGrey},
    {kShortTint, kHue, kLongTint},
    {kHue, kLongTint, kShortTint},
};
constexpr PALETTEENTRY kPaleGreen{200, 230, 200, 0};
constexpr PALETTEENTRY kPaleRed{255, 112, 112, 0};
// Seven ramps of 16 colours make 112, and the two pale colours bring it to 114. A further ramp
// needs 16 more, or the filling loop would run past the array.
constexpr WORD kPaletteSize = 114;

}  // namespace

UniqueFont AppCreateFont() {
    // A positive height is the height of the character cell, with its internal leading, not of the
    // letters alone.
    const LOGFONTA font{11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"};
    return UniqueFont(CreateFontIndirectA(&font));
}

UniquePalette AppCreatePalette() {
    // LOGPALETTE with room for its entries.
    struct {
        // The members must keep the layout of LOGPALETTE, two words and then the entries, because
        // the struct is passed to CreatePalette by a cast.
        WORD version = 0x300;
        WORD count = kPaletteSize;
        PALETTEENTRY entries[kPaletteSize]{};
    } palette;
    PALETTEENTRY* entry = palette.entries;
    for (const Ramp& ramp : kRamps) {
        // Colour i of ramp r lands at index 16 * r + i, so the third ramp starts at 32, and the
        // pale colours follow at 112 and 113.
        for (std::size_t i = 0; i < ramp.red.size(); ++i)
            *entry++ = {ramp.red[i], ramp.green[i], ramp.blue[i], 0};
    }
    *entry++ = kPaleGreen;
    *entry = kPaleRed;
    return UniquePalette(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette)));
}

AppLimitTable AppReadLimits() {
    const EngineLimits& engine = ExecuterLimits();
    AppLimitTable limits;
    limits.inputs = engine.InterfaceLimit(ITFC_KIND_INPUT);
    limits.outputs = engine.InterfaceLimit(ITFC_KIND_OUTPUT);
    limits.interfaces = engine.TotalInterfaceLimit();
    limits.ruleBlocks = engine.Restriction(RESTR_RBS);
    limits.blockInputs = engine.Restriction(RESTR_RBINPUTS);
    limits.blockOutputs = engine.Restriction(RESTR_RBOUTPUTS);
    // Wide enough for either side: limits of 8 inputs and 4 outputs give 8.
    limits.blockColumns = std::max(limits.blockInputs, limits.blockOutputs);
    limits.termPoints = engine.Restriction(RESTR_TERMPOINTS);
    limits.terms = engine.Restriction(RESTR_TERMS);
    return limits;
}

char AppReadDecimalSeparator() {
    const auto setting = [](const char* name) {
        return ReadRegistryText(HKEY_CURRENT_USER, "Control Panel\\International", name).value_or("");
    };
    if (const std::string separator = setting("sDecimal"); !separator.empty())
        return separator.front();
    // Reached only if sDecimal is missing or empty. A locale of 00000407, German, then gives a
    // comma.
    const bool german = setting("Locale").find("407") != std::string::npos;
    return german ? ',' : '.';
}

}  // namespace qv
