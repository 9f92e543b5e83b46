#include "platform/win/global_memory.h"

#include <cstring>

#include "platform/win/module.h"

namespace qv {

UniqueGlobal CopyToGlobal(const void* bytes, size_t size) {
    UniqueGlobal block(GlobalAlloc(GHND, size));
    if (!block)
        UtOutOfMemory();
    std::memcpy(LockedGlobal(block.get()).As<void>(), bytes, size);
    return block;
}

bool PutOnClipboard(HWND owner, UINT format, UniqueGlobal block) {
    if (!block || !OpenClipboard(owner))
        return false;
    const bool taken = EmptyClipboard() && SetClipboardData(format, block.get());
    if (taken)
        block.release();  // now the clipboard's
    CloseClipboard();
    return taken;
}

}  // namespace qv
