// The Win32 present path drawn into a memory bitmap: every game pixel lands as a whole
// square of the chosen factor in its palette colour, the picture centred, black around it.
#include "platform/win32/win32_present.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "base/game_palette.h"
#include "platform/picture_fit.h"

namespace {

// A memory device context with a 32-bit bitmap selected into it, whose pixels the test can read
// directly after GDI has drawn.
struct Canvas {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
  const uint32_t* pixels = nullptr;
  int width = 0;

  Canvas(int w, int h) : width(w) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    // A negative height makes the bitmap top-down, so row 0 is the top one and At can index y *
    // width + x; 32-bit rows need no padding.
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    pixels = static_cast<const uint32_t*>(bits);
    old = SelectObject(dc, bitmap);
  }
  ~Canvas() {
    // GDI won't delete a bitmap that is still selected into a context, so the old one goes back
    // first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  // The top byte of a BI_RGB pixel carries no colour; masking it off leaves 0xRRGGBB, the form Rgb
  // builds.
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFF; }
};

uint32_t Rgb(const PaletteColour& c) { return static_cast<uint32_t>(c.red) << 16 | c.green << 8 | c.blue; }

TEST(Win32Present, PixelsAreWholeSquaresInThePaletteColoursCentredOnBlack) {
  constexpr uint32_t kPitch = 704;  // a page wider than its picture: the padding must not show
  std::vector<uint8_t> page(kPitch * 480, 0xFF);
  // The remainder stays within 0..254, so index 255 occurs only in the padding.
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) page[y * kPitch + x] = static_cast<uint8_t>((x * 7 + y * 13) % 255);
  platform::win32::PageBitmapInfo info{};
  platform::win32::DescribePage(info, 480, kPitch);
  platform::win32::SetPageColours(info, gamePalette.data());

  struct Case {
    int width, height, scale, left, top;
  };
  // For 1400 x 1000 the factor is 2: (1400 - 1280) / 2 = 60 and (1000 - 960) / 2 = 20.
  for (const Case c : {Case{640, 480, 1, 0, 0}, Case{1400, 1000, 2, 60, 20}, Case{1920, 1080, 2, 320, 60}}) {
    SCOPED_TRACE(c.width);
    Canvas canvas(c.width, c.height);
    ASSERT_NE(canvas.bitmap, nullptr);
    const platform::PictureRect rect = platform::FitPicture(c.width, c.height, 0);
    ASSERT_EQ(rect.x, c.left);
    ASSERT_EQ(rect.y, c.top);
    platform::win32::PresentPage(canvas.dc, info, page.data(), c.width, c.height, rect);
    // GDI may batch drawing calls; they must be finished before the bitmap's memory is read.
    GdiFlush();
    for (int y = 0; y < 480; y += 37)
      for (int x = 0; x < 640; x += 41)
        for (int dy = 0; dy < c.scale; ++dy)
          for (int dx = 0; dx < c.scale; ++dx)
            ASSERT_EQ(canvas.At(c.left + x * c.scale + dx, c.top + y * c.scale + dy),
                      Rgb(gamePalette[page[y * kPitch + x]]))
                << x << " " << y;
    // The sampling steps stop at x 615 and y 444, so the last pixel is checked separately.
    EXPECT_EQ(canvas.At(c.left + 639 * c.scale, c.top + 479 * c.scale), Rgb(gamePalette[page[479 * kPitch + 639]]));
    // Without a margin, left - 1 would lie outside the bitmap.
    if (c.left > 0) {
      EXPECT_EQ(canvas.At(c.left - 1, c.height / 2), 0u);
      EXPECT_EQ(canvas.At(c.left + 640 * c.scale, c.height / 2), 0u);
    }
    if (c.top > 0) {
      EXPECT_EQ(canvas.At(c.width / 2, c.top - 1), 0u);
      EXPECT_EQ(canvas.At(c.width / 2, c.top + 480 * c.scale), 0u);
    }
  }
}

}  // namespace
