// The module's bitmaps, which have an alpha channel.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "platform/win/handles.h"

namespace qv {

using UniqueImageList = Unique<HIMAGELIST, ImageList_Destroy>;

// MAKEINTRESOURCEA(n) names a numbered bitmap. A missing one is an internal error.
UniqueBitmap UtLoadBitmap(const char* name);
SIZE PictureSize(HBITMAP picture);
void DrawPicture(HDC dc, HBITMAP picture, POINT topLeft);
void DrawPictureCentred(HDC dc, HBITMAP picture, const RECT& rect);

UniqueImageList CreateImageList(SIZE pictureSize);
// Appends the bitmap of that name and gives its index.
int AddPicture(HIMAGELIST list, const char* name);

}  // namespace qv
