/*
 * Copies a remark's font field by field into a LOGFONTA and back, with an optional zoom on the way
 * out.
 */
#include "shell/objects/remark_font.h"

#include <cstring>

namespace qv {

// The zoom applies to the height alone, and the cast cuts off the fraction: a height of -13 at
// zoom 1.5 gives -19. The initialisers follow the member order of LOGFONTA.
LOGFONTA ToLogFont(const RemarkFont& font, double zoom) {
    LOGFONTA converted{static_cast<LONG>(font.height * zoom),
                       font.width,
                       font.escapement,
                       font.orientation,
                       font.weight,
                       font.italic,
                       font.underline,
                       font.strikeOut,
                       font.charSet,
                       font.outPrecision,
                       font.clipPrecision,
                       font.quality,
                       font.pitchAndFamily,
                       {}};
    // copy adds no terminating zero; the empty braces above have already filled the array with
    // zeros.
    font.faceName.copy(converted.lfFaceName, kMaxFaceNameLength);
    return converted;
}

// strnlen bounds the read in case the face name fills its array without a terminator.
RemarkFont FromLogFont(const LOGFONTA& font) {
    return {font.lfHeight,         font.lfWidth,
            font.lfEscapement,     font.lfOrientation,
            font.lfWeight,         font.lfItalic,
            font.lfUnderline,      font.lfStrikeOut,
            font.lfCharSet,        font.lfOutPrecision,
            font.lfClipPrecision,  font.lfQuality,
            font.lfPitchAndFamily, std::string(font.lfFaceName, strnlen(font.lfFaceName, kMaxFaceNameLength))};
}

}  // namespace qv
