// Owners of Windows handles: std::unique_ptr with the right way to let go.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace qv {

template <auto Release>
struct Releaser {
    template <typename Handle>
    void operator()(Handle handle) const {
        Release(handle);
    }
};

template <typename Handle, auto Release>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

using UniqueBitmap = Unique<HBITMAP, DeleteObject>;
using UniqueBrush = Unique<HBRUSH, DeleteObject>;
using UniqueFont = Unique<HFONT, DeleteObject>;
using UniquePalette = Unique<HPALETTE, DeleteObject>;
using UniquePen = Unique<HPEN, DeleteObject>;
using UniqueRegion = Unique<HRGN, DeleteObject>;
using UniqueDc = Unique<HDC, DeleteDC>;
using UniqueMenu = Unique<HMENU, DestroyMenu>;
using UniqueModule = Unique<HMODULE, FreeLibrary>;
using UniqueGlobal = Unique<HGLOBAL, GlobalFree>;
using UniqueKey = Unique<HKEY, RegCloseKey>;
using UniqueHandle = Unique<HANDLE, CloseHandle>;

// Takes CreateFile's result, whose failure is not null.
inline UniqueHandle OwnFile(HANDLE file) {
    return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// An export as a typed function pointer, null when the module lacks it. MAKEINTRESOURCEA(n) names an ordinal.
template <typename Function>
Function FindExport(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace qv
