#include "platform/win/picture.h"

#include <span>

#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "platform/win/module.h"

namespace qv {
namespace {

// AlphaBlend wants colours multiplied by their alpha, as they are stored; an image list multiplies them itself.
void Unpremultiply(HBITMAP picture) {
    BITMAP info{};
    GetObjectA(picture, sizeof info, &info);
    for (RGBQUAD& pixel : std::span(static_cast<RGBQUAD*>(info.bmBits), info.bmWidth * info.bmHeight)) {
        for (BYTE* channel : {&pixel.rgbRed, &pixel.rgbGreen, &pixel.rgbBlue})
            *channel = pixel.rgbReserved ? static_cast<BYTE>(*channel * 255 / pixel.rgbReserved) : 0;
    }
}

}  // namespace

UniqueBitmap UtLoadBitmap(const char* name) {
    const HANDLE picture = LoadImageA(UtGetAppInstance(), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    if (!picture) {
        const std::string shown = IS_INTRESOURCE(name) ? std::to_string(reinterpret_cast<UINT_PTR>(name)) : name;
        UtInternalError(Format("LoadBitmap(%s)", shown.c_str()));
    }
    return UniqueBitmap(static_cast<HBITMAP>(picture));
}

SIZE PictureSize(HBITMAP picture) {
    BITMAP info{};
    GetObjectA(picture, sizeof info, &info);
    return {info.bmWidth, info.bmHeight};
}

void DrawPicture(HDC dc, HBITMAP picture, POINT topLeft) {
    const SIZE size = PictureSize(picture);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, topLeft.x, topLeft.y, size.cx, size.cy, MemoryDc(picture), 0, 0, size.cx, size.cy, blend);
}

void DrawPictureCentred(HDC dc, HBITMAP picture, const RECT& rect) {
    const SIZE size = PictureSize(picture);
    DrawPicture(dc, picture, {rect.left + (Width(rect) - size.cx) / 2, rect.top + (Height(rect) - size.cy) / 2});
}

UniqueImageList CreateImageList(SIZE pictureSize) {
    return UniqueImageList(ImageList_Create(pictureSize.cx, pictureSize.cy, ILC_COLOR32, 0, 16));
}

int AddPicture(HIMAGELIST list, const char* name) {
    const UniqueBitmap picture = UtLoadBitmap(name);
    Unpremultiply(picture.get());
    return ImageList_Add(list, picture.get(), nullptr);
}

}  // namespace qv
