// The blitters on the back buffer: the lock around every call, the wide rows of the
// headless back buffer, the narrowed play field and PlotPixel.
#include <gtest/gtest.h>

#include <functional>

#include "gfx/blit.h"
#include "gfx/frame.h"
#include "picture_fixture.h"
#include "platform/platform.h"

namespace {

// Builds on BlitTest, which starts the headless display before each test and stops it afterwards,
// so back buffer changes are made against a display of the test's own.
class ScreenBlitTest : public BlitTest {
 protected:
  // The whole back buffer, the padding at the end of each row included.
  static std::vector<uint8_t> BackBufferBytes() {
    uint8_t* pixels = nullptr;
    uint32_t pitch = 0;
    // Takes the back buffer's lock itself, so the caller must not hold a FrameLock; when the lock
    // fails the result is an empty vector.
    if (platform::DisplayLock(platform::Page::Back, &pixels, &pitch) != platform::kDisplayOk) return {};
    // The bytes are copied while the lock is held, so the vector stays usable after the unlock.
    std::vector<uint8_t> bytes(pixels, pixels + static_cast<size_t>(pitch) * 480);
    platform::DisplayUnlock(platform::Page::Back);
    return bytes;
  }
};

using Draw = std::function<void(const ImageAsset*, DrawTarget*)>;

// Every blitter, each at a place where it draws and at one where clipping leaves nothing.
std::vector<std::pair<std::string, Draw>> AllBlitters() {
  std::vector<std::pair<std::string, Draw>> all;
  // At -500 the 16-pixel picture of the tests ends at column -484, wholly left of the target, so
  // the blitters take their early way out, which has to release the lock too. The lambdas hold x
  // by value because they outlive the loop.
  for (int16_t x : {int16_t{100}, int16_t{-500}}) {
    const std::string where = x < 0 ? " clipped away" : "";
    all.push_back({"DrawImage" + where, [x](const ImageAsset* a, DrawTarget* t) { DrawImage(a, t, x, 40); }});
    all.push_back({"DrawSprite" + where, [x](const ImageAsset* a, DrawTarget* t) { DrawSprite(a, t, x, 40); }});
    all.push_back({"DrawShadow" + where, [x](const ImageAsset* a, DrawTarget* t) { DrawShadow(a, t, x, 40); }});
    all.push_back({"DrawRotatedSprite" + where,
                   [x](const ImageAsset* a, DrawTarget* t) { DrawRotatedSprite(a, t, x, 40, 0.5f); }});
    all.push_back({"DrawMaskInColour" + where,
                   [x](const ImageAsset* a, DrawTarget* t) { DrawMaskInColour(a, t, x, 40, 255, 0, 0); }});
    all.push_back(
        {"DrawImageWithGlass" + where, [x](const ImageAsset* a, DrawTarget* t) { DrawImageWithGlass(a, t, x, 40); }});
    all.push_back({"FillRectangle" + where, [x](const ImageAsset*, DrawTarget* t) {
                     FillRectangle(t, x, 40, static_cast<int16_t>(x + 20), 60, 0, 255, 0);
                   }});
    // PlotPixel has no target parameter and goes to the back buffer, so this entry ignores both
    // arguments.
    all.push_back({"PlotPixel" + where, [x](const ImageAsset*, DrawTarget*) { PlotPixel(x, 40, 9); }});
  }
  return all;
}

TEST_F(ScreenBlitTest, EveryBlitterLeavesTheBackBufferUnlocked) {
  // Mixes zeros with 20 along the diagonals, so that both skipped and drawn pixels occur in each
  // row.
  TestPicture picture(16, 16, 1,
                      [](int column, int row) { return static_cast<uint8_t>((column + row) % 3 == 0 ? 0 : 20); });
  ImageAsset missing;  // a picture whose file was not there
  for (const auto& [name, draw] : AllBlitters())
    for (const ImageAsset* asset :
         {static_cast<const ImageAsset*>(&picture.asset), static_cast<const ImageAsset*>(&missing)}) {
      draw(asset, &screenTarget);
      // The lock cannot be taken twice, so taking it here succeeds only if the blitter gave its
      // own back. It is released again at once, or the next draw would find it held.
      ASSERT_TRUE(LockFrame()) << name << " left the back buffer locked";
      UnlockFrame();
    }
  // Nothing is locked when the frame is flipped.
  EXPECT_EQ(platform::DisplayFlip(), platform::kDisplayOk);
}

TEST_F(ScreenBlitTest, NothingIsDrawnWhileTheLockFails) {
  TestPicture picture(16, 16, 1,
                      [](int column, int row) { return static_cast<uint8_t>((column + row) % 3 == 0 ? 0 : 20); });
  for (const auto& [name, draw] : AllBlitters()) {
    TestCanvas canvas(200, 100, 200);
    const std::vector<uint8_t> before = canvas.Pixels();
    {
      // Lives in its own block so that the lock is free again before the next blitter's turn;
      // otherwise the check of held.locked would fail there.
      FrameLock held;  // every blitter's own lock now fails
      ASSERT_TRUE(held.locked);
      draw(&picture.asset, &canvas.target);
    }
    EXPECT_EQ(canvas.Pixels(), before) << name;
  }
}

TEST_F(ScreenBlitTest, DrawingLandsOnTheRowsOfAWideBackBuffer) {
  // Without padding at the row ends, a blitter that stepped by 640 instead of the pitch would pass
  // unnoticed.
  ASSERT_GT(screenTarget.pitch, 640u);
  // Apart from the 0 in the corner the values run from 11 to 33 without a repeat (last pixel: 10 +
  // 2 * 8 + 7), so a shifted row or column shows.
  TestPicture picture(8, 3, 1, [](int column, int row) {
    return static_cast<uint8_t>(column == 0 && row == 0 ? 0 : 10 + row * 8 + column);
  });
  // Both places touch an edge exactly: columns 632 to 639 here, rows 477 to 479 below.
  DrawSprite(&picture.asset, &screenTarget, 632, 100);
  DrawImage(&picture.asset, &screenTarget, 0, 477);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 8; ++column) {
      const uint8_t value = picture.At(1, column, row);
      EXPECT_EQ(BackBufferPixel(632 + column, 100 + row), value)
          << column << "," << row;  // the key 0 leaves the cleared 0
      EXPECT_EQ(BackBufferPixel(column, 477 + row), value);
    }
}

