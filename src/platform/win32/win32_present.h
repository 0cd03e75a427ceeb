// Inside the Win32 backend: the 8-bit page shown through a device-independent bitmap whose
// colour table is the game palette, scaled by a whole factor and centred, black around it.
#pragma once
#include <windows.h>

#include <cstdint>

#include "base/game_palette.h"
#include "platform/picture_fit.h"

namespace platform::win32 {

// A BITMAPINFO with room for the 256 colours.
struct PageBitmapInfo {
  BITMAPINFOHEADER header;
  RGBQUAD colours[256];
};

// A top-down 8-bit bitmap, 640 pixels wide and `height` rows high, whose rows are `pitch` bytes apart (the DIB's
// own stride must be a multiple of 4, so the width given to it is the pitch and the source
// rectangle cuts the padding off).
void DescribePage(PageBitmapInfo& info, int height, uint32_t pitch);
void SetPageColours(PageBitmapInfo& info, const PaletteColour* palette);

// Draws the page into the client area of clientWidth x clientHeight: the picture in `rect`,
// sharp pixels, the rest black.
void PresentPage(HDC dc, const PageBitmapInfo& info, const uint8_t* pixels, int clientWidth, int clientHeight,
                 const PictureRect& rect);

}  // namespace platform::win32
