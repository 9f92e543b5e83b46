#pragma once

#include <string>

#include "platform/kestil/export.h"

namespace qv {

enum class LzariMode : char { Encode = 'E', Decode = 'D' };

// Compresses or expands a file. True only when the destination is complete.
KESTIL_API bool lzari(LzariMode mode, const std::string& source, const std::string& destination);

// The picture of a BMP file, which the caller deletes; null when it cannot be read. It has true colours, so there is
// no palette to realise or to free.
KESTIL_API HBITMAP GetNextBitmap(const std::string& path);

}  // namespace qv
