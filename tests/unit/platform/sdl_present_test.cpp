// The present path's pure parts: which bands of the page changed, and those bands scaled
// into window pixels exactly as the whole page would be.
#include "platform/sdl/sdl_present.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::PictureRect;
using platform::sdl::FindChanges;
using platform::sdl::PageChanges;
using platform::sdl::PageRect;

constexpr uint32_t kPitch = 704;  // wider than the page, as a driver's may be

struct Pages {
  std::vector<uint8_t> before = std::vector<uint8_t>(kPitch * 480, 7);
  std::vector<uint8_t> now = std::vector<uint8_t>(kPitch * 480, 7);
  void Change(int x, int y) { now[static_cast<size_t>(y) * kPitch + x] ^= 0x55; }
  PageChanges Changes() const { return FindChanges(now.data(), before.data(), kPitch); }
};

void ExpectBand(const PageRect& band, PageRect expected) {
  EXPECT_EQ(band.x, expected.x);
  EXPECT_EQ(band.y, expected.y);
  EXPECT_EQ(band.width, expected.width);
  EXPECT_EQ(band.height, expected.height);
}

TEST(PageChanges, BandsCoverExactlyTheChangedRowsAndColumns) {
  Pages pages;
  EXPECT_EQ(pages.Changes().count, 0);
  // Bytes beyond column 639 (the pitch's padding) are not the picture.
  pages.now[10 * kPitch + 650] = 99;
  EXPECT_EQ(pages.Changes().count, 0);

  pages.Change(0, 0);
  pages.Change(639, 479);
  PageChanges changes = pages.Changes();
  ASSERT_EQ(changes.count, 2);
  ExpectBand(changes.bands[0], {0, 0, 1, 1});
  ExpectBand(changes.bands[1], {639, 479, 1, 1});

  // A pointer-sized change: one band as wide as its widest row.
  Pages pointer;
  for (int y = 200; y < 216; ++y)
    for (int x = 300 + (y - 200) / 2; x < 310 + (y - 200); ++x) pointer.Change(x, y);
  changes = pointer.Changes();
  ASSERT_EQ(changes.count, 1);
  ExpectBand(changes.bands[0], {300, 200, 25, 16});
}

TEST(PageChanges, NearRowsShareABandAndTooManyBandsMerge) {
  Pages pages;
  pages.Change(5, 100);
  pages.Change(50, 108);  // eight unchanged rows between: the same band
  pages.Change(20, 117);  // nine: a new one
  PageChanges changes = pages.Changes();
  ASSERT_EQ(changes.count, 2);
  ExpectBand(changes.bands[0], {5, 100, 46, 9});
  ExpectBand(changes.bands[1], {20, 117, 1, 1});

  // Every twentieth row changed: 24 bands wanted, the last one takes in all beyond the 16th.
  Pages striped;
  for (int y = 0; y < 480; y += 20) striped.Change(y, y);
  changes = striped.Changes();
  ASSERT_EQ(changes.count, platform::sdl::kMaxChangedBands);
  ExpectBand(changes.bands[14], {280, 280, 1, 1});
  ExpectBand(changes.bands[15], {300, 300, 161, 161});  // up to the change at (460, 460)
}

// The whole page scaled in one go, as the reference for the bands.
std::vector<uint32_t> ScaleWhole(const std::vector<uint8_t>& page, const platform::sdl::ColourTable& table,
                                 const PictureRect& picture, int width, int height) {
  std::vector<uint32_t> out(static_cast<size_t>(width) * height, 0);
  platform::sdl::ScaleRect(page.data(), kPitch, table, PageRect{}, picture, out.data(), width);
  return out;
}

TEST(PageChanges, ScaledBandsDrawWhatTheWholePageWouldAndOnlyThere) {
  platform::sdl::ColourTable table{};
  for (int i = 0; i < 256; ++i) table[i] = 0x010101u * i + 0xFF000000u;
  std::vector<uint8_t> page(kPitch * 480);
  for (size_t i = 0; i < page.size(); ++i) page[i] = static_cast<uint8_t>(i * 7 + i / kPitch);
  struct Case {
    int width, height;
  };
  // A whole factor with borders, and a window smaller than the picture.
  for (Case c : {Case{1400, 1000}, Case{500, 400}}) {
    PictureRect picture = platform::FitPicture(c.width, c.height, 0);
    std::vector<uint32_t> whole = ScaleWhole(page, table, picture, c.width, c.height);
    // The page cut into bands and columns of odd sizes, drawn piece by piece.
    std::vector<uint32_t> pieces(whole.size(), 0);
    for (int y = 0; y < 480; y += 37)
      for (int x = 0; x < 640; x += 53) {
        PageRect rect{x, y, std::min(53, 640 - x), std::min(37, 480 - y)};
        SDL_Rect area = platform::sdl::ScaleRect(page.data(), kPitch, table, rect, picture, pieces.data(), c.width);
        SDL_Rect expected = platform::sdl::ScaledRect(rect, picture);
        EXPECT_EQ(area.x, expected.x);
        EXPECT_EQ(area.w, expected.w);
      }
    ASSERT_EQ(pieces, whole) << c.width << " x " << c.height;
    // A band touches nothing outside its own window rectangle.
    std::vector<uint32_t> one(whole.size(), 0);
    PageRect rect{100, 50, 10, 5};
    SDL_Rect area = platform::sdl::ScaleRect(page.data(), kPitch, table, rect, picture, one.data(), c.width);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        bool inside = x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
        uint32_t pixel = one[static_cast<size_t>(y) * c.width + x];
        ASSERT_EQ(pixel, inside ? whole[static_cast<size_t>(y) * c.width + x] : 0u) << x << "," << y;
      }
  }
  // Twice the size: each page pixel becomes exactly a 2 x 2 block.
  PictureRect twice = platform::FitPicture(1400, 1000, 0);
  SDL_Rect area = platform::sdl::ScaledRect(PageRect{100, 50, 10, 5}, twice);
  EXPECT_EQ(area.x, twice.x + 200);
  EXPECT_EQ(area.y, twice.y + 100);
  EXPECT_EQ(area.w, 20);
  EXPECT_EQ(area.h, 10);
}

}  // namespace
