// The layer's own text: cells, colours, clipping at every edge of the page.
#include "platform/system_font.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each row has 704 - 640 = 64 bytes of padding, so a write past the right edge lands there instead
// of in the next row.
constexpr int kWidth = 640, kHeight = 480, kPitch = 704;

struct Page {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(kPitch * kHeight + 64, 7);  // 64 guard bytes after the page
  uint8_t At(int x, int y) const { return bytes[static_cast<size_t>(y) * kPitch + x]; }
};

TEST(SystemFont, CellsAreOpaqueAndGlyphsInForeground) {
  Page page;
  // Two characters from (8, 12) must fill x 8 to 23 and y 12 to 23, so a cell is 8 x 12. The page
  // holds 7 beforehand, which tells untouched pixels from foreground 1 and background 2.
  platform::DrawSystemText(page.bytes.data(), kPitch, kWidth, kHeight, 8, 12, "I.", 1, 2);
  int foreground = 0;
  for (int y = 12; y < 24; ++y)
    for (int x = 8; x < 24; ++x) {
      ASSERT_TRUE(page.At(x, y) == 1 || page.At(x, y) == 2) << x << "," << y;
      foreground += page.At(x, y) == 1;
    }
  EXPECT_GT(foreground, 10);
  EXPECT_EQ(page.At(7, 12), 7);
  EXPECT_EQ(page.At(24, 12), 7);
  EXPECT_EQ(page.At(8, 11), 7);
  EXPECT_EQ(page.At(8, 24), 7);
}

TEST(SystemFont, ClipsAtTheEdgesAndNeverTouchesThePadding) {
  struct Case {
    int x, y;
  } cases[] = {{636, 0}, {-4, -5}, {600, 475}, {-100, 200}, {0, 479}, {639, 479}, {5000, 5000}, {-5000, -5000}};
  for (const Case& c : cases) {
    Page page;
    // The last three bytes lie outside printable ASCII; \xff is negative where char is signed, so
    // a glyph lookup must cope with it.
    platform::DrawSystemText(page.bytes.data(), kPitch, kWidth, kHeight, c.x, c.y, "Welcome \x01\xff\x7f", 1, 2);
    for (int y = 0; y < kHeight; ++y)
      for (int x = kWidth; x < kPitch; ++x) ASSERT_EQ(page.At(x, y), 7) << c.x << "," << c.y;
    for (size_t i = kPitch * kHeight; i < page.bytes.size(); ++i) ASSERT_EQ(page.bytes[i], 7);
  }
}

}  // namespace