TEST_F(ScreenBlitTest, NarrowedPlayFieldClipsAtItsEdges) {
  FillBackBuffer(0);
  // The first frame is all 0 and the second all 7, so a 7 on the screen also proves that frame 2
  // was picked.
  TestPicture picture(64, 64, 2, [](int column, int) { return static_cast<uint8_t>(column < 64 ? 0 : 7); });
  picture.asset.frame = 2;
  {
    // Narrows drawing to 512 x 448 until the block ends. The sprite at (480, 420) would reach
    // column 543 and row 483; only columns 480 to 511 and rows 420 to 447 remain.
    PlayFieldClip clip;
    DrawSprite(&picture.asset, &screenTarget, 480, 420);
    // Top and bottom are both row 0 and the row is still filled, so the bottom edge is inclusive.
    // White comes out as index 31.
    FillRectangle(&screenTarget, 0, 0, 1000, 0, 255, 255, 255);
  }
  DrawImage(&picture.asset, &screenTarget, 576, 416);  // the cockpit, drawn in full
  for (int column = 480; column < 576; ++column)
    EXPECT_EQ(BackBufferPixel(column, 447), column < 512 ? 7 : 0) << column;
  EXPECT_EQ(BackBufferPixel(500, 448), 0);
  EXPECT_EQ(BackBufferPixel(511, 0), 31);
  EXPECT_EQ(BackBufferPixel(512, 0), 0);
  EXPECT_EQ(BackBufferPixel(639, 479), 7);
}

TEST_F(ScreenBlitTest, PlotPixelWritesOneIndexThroughThePitch) {
  FillBackBuffer(0);
  PlotPixel(5, 7, 52);
  PlotPixel(639, 479, 53);
  EXPECT_EQ(BackBufferPixel(5, 7), 52);
  EXPECT_EQ(BackBufferPixel(639, 479), 53);
  EXPECT_EQ(BackBufferPixel(6, 7), 0);
  EXPECT_EQ(BackBufferPixel(5, 8), 0);
  // Points off the screen are dropped rather than written into memory beside it.
  const std::vector<uint8_t> before = BackBufferBytes();
  // The point (640, 3) would land in the padding of row 3, which is why whole rows are compared
  // and not just the visible pixels.
  for (const auto& p :
       {std::pair{-1, 0}, std::pair{640, 3}, std::pair{3, 480}, std::pair{0, -1}, std::pair{100000, 100000}})
    PlotPixel(p.first, p.second, 99);
  EXPECT_EQ(BackBufferBytes(), before);
}

}  // namespace
