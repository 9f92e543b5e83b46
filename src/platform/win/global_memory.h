// Blocks of global memory, and the clipboard, which takes nothing else.
#pragma once

#include <windows.h>

#include "platform/win/handles.h"

namespace qv {

// The bytes of a block until the scope ends; null for a handle that is none.
class LockedGlobal {
public:
    explicit LockedGlobal(HGLOBAL block) : block_(block), bytes_(GlobalLock(block)) {}
    LockedGlobal(const LockedGlobal&) = delete;
    LockedGlobal& operator=(const LockedGlobal&) = delete;
    ~LockedGlobal() { GlobalUnlock(block_); }

    template <typename Contents>
    Contents* As() const {
        return static_cast<Contents*>(bytes_);
    }

private:
    HGLOBAL block_;
    void* bytes_;
};

UniqueGlobal CopyToGlobal(const void* bytes, size_t size);

// False when the clipboard did not take the block, as while another program holds it open.
bool PutOnClipboard(HWND owner, UINT format, UniqueGlobal block);

}  // namespace qv
