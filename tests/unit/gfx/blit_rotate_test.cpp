#include <gtest/gtest.h>

#include <set>

#include "gfx/blit.h"
#include "picture_fixture.h"

namespace {

class DrawRotatedSpriteTest : public BlitTest {};

constexpr uint8_t kFill = 255;

// A square two-frame picture; frame 2 has no key pixels except where `withKeys` puts some.
TestPicture Square(int size, bool withKeys) {
  return TestPicture(size, size, 2, [size, withKeys](int column, int row) {
    if (column < size) return uint8_t{1};  // frame 1 is all key
    const int c = column - size;
    if (withKeys && (c + row) % 5 == 0) return uint8_t{1};
    return static_cast<uint8_t>(2 + (c * 31 + row * 17) % 250);
  });
}

TEST_F(DrawRotatedSpriteTest, UnturnedIsAPlainTransparentCopy) {
  for (int size : {16, 32, 64}) {
    TestPicture picture = Square(size, true);
    picture.asset.frame = 2;
    TestCanvas canvas(100, 100, kFill);
    DrawRotatedSprite(&picture.asset, &canvas.target, 10, 20, 0.0f);
    for (int row = 0; row < 100; ++row)
      for (int column = 0; column < 100; ++column) {
        const int sx = column - 10, sy = row - 20;
        uint8_t expected = kFill;
        if (sx >= 0 && sx < size && sy >= 0 && sy < size && picture.At(2, sx, sy) != 1) expected = picture.At(2, sx, sy);
        ASSERT_EQ(canvas.At(column, row), expected) << "size " << size << " at " << column << "," << row;
      }
  }
}

TEST_F(DrawRotatedSpriteTest, NeverWritesColumnZeroOrRowZero) {
  TestPicture picture = Square(64, false);
  picture.asset.frame = 2;
  for (float angle : {0.0f, 0.4f, 1.5707964f, 2.5f, 3.1415927f, -0.8f, 5.9f, 100.0f}) {
    for (int origin : {0, -10}) {
      TestCanvas canvas(80, 80, kFill);
      DrawRotatedSprite(&picture.asset, &canvas.target, static_cast<int16_t>(origin), static_cast<int16_t>(origin), angle);
      int written = 0;
      for (int i = 0; i < 80; ++i) {
        EXPECT_EQ(canvas.At(0, i), kFill) << "angle " << angle << " row " << i;
        EXPECT_EQ(canvas.At(i, 0), kFill) << "angle " << angle << " column " << i;
        for (int j = 0; j < 80; ++j) written += canvas.At(i, j) != kFill;
      }
      EXPECT_GT(written, 0) << "angle " << angle;
      EXPECT_TRUE(canvas.OutsideUntouched());
    }
  }
  // Unturned at the origin: everything but the leftmost column and the top row arrives.
  TestCanvas canvas(64, 64, kFill);
  DrawRotatedSprite(&picture.asset, &canvas.target, 0, 0, 0.0f);
  for (int row = 1; row < 64; ++row)
    for (int column = 1; column < 64; ++column) ASSERT_EQ(canvas.At(column, row), picture.At(2, column, row));
}

TEST_F(DrawRotatedSpriteTest, StaysInItsBoxAndDrawsOnlySourcePixels) {
  TestPicture picture = Square(32, true);
  picture.asset.frame = 2;
  std::set<uint8_t> sourceValues;
  for (int row = 0; row < 32; ++row)
    for (int column = 0; column < 32; ++column)
      if (picture.At(2, column, row) != 1) sourceValues.insert(picture.At(2, column, row));
  for (float angle : {0.3f, 0.78539816f, 2.0f, 4.0f, -2.2f}) {
    TestCanvas canvas(90, 70, kFill);
    DrawRotatedSprite(&picture.asset, &canvas.target, 30, 20, angle);
    int written = 0;
    for (int row = 0; row < 70; ++row)
      for (int column = 0; column < 90; ++column) {
        const uint8_t value = canvas.At(column, row);
        if (value == kFill) continue;
        ++written;
        EXPECT_TRUE(column >= 30 && column < 62 && row >= 20 && row < 52) << "angle " << angle << " at " << column << "," << row;
        EXPECT_TRUE(sourceValues.count(value)) << "angle " << angle << " value " << int(value);
      }
    // A quarter of the square at least survives any turn inside its own box.
    EXPECT_GT(written, 32 * 32 / 4) << "angle " << angle;
  }
}

TEST_F(DrawRotatedSpriteTest, ClipsAtTheTargetsFarEdges) {
  TestPicture picture = Square(64, false);
  picture.asset.frame = 2;
  for (const auto& p : {std::pair{70, 10}, std::pair{10, 40}, std::pair{79, 79}, std::pair{-63, -63}, std::pair{200, 0}}) {
    TestCanvas canvas(80, 50, kFill);
    DrawRotatedSprite(&picture.asset, &canvas.target, static_cast<int16_t>(p.first), static_cast<int16_t>(p.second), 1.0f);
    EXPECT_TRUE(canvas.OutsideUntouched()) << p.first << "," << p.second;
  }
}

}  // namespace
