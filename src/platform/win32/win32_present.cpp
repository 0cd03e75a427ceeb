/*
 * Shows the 8-bit page through GDI. DescribePage and SetPageColours fill the bitmap header and
 * colour table, which PresentPage then uses to stretch the pixels into the window.
 */
#include "platform/win32/win32_present.h"

namespace platform::win32 {

void DescribePage(PageBitmapInfo& info, int height, uint32_t pitch) {
  // Clears the header only; the colour table keeps its entries.
  info.header = BITMAPINFOHEADER{};
  info.header.biSize = sizeof(BITMAPINFOHEADER);
  info.header.biWidth = static_cast<LONG>(pitch);
  info.header.biHeight = -height;  // top-down: row 0 first, as the page is laid out
  info.header.biPlanes = 1;
  info.header.biBitCount = 8;
  info.header.biCompression = BI_RGB;
  info.header.biClrUsed = 256;
}

void SetPageColours(PageBitmapInfo& info, const PaletteColour* palette) {
  for (int i = 0; i < 256; ++i) info.colours[i] = RGBQUAD{palette[i].blue, palette[i].green, palette[i].red, 0};
}

namespace {

void FillBlack(HDC dc, int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  RECT area{left, top, right, bottom};
  FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

}  // namespace

void PresentPage(HDC dc, const PageBitmapInfo& info, const uint8_t* pixels, int clientWidth, int clientHeight,
                 const PictureRect& rect) {
  // The four strips surround the picture without touching it, so it is never blacked out before
  // being drawn. Top and bottom span the full width, the sides only the picture's rows.
  FillBlack(dc, 0, 0, clientWidth, rect.y);
  FillBlack(dc, 0, rect.y + rect.height, clientWidth, clientHeight);
  FillBlack(dc, 0, rect.y, rect.x, rect.y + rect.height);
  FillBlack(dc, rect.x + rect.width, rect.y, clientWidth, rect.y + rect.height);
  // Whole pixels copied, never blended.
  SetStretchBltMode(dc, COLORONCOLOR);
  // DescribePage stored the height negated, so this gives back the row count.
  const int height = -info.header.biHeight;
  StretchDIBits(dc, rect.x, rect.y, rect.width, rect.height, 0, 0, 640, height, pixels,
                reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace platform::win32
