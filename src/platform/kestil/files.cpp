#include "platform/kestil/files.h"

#include "base/file.h"
#include "platform/lzari/lzari.h"

namespace qv {

bool lzari(LzariMode mode, const std::string& source, const std::string& destination) {
    const std::optional<std::string> input = ReadWholeFile(source);
    if (!input)
        return false;
    const std::optional<Bytes> output =
        mode == LzariMode::Encode ? LzariCompress(AsBytes(*input)) : LzariExpand(AsBytes(*input));
    return output && WriteWholeFile(destination, AsText(*output));
}

HBITMAP GetNextBitmap(const std::string& path) {
    return static_cast<HBITMAP>(
        LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}

}  // namespace qv
